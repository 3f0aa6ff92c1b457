// A small HTTP server on 127.0.0.1 for the network tests: it answers each path as told, or
// holds the connection without a word, or cuts the body off. One thread, bounded waits.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

class LocalServer {
public:
    enum class Behaviour {
        Answer,        // status line, headers and the whole body
        NeverAnswer,   // reads the request, then keeps the connection open in silence
        CutOffBody,    // announces twice the body's length, sends the body, hangs up
        StallMidBody,  // announces twice the body's length, sends the body, then falls silent
        Drip,          // announces the body's length, then sends it a byte every 100 ms (for
                       // at most 10 s, the server doing nothing else meanwhile)
    };
    struct Route {
        int status = 200;
        std::string body;
        Behaviour behaviour = Behaviour::Answer;
        bool announceLength = true;  // false: no Content-Length, the end is the hang-up
    };

    LocalServer();
    ~LocalServer();

    void route(const std::string& path, Route route);
    std::string url(const std::string& path) const;
    int port() const { return port_; }
    int requestsAnswered() const { return answered_; }
    int requestsHeld() const { return held_; }

    // A port on 127.0.0.1 with nothing listening.
    static int unusedPort();

private:
    void run();
    void serve(int fd);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> answered_{0};
    std::atomic<int> held_{0};
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<int> silent_;  // server thread only
    std::thread thread_;
};

}  // namespace test
