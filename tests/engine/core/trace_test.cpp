/*
 * Tests the trace by listening to it: the fixture's listener copies the events into a vector, and
 * a test emits, logs or changes a node and then compares what arrived. The formatting tests build
 * Event values directly and emit nothing. Where time matters, a test advances the game itself
 * through the director or frames, since an event bears the game time at which it was emitted.
 */
#include "engine/core/trace.h"

#include <SDL.h>

#include <thread>

#include "engine/core/action.h"
#include "engine/core/log.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "stage.h"

namespace eng::testing {
namespace {

class TraceTest : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        // Listening starts once the stage is up, so events sent while it was being set up are not
        // recorded and a test begins with an empty list.
        id = trace::addListener([this](const trace::Event& e) { events.push_back(e); });
    }
    void TearDown() override {
        // The listener holds this fixture's address, so it has to go before the fixture does.
        trace::removeListener(id);
        Stage::TearDown();
    }
    std::vector<trace::Event> events;
    int id = 0;
};

TEST_F(TraceTest, EventsCarryGameTimeAndKeepTheirFieldOrder) {
    director()->step(1.5f);
    trace::emit("scene", {{"name", std::string("MainMenu")}});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].toJson(), R"({"t":1.5,"ev":"scene","name":"MainMenu"})");
    EXPECT_EQ(events[0].mainValue(), "MainMenu");
}

TEST_F(TraceTest, ValuesAreWrittenAsCompactJson) {
    struct Case {
        trace::Value value;
        const char* json;
        const char* text;
    };
    const Case cases[] = {
        {std::string("say \"hi\"\\now"), R"("say \"hi\"\\now")", "say \"hi\"\\now"},
        {std::string("line\nbreak\t\x01"), R"("line\u000abreak\u0009\u0001")", "line\nbreak\t\x01"},
        {std::string("mari\xc3\xa9\xc3\xa9"), "\"mari\xc3\xa9\xc3\xa9\"", "mari\xc3\xa9\xc3\xa9"},
        {std::string("\xf0\x9f\x8c\xb8 \xe2\x82\xac"), "\"\xf0\x9f\x8c\xb8 \xe2\x82\xac\"", "\xf0\x9f\x8c\xb8 \xe2\x82\xac"},
        // Bytes that are no UTF-8: a stray one, a cut-off sequence, an overlong form, a surrogate.
        {std::string("a\xff|\xc3|\xe2\x82|\xc0\xaf|\xed\xa0\x80"),
         R"("a\u00ff|\u00c3|\u00e2\u0082|\u00c0\u00af|\u00ed\u00a0\u0080")", "a\xff|\xc3|\xe2\x82|\xc0\xaf|\xed\xa0\x80"},
        {0.1, "0.1", "0.1"},
        {2.0, "2", "2"},
        {-0.75, "-0.75", "-0.75"},
        {1.0 / 3.0, "0.3333333333333333", "0.3333333333333333"},
        {1e-7, "1e-07", "1e-07"},
        {int64_t(-42), "-42", "-42"},
        {true, "true", "true"},
        {false, "false", "false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        trace::Event e{0.0, "x", {{"v", c.value}}};
        EXPECT_EQ(e.toJson(), std::string(R"({"t":0,"ev":"x","v":)") + c.json + "}");
        EXPECT_EQ(e.mainValue(), c.text);
    }
}

TEST_F(TraceTest, TimeIsRoundedToATenthOfAMillisecond) {
    // 1.23456 s is 12345.6 tenths of a millisecond, which rounds to 12346 and prints as 1.2346;
    // 10.00001 rounds back to 10 and loses its fraction.
    const std::pair<double, const char*> cases[] = {{1.23456, "1.2346"}, {0.0, "0"}, {10.00001, "10"}, {2.5, "2.5"}};
    for (auto [t, text] : cases) {
        trace::Event e{t, "x", {}};
        EXPECT_EQ(e.toJson(), std::string(R"({"t":)") + text + R"(,"ev":"x"})");
    }
}

TEST_F(TraceTest, FieldsAreFoundByName) {
    trace::Event e{0.0, "tap", {{"x", 1.0}, {"node", std::string("Bride")}}};
    ASSERT_NE(e.field("node"), nullptr);
    EXPECT_EQ(trace::valueText(*e.field("node")), "Bride");
    EXPECT_EQ(e.field("y"), nullptr);
    EXPECT_EQ(trace::Event{}.mainValue(), "");
}

TEST_F(TraceTest, AListenerMayEmitAndRemoveListenersWhileBeingCalled) {
    std::vector<std::string> second;
    // Declared before echo and captured by reference, since the second listener gets its id after
    // echo has been registered.
    int secondId = 0;
    int echo = trace::addListener([&](const trace::Event& e) {
        if (e.ev == "ping") trace::emit("pong");
        if (e.ev == "pong") trace::removeListener(secondId);
    });
    secondId = trace::addListener([&](const trace::Event& e) { second.push_back(e.ev); });
    trace::emit("ping");
    // echo refers to locals of this test, so it is removed here, before they go out of scope.
    trace::removeListener(echo);
    // Every listener sees ping before pong; the second was removed while pong went round.
    std::vector<std::string> first;
    for (auto& e : events) first.push_back(e.ev);
    EXPECT_EQ(first, (std::vector<std::string>{"ping", "pong"}));
    EXPECT_EQ(second, (std::vector<std::string>{"ping"}));
}

TEST_F(TraceTest, LogLinesGoToTheTraceAndErrorsAreCounted) {
    // The count outlives a single test, so it is cleared to make the exact check below hold.
    log::resetErrorCount();
    log::info("sound", "playing %s at %d%%", "bell.mp3", 80);
    std::string longText(2000, 'x');
    log::error("texture", "missing image %s", longText.c_str());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].toJson(), R"({"t":0,"ev":"log","tag":"sound","level":"info","text":"playing bell.mp3 at 80%"})");
    EXPECT_EQ(trace::valueText(*events[1].field("text")), "missing image " + longText);
    EXPECT_EQ(trace::valueText(*events[1].field("level")), "error");
    EXPECT_EQ(log::errorCount(), 1u);
}

TEST_F(TraceTest, ALineLoggedOnAnotherThreadJoinsTheTraceOnTheNextFrame) {
    log::resetErrorCount();
    std::thread host([] { log::error("jni", "from the host"); });
    // Joined before any check, so the count already includes the error, while its event still
    // waits for the main thread's next step.
    host.join();
    EXPECT_EQ(log::errorCount(), 1u);
    EXPECT_TRUE(events.empty());
    director()->step(kFrame);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(trace::valueText(*events[0].field("text")), "from the host");
}

// What a child would see change, as the trace writes it ("ev main value").
std::vector<std::string> appearanceLines(const std::vector<trace::Event>& events) {
    // The second field is read with at(1), so an appearance event with fewer than two fields would
    // throw instead of slipping by. For a colour event the pieces join as "colour vase
    // 130,130,130".
    std::vector<std::string> lines;
    for (const auto& e : events)
        if (e.ev == "texture" || e.ev == "colour" || e.ev == "visible")
            lines.push_back(e.ev + " " + e.mainValue() + " " + trace::valueText(e.fields.at(1).second));
    return lines;
}

std::shared_ptr<Texture> picture(const char* key) {
    // Each call makes a new texture over a new 4 by 4 surface, so two calls with one key give
    // different objects of the same name.
    return std::make_shared<Texture>(key, SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32), false);
}

TEST_F(TraceTest, ANamedNodeOnTheStageTracesEachRealChangeOfWhatItShows) {
    auto a = picture("a.png");
    auto sprite = Sprite::createWithTexture(a);
    sprite->setName("vase");
    Node* vase = scene->addChild(sprite);
    Node* anonymous = scene->addChild(Node::create());
    auto offStage = Node::create();
    offStage->setName("spare");

    auto* s = static_cast<Sprite*>(vase);
    vase->setVisible(false);
    vase->setVisible(false);  // no change: nothing
    vase->setVisible(true);
    vase->setColor({130, 130, 130});
    vase->setColor({130, 130, 130});
    s->setTexture(a);  // the picture it shows already
    s->setTexture(picture("b.png"));
    s->setTexture(picture("b.png"));  // the same name over new pixels: taken again
    anonymous->setVisible(false);
    offStage->setVisible(false);
    offStage->setColor({1, 2, 3});
    EXPECT_EQ(appearanceLines(events), (std::vector<std::string>{"visible vase false", "visible vase true",
                                                                 "colour vase 130,130,130", "texture vase b.png",
                                                                 "texture vase b.png"}));
}

TEST_F(TraceTest, ATintIsTracedWhereItComesToRestNotOnEveryFrameOfItsWay) {
    Node* lock = scene->addChild(Node::create());
    lock->setName("lock");
    lock->runAction(act::sequence({act::tintTo(0.5f, 130, 130, 130), act::tintTo(0.5f, 255, 255, 255)}));
    frames(40);
    std::vector<std::string> lines = appearanceLines(events);
    EXPECT_EQ(lines, (std::vector<std::string>{"colour lock 130,130,130", "colour lock 255,255,255"}));
    ASSERT_EQ(events.size(), 2u);
    // Tints finish on a frame, not between frames, so the time is allowed to be off by one.
    EXPECT_NEAR(events[0].t, 0.5, kFrame);
    EXPECT_NEAR(events[1].t, 1.0, kFrame);
}

TEST_F(TraceTest, TheScreenFadingOutIsNoLongerTraced) {
    Node* leaving = scene->addChild(Node::create());
    leaving->setName("old");
    auto next = Scene::create();
    Node* coming = next->addChild(Node::create());
    coming->setName("new");
    director()->replaceSceneWithFade(next, 1.f, Color3B::black());
    frames(2);
    // Two frames leave the one-second fade unfinished. Both nodes are still running, so that state
    // alone cannot explain why just the new one is traced.
    ASSERT_TRUE(leaving->isRunning() && coming->isRunning());
    leaving->setVisible(false);
    coming->setVisible(false);
    EXPECT_EQ(appearanceLines(events), (std::vector<std::string>{"visible new false"}));
}

}  // namespace
}  // namespace eng::testing
