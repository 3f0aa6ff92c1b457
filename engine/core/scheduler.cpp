#include "scheduler.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "action.h"

namespace eng {

struct Scheduler::Impl {
    struct Entry {
        std::function<void(float)> callback;
        const void* target = nullptr;
        std::string key;
        double interval = 0.0;
        unsigned repeat = 0;
        double delay = 0.0;
        bool paused = false;
        bool removed = false;
        bool waitingForDelay = false;
        double elapsed = 0.0;
        unsigned fired = 0;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    // In the order they were scheduled, so that a frame runs them in a fixed order.
    std::vector<EntryPtr> entries;
    std::unordered_map<const void*, std::vector<EntryPtr>> byTarget;
    bool updating = false;
    size_t removedCount = 0;
    uint64_t callbacksRun = 0;

    std::mutex queueMutex;
    std::vector<std::function<void()>> queue;

    Entry* find(const std::string& key, const void* target) const {
        auto it = byTarget.find(target);
        if (it == byTarget.end()) return nullptr;
        for (auto& e : it->second)
            if (e->key == key) return e.get();
        return nullptr;
    }

    void markRemoved(Entry& e) {
        if (e.removed) return;
        e.removed = true;
        e.callback = nullptr;  // drops captured state now; a running callback holds its own copy
        ++removedCount;
    }

    void remove(const std::string& key, const void* target) {
        auto it = byTarget.find(target);
        if (it == byTarget.end()) return;
        auto& list = it->second;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]->key != key) continue;
            markRemoved(*list[i]);
            list.erase(list.begin() + long(i));
            break;
        }
        if (list.empty()) byTarget.erase(it);
        compactUnlessUpdating();
    }

    // Removed entries are swept out once they are half the list (or after a frame), not on
    // every removal: a screen that leaves unschedules every node, one by one.
    void compactUnlessUpdating(bool always = false) {
        if (updating || removedCount == 0) return;
        if (!always && removedCount * 2 < entries.size()) return;
        std::erase_if(entries, [](const EntryPtr& e) { return e->removed; });
        removedCount = 0;
    }

    // Whether the entry is due this frame; keeps the remainder for the next period.
    static bool advance(Entry& e, double dt, float& firedDt) {
        e.elapsed += dt;
        double wait = e.waitingForDelay ? e.delay : e.interval;
        // Due within the actions' tolerance, so that timers and actions land on the same frame.
        if (e.elapsed + Action::kTimeTolerance < wait) return false;
        firedDt = float(e.elapsed);
        e.elapsed = wait > 0.0 ? e.elapsed - wait : 0.0;
        e.waitingForDelay = false;
        return true;
    }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}
Scheduler::~Scheduler() = default;

void Scheduler::schedule(std::function<void(float)> callback, const void* target, float interval,
                         unsigned repeat, float delay, bool paused, const std::string& key) {
    if (!callback) return;
    // Scheduling a key again replaces it, timing included.
    impl_->remove(key, target);
    auto e = std::make_shared<Impl::Entry>();
    e->callback = std::move(callback);
    e->target = target;
    e->key = key;
    e->interval = interval > 0.f ? interval : 0.0;
    e->repeat = repeat;
    e->delay = delay > 0.f ? delay : 0.0;
    e->waitingForDelay = delay > 0.f;
    e->paused = paused;
    impl_->entries.push_back(e);
    impl_->byTarget[target].push_back(e);
}

void Scheduler::unschedule(const std::string& key, const void* target) { impl_->remove(key, target); }

void Scheduler::unscheduleAllForTarget(const void* target) {
    auto it = impl_->byTarget.find(target);
    if (it == impl_->byTarget.end()) return;
    for (auto& e : it->second) impl_->markRemoved(*e);
    impl_->byTarget.erase(it);
    impl_->compactUnlessUpdating();
}

void Scheduler::unscheduleAll() {
    for (auto& e : impl_->entries) impl_->markRemoved(*e);
    impl_->byTarget.clear();
    impl_->compactUnlessUpdating();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return impl_->find(key, target) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    if (auto it = impl_->byTarget.find(target); it != impl_->byTarget.end())
        for (auto& e : it->second) e->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    if (auto it = impl_->byTarget.find(target); it != impl_->byTarget.end())
        for (auto& e : it->second) e->paused = false;
}

void Scheduler::performInMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(impl_->queueMutex);
    impl_->queue.push_back(std::move(fn));
}

void Scheduler::runMainThreadQueue() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> lock(impl_->queueMutex);
        ready.swap(impl_->queue);
    }
    // Run outside the lock: a function may hand over more work, which waits for the next frame.
    for (auto& fn : ready) fn();
    impl_->callbacksRun += ready.size();
}

uint64_t Scheduler::callbacksRun() const { return impl_->callbacksRun; }

void Scheduler::update(float dt) {
    bool outer = !impl_->updating;
    impl_->updating = true;
    // Entries scheduled during this frame start with the next one.
    size_t count = impl_->entries.size();
    for (size_t i = 0; i < count; ++i) {
        Impl::EntryPtr e = impl_->entries[i];
        if (e->removed || e->paused) continue;
        float firedDt = 0.f;
        if (!Impl::advance(*e, dt, firedDt)) continue;
        bool last = e->repeat != kRepeatForever && e->fired >= e->repeat;
        ++e->fired;
        auto callback = e->callback;  // survives the callback unscheduling itself
        if (last) impl_->remove(e->key, e->target);
        ++impl_->callbacksRun;
        callback(firedDt);
    }
    if (outer) {
        impl_->updating = false;
        impl_->compactUnlessUpdating(true);
    }
}

}  // namespace eng
