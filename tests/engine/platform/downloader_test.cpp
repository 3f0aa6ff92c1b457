/*
 * Runs Downloader against a LocalServer on the loopback address, with destinations in a temporary
 * folder, and checks three traces of each outcome: the callbacks, the "download" trace events and
 * the files on disk. The fixture's callbacks append to vectors, which the tests read once
 * finished() has stepped enough frames to deliver the results. Bodies are fetched and checked off
 * the main thread, while results wait in a queue until a frame runs, so a test that steps no frame
 * can catch a result in between. The last test forks a child and kills it mid-body to see what
 * stays on disk.
 */
#include "engine/platform/downloader.h"

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/director.h"
#include "engine/core/trace.h"
#include "local_server.h"
#include "step_until.h"
#include "temp_dir.h"

using eng::Downloader;
using eng::DownloadUnit;
using test::LocalServer;

namespace {

// The cap given to the fixture's downloader, and the measure for the test bodies: kCap bytes must
// pass, kCap + 1 must not. Bodies that break off use kCap / 2, because the server then announces
// twice that, 1024, which still fits the cap, so the failure comes from the broken connection and
// not from the cap.
constexpr size_t kCap = 1024;

class DownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Other parts of the engine trace too, so the filter keeps the event counts below down to
        // downloads.
        listener_ = eng::trace::addListener([this](const eng::trace::Event& e) {
            if (e.ev == "download") traced_.push_back(e.toJson());
        });
        makeDownloader();
    }
    void TearDown() override {
        // The downloader goes first, while the vectors its callbacks write to still exist. The
        // trace listener captures this fixture as well, so it must be removed before the fixture
        // dies.
        downloader.reset();
        eng::trace::removeListener(listener_);
    }

    // The 2 s whole limit is what ends the dripping body: 512 bytes at one per 100 ms would take
    // about 51 s, yet no pause comes near the 2 s stall limit.
    void makeDownloader() {
        downloader = std::make_unique<Downloader>(Downloader::Options{
            .connectTimeoutSeconds = 2,
            .maxBytes = kCap,
            .stallTimeoutSeconds = 2,
            .wholeTimeoutSeconds = 2,
            .check = [this](const DownloadUnit&, const std::string& file) {
                checkedOn = std::this_thread::get_id();  // seen by the main thread through the answer's hand-over
                // rfind with position 0 tests the start of the text: "refuse me" is refused,
                // "quick" is accepted. An empty answer means accepted; other text becomes part of
                // the message given to onError.
                return test::readFile(file).rfind("refuse", 0) == 0 ? std::string("refused by its check") : "";
            }});
        downloader->onSuccess = [this](const DownloadUnit& u) { succeeded.push_back(u); };
        downloader->onError = [this](const DownloadUnit& u, const std::string& error) {
            failed.push_back(u);
            errors.push_back(error);
        };
        downloader->onProgress = [this](const DownloadUnit&, size_t received, size_t) {
            progress.push_back(received);
        };
    }

    // Counts failures as well as successes, so a unit that ends the wrong way stops the wait at
    // once and the test's own checks can say why. The count runs from the last time the vectors
    // were cleared, so a loop over cases must clear them before each batch.
    bool finished(size_t units) {
        return test::stepUntil([&] { return succeeded.size() + failed.size() >= units; });
    }

    // Files beside the destinations that were left behind: there must never be any.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> out;
        // Looks at the folder itself and not below it, which suffices because the temporary file
        // lies beside its destination. The name may hold ".part-" at any place, a looser match
        // than the one removeLeftovers() uses.
        for (auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().find(".part-") != std::string::npos)
                out.push_back(entry.path());
        return out;
    }

    LocalServer server;
    test::TempDir dir;
    std::unique_ptr<Downloader> downloader;
    std::vector<DownloadUnit> succeeded, failed;
    std::vector<std::string> errors;
    std::vector<size_t> progress;
    std::vector<std::string> traced_;
    // Equal to a default-constructed id, which stands for no thread, until the check has run.
    std::thread::id checkedOn;

private:
    int listener_ = 0;
};

TEST_F(DownloaderTest, ACompleteBodyIsRenamedIntoPlace) {
    std::string picture(kCap, '\0');
    // 7 and 256 share no factor, so the bytes run through all 256 values before they repeat, zero
    // and line ends included. A body treated as text would come out different. Its length is
    // exactly the cap, which must still be accepted.
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 7);
    server.route("/adImage.png", {200, picture});
    // An existing file at the destination must be replaced as a whole by the new body.
    test::writeFile(dir / "adImage.png", "last run's picture");

    downloader->startBatch({{server.url("/adImage.png"), dir / "adImage.png", "the id"}}, "promotionLoader");
    // No frame has run yet, so the unit must still be pending, even if its transfer has already
    // ended.
    EXPECT_EQ(downloader->pendingCount(), 1u);
    ASSERT_TRUE(finished(1));
    ASSERT_EQ(succeeded.size(), 1u) << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(succeeded[0].customId, "the id");
    EXPECT_EQ(succeeded[0].batchName, "promotionLoader");
    EXPECT_EQ(test::readFile(dir / "adImage.png"), picture);
    // Shows that the check ran at all; without this, the comparison with the main thread below
    // would pass for a check that was never called.
    EXPECT_NE(checkedOn, std::thread::id());
    EXPECT_NE(checkedOn, std::this_thread::get_id()) << "a body is looked into off the main thread";
    EXPECT_EQ(downloader->pendingCount(), 0u);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), picture.size());
    EXPECT_TRUE(leftovers().empty());
    ASSERT_EQ(traced_.size(), 1u);
    // Compares from the "url" field to the end, so fields written ahead of it do not matter while
    // the order and form of the rest do.
    EXPECT_EQ(traced_[0].substr(traced_[0].find("\"url\"")), "\"url\":\"" + server.url("/adImage.png") +
                                                                 "\",\"file\":\"" + (dir / "adImage.png") +
                                                                 "\",\"ok\":true}");
}

// Asks for each bad answer twice in one batch: once for a destination that does not exist and once
// for one that holds an old file. The first must stay absent and the second must keep its bytes,
// whichever stage the download fails at: status, length, transfer, time limit or check.
TEST_F(DownloaderTest, AFailureLeavesNoFileAndKeepsAnOldOne) {
    struct Case {
        const char* what;
        LocalServer::Route route;
        const char* error;  // part of the message
    } cases[] = {
        {"missing picture", {404, "not here"}, "404"},
        {"announced length over the cap", {200, std::string(kCap + 1, 'a')}, "cap"},
        {"body over the cap, no length",
         {200, std::string(4 * kCap, 'a'), LocalServer::Behaviour::Answer, false},
         "cap"},
        {"connection dropped mid-body",
         {200, std::string(kCap / 2, 'a'), LocalServer::Behaviour::CutOffBody},
         ""},
        {"a body that drips in, never stalling", {200, std::string(kCap / 2, 'a'), LocalServer::Behaviour::Drip},
         "timed out"},
        {"a body its check refuses", {200, "refuse me"}, "refused by its check"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own route and file names, so a file left by one case cannot satisfy or
        // spoil the checks of the next.
        std::string path = "/picture" + std::to_string(++n) + ".png";
        server.route(path, c.route);
        std::string fresh = dir / ("fresh" + std::to_string(n) + ".png");
        std::string kept = dir / ("kept" + std::to_string(n) + ".png");
        test::writeFile(kept, "the old picture");
        // finished(2) counts what is in these vectors; results left from the case before would end
        // the wait before this batch is done.
        succeeded.clear();
        failed.clear();
        errors.clear();
        traced_.clear();

        downloader->startBatch({{server.url(path), fresh, "fresh"}, {server.url(path), kept, "kept"}},
                               "exitLoader");
        ASSERT_TRUE(finished(2));
        EXPECT_TRUE(succeeded.empty());
        ASSERT_EQ(failed.size(), 2u);
        // The dropped connection has "" as its expected text, which find() locates at position 0
        // of any message, so for that case the wording is left open.
        for (const std::string& error : errors) EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(fresh));
        EXPECT_EQ(test::readFile(kept), "the old picture");
        EXPECT_TRUE(leftovers().empty());
        ASSERT_EQ(traced_.size(), 2u);
        EXPECT_NE(traced_[0].find("\"ok\":false"), std::string::npos);
    }
}

// Covers units that fail before a byte arrives: a refused connection, an empty address and a
// folder that does not exist. Even a failure known at once must be reported from a later frame, so
// that a caller can finish its own work after startBatch() before onError runs.
TEST_F(DownloaderTest, UnitsThatCannotStartFailOnALaterFrame) {
    struct Case {
        const char* what;
        DownloadUnit unit;
    } cases[] = {
        {"nothing listening",
         {"http://127.0.0.1:" + std::to_string(LocalServer::unusedPort()) + "/x.png", dir / "x.png", ""}},
        {"empty address", {"", dir / "exitImage.png", ""}},
        {"no such folder", {server.url("/x.png"), dir / "missing/x.png", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that finished(1) waits for this case's unit. The successes are not cleared,
        // which lets the one check after the loop speak for all three cases.
        failed.clear();
        downloader->startBatch({c.unit}, "thumbLoader");
        EXPECT_TRUE(failed.empty()) << "never from inside startBatch";
        ASSERT_TRUE(finished(1));
        EXPECT_EQ(failed.size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(c.unit.storagePath));
    }
    EXPECT_TRUE(succeeded.empty());
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(DownloaderTest, CancellingOrDestroyingDropsUnitsWithoutCallbacks) {
    // The two routes give the two states a dropped unit can be in: one still waiting for its
    // answer, the other complete with its result not yet delivered.
    server.route("/silent.png", {200, "", LocalServer::Behaviour::NeverAnswer});
    server.route("/quick.png", {200, "quick"});
    // Cancelling comes first because the downloader must live on for the second round; after the
    // destroying round the pointer is empty.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "cancelled");
        downloader->startBatch({{server.url("/silent.png"), dir / "silent.png", ""},
                                {server.url("/quick.png"), dir / "quick.png", ""}},
                               "exitLoader");
        // No frame runs meanwhile: the quick unit's result waits in the main-thread queue.
        int round = destroy ? 2 : 1;
        // The server's counters run on over both rounds, so the second round waits for 2 held and
        // 2 answered requests. Waiting for 1 would be met at once by the first round's requests.
        ASSERT_TRUE(test::waitUntil(
            [&] { return server.requestsHeld() >= round && server.requestsAnswered() >= round; }));
        // The server counts a request as answered once it has sent the body and closed the socket,
        // which may be before the worker has read it. The pause gives the worker time to queue its
        // result.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (destroy) {
            downloader.reset();
        } else {
            downloader->cancelAll();
            EXPECT_EQ(downloader->pendingCount(), 0u);
        }
        // Runs frames so that a result still in the queue would have its chance to reach a
        // callback or the trace.
        test::stepFor(0.3);
        EXPECT_TRUE(succeeded.empty());
        EXPECT_TRUE(failed.empty());
        EXPECT_TRUE(traced_.empty());
        EXPECT_FALSE(std::filesystem::exists(dir / "silent.png"));
        EXPECT_FALSE(std::filesystem::exists(dir / "quick.png"));
        EXPECT_TRUE(leftovers().empty());
    }
}

// Killing the process mid-body leaves the destination as it was: the bytes so far are only in
// the temporary file.
TEST_F(DownloaderTest, KillingTheProcessMidBodyLeavesTheOldFileAndTheNextStartSweepsThePart) {
    // Announces 1024 bytes and sends 512, then keeps the connection open, so the child's download
    // hangs at a known size.
    server.route("/exitImage.png", {200, std::string(kCap / 2, 'n'), LocalServer::Behaviour::StallMidBody});
    std::string destination = dir / "exitImage.png";
    test::writeFile(destination, "the old picture");
    downloader.reset();  // no worker thread of ours in the child

    // The child has its own copy of the memory but not the server's thread. It talks to the server
    // in the parent over the loopback address, and the folder on disk is where the parent sees its
    // progress.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The long stall limit keeps the silent connection from ending as an ordinary failure,
        // which would clean up the temporary file before the kill.
        Downloader own(
            Downloader::Options{.connectTimeoutSeconds = 2, .maxBytes = kCap, .stallTimeoutSeconds = 30});
        own.startBatch({{server.url("/exitImage.png"), destination, ""}}, "exitLoader");
        for (int frame = 0; frame < 900; ++frame) {  // killed long before these 30 s are up
            eng::Director::getInstance()->step(1 / 30.f);
            ::usleep(33000);
        }
        ::_exit(3);
    }
    // The size must be exactly 512: the file can be seen while it is still empty, and a kill at
    // that moment would not test a half-written body.
    auto partWritten = [&] {
        for (const std::string& part : leftovers())
            if (std::filesystem::file_size(part) == kCap / 2) return true;
        return false;
    };
    // Kept in a variable and asserted further down, so that the child is killed and reaped even
    // when the wait has failed.
    bool written = test::waitUntil(partWritten);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(written) << "the child never wrote the first half";
    // Exit code 3 would mean that the child ran out of frames and ended by itself, and the test
    // would have shown nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(test::readFile(destination), "the old picture");

    // The next start sweeps the cut-off body away, and nothing else.
    test::writeFile(dir / "notes.part-of-a-name", "kept");
    // The returned count of 1 is the child's part file. The notes file also has ".part-" in its
    // name, so leftovers() still lists it afterwards, which proves that the sweep matches more
    // than that piece of the name.
    EXPECT_EQ(Downloader::removeLeftovers(dir.path()), 1u);
    EXPECT_TRUE(leftovers() == std::vector<std::string>{dir / "notes.part-of-a-name"});
    EXPECT_EQ(test::readFile(destination), "the old picture");
}

}  // namespace
