/*
 * Keeps one cost record per scene name and turns the records into JSON. Beginning a frame notes
 * the clocks and the Director's count of scenes entered; ending it takes the differences and adds
 * them to the record of the scene then running. Both calls belong on one thread, since build time
 * is read from the calling thread's CPU clock. Work and build times stay as raw samples until the
 * JSON is made, because percentiles need them all.
 */
#include "frame_stats.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "../core/application.h"
#include "../core/director.h"
#include "../core/scene.h"
#include "../core/trace.h"
#include "first_window.h"

namespace eng {

namespace {

double clockMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Takes its own copy because nth_element reorders it. The rank is rounded to the nearest index:
// ten values at p 0.9 give 0.9 * 9 + 0.5 = 8.6, so index 8, the ninth smallest.
double percentile(std::vector<float> values, double p) {
    if (values.empty()) return 0;
    size_t rank = size_t(p * double(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + long(rank), values.end());
    return values[rank];
}

// Whole results are written as integers, so 16.001 becomes 16 while 2.346 becomes 2.35. The 1e15
// bound keeps the cast within int64_t.
std::string numberText(double v) {
    double rounded = std::round(v * 100) / 100;
    if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e15) return trace::jsonText(int64_t(rounded));
    return trace::jsonText(rounded);
}

// A JSON object written field by field, numbers to two decimals.
class JsonObject {
public:
    // The value goes in as it stands, so text must already be quoted by trace::jsonText. The brace
    // opened by the first field is closed only by done().
    JsonObject& field(const std::string& name, const std::string& rawJson) {
        text_ += (text_.empty() ? "{" : ", ") + trace::jsonText(name) + ": " + rawJson;
        return *this;
    }
    JsonObject& number(const std::string& name, double v) { return field(name, numberText(v)); }
    std::string done() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

// An empty name stands for the overall summary, which leaves out the screen's name and its memory
// peak.
std::string summary(const FrameStats::Screen& s, const std::string& name) {
    JsonObject o;
    if (!name.empty()) o.field("screen", trace::jsonText(name));
    o.number("frames", double(s.workMs.size()));
    float max = s.workMs.empty() ? 0.f : *std::max_element(s.workMs.begin(), s.workMs.end());
    o.field("work_ms", JsonObject()
                           .number("p50", percentile(s.workMs, 0.5))
                           .number("p90", percentile(s.workMs, 0.9))
                           .number("p99", percentile(s.workMs, 0.99))
                           .number("max", max)
                           .done());
    auto over = [&](float limit) {
        return double(std::count_if(s.workMs.begin(), s.workMs.end(), [&](float w) { return w > limit; }));
    };
    o.number("over_16ms", over(16.f));
    o.number("over_33ms", over(33.f));
    o.number("over_33ms_outside_builds", double(s.over33OutsideBuilds));
    o.number("drawn_frames", double(s.drawnFrames));
    // At least 1, so a screen that never drew divides its zero totals without trouble.
    double drawn = double(std::max<size_t>(s.drawnFrames, 1));
    o.number("pixels_per_frame", std::round(s.pixels / drawn));
    o.number("draw_calls_per_frame", s.drawCalls / drawn);
    // Above 1 when several threads are busy: 30 ms of CPU over 20 ms of wall time gives 1.5.
    o.number("cpu_per_wall_s", s.wallMs > 0 ? s.cpuMs / s.wallMs : 0);
    if (!name.empty()) o.number("peak_private_mib", s.peakPrivateMiB);
    std::string builds = "[";
    for (float b : s.buildMs) builds += (builds.size() > 1 ? ", " : "") + numberText(double(b));
    o.field("build_ms", builds + "]");
    return o.done();
}

}  // namespace

FrameStats::FrameStats() = default;

FrameStats& frameStats() {
    static FrameStats stats;
    return stats;
}

bool launchCountedAsBuild(Application& app) {
    // The frame is closed even when the launch fails, otherwise the next beginFrame would return
    // early and keep these start times.
    frameStats().beginFrame();
    bool launched = app.applicationDidFinishLaunching();
    frameStats().endFrame(nullptr);
    return launched;
}

// Scenes with the same name share a record. Adding one may move the others, so the reference holds
// only until the next new name.
FrameStats::Screen& FrameStats::screenNamed(const std::string& name) {
    for (Screen& s : screens_)
        if (s.name == name) return s;
    screens_.push_back(Screen{name, {}, {}, 0, 0, 0, 0, 0, 0, 0});
    return screens_.back();
}

void FrameStats::beginFrame() {
    if (open_) return;  // input handled before the step already began it
    open_ = true;
    frameStartMs_ = clockMs(CLOCK_MONOTONIC);
    frameStartCpuMs_ = clockMs(CLOCK_THREAD_CPUTIME_ID);
    scenesAtStart_ = Director::getInstance()->getScenesEntered();
}

// The scene is looked up at the end, so a frame that switches scenes counts wholly towards the new
// one.
void FrameStats::endFrame(const Renderer::FrameCost* drawn) {
    open_ = false;
    Director* director = Director::getInstance();
    double now = clockMs(CLOCK_MONOTONIC), processCpu = clockMs(CLOCK_PROCESS_CPUTIME_ID);
    float work = float(now - frameStartMs_);
    bool built = director->getScenesEntered() != scenesAtStart_;
    Scene* running = director->getRunningScene();
    Screen& screen = screenNamed(running ? running->getName() : std::string());
    screen.workMs.push_back(work);
    // A 40 ms frame that entered a scene is listed as a build; without one it raises the over-33
    // count instead.
    if (built) screen.buildMs.push_back(float(clockMs(CLOCK_THREAD_CPUTIME_ID) - frameStartCpuMs_));
    else if (work > 33.f) ++screen.over33OutsideBuilds;
    // The first frame has no earlier end to measure from. Later ones include the wait: ends at 100
    // and 116 ms add 16 ms of wall time, even if the work took 5.
    if (lastEndMs_ >= 0) {
        screen.wallMs += now - lastEndMs_;
        screen.cpuMs += processCpu - lastEndProcessCpuMs_;
    }
    lastEndMs_ = now;
    lastEndProcessCpuMs_ = processCpu;
    if (drawn) {
        ++screen.drawnFrames;
        screen.pixels += drawn->pixels;
        screen.drawCalls += drawn->drawCalls;
    }
    // The peaks come with the builds; between them a sample now and then is enough.
    if (built || frames_ % 8 == 0) sampleMemory(screen);
    ++frames_;
}

void FrameStats::firstFrameShown() { firstFrameShownAt(millisecondsSinceExec()); }

void FrameStats::firstFrameShownAt(double msSinceExec) {
    // Only the first valid time is kept; a negative one, meaning it could not be read, changes
    // nothing.
    if (firstFrameMs_ < 0 && msSinceExec >= 0) firstFrameMs_ = msSinceExec;
}

// The kernel gives these sizes in KiB, hence the division by 1024. A line that is not found counts
// as 0, which cannot lower a peak already kept.
void FrameStats::sampleMemory(Screen& screen) {
    std::ifstream in("/proc/self/status");
    std::string line;
    double anon = 0, shmem = 0, rss = 0;
    while (std::getline(in, line)) {
        double kib = 0;
        if (std::sscanf(line.c_str(), "RssAnon: %lf", &kib) == 1) anon = kib;
        else if (std::sscanf(line.c_str(), "RssShmem: %lf", &kib) == 1) shmem = kib;
        else if (std::sscanf(line.c_str(), "VmHWM: %lf", &kib) == 1) rss = kib;  // the kernel's own peak
    }
    peakRssMiB_ = std::max(peakRssMiB_, rss / 1024);
    peakPrivateMiB_ = std::max(peakPrivateMiB_, (anon + shmem) / 1024);
    screen.peakPrivateMiB = std::max(screen.peakPrivateMiB, (anon + shmem) / 1024);
}

std::string FrameStats::toJson() const {
    Screen all{"", {}, {}, 0, 0, 0, 0, 0, 0, 0};
    std::string perScreen;
    for (const Screen& s : screens_) {
        // A nameless scene is listed as "-", since an empty name would make summary treat it as
        // the overall one.
        perScreen += (perScreen.empty() ? "\n  " : ",\n  ") + summary(s, s.name.empty() ? "-" : s.name);
        all.workMs.insert(all.workMs.end(), s.workMs.begin(), s.workMs.end());
        all.buildMs.insert(all.buildMs.end(), s.buildMs.begin(), s.buildMs.end());
        all.over33OutsideBuilds += s.over33OutsideBuilds;
        all.drawnFrames += s.drawnFrames;
        all.pixels += s.pixels;
        all.drawCalls += s.drawCalls;
        all.cpuMs += s.cpuMs;
        all.wallMs += s.wallMs;
    }
    return JsonObject()
               .field("overall", summary(all, ""))
               .field("screens", "[" + perScreen + "]")
               .number("first_frame_ms", firstFrameMs_)
               .number("peak_rss_mib", peakRssMiB_)
               .number("peak_private_mib", peakPrivateMiB_)
               .done() +
           "\n";
}

bool FrameStats::write(const std::string& path) const {
    std::ofstream out(path);
    out << toJson();
    return bool(out);
}

}  // namespace eng
