// Opens a window, draws one frame of a red scene through the renderer and reads a pixel back.
// Exit status 0 when the pixel is red and the renderer is OpenGL.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/core/view.h"
#include "engine/render/renderer.h"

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
    director->reset();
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
    SDL_Quit();
    if (status == 0) std::puts("window_probe: the window shows the frame");
    return status;
}
