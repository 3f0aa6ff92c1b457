/*
 * Opens the level map on a test stage and checks its timed opening, its ten stops and its home
 * button. A test opens the map, advances to the moment when touches are given back, taps a node by
 * name or an empty spot, and reads the recorded sounds, log lines and scene change. The click
 * burst's position serves as the sign that the map heard a touch, because a miss makes no sound.
 */
#include "screens/GamePlaySceneSelection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "base/stored_settings.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "game/screens/screen_fixture.h"
#include "screens/LevelUp.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The opening: the exit menu gives touches back 3 s after the map entered; the board comes in
// at 2 s and the hand moves at 4.5 s.
constexpr double kTouchesBack = 3.0;
constexpr double kHandMoves = 4.5;

class MapTest : public ScreenTest {
protected:
    // The error count is cleared before the scene is created, so it covers this map alone. The
    // director holds the scene, and the returned raw pointer is good as long as that scene lives.
    // It is null if the scene has no such child.
    GamePlaySceneSelection* openMap() {
        eng::log::resetErrorCount();
        auto scene = GamePlaySceneSelection::createScene();
        director()->runWithScene(scene);
        return dynamic_cast<GamePlaySceneSelection*>(scene->getChildByName("GamePlaySceneSelection"));
    }
    static eng::ParticleSystem* clickBurst() { return dynamic_cast<eng::ParticleSystem*>(find("clickParticle")); }
};

TEST_F(MapTest, BuildsFromItsArtWithNoNameMissing) {
    ASSERT_NE(openMap(), nullptr);
    // Runs 1 s past the hand's first move, so that names looked up late in the opening are counted
    // as well.
    advance(kHandMoves + 1.0);
    EXPECT_EQ(eng::log::errorCount(), 0u) << "a file, child or animation the map names is missing";
}

TEST_F(MapTest, TouchesWaitForTheExitMenusHoldEvenOnAStop) {
    GamePlaySceneSelection* map = openMap();
    // At 2.9 s the hold is still on. One tap goes to a stop and one to an empty spot, and neither
    // may leave a trace, so the burst must still be at its starting place.
    advance(kTouchesBack - 0.1);
    EXPECT_TRUE(map->isReady()) << "ready at once; the touch flag is what holds touches back";
    tap(middleOf(find("No0")));
    tap(eng::Vec2(600.f, 880.f));
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_EQ(clickBurst()->getPosition(), eng::Vec2(320.f, 480.f)) << "not even the burst";
    EXPECT_FALSE(clickBurst()->isActive());
    EXPECT_FALSE(director()->isInTransition());

    advance(0.1);
    EXPECT_EQ(setting("touchState"), "true");
    // Another 1.5 s brings the clock from 3.0 to 4.5 s, when the hand's animation has to be on
    // record.
    advance(kHandMoves - kTouchesBack);
    EXPECT_THAT(eventsOf("anim", "name"), Contains("point0"));
}

TEST_F(MapTest, AMissBurstsUnderTheFingerAndStaysSilent) {
    openMap();
    advance(kTouchesBack);
    tap(eng::Vec2(600.f, 880.f));
    EXPECT_EQ(clickBurst()->getPosition(), eng::Vec2(600.f, 880.f));
    EXPECT_TRUE(clickBurst()->isActive());
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_FALSE(director()->isInTransition());
}

// Every stop is open whatever the stored progress: it starts its level by the popup's table, or
// says that the level is not there yet and leaves the map as it was.
TEST_F(MapTest, EveryStopStartsItsLevelOrSaysItIsNotThereYet) {
    for (int stop = 0; stop < 10; ++stop) {
        SCOPED_TRACE("stop No" + std::to_string(stop));
        // A stop that starts its level leaves the map, so each round needs a new stage. The stored
        // position is 3 in each round, which puts stops on both sides of it.
        freshStage();
        stored::HandPointerPosition.set(3);
        GamePlaySceneSelection* map = openMap();
        advance(kTouchesBack);
        tap(middleOf(find("No" + std::to_string(stop))));

        // Stops count from 0 and levels from 1: stop No4 asks for level 5.
        const unsigned level = unsigned(stop + 1);
        EXPECT_EQ(map->getSelectedLevel(), stop);
        EXPECT_THAT(logLines(), Contains("selected  = " + std::to_string(stop)));
        // The expected branch comes from the popup's own table, so the test follows when a level
        // is added there. During the change of scene, the running scene is already the new one.
        if (LevelUp::hasActivity(level)) {
            EXPECT_THAT(sounds(), ElementsAre("sounds/selection.mp3"));
            EXPECT_TRUE(director()->isInTransition());
            EXPECT_EQ(runningSceneName(), LevelUp::activityName(level));
        } else {
            EXPECT_THAT(logLines(), Contains("level " + std::to_string(level) + " is not there yet"));
            EXPECT_THAT(sounds(), IsEmpty());
            EXPECT_FALSE(director()->isInTransition());
            tap(eng::Vec2(600.f, 880.f));
            EXPECT_EQ(clickBurst()->getPosition(), eng::Vec2(600.f, 880.f)) << "the map still listens";
        }
    }
}

TEST_F(MapTest, HomeSilencesTheMapAndFadesAway) {
    GamePlaySceneSelection* map = openMap();
    advance(kTouchesBack);
    tap(middleOf(find("homeButton")));
    EXPECT_EQ(countOf("effects_stopped"), 1);
    EXPECT_THAT(sounds(), ElementsAre("sounds/selection.mp3"));
    EXPECT_TRUE(director()->isInTransition());
    // The old scene is still held while it fades out, so the map can be examined there. At 3.0 s
    // the hand's move is yet to come, and a running action count of 0 shows that nothing is left
    // on the map to play during the fade.
    EXPECT_EQ(director()->getOutgoingScene()->getChildByName("GamePlaySceneSelection"), map);
    EXPECT_EQ(map->getNumberOfRunningActions(), 0u);
}

}  // namespace
