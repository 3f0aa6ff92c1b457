#include "host_channel.h"

#include <atomic>
#include <thread>

#include "../core/director.h"
#include "../core/scheduler.h"

namespace eng {

namespace {

// Default-constructed (no thread) until the platform marks its main thread.
std::atomic<std::thread::id> mainThreadId;

}  // namespace

HostChannel* HostChannel::getInstance() {
    static HostChannel instance;
    return &instance;
}

void HostChannel::setHostSink(Handler sink) { sink_ = std::move(sink); }

bool HostChannel::hasHostSink() const { return static_cast<bool>(sink_); }

void HostChannel::sendToHost(const std::string& text) {
    if (sink_) sink_(text);
}

void HostChannel::setGameReceiver(Handler receiver) { receiver_ = std::move(receiver); }

void HostChannel::receiveFromHost(const std::string& text) {
    if (isMainThread()) {
        // A copy, so that a receiver may replace itself while it runs.
        Handler receiver = receiver_;
        if (receiver) receiver(text);
        return;
    }
    // The receiver is read on the main thread only, when the queue delivers the text.
    Director::getInstance()->getScheduler()->performInMainThread([text] {
        Handler receiver = HostChannel::getInstance()->receiver_;
        if (receiver) receiver(text);
    });
}

void HostChannel::markMainThread() { mainThreadId.store(std::this_thread::get_id()); }

bool HostChannel::isMainThread() { return mainThreadId.load() == std::this_thread::get_id(); }

}  // namespace eng
