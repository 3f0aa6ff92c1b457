/*
 * Drives the HttpClient singleton against a LocalServer and checks that each request ends in one
 * answer, delivered on the main thread while frames run, or in none once the client is destroyed.
 * Most tests go through fetch(), which sends a GET and steps frames until the callback has stored
 * the answer. TearDown destroys the singleton, so a timeout set in one test does not reach the
 * next. Trace events of kind "http" are collected beside the answers, as they must appear and
 * vanish together with them.
 */
#include "engine/platform/http_client.h"

#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/trace.h"
#include "engine/platform/network_activity.h"
#include "local_server.h"
#include "step_until.h"

using eng::HttpClient;
using eng::HttpResponse;
using test::LocalServer;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        listener_ = eng::trace::addListener([this](const eng::trace::Event& e) {
            if (e.ev == "http") traced_.push_back(e.toJson());
        });
        server.route("/feed.txt", {200, "a=on|b=off|c=3"});
        server.route("/silent", {200, "", LocalServer::Behaviour::NeverAnswer});
    }
    void TearDown() override {
        // The client goes first, which drops pending requests together with callbacks that may
        // refer to the test's variables. The next getInstance() then starts with default settings.
        HttpClient::destroyInstance();
        eng::trace::removeListener(listener_);
    }

    // Sends a GET and steps frames until its answer arrives.
    std::optional<HttpResponse> fetch(const std::string& url, int* framesWhileWaiting = nullptr,
                                      size_t maxBodyBytes = 0, int wholeSeconds = 0) {
        std::optional<HttpResponse> answer;
        std::thread::id mainThread = std::this_thread::get_id();
        // The callback may use the local variable by reference because it runs inside the stepping
        // below. The thread id is copied in, to check that the answer comes on the thread that
        // steps the frames and not on a worker.
        HttpClient::getInstance()->send({url, "Get Response",
                                         [&, mainThread](const HttpResponse& r) {
                                             EXPECT_EQ(std::this_thread::get_id(), mainThread);
                                             answer = r;
                                         },
                                         maxBodyBytes, wholeSeconds});
        int frames = 0;
        // The comma expression counts each look that finds no answer and then yields false, so the
        // stepping goes on. If the answer is there at the fourth look, frames is 3.
        test::stepUntil([&] { return answer || (++frames, false); });
        if (framesWhileWaiting) *framesWhileWaiting = frames;
        return answer;
    }

    LocalServer server;
    std::vector<std::string> traced_;

private:
    int listener_ = 0;
};

TEST_F(HttpClientTest, AnAnswerBringsItsStatusBodyAndTag) {
    auto answer = fetch(server.url("/feed.txt"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_TRUE(answer->succeeded);
    EXPECT_EQ(answer->body, "a=on|b=off|c=3");
    EXPECT_EQ(answer->tag, "Get Response");
    EXPECT_EQ(answer->url, server.url("/feed.txt"));
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
    ASSERT_EQ(traced_.size(), 1u);
    EXPECT_NE(traced_[0].find("\"status\":200"), std::string::npos) << traced_[0];
}

// A request that fails still calls its callback. A 404 keeps its status though it does not count
// as succeeded; status 0 stands for no HTTP answer at all, and then there must be an error text
// and an empty body. The file address names a file that exists on a usual Linux system, so a
// client that followed it would be found out by the body.
TEST_F(HttpClientTest, FailuresAreAnswersToo) {
    struct Case {
        const char* what;
        std::string url;
        long status;
    } cases[] = {
        {"missing page", server.url("/back_exit.xml"), 404},
        {"nothing listening", "http://127.0.0.1:" + std::to_string(LocalServer::unusedPort()) + "/feed.txt",
         0},
        {"not a web address", "file:///etc/passwd", 0},
        {"no address", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        traced_.clear();
        auto answer = fetch(c.url);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
        EXPECT_FALSE(answer->succeeded);
        if (c.status == 0) {
            EXPECT_FALSE(answer->error.empty());
            EXPECT_TRUE(answer->body.empty());
        }
        // A failed request is traced once like a good one, with status 0 where no answer came.
        ASSERT_EQ(traced_.size(), 1u);
        EXPECT_NE(traced_[0].find("\"status\":" + std::to_string(c.status)), std::string::npos) << traced_[0];
    }
}

// The cap is inclusive: 100 bytes pass a cap of 100 and fail one of 99. Without a Content-Length
// the client cannot know the size in advance and has to notice while the body arrives.
TEST_F(HttpClientTest, ARequestsOwnCapRefusesALargerAnswer) {
    const std::string body(100, 'x');
    server.route("/announced", {200, body});
    server.route("/unannounced", {200, body, LocalServer::Behaviour::Answer, false});
    struct Case {
        const char* path;
        size_t cap;
        bool succeeds;
    } cases[] = {{"/announced", 100, true}, {"/announced", 99, false}, {"/unannounced", 99, false},
                 {"/unannounced", 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " capped at " + std::to_string(c.cap));
        auto answer = fetch(server.url(c.path), nullptr, c.cap);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->succeeded, c.succeeds) << answer->error;
        // A refused answer must not hand over the part that had already arrived.
        EXPECT_EQ(answer->body, c.succeeds ? body : "");
    }
}

TEST_F(HttpClientTest, ARequestIsInFlightUntilItsAnswerIsQueued) {
    EXPECT_EQ(eng::transfersInFlight(), 0u);
    // A request without a callback is accepted and still counts as in flight.
    HttpClient::getInstance()->send({server.url("/silent"), "held", nullptr});
    EXPECT_EQ(eng::transfersInFlight(), 1u);
    // This request raises the count to 2 and lowers it again when its answer is queued, so 1 must
    // be left for the silent one.
    fetch(server.url("/feed.txt"));
    EXPECT_EQ(eng::transfersInFlight(), 1u) << "the silent one is still waiting";
    HttpClient::destroyInstance();
    EXPECT_EQ(eng::transfersInFlight(), 0u) << "a dropped request no longer counts";
}

TEST_F(HttpClientTest, ASilentServerTimesOutWhileFramesKeepRunning) {
    HttpClient::getInstance()->setTimeoutForRead(1);
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForRead(), 1);
    int frames = 0;
    auto answer = fetch(server.url("/silent"), &frames);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
    EXPECT_NE(answer->error.find("timed out"), std::string::npos) << answer->error;
    // Shows that the request did reach the server, so the time ran out while waiting for the
    // answer and not while connecting.
    EXPECT_EQ(server.requestsHeld(), 1);
    // About a second passes before the timeout. A send() that blocked the main thread would leave
    // the count near 0.
    EXPECT_GT(frames, 30) << "the frame loop must run while the request waits";
}

TEST_F(HttpClientTest, ARequestsOwnWholeLimitEndsItBeforeTheClientsReadTimeout) {
    // Makes the test conclusive: the request's own 1 s lies well below the wait of 10 s and the
    // client's 60 s well above it, so an answer in time can come only from the request's limit.
    ASSERT_EQ(HttpClient::getInstance()->getTimeoutForRead(), 60);
    auto answer = fetch(server.url("/silent"), nullptr, 0, 1);
    ASSERT_TRUE(answer) << "no answer within the 10 s the test waits";
    EXPECT_EQ(answer->status, 0);
    EXPECT_NE(answer->error.find("timed out"), std::string::npos) << answer->error;
}

TEST_F(HttpClientTest, ShuttingDownDropsEveryPendingAnswer) {
    int callbacks = 0;
    HttpClient* client = HttpClient::getInstance();
    // One request has no answer yet and the other gets one that waits for a frame, so the shutdown
    // has to drop both kinds.
    client->send({server.url("/silent"), "held", [&](const HttpResponse&) { ++callbacks; }});
    client->send({server.url("/feed.txt"), "answered", [&](const HttpResponse&) { ++callbacks; }});
    EXPECT_EQ(client->pendingCount(), 2u);
    // Without a frame, the answer of the second is left waiting in the main-thread queue.
    ASSERT_TRUE(
        test::waitUntil([&] { return server.requestsAnswered() == 1 && server.requestsHeld() == 1; }));
    // The server's count rises when it has closed the connection; the client's thread may need a
    // moment more to read the answer and queue it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    HttpClient::destroyInstance();
    // Frames must run here, or an answer left in the queue would go unnoticed.
    test::stepFor(0.5);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(traced_.empty());

    // getInstance() has to build a new client after the shutdown, and that client must not inherit
    // a stopped state.
    auto answer = fetch(server.url("/feed.txt"));
    ASSERT_TRUE(answer) << "a fresh client after the shutdown works";
    EXPECT_EQ(answer->status, 200);
}

}  // namespace
