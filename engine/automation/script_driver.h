// Runs a parsed input script against the game, frame by frame, and decides the run's exit
// status: 0 when the script ended (or the game quit itself) with every expect held, 1 at the
// first expect or command that failed or at the first error the game logged.
//
// The driver listens to the trace from the moment it is made, so that events of the start-up
// count for `expect event`; make it before the application launches.
#pragma once

#include <string>
#include <vector>

#include "../core/math.h"
#include "../core/trace.h"
#include "../input/event_dispatcher.h"
#include "script.h"

namespace eng {

class ScriptStage;
class Watchdog;

class ScriptDriver {
public:
    // A shot's relative file name goes into shotsDir ("" for the current folder).
    ScriptDriver(ScriptStage& stage, std::string scriptName, std::string shotsDir = "");
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    int run(const script::Script& script);
    // One command, for drivers that make them up as they go (the monkey); false once the run
    // has stopped. status() is the run's exit status so far.
    bool perform(const script::Command& c);
    int status() const { return status_; }
    // Checked after every frame and told of every touch; a fault it sees fails the run.
    void setWatchdog(Watchdog* watchdog) { watchdog_ = watchdog; }

private:
    void execute(const script::Command& c);
    void expect(const script::Command& c);
    void expectEvent(const script::Command& c);
    void expectNoEvent(const script::Command& c);
    void until(const script::Command& c);
    // A match by `expect event` or `until` uses up the events up to and including it; its time
    // is what the next `expect event ... after S` counts from.
    void useUpTo(size_t index);

    // One frame; false once the run has stopped (quit, error).
    bool advance();
    bool advanceFrames(double seconds);
    // One touch at a design point; false once the run has stopped.
    bool touch(TouchPhase phase, Vec2 design);
    bool point(const Target& target, Vec2& out);
    // Looks for a quit or a new logged error; true when the run has stopped.
    bool checkStopped();
    void fail(const std::string& why);
    std::string where() const;

    ScriptStage& stage_;
    std::string scriptName_;
    std::string shotsDir_;
    int listener_ = -1;
    std::vector<trace::Event> events_;        // not yet used up by a match
    double lastMatchTime_ = 0.0;              // of the previously matched event; the start before
    std::vector<std::string> errorTexts_;     // every error line logged in the run
    size_t errorsReported_ = 0;
    const script::Command* current_ = nullptr;
    Watchdog* watchdog_ = nullptr;
    bool stopped_ = false;
    int status_ = 0;
};

}  // namespace eng
