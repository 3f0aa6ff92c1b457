// The headless loop: frames stepped as fast as they come, by the Director's interval. A frame
// is drawn (offscreen, at the frame size) only when something needs it: a script's shot, a
// pending screen capture, or --draw for every frame. The clock waits for the network: while an
// HTTP request or a download is on the wire, no frame is stepped (up to a few seconds of real
// time over the run, so a server that never answers cannot hold a run for ever), and a local
// server's answers land on the same frame in every run.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "../automation/script_stage.h"

namespace eng {

class Application;
class Renderer;
class ScriptDriver;
struct RunOptions;
namespace script {
struct Script;
}

class HeadlessStage : public ScriptStage {
public:
    explicit HeadlessStage(bool drawEveryFrame);
    ~HeadlessStage() override;
    HeadlessStage(const HeadlessStage&) = delete;
    HeadlessStage& operator=(const HeadlessStage&) = delete;

    // One step of the frame interval, then a drawn frame and the pending captures if needed.
    void stepFrame() override;
    // Draws the stage as it stands and writes it as a PNG (relative to the current folder).
    bool saveShot(const std::string& file, std::string& error) override;
    void inputComing() override;
    // A run that draws every frame starts its GL stack here, at start-up, as a window does
    // before its first frame: opening the offscreen frame (80-95 ms) is no frame's work.
    void openFrame();

private:
    // Made on first use and kept for the run; null (with the reason) when it cannot be made.
    Renderer* renderer(std::string& error);
    // The same, reporting once when it cannot be made.
    Renderer* frameRenderer();

    void awaitNetwork();

    bool drawEveryFrame_;
    double networkPatienceLeft_;  // seconds of real time
    std::unique_ptr<Renderer> renderer_;
    std::string rendererError_;
};

// Where a script's shots go: --shots-dir, else beside the trace file ("" the current folder).
std::string scriptShotsFolder(const RunOptions& options);

// A player of the game's own that makes up its commands as it goes; the run's exit status.
using HeadlessPlayer = std::function<int(ScriptDriver& driver)>;

// Launches the application and runs it headless, driven by the script or the player when there
// is one, until it ends; the exit status.

int runHeadless(Application& app, const RunOptions& options, const script::Script* script,
                const HeadlessPlayer& player = {});

}  // namespace eng
