/*
 * Puts the parental gate over a live screen and checks that a link opens after the right keys in
 * the right order, while a wrong key, the cross or the Back key ends the gate without it. The
 * story is read from the recorded events: "shown", then "passed" together with the link, or
 * "failed" with none. The layer below claims and counts the touches it hears, so a count of 0
 * shows that the gate kept them to itself.
 */
#include "promotion/parental_gate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_config.h"
#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "game/support/frame_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr const char* kLink = "market://details?id=app.example";

class ParentalGateTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        screen = putOnStage(std::make_shared<eng::Layer>());
        auto below = eng::EventListenerTouchOneByOne::create();
        // The comma expression counts the touch and then returns true, so this layer would claim a
        // touch that got through the gate.
        below->onTouchBegan = [this](eng::Touch*, eng::Event*) { return ++screenTouches, true; };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, screen);
    }
    // The configuration is shared by the whole process and one test here switches the gate off, so
    // the defaults are put back before another test runs.
    void TearDown() override {
        setGameConfig(GameConfig());
        FrameTest::TearDown();
    }
    // Searches the whole running scene, as the fixture holds no pointer to the gate. The frame at
    // the end lets the gate act on the tap before the next lookup; the grown-up test looks for the
    // gate straight after its third tap. A missing node ends this helper but not the test that
    // called it.
    void tapOn(const std::string& name) {
        eng::Node* node = director()->getRunningScene()->findDescendant(name);
        ASSERT_NE(node, nullptr) << name;
        eng::Vec2 at = middleOf(node);
        director()->getEventDispatcher()->dispatchTouch(eng::TouchPhase::Began, 1, at, at);
        director()->getEventDispatcher()->dispatchTouch(eng::TouchPhase::Ended, 1, at, at);
        advance(1.0 / 30.0);
    }
    std::vector<std::string> links() const { return eventsOf("url", "url"); }
    std::vector<std::string> gates() const { return eventsOf("gate", "state"); }
    bool gateOnScreen() const { return director()->getRunningScene()->findDescendant("ParentalGate") != nullptr; }

    eng::Layer* screen = nullptr;
    int screenTouches = 0;
};

TEST_F(ParentalGateTest, TheBackKeyClosesItOpensNothingAndReachesNothingBelow) {
    int keysBelow = 0;
    auto below = eng::EventListenerKeyboard::create();
    below->onKeyReleased = [&](eng::KeyCode, eng::Event*) { ++keysBelow; };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 3);
    ParentalGate::openLink(kLink);
    // One right key goes first, so Back is tried on a half-answered gate.
    tapOn("gateKey1");
    director()->getEventDispatcher()->dispatchKey(eng::KeyCode::Back, true);
    director()->getEventDispatcher()->dispatchKey(eng::KeyCode::Back, false);
    EXPECT_THAT(gates(), ElementsAre("shown", "failed"));
    EXPECT_THAT(links(), IsEmpty());
    EXPECT_EQ(keysBelow, 0);
    advance(1.0 / 30.0);
    EXPECT_FALSE(gateOnScreen());
    // The release alone is enough here, because the listener below counts releases.
    director()->getEventDispatcher()->dispatchKey(eng::KeyCode::Back, false);
    EXPECT_EQ(keysBelow, 1) << "once the gate is gone the back key is the screen's again";
}

TEST_F(ParentalGateTest, AGrownUpTappingTheWordsInOrderOpensTheLink) {
    ParentalGate::openLink(kLink);
    EXPECT_THAT(gates(), ElementsAre("shown"));
    EXPECT_THAT(links(), IsEmpty()) << "nothing opens before the gate is passed";
    for (const char* key : {"gateKey1", "gateKey2", "gateKey3"}) tapOn(key);
    EXPECT_THAT(gates(), ElementsAre("shown", "passed"));
    EXPECT_THAT(links(), ElementsAre(kLink));
    EXPECT_FALSE(gateOnScreen());
    EXPECT_EQ(screenTouches, 0) << "the screen below heard none of the gate's touches";
}

TEST_F(ParentalGateTest, AWrongKeyOrTheCrossClosesItAndOpensNothing) {
    // Each row goes wrong at a different place: a decoy first, a right key too early, a key
    // skipped, a decoy at the last place, and the cross halfway through. "gateKey2" alone must
    // fail although it belongs to the answer, since the order counts too.
    const std::vector<std::vector<std::string>> attempts = {
        {"gateDecoy1"},
        {"gateKey2"},
        {"gateKey1", "gateKey3"},
        {"gateKey1", "gateKey2", "gateDecoy3"},
        {"gateKey1", "gateClose"},
    };
    for (const auto& taps : attempts) {
        SCOPED_TRACE(taps.back());
        // The rows share one stage, so the previous row's "shown" and "failed" must go before the
        // exact comparison below.
        events.clear();
        ParentalGate::openLink(kLink);
        for (const std::string& key : taps) tapOn(key);
        EXPECT_THAT(gates(), ElementsAre("shown", "failed"));
        EXPECT_THAT(links(), IsEmpty());
        advance(1.0 / 30.0);
        EXPECT_FALSE(gateOnScreen());
    }
}

TEST_F(ParentalGateTest, TheQuestionIsThreeDifferentDigitsAmongSixKeys) {
    ParentalGate::openLink(kLink);
    auto* gate = dynamic_cast<ParentalGate*>(director()->getRunningScene()->findDescendant("ParentalGate"));
    ASSERT_NE(gate, nullptr);
    const auto& digits = gate->answer();
    // Digits run from 1 to 9, without zero, and the three comparisons after the loop cover each
    // pair, so no digit may appear twice.
    for (int d : digits) {
        EXPECT_GE(d, 1);
        EXPECT_LE(d, 9);
    }
    EXPECT_NE(digits[0], digits[1]);
    EXPECT_NE(digits[1], digits[2]);
    EXPECT_NE(digits[0], digits[2]);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NE(gate->findDescendant("gateWord" + std::to_string(i)), nullptr);
}

TEST_F(ParentalGateTest, WithTheGateOffALinkOpensAtOnce) {
    GameConfig config;
    config.parentalGate = false;
    // Has to be set before openLink. The link is then recorded within the call, with no frame
    // advanced and no "gate" event.
    setGameConfig(config);
    ParentalGate::openLink(kLink);
    EXPECT_THAT(links(), ElementsAre(kLink));
    EXPECT_THAT(gates(), IsEmpty());
}

}  // namespace
