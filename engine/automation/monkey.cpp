/*
 * Plays random input as script lines against whatever is on screen at that moment. run() repeats
 * playOneEvent, which draws a kind of gesture, aims it with pickPoint at the live node tree, and
 * hands each line to perform, which records it and passes it to the driver. Choices of gesture,
 * point and length all draw from the one generator, so adding, removing or reordering a draw
 * changes everything a seed plays after it. A false from perform ends the event, and with it the
 * run.
 */
#include "monkey.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "../core/action.h"
#include "../core/director.h"
#include "../core/node.h"
#include "../core/scene.h"
#include "script.h"
#include "script_driver.h"

namespace eng {

namespace {

constexpr float kWidth = 640.f, kHeight = 960.f;

struct Candidate {
    Rect box;  // on screen, design space
    // Share of the draw in pickPoint: 1 for a plain node, 4 if its name looks touchable or an
    // action runs on it, 7 for both.
    int weight;
};

// Matches case-sensitively anywhere in the name, which is why Button and item are listed in both
// spellings.
bool looksTouchable(const Node& node) {
    const std::string& name = node.getName();
    for (const char* part : {"Button", "button", "item", "Item", "No", "close", "tool", "thumb"})
        if (name.find(part) != std::string::npos) return true;
    return false;
}

// Every visible node with a size whose box lies (partly) on screen, the frame-sized
// backgrounds left out: a random point covers those anyway.
void collect(const Node& node, std::vector<Candidate>& out) {
    // A hidden node hides its whole subtree, so the walk stops here; one with no size or no
    // opacity is only passed over, and its children are still visited.
    if (!node.isVisible()) return;
    Size size = node.getContentSize();
    if (size.width > 0.f && size.height > 0.f && node.getDisplayedOpacity() > 0) {
        Rect box = node.getNodeToWorldTransform().apply(Rect(0.f, 0.f, size.width, size.height));
        float x0 = std::max(box.getMinX(), 0.f), x1 = std::min(box.getMaxX(), kWidth);
        float y0 = std::max(box.getMinY(), 0.f), y1 = std::min(box.getMaxY(), kHeight);
        bool onScreen = x1 - x0 >= 2.f && y1 - y0 >= 2.f;
        // Measured after clipping to the screen: 640 by 800 is over the limit of 491520 and left
        // out, 640 by 700 is kept.
        bool background = (x1 - x0) * (y1 - y0) > 0.8f * kWidth * kHeight;
        if (onScreen && !background) {
            int weight = 1;
            if (looksTouchable(node)) weight += 3;
            if (Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(&node) > 0) weight += 3;
            out.push_back({Rect(x0, y0, x1 - x0, y1 - y0), weight});
        }
    }
    for (const auto& child : node.getChildren()) collect(*child, out);
}

std::string format(Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f,%.1f", double(p.x), double(p.y));
    return text;
}

}  // namespace

Monkey::Monkey(ScriptDriver& driver, uint64_t seed, long events, const std::string& recordFile)
    : driver_(driver), random_(seed), events_(events) {
    record_ = std::fopen(recordFile.c_str(), "w");
    if (record_) std::fprintf(record_, "# monkey seed %llu\n", static_cast<unsigned long long>(seed));
}

Monkey::~Monkey() {
    if (record_) std::fclose(record_);
}

int Monkey::between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

// Written (and flushed, so a crash keeps it) before it runs; parsed like any script line, so
// the replay touches exactly the same points.
bool Monkey::perform(const std::string& line) {
    ++line_;
    std::fprintf(record_, "%s\n", line.c_str());
    std::fflush(record_);
    script::Script parsed = script::parse(line);
    if (parsed.commands.size() != 1) return false;
    parsed.commands[0].line = line_ + 1;  // the record's first line is its header
    return driver_.perform(parsed.commands[0]);
}

Vec2 Monkey::pickPoint() {
    std::vector<Candidate> candidates;
    Director* director = Director::getInstance();
    if (Scene* scene = director->getRunningScene()) collect(*scene, candidates);
    if (Node* above = director->getNotificationNode()) collect(*above, candidates);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    // About one point in four ignores the candidates, so places where no node was found get
    // touched too.
    if (!candidates.empty() && between(0, 3) != 0) {
        int total = 0;
        for (const Candidate& c : candidates) total += c.weight;
        int pick = between(0, total - 1);
        for (const Candidate& c : candidates) {
            // Takes each weight off the pick until it goes below zero. With weights 1, 4 and 7 the
            // pick is 0 to 11; a 3 becomes 2, then -2, and lands on the second.
            if ((pick -= c.weight) >= 0) continue;
            return Vec2(c.box.getMinX() + unit(random_) * c.box.size.width,
                        c.box.getMinY() + unit(random_) * c.box.size.height);
        }
    }
    return Vec2(unit(random_) * kWidth, unit(random_) * kHeight);
}

std::string Monkey::pickTarget() { return format(pickPoint()); }

// Mostly a frame or a few, sometimes long enough for an animation to finish.
std::string Monkey::pause() {
    int kind = between(0, 19);
    // In twentieths: 14 give 0 to 3 frames, 5 give 6 to 45, and 1 gives 60 to 150. At 30 frames a
    // second the longest is "wait 5.0000".
    int frames = kind < 14 ? between(0, 3) : kind < 19 ? between(6, 45) : between(60, 150);
    char text[32];
    std::snprintf(text, sizeof text, "wait %.4f", frames / 30.0);
    return text;
}

bool Monkey::playOneEvent() {
    // Out of 100: 45 taps, 22 drags, 10 rubs, 10 holds, 8 cancelled touches and 5 back keys.
    int kind = between(0, 99);
    bool on;
    if (kind < 45) {
        on = perform("tap " + pickTarget());
    } else if (kind < 67) {
        on = perform("drag " + pickTarget() + " " + pickTarget() + " " + std::to_string(between(2, 15)));
    } else if (kind < 77) {
        std::string at = pickTarget();
        on = perform("rub " + at + " " + pickTarget() + " " + std::to_string(between(4, 30)));
    } else if (kind < 87) {
        // Kept in a variable because the touch must be lifted at the point where it went down.
        std::string at = pickTarget();
        on = perform("down " + at);
        if (on) {
            char hold[32];
            std::snprintf(hold, sizeof hold, "wait %.4f", between(2, 60) / 30.0);
            on = perform(hold) && perform("up " + at);
        }
    } else if (kind < 95) {
        std::string at = pickTarget();
        std::string to = pickTarget();
        on = perform("down " + at) && perform("move " + to) && perform("cancel " + to);
    } else {
        on = perform("key back");
    }
    return on && perform(pause());
}

bool Monkey::lead(const script::Script& script) {
    // Sent through perform as text, so the lead is written to the record too and a replay reaches
    // the same state before the random events.
    for (const script::Command& c : script.commands)
        if (!perform(c.text)) {
            std::fprintf(stderr, "monkey: the lead stopped at \"%s\"\n", c.text.c_str());
            return false;
        }
    return true;
}

int Monkey::run() {
    long played = 0;
    while (played < events_) {
        ++played;
        // The event that stopped the run is already counted; the driver's status below tells a
        // fault from a quit.
        if (!playOneEvent()) break;  // a fault, or the game quit
    }
    std::fprintf(record_, "# %ld events%s\n", played, driver_.status() == 0 ? ", no fault" : ", FAULT");
    std::fprintf(stderr, "monkey: %ld events%s\n", played, driver_.status() == 0 ? ", no fault" : ", fault");
    return driver_.status();
}

}  // namespace eng
