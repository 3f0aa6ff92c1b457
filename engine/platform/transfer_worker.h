// One worker thread driving libcurl transfers side by side (the multi interface), shared by the
// HTTP client and the downloader. Finished transfers are reported on the worker thread; the
// owner hands the results to the main thread. Internal to the platform module.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <curl/curl.h>

namespace eng {

// libcurl's global set-up, done once before the first handle is made.
void ensureCurlReady();

// A new handle fetching that address, set up as every transfer of ours is: no signals (it runs on
// the worker thread), nothing but http and https even across at most five redirects, and that
// time to connect. The caller adds what it does with the body.
CURL* newWebTransfer(const std::string& url, long connectTimeoutSeconds);

class TransferWorker {
public:
    // Runs on the worker thread once the transfer has ended, before the handle is cleaned up.
    using Finished = std::function<void(CURL* easy, CURLcode result)>;

    TransferWorker();
    // Drops every transfer still running (their Finished never runs) and joins the thread.
    ~TransferWorker();
    TransferWorker(const TransferWorker&) = delete;
    TransferWorker& operator=(const TransferWorker&) = delete;

    // Takes the handle; any thread.
    void add(CURL* easy, Finished finished);
    // Drops every transfer not yet finished; any thread. Returns once none is running.
    void cancelAll();

private:
    struct Transfer {
        CURL* easy;
        Finished finished;
    };
    void run();
    void dropRunning();

    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::condition_variable cancelled_;
    std::vector<Transfer> incoming_;  // guarded by mutex_
    bool stopping_ = false;           // guarded by mutex_
    unsigned cancelRequests_ = 0;     // guarded by mutex_
    unsigned cancelsDone_ = 0;        // guarded by mutex_
    std::vector<Transfer> running_;   // worker thread only
    std::thread thread_;
};

}  // namespace eng
