#include "activities/auto_player.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "activities/activity_scene.h"
#include "activities/hint_hand.h"
#include "activities/item_grid.h"
#include "activities/level_table.h"
#include "activities/toolbox.h"
#include "base/animations.h"
#include "base/screen_parts.h"
#include "engine/app/runner.h"
#include "engine/automation/script.h"
#include "engine/automation/script_driver.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/trace.h"
#include "engine/render/particle_system.h"

namespace {

constexpr int kPlays = 4;               // one for each side a drop can come from
constexpr double kReadyPatience = 90.0; // the longest a level's own steps may run between tools
constexpr double kQuietSeconds = 1.0;   // the screen has settled when nothing new came for this long
constexpr double kSettlePatience = 12.0;
constexpr double kAftermath = 1.2;      // what a wrong move sets off comes within this
constexpr double kFreePlayIdle = 8.0;   // longer than the idle hint's wait
constexpr float kButtonRoom = 56.f;     // around the spots of the row's buttons, no wrong moves
constexpr float kRouteStep = 10.f, kApproachStep = 4.f, kRubStroke = 6.f;
constexpr int kRubPatience = 4000;      // moves
// A level that goes round (a used tool coming back for ever) is stopped here: no level asks for
// more steps of one tool in one play, or for more steps in all.
constexpr int kPlaysOfOneTool = 12, kStepsOfAPlay = 300;
constexpr float kWidth = 640.f, kHeight = 960.f;

enum Side { Left, Right, Below, Above };
constexpr const char* kSideNames[] = {"the left", "the right", "below", "above"};

std::string format(eng::Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f,%.1f", double(p.x), double(p.y));
    return text;
}

eng::Vec2 centre(const eng::Rect& r) { return {r.getMidX(), r.getMidY()}; }

bool onScreen(eng::Vec2 p) { return p.x >= 2.f && p.x <= kWidth - 2.f && p.y >= 2.f && p.y <= kHeight - 2.f; }

bool strictlyInside(const eng::Rect& r, eng::Vec2 p) {
    return p.x > r.getMinX() && p.x < r.getMaxX() && p.y > r.getMinY() && p.y < r.getMaxY();
}

bool segmentCrosses(eng::Vec2 a, eng::Vec2 b, const eng::Rect& r) {
    int samples = std::max(2, int(a.distance(b) / 3.f));
    for (int i = 0; i <= samples; ++i)
        if (strictlyInside(r, a + (b - a) * (float(i) / float(samples)))) return true;
    return false;
}

eng::Rect grown(const eng::Rect& r, float by) {
    return eng::Rect(r.getMinX() - by, r.getMinY() - by, r.size.width + 2 * by, r.size.height + 2 * by);
}

// The event as one comparable line: its kind and every field.
std::string signature(const eng::trace::Event& e) {
    std::string s = e.ev;
    for (const auto& field : e.fields) s += " " + eng::trace::valueText(field.second);
    return s;
}

// A choice (one of several styles, a page button) is played once a play; the tool the hint would
// point at is what moves the level on.
bool isChoice(const Tool& tool) { return tool.stayEnabled || !tool.hint; }

// Where a carried tool works: its targets, or for a rub by layers the layers themselves.
std::vector<eng::Node*> workPlaces(const Tool& tool) {
    if (!tool.targets.empty() || !tool.rub) return tool.targets;
    std::vector<eng::Node*> layers;
    for (const RubLayer& layer : tool.rub->layers) layers.push_back(layer.node);
    return layers;
}

// "parent/name", as a script's target would find it: tools of two panels may share a name.
std::string toolName(const Tool& tool) {
    if (!tool.node) return "(a tool)";
    const eng::Node* parent = tool.node->getParent();
    std::string path = parent && !parent->getName().empty() ? parent->getName() + "/" : "";
    return "\"" + path + tool.node->getName() + "\"";
}

struct Stopped {};  // the driver stopped the run (an error logged, the game quit): its status holds
struct Fault {};    // the player saw a fault: faultText_ says which

class AutoPlayer {
public:
    AutoPlayer(eng::ScriptDriver& driver, const ActivityRow& row, FILE* record)
        : driver_(driver), row_(row), record_(record) {
        listener_ = eng::trace::addListener([this](const eng::trace::Event& e) { events_.push_back(e); });
    }
    ~AutoPlayer() { eng::trace::removeListener(listener_); }
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    int run();

private:
    // --- the running level -------------------------------------------------------------------------
    ActivityScene* level() const;
    eng::Node* popup() const;
    bool popupShown() const { return popup() != nullptr; }
    Tool* ready(ActivityScene& level) const;
    bool freePlay(ActivityScene& level) const { return !level.hinted(); }

    // --- commands, each written to the record before it runs ---------------------------------------
    void perform(const std::string& line);
    void frame() { perform("wait 0.0334"); }
    void waitFor(double seconds);
    double now() const { return eng::Director::getInstance()->getTotalTime(); }

    // --- one play of the level -----------------------------------------------------------------------
    void playOnce(int play);
    Tool* awaitReady(ActivityScene*& level, int play);
    // Until nothing new has happened for a while, as long as `stillReady` holds.
    void settle(const std::function<bool()>& stillReady);
    void playItemGrid(ActivityScene& level, int rounds);
    // Where items are offered before the tools (a grid, then Done): true when the grid was played.
    bool playGridBeforeTools(ActivityScene& level);
    bool touchesOpen(ActivityScene& level) const {
        return !level.isTouchBlocked() && Animations::isSceneTouchEnable();
    }
    void wrongMoves(ActivityScene& level);
    void checkQuiet(ActivityScene& level, size_t from, const std::string& what);
    void playTool(ActivityScene& level, Tool& tool, int play);
    void carry(Tool& tool, eng::Node* target, int side);
    std::vector<eng::Vec2> route(eng::Vec2 from, const eng::Rect& around, int side) const;
    void replay(ActivityScene* played);
    void checkNoHint();
    // The child waits at the first tool: the hint must point at the due tool, or on free play
    // never show.
    void idleForTheHint(ActivityScene& level);

    bool usable(ActivityScene& level, eng::Vec2 p) const;
    [[noreturn]] void fault(const std::string& why);

    eng::ScriptDriver& driver_;
    const ActivityRow& row_;
    FILE* record_;
    int listener_ = -1;
    int line_ = 2;  // the record starts with two lines of header
    std::vector<eng::trace::Event> events_;
    std::set<std::string> ambient_;  // what the screen did by itself while it settled
    std::vector<int> plays_;         // per tool, how often it was played in this play of the level
    int drops_ = 0;                  // drag and rub plays so far in this play of the level
    bool gridPlayed_ = false;        // the item grid of a level with tools, in this play
    int wrongMoves_ = 0;
    int steps_ = 0;
    std::string faultText_;
};

// --- the running level -------------------------------------------------------------------------------

ActivityScene* AutoPlayer::level() const {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene || !scene->isRunning()) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* activity = dynamic_cast<ActivityScene*>(child.get()))
            return activity->level() == row_.level && activity->isRunning() ? activity : nullptr;
    return nullptr;
}

// The level-complete popup, or the last level's own completion menu once it shows.
eng::Node* AutoPlayer::popup() const {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    if (eng::Node* popup = scene->findDescendant("LevelUp")) return popup;
    eng::Node* menu = scene->findDescendant("completionMenu");
    return menu && shownOnScreen(menu) ? menu : nullptr;
}

// What the toolbox would take from a child now: the first enabled tool on screen, while nothing
// is held and touches are open. A choice that stays enabled is played once a play; on free play
// every tool once from each side.
Tool* AutoPlayer::ready(ActivityScene& level) const {
    Toolbox* box = level.toolbox();
    if (!box || box->held() || level.isTouchBlocked() || !Animations::isSceneTouchEnable()) return nullptr;
    for (size_t i = 0; i < box->size(); ++i) {
        Tool& tool = (*box)[i];
        if (!tool.enabled || !tool.node || !shownOnScreen(tool.node)) continue;
        int played = i < plays_.size() ? plays_[i] : 0;
        if (freePlay(level) ? played >= kPlays : isChoice(tool) && played > 0) continue;
        return &tool;
    }
    return nullptr;
}

// --- commands ------------------------------------------------------------------------------------------

void AutoPlayer::perform(const std::string& line) {
    ++line_;
    std::fprintf(record_, "%s\n", line.c_str());
    std::fflush(record_);
    eng::script::Script parsed = eng::script::parse(line);
    if (parsed.commands.size() != 1) fault("the player made a line that does not parse: " + line);
    parsed.commands[0].line = line_;
    if (!driver_.perform(parsed.commands[0])) throw Stopped{};
}

void AutoPlayer::waitFor(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "wait %.4f", seconds);
    perform(text);
}

void AutoPlayer::fault(const std::string& why) {
    faultText_ = "autoplay: level " + std::to_string(row_.level) + ": " + why;
    throw Fault{};
}

// Where a wrong move may start: on screen, away from the buttons (home would leave the level),
// and on no tool the child may use now (that would be a right move).
bool AutoPlayer::usable(ActivityScene& level, eng::Vec2 p) const {
    if (!onScreen(p)) return false;
    std::vector<eng::Vec2> buttons = {row_.home, row_.next, row_.sound};
    if (row_.camera) buttons.push_back(*row_.camera);
    for (eng::Vec2 b : buttons)
        if (p.distance(b) < kButtonRoom) return false;
    Toolbox& box = *level.toolbox();
    for (size_t i = 0; i < box.size(); ++i)
        if (box[i].enabled && box[i].node && shownOnScreen(box[i].node) && touchesBox(box[i].node, p)) return false;
    return true;
}

// --- one play of the level -------------------------------------------------------------------------------

int AutoPlayer::run() {
    try {
        for (int play = 0; play < kPlays; ++play) {
            playOnce(play);
            ActivityScene* current = level();
            if (current && freePlay(*current)) break;  // one play covers every side
        }
    } catch (const Stopped&) {
        std::fprintf(stderr, "autoplay: level %d: the run stopped (see above)\n", row_.level);
        std::fprintf(record_, "# the run stopped\n");
        return driver_.status() ? driver_.status() : 1;
    } catch (const Fault&) {
        std::fprintf(stderr, "%s\n", faultText_.c_str());
        std::fprintf(record_, "# FAULT: %s\n", faultText_.c_str());
        return 1;
    }
    std::fprintf(stderr, "autoplay: level %d: %d steps played, %d wrong moves answered by nothing, no fault\n",
                 row_.level, steps_, wrongMoves_);
    std::fprintf(record_, "# %d steps, %d wrong moves, no fault\n", steps_, wrongMoves_);
    return driver_.status();
}

void AutoPlayer::playOnce(int play) {
    double since = now();
    ActivityScene* current = level();
    while (!current) {
        if (now() - since > 10.0) fault("the level's screen " + std::string(row_.className) + " never came");
        frame();
        current = level();
    }
    if (!current->toolbox()) {
        playItemGrid(*current, 2);
        return;
    }
    plays_.assign(current->toolbox()->size(), 0);
    drops_ = 0;
    gridPlayed_ = false;

    bool idled = play > 0;
    while (Tool* tool = awaitReady(current, play)) {
        if (!idled) {
            idled = true;
            idleForTheHint(*current);
        }
        wrongMoves(*current);
        playTool(*current, *tool, play);
        if (freePlay(*current)) checkNoHint();
    }
    if (freePlay(*current)) {
        waitFor(kFreePlayIdle);
        checkNoHint();
        return;
    }
    if (play + 1 < kPlays) replay(current);
}

// Null once the popup is up, or, on free play, once every tool has had its plays.
Tool* AutoPlayer::awaitReady(ActivityScene*& current, int play) {
    double since = now();
    while (true) {
        if (popupShown()) {
            if (freePlay(*current)) fault("a free-play level showed the level-complete popup");
            return nullptr;
        }
        if (ready(*current)) {
            settle([this, current] { return ready(*current) != nullptr; });
            if (Tool* still = ready(*current)) return still;
            continue;
        }
        if (!gridPlayed_ && now() - since > 3.0 && playGridBeforeTools(*current)) {
            since = now();
            continue;
        }
        if (freePlay(*current) && now() - since > 3.0) {
            Toolbox& box = *current->toolbox();
            bool allPlayed = true;
            for (size_t i = 0; i < box.size(); ++i)
                if (shownOnScreen(box[i].node) && plays_[i] < kPlays) allPlayed = false;
            if (allPlayed) return nullptr;
        }
        if (now() - since > kReadyPatience)
            fault("play " + std::to_string(play + 1) + ", after " + std::to_string(steps_) +
                  " steps: no tool came ready for " + std::to_string(int(kReadyPatience)) +
                  " s and no level-complete popup came");
        frame();
        if (!level()) fault("the level's screen left during play " + std::to_string(play + 1));
    }
}

// Waits until nothing new has happened for a second (or the patience is up); what the screen
// kept doing meanwhile (a looping animation) is what it does by itself.
void AutoPlayer::settle(const std::function<bool()>& stillReady) {
    ambient_.clear();
    double since = now(), lastNew = now();
    size_t seen = events_.size();
    while (now() - lastNew < kQuietSeconds && now() - since < kSettlePatience) {
        frame();
        for (; seen < events_.size(); ++seen) {
            if (events_[seen].ev == "log") continue;
            if (ambient_.insert(signature(events_[seen])).second) lastNew = now();
        }
        if (!stillReady()) return;
    }
}

// Every tool the child may not use now, tried as a child would try it: a tap, a drag onto each
// target of the level, a rub over each. Each tool's moves must set off nothing.
void AutoPlayer::wrongMoves(ActivityScene& current) {
    Toolbox& box = *current.toolbox();
    std::vector<eng::Node*> targets;
    for (size_t i = 0; i < box.size(); ++i)
        for (eng::Node* target : workPlaces(box[i]))
            if (std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(target);

    for (size_t i = 0; i < box.size(); ++i) {
        Tool& tool = box[i];
        if (!tool.node) continue;
        // A tool that may not be used now, where the child sees it; or one that is enabled while
        // hidden (a used tool let back in), where it stands unseen.
        bool shown = shownOnScreen(tool.node);
        bool hiddenButOpen = tool.enabled && !shown && !tool.mustBeVisible;
        if (tool.enabled ? !hiddenButOpen : !shown) continue;
        eng::Vec2 at = centre(worldBox(tool.node));
        if (!usable(current, at)) continue;
        size_t from = events_.size();
        perform("tap " + format(at));
        for (eng::Node* target : targets) perform("drag " + format(at) + " " + format(centre(worldBox(target))) + " 8");
        for (eng::Node* target : targets) perform("rub " + format(at) + " " + format(centre(worldBox(target))) + " 12");
        wrongMoves_ += 1 + 2 * int(targets.size());
        waitFor(kAftermath);
        checkQuiet(current, from, "tapping, dragging and rubbing " + toolName(tool) + " while " +
                                      (hiddenButOpen ? "it is hidden" : plays_[i] > 0 ? "it is used up" : "it is not due"));
    }
}

// A wrong move must change nothing: only the finger's own trail, the hint going away (where there
// is one) and what the screen does by itself may come.
void AutoPlayer::checkQuiet(ActivityScene& current, size_t from, const std::string& what) {
    eng::ParticleSystem* finger = current.particle(ParticleRole::FingerTrail);
    // Every release stops the tool trail, held tool or not.
    eng::ParticleSystem* toolTrail = current.toolbox()->toolTrail();
    for (size_t i = from; i < events_.size(); ++i) {
        const eng::trace::Event& e = events_[i];
        std::string main = e.mainValue();
        if (e.ev == "log") continue;
        if (e.ev == "particle" && finger && main == finger->getName()) continue;
        if (e.ev == "particle" && toolTrail && main == toolTrail->getName() &&
            eng::trace::valueText(*e.field("state")) == "stop")
            continue;
        if (current.hinted() && (e.ev == "hint" || main == "hintHand")) continue;
        if (ambient_.count(signature(e))) continue;
        fault(what + " set off \"" + signature(e) + "\" at " + std::to_string(e.t) + " s");
    }
}

void AutoPlayer::idleForTheHint(ActivityScene& current) {
    size_t from = events_.size();
    Tool* due = current.toolbox()->due();
    waitFor(HintHand::kIdleSeconds + 1.0);
    if (freePlay(current)) {
        checkNoHint();
        return;
    }
    if (!due) return;  // only choices are open: the hint waits for the tool after them
    for (size_t i = from; i < events_.size(); ++i)
        if (events_[i].ev == "hint") {
            if (events_[i].mainValue() != due->node->getName())
                fault("the idle hint pointed at \"" + events_[i].mainValue() + "\", not at the due tool " +
                      toolName(*due));
            return;
        }
    fault("the idle hint never pointed at the due tool " + toolName(*due) + " in " +
          std::to_string(int(HintHand::kIdleSeconds + 1.0)) + " quiet seconds");
}

void AutoPlayer::checkNoHint() {
    for (const eng::trace::Event& e : events_)
        if (e.ev == "hint") fault("the free-play level showed the idle hint (at " + e.mainValue() + ")");
}

void AutoPlayer::playTool(ActivityScene& current, Tool& tool, int play) {
    Toolbox& box = *current.toolbox();
    int index = box.indexOf(tool);
    int times = ++plays_[size_t(index)];
    ++steps_;
    int stepsOfThisPlay = 0;
    for (int n : plays_) stepsOfThisPlay += n;
    if ((times > kPlaysOfOneTool && !isChoice(tool)) || stepsOfThisPlay > kStepsOfAPlay) {
        int hints = 0;
        for (const eng::trace::Event& e : events_) hints += e.ev == "hint";
        fault("play " + std::to_string(play + 1) + " goes round: " + toolName(tool) + " came ready " +
              std::to_string(times) + " times (" + std::to_string(stepsOfThisPlay) +
              " steps in all); a used tool keeps coming back" +
              (hints ? ", and the idle hint showed " + std::to_string(hints) +
                           " times: a level whose tools come back for ever is free play, which has no hint"
                     : ""));
    }
    if (tool.grip == Grip::Tap) {
        perform("tap " + format(centre(worldBox(tool.node))));
        if (!tool.stayEnabled && tool.enabled) fault("a tap on " + toolName(tool) + " did not use it");
        return;
    }
    std::vector<eng::Node*> places = workPlaces(tool);
    if (places.empty()) fault(toolName(tool) + " is carried but has no target");
    // Each drop of a play comes from the next side; the next play starts one side on.
    int side = (play + drops_) % 4;
    eng::Node* target = places[size_t(drops_ + plays_[size_t(index)] - 1) % places.size()];
    ++drops_;
    carry(tool, target, side);
}

// Picks the tool up, goes around the target to the side, comes in from there and, for a rub,
// rubs until the rule's goal.
void AutoPlayer::carry(Tool& tool, eng::Node* target, int side) {
    eng::Vec2 start = centre(worldBox(tool.node));
    perform("down " + format(start));
    if (!tool.held) fault(toolName(tool) + " could not be picked up at " + format(start));

    eng::Rect box = worldBox(target);
    eng::Rect toolBox = worldBox(tool.node);
    float margin = 12.f + (tool.hit == Hit::BoxesMeet ? std::max(toolBox.size.width, toolBox.size.height) / 2.f : 0.f);
    eng::Rect around = grown(box, margin);
    std::vector<eng::Vec2> path = route(start, around, side);
    eng::Vec2 at = start;
    std::string onto = toolName(tool) + " onto \"" + target->getName() + "\" from " + kSideNames[side];
    auto moveTo = [&](eng::Vec2 to, float step) {
        int moves = std::max(1, int(std::ceil(at.distance(to) / step)));
        eng::Vec2 from = at;
        for (int m = 1; m <= moves && tool.held; ++m) {
            at = from + (to - from) * (float(m) / float(moves));
            perform("move " + format(at));
        }
    };
    for (size_t i = 0; i + 1 < path.size() && tool.held; ++i) moveTo(path[i], kRouteStep);
    if (tool.held && !path.empty()) {
        // In from the side: the drop must count before the finger is a quarter of the way in.
        eng::Vec2 entry = path.back();
        eng::Vec2 inner = centre(box);
        eng::Vec2 edge = entry;
        switch (side) {
        case Left: edge.x = box.getMinX(); break;
        case Right: edge.x = box.getMaxX(); break;
        case Below: edge.y = box.getMinY(); break;
        default: edge.y = box.getMaxY(); break;
        }
        moveTo(entry, kRouteStep);
        moveTo(edge + (inner - edge) * 0.25f, kApproachStep);
        if (tool.held && tool.grip == Grip::Drag) fault("a drag of " + onto + " did not drop");
        if (tool.held) moveTo(inner, kApproachStep);
    }
    if (tool.held && tool.grip == Grip::Rub) {
        for (int m = 0; m < kRubPatience && tool.held; ++m) {
            eng::Vec2 over = centre(box);
            if (tool.rub && tool.rub->measure == RubRule::Measure::EachLayer)
                for (const RubLayer& layer : tool.rub->layers)
                    if (!layer.done) {
                        over = centre(worldBox(layer.node));
                        break;
                    }
            at = over + eng::Vec2(m % 2 ? kRubStroke : -kRubStroke, 0.f);
            perform("move " + format(at));
        }
        if (tool.held) fault("rubbing " + onto + " never reached its goal in " + std::to_string(kRubPatience) + " moves");
    }
    perform("up " + format(at));
    if (tool.enabled && !tool.stayEnabled) fault(toolName(tool) + " can be used again right after its use");
    if (tool.pointer && shownOnScreen(tool.pointer))
        fault("the pointing hand of " + toolName(tool) + " is left showing after its use");
}

// From the tool to the entry point of the side, around the box (through its corners) where the
// straight way would cross it.
std::vector<eng::Vec2> AutoPlayer::route(eng::Vec2 from, const eng::Rect& around, int side) const {
    eng::Rect ring = grown(around, 2.f);
    const std::array<eng::Vec2, 4> corners = {eng::Vec2(ring.getMinX(), ring.getMinY()),
                                              eng::Vec2(ring.getMaxX(), ring.getMinY()),
                                              eng::Vec2(ring.getMaxX(), ring.getMaxY()),
                                              eng::Vec2(ring.getMinX(), ring.getMaxY())};
    // The corners at the two ends of each side, counter-clockwise from bottom left.
    const int sideCorners[4][2] = {{3, 0}, {1, 2}, {0, 1}, {2, 3}};
    eng::Vec2 mid = centre(around);
    const std::array<eng::Vec2, 4> entries = {eng::Vec2(around.getMinX(), mid.y), eng::Vec2(around.getMaxX(), mid.y),
                                              eng::Vec2(mid.x, around.getMinY()), eng::Vec2(mid.x, around.getMaxY())};
    // A side off the screen cannot be come from: the next one is taken.
    for (int tries = 0; tries < 4 && !onScreen(entries[size_t(side)]); ++tries) side = (side + 1) % 4;
    eng::Vec2 entry = entries[size_t(side)];
    if (strictlyInside(around, from) || !segmentCrosses(from, entry, around)) return {entry};

    int nearest = 0;
    for (int c = 1; c < 4; ++c)
        if (from.distance(corners[size_t(c)]) < from.distance(corners[size_t(nearest)])) nearest = c;
    auto reaches = [&](int c) { return c == sideCorners[side][0] || c == sideCorners[side][1]; };
    std::vector<eng::Vec2> forward, backward;
    for (int c = nearest;; c = (c + 1) % 4) {
        forward.push_back(corners[size_t(c)]);
        if (reaches(c)) break;
    }
    for (int c = nearest;; c = (c + 3) % 4) {
        backward.push_back(corners[size_t(c)]);
        if (reaches(c)) break;
    }
    std::vector<eng::Vec2> path = forward.size() <= backward.size() ? forward : backward;
    for (eng::Vec2& p : path) p = {std::clamp(p.x, 2.f, kWidth - 2.f), std::clamp(p.y, 2.f, kHeight - 2.f)};
    path.push_back(entry);
    return path;
}

// A level of items and no tools: each category opened by its button and an item of it chosen,
// twice over, then the quiet minute of free play.
bool AutoPlayer::playGridBeforeTools(ActivityScene& current) {
    ItemGrid* grid = current.activeItemGrid();
    if (!grid || !touchesOpen(current)) return false;
    bool offered = false;
    for (eng::Node* button : grid->categoryButtons()) offered = offered || shownOnScreen(button);
    if (!offered) return false;
    gridPlayed_ = true;
    playItemGrid(current, 1);
    // The level's own Done button ends the choosing: a button of the scene, not a tool.
    eng::Node* done = nullptr;
    std::vector<eng::Node*> stack = {&current};
    while (!stack.empty() && !done) {
        eng::Node* node = stack.back();
        stack.pop_back();
        std::string name = node->getName();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == "donebutton" && shownOnScreen(node)) done = node;
        for (const auto& child : node->getChildren()) stack.push_back(child.get());
    }
    if (done) perform("tap " + format(centre(worldBox(done))));
    return true;
}

void AutoPlayer::playItemGrid(ActivityScene& current, int rounds) {
    ItemGrid* grid = current.activeItemGrid();
    if (!grid) fault("the level has neither a toolbox nor an item grid to ask");
    auto within = [this](double seconds, const std::function<bool()>& done, const std::string& what) {
        double since = now();
        while (!done()) {
            if (now() - since > seconds) fault(what);
            frame();
        }
    };
    const std::vector<eng::Node*>& buttons = grid->categoryButtons();
    for (int round = 0; round < rounds; ++round) {
        for (size_t c = 0; c < buttons.size(); ++c) {
            std::string name = "the category button \"" + buttons[c]->getName() + "\"";
            within(kReadyPatience, [&] { return touchesOpen(current) && shownOnScreen(buttons[c]); },
                   name + " never came ready");
            settle([&] { return touchesOpen(current); });
            perform("tap " + format(centre(worldBox(buttons[c]))));
            within(3.0, [&] { return grid->isOpen() && grid->category() == int(c); }, name + " did not open the grid");
            waitFor(1.0);
            eng::Sprite* chosen = nullptr;
            for (int slot = 0; slot < ItemGrid::kSlots && !chosen; ++slot) {
                eng::Sprite* thumb = grid->thumbnail(int(c), grid->page(), (slot + round) % ItemGrid::kSlots);
                if (thumb && shownOnScreen(thumb)) chosen = thumb;
            }
            if (!chosen) fault(name + " opened a page without a thumbnail on screen");
            perform("tap " + format(centre(worldBox(chosen))));
            within(3.0, [&] { return !grid->isOpen(); }, "choosing an item of " + name + " left the grid open");
            ++steps_;
            if (popupShown()) fault("choosing items showed the level-complete popup");
        }
    }
    if (current.toolbox()) return;
    waitFor(kFreePlayIdle);
    checkNoHint();
}

// The popup's replay, as a child taps it, once its buttons have come in.
void AutoPlayer::replay(ActivityScene* played) {
    waitFor(3.0);
    perform("tap @" + popup()->getName() + "/replay");
    double since = now();
    while (level() == nullptr || level() == played) {
        if (now() - since > 10.0) fault("the popup's replay did not start the level again");
        frame();
    }
}

}  // namespace

void addAutoPlayer(eng::Runner& runner) {
    runner.addFlag("--autoplay", "", "LEVEL",
                   "headless: play that level by its toolbox, with every wrong move, to its popup, four times");
    runner.setPlayer({
        .flag = "--autoplay",
        .startScreen = [](const std::string& value) {
            int level = std::atoi(value.c_str());
            const ActivityRow* row = activityRow(level);
            return row && row->createScene ? std::string(row->className) : std::string();
        },
        .play = [](eng::ScriptDriver& driver, const std::string& value) {
            char* end = nullptr;
            long level = std::strtol(value.c_str(), &end, 10);
            const ActivityRow* row = end && *end == '\0' ? activityRow(int(level)) : nullptr;
            if (!row) {
                std::fprintf(stderr, "autoplay: no level \"%s\" (1 to %d)\n", value.c_str(), kLevelCount);
                return 2;
            }
            if (!row->createScene) {
                std::fprintf(stderr, "autoplay: level %d (%s) is not built yet\n", row->level, row->className);
                return 77;
            }
            std::string recordFile = eng::Runner::options().recordFile;
            if (recordFile.empty()) recordFile = "autoplay-" + std::to_string(row->level) + ".pvs";
            FILE* record = std::fopen(recordFile.c_str(), "w");
            if (!record) {
                std::fprintf(stderr, "%s: cannot write the auto-player's record\n", recordFile.c_str());
                return 2;
            }
            std::fprintf(record, "#! --start %s\n# autoplay of level %d: replay with the run's own flags\n",
                         row->className, row->level);
            int status = AutoPlayer(driver, *row, record).run();
            std::fclose(record);
            return status;
        },
    });
}
