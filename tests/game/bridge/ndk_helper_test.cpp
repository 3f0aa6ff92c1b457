/*
 * Exercises the message bridge in both directions: calls turned into JSON text for the host, and
 * host text parsed, converted and handed to registered selectors. Incoming text goes through
 * receive(), which looks its method name up in the shared NDKHelper::selectorList; a match runs at
 * a later action step, so the tests advance time before they count calls. The banner report is
 * handled apart from that path: the bridge stores the height itself once the name is registered.
 * Bad text must stop at the parser, leaving one error line and no other effect.
 */
#include "bridge/ndk_helper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "bridge/send_message.h"
#include "engine/core/node.h"
#include "game/support/frame_fixture.h"

using eng::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

namespace {

// A node that records what its selector was called with.
class Listener : public eng::Node {
public:
    // Copies the data instead of keeping the pointer, so a test can look at it after the call has
    // returned. A null pointer and a null value both end up as a null lastData; hadData tells them
    // apart.
    void got(eng::Node* node, const Value* data) {
        calls++;
        lastNode = node;
        lastData = data ? *data : Value();
        hadData = data != nullptr;
    }
    int calls = 0;
    eng::Node* lastNode = nullptr;
    Value lastData;
    bool hadData = false;
};

// Listeners are held by shared_ptr so that a test can choose who owns them: the stage, the test
// itself, or nobody, which is how the destroyed-target cases are made.
std::shared_ptr<Listener> makeListener() { return std::make_shared<Listener>(); }

Value dict(Value::Dictionary d) { return Value(std::move(d)); }

class BridgeTest : public FrameTest {};

// --- outgoing ------------------------------------------------------------------------------------

struct OutgoingCase {
    const char* label;
    std::string name;
    // False passes a null pointer, which leaves calling_method_params out of the text altogether;
    // a null Value in params would not say the same thing.
    bool withParams;
    Value params;
    std::string text;
};

TEST_F(BridgeTest, OutgoingTextIsCompactAsciiJsonByteForByte) {
    const OutgoingCase cases[] = {
        {"no parameters", "showAd", false, {}, R"({"calling_method_name":"showAd"})"},
        {"banner request", "loadAdMobBanner", true, bundleIdParams("loadADMob"),
         R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})"},
        {"non-ASCII escaped", "hideAd", true,
         dict({{"bundleid",
                "Br\xC3\xBC"
                "de \xF0\x9F\x92\x8D"}}),
         R"({"calling_method_name":"hideAd","calling_method_params":{"bundleid":"Br\u00FCde \uD83D\uDC8D"}})"},
        {"arrays and nothing", "x", true, Value(Value::Array{"a", Value(), dict({})}),
         R"({"calling_method_name":"x","calling_method_params":["a",null,{}]})"},
    };
    for (const OutgoingCase& c : cases) {
        // Emptied for each case so that ElementsAre also proves that one call sends exactly one
        // text.
        sent.clear();
        SendMessageWithParams(c.name, c.withParams ? &c.params : nullptr);
        EXPECT_THAT(sent, ElementsAre(c.text)) << c.label;
    }
    // The newest event belongs to the last case in the table, hence the name "x" and the text of
    // cases[3]. The trace must carry the same bytes that were sent.
    const eng::trace::Event& last = events.back();
    EXPECT_EQ(last.ev, "send");
    EXPECT_EQ(last.mainValue(), "x");
    ASSERT_NE(last.field("json"), nullptr);
    EXPECT_EQ(eng::trace::valueText(*last.field("json")), cases[3].text);
}

TEST_F(BridgeTest, AnEmptyNameSendsNothing) {
    Value params = bundleIdParams("loadADMob");
    SendMessageWithParams("", &params);
    EXPECT_THAT(sent, IsEmpty());
    // The refusal comes before tracing as well: a "send" event without a sent text would make the
    // trace misleading.
    for (const auto& e : events) EXPECT_NE(e.ev, "send");
}

// --- incoming conversion --------------------------------------------------------------------------

TEST_F(BridgeTest, IncomingValuesBecomeStringsDictionariesArraysOrNothing) {
    // Scalars arrive as text, so a selector has to parse numbers itself. Booleans become "1" and
    // "0", and fractions keep six significant digits, which rounds 0.1234567 to 0.123457. Null
    // stays a null value, also inside arrays and dictionaries, where its key or place is kept.
    const struct {
        const char* json;
        Value expected;
    } cases[] = {
        {"7", "7"},
        {"-42", "-42"},
        {"true", "1"},
        {"false", "0"},
        {"null", Value()},
        {"2.5", "2.5"},
        {"0.1234567", "0.123457"},
        {"1e20", "1e+20"},
        {"\"\\u00e9t\\u00e9\"", "\xC3\xA9t\xC3\xA9"},
        {R"({"a":[1,{"b":null}],"c":"d"})",
         dict({{"a", Value(Value::Array{"1", dict({{"b", Value()}})})}, {"c", "d"}})},
    };
    for (const auto& c : cases) {
        // Jansson accepts just an object or array at the top level unless JSON_DECODE_ANY is
        // given, and most rows here are bare scalars. The result is an owned reference, released
        // by json_decref at the end of the pass.
        json_t* json = json_loads(c.json, JSON_DECODE_ANY, nullptr);
        ASSERT_NE(json, nullptr) << c.json;
        EXPECT_EQ(NDKHelper::GetObjectFromJson(json), c.expected) << c.json;
        json_decref(json);
    }
    EXPECT_TRUE(NDKHelper::GetObjectFromJson(nullptr).isNull());
}

// --- registry -------------------------------------------------------------------------------------

TEST_F(BridgeTest, RemoveAtIndexMovesTheLastEntryIntoThePlace) {
    auto target = makeListener();
    for (const char* name : {"a", "b", "c", "d"})
        NDKHelper::AddSelector("g", name, ndkSelector(&Listener::got), target.get());
    // Removing index 1 from a, b, c, d puts d in b's place and shortens the list, giving a, d, c.
    // Order is not kept, and code that removes while walking forward must look at the same index
    // again, since it now holds an unvisited entry.
    NDKHelper::RemoveAtIndex(1);
    NDKHelper::RemoveAtIndex(99);  // out of range: nothing
    std::vector<std::string> names;
    for (const auto& entry : NDKHelper::selectorList) names.push_back(entry.getName());
    EXPECT_THAT(names, ElementsAre("a", "d", "c"));
}

TEST_F(BridgeTest, ReRegisteringAGroupLeavesItsOneNewEntry) {
    auto target = makeListener();
    NDKHelper::AddSelector("bannerSel", "returnFromBanner", ndkSelector(&Listener::got), target.get());
    NDKHelper::AddSelector("AdSelectors", "returnFromAD", ndkSelector(&Listener::got), target.get());
    // Clearing the group first is what makes this a replacement. The banner entry must survive, as
    // removal goes by group and not by target, and both entries here share one target.
    NDKHelper::RemoveSelectorsInGroup("AdSelectors");
    NDKHelper::AddSelector("AdSelectors", "onCloseReturn", ndkSelector(&Listener::got), target.get());
    std::vector<std::string> adEntries;
    for (const auto& entry : NDKHelper::selectorList)
        if (entry.getGroup() == "AdSelectors") adEntries.push_back(entry.getName());
    EXPECT_THAT(adEntries, ElementsAre("onCloseReturn"));
    EXPECT_EQ(NDKHelper::selectorList.size(), 2u);
}

// --- delivery ---------------------------------------------------------------------------------------

TEST_F(BridgeTest, TheSelectorRunsOnItsTargetAtTheNextActionStepWithConvertedParameters) {
    auto target = makeListener();
    putOnStage(target);
    // A second entry with the same target and method but another name: a call count of one below
    // then also shows that the name alone picks the entry.
    NDKHelper::AddSelector("g", "other", ndkSelector(&Listener::got), target.get());
    NDKHelper::AddSelector("g", "ping", ndkSelector(&Listener::got), target.get());

    receive(R"({"calling_method_name":"ping","calling_method_params":{"n":7,"ok":true,"none":null}})");
    EXPECT_EQ(target->calls, 0) << "not during delivery";
    advance(1.0 / 30.0);
    ASSERT_EQ(target->calls, 1);
    EXPECT_EQ(target->lastNode, target.get());
    // The numbers and booleans inside the parameters have been converted too: 7 arrives as "7" and
    // true as "1", while the null entry keeps its key.
    EXPECT_EQ(target->lastData, dict({{"n", "7"}, {"ok", "1"}, {"none", Value()}}));

    receive(R"({"calling_method_name":"ping"})");
    advance(1.0 / 30.0);
    EXPECT_EQ(target->calls, 2);
    EXPECT_FALSE(target->hadData) << "no parameters: no object";

    const eng::trace::Event* recv = nullptr;
    // Keeps overwriting the pointer, so it ends on the latest "recv" event. It points into events,
    // so nothing may be added to or cleared from that list while it is in use.
    for (const auto& e : events)
        if (e.ev == "recv") recv = &e;
    ASSERT_NE(recv, nullptr);
    EXPECT_EQ(recv->mainValue(), "ping");
}

TEST_F(BridgeTest, UnknownNamesAndAbsentNamesAreIgnored) {
    auto target = makeListener();
    putOnStage(target);
    NDKHelper::AddSelector("g", "ping", ndkSelector(&Listener::got), target.get());
    // Four ways to have no usable method: a name nobody registered, no name at all, a name that is
    // a number, and a top-level array in place of an object. All are valid JSON, so they pass the
    // parser and must be dropped afterwards.
    receive(R"({"calling_method_name":"pong"})");
    receive(R"({"calling_method_params":{"bundleid":"5"}})");
    receive(R"({"calling_method_name":12})");
    receive(R"([1,2])");
    advance(0.2);
    EXPECT_EQ(target->calls, 0);
    // The second text carries a bundleid, yet without the banner method's name it must not be
    // taken for a height.
    EXPECT_EQ(setting("adData"), "(unset)");
}

TEST_F(BridgeTest, ADestroyedTargetIsNeverCalledAndItsEntryGoes) {
    auto live = makeListener();
    putOnStage(live);
    {
        // Ends its life at the closing brace, leaving a registry entry whose target is gone. It is
        // added before the live one so that the search meets the dead entry first and has to go on
        // past it.
        auto gone = makeListener();
        NDKHelper::AddSelector("g", "ping", ndkSelector(&Listener::got), gone.get());
    }
    NDKHelper::AddSelector("h", "ping", ndkSelector(&Listener::got), live.get());
    receive(R"({"calling_method_name":"ping"})");
    advance(1.0 / 30.0);
    EXPECT_EQ(live->calls, 1) << "the live entry behind the dead one is reached";
    // The dead entry is dropped from the registry and the one in group "h" remains.
    ASSERT_EQ(NDKHelper::selectorList.size(), 1u);
    EXPECT_EQ(NDKHelper::selectorList[0].getGroup(), "h");
}

TEST_F(BridgeTest, ATargetDestroyedBeforeItsActionStepIsNotCalled) {
    auto scene = eng::Scene::create();
    director()->runWithScene(scene);
    auto target = makeListener();
    Listener* raw = target.get();
    scene->addChild(target);
    // Leaves the scene as the owner, so that removing the child below really destroys it. The raw
    // pointer stays valid until then.
    target.reset();
    NDKHelper::AddSelector("g", "ping", ndkSelector(&Listener::got), raw);
    receive(R"({"calling_method_name":"ping"})");
    // Taken while the node is still alive; afterwards it is the one means of asking about the node
    // without touching it.
    std::weak_ptr<eng::Node> watch = raw->weakHandle();
    scene->removeChild(raw);  // freed here, with its pending action
    EXPECT_TRUE(watch.expired());
    advance(0.1);  // nothing may touch it (the sanitizer build sees any touch)
}

// --- the banner report ----------------------------------------------------------------------------

// Registered is enough: the screen that asked for the banner may have gone before the height
// comes (a child taps home meanwhile), and the report, which needs no target, is kept all the same.
TEST_F(BridgeTest, TheBannerReportStoresTheHeightOnlyWhenItsSelectorIsRegistered) {
    // With no selector registered the height is not stored, and no "hideAd" goes out either.
    receive(R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"150"}})");
    EXPECT_EQ(setting("adData"), "(unset)");
    EXPECT_THAT(sent, IsEmpty());

    for (bool targetGone : {false, true}) {
        SCOPED_TRACE(targetGone ? "its target has gone" : "its target lives");
        sent.clear();
        auto target = makeListener();
        // Takes out the entry of the previous pass. Otherwise its target, which was put on the
        // stage, could stand in for the destroyed one and hide a failure in the second pass.
        NDKHelper::RemoveSelectorsInGroup("bannerSel");
        NDKHelper::AddSelector("bannerSel", "returnFromBanner", ndkSelector(&Listener::got), target.get());
        if (targetGone) target.reset();
        else putOnStage(target);
        // The two passes use different heights, so the 150 left in the store by the first cannot
        // satisfy the check in the second.
        const std::string height = targetGone ? "120" : "150";
        receive(R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":")" + height +
                R"("}})");
        EXPECT_EQ(setting("adData"), height);
        EXPECT_EQ(setting("scaleY"), "true");
        EXPECT_THAT(sentNames(), ElementsAre("hideAd"));
        advance(0.1);
        // In the pass where the target has gone there is nothing to ask; the stored height and the
        // "hideAd" are the whole evidence.
        if (target) {
            EXPECT_EQ(target->calls, 0) << "the report is the bridge's own: the selector is not called";
        }
    }
}

TEST_F(BridgeTest, TheReportedHeightIsReadLikeADecimalNumber) {
    auto target = makeListener();
    putOnStage(target);
    NDKHelper::AddSelector("bannerSel", "returnFromBanner", ndkSelector(&Listener::got), target.get());
    // Leading blanks and one sign are accepted and reading stops at the first character that is no
    // digit, so "  -12px" gives -12, while "- 5" gives 0 because a blank follows the sign. Values
    // without quotes are turned into text first, which makes true a 1. A number below the int
    // range stops at the lowest int instead of wrapping, and negative heights are stored as they
    // are.
    const struct {
        const char* bundleid;
        const char* stored;
    } cases[] = {
        {R"("150")", "150"},
        {R"("  -12px")", "-12"},
        {R"("+7")", "7"},
        {R"("abc")", "0"},
        {R"("")", "0"},
        {R"("- 5")", "0"},
        {"100", "100"},
        {"true", "1"},
        {"null", "0"},
        {R"({"a":1})", "0"},
        {R"("-99999999999999")", "-2147483648"},
    };
    for (const auto& c : cases) {
        std::string text =
            std::string(R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":)") +
            c.bundleid + "}}";
        receive(text);
        EXPECT_EQ(setting("adData"), c.stored) << c.bundleid;
    }
}

// A report of 960 once pressed the next screen to nothing under a banner that took every touch.
TEST_F(BridgeTest, ABannerOverAQuarterOfTheScreenIsRefusedWithAWarning) {
    auto target = makeListener();
    putOnStage(target);
    NDKHelper::AddSelector("bannerSel", "returnFromBanner", ndkSelector(&Listener::got), target.get());
    // The limit is 960 / 4 = 240, so 241 is the first height refused. The last one is too large
    // for an int and must not wrap round to a value that passes.
    for (const char* height : {"241", "960", "99999999999999"}) {
        SCOPED_TRACE(height);
        sent.clear();
        events.clear();
        receive(std::string(R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":")") +
                height + "\"}}");
        EXPECT_EQ(setting("adData"), "(unset)");
        EXPECT_EQ(setting("scaleY"), "(unset)");
        // The host is told to hide the banner even though its height is refused; without this it
        // could stay over a screen that left no room for it.
        EXPECT_THAT(sentNames(), ElementsAre("hideAd"));
        std::vector<std::string> levels = eventsOf("log", "level");
        EXPECT_EQ(std::count(levels.begin(), levels.end(), "warn"), 1);
    }
    // The limit itself is allowed, and the earlier refusals do not stop a later good report.
    receive(R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"240"}})");
    EXPECT_EQ(setting("adData"), "240") << "a quarter of 960 fits";
}

// --- bad input --------------------------------------------------------------------------------------

TEST_F(BridgeTest, BadIncomingTextGivesOnlyTheErrorLine) {
    auto target = makeListener();
    putOnStage(target);
    NDKHelper::AddSelector("bannerSel", "returnFromBanner", ndkSelector(&Listener::got), target.get());
    // Brackets and objects are nested separately, since both forms of depth must be refused. These
    // texts are balanced, so depth is the sole reason for the error.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    const std::string nestedObjects = [] {
        std::string s;
        for (int i = 0; i < 40; ++i) s += R"({"a":)";
        s += "1";
        for (int i = 0; i < 40; ++i) s += "}";
        return s;
    }();
    // A well-formed banner report with a registered selector and an acceptable height, padded past
    // 70 KB. If the size were not refused, adData would become "1" and the last check would fail.
    const std::string huge =
        R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"1","pad":")" +
        std::string(70 * 1024, 'x') + R"("}})";
    const std::string cases[] = {"{oops",
                                 "",
                                 "\"calling_method_name\"",
                                 "{\"a\":\n\"unterminated",
                                 deep,
                                 nestedObjects,
                                 huge,
                                 std::string("{\"calling_method_name\":\"x\0y\"}", 28)};
    size_t logged = 0;
    for (const std::string& text : cases) {
        // Events are cleared before each text and added up after it, so one stray event from any
        // case makes the total differ from zero.
        events.clear();
        testing::internal::CaptureStderr();
        receive(text);
        std::string err = testing::internal::GetCapturedStderr();
        // The expression has to match the whole captured output: one line, with a line number and
        // a message, and nothing before or after it. The case with a line break in its text must
        // not split the message.
        EXPECT_THAT(err, MatchesRegex("error: on line [0-9]+: [^\n]+\n")) << text.substr(0, 40);
        logged += events.size();
    }
    EXPECT_EQ(logged, 0u) << "no trace, no log, no setting";
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(setting("adData"), "(unset)");
}

TEST_F(BridgeTest, TextFromAnotherThreadIsDeliveredOnTheMainThread) {
    auto target = makeListener();
    putOnStage(target);
    NDKHelper::AddSelector("g", "ping", ndkSelector(&Listener::got), target.get());
    // Joining the thread at once means the text has been handed over before the next check, so
    // zero calls there shows waiting for the main thread and not a slow sender.
    std::thread([] {
        eng::HostChannel::getInstance()->receiveFromHost(R"({"calling_method_name":"ping"})");
    }).join();
    EXPECT_EQ(target->calls, 0);
    // Two frames leave room for both steps: taking the text over on the main thread, and the
    // action step that runs the selector.
    advance(2.0 / 30.0);
    EXPECT_EQ(target->calls, 1);
}

}  // namespace
