// The desktop loop: a resizable portrait window, frames paced in real time at the
// Director's interval, the mouse as one finger, Escape and Backspace as the back key, the
// window minimised or hidden as the application entering the background.
#pragma once

namespace eng {

class Application;
struct RunOptions;

// Runs the application in a window until it ends or the window is closed; the exit status.
int runDesktop(Application& app, const RunOptions& options);

}  // namespace eng
