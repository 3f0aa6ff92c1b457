// The launch in one process: the policy screen's writes, the splash's logo, sound and particles,
// and the change to the main menu 6 s after the splash was built.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/platform/http_client.h"
#include "engine/platform/settings.h"
#include "engine/render/particle_system.h"
#include "game/screens/screen_fixture.h"
#include "game/support/silent_server.h"

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// The policy screen is built at 0 s and hands over at once; the splash is built at 0.1 s and its
// entry fade ends at 0.6 s.
constexpr double kSplashBuilt = 0.1;
constexpr double kSplashFadeEnd = 0.6;

class LaunchTest : public ScreenTest {
protected:
    void launch() {
        // The error count belongs to the log and not to this fixture, so errors from earlier tests
        // must not be counted against this launch.
        eng::log::resetErrorCount();
        app_.applicationDidFinishLaunching();
    }

    // "key=value" for every write, in order.
    std::vector<std::string> writes() const {
        std::vector<std::string> all;
        for (const auto& e : events)
            if (e.ev == "setting")
                all.push_back(e.mainValue() + "=" + eng::trace::valueText(*e.field("value")));
        return all;
    }

    // `count` writes from the first write of `first` on.
    std::vector<std::string> writesFrom(const std::string& first, size_t count) const {
        // The key is matched together with its equals sign at the start of the entry, so a key
        // that merely begins with the same letters is passed over. The result is one unbroken run:
        // a foreign write in between shows up as a mismatch. It is shorter than count when the
        // writes run out, and empty when the key was never written.
        std::vector<std::string> all = writes();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].rfind(first + "=", 0) == 0)
                return {all.begin() + i, all.begin() + std::min(all.size(), i + count)};
        return {};
    }

    // Gives the first matching event's time, or -1, which no expected launch time comes near.
    double timeOf(const std::string& kind, const std::string& value) const {
        for (const auto& e : events)
            if (e.ev == kind && e.mainValue() == value) return e.t;
        return -1.0;
    }

    eng::ParticleSystem* podium() const { return dynamic_cast<eng::ParticleSystem*>(find("podiumParticle")); }

    GameApp app_;
};

TEST_F(LaunchTest, EachRunStartsFromTheSameSettingsWrittenInOrder) {
    // What a previous run may have left behind.
    eng::UserDefault* table = eng::UserDefault::getInstance();
    // Each value differs from the one the launch has to write, so a setting that was left alone
    // would keep the old run's choice.
    table->setBoolForKey("soundState", false);
    table->setBoolForKey("scaleY", true);
    table->setIntegerForKey("adData", 100);
    table->setBoolForKey("bannerAllowed", true);
    table->setBoolForKey("touchState", false);
    table->setIntegerForKey("useCase", 3);
    table->setStringForKey("rulesMetaResponce", "old text");
    table->setBoolForKey("downloadExitImageComplete", true);
    // The lines above are writes as well, and writesFrom() starts at the first match: without this
    // it would find "scaleY=true" from the preparation.
    events.clear();

    launch();
    const std::vector<std::string> policy = {
        "scaleY=false",    "adData=0",        "soundState=true",     "effectState=true",
        "firstStart=true", "touchState=true", "bannerAllowed=false", "useCase=2",
        "load=5",          "show=1",          "isAdLoaded=false"};
    EXPECT_THAT(writesFrom("scaleY", policy.size()), ElementsAreArray(policy));
    EXPECT_EQ(runningSceneName(), "Policy");

    // Leaves only the splash's own writes for the second list.
    events.clear();
    advance(kSplashBuilt);
    ASSERT_EQ(runningSceneName(), "Splash");
    const std::vector<std::string> splash = {"rulesMetaResponce=NULL",
                                             "rulesExitMetaResponce=NULL",
                                             "exitImagePath=NULL",
                                             "adImagePath=NULL",
                                             "newImagePath=NULL",
                                             "laodingImages=true",
                                             "downloadAdImageComplete=false",
                                             "downloadExitImageComplete=false",
                                             "downloadThumbImageComplete=false"};
    EXPECT_THAT(writesFrom("rulesMetaResponce", splash.size()), ElementsAreArray(splash));
    EXPECT_NEAR(timeOf("scene", "Splash"), kSplashBuilt, 1e-3);
}

TEST_F(LaunchTest, TheLogoSoundsWithThePodiumParticlesOneSecondAfterTheSplashFade) {
    launch();
    advance(kSplashBuilt);
    EXPECT_FALSE(podium()->isActive());

    // Brings the clock to 0.7 s, just past the end of the fade, when the logo's timeline has
    // started.
    advance(kSplashFadeEnd - kSplashBuilt + 0.1);
    EXPECT_THAT(eventsOf("anim", "name"), ElementsAreArray({"timeLineSN"}));
    // Now at 1.5 s, a tenth before the sound is due; the next step reaches 1.6 s, which is the
    // fade's end plus 1 s.
    advance(0.8);
    EXPECT_FALSE(podium()->isActive());
    EXPECT_THAT(sounds(), IsEmpty());

    advance(0.1);
    EXPECT_THAT(sounds(), ElementsAreArray({"allPubSounds/vexa.mp3"}));
    EXPECT_NEAR(timeOf("effect", "allPubSounds/vexa.mp3"), kSplashFadeEnd + 1.0, 1e-3);
    EXPECT_TRUE(podium()->isActive());
    EXPECT_FALSE(dynamic_cast<eng::ParticleSystem*>(find("candyParticle"))->isActive())
        << "the candy stays stopped";
}

TEST_F(LaunchTest, ARequestUnansweredAfterFiveSecondsIsDroppedAndTheMenuStillOpensAtSix) {
    SilentServer server;
    launch();
    advance(kSplashBuilt);
    bool answered = false;
    // Sent at 0.1 s, as the splash is built. The count of exactly 1 below shows that no other
    // request is waiting, so the later drop to 0 can only be this one.
    eng::HttpClient::getInstance()->send(
        {server.url("/promo.txt"), "promo", [&](const eng::HttpResponse&) { answered = true; }});
    ASSERT_EQ(eng::HttpClient::getInstance()->pendingCount(), 1u);

    // Stops one thirtieth of a second short of the limit, so the next small step shows the request
    // being dropped at 5 s and not earlier.
    advance(5.0 - 1.0 / 30.0);
    EXPECT_EQ(eng::HttpClient::getInstance()->pendingCount(), 1u) << "still waiting just before 5 s";
    EXPECT_EQ(runningSceneName(), "Splash");
    advance(1.0 / 30.0);
    EXPECT_EQ(eng::HttpClient::getInstance()->pendingCount(), 0u);
    EXPECT_THAT(logLines(), testing::Contains("load next scene crash"));

    // The same approach for the scene change: still the splash just before 6 s after it was built,
    // the menu one step later, at 6.1 s on the clock.
    advance(1.0 - 1.0 / 30.0);
    EXPECT_EQ(runningSceneName(), "Splash");
    advance(1.0 / 30.0);
    EXPECT_EQ(runningSceneName(), "MainMenu");
    EXPECT_NEAR(timeOf("scene", "MainMenu"), kSplashBuilt + 6.0, 1e-3);
    EXPECT_TRUE(director()->isInTransition()) << "through the 0.5 s fade";
    advance(1.0);
    // Dropping the request does not call its callback, not even in the second after the menu has
    // opened.
    EXPECT_FALSE(answered);
}

TEST_F(LaunchTest, BuildsFromItsArtWithNoNameMissing) {
    launch();
    // Runs to 8.1 s, about 2 s past the menu's opening, so the menu's build and its fade are
    // covered by the error count too.
    advance(kSplashBuilt + 8.0);
    EXPECT_EQ(runningSceneName(), "MainMenu");
    EXPECT_EQ(eng::log::errorCount(), 0u) << "a file, child or animation of the launch is missing";
}

}  // namespace
