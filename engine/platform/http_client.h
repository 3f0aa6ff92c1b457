// HTTP GET over libcurl on a worker thread. Answers are delivered on the main thread between
// frames (through the scheduler's main-thread queue). Shutting the client down drops every
// pending request; their callbacks never run. Emits the trace event "http" (status 0 for a
// failure to connect or a timeout). Only http and https addresses are fetched, redirects
// included; an answer over its request's cap (16 MiB unless set) is a failure, refused at once
// when its announced length is over. Timeouts are taken when a request is sent.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {

struct HttpResponse {
    std::string url;
    std::string tag;
    long status = 0;      // 0: no answer (refused, timed out, cut off)
    bool succeeded = false;  // a complete answer with a 2xx status
    std::string body;
    std::string error;    // curl's message on failure
};

struct HttpRequest {
    std::string url;
    std::string tag;
    std::function<void(const HttpResponse&)> callback;
    size_t maxBodyBytes = 0;  // 0: the client's cap
    int wholeSeconds = 0;     // the whole request, connecting included; 0: the client's read timeout
};

class HttpClient {
public:
    static HttpClient* getInstance();
    // Drops every pending request and stops the worker; the next getInstance() starts afresh.
    static void destroyInstance();

    void send(HttpRequest request);
    void setTimeoutForConnect(int seconds);
    void setTimeoutForRead(int seconds);  // the whole request, 60 s unless set
    int getTimeoutForConnect() const;
    int getTimeoutForRead() const;
    size_t pendingCount() const;

    ~HttpClient();

private:
    HttpClient();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
