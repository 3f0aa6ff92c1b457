// Opens a window, draws one frame of a red scene through the renderer and reads a pixel back;
// moves the red square and checks that the window shows what the renderer drew (a software
// rasteriser shows only the changed part, over the frame the window already shows);
// then runs the desktop loop with a small application: a mouse click arrives as a touch in
// design space, the back key as a press and a release, a capture is answered, and the loop
// ends when the application ends it. Exit status 0 when all of that held.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/runner.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/core/view.h"
#include "engine/input/event_dispatcher.h"
#include "engine/app/desktop_loop.h"
#include "engine/render/renderer.h"
#include "window_pixels.h"

using namespace eng;

namespace {

int fail(const char* what) {
    std::fprintf(stderr, "window_probe: %s (%s)\n", what, SDL_GetError());
    return 1;
}

std::shared_ptr<Sprite> redSprite() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    return Sprite::createWithTexture(std::make_shared<Texture>("red", s, false));
}

// The frame where it sits in the window (x, y), and black bars around it.
bool windowShows(SDL_Window* window, Renderer& renderer, int x = 0, int y = 0) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!renderer.readPixels(rgba, w, h) || !windowShowsPixels(window, rgba, w, h, x, y)) return false;
    std::vector<uint8_t> black(size_t(x) * size_t(h) * 4, 0);
    return x == 0 || windowShowsPixels(window, black, x, h, 0, y);
}

int probe(SDL_Window* window) {
    auto renderer = Renderer::createForWindow(window);
    if (!renderer) return fail("no renderer");
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer->sdlRenderer(), &info);
    if (std::string(info.name).rfind("opengl", 0) != 0) return fail(("renderer is " + std::string(info.name)).c_str());

    Director* director = Director::getInstance();
    auto view = std::make_shared<GLView>("probe");
    view->setFrameSize(160, 240);
    view->setDesignResolutionSize(640, 960, ResolutionPolicy::ExactFit);
    director->setOpenGLView(view);
    auto scene = Scene::create();
    auto sprite = redSprite();
    sprite->setScale(40.f);  // 320 x 320 design units around the centre
    sprite->setPosition(320, 480);
    scene->addChild(sprite);
    director->runWithScene(scene);

    renderer->drawFrame();
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!renderer->readPixels(rgba, w, h) || w != 160 || h != 240) return fail("no frame read back");
    const uint8_t* centre = rgba.data() + (size_t(h / 2) * size_t(w) + size_t(w / 2)) * 4;
    const uint8_t* corner = rgba.data();
    if (centre[0] < 250 || centre[1] > 5 || corner[0] > 5) return fail("wrong pixels");
    renderer->present();
    if (!windowShows(window, *renderer)) return fail("the window does not show the first frame");
    sprite->setPosition(300, 500);
    renderer->drawFrame();
    if (!windowShows(window, *renderer)) return fail("the window does not show the frame after a change");
    // Letterboxed: the frame in a box of the window, the changed part shown where the box is.
    renderer->setFrameRect(40, 60, 80, 120);
    view->setFrameSize(80, 120);
    renderer->drawFrame();
    sprite->setPosition(340, 460);
    renderer->drawFrame();
    if (!windowShows(window, *renderer, 40, 60)) return fail("the window does not show the boxed frame after a change");
    director->reset();
    return 0;
}

// Ends itself a few frames after launch, having clicked at the frame's top-left quarter point
// (the frame sits offsetX window pixels in from the left when the window is wider than 2:3).
class ProbeApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        auto view = GLView::create("probe");
        view->setDesignResolutionSize(640, 960, ResolutionPolicy::ExactFit);
        director->setOpenGLView(view);
        frame = view->getFrameSize();
        auto scene = Scene::create();
        auto listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* t, Event*) {
            touchedAt = t->getLocation();
            return true;
        };
        listener->onTouchEnded = [this](Touch*, Event*) { ++touchesEnded; };
        director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
        auto keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode k, Event*) { backPressed += k == KeyCode::Back; };
        keys->onKeyReleased = [this](KeyCode k, Event*) { backReleased += k == KeyCode::Back; };
        director->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
        director->runWithScene(scene);
        scene->schedule([this](float) { tick(); }, 0.f, "probe");
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    void tick() {
        if (++frames == 2) {
            pushMouse(SDL_MOUSEBUTTONDOWN, offsetX - 10, int(frame.height / 4));  // on the bar: no touch
            pushMouse(SDL_MOUSEBUTTONUP, offsetX - 10, int(frame.height / 4));
            pushMouse(SDL_MOUSEBUTTONDOWN, offsetX + int(frame.width / 4), int(frame.height / 4));
            pushMouse(SDL_MOUSEBUTTONUP, offsetX + int(frame.width / 4), int(frame.height / 4));
            SDL_Event key{};
            key.type = SDL_KEYUP;
            key.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&key);
            ScreenCapture::request("/tmp/window_probe_capture.png", [this](bool ok, const std::string&) {
                captured = ok;
            });
        }
        if (frames == 6) Director::getInstance()->end();
    }
    static void pushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    Size frame;
    int offsetX = 0;
    int frames = 0, touchesEnded = 0, backPressed = 0, backReleased = 0;
    Vec2 touchedAt{-1, -1};
    bool captured = false;
};

// A window of windowWidth x 300: the frame is 200 x 300 in it, centred.
int probeDesktop(int windowWidth) {
    ProbeApp app;
    app.offsetX = (windowWidth - 200) / 2;
    RunOptions options;
    options.frameWidth = windowWidth;
    options.frameHeight = 300;
    {
        const WindowLook look{"probe", ""};
        std::string noDisplay;
        auto window = DesktopWindow::open(options, look, noDisplay);
        if (!window) return fail(("no window " + noDisplay).c_str());
        if (runDesktop(app, options, *window, look, nullptr) != 0) return fail("the desktop loop failed");
    }
    SDL_Surface* shot = IMG_Load("/tmp/window_probe_capture.png");
    bool framed = shot && shot->w == 200 && shot->h == 300;
    SDL_FreeSurface(shot);
    std::remove("/tmp/window_probe_capture.png");
    Director::getInstance()->reset();
    if (app.frame.width != 200 || app.frame.height != 300) return fail("the view is not the 2:3 frame");
    if (!framed) return fail("the capture is not the frame");
    // A quarter of the way in from the top left is (160, 720) in design space.
    if (std::abs(app.touchedAt.x - 160) > 4 || std::abs(app.touchedAt.y - 720) > 4 || app.touchesEnded != 1)
        return fail("the click did not arrive as a touch in design space");
    if (app.backPressed != 1 || app.backReleased != 1) return fail("escape did not arrive as the back key");
    if (!app.captured) return fail("the capture was not answered");
    return 0;
}

}  // namespace

int main() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
    SDL_Window* window = SDL_CreateWindow("probe", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 160, 240,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window) return fail("no window");
    int status = probe(window);
    SDL_DestroyWindow(window);
    if (status == 0) status = probeDesktop(200);
    if (status == 0) status = probeDesktop(400);
    SDL_Quit();
    if (status == 0) std::puts("window_probe: the window shows the frame");
    return status;
}
