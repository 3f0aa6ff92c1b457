/*
 * Accepts connections on one background thread and deals with each before it takes the next, so a
 * dripping answer keeps later clients waiting. The test's thread sets routes under the mutex and
 * follows progress through the atomic counters. Connections held open on purpose are kept in a
 * list that belongs to the server thread until the destructor has joined it.
 */
#include "local_server.h"

#include <chrono>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

namespace {

// Port 0 lets the system pick a free port, which getsockname() then reads back into `port`. The
// caller owns the returned socket and has to close it.
int boundSocket(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("bind");
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

// The request head, or "" when the client sends none within two seconds.
std::string readRequestHead(int fd) {
    std::string head;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The head may arrive in pieces, so bytes are gathered until the blank line that ends it. Each
    // poll lasts at most 100 ms, which lets the deadline be looked at even when nothing comes.
    while (head.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char buf[4096];
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return "";
        head.append(buf, static_cast<size_t>(n));
    }
    return head;
}

void sendAll(int fd, const std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        // send() may take fewer bytes than offered, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error; the SIGPIPE would otherwise end the whole test program.
        ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up, as some tests want it to
        done += static_cast<size_t>(n);
    }
}

}  // namespace

LocalServer::LocalServer() {
    listener_ = boundSocket(port_);
    ::listen(listener_, 16);
    // Started last, since run() needs the listening socket from its first step.
    thread_ = std::thread([this] { run(); });
}

LocalServer::~LocalServer() {
    // run() looks at the flag at least every 50 ms while idle. The join has to come before the
    // sockets are closed, because the thread uses both the listener and the silent list.
    stop_ = true;
    thread_.join();
    for (int fd : silent_) ::close(fd);
    ::close(listener_);
}

void LocalServer::route(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

std::string LocalServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Binds a port the system reports as free and closes it again without listening, so a connection
// to it is refused.
int LocalServer::unusedPort() {
    int port = 0;
    ::close(boundSocket(port));
    return port;
}

void LocalServer::run() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) serve(fd);
    }
}

void LocalServer::serve(int fd) {
    // A client that stops reading would otherwise block the only server thread, and with it the
    // destructor's join.
    timeval sendLimit{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit);
    std::string head = readRequestHead(fd);
    // The path lies between the first two spaces: in "GET /feed.txt HTTP/1.1" they are at 3 and
    // 13, so 9 characters from position 4 are taken. An empty head gives an empty path.
    size_t start = head.find(' ');
    size_t end = head.find(' ', start + 1);
    std::string path = start == std::string::npos ? "" : head.substr(start + 1, end - start - 1);

    Route route{404, "no such page", Behaviour::Answer, true};
    {
        std::lock_guard lock(mutex_);
        // Copied under the lock, so that the slow sending below works on its own route and does
        // not hold up route().
        if (auto it = routes_.find(path); it != routes_.end()) route = it->second;
    }
    if (route.behaviour == Behaviour::NeverAnswer) {
        silent_.push_back(fd);
        ++held_;
        return;
    }
    if (route.behaviour == Behaviour::Drip) {
        // The dripping answer has status 200 whatever the route says.
        sendAll(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(route.body.size()) +
                        "\r\n\r\n");
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (size_t i = 0; i < route.body.size() && !stop_ && std::chrono::steady_clock::now() < until; ++i) {
            if (::send(fd, route.body.data() + i, 1, MSG_NOSIGNAL) != 1) break;  // the client hung up
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::close(fd);
        ++answered_;
        return;
    }
    bool partial = route.behaviour == Behaviour::CutOffBody || route.behaviour == Behaviour::StallMidBody;
    // A body of 512 bytes is announced as 1024, so the client knows that half is still to come
    // when the connection ends or goes quiet.
    size_t announced = partial ? route.body.size() * 2 : route.body.size();
    std::string reply = "HTTP/1.1 " + std::to_string(route.status) + " Status\r\nConnection: close\r\n";
    if (route.announceLength) reply += "Content-Length: " + std::to_string(announced) + "\r\n";
    reply += "\r\n";
    sendAll(fd, reply + route.body);
    if (route.behaviour == Behaviour::StallMidBody) {
        silent_.push_back(fd);
        ++held_;
        return;
    }
    ::close(fd);
    // Raised after the close, so a test that sees the new count knows the server is done with that
    // connection.
    ++answered_;
}

}  // namespace test
