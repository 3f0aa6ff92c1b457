#include "headless_loop.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "../automation/monkey.h"
#include "../automation/script.h"
#include "../automation/script_driver.h"
#include "../automation/watchdog.h"
#include "../core/application.h"
#include "../core/director.h"
#include "../core/log.h"
#include "../core/trace.h"
#include "../core/view.h"
#include "../platform/network_activity.h"
#include "../render/renderer.h"
#include "frame_stats.h"
#include "runner.h"
#include "stop_signals.h"

namespace eng {

namespace {
// Enough for any number of answers from a server on this machine; a stuck one costs it once.
constexpr double kNetworkPatienceSeconds = 8.0;
}  // namespace

HeadlessStage::HeadlessStage(bool drawEveryFrame)
    : drawEveryFrame_(drawEveryFrame), networkPatienceLeft_(kNetworkPatienceSeconds) {}

HeadlessStage::~HeadlessStage() = default;

Renderer* HeadlessStage::renderer(std::string& error) {
    if (renderer_) return renderer_.get();
    if (!rendererError_.empty()) {
        error = rendererError_;
        return nullptr;
    }
    // Only a run that draws asks for a video driver at all.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GLView* view = Director::getInstance()->getOpenGLView();
    Size frame = view ? view->getFrameSize() : GLView::getDefaultFrameSize();
    int width = static_cast<int>(std::lround(frame.width));
    int height = static_cast<int>(std::lround(frame.height));
    renderer_ = Renderer::createOffscreen(width, height);
    if (!renderer_) {
        rendererError_ = "no offscreen renderer of " + std::to_string(width) + "x" + std::to_string(height);
        error = rendererError_;
    }
    return renderer_.get();
}

Renderer* HeadlessStage::frameRenderer() {
    const bool tried = renderer_ || !rendererError_.empty();
    std::string error;
    Renderer* r = renderer(error);
    // A capture that can never be taken would leave the game waiting; say so once, as an
    // error, so that a scripted run fails instead of hanging.
    if (!r && !tried) log::error("headless", "cannot draw: %s", error.c_str());
    return r;
}

void HeadlessStage::openFrame() { frameRenderer(); }

void HeadlessStage::awaitNetwork() {
    using Clock = std::chrono::steady_clock;
    if (networkPatienceLeft_ <= 0 || transfersInFlight() == 0) return;
    Clock::time_point start = Clock::now();
    while (transfersInFlight() > 0 &&
           std::chrono::duration<double>(Clock::now() - start).count() < networkPatienceLeft_)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    networkPatienceLeft_ -= std::chrono::duration<double>(Clock::now() - start).count();
}

void HeadlessStage::stepFrame() {
    if (StopSignals::endIfAsked()) return;
    awaitNetwork();  // waiting for the network is not the frame's own work
    FrameStats& stats = frameStats();
    stats.beginFrame();
    Director* director = Director::getInstance();
    director->step(static_cast<float>(director->getAnimationInterval()));
    bool capturing = ScreenCapture::hasPending();
    if (!drawEveryFrame_ && !capturing) return stats.endFrame(nullptr);

    Renderer* r = frameRenderer();
    if (!r) return stats.endFrame(nullptr);
    r->draw();
    if (capturing) {
        ScreenCapture::fulfilPending(*r);
        ScreenCapture::awaitAnswers();  // answered in this frame, as every run does the same
    }
    r->present();
    Renderer::FrameCost cost = r->lastFrameCost();
    stats.endFrame(&cost);
    stats.firstFrameShown();
}

void HeadlessStage::inputComing() { frameStats().beginFrame(); }

bool HeadlessStage::saveShot(const std::string& file, std::string& error) {
    Renderer* r = renderer(error);
    if (!r) return false;
    r->draw();
    bool ok = r->savePNG(file);  // read before the present: no second drawing
    r->present();
    if (!ok) error = "cannot write the shot " + file;
    return ok;
}

std::string scriptShotsFolder(const RunOptions& o) {
    if (!o.shotsDir.empty()) {
        std::error_code ignored;  // a folder that cannot be made fails the shot, by name
        std::filesystem::create_directories(o.shotsDir, ignored);
        return o.shotsDir;
    }
    if (o.traceFile.empty() || o.traceFile == "-") return "";
    return std::filesystem::path(o.traceFile).parent_path().string();
}

int runHeadless(Application& app, const RunOptions& o, const script::Script* script, const HeadlessPlayer& player) {
    HeadlessStage stage(o.drawEveryFrame);
    std::optional<ScriptDriver> driver;
    const bool monkey = !o.monkeySeed.empty();
    const std::string record = o.recordFile.empty() ? "monkey-" + o.monkeySeed + ".pvs" : o.recordFile;
    // Made before the launch, so that the events of the start-up count.
    const bool played = static_cast<bool>(player);
    if (script || monkey || played)
        driver.emplace(stage, monkey ? record : played ? std::string("player") : o.scriptFile, scriptShotsFolder(o));
    std::optional<Watchdog> watchdog;
    if (driver && (o.watch || monkey || played)) driver->setWatchdog(&watchdog.emplace());
    if (!launchCountedAsBuild(app)) {
        // As in a window: a game that did not launch would never end, so the run stops here
        // (a script's driver sees the error and fails at start-up).
        log::error("headless", "the application did not launch");
        if (!driver) return 1;
    }
    if (o.drawEveryFrame) stage.openFrame();
    if (driver && monkey) {
        Monkey player(*driver, std::stoull(o.monkeySeed), o.monkeyEvents, record);
        if (!player.recordOpen()) {
            std::fprintf(stderr, "%s: cannot write the monkey's record\n", record.c_str());
            return 2;
        }
        // A script first brings the game to where the monkey starts (a level's end, a menu).
        if (script && !player.lead(*script)) return driver->status() != 0 ? driver->status() : 1;
        return player.run();
    }
    if (driver && played) return player(*driver);
    if (driver) return driver->run(*script);

    Director* director = Director::getInstance();
    while (!director->isEnding()) stage.stepFrame();
    trace::emit("quit", {{"status", int64_t{0}}});
    return 0;
}

}  // namespace eng
