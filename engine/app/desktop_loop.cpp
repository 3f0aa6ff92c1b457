// Events, one Director frame, draw, captures, then sleep until the next frame
// is due. This loop is the one place that reads the wall clock, only to pace frames.
#include "desktop_loop.h"

#include <SDL.h>

#include <algorithm>

#include "../core/application.h"
#include "../core/director.h"
#include "../core/log.h"
#include "../core/view.h"
#include "../input/event_dispatcher.h"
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

    Application& app_;
    SDL_Window* window_;
    Renderer& renderer_;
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
    Vec2 frame(float(windowX) * float(pw) / float(std::max(ww, 1)), float(windowY) * float(ph) / float(std::max(wh, 1)));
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
    if (view && w > 0 && h > 0) view->setFrameSize(float(w), float(h));
}

}  // namespace

int runDesktop(Application& app, const RunOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error("desktop", "cannot start video: %s", SDL_GetError());
        return 1;
    }
    int width = options.frameWidth, height = options.frameHeight;
    if (width <= 0 || height <= 0) defaultWindowSize(width, height);

    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) {
        log::error("desktop", "cannot open a %dx%d window: %s", width, height, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    int status = 1;
    {
        std::unique_ptr<Renderer> renderer = Renderer::createForWindow(window);
        if (renderer) {
            GLView::setDefaultFrameSize(float(width), float(height));
            if (app.applicationDidFinishLaunching()) {
                if (GLView* view = Director::getInstance()->getOpenGLView())
                    SDL_SetWindowTitle(window, view->getViewName().c_str());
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
