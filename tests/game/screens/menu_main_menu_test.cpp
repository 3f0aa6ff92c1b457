// The main menu on its own stage: music and the sound button, the intro's timing, and the play
// and more-games buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/promotion/without_gate.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "engine/render/menu.h"
#include "engine/render/particle_system.h"
#include "game/screens/screen_fixture.h"
#include "screens/MainMenu.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// One step of the stage: the fixture's advance() and tap() both run frames of 1/30 s, so the waits
// below are counted in whole frames, and 2.5 s is 75 of them.
constexpr double kFrame = 1.0 / 30.0;
// The buttons have come in ("itemCome" starts at 1 s); the loops start only at 4 s.
constexpr double kButtonsIn = 2.5;

class MainMenuTest : public ScreenTest {
protected:
    // As a fixture member it is built before SetUp and destroyed after TearDown, so it covers the
    // whole test, including the scene's teardown.
    WithoutParentalGate noGate;  // the gate has tests of its own
    // Run first, without a fade: the menu enters and finishes its entry at once.
    void openMenu() { director()->runWithScene(MainMenu::createScene()); }

    // (time, name) of every animation started.
    std::vector<std::pair<double, std::string>> animations() const {
        std::vector<std::pair<double, std::string>> all;
        // Joins both halves into one string such as "Breathing@Ch1", so a single comparison checks
        // the animation and the node it runs on.
        for (const auto& e : events)
            if (e.ev == "anim")
                all.emplace_back(e.t, e.mainValue() + "@" + eng::trace::valueText(*e.field("node")));
        return all;
    }
};

struct SoundCase {
    bool musicOn;
    const char* picture;
};

class MainMenuSoundTest : public MainMenuTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(MainMenuSoundTest, EnteringStartsTheMusicOnlyWhenItIsOnAndTheButtonShowsTheChoice) {
    // Must be stored before openMenu(), because the menu enters within that call and the music is
    // decided there.
    eng::UserDefault::getInstance()->setBoolForKey("soundState", GetParam().musicOn);
    openMenu();
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    EXPECT_EQ(audio->isBackgroundMusicPlaying(), GetParam().musicOn);
    // The whole list is compared, so with music on a second start would fail, and with music off a
    // start that was stopped at once would fail too.
    std::vector<std::string> started = eventsOf("music", "file");
    EXPECT_EQ(started,
              GetParam().musicOn ? std::vector<std::string>{"sounds/bg.mp3"} : std::vector<std::string>{});
    auto* button = dynamic_cast<eng::MenuItemImage*>(find("soundButton"));
    // The cast gives null for a node of another type as well as for a missing one; the ASSERT ends
    // the test before the pointer is used.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalImage()->getFileName(), GetParam().picture);
    EXPECT_EQ(middleOf(button), eng::Vec2(60.f, 870.f));
    EXPECT_THAT(sentNames(), ElementsAre("hideAd")) << "the menu never shows the banner";
}

INSTANTIATE_TEST_SUITE_P(Choice, MainMenuSoundTest,
                         ::testing::Values(SoundCase{true, "soundOn.png"}, SoundCase{false, "soundOff.png"}));

TEST_F(MainMenuTest, TheIntroComesInStepsAndSettlesIntoLoops) {
    openMenu();
    EXPECT_THAT(sounds(), ElementsAre("sounds/welcome.mp3"));
    advance(6.0);
    // The characters breathe from the start; then the items, the title, and every loop at once.
    std::vector<std::pair<double, std::string>> expected = {
        {0.0, "Breathing@Ch1"},   {0.0, "Breathing@Ch2"},   {1.0, "itemCome@MainMenu"},
        {1.5, "TitleCome@Title"}, {4.0, "MainAni0@Ch1"},    {4.0, "MainAni0@Ch2"},
        {4.0, "playAni@Play"},    {4.0, "moreAni@moreFun"}, {4.0, "TitleAni@Title"}};
    std::vector<std::pair<double, std::string>> seen = animations();
    // An ASSERT, since the loop indexes both lists by the same i. Entries that share a time must
    // also come in the listed order.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].second, expected[i].second);
        // Starts fall on frame boundaries, so half a frame absorbs rounding but still rejects a
        // start that is one frame early or late.
        EXPECT_NEAR(seen[i].first, expected[i].first, kFrame / 2) << seen[i].second;
    }
}

TEST_F(MainMenuTest, PlayAnswersBeforeTheIntroEndsAndLeadsToTheMapAfterABurstOfStars) {
    openMenu();
    advance(kButtonsIn);
    auto* star = dynamic_cast<eng::ParticleSystem*>(find("star"));
    ASSERT_NE(star, nullptr);
    EXPECT_FALSE(star->isActive());

    tap(middleOf(find("Play")));
    EXPECT_THAT(sounds(), ElementsAre("sounds/welcome.mp3", "sounds/selection.mp3"));
    EXPECT_EQ(countOf("effects_stopped"), 1);
    EXPECT_EQ(setting("touchState"), "false");
    EXPECT_EQ(director()->getEventDispatcher()->listenerCount(), 0u) << "no second tap reaches anything";
    EXPECT_TRUE(star->isActive());

    // The tap already stepped one frame after the finger went down. These 28 make 29, still short
    // of a second; the next single frame is the 30th and brings the change.
    advance(1.0 - 2 * kFrame);
    EXPECT_EQ(runningSceneName(), "MainMenu");
    advance(kFrame);
    EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
    // The map is already the running scene while the transition to it is still under way, so both
    // are checked on the same frame.
    EXPECT_TRUE(director()->isInTransition());
}

TEST_F(MainMenuTest, MoreGamesOpensThePublisherPageAndTheMenuStays) {
    openMenu();
    advance(kButtonsIn);
    tap(middleOf(find("moreFun")));
    EXPECT_THAT(eventsOf("url", "url"), ElementsAre("market://search?q=pub:Pellavine%20Studio"));
    EXPECT_THAT(sounds(), ElementsAre("sounds/welcome.mp3", "sounds/selection.mp3"));
    EXPECT_EQ(setting("touchState"), "true");
    // Twice the delay that Play needs, so a scene change started by mistake would have shown by
    // now.
    advance(2.0);
    EXPECT_EQ(runningSceneName(), "MainMenu");
    EXPECT_FALSE(director()->isInTransition());
}

TEST_F(MainMenuTest, ATouchOnBothButtonsOpensTheStoreAndStillStartsTheWayToTheMap) {
    openMenu();
    advance(kButtonsIn);
    eng::Node* play = find("Play");
    // Puts one button on top of the other so that a single tap falls on both.
    find("moreFun")->setPosition(play->getPosition());
    tap(middleOf(play));
    EXPECT_THAT(eventsOf("url", "url"), ElementsAre("market://search?q=pub:Pellavine%20Studio"));
    // Opening the store alone leaves this at "true", so "false" shows that Play answered the same
    // tap.
    EXPECT_EQ(setting("touchState"), "false");
    advance(1.0);
    EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
}

TEST_F(MainMenuTest, WhileTouchesAreHeldBackNoButtonAnswers) {
    openMenu();
    advance(kButtonsIn);
    // Written once the menu is open and the buttons are in place, so nothing stored on entry can
    // replace it and the silence comes from the flag, not from buttons still on their way.
    eng::UserDefault::getInstance()->setBoolForKey("touchState", false);
    tap(middleOf(find("moreFun")));
    tap(middleOf(find("Play")));
    advance(2.0);
    EXPECT_THAT(eventsOf("url", "url"), IsEmpty());
    EXPECT_THAT(sounds(), Not(Contains("sounds/selection.mp3")));
    EXPECT_EQ(runningSceneName(), "MainMenu");
}

TEST_F(MainMenuTest, TheFingerTrailFollowsAClaimedTouchAndStopsAtItsEnd) {
    openMenu();
    auto* trail = dynamic_cast<eng::ParticleSystem*>(find("fingerParticle"));
    ASSERT_NE(trail, nullptr);
    eng::EventDispatcher* dispatcher = director()->getEventDispatcher();
    // Away from every button (the privacy button sits in the bottom left corner).
    dispatcher->dispatchTouch(eng::TouchPhase::Began, 1, {20.f, 480.f}, {20.f, 480.f});
    // The second point is the same spot with y measured from the opposite edge: 960 - 520 = 440.
    // The first touch lies at half height, 480, so its two points are equal. No frame runs between
    // these calls, so the trail has to move while the touch is being handled.
    dispatcher->dispatchTouch(eng::TouchPhase::Moved, 1, {100.f, 520.f}, {100.f, 440.f});
    EXPECT_EQ(trail->getPosition(), eng::Vec2(100.f, 520.f));
    dispatcher->dispatchTouch(eng::TouchPhase::Ended, 1, {100.f, 520.f}, {100.f, 440.f});
    EXPECT_FALSE(trail->isActive());
}

TEST(PublisherStoreLink, KeepsThePublisherOneQueryValue) {
    struct Case {
        const char* publisher;
        const char* link;
    };
    // Letters, digits, "-", "_", "." and "~" stay as they are, and every other byte becomes % and
    // two hex digits. An unescaped "&" or "#" would end the query value early. The two UTF-8 bytes
    // of one accented letter are escaped separately, as %C3%AB.
    for (const Case& c : std::vector<Case>{
             {"Pellavine", "market://search?q=pub:Pellavine"},
             {"Pellavine Studio", "market://search?q=pub:Pellavine%20Studio"},
             {"Tiny & Co#1?x=y", "market://search?q=pub:Tiny%20%26%20Co%231%3Fx%3Dy"},
             {"Zo\xC3\xAB_Games-2.0~", "market://search?q=pub:Zo%C3%AB_Games-2.0~"},
             {"", "market://search?q=pub:"},
         })
        EXPECT_EQ(publisherStoreLink(c.publisher), c.link) << c.publisher;
}

TEST_F(MainMenuTest, BuildsFromItsArtWithNoNameMissing) {
    // The count is cleared first so that errors logged before the menu is built do not fail this
    // test.
    eng::log::resetErrorCount();
    openMenu();
    // Runs past the 4 s mark where the loops start, so animations named only there are looked up
    // as well.
    advance(5.0);
    EXPECT_EQ(eng::log::errorCount(), 0u) << "a file, child or animation the menu names is missing";
}

}  // namespace
