// What a script drives: the stage its commands step and photograph (the headless loop, or a
// window at the frame pace); the driver knows no more of it than this.
#pragma once

#include <string>

#include "../core/math.h"
#include "../input/event_dispatcher.h"

namespace eng {

class ScriptStage {
public:
    virtual ~ScriptStage() = default;
    // One step of the frame interval, with whatever drawing the step needs.
    virtual void stepFrame() = 0;
    // Draws the stage as it stands and writes it as a PNG.
    virtual bool saveShot(const std::string& file, std::string& error) = 0;
    // A touch or key the script is about to give. Its handling belongs to the next frame's
    // work, as a window's input does; a stage may also show where the finger is.
    virtual void inputComing() {}
    virtual void touched(TouchPhase /*phase*/, Vec2 /*design*/) { inputComing(); }
    // A change to the window as a player or their desktop makes it: "fullscreen" (toggled),
    // "size" (point = width, height) or "move" (point = x, y). A stage without a window says so.
    virtual bool changeWindow(const std::string& /*how*/, Vec2 /*point*/, std::string& error) {
        error = "window commands need a window (not --headless)";
        return false;
    }
};

}  // namespace eng
