// The action base and the containers that compose actions (sequence, spawn, repeat, ease,
// targeted). The leaf actions that change a node are in action_leaves.cpp; the manager that
// steps them each frame is in action_manager.cpp.
#include "action.h"

#include <algorithm>
#include <cmath>

#include "node.h"

namespace eng {

// Clears all progress, which lets one object run again: the repeats below restart their inner
// action this way for each cycle.
void Action::startWithTarget(Node* target) {
    target_ = target;
    elapsed_ = 0.0;
    done_ = false;
}

// Stopping only marks the action: it may be stopped from inside its own step (a callback that
// stops every action of its node), and the step unwinds without touching anything more.
void Action::stop() { done_ = true; }

bool Action::isDone() const { return done_; }

void Action::step(float dt) { advance(dt); }

// With a duration of 0.5, an elapsed time of 0.49995 already counts as the end and -0.00005 is
// handed on; a step to 0.6 hands on 0.1. A finished action gives dt back whole, so a container
// loses no time on it.
double Action::advance(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    // An instant action ends in its first step. An infinite duration does not get in here, and the
    // division below then keeps t at 0.
    if (duration_ <= 0.f || elapsed_ + kTimeTolerance >= duration_) {
        update(1.f);
        done_ = true;
        return elapsed_ - std::max(0.0, double(duration_));
    }
    update(float(std::max(0.0, elapsed_ / duration_)));
    return 0.0;
}

void Action::update(float) {}

namespace {

bool isForever(float d) { return std::isinf(d); }

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {
        std::erase(actions_, nullptr);
        double total = 0.0;
        // Durations of 0.5, 0 and 1 give starts of 0, 0.5 and 0.5 and a total of 1.5. Nulls are
        // erased first so that starts_ and actions_ share their indices.
        for (auto& a : actions_) {
            starts_.push_back(total);
            total += a->getDuration();
        }
        duration_ = float(total);
    }

    // Starts no child yet: each is started when its turn comes, after the ones before it have made
    // their changes to the node.
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        current_ = 0;
        started_ = false;
    }

    void stop() override {
        // Only the current child can be in progress; those after it have not been started in this
        // run.
        if (started_ && current_ < actions_.size()) actions_[current_]->stop();
        Action::stop();
    }

    // Each action gets the time the one before it left over.
    double advance(double dt) override {
        if (done_) return dt;
        double remaining = dt;
        // With children of 0.5 s and 0.2 s, advance(0.6) finishes the first, which leaves 0.1, and
        // the second runs for that 0.1 in the same frame.
        while (current_ < actions_.size()) {
            ActionPtr a = actions_[current_];
            if (!started_) {
                a->startWithTarget(target_);
                started_ = true;
            }
            double left = a->advance(remaining);
            if (done_) return 0.0;  // stopped from inside
            if (!a->isDone()) return 0.0;
            ++current_;
            started_ = false;
            remaining = left;
        }
        // An empty sequence comes straight here and returns dt whole.
        done_ = true;
        return remaining;
    }

    // Driven by normalised time (an eased sequence): every action whose end is reached finishes
    // in order, the current one is set at its own normalised time.
    void update(float t) override {
        // With two children of 1 s, t = 0.75 is time 1.5: the first gets update(1), the second is
        // started and set to 0.5. current_ only grows, so a curve that turns back does not reopen
        // a finished child. done_ is left to whoever drives update().
        double time = double(t) * duration_;
        while (current_ < actions_.size()) {
            ActionPtr a = actions_[current_];
            if (!started_) {
                a->startWithTarget(target_);
                started_ = true;
            }
            double start = starts_[current_];
            double d = a->getDuration();
            if (time + kTimeTolerance >= start + d) {
                a->update(1.f);
                if (done_) return;
                ++current_;
                started_ = false;
                continue;
            }
            a->update(float((time - start) / d));
            return;
        }
    }

    ActionPtr clone() const override {
        std::vector<ActionPtr> copies;
        // Children are cloned as well, since each holds its own progress and two runs cannot share
        // one.
        for (auto& a : actions_) copies.push_back(a->clone());
        auto c = std::make_shared<Sequence>(std::move(copies));
        c->setTag(tag_);
        return c;
    }

private:
    std::vector<ActionPtr> actions_;
    std::vector<double> starts_;
    size_t current_ = 0;
    bool started_ = false;
};

class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {
        std::erase(actions_, nullptr);
        float longest = 0.f;
        for (auto& a : actions_) longest = std::max(longest, a->getDuration());
        duration_ = longest;
    }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        for (auto& a : actions_) {
            a->startWithTarget(target);
            // If starting a child stopped this spawn, the remaining children are left unstarted.
            if (done_) return;
        }
    }

    void stop() override {
        for (auto& a : actions_) a->stop();
        Action::stop();
    }

    double advance(double dt) override {
        if (done_) return dt;
        elapsed_ += dt;
        bool all = true;
        for (size_t i = 0; i < actions_.size(); ++i) {
            ActionPtr a = actions_[i];
            if (!a->isDone()) a->advance(dt);
            if (done_) return 0.0;
            all = all && a->isDone();
        }
        if (!all) return 0.0;
        done_ = true;
        // Children of 0.5 s and 1 s after two steps of 0.6: elapsed_ is 1.2, so 0.2 is left over.
        // What the shorter child leaves over is dropped.
        return elapsed_ - duration_;
    }

    void update(float t) override {
        // In a spawn of 1 s, a child of 0.5 s is at 0.5 when t = 0.25 and is held at 1 from t =
        // 0.5 on.
        double time = double(t) * duration_;
        for (size_t i = 0; i < actions_.size(); ++i) {
            ActionPtr a = actions_[i];
            double d = a->getDuration();
            if (d <= 0.0) a->update(1.f);
            else if (d >= duration_) a->update(t);  // the longest follows the curve past its ends
            else a->update(float(std::min(1.0, time / d)));
            if (done_) return;
        }
    }

    ActionPtr clone() const override {
        std::vector<ActionPtr> copies;
        for (auto& a : actions_) copies.push_back(a->clone());
        auto c = std::make_shared<Spawn>(std::move(copies));
        c->setTag(tag_);
        return c;
    }

private:
    std::vector<ActionPtr> actions_;
};

// The containers of one inner action: it stops with them and, unless one says otherwise, starts
// on the same node.
class Wrapper : public Action {
public:
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        inner_->startWithTarget(target);
    }

    void stop() override {
        inner_->stop();
        Action::stop();
    }

protected:
    explicit Wrapper(ActionPtr inner) : inner_(std::move(inner)) {}

    // The factories in act put an empty sequence in place of a null action before a wrapper is
    // built, which is why no wrapper checks this pointer.
    ActionPtr inner_;
};

class Repeat : public Wrapper {
public:
    Repeat(ActionPtr inner, unsigned times) : Wrapper(std::move(inner)), times_(times) {
        duration_ = inner_->getDuration() * float(times_);
    }

    void startWithTarget(Node* target) override {
        count_ = 0;
        Wrapper::startWithTarget(target);
    }

    double advance(double dt) override {
        if (done_) return dt;
        // The inner action was started along with this one, but for zero times it is not stepped.
        if (times_ == 0) {
            done_ = true;
            return dt;
        }
        double remaining = dt;
        // Three cycles of 0.5 s given advance(1.2): two finish, leaving 0.7 and then 0.2, and the
        // third runs for 0.2.
        for (;;) {
            double left = inner_->advance(remaining);
            if (done_) return 0.0;
            if (!inner_->isDone()) return 0.0;
            if (++count_ >= times_) {
                done_ = true;
                return left;
            }
            inner_->startWithTarget(target_);
            remaining = left;
        }
    }

    void update(float t) override {
        if (times_ == 0) return;
        double d = inner_->getDuration();
        double time = double(t) * duration_;
        // The number of cycles that are to be complete at t. Three cycles of 0.5 s at t = 0.5 give
        // time 0.75, so one is due and the next is set to 0.5. Instant cycles are spread evenly:
        // of four, two are due at t = 0.5. Negative values are raised to 0 before the cast, as
        // their conversion to unsigned is undefined.
        unsigned due = t >= 1.f ? times_
                     : d <= 0.0 ? unsigned(std::max(0.f, t) * float(times_))
                                : unsigned(std::max(0.0, (time + kTimeTolerance) / d));
        due = std::min(due, times_);
        while (count_ < due) {
            inner_->update(1.f);
            if (done_) return;
            // The last cycle is not restarted, so the inner action stays at its end.
            if (++count_ < times_) inner_->startWithTarget(target_);
        }
        if (count_ < times_ && d > 0.0) inner_->update(float((time - count_ * d) / d));
    }

    ActionPtr clone() const override {
        auto c = std::make_shared<Repeat>(inner_->clone(), times_);
        c->setTag(tag_);
        return c;
    }

private:
    unsigned times_;
    unsigned count_ = 0;
};

class RepeatForever : public Wrapper {
public:
    // The infinite duration carries over to a sequence or spawn that holds this action; only
    // stop() sets done_ here.
    explicit RepeatForever(ActionPtr inner) : Wrapper(std::move(inner)) { duration_ = act::kForever; }

    double advance(double dt) override {
        if (done_) return dt;
        double remaining = dt;
        for (;;) {
            double left = inner_->advance(remaining);
            if (done_) return 0.0;
            if (!inner_->isDone()) return 0.0;
            inner_->startWithTarget(target_);
            // A cycle that takes no time runs once a frame rather than without end.
            if (inner_->getDuration() <= kTimeTolerance) return 0.0;
            remaining = left;
        }
    }

    ActionPtr clone() const override {
        auto c = std::make_shared<RepeatForever>(inner_->clone());
        c->setTag(tag_);
        return c;
    }
};

class Eased : public Wrapper {
public:
    Eased(Ease curve, ActionPtr inner) : Wrapper(std::move(inner)), curve_(curve) {
        duration_ = inner_->getDuration();
    }

    double advance(double dt) override {
        // A finite curve goes through Action::advance and so through update() below; the inner
        // action's advance() is not called, and the end is decided by this object's elapsed_.
        if (!isForever(duration_)) return Action::advance(dt);
        // A curve over endless time means nothing: the inner action runs as it is.
        double left = inner_->advance(dt);
        if (inner_->isDone()) done_ = true;
        return left;
    }

    void update(float t) override { inner_->update(applyEase(curve_, t)); }

    ActionPtr clone() const override {
        auto c = std::make_shared<Eased>(curve_, inner_->clone());
        c->setTag(tag_);
        return c;
    }

private:
    Ease curve_;
};

// Holds the other node weakly: if it is destroyed first the action simply ends.
class Targeted : public Wrapper {
public:
    Targeted(Node* other, ActionPtr inner) : Wrapper(std::move(inner)), other_(other) {
        if (other_) handle_ = other_->weakHandle();
        // A handle that is expired from the start means a node without a shared owner; alive()
        // must not take that for a destroyed one.
        owned_ = !handle_.expired();
        duration_ = inner_->getDuration();
    }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        auto keep = handle_.lock();
        if (!alive()) {
            done_ = true;
            return;
        }
        inner_->startWithTarget(other_);
    }

    double advance(double dt) override {
        if (done_) return dt;
        // Held for the whole step, so that a callback which drops the node's last other owner does
        // not destroy it while its action runs.
        auto keep = handle_.lock();
        if (!alive()) {
            done_ = true;
            // Gives the whole step back, so that a sequence goes on with its next action in this
            // frame.
            return dt;
        }
        double left = inner_->advance(dt);
        if (inner_->isDone()) done_ = true;
        return left;
    }

    void update(float t) override {
        auto keep = handle_.lock();
        if (alive()) inner_->update(t);
    }

    ActionPtr clone() const override {
        auto c = std::make_shared<Targeted>(other_, inner_->clone());
        c->setTag(tag_);
        return c;
    }

private:
    // False for a null node. Without a shared owner only the raw pointer is known, so such a node
    // has to outlive the action.
    bool alive() const { return other_ && (!owned_ || !handle_.expired()); }

    Node* other_;
    std::weak_ptr<Node> handle_;
    bool owned_ = false;
};

}  // namespace

namespace act {

ActionPtr sequence(std::vector<ActionPtr> actions) { return std::make_shared<Sequence>(std::move(actions)); }
ActionPtr spawn(std::vector<ActionPtr> actions) { return std::make_shared<Spawn>(std::move(actions)); }

ActionPtr repeat(ActionPtr action, unsigned times) {
    // An empty sequence stands in for null here and in the factories below, so callers get an
    // action that ends at its first step.
    if (!action) return sequence({});
    return std::make_shared<Repeat>(std::move(action), times);
}

ActionPtr repeatForever(ActionPtr action) {
    if (!action) return sequence({});
    return std::make_shared<RepeatForever>(std::move(action));
}

ActionPtr ease(Ease curve, ActionPtr inner) {
    if (!inner) return sequence({});
    return std::make_shared<Eased>(curve, std::move(inner));
}

ActionPtr targeted(Node* target, ActionPtr inner) {
    if (!inner) return sequence({});
    return std::make_shared<Targeted>(target, std::move(inner));
}

}  // namespace act

}  // namespace eng
