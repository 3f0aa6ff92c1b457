/*
 * Checks that text from the host reaches the game on the main thread and that text from the game
 * reaches the host sink. A receiver installed in SetUp records each text with the thread it ran
 * on. Text sent from the main thread arrives within the call; text from another thread waits until
 * the scheduler's main-thread queue is run, which the tests do by hand.
 */
#include "engine/platform/host_channel.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scheduler.h"

namespace {

using eng::HostChannel;

struct Delivery {
    std::string text;
    bool onMainThread;
};

class HostChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostChannel::markMainThread();
        channel->setGameReceiver([this](const std::string& text) {
            delivered.push_back({text, HostChannel::isMainThread()});
        });
    }
    void TearDown() override {
        // The receiver goes first and the queue is run last, so text still waiting is dropped
        // instead of reaching a lambda that holds a finished test.
        channel->setGameReceiver(nullptr);
        channel->setHostSink(nullptr);
        runMainThreadQueue();
    }

    static void fromOtherThread(const std::string& text) {
        // Joining before the return means the text has been handed over by then. An empty delivery
        // list afterwards therefore shows waiting, not a slow thread, and two calls have a fixed
        // order.
        std::thread host([text] { HostChannel::getInstance()->receiveFromHost(text); });
        host.join();
    }
    static void runMainThreadQueue() { eng::Director::getInstance()->getScheduler()->runMainThreadQueue(); }

    HostChannel* channel = HostChannel::getInstance();
    std::vector<Delivery> delivered;
};

TEST_F(HostChannelTest, TextFromTheMainThreadIsDeliveredAtOnce) {
    channel->receiveFromHost("{\"calling_method_name\":\"onCloseReturn\"}");
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].text, "{\"calling_method_name\":\"onCloseReturn\"}");
    EXPECT_TRUE(delivered[0].onMainThread);
}

TEST_F(HostChannelTest, TextFromAnotherThreadWaitsForTheMainThreadQueue) {
    fromOtherThread("first");
    fromOtherThread("second");
    EXPECT_TRUE(delivered.empty());

    runMainThreadQueue();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].text, "first");
    EXPECT_EQ(delivered[1].text, "second");
    EXPECT_TRUE(delivered[0].onMainThread && delivered[1].onMainThread);

    // A second run must deliver nothing new: the first one took both texts off the queue.
    runMainThreadQueue();
    EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(HostChannelTest, OnlyTheMarkedThreadIsTheMainThread) {
    EXPECT_TRUE(HostChannel::isMainThread());
    // Starts as true so that the check fails unless the thread really writes false.
    bool otherIsMain = true;
    std::thread other([&] { otherIsMain = HostChannel::isMainThread(); });
    other.join();
    EXPECT_FALSE(otherIsMain);
}

TEST_F(HostChannelTest, TextWithoutAReceiverIsDropped) {
    channel->setGameReceiver(nullptr);
    channel->receiveFromHost("at once");
    fromOtherThread("later");
    runMainThreadQueue();
    EXPECT_TRUE(delivered.empty());
}

TEST_F(HostChannelTest, TextToTheHostGoesToTheSinkOrIsDropped) {
    EXPECT_FALSE(channel->hasHostSink());
    channel->sendToHost("nobody hears this");

    std::vector<std::string> sent;
    channel->setHostSink([&](const std::string& text) { sent.push_back(text); });
    EXPECT_TRUE(channel->hasHostSink());
    channel->sendToHost("{\"calling_method_name\":\"showAd\"}");
    EXPECT_EQ(sent, std::vector<std::string>{"{\"calling_method_name\":\"showAd\"}"});

    // Also needed because the sink refers to the local vector, which ends with this test.
    channel->setHostSink(nullptr);
    EXPECT_FALSE(channel->hasHostSink());
    channel->sendToHost("dropped again");
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(HostChannelTest, AReceiverMayReplaceItselfWhileItRuns) {
    channel->setGameReceiver([this](const std::string& text) {
        delivered.push_back({text, true});
        // The receiver is removed from inside its own call, so the channel must keep the running
        // function alive until it returns. The second text then finds no receiver.
        channel->setGameReceiver(nullptr);
    });
    channel->receiveFromHost("once");
    channel->receiveFromHost("twice");
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].text, "once");
}

}  // namespace
