/*
 * Turns each request into a curl transfer on a worker, collects the body in memory and queues the
 * answer for the main thread. An Exchange carries the request, body and error text from send
 * through appendBody to the completion lambda. The pending count sits in a block shared with the
 * queued answers, so they can outlive the client; it is a plain field, which ties send to the main
 * thread, while the timeouts are atomic.
 */
#include "engine/platform/http_client.h"

#include <atomic>

#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/core/trace.h"
#include "engine/platform/transfer_worker.h"

namespace eng {

namespace {

// An answer larger than this is cut off and reported as a failure, so a wrong URL cannot
// fill memory; the feeds the game fetches are a few kilobytes.
constexpr size_t kDefaultMaxBodyBytes = 16u * 1024u * 1024u;

// Curl holds raw pointers to this object and its error buffer, so it must stay at one address
// until the transfer ends; the completion lambda's shared pointer keeps it there.
struct Exchange {
    HttpRequest request;
    size_t maxBodyBytes = kDefaultMaxBodyBytes;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto* exchange = static_cast<Exchange*>(user);
    size_t bytes = size * count;
    // The cap itself is allowed: with a cap of 10 and 6 bytes held, 4 more fit and 5 abort.
    if (exchange->body.size() + bytes > exchange->maxBodyBytes) {
        exchange->tooLarge = true;
        return 0;  // aborts the transfer
    }
    exchange->body.append(data, bytes);
    return bytes;
}

}  // namespace

// Lives as long as any answer still on its way to the main thread: `alive` turns false when
// the client is destroyed, and an answer that finds it false is dropped unseen.
struct HttpClient::Impl {
    struct Shared {
        bool alive = true;   // main thread only
        size_t pending = 0;  // main thread only
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    std::atomic<int> connectTimeout{30};
    std::atomic<int> readTimeout{60};
    TransferWorker worker;
};

namespace {
std::unique_ptr<HttpClient>& instanceSlot() {
    static std::unique_ptr<HttpClient> instance;
    return instance;
}
}  // namespace

HttpClient* HttpClient::getInstance() {
    auto& slot = instanceSlot();
    // The constructor is private, so std::make_unique could not call it.
    if (!slot) slot.reset(new HttpClient());
    return slot.get();
}

// Pointers obtained earlier from getInstance dangle after this.
void HttpClient::destroyInstance() { instanceSlot().reset(); }

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

// The body runs before impl_ is destroyed, so the flag is already down while the worker goes away.
HttpClient::~HttpClient() { impl_->shared->alive = false; }

void HttpClient::setTimeoutForConnect(int seconds) { impl_->connectTimeout = seconds; }
void HttpClient::setTimeoutForRead(int seconds) { impl_->readTimeout = seconds; }
int HttpClient::getTimeoutForConnect() const { return impl_->connectTimeout; }
int HttpClient::getTimeoutForRead() const { return impl_->readTimeout; }
size_t HttpClient::pendingCount() const { return impl_->shared->pending; }

void HttpClient::send(HttpRequest request) {
    auto exchange = std::make_shared<Exchange>();
    exchange->request = std::move(request);
    if (exchange->request.maxBodyBytes) exchange->maxBodyBytes = exchange->request.maxBodyBytes;
    std::shared_ptr<Impl::Shared> shared = impl_->shared;
    ++shared->pending;

    CURL* easy = newWebTransfer(exchange->request.url, static_cast<long>(impl_->connectTimeout));
    // Zero or a negative limit falls back to the read timeout.
    int whole = exchange->request.wholeSeconds > 0 ? exchange->request.wholeSeconds : int(impl_->readTimeout);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(whole));
    // This acts on an announced length; a body that comes without one is measured by appendBody
    // instead.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(exchange->maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, exchange.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, exchange->error);

    impl_->worker.add(easy, [exchange, shared](CURL* done, CURLcode result) {
        auto response = std::make_shared<HttpResponse>();
        response->url = exchange->request.url;
        response->tag = exchange->request.tag;
        if (result == CURLE_OK) {
            curl_easy_getinfo(done, CURLINFO_RESPONSE_CODE, &response->status);
            // A 404 that arrives here keeps its status and body, with succeeded false and error
            // empty.
            response->succeeded = response->status >= 200 && response->status < 300;
            response->body = std::move(exchange->body);
        } else {
            // An abort from appendBody reaches us as a general write error, so the flag is needed
            // to tell the real reason.
            bool tooLarge = exchange->tooLarge || result == CURLE_FILESIZE_EXCEEDED;
            response->error = tooLarge             ? "answer larger than the client takes"
                              : exchange->error[0] ? exchange->error
                                                   : curl_easy_strerror(result);
        }
        Director::getInstance()->getScheduler()->performInMainThread([exchange, shared, response] {
            if (!shared->alive) return;
            // Lowered before the callback runs, so a callback that reads pendingCount no longer
            // counts its own request.
            --shared->pending;
            trace::emit("http", {{"url", response->url}, {"status", static_cast<int64_t>(response->status)}});
            if (exchange->request.callback) exchange->request.callback(*response);
        });
    });
}

}  // namespace eng
