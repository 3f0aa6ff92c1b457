// The headless platform: frames stepped as fast as they come, by the Director's interval. A
// frame is drawn (offscreen, at the frame size) only when something needs it: a script's
// shot, a pending screen capture, or --draw for every frame.
#pragma once

#include <memory>
#include <string>

namespace eng {

class Renderer;

class HeadlessStage {
public:
    explicit HeadlessStage(bool drawEveryFrame);
    ~HeadlessStage();
    HeadlessStage(const HeadlessStage&) = delete;
    HeadlessStage& operator=(const HeadlessStage&) = delete;

    // One step of the frame interval, then a drawn frame and the pending captures if needed.
    void stepFrame();
    // Draws the stage as it stands and writes it as a PNG (relative to the current folder).
    bool saveShot(const std::string& file, std::string& error);

private:
    // Made on first use and kept for the run; null (with the reason) when it cannot be made.
    Renderer* renderer(std::string& error);

    bool drawEveryFrame_;
    std::unique_ptr<Renderer> renderer_;
    std::string rendererError_;
};

}  // namespace eng
