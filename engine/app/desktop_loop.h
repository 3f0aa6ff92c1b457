// The desktop loop: a resizable window, frames paced in real time at the Director's interval,
// the mouse as one finger, Escape and Backspace as the back key, F11 for fullscreen, the window
// minimised or hidden as the application entering the background. Whatever the window's shape,
// the frame is the largest rectangle of the design's shape inside it, centred, with black bars
// beside or above it; touches and captures go through that rectangle.
#pragma once

#include <string>

namespace eng {

class Application;
struct RunOptions;

struct WindowLook {
    std::string title;     // the desktop's name for the program
    std::string iconFile;  // an image under the assets; "" for none
};

struct FrameBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// The largest rectangle of design shape that fits the output, centred in it.
FrameBox letterbox(int outputWidth, int outputHeight, int designWidth, int designHeight);

// Whether this session can show a window at all; false with the reason when there is no display.
bool canShowWindows(std::string& why);

// Runs the application in a window until it ends or the window is closed; the exit status.
int runDesktop(Application& app, const RunOptions& options, const WindowLook& look);

}  // namespace eng
