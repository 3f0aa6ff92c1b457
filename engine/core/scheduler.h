// Scheduler: per-frame and interval callbacks keyed by (target, key), stepped by the Director.
// Also the one place where threads meet: performInMainThread() may be called from any thread;
// the queued functions run on the main thread at the start of the next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    // interval 0: every frame. repeat: how many extra times after the first (kRepeatForever).
    static constexpr unsigned kRepeatForever = ~0u;
    void schedule(std::function<void(float)> callback, const void* target, float interval,
                  unsigned repeat, float delay, bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    // Thread-safe hand-over to the main thread.
    void performInMainThread(std::function<void()> fn);
    // Runs what other threads have handed over; called by the Director at the start of a frame.
    void runMainThreadQueue();

    void update(float dt);
    // How many callbacks and handed-over functions have run so far: what a frame may have changed.
    uint64_t callbacksRun() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
