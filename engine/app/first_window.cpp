#include "first_window.h"

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "../render/rasteriser_threads.h"
#include "command_line.h"

namespace eng {

namespace {

constexpr int kDesignWidth = 640, kDesignHeight = 960;

FirstWindow& handedOver() {
    static FirstWindow shown;
    return shown;
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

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

std::string firstLineOf(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

FirstWindowWish firstWindowWish(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        size_t eq = arg.find('=');
        if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {  // "--frame=WxH" is "--frame WxH"
            args.push_back(arg.substr(0, eq));
            args.push_back(arg.substr(eq + 1));
        } else {
            args.push_back(arg);
        }
    }
    // A script's "#!" flags count as if they came first, as the command line reads them.
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--script") {
            std::vector<std::string> words = scriptLineFlags(firstLineOf(args[i + 1]));
            args.insert(args.begin(), words.begin(), words.end());
            break;
        }
    FirstWindowWish wish;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Values never start with "--", so a flag is never mistaken for one.
        if (arg == "--headless" || arg == "--help" || arg == "-h" || arg == "--version" || arg == "--monkey")
            return FirstWindowWish{};
        if (arg == "--fullscreen") wish.fullscreen = true;
        if (arg == "--frame" && (i + 1 >= args.size() || !parseFrameSize(args[i + 1], wish.width, wish.height)))
            return FirstWindowWish{};  // refused later, with no window shown first
    }
    wish.wanted = true;
    return wish;
}

bool startVideo(std::string& noDisplay) {
    // Without either variable SDL would settle on a driver that shows nothing, and the game
    // would play on unseen.
    if (!isSet("SDL_VIDEODRIVER") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        noDisplay = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    limitRasteriserThreads();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        noDisplay = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        noDisplay = "no display to open a window on (the video driver is \"" + name + "\")";
        return false;
    }
    return true;
}

FirstWindow showFirstWindow(int width, int height, bool fullscreen, const std::string& title,
                            std::string& noDisplay) {
    FirstWindow shown;
    if (!startVideo(noDisplay)) return shown;
    if (width <= 0 || height <= 0) defaultWindowSize(width, height);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The game draws pictures in painter's order: a depth buffer (32 bits a pixel here) would be
    // memory the size of the window that nothing reads.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    shown.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!shown.window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return shown;
    }
    // The renderer the game draws with: OpenGL, smoothed. Without one the desktop loop makes
    // whatever renderer it can, and says why.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // as the renderer asks for it (renderer.cpp)
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");  // as the renderer asks for it
    SDL_Renderer* renderer = SDL_CreateRenderer(shown.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) return shown;
    // The first screen is black: shown now, while everything else starts behind it.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    shown.shownAtMs = millisecondsSinceExec();
    return shown;
}

void handOverFirstWindow(const FirstWindow& shown) { handedOver() = shown; }

FirstWindow takeFirstWindow() {
    FirstWindow shown = handedOver();
    handedOver() = FirstWindow{};
    return shown;
}

double millisecondsSinceExec() {
    std::ifstream in("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');  // the command name may hold spaces
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {}
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return -1;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6 -
           double(startTicks) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

}  // namespace eng
