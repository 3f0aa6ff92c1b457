// Events, one Director frame, draw, captures, then sleep until the next frame
// is due. This loop is the one place that reads the wall clock, only to pace frames.
#include "desktop_loop.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "../core/application.h"
#include "../core/director.h"
#include "../core/log.h"
#include "../core/view.h"
#include "../input/event_dispatcher.h"
#include "../platform/file_utils.h"
#include "../render/renderer.h"
#include "runner.h"

namespace eng {

namespace {

constexpr int kDesignWidth = 640, kDesignHeight = 960;

// The largest window of the design's shape that fits the usable part of the display.
void defaultWindowSize(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        width = kDesignWidth;
        height = kDesignHeight;
        return;
    }
    height = usable.h;
    width = height * kDesignWidth / kDesignHeight;
    if (width > usable.w) {
        width = usable.w;
        height = width * kDesignHeight / kDesignWidth;
    }
}

class DesktopLoop {
public:
    DesktopLoop(Application& app, SDL_Window* window, Renderer& renderer)
        : app_(app), window_(window), renderer_(renderer) {}

    void run();

private:
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& e);
    void touch(TouchPhase phase, int windowX, int windowY);
    void enterBackground();
    void enterForeground();
    void syncFrameSize();
    void toggleFullscreen();

    Application& app_;
    SDL_Window* window_;
    Renderer& renderer_;
    FrameBox box_;  // in output pixels
    bool pressed_ = false;
    bool background_ = false;
};

void DesktopLoop::run() {
    Director* director = Director::getInstance();
    syncFrameSize();
    double nextFrame = double(SDL_GetTicks64());
    while (!director->isEnding()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (director->isEnding()) break;
        director->mainLoop();
        if (director->isEnding()) break;
        renderer_.drawFrame();
        ScreenCapture::fulfilPending(renderer_);

        double interval = std::max(director->getAnimationInterval(), 0.001) * 1000.0;
        nextFrame += interval;
        double now = double(SDL_GetTicks64());
        if (nextFrame > now)
            SDL_Delay(Uint32(nextFrame - now));
        else if (now - nextFrame > 4 * interval)
            nextFrame = now;  // far behind (a breakpoint, a slow frame): do not race to catch up
    }
}

void DesktopLoop::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        Director::getInstance()->end();
        break;
    case SDL_WINDOWEVENT:
        handleWindow(e.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !pressed_) {
            pressed_ = true;
            touch(TouchPhase::Began, e.button.x, e.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        if (pressed_) touch(TouchPhase::Moved, e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
            pressed_ = false;
            touch(TouchPhase::Ended, e.button.x, e.button.y);
        }
        break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggleFullscreen();
        break;
    case SDL_KEYUP:
        // A phone's back key reports its press and release together as it is let go.
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE) {
            EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
            dispatcher->dispatchKey(KeyCode::Back, true);
            dispatcher->dispatchKey(KeyCode::Back, false);
        }
        break;
    default:
        break;
    }
}

void DesktopLoop::handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        syncFrameSize();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        enterForeground();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A finger that leaves with the focus does not come back up on our window.
        if (pressed_) {
            pressed_ = false;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            touch(TouchPhase::Cancelled, x, y);
        }
        break;
    case SDL_WINDOWEVENT_CLOSE:
        Director::getInstance()->end();
        break;
    default:
        break;
    }
}

void DesktopLoop::touch(TouchPhase phase, int windowX, int windowY) {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) return;
    // Window coordinates are not frame pixels on a display of high pixel density.
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_.sdlRenderer(), &pw, &ph);
    Vec2 frame(float(windowX) * float(pw) / float(std::max(ww, 1)) - float(box_.x),
               float(windowY) * float(ph) / float(std::max(wh, 1)) - float(box_.y));
    // A press on the bars beside the frame touches nothing; once pressed, the finger is followed
    // wherever it goes, as on a phone's edge.
    bool inside = frame.x >= 0.f && frame.y >= 0.f && frame.x < float(box_.width) && frame.y < float(box_.height);
    if (phase == TouchPhase::Began && !inside) {
        pressed_ = false;
        return;
    }
    Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, 0, view->convertFrameToDesign(frame), frame);
}

void DesktopLoop::enterBackground() {
    if (background_) return;
    background_ = true;
    app_.applicationDidEnterBackground();
}

void DesktopLoop::enterForeground() {
    if (!background_) return;
    background_ = false;
    app_.applicationWillEnterForeground();
}

void DesktopLoop::syncFrameSize() {
    GLView* view = Director::getInstance()->getOpenGLView();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.sdlRenderer(), &w, &h);
    if (!view || w <= 0 || h <= 0) return;
    Size design = view->getDesignResolutionSize();
    box_ = letterbox(w, h, std::max(int(design.width), 1), std::max(int(design.height), 1));
    renderer_.setFrameRect(box_.x, box_.y, box_.width, box_.height);
    view->setFrameSize(float(box_.width), float(box_.height));
}

void DesktopLoop::toggleFullscreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log::warn("desktop", "cannot change fullscreen: %s", SDL_GetError());
}

void setIcon(SDL_Window* window, const std::string& file) {
    if (file.empty()) return;
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    SDL_Surface* icon = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!icon) {
        log::warn("desktop", "no window icon %s", file.c_str());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

FrameBox letterbox(int outputWidth, int outputHeight, int designWidth, int designHeight) {
    FrameBox box;
    if (outputWidth <= 0 || outputHeight <= 0 || designWidth <= 0 || designHeight <= 0) return box;
    // Whole pixels, rounded down, so the box never spills out of the output.
    long long byHeight = (long long)outputHeight * designWidth / designHeight;
    if (byHeight <= outputWidth) {
        box.width = int(byHeight);
        box.height = outputHeight;
    } else {
        box.width = outputWidth;
        box.height = int((long long)outputWidth * designHeight / designWidth);
    }
    box.x = (outputWidth - box.width) / 2;
    box.y = (outputHeight - box.height) / 2;
    return box;
}

bool canShowWindows(std::string& why) {
    // Without either variable SDL would settle on a driver that shows nothing, and the game
    // would play on unseen.
    if (!isSet("SDL_VIDEODRIVER") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        why = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (name.empty() || name == "offscreen" || name == "dummy") {
        why = "no display to open a window on (the video driver is \"" + name + "\")";
        return false;
    }
    return true;
}

int runDesktop(Application& app, const RunOptions& options, const WindowLook& look) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error("desktop", "cannot start video: %s", SDL_GetError());
        return 1;
    }
    int width = options.frameWidth, height = options.frameHeight;
    if (width <= 0 || height <= 0) defaultWindowSize(width, height);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(look.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        log::error("desktop", "cannot open a %dx%d window: %s", width, height, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    setIcon(window, look.iconFile);
    int status = 1;
    {
        std::unique_ptr<Renderer> renderer = Renderer::createForWindow(window);
        if (renderer) {
            // The launch already sees the frame the loop will keep: the box inside the window.
            int outputWidth = width, outputHeight = height;
            SDL_GetRendererOutputSize(renderer->sdlRenderer(), &outputWidth, &outputHeight);
            FrameBox box = letterbox(outputWidth, outputHeight, kDesignWidth, kDesignHeight);
            GLView::setDefaultFrameSize(float(box.width), float(box.height));
            if (app.applicationDidFinishLaunching()) {
                DesktopLoop(app, window, *renderer).run();
                status = 0;
            } else {
                log::error("desktop", "the application did not launch");
            }
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return status;
}

}  // namespace eng
