/*
 * Fetches files over the web into their destination paths, keeping each body in a temporary file
 * until it is known to be complete. startBatch() gives each unit a shared UnitTransfer and hands a
 * curl handle to the worker, where writeBody and noteProgress fill it in. The finished transfer is
 * judged by verdict() and the optional check. The result is then posted to the main thread, where
 * Impl::report renames the file into place and calls the owner's callback. A generation number,
 * copied into each transfer, separates current units from cancelled ones.
 */
#include "engine/platform/downloader.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/core/trace.h"
#include "engine/platform/transfer_worker.h"

namespace eng {

namespace {

std::atomic<size_t> defaultMaxBytes{Downloader::Options{}.maxBytes};

void post(std::function<void()> fn) {
    Director::getInstance()->getScheduler()->performInMainThread(std::move(fn));
}

// The generator is shared and has no lock, so calls must stay on one thread; start() reaches it on
// the thread that called startBatch(). The buffer holds 16 digits and the closing NUL.
std::string randomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(generator()));
    return text;
}

// Our temporary names: the destination, ".part-" and 16 hex digits.
bool isTemporaryName(const std::string& name) {
    constexpr size_t kDigits = 16;
    // Searched from the end, since the destination's own name may contain ".part-". For
    // "a.zip.part-0123456789abcdef", at is 5 and the size must be 5 + 6 + 16 = 27.
    size_t at = name.rfind(".part-");
    if (at == std::string::npos || name.size() != at + 6 + kDigits) return false;
    return name.find_first_not_of("0123456789abcdef", at + 6) == std::string::npos;
}

// One unit on its way. Until it is committed its bytes exist only in the temporary file, which
// goes away with this object however the unit ends (failure, cancellation, shutdown).
struct UnitTransfer {
    DownloadUnit unit;
    unsigned generation = 0;
    size_t maxBytes = 0;
    std::string tempPath;
    int fd = -1;
    size_t received = 0;
    bool tooLarge = false;
    int writeErrno = 0;
    bool committed = false;
    char curlError[CURL_ERROR_SIZE] = {};
    // At most one progress report waits in the main-thread queue; it reads the latest counts.
    std::function<void()> postProgress;
    std::atomic<bool> progressQueued{false};
    std::atomic<size_t> progressNow{0};
    std::atomic<size_t> progressTotal{0};

    ~UnitTransfer() {
        if (fd >= 0) ::close(fd);
        if (!committed && !tempPath.empty()) ::unlink(tempPath.c_str());
    }

    bool openTemp() {
        // O_EXCL makes a name already in use fail with EEXIST instead of opening another
        // transfer's file, and only that error is worth a new suffix. tempPath is set on success
        // alone, so the destructor unlinks nothing this transfer did not create.
        for (int attempt = 0; attempt < 8; ++attempt) {
            std::string candidate = unit.storagePath + ".part-" + randomSuffix();
            fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd >= 0) {
                tempPath = candidate;
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    // The body is on disk before the rename makes it visible, so the destination is never torn.
    bool closeTemp() {
        bool ok = ::fsync(fd) == 0;
        if (!ok) writeErrno = errno;
        // The first error is the one reported, so a failed close counts only after a good fsync.
        // fd is cleared either way, or the destructor would close a number that may by then belong
        // to another file.
        if (::close(fd) != 0 && ok) {
            ok = false;
            writeErrno = errno;
        }
        fd = -1;
        return ok;
    }

    // Worker thread: "" for a complete body, else why not.
    std::string verdict(CURL* easy, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Our own flags come before curl's result: when writeBody returns 0, curl reports just a
        // general write error, which would hide the real cause.
        if (tooLarge || result == CURLE_FILESIZE_EXCEEDED)
            return "larger than the cap of " + std::to_string(maxBytes) + " bytes";
        if (writeErrno) return "cannot write " + tempPath + ": " + std::strerror(writeErrno);
        // Curl itself fails on statuses of 400 and up; the range test also turns away the rest
        // outside 200 to 299, such as a 304 with no body to keep.
        if (result == CURLE_HTTP_RETURNED_ERROR || (result == CURLE_OK && (status < 200 || status >= 300)))
            return "HTTP status " + std::to_string(status);
        if (result != CURLE_OK) return curlError[0] ? curlError : curl_easy_strerror(result);
        if (!closeTemp()) return "cannot write " + tempPath + ": " + std::strerror(writeErrno);
        return "";
    }
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<UnitTransfer*>(user);
    size_t bytes = size * count;
    // A body of exactly maxBytes passes. With a cap of 100 and 90 received, a chunk of 20 makes
    // 110 and is refused whole, before any of it is written.
    if (transfer->received + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // aborts the transfer
    }
    for (size_t done = 0; done < bytes;) {
        ssize_t n = ::write(transfer->fd, data + done, bytes - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so EIO stands in; writeErrno left at 0 would
            // read as no failure.
            transfer->writeErrno = n < 0 ? errno : EIO;
            return 0;
        }
        done += static_cast<size_t>(n);
    }
    transfer->received += bytes;
    return bytes;
}

int noteProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<UnitTransfer*>(user);
    // Curl calls this even when no new bytes have come, so an unchanged count is dropped. A total
    // of 0 passed on means the length is unknown. Returning anything but 0 would abort the
    // transfer.
    if (now <= 0 || static_cast<size_t>(now) == transfer->progressNow) return 0;
    transfer->progressNow = static_cast<size_t>(now);
    transfer->progressTotal = total > 0 ? static_cast<size_t>(total) : 0;
    if (!transfer->progressQueued.exchange(true)) transfer->postProgress();
    return 0;
}

}  // namespace

struct Downloader::Impl {
    Downloader* owner = nullptr;  // null once the Downloader is gone
    Options options;
    unsigned generation = 0;  // main thread only; cancelAll() moves it on
    size_t pending = 0;       // main thread only
    std::unique_ptr<TransferWorker> worker = std::make_unique<TransferWorker>();

    bool current(const UnitTransfer& transfer) const { return owner && transfer.generation == generation; }

    void report(UnitTransfer& transfer, std::string error) {
        if (!current(transfer)) return;
        // Counted off before the callbacks, so that pendingCount() called from one no longer
        // includes this unit. If the rename fails, committed stays false and the temporary file
        // goes with the transfer.
        --pending;
        if (error.empty() && ::rename(transfer.tempPath.c_str(), transfer.unit.storagePath.c_str()) != 0)
            error = std::string("cannot move the file into place: ") + std::strerror(errno);
        bool ok = error.empty();
        transfer.committed = ok;
        trace::emit("download",
                    {{"url", transfer.unit.srcUrl}, {"file", transfer.unit.storagePath}, {"ok", ok}});
        // Copies, so that a callback may destroy the Downloader that called it.
        if (ok) {
            if (auto callback = owner->onSuccess) callback(transfer.unit);
        } else if (auto callback = owner->onError) {
            callback(transfer.unit, error);
        }
    }

    void progress(UnitTransfer& transfer) {
        // Cleared before the counts are read: a count that arrives during the callback can then
        // queue another report instead of being lost.
        transfer.progressQueued = false;
        if (!current(transfer)) return;
        if (auto callback = owner->onProgress)
            callback(transfer.unit, transfer.progressNow, transfer.progressTotal);
    }

    void start(const std::shared_ptr<Impl>& self, DownloadUnit unit);
};

void Downloader::Impl::start(const std::shared_ptr<Impl>& self, DownloadUnit unit) {
    auto transfer = std::make_shared<UnitTransfer>();
    transfer->unit = std::move(unit);
    transfer->generation = generation;
    transfer->maxBytes = options.maxBytes;
    ++pending;
    std::weak_ptr<Impl> weakImpl = self;
    std::weak_ptr<UnitTransfer> weakTransfer = transfer;

    // The main-thread hand-overs hold the Impl weakly: a Downloader destroyed meanwhile is
    // simply not called.
    auto finish = [weakImpl, transfer](std::string error) {
        post([weakImpl, transfer, error = std::move(error)]() mutable {
            if (auto impl = weakImpl.lock()) impl->report(*transfer, std::move(error));
        });
    };
    // Held weakly because this function is stored in the transfer itself: a strong reference would
    // be a cycle, and the temporary file would never be removed.
    transfer->postProgress = [weakImpl, weakTransfer] {
        post([weakImpl, weakTransfer] {
            auto impl = weakImpl.lock();
            auto transfer = weakTransfer.lock();
            if (impl && transfer) impl->progress(*transfer);
        });
    };

    // Even this early failure goes through finish(), so onError comes from the main-thread queue
    // and pending is counted down as for any other unit.
    if (!transfer->openTemp()) {
        finish("cannot create a file beside " + transfer->unit.storagePath + ": " + std::strerror(errno));
        return;
    }

    CURL* easy = newWebTransfer(transfer->unit.srcUrl, static_cast<long>(options.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.stallTimeoutSeconds));
    // A body that drips in a few bytes a second never stalls: only a limit on the whole ends it.
    if (options.wholeTimeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(options.wholeTimeoutSeconds));
    // Refused at once when the announced length is over the cap; writeBody counts the rest.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // Curl leaves the progress function uncalled unless this is switched off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, noteProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->curlError);

    worker->add(easy, [transfer, finish, check = options.check](CURL* done, CURLcode result) {
        std::string error = transfer->verdict(done, result);
        // The check sees the temporary file, closed and complete but not yet at its destination; a
        // non-empty answer becomes the unit's error and prevents the rename.
        if (error.empty() && check) error = check(transfer->unit, transfer->tempPath);
        finish(std::move(error));
    });
}

Downloader::Downloader(Options options) : impl_(std::make_shared<Impl>()) {
    impl_->owner = this;
    impl_->options = options;
}

Downloader::Downloader() : Downloader(Options{.maxBytes = defaultMaxBytes}) {}

Downloader::~Downloader() {
    // Cleared first, so reports already queued find no owner. The worker is ended here explicitly
    // because a report in progress may keep the Impl alive after the Downloader has gone.
    impl_->owner = nullptr;
    impl_->worker.reset();
}

void Downloader::startBatch(const std::vector<DownloadUnit>& units, const std::string& batchName) {
    for (DownloadUnit unit : units) {
        unit.batchName = batchName;
        impl_->start(impl_, std::move(unit));
    }
}

void Downloader::cancelAll() {
    // Units started under the old number now fail current(), so they get no callback and no
    // rename. Their reports also skip the countdown, which is why pending is set to 0 here.
    ++impl_->generation;
    impl_->pending = 0;
    impl_->worker->cancelAll();
}

size_t Downloader::pendingCount() const { return impl_->pending; }

// Read when a unit starts, so units already under way keep their old timeout.
void Downloader::setConnectionTimeout(int seconds) { impl_->options.connectTimeoutSeconds = seconds; }

int Downloader::getConnectionTimeout() const { return impl_->options.connectTimeoutSeconds; }

void Downloader::setDefaultMaxBytes(size_t bytes) { defaultMaxBytes = bytes; }

// The name alone cannot tell a leftover from a file still being written, so call this while
// nothing is downloading into the folder. A folder that cannot be opened gives 0; an error midway
// ends the walk with the count so far.
size_t Downloader::removeLeftovers(const std::string& folder) {
    size_t removed = 0;
    std::error_code failed;
    auto options = std::filesystem::directory_options::skip_permission_denied;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, options, failed);
         !failed && it != std::filesystem::recursive_directory_iterator(); it.increment(failed)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored) && isTemporaryName(it->path().filename().string()) &&
            std::filesystem::remove(it->path(), ignored))
            ++removed;
    }
    return removed;
}

}  // namespace eng
