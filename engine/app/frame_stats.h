// Frame statistics, always kept (a few numbers a frame) and written at exit with --stats FILE
// as one JSON object: per screen and overall, the frames, the distribution of each frame's work
// (update, draw and present, not the wait for the next frame), frames over 16 and 33 ms (and
// over 33 ms outside the frames that build a screen), pixels covered and draw calls per drawn
// frame, each screen build's main-thread CPU time, the CPU time of every thread per wall
// second, the peak private memory while it runs, the first frame's time after exec and the
// peak resident and private memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../render/renderer.h"

namespace eng {

class Application;

class FrameStats {
public:
    FrameStats();
    // Begins a frame's work; input handled ahead of the step may begin it earlier.
    void beginFrame();
    // `drawn` is null for a frame that drew nothing.
    void endFrame(const Renderer::FrameCost* drawn);
    // The first frame has reached the screen (now, or that many milliseconds after exec).
    void firstFrameShown();
    void firstFrameShownAt(double msSinceExec);
    std::string toJson() const;
    bool write(const std::string& path) const;

    struct Screen {
        std::string name;
        std::vector<float> workMs;
        std::vector<float> buildMs;   // main-thread CPU of each frame that built this screen
        size_t over33OutsideBuilds = 0;
        size_t drawnFrames = 0;
        double pixels = 0, drawCalls = 0;
        // The whole process's CPU time (every thread, the GL driver's included) and the wall
        // time from the end of the frame before to the end of each frame of this screen.
        double cpuMs = 0, wallMs = 0;
        double peakPrivateMiB = 0;  // the process's, sampled while this screen runs
    };

private:
    Screen& screenNamed(const std::string& name);
    void sampleMemory(Screen& screen);

    std::vector<Screen> screens_;
    double frameStartMs_ = 0, frameStartCpuMs_ = 0;
    double lastEndMs_ = -1, lastEndProcessCpuMs_ = 0;
    uint64_t scenesAtStart_ = 0;
    uint64_t frames_ = 0;
    bool open_ = false;
    double firstFrameMs_ = -1;
    double peakRssMiB_ = 0, peakPrivateMiB_ = 0;
};

// The statistics of this process's frames, kept by both loops.
FrameStats& frameStats();

// Launches the application; the launch builds the first screen, so the statistics count it as
// that screen's build. Whether it launched.
bool launchCountedAsBuild(Application& app);

}  // namespace eng
