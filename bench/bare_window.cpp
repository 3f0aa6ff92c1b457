// The floor under the game's first frame: a bare SDL program that opens the game's window (GL,
// 640 x 960 unless given WIDTH HEIGHT), presents one black frame with SDL's OpenGL renderer and
// prints the milliseconds from exec to that present. Only SDL is linked, as in the launcher.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/app/first_window.h"

int main(int argc, char** argv) {
    int width = argc > 2 ? std::atoi(argv[1]) : 640, height = argc > 2 ? std::atoi(argv[2]) : 960;
    std::string noDisplay;
    eng::FirstWindow shown = eng::showFirstWindow(width, height, false, "bare window", noDisplay);
    if (!shown.window || shown.shownAtMs < 0) {
        std::fprintf(stderr, "bare_window: no window %s%s\n", noDisplay.c_str(), SDL_GetError());
        return 1;
    }
    std::printf("%.1f\n", shown.shownAtMs);
    SDL_Quit();
    return 0;
}
