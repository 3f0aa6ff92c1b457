// Events (or a script's commands), one Director frame, draw when something changed, captures,
// present, then sleep until the next frame is due. This loop is the one place that reads the
// wall clock, only to pace frames.
#include "desktop_loop.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <optional>

#include "../automation/script.h"
#include "../automation/script_driver.h"
#include "../automation/script_stage.h"
#include "../automation/watchdog.h"
#include "../core/application.h"
#include "../core/director.h"
#include "../core/log.h"
#include "../core/view.h"
#include "../input/event_dispatcher.h"
#include "../platform/file_utils.h"
#include "../render/renderer.h"
#include "first_window.h"
#include "frame_stats.h"
#include "headless_loop.h"
#include "runner.h"
#include "stop_signals.h"

namespace eng {

namespace {

constexpr int kDesignWidth = 640, kDesignHeight = 960;

// Plays the game in the window, or a script at the frame pace with its touches shown.
class DesktopLoop : public ScriptStage {
public:
    DesktopLoop(Application& app, DesktopWindow& window, bool scripted)
        : app_(app), window_(window.window()), renderer_(window.renderer()), scripted_(scripted) {}

    void run();
    void syncFrameSize();
    void stepFrame() override;
    bool saveShot(const std::string& file, std::string& error) override;
    void inputComing() override;
    void touched(TouchPhase phase, Vec2 design) override;
    bool changeWindow(const std::string& how, Vec2 point, std::string& error) override;

private:
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& e);
    void touch(TouchPhase phase, int windowX, int windowY);
    void enterBackground();
    void enterForeground();
    void toggleFullscreen();
    void waitForNextFrame();

    Application& app_;
    SDL_Window* window_;
    Renderer& renderer_;
    bool scripted_;
    FrameBox box_;  // in output pixels
    bool pressed_ = false;
    bool background_ = false;
    bool mustDraw_ = true;  // something outside the stage's own steps changed the picture
    double nextFrame_ = -1;
    // A scripted finger: shown while down and for a few frames after it lifts.
    bool fingerDown_ = false;
    int fingerLinger_ = 0;
    Vec2 finger_;
};

void DesktopLoop::run() {
    Director* director = Director::getInstance();
    while (!director->isEnding()) stepFrame();
}

void DesktopLoop::stepFrame() {
    Director* director = Director::getInstance();
    FrameStats& stats = frameStats();
    stats.beginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    StopSignals::endIfAsked();
    if (director->isEnding()) return;
    director->mainLoop();
    if (director->isEnding()) return;

    bool fingerShown = fingerDown_ || fingerLinger_ > 0;
    if (fingerLinger_ > 0 && --fingerLinger_ == 0) mustDraw_ = true;
    // A frame in which nothing moved is already on the screen.
    bool draw = mustDraw_ || director->didLastStepChangeStage() || ScreenCapture::hasPending();
    if (draw) {
        renderer_.showTouch(fingerShown, finger_);
        renderer_.draw();
        ScreenCapture::fulfilPending(renderer_);
        // A script expects a capture's answer in the capture's frame, wherever it plays; a
        // player's frame goes on while the file is written.
        if (scripted_) ScreenCapture::awaitAnswers();
        renderer_.present();
        stats.firstFrameShown();  // when the window came without one
        mustDraw_ = false;
    }
    Renderer::FrameCost cost = renderer_.lastFrameCost();
    stats.endFrame(draw ? &cost : nullptr);
    waitForNextFrame();
}

void DesktopLoop::waitForNextFrame() {
    double interval = std::max(Director::getInstance()->getAnimationInterval(), 0.001) * 1000.0;
    double now = double(SDL_GetTicks64());
    if (nextFrame_ < 0) nextFrame_ = now;
    nextFrame_ += interval;
    if (nextFrame_ > now)
        SDL_Delay(Uint32(nextFrame_ - now));
    else if (now - nextFrame_ > 4 * interval)
        nextFrame_ = now;  // far behind (a breakpoint, a slow frame): do not race to catch up
}

// A shot is the stage as a headless run would write it: without the finger. It is not
// presented; the next frame draws over it.
bool DesktopLoop::saveShot(const std::string& file, std::string& error) {
    renderer_.showTouch(false);
    renderer_.draw();
    bool ok = renderer_.savePNG(file);
    mustDraw_ = true;
    if (!ok) error = "cannot write the shot " + file;
    return ok;
}

void DesktopLoop::inputComing() {
    frameStats().beginFrame();
    mustDraw_ = true;
}

void DesktopLoop::touched(TouchPhase phase, Vec2 design) {
    inputComing();
    finger_ = design;
    fingerDown_ = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    fingerLinger_ = fingerDown_ ? 0 : 6;
}

bool DesktopLoop::changeWindow(const std::string& how, Vec2 point, std::string& error) {
    if (how == "fullscreen") {
        toggleFullscreen();
        return true;
    }
    if (how == "size") SDL_SetWindowSize(window_, int(point.x), int(point.y));
    else if (how == "move") SDL_SetWindowPosition(window_, int(point.x), int(point.y));
    else {
        error = "no such window change: " + how;
        return false;
    }
    return true;
}

void DesktopLoop::handle(const SDL_Event& e) {
    // A scripted run plays its own touches and keys only.
    bool input = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONUP ||
                 e.type == SDL_KEYUP;
    if (input && scripted_) return;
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
            mustDraw_ = true;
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
    mustDraw_ = true;  // exposed, resized, shown again: the picture must be drawn anew
    switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
        renderer_.windowChanged();
        syncFrameSize();
        break;
    case SDL_WINDOWEVENT_MOVED:
        renderer_.windowChanged();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        renderer_.invalidate();
        enterForeground();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        renderer_.invalidate();  // what the window showed was lost: it is drawn whole again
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
    mustDraw_ = true;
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

std::unique_ptr<DesktopWindow> DesktopWindow::open(const RunOptions& options, const WindowLook& look,
                                                   std::string& noDisplay) {
    // A launcher may have shown it already, straight after exec.
    FirstWindow shown = takeFirstWindow();
    if (shown.window) SDL_SetWindowTitle(shown.window, look.title.c_str());
    else shown = showFirstWindow(options.frameWidth, options.frameHeight, options.fullscreen, look.title, noDisplay);
    if (!shown.window) {
        if (noDisplay.empty()) log::error("desktop", "cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<DesktopWindow> w(new DesktopWindow());  // stops video again when it goes
    w->window_ = shown.window;
    w->renderer_ = Renderer::createForWindow(w->window_);  // the renderer of the first frame, if it has one
    if (!w->renderer_) return nullptr;
    frameStats().firstFrameShownAt(shown.shownAtMs);
    return w;
}

DesktopWindow::~DesktopWindow() {
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int runDesktop(Application& app, const RunOptions& options, DesktopWindow& window, const WindowLook& look,
               const script::Script* script) {
    setIcon(window.window(), look.iconFile);
    // The launch already sees the frame the loop will keep: the box inside the window.
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(window.renderer().sdlRenderer(), &outputWidth, &outputHeight);
    FrameBox box = letterbox(outputWidth, outputHeight, kDesignWidth, kDesignHeight);
    GLView::setDefaultFrameSize(float(box.width), float(box.height));

    DesktopLoop loop(app, window, script != nullptr);
    std::optional<Watchdog> watchdog;
    std::optional<ScriptDriver> driver;
    // Made before the launch, so that the events of the start-up count.
    if (script) driver.emplace(loop, options.scriptFile, scriptShotsFolder(options));
    if (driver && options.watch) driver->setWatchdog(&watchdog.emplace());
    if (!launchCountedAsBuild(app)) {
        log::error("desktop", "the application did not launch");
        if (!driver) return 1;  // a script's driver sees the error and fails at start-up
    }
    loop.syncFrameSize();
    if (driver) return driver->run(*script);
    loop.run();
    return 0;
}

}  // namespace eng
