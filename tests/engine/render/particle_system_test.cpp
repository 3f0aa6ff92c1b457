/*
 * Writes small plist definitions to a temporary folder, creates particle systems from them and
 * checks how many particles live after a known number of frames. Most tests call update()
 * themselves with a fixed step, so the counts follow from rate, life and capacity without any
 * clock. Others put the system on the scene and read pixels, to see where particles are and how
 * they blend. Errors, warnings, starts and stops are observed through the log's counter and trace
 * listeners.
 */
#include "engine/render/particle_system.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/render/particle_definition.h"
#include "engine/platform/temp_dir.h"
#include "render_fixture.h"

namespace eng {
namespace {

using namespace eng::testing;

// At 30 frames a second, 30 steps make one second; the expected counts below are worked out from
// that.
constexpr float kFrame = 1.f / 30.f;

class ParticleSystemTest : public RenderFixture {
protected:
    // Writes a definition of those keys (key, value element) and returns its path.
    std::string define(const std::string& name, const std::vector<std::pair<std::string, std::string>>& keys) {
        std::ofstream out(dir / name);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        // Values go in as raw XML, unescaped and unchecked, which lets a test write a broken
        // element on purpose.
        for (auto& [key, value] : keys) out << "  <key>" << key << "</key>\n  " << value << "\n";
        out << "</dict>\n</plist>\n";
        return dir / name;
    }
    static void steps(ParticleSystem& system, int frames) {
        // Updates the system directly, so it advances whether or not it is on the stage, and
        // nothing is drawn in between.
        for (int i = 0; i < frames; ++i) system.update(kFrame);
    }

    test::TempDir dir;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUntilFullOrStopped) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> keys;
        int frames;
        size_t expected;
        bool stillActive;
    };
    // Where the life is 100 s nothing dies during the run, so the count is the number emitted. At
    // 7.5 a second a frame is owed 0.25 of a particle: 60 frames give 15, but would give none if
    // each frame dropped its fraction. With no rate given, capacity 20 over life 2 s means 10 a
    // second.
    const Case cases[] = {
        {"10 a second for a second", {{"rate", "<real>10</real>"}, {"life", "<real>100</real>"}}, 30, 10, true},
        {"fractions carry over frames", {{"rate", "<real>7.5</real>"}, {"life", "<real>100</real>"}}, 60, 15, true},
        {"capacity caps the count",
         {{"rate", "<real>100</real>"}, {"capacity", "<integer>5</integer>"}, {"life", "<real>100</real>"}}, 30, 5,
         true},
        {"duration ends emission",
         {{"rate", "<real>10</real>"}, {"duration", "<real>0.5</real>"}, {"life", "<real>100</real>"}}, 60, 5, false},
        // Those born in the last 0.55 s are alive: at 1.5, 1.6, ... 2.0 s.
        {"particles die at the end of their life", {{"rate", "<real>10</real>"}, {"life", "<real>0.55</real>"}}, 60,
         6, true},
        {"rate defaults to capacity over life", {{"capacity", "<integer>20</integer>"}, {"life", "<real>2</real>"}},
         30, 10, true},
    };
    for (const Case& c : cases) {
        auto system = ParticleSystem::create(define("p.plist", c.keys));
        EXPECT_TRUE(system->isActive()) << c.name;
        steps(*system, c.frames);
        EXPECT_EQ(system->getParticleCount(), c.expected) << c.name;
        EXPECT_EQ(system->isActive(), c.stillActive) << c.name;
    }
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOnAndResetStartsAgain) {
    auto system = ParticleSystem::create(define("p.plist", {{"rate", "<real>30</real>"}, {"life", "<real>1</real>"}}));
    // 15 frames at 30 a second give 15 particles. After 10 more frames the oldest is still under
    // its 1 s of life, so all remain; 30 frames later even the youngest is about 40 frames old,
    // past 1 s, and none are left.
    steps(*system, 15);
    EXPECT_EQ(system->getParticleCount(), 15u);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    steps(*system, 10);
    EXPECT_EQ(system->getParticleCount(), 15u);
    steps(*system, 30);
    EXPECT_EQ(system->getParticleCount(), 0u);

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    steps(*system, 3);
    EXPECT_EQ(system->getParticleCount(), 3u);
}

TEST_F(ParticleSystemTest, UnreadableDefinitionGivesAnEmptySystemAndAnError) {
    // The missing closing tag makes the whole file malformed, while the next one is well formed
    // but has text where a number belongs. With the missing file, that is three ways to fail, and
    // each must log exactly one error.
    const std::string broken = define("broken.plist", {{"rate", "<real>10"}});
    const std::string wrongType = define("wrong.plist", {{"rate", "<string>fast</string>"}});
    for (const std::string& file : {dir / "missing.plist", broken, wrongType}) {
        // Cleared for each file, so that the count of 1 belongs to this load alone.
        log::resetErrorCount();
        auto system = ParticleSystem::create(file);
        EXPECT_EQ(log::errorCount(), 1u) << file;
        EXPECT_FALSE(system->isActive()) << file;
        steps(*system, 30);
        EXPECT_EQ(system->getParticleCount(), 0u) << file;
        EXPECT_EQ(system->getFileName(), file);
        // An empty system must also survive being drawn, not just updated.
        scene->addChild(system);
        redraw();
        pixelAt(0, 0);  // draws without particles
        system->removeFromParent();
    }
    // The error count belongs to the log and not to the test, so the errors provoked here are
    // cleared before leaving.
    log::resetErrorCount();
}

// A capacity past all reason once took the memory for every particle at load and aborted.
TEST_F(ParticleSystemTest, AWildCapacityIsClampedWithAWarning) {
    size_t warnings = 0;
    // Only log events of level warn are counted; errors are checked separately through the log's
    // own counter.
    int listener = trace::addListener([&](const trace::Event& e) {
        if (e.ev == "log" && e.field("level") && trace::valueText(*e.field("level")) == "warn") ++warnings;
    });
    // None of these can simply be cast to an int: NaN, infinity and 1e30 have no int value, and
    // 1e9 has one but is far too many particles.
    for (const char* capacity : {"nan", "1e9", "1e30", "inf"}) {
        warnings = 0;
        log::resetErrorCount();
        // The enormous rate fills the system in a single frame and the long life keeps it full, so
        // the count after one step is the clamped capacity itself.
        auto system = ParticleSystem::create(define(
            "wild.plist", {{"capacity", std::string("<real>") + capacity + "</real>"}, {"rate", "<real>1e30</real>"},
                           {"life", "<real>100</real>"}}));
        EXPECT_EQ(warnings, 1u) << capacity;
        EXPECT_EQ(log::errorCount(), 0u) << capacity;
        EXPECT_TRUE(system->isActive()) << capacity;
        steps(*system, 1);
        EXPECT_EQ(system->getParticleCount(), size_t(ParticleDefinition::kMaxCapacity)) << capacity;
    }
    // The listener holds a reference to the local warnings, so it must be removed before the
    // function returns.
    trace::removeListener(listener);
}

TEST_F(ParticleSystemTest, ParticlesStayInTheParentsSpaceWhenTheEmitterMoves) {
    // Large red particles that neither move nor fade.
    auto system = ParticleSystem::create(define(
        "still.plist", {{"speed", "<real>0</real>"}, {"rate", "<real>30</real>"}, {"capacity", "<integer>1</integer>"},
                        {"life", "<real>100</real>"}, {"sizeStart", "<real>120</real>"},
                        {"colorStart", "<string>#FF0000FF</string>"}, {"colorEnd", "<string>#FF0000FF</string>"}}));
    auto holder = Node::create();
    holder->setPosition(100, 100);
    holder->addChild(system);
    system->setPosition(100, 200);  // (200, 300) in design space
    scene->addChild(holder);
    // The particle is born here, before the emitter moves, at 100 + 100, 100 + 200 in design
    // space. Capacity 1 keeps a second one from appearing at the new place.
    steps(*system, 1);
    ASSERT_EQ(system->getParticleCount(), 1u);
    // The emitter is now at 500, 700. The particle must still show at 200, 300, and the new place
    // must stay black.
    system->setPosition(400, 600);
    EXPECT_TRUE(near(pixelAt(200, 300), kRed, 40)) << pixelAt(200, 300);
    EXPECT_TRUE(near(pixelAt(500, 700), {0, 0, 0, 255})) << pixelAt(500, 700);

    // The parent's own movement carries its particles along.
    holder->setPosition(200, 100);
    redraw();
    // The holder moved 100 to the right, and the particle went with it from x 200 to 300.
    EXPECT_TRUE(near(pixelAt(300, 300), kRed, 40)) << pixelAt(300, 300);
}

// A script sees each restart and stop the game asks for, by the system's name; being born
// emitting is not one of them.
TEST_F(ParticleSystemTest, RestartsAndStopsAreTracedByName) {
    std::vector<std::string> seen;
    // The name is the event's main value and the action its second field. Listening begins before
    // the system is created, so a start traced at birth would show up as an extra entry.
    int listener = trace::addListener([&seen](const trace::Event& e) {
        if (e.ev == "particle") seen.push_back(e.mainValue() + " " + trace::valueText(e.fields.at(1).second));
    });
    auto system = ParticleSystem::create(define("p.plist", {{"rate", "<real>30</real>"}}));
    system->setName("fingerTrail");
    system->stopSystem();
    system->resetSystem();
    trace::removeListener(listener);
    EXPECT_EQ(seen, (std::vector<std::string>{"fingerTrail stop", "fingerTrail start"}));
}

TEST_F(ParticleSystemTest, SystemOnTheStageIsSteppedByTheDirector) {
    auto system = ParticleSystem::create(define("p.plist", {{"rate", "<real>30</real>"}, {"life", "<real>10</real>"}}));
    scene->addChild(system);
    // The test never calls update() here: ten Director steps at 30 a second must bring ten
    // particles by themselves.
    for (int i = 0; i < 10; ++i) Director::getInstance()->step(kFrame);
    EXPECT_EQ(system->getParticleCount(), 10u);
}

TEST_F(ParticleSystemTest, AdditiveParticlesAddTheirLight) {
    auto dim = solidSprite({0, 0, 200, 255}, 640, 960);
    dim->setPosition(320, 480);
    // Added before the particles, so it lies beneath them.
    scene->addChild(dim);
    auto system = ParticleSystem::create(define(
        "glow.plist", {{"speed", "<real>0</real>"}, {"rate", "<real>30</real>"}, {"capacity", "<integer>1</integer>"},
                       {"life", "<real>100</real>"}, {"sizeStart", "<real>120</real>"}, {"additive", "<true/>"},
                       {"colorStart", "<string>#FF0000FF</string>"}, {"colorEnd", "<string>#FF0000FF</string>"}}));
    system->setPosition(320, 480);
    scene->addChild(system);
    steps(*system, 1);
    Color4B centre = pixelAt(320, 480);
    // Opaque red drawn the ordinary way would replace the blue of 200. Added light keeps both, so
    // the pixel must be high in red and blue at once.
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(centre.b, 190) << "the blue below still shows through";
}

}  // namespace
}  // namespace eng
