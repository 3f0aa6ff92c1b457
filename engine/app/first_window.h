// The window's first frame, shown before anything else of the program starts: the window is
// opened, drawn black and presented straight after exec, and the desktop loop takes it over
// later. This file needs SDL alone, so that a small launcher can show the window before it loads
// the rest of the program (sound, pictures, the network and the database bring a hundred
// libraries, whose loading would otherwise come first).
#pragma once

#include <string>

struct SDL_Window;

namespace eng {

struct FirstWindow {
    SDL_Window* window = nullptr;  // drawn by its own renderer: SDL_GetRenderer(window)
    double shownAtMs = -1;         // after exec; -1 when nothing was presented
};

// What the command line asks of the window, read before anything else is known: whether this
// run opens one at all (not headless, neither by a flag nor by a script's "#!" line, nor only
// printing its help or version), its size (0 for the default) and whether it is fullscreen. A
// run it cannot judge opens no window early; the desktop loop opens it as usual.
struct FirstWindowWish {
    bool wanted = false;
    int width = 0, height = 0;
    bool fullscreen = false;
};
FirstWindowWish firstWindowWish(int argc, char** argv);

// Starts video and events: false with the reason when this session has no display.
bool startVideo(std::string& noDisplay);

// Starts video and opens the window (width or height 0: the largest of the design's shape the
// display holds), then presents a black frame. No window, with `noDisplay` saying why, when the
// session has no display; a window without a frame when no renderer could be made for it.
FirstWindow showFirstWindow(int width, int height, bool fullscreen, const std::string& title,
                            std::string& noDisplay);

// A launcher hands the window it showed over to the program; the desktop loop takes it (once).
void handOverFirstWindow(const FirstWindow& shown);
FirstWindow takeFirstWindow();

// Milliseconds since this process was started by exec, to the kernel's clock tick.
double millisecondsSinceExec();

}  // namespace eng
