// The desktop loop: a resizable window, frames paced in real time at the Director's interval,
// the mouse as one finger, Escape and Backspace as the back key, F11 for fullscreen, the window
// minimised or hidden as the application entering the background. Whatever the window's shape,
// the frame is the largest rectangle of the design's shape inside it, centred, with black bars
// beside or above it; touches and captures go through that rectangle. A frame in which nothing
// changed is not drawn again. With a script the window plays it at the frame pace instead of the
// mouse, each touch shown as it happens.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

class Application;
class Renderer;
struct RunOptions;
namespace script {
struct Script;
}

struct WindowLook {
    std::string title;     // the desktop's name for the program
    std::string iconFile;  // an image under the assets; "" for none
};

struct FrameBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// The largest rectangle of design shape that fits the output, centred in it.
FrameBox letterbox(int outputWidth, int outputHeight, int designWidth, int designHeight);

// The window and its renderer, opened before the rest of the start-up so that the first (black)
// frame shows at once.
class DesktopWindow {
public:
    // Null when there is no window to be had: `noDisplay` says why when the session has no
    // display to open one on, else it stays empty and the reason is logged.
    static std::unique_ptr<DesktopWindow> open(const RunOptions& options, const WindowLook& look,
                                               std::string& noDisplay);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Window* window() const { return window_; }
    Renderer& renderer() const { return *renderer_; }

private:
    DesktopWindow() = default;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

// Launches the application and runs it in the window until it ends or the window is closed (or
// the script ends); the exit status.
int runDesktop(Application& app, const RunOptions& options, DesktopWindow& window, const WindowLook& look,
               const script::Script* script);

}  // namespace eng
