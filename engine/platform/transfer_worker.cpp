/*
 * Runs libcurl transfers on one thread of its own. add() and cancelAll() only leave work under the
 * mutex and wake that thread; run() picks the work up at the top of its loop, drives the transfers
 * and reports those that end. Until the thread is joined, other threads touch the multi handle
 * only to wake it, a call libcurl allows from any thread. A handle counts as in flight from add()
 * until it is cleaned up, and the count is shared by all workers.
 */
#include "engine/platform/transfer_worker.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/platform/network_activity.h"

namespace eng {

namespace {
std::atomic<size_t> inFlight{0};

void cleanUp(CURL* easy) {
    curl_easy_cleanup(easy);
    --inFlight;
}
}  // namespace

size_t transfersInFlight() { return inFlight; }

void ensureCurlReady() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURL* newWebTransfer(const std::string& url, long connectTimeoutSeconds) {
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Addresses come from a server's text: nothing but the web, and no local files.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    return easy;
}

TransferWorker::TransferWorker() {
    ensureCurlReady();
    multi_ = curl_multi_init();
    // Started last, because run() uses the multi handle at once.
    thread_ = std::thread([this] { run(); });
}

TransferWorker::~TransferWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    // The worker has ended, so the list needs no lock; run() dropped the running transfers on its
    // way out.
    for (Transfer& t : incoming_) cleanUp(t.easy);
    curl_multi_cleanup(multi_);
}

void TransferWorker::add(CURL* easy, Finished finished) {
    // Counted before the worker can see the handle; otherwise its clean-up could come first and
    // wrap the count below zero.
    ++inFlight;
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back({easy, std::move(finished)});
    }
    curl_multi_wakeup(multi_);
}

void TransferWorker::cancelAll() {
    std::unique_lock lock(mutex_);
    // Requests are numbered so that one pass can answer several: with requests 3 and 4 waiting,
    // the done count goes straight to 4 and both callers return.
    unsigned ticket = ++cancelRequests_;
    curl_multi_wakeup(multi_);
    // Waiting here would hang, since only this thread can do the dropping; that follows at the top
    // of its next round.
    if (std::this_thread::get_id() == thread_.get_id()) return;  // a Finished that cancels
    cancelled_.wait(lock, [&] { return cancelsDone_ >= ticket || stopping_; });
}

void TransferWorker::dropRunning() {
    for (Transfer& t : running_) {
        curl_multi_remove_handle(multi_, t.easy);
        cleanUp(t.easy);
    }
    running_.clear();
}

void TransferWorker::run() {
    for (;;) {
        std::vector<Transfer> added;
        std::vector<Transfer> droppedIncoming;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            if (cancelsDone_ != cancelRequests_) {
                droppedIncoming.swap(incoming_);
                dropRunning();
                cancelsDone_ = cancelRequests_;
                cancelled_.notify_all();
            }
            added.swap(incoming_);
        }
        for (Transfer& t : droppedIncoming) cleanUp(t.easy);
        droppedIncoming.clear();  // their Finished (and what it holds) go here, off the lock

        for (Transfer& t : added) {
            curl_multi_add_handle(multi_, t.easy);
            running_.push_back(std::move(t));
        }

        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            // Copied out now, as the message is no longer valid once the handle has been removed.
            CURLcode result = msg->data.result;
            auto it = std::find_if(running_.begin(), running_.end(),
                                   [&](const Transfer& t) { return t.easy == easy; });
            if (it == running_.end()) continue;
            Transfer done = std::move(*it);
            running_.erase(it);
            curl_multi_remove_handle(multi_, easy);
            done.finished(easy, result);  // queues the answer before the count drops
            cleanUp(easy);
        }
        // Woken at once by add(), cancelAll() and the destructor; the cap keeps timeouts ticking.
        curl_multi_poll(multi_, nullptr, 0, 200, nullptr);
    }
    dropRunning();
    std::lock_guard lock(mutex_);
    cancelled_.notify_all();
}

}  // namespace eng
