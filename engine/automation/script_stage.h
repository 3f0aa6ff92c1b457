// What a script drives: the stage its commands step and photograph. The headless loop is one;
// the driver knows no more of it than this.
#pragma once

#include <string>

namespace eng {

class ScriptStage {
public:
    virtual ~ScriptStage() = default;
    // One step of the frame interval, with whatever drawing the step needs.
    virtual void stepFrame() = 0;
    // Draws the stage as it stands and writes it as a PNG.
    virtual bool saveShot(const std::string& file, std::string& error) = 0;
};

}  // namespace eng
