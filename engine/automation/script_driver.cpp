// The script driver.
//
// Index:
//   [lifetime]   the trace listener that records events and error lines
//   [run]        run(), the stop checks (quit, logged errors) and failures
//   [frames]     advance(): one frame; touch(): one touch event at a design point
//   [commands]   execute(): wait, until, touches, drag, rub, key, set, shot
//   [expects]    expect(), expectEvent(), expectNoEvent(): the events not yet used up by a match
//
// Call flow: run() → for each command execute() → advance()/touch() → the stage and the
// Director's dispatcher; after every frame and every event checkStopped() looks for the game
// quitting or a new error line, either of which ends the run at the current line.
#include "script_driver.h"

#include <cmath>
#include <cstdio>

#include "../core/action.h"
#include "../core/director.h"
#include "../core/log.h"
#include "../core/node.h"
#include "../core/scene.h"
#include "../core/view.h"
#include "../platform/settings.h"
#include "script_stage.h"
#include "watchdog.h"

namespace eng {
namespace {

// How far apart the strokes of a rub go on either side of its point, in design units.
constexpr float kRubOffset = 4.f;
constexpr float kPositionTolerance = 1.f;

// Rounds to the nearest frame: at 60 frames a second 0.5 s is 30 frames and 0.005 s is none. An
// interval of zero or less also gives no frames.
int framesFor(double seconds) {
    double interval = Director::getInstance()->getAnimationInterval();
    return interval > 0.0 ? static_cast<int>(std::lround(seconds / interval)) : 0;
}

// VALUE is the event's main value, or its first few field values written one after another with
// a blank between them ("endParticle stop"), so that a script can tell a start from a stop.
bool matches(const trace::Event& e, const script::Command& c) {
    if (e.ev != c.kind) return false;
    if (!c.hasValue) return true;
    std::string values;
    // For the value "endParticle stop" the first field gives "endParticle", still too short, and
    // the second completes it.
    for (size_t i = 0; i < e.fields.size(); ++i) {
        if (i > 0) values += ' ';
        values += trace::valueText(e.fields[i].second);
        if (values == c.value) return true;
        // Text that is already as long as the value and differs from it cannot match by growing,
        // so the search ends: "123" is no match for "12".
        if (values.size() >= c.value.size()) return false;
    }
    return false;
}

std::string describeEvent(const script::Command& c) {
    return c.hasValue ? c.kind + " \"" + c.value + "\"" : c.kind;
}

std::string formatPoint(Vec2 p) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f,%.1f", static_cast<double>(p.x), static_cast<double>(p.y));
    return buffer;
}

// One hidden ancestor hides the node. Opacity and place on the screen play no part, so a fully
// transparent node still counts as visible.
bool allVisible(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

}  // namespace

// [lifetime] ----------------------------------------------------------------------------------

ScriptDriver::ScriptDriver(ScriptStage& stage, std::string scriptName, std::string shotsDir)
    : stage_(stage), scriptName_(std::move(scriptName)), shotsDir_(std::move(shotsDir)) {
    // Each event is copied, because the expects look at it long after the call. An error line is
    // kept twice: as an event that a script can match, and as text for checkStopped() to report.
    listener_ = trace::addListener([this](const trace::Event& e) {
        events_.push_back(e);
        if (e.ev != "log") return;
        const trace::Value* level = e.field("level");
        if (level && trace::valueText(*level) == "error") {
            const trace::Value* text = e.field("text");
            errorTexts_.push_back(e.mainValue() + ": " + (text ? trace::valueText(*text) : std::string()));
        }
    });
}

// The listener holds a pointer to this driver, so it has to be removed before the driver goes
// away.
ScriptDriver::~ScriptDriver() { trace::removeListener(listener_); }

// [run] ---------------------------------------------------------------------------------------

int ScriptDriver::run(const script::Script& script) {
    // Catches an error or a quit from before the first command; with no current command, where()
    // then says "during start-up".
    if (checkStopped()) return status_;
    for (const script::Command& c : script.commands) {
        current_ = &c;
        execute(c);
        // The extra check is for commands that run no frame, such as set and shot, after which an
        // error could otherwise go unnoticed until a later command.
        if (stopped_ || checkStopped()) return status_;
    }
    return status_;
}

// Runs one command on its own, for a caller that makes them up as it goes. False means that no
// further command will run, which covers a quit as well as a failure.
bool ScriptDriver::perform(const script::Command& c) {
    if (stopped_ || checkStopped()) return false;
    current_ = &c;
    execute(c);
    bool goesOn = !stopped_ && !checkStopped();
    // Cleared so that no pointer to c outlives the call.
    current_ = nullptr;
    return goesOn;
}

bool ScriptDriver::checkStopped() {
    // A stop is final: later calls answer at once, and neither the error nor the quit is reported
    // twice.
    if (stopped_) return true;
    // Errors are looked at before the quit, so a frame that logs an error and also ends the game
    // counts as a failure.
    if (log::errorCount() > errorsReported_) {
        size_t first = errorsReported_;
        // Taking over the whole count folds several new errors into one failure, which names the
        // first of them.
        errorsReported_ = log::errorCount();
        std::string text = first < errorTexts_.size() ? errorTexts_[first] : "(text not seen)";
        fail("the game logged an error: " + text);
        return true;
    }
    if (Director::getInstance()->isEnding()) {
        // A quit ends the run without being a failure, so status_ is left alone.
        trace::emit("quit", {{"status", int64_t{0}}});
        stopped_ = true;
        return true;
    }
    return false;
}

// Only prints and sets the flags; it does not unwind. The code after a call still runs, so callers
// have to return by themselves or test stopped_.
void ScriptDriver::fail(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", where().c_str(), why.c_str());
    if (current_) std::fprintf(stderr, "    %s\n", current_->text.c_str());
    stopped_ = true;
    status_ = 1;
}

std::string ScriptDriver::where() const {
    if (!current_) return scriptName_ + ": during start-up";
    return scriptName_ + ":" + std::to_string(current_->line);
}

// [frames] ------------------------------------------------------------------------------------

bool ScriptDriver::advance() {
    if (stopped_) return false;
    stage_.stepFrame();
    if (checkStopped()) return false;
    if (watchdog_) {
        std::string fault = watchdog_->check();
        if (!fault.empty()) fail("the watchdog: " + fault);
    }
    return !stopped_;
}

// A time that rounds to no frames runs none and still returns true, unless the run has already
// stopped.
bool ScriptDriver::advanceFrames(double seconds) {
    for (int i = framesFor(seconds); i > 0; --i)
        if (!advance()) return false;
    return !stopped_;
}

// Sends the event without running a frame; the commands decide where frames go. The touch id is 0
// each time, so a script plays with a single finger.
bool ScriptDriver::touch(TouchPhase phase, Vec2 design) {
    if (stopped_) return false;
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    // Without a view there is nothing to convert with, and the design point serves as the frame
    // point too.
    Vec2 frame = view ? view->convertDesignToFrame(design) : design;
    // The watchdog and the stage hear of the touch before the game does, since the dispatch may
    // already change the game or stop the run.
    if (watchdog_) watchdog_->touched();
    stage_.touched(phase, design);
    director->getEventDispatcher()->dispatchTouch(phase, 0, design, frame);
    return !checkStopped();
}

// A target that cannot be resolved fails the run here, so callers just return on false.
bool ScriptDriver::point(const Target& target, Vec2& out) {
    std::string error;
    if (resolvePoint(target, out, error)) return true;
    fail(error);
    return false;
}

// [commands] ----------------------------------------------------------------------------------

void ScriptDriver::execute(const script::Command& c) {
    using script::Op;
    Vec2 a, b;
    switch (c.op) {
    case Op::Wait:
        advanceFrames(c.seconds);
        return;
    case Op::Until:
        until(c);
        return;
    case Op::Tap:
        // The point is resolved once: a node that moves in the frame between press and release is
        // still released where it was pressed. No frame follows the release.
        if (point(c.target, a) && touch(TouchPhase::Began, a) && advance()) touch(TouchPhase::Ended, a);
        return;
    case Op::Down:
    case Op::Move:
    case Op::Up:
    case Op::Cancel: {
        TouchPhase phase = c.op == Op::Down ? TouchPhase::Began
                         : c.op == Op::Move ? TouchPhase::Moved
                         : c.op == Op::Up   ? TouchPhase::Ended
                                            : TouchPhase::Cancelled;
        // The frame after the event keeps a down, a move and an up written on consecutive lines in
        // separate frames.
        if (point(c.target, a) && touch(phase, a)) advance();
        return;
    }
    case Op::Drag:
        // Both ends are resolved before the finger goes down, so the path stays the same even if
        // the touch makes the targets move.
        if (!point(c.target, a) || !point(c.target2, b) || !touch(TouchPhase::Began, a)) return;
        for (int i = 1; i <= c.count; ++i) {
            // From 0,0 to 100,0 in 4 moves this gives 25, 50, 75 and 100. The fraction is 1 on the
            // last move, so the finger is at the end before it lifts.
            float f = static_cast<float>(i) / static_cast<float>(c.count);
            if (!advance() || !touch(TouchPhase::Moved, a + (b - a) * f)) return;
        }
        if (advance()) touch(TouchPhase::Ended, b);
        return;
    case Op::Rub: {
        if (!point(c.target, a) || !point(c.target2, b) || !touch(TouchPhase::Began, a)) return;
        // Goes from the first target to the second in a single move; the count applies to the
        // strokes that follow.
        if (!advance() || !touch(TouchPhase::Moved, b)) return;
        Vec2 at = b;
        for (int i = 1; i <= c.count; ++i) {
            // Around x = 100 the strokes go to 96, 104, 96 and so on. Each is taken from b and not
            // from the last place, so the rub does not drift.
            at = b + Vec2(i % 2 ? -kRubOffset : kRubOffset, 0.f);
            if (!advance() || !touch(TouchPhase::Moved, at)) return;
        }
        // Lifts where the last stroke ended, since an end at b would be one more jump.
        if (advance()) touch(TouchPhase::Ended, at);
        return;
    }
    case Op::KeyBack: {
        if (watchdog_) watchdog_->touched();
        EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
        stage_.inputComing();
        dispatcher->dispatchKey(KeyCode::Back, true);
        if (checkStopped()) return;
        // Press and release go out in the same frame, and the frame comes after both. The check
        // between them keeps the release from a game that the press has ended.
        dispatcher->dispatchKey(KeyCode::Back, false);
        if (!checkStopped()) advance();
        return;
    }
    case Op::Set: {
        // Writes the setting and runs no frame, so several set lines in a row take effect at the
        // same game time.
        UserDefault* settings = UserDefault::getInstance();
        if (c.type == script::SettingType::Bool) settings->setBoolForKey(c.key, c.value == "true");
        else if (c.type == script::SettingType::Int) settings->setIntegerForKey(c.key, c.count);
        else settings->setStringForKey(c.key, c.value);
        return;
    }
    case Op::Window: {
        std::string error;
        stage_.inputComing();
        if (!stage_.changeWindow(c.key, c.point, error)) fail(error);
        else advance();
        return;
    }
    case Op::Shot: {
        std::string error;
        std::string file = c.value;
        // A relative name goes under the shots directory; an absolute one, or any name when no
        // directory was given, is used as written.
        if (!shotsDir_.empty() && !file.empty() && file[0] != '/') file = shotsDir_ + "/" + file;
        if (!stage_.saveShot(file, error)) fail(error);
        return;
    }
    // The expect commands end up here, and so would a new Op that has no case of its own.
    default:
        expect(c);
        return;
    }
}

void ScriptDriver::until(const script::Command& c) {
    // Events recorded before this point do not count, even if no expect has used them; the one
    // waited for must come while waiting.
    size_t from = events_.size();
    int limit = framesFor(c.seconds);
    for (int frame = 0;; ++frame) {
        for (size_t i = from; i < events_.size(); ++i)
            if (matches(events_[i], c)) return useUpTo(i);
        // Tested after the search, so events of the last allowed frame still count. A limit of 0
        // fails without running a frame.
        if (frame >= limit) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g", c.seconds);
            fail("no " + describeEvent(c) + " event within " + seconds + " s");
            return;
        }
        if (!advance()) return;
    }
}

// [expects] -----------------------------------------------------------------------------------

void ScriptDriver::expect(const script::Command& c) {
    using script::Op;
    if (c.op == Op::ExpectEvent) return expectEvent(c);
    if (c.op == Op::ExpectNoEvent) return expectNoEvent(c);

    // A missing scene gives an empty name, which cannot match because the parser refuses an expect
    // without one.
    if (c.op == Op::ExpectScene) {
        Scene* scene = Director::getInstance()->getRunningScene();
        std::string name = scene ? scene->getName() : "";
        if (name != c.value)
            fail("expect failed: the scene is " + (scene ? "\"" + name + "\"" : std::string("none")) +
                 ", not \"" + c.value + "\"");
        return;
    }
    // Compared as text. A key that was never written fails with its own message, even when the
    // expected value is empty.
    if (c.op == Op::ExpectSetting) {
        std::string text;
        if (!UserDefault::getInstance()->textForKey(c.key, text))
            fail("expect failed: the setting \"" + c.key + "\" was never written");
        else if (text != c.value)
            fail("expect failed: the setting \"" + c.key + "\" is \"" + text + "\", not \"" + c.value + "\"");
        return;
    }
    // Uses point(), so this check accepts a plain point as its target, where the others below
    // insist on a node.
    if (c.op == Op::ExpectPosition) {
        Vec2 at;
        if (!point(c.target, at)) return;
        if (at.distance(c.point) > kPositionTolerance)
            fail("expect failed: " + c.target.describe() + " is at " + formatPoint(at) +
                 ", not within 1 of " + formatPoint(c.point));
        return;
    }

    // The rest look at one node.
    std::string error;
    if (c.op == Op::ExpectSize) {
        Node* sized = c.target.isPoint ? nullptr : resolveNode(c.target, error);
        if (!sized) return fail(c.target.isPoint ? "expect size needs a node (@NAME), not a point" : error);
        Vec2 size = nodeSize(*sized);
        if (std::abs(size.x - c.point.x) > kPositionTolerance || std::abs(size.y - c.point.y) > kPositionTolerance)
            fail("expect failed: " + c.target.describe() + " is " + formatPoint(size) + " across and up, not within 1 of " +
                 formatPoint(c.point));
        return;
    }
    Node* node = c.target.isPoint ? nullptr : resolveNode(c.target, error);
    if (!node) {
        fail(c.target.isPoint ? "expect needs a node (@NAME), not a point" : error);
        return;
    }
    std::string who = c.target.describe();
    if (c.op == Op::ExpectVisible && !allVisible(node)) fail("expect failed: " + who + " is hidden");
    if (c.op == Op::ExpectHidden && allVisible(node)) fail("expect failed: " + who + " is visible");
    if (c.op == Op::ExpectImage) {
        // A node that is not a FrameTarget shows the empty name, which fails since the parser
        // demands a file name.
        const auto* pictured = dynamic_cast<const FrameTarget*>(node);
        std::string shown = pictured ? pictured->currentFrame() : "";
        if (shown != c.value)
            fail("expect failed: " + who + " shows \"" + shown + "\", not \"" + c.value + "\"");
    }
    if (c.op == Op::ExpectColour) {
        // A comparison of text, which works because the parser wrote the expected colour without
        // leading zeros.
        std::string shown = colourText(node->getColor());
        if (shown != c.value) fail("expect failed: " + who + " has colour " + shown + ", not " + c.value);
    }
    if (c.op == Op::ExpectOpacity && node->getOpacity() != c.count)
        fail("expect failed: " + who + " has opacity " + std::to_string(node->getOpacity()) + ", not " +
             std::to_string(c.count));
}

// Drops the match and everything before it, so expects have to follow the order of the events:
// after A, B, C, expecting B leaves only C, and a later expect of A fails. The time is read first
// because the erase destroys the event; it is the start for the next "after S".
void ScriptDriver::useUpTo(size_t index) {
    lastMatchTime_ = events_[index].t;
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(index) + 1);
}

// Looks only at events already recorded and runs no frame, so a script has to wait long enough
// beforehand.
void ScriptDriver::expectEvent(const script::Command& c) {
    for (size_t i = 0; i < events_.size(); ++i) {
        if (!matches(events_[i], c)) continue;
        double delay = events_[i].t - lastMatchTime_;
        // Half a millisecond over the frame absorbs the rounding of game time and of "after S".
        double tolerance = Director::getInstance()->getAnimationInterval() + 0.0005;
        // Only the first match is judged; a later one with the right delay does not rescue it. At
        // 60 frames a second, "after 1.5" accepts a delay of 1.51, being 0.01 off with about 0.017
        // allowed.
        if (c.hasDelay && std::fabs(delay - c.seconds) > tolerance) {
            char why[160];
            std::snprintf(why, sizeof why, " came %.3f s after the previous matched event, not %g s", delay,
                          c.seconds);
            fail("expect failed: the first " + describeEvent(c) + " event" + why);
            return;
        }
        useUpTo(i);
        return;
    }

    // Lists up to five events of the same kind, so that the message shows when just the value was
    // wrong.
    std::string others;
    int shown = 0;
    for (const trace::Event& e : events_)
        if (e.ev == c.kind && shown++ < 5)
            others += (others.empty() ? "\"" : ", \"") + e.mainValue() + "\"";
    fail("expect failed: no " + describeEvent(c) + " event since the previous matched event" +
         (others.empty() ? "" : " (seen: " + others + ")"));
}

// Covers the time since the last match up to now, not what is still to come. Passing uses up no
// events and leaves lastMatchTime_ alone, so a later expect event still sees them all.
void ScriptDriver::expectNoEvent(const script::Command& c) {
    for (const trace::Event& e : events_) {
        if (!matches(e, c)) continue;
        char when[64];
        std::snprintf(when, sizeof when, " at %.3f s", e.t);
        fail("expect failed: " + describeEvent(c) + " happened" + when + ", after the previous matched event");
        return;
    }
}

}  // namespace eng
