// The actions that change a node: timed property changes, instant changes and frame animation.
#include <algorithm>
#include <cmath>
#include <optional>

#include "action.h"
#include "node.h"

namespace eng {

namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Rounds to the nearest step: 255 to 0 at t = 0.5 gives 127.5, so 128. The clamp matters when t
// leaves [0, 1]: 200 to 255 at t = 1.1 gives about 260, which a byte cannot hold.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    float v = std::round(lerp(float(a), float(b), t));
    return uint8_t(std::clamp(v, 0.f, 255.f));
}

// Gives each leaf its clone() by copying the Derived object, so a new leaf only has to name itself
// as the template argument. The copy takes the run state along, target pointer and start values
// included; the leaf's startWithTarget reads the start values afresh.
template <class Derived>
class Cloneable : public Action {
public:
    ActionPtr clone() const override {
        auto c = std::make_shared<Derived>(static_cast<const Derived&>(*this));
        c->setTag(tag_);
        return c;
    }
};

class Delay : public Cloneable<Delay> {
public:
    // A negative wait becomes 0.
    explicit Delay(float seconds) { duration_ = std::max(0.f, seconds); }
};

// --- timed property changes --------------------------------------------------------------------

class MoveTo : public Cloneable<MoveTo> {
public:
    MoveTo(float seconds, Vec2 to) : to_(to) { duration_ = seconds; }
    void startWithTarget(Node* t) override {
        Action::startWithTarget(t);
        // Read at the start of the run, not when the action is built, so the move sets out from
        // wherever the node is by then.
        from_ = t->getPosition();
    }
    // Sets an absolute position, so a change made by others between two updates is overwritten;
    // MoveBy keeps such changes.
    void update(float t) override { target_->setPosition(from_ + (to_ - from_) * t); }

private:
    Vec2 to_, from_;
};

// Moves by an offset on top of whatever else moves the node meanwhile (a drag, another moveBy).
class MoveBy : public Cloneable<MoveBy> {
public:
    MoveBy(float seconds, Vec2 by) : by_(by) { duration_ = seconds; }
    void startWithTarget(Node* t) override {
        Action::startWithTarget(t);
        start_ = previous_ = t->getPosition();
    }
    void update(float t) override {
        // Whatever the node moved since the last update was not this action's doing, so the start
        // shifts by it. With an offset of 100 from 0, t = 0.5 puts the node at 50; if a drag takes
        // it to 60, the start becomes 10 and the move ends at 110.
        start_ += target_->getPosition() - previous_;
        previous_ = start_ + by_ * t;
        target_->setPosition(previous_);
    }

private:
    Vec2 by_, start_, previous_;
};

class ScaleTo : public Cloneable<ScaleTo> {
public:
    ScaleTo(float seconds, float sx, float sy) : toX_(sx), toY_(sy) { duration_ = seconds; }
    void startWithTarget(Node* t) override {
        Action::startWithTarget(t);
        fromX_ = t->getScaleX();
        fromY_ = t->getScaleY();
    }
    void update(float t) override { target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t)); }

private:
    float toX_, toY_, fromX_ = 1.f, fromY_ = 1.f;
};

class ScaleBy : public Cloneable<ScaleBy> {
public:
    ScaleBy(float seconds, float s) : by_(s) { duration_ = seconds; }
    void startWithTarget(Node* t) override {
        Action::startWithTarget(t);
        fromX_ = t->getScaleX();
        fromY_ = t->getScaleY();
    }
    void update(float t) override {
        target_->setScale(lerp(fromX_, fromX_ * by_, t), lerp(fromY_, fromY_ * by_, t));
    }

private:
    float by_, fromX_ = 1.f, fromY_ = 1.f;
};

// Interpolates the plain degree values and does not look for the shorter way round: 350 to 10
// turns back through 340 degrees.
class RotateTo : public Cloneable<RotateTo> {
public:
    RotateTo(float seconds, float degrees) : to_(degrees) { duration_ = seconds; }
    void startWithTarget(Node* t) override {
        Action::startWithTarget(t);
        from_ = t->getRotation();
    }
    void update(float t) override { target_->setRotation(lerp(from_, to_, t)); }

private:
    float to_, from_ = 0.f;
};

class RotateBy : public Cloneable<RotateBy> {
public:
    RotateBy(float seconds, float degrees) : by_(degrees) { duration_ = seconds; }
    void startWithTarget(Node* t) override {
        Action::startWithTarget(t);
        from_ = t->getRotation();
    }
    // Counts from the rotation at the start, so unlike MoveBy it overwrites turns made by others
    // meanwhile.
    void update(float t) override { target_->setRotation(from_ + by_ * t); }

private:
    float by_, from_ = 0.f;
};

class FadeTo : public Cloneable<FadeTo> {
public:
    FadeTo(float seconds, uint8_t opacity) : to_(opacity) { duration_ = seconds; }
    void startWithTarget(Node* t) override {
        Action::startWithTarget(t);
        from_ = t->getOpacity();
    }
    void update(float t) override { target_->setOpacity(lerpByte(from_, to_, t)); }

private:
    uint8_t to_, from_ = 255;
};

class TintTo : public Cloneable<TintTo> {
public:
    TintTo(float seconds, Color3B to) : to_(to) { duration_ = seconds; }
    void startWithTarget(Node* t) override {
        Action::startWithTarget(t);
        from_ = t->getColor();
    }
    void update(float t) override {
        Color3B now{lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)};
        // The second argument tells whether the goal colour is reached. Rounding can make it true
        // before t is 1: a channel going from 0 to 10 is already 10 at t = 0.96.
        target_->tweenColor(now, now == to_);
    }

private:
    Color3B to_, from_;
};

class ProgressFromTo : public Cloneable<ProgressFromTo> {
public:
    // Without a start the bar's own percentage at the start is used.
    ProgressFromTo(float seconds, std::optional<float> from, float to) : fixedFrom_(from), to_(to) {
        duration_ = seconds;
    }
    void startWithTarget(Node* t) override {
        Action::startWithTarget(t);
        // Looked up at every start, since a clone may run on another node. On a node that is no
        // PercentageTarget bar_ is null and the updates change nothing.
        bar_ = dynamic_cast<PercentageTarget*>(t);
        from_ = fixedFrom_ ? *fixedFrom_ : bar_ ? bar_->getPercentage() : 0.f;
    }
    void update(float t) override {
        if (bar_) bar_->setPercentage(lerp(from_, to_, t));
    }

private:
    std::optional<float> fixedFrom_;
    float to_, from_ = 0.f;
    PercentageTarget* bar_ = nullptr;
};

class Animate : public Cloneable<Animate> {
public:
    Animate(std::vector<std::string> frames, float secondsPerFrame, unsigned loops, bool restore)
        : frames_(std::move(frames)), perFrame_(std::max(0.f, secondsPerFrame)), loops_(loops), restore_(restore) {
        // Four pictures of 0.1 s in 3 loops last 1.2 s.
        duration_ = perFrame_ * float(frames_.size()) * float(loops_);
    }
    void startWithTarget(Node* t) override {
        Action::startWithTarget(t);
        sprite_ = dynamic_cast<FrameTarget*>(t);
        original_ = sprite_ ? sprite_->currentFrame() : std::string();
        // -1 matches no picture, so the first picture of a new run is sent to the sprite even if
        // the last run ended on the same one.
        shown_ = -1;
    }
    void update(float t) override {
        // Also protects the code below from a division by zero and from picture index -1.
        if (!sprite_ || frames_.empty() || loops_ == 0) return;
        // The end is a case of its own because it may bring back the original picture instead of
        // leaving the last one.
        if (t >= 1.f) {
            if (restore_) sprite_->showFrame(original_);
            else show(long(frames_.size()) - 1);
            return;
        }
        long total = long(frames_.size()) * long(loops_);
        double time = double(std::max(0.f, t)) * duration_;
        // Turns t back into seconds and counts whole pictures. The tolerance keeps a time a hair
        // short of a change from showing the old picture for one more frame.
        long index = perFrame_ > 0.f ? long((time + kTimeTolerance) / perFrame_) : 0;
        // Four pictures of 0.1 s in 2 loops: at t = 0.625 the time is 0.5 s and the index 5, so
        // picture 1 of the second loop. Just before the end the tolerance can lift the index to 8;
        // min holds it at 7, the last picture, where 8 would wrap to the first.
        show(std::min(index, total - 1) % long(frames_.size()));
    }

private:
    void show(long index) {
        // update() comes far more often than the picture changes, so the sprite is told only of a
        // change.
        if (index == shown_) return;
        shown_ = index;
        sprite_->showFrame(frames_[size_t(index)]);
    }

    std::vector<std::string> frames_;
    float perFrame_;
    unsigned loops_;
    bool restore_;
    FrameTarget* sprite_ = nullptr;
    std::string original_;
    long shown_ = -1;
};

// --- instant actions ---------------------------------------------------------------------------

// Performs once per start, when its time comes (duration 0).
template <class Derived>
class Instant : public Cloneable<Derived> {
public:
    void startWithTarget(Node* t) override {
        Action::startWithTarget(t);
        // A new start arms the action again, so one that is repeated performs once in each round.
        performed_ = false;
    }
    void update(float) override {
        if (performed_) return;
        // Set before perform(), so that an update arriving from inside the callback cannot perform
        // it a second time.
        performed_ = true;
        static_cast<Derived*>(this)->perform();
    }

private:
    bool performed_ = false;
};

class Call : public Instant<Call> {
public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
    void perform() {
        // A copy: the callback may stop this very action and drop it.
        auto fn = fn_;
        // An empty std::function would throw when called, so it is skipped.
        if (fn) fn();
    }

private:
    std::function<void()> fn_;
};

class Show : public Instant<Show> {
public:
    void perform() { target_->setVisible(true); }
};

class Hide : public Instant<Hide> {
public:
    void perform() { target_->setVisible(false); }
};

class Place : public Instant<Place> {
public:
    explicit Place(Vec2 at) : at_(at) {}
    void perform() { target_->setPosition(at_); }

private:
    Vec2 at_;
};

class RemoveSelf : public Instant<RemoveSelf> {
public:
    // The action manager keeps the node alive until this step has returned.
    void perform() { target_->removeFromParent(true); }
};

}  // namespace

namespace act {

ActionPtr delay(float seconds) { return std::make_shared<Delay>(seconds); }
ActionPtr call(std::function<void()> fn) { return std::make_shared<Call>(std::move(fn)); }

ActionPtr moveTo(float seconds, Vec2 to) { return std::make_shared<MoveTo>(seconds, to); }
ActionPtr moveBy(float seconds, Vec2 by) { return std::make_shared<MoveBy>(seconds, by); }
ActionPtr scaleTo(float seconds, float s) { return std::make_shared<ScaleTo>(seconds, s, s); }
ActionPtr scaleTo(float seconds, float sx, float sy) { return std::make_shared<ScaleTo>(seconds, sx, sy); }
ActionPtr scaleBy(float seconds, float s) { return std::make_shared<ScaleBy>(seconds, s); }
ActionPtr rotateTo(float seconds, float degrees) { return std::make_shared<RotateTo>(seconds, degrees); }
ActionPtr rotateBy(float seconds, float degrees) { return std::make_shared<RotateBy>(seconds, degrees); }
// Both fades begin at the node's opacity at the start, not at the opposite end: fadeIn on a node
// already at 255 changes nothing visible.
ActionPtr fadeIn(float seconds) { return std::make_shared<FadeTo>(seconds, uint8_t(255)); }
ActionPtr fadeOut(float seconds) { return std::make_shared<FadeTo>(seconds, uint8_t(0)); }
ActionPtr fadeTo(float seconds, uint8_t opacity) { return std::make_shared<FadeTo>(seconds, opacity); }
ActionPtr tintTo(float seconds, uint8_t r, uint8_t g, uint8_t b) {
    return std::make_shared<TintTo>(seconds, Color3B{r, g, b});
}

ActionPtr show() { return std::make_shared<Show>(); }
ActionPtr hide() { return std::make_shared<Hide>(); }
ActionPtr place(Vec2 at) { return std::make_shared<Place>(at); }
ActionPtr removeSelf() { return std::make_shared<RemoveSelf>(); }

ActionPtr progressTo(float seconds, float percent) {
    // With no fixed start, the bar's percentage is read when the action starts.
    return std::make_shared<ProgressFromTo>(seconds, std::nullopt, percent);
}
ActionPtr progressFromTo(float seconds, float fromPercent, float toPercent) {
    // With a fixed start the bar jumps to fromPercent at t = 0, whatever it showed before, and
    // does so on every restart.
    return std::make_shared<ProgressFromTo>(seconds, fromPercent, toPercent);
}

ActionPtr animate(std::vector<std::string> frames, float secondsPerFrame, unsigned loops,
                  bool restoreOriginalFrame) {
    return std::make_shared<Animate>(std::move(frames), secondsPerFrame, loops, restoreOriginalFrame);
}

}  // namespace act

}  // namespace eng
