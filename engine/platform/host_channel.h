// The channel to the host application: text out, text in. On Android the JNI library is the
// host side; on desktop the game's own desktop host is. Text that arrives on a thread other
// than the main thread is handed over through the scheduler's main-thread queue, so the game
// only ever sees incoming text on the main thread.
#pragma once

#include <functional>
#include <string>

namespace eng {

class HostChannel {
public:
    using Handler = std::function<void(const std::string& text)>;
    static HostChannel* getInstance();

    // Where outgoing text goes (JNI, the desktop host, a test). Without one, text is dropped.
    void setHostSink(Handler sink);
    bool hasHostSink() const;
    // Main thread: hand text to the host.
    void sendToHost(const std::string& text);

    // Who reads incoming text on the game side.
    void setGameReceiver(Handler receiver);
    // Any thread: text from the host. On the main thread it is delivered at once; from another
    // thread it is queued for the main thread.
    void receiveFromHost(const std::string& text);

    // Marks the calling thread as the main thread (the platform does this at start-up).
    static void markMainThread();
    static bool isMainThread();

private:
    HostChannel() = default;
    Handler sink_;
    Handler receiver_;
};

}  // namespace eng
