// Downloads batches of files over libcurl. Each unit is written to a temporary file beside its
// destination and renamed into place only when the whole body arrived with a 2xx status and
// within the size cap, so a failed or cut-off download never leaves a file at the destination.
// Callbacks run on the main thread. Emits the trace event "download".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct DownloadUnit {
    std::string srcUrl;
    std::string storagePath;
    std::string customId;
    std::string batchName = {};  // filled in by startBatch, so callbacks know their batch
};

class Downloader {
public:
    struct Options {
        int connectTimeoutSeconds = 30;
        size_t maxBytes = 8u * 1024u * 1024u;
        // A transfer that receives nothing for this long is given up.
        int stallTimeoutSeconds = 30;
        // The whole transfer, connecting included, however steadily the bytes come; 0: no limit.
        int wholeTimeoutSeconds = 0;
        // Runs on the transfer's worker thread once a body has arrived whole, before it is
        // moved into place: a non-empty answer is the unit's error, and no file is left. Where
        // a body must be looked into (a picture decoded), the main thread never waits for it.
        std::function<std::string(const DownloadUnit& unit, const std::string& file)> check = {};
    };
    explicit Downloader(Options options);
    Downloader();
    ~Downloader();

    std::function<void(const DownloadUnit& unit)> onSuccess;
    std::function<void(const DownloadUnit& unit, const std::string& error)> onError;
    std::function<void(const DownloadUnit& unit, size_t received, size_t total)> onProgress;

    void startBatch(const std::vector<DownloadUnit>& units, const std::string& batchName);
    // Drops every unit not yet reported: no callback runs for them and no file is left.
    void cancelAll();
    size_t pendingCount() const;
    // Takes effect for the units started after it.
    void setConnectionTimeout(int seconds);
    int getConnectionTimeout() const;

    // The cap every new Downloader takes (a command-line setting).
    static void setDefaultMaxBytes(size_t bytes);
    // Removes the temporary files that downloads cut off by a killed process left anywhere in
    // the folder; called at every start. Answers how many went.
    static size_t removeLeftovers(const std::string& folder);

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace eng
