/*
 * Tests who hears touches, keys and acceleration, and in which order, with listeners bound to
 * nodes of a running scene or to fixed priorities. Began goes down the order until a listener both
 * claims and swallows the touch; the later phases go to those who claimed it. The listeners write
 * their name and the phase to a shared journal, and comparing it checks calls and order at once.
 * Several tests change listeners, nodes or scenes between or during dispatches, where the
 * dispatcher must neither call what has gone nor lose what remains.
 */
#include "engine/input/event_dispatcher.h"

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setQuiet(true);
        director()->reset();
        scene = Scene::create();
        director()->runWithScene(scene);
    }
    void TearDown() override {
        // Dropped before the reset, so that the fixture does not keep the scene and its nodes
        // alive.
        scene = nullptr;
        director()->reset();
    }
    static Director* director() { return Director::getInstance(); }
    static EventDispatcher& dispatcher() { return *director()->getEventDispatcher(); }

    std::shared_ptr<Node> addNode(Node* parent, const std::string& name, int z = 0) {
        auto n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    }

    // A listener that writes "<name> <phase>" and claims the touch when told to.
    std::shared_ptr<EventListenerTouchOneByOne> listen(const std::string& name, bool claims, bool swallows) {
        // The callbacks capture the fixture for its journal, so they must not be called once the
        // test is over. Only the answer to Began depends on claims; the other phases just record
        // that they arrived.
        auto l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        l->onTouchBegan = [this, name, claims](Touch*, Event*) {
            journal.push_back(name + " began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { journal.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { journal.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { journal.push_back(name + " cancelled"); };
        return l;
    }
    // By default a listener neither claims nor swallows, so a tap leaves exactly one began line
    // per listener reached: the journal is then the dispatch order itself.
    void onNode(Node* node, const std::string& name, bool claims = false, bool swallows = false) {
        dispatcher().addEventListenerWithSceneGraphPriority(listen(name, claims, swallows), node);
    }
    // A whole touch: down, a move by 5, 5, and up at the point moved to. An id other than 1 keeps
    // it apart from a touch still open.
    void tap(int id = 1, Vec2 at = {100, 100}) {
        dispatcher().dispatchTouch(TouchPhase::Began, id, at, at);
        dispatcher().dispatchTouch(TouchPhase::Moved, id, at + Vec2(5, 5), at);
        dispatcher().dispatchTouch(TouchPhase::Ended, id, at + Vec2(5, 5), at);
    }
    // Empties the journal as it returns it, so the next comparison sees new lines only.
    std::vector<std::string> take() { return std::exchange(journal, {}); }

    std::shared_ptr<Scene> scene;
    std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

TEST_F(DispatcherTest, OrderIsNegativeFixedThenTopmostNodeFirstThenPositiveFixed) {
    auto back = addNode(scene.get(), "back", 0);
    auto front = addNode(scene.get(), "front", 1);
    auto underBack = addNode(back.get(), "underBack", -1);
    auto overBack = addNode(back.get(), "overBack", 0);
    auto raised = addNode(scene.get(), "raised", -5);
    raised->setGlobalZOrder(10);  // drawn above everything of lower global z
    // Registered in an order unlike the expected one, so it is priority and tree that decide.
    for (auto* n : {back.get(), front.get(), underBack.get(), overBack.get(), raised.get()}) onNode(n, n->getName());
    dispatcher().addEventListenerWithFixedPriority(listen("fixed+2", false, false), 2);
    dispatcher().addEventListenerWithFixedPriority(listen("fixed-1", false, false), -1);
    dispatcher().addEventListenerWithFixedPriority(listen("fixed+1", false, false), 1);
    dispatcher().addEventListenerWithFixedPriority(listen("fixed-3", false, false), -3);

    tap();
    // Topmost first is drawing order reversed: raised wins by global z despite its local -5, front
    // has local 1, and within back's subtree the child at 0 lies over its parent while the child
    // at -1 lies under it.
    EXPECT_EQ(take(), (Lines{"fixed-3 began", "fixed-1 began", "raised began", "front began", "overBack began",
                             "back began", "underBack began", "fixed+1 began", "fixed+2 began"}));
}

// The walk of the stage is kept between dispatches; whatever reshapes it shows at the next.
TEST_F(DispatcherTest, TheOrderFollowsTheTreeAsItChanges) {
    auto a = addNode(scene.get(), "a", 0);
    auto b = addNode(scene.get(), "b", 1);
    onNode(a.get(), "a");
    onNode(b.get(), "b");
    tap();
    EXPECT_EQ(take(), (Lines{"b began", "a began"}));

    a->setLocalZOrder(2);
    tap();
    EXPECT_EQ(take(), (Lines{"a began", "b began"}));

    // Global z outranks local: b at global 1 comes before a, although a has the higher local z of
    // 2.
    b->setGlobalZOrder(1);
    tap();
    EXPECT_EQ(take(), (Lines{"b began", "a began"}));

    auto c = addNode(a.get(), "c", 1);  // a new child, on top within its parent
    onNode(c.get(), "c");
    // With both back at global 0, a's local 2 puts its whole subtree, c included, above b.
    b->setGlobalZOrder(0);
    tap();
    EXPECT_EQ(take(), (Lines{"c began", "a began", "b began"}));

    // The test still holds a, b and c here, so their listeners fall silent because the nodes are
    // off the stage, not because they were destroyed.
    a->removeChild(c.get());
    scene->removeChild(b.get());
    auto other = Scene::create();
    director()->replaceScene(other);
    // A step of zero length runs a frame after the replacement without moving game time.
    director()->step(0.f);
    onNode(other.get(), "other");
    tap();
    EXPECT_EQ(take(), (Lines{"other began"}));
}

TEST_F(DispatcherTest, ClaimingAndSwallowing) {
    struct Case {
        const char* what;
        bool topClaims, topSwallows, bottomClaims;
        Lines expected;
    };
    // In the third case the top listener is set to swallow but does not claim, and the bottom one
    // still hears Began: swallowing takes effect only together with a claim.
    const Case cases[] = {
        {"a swallowing claim hides the touch from the rest", true, true, true,
         {"top began", "top moved", "top ended"}},
        {"a claim that does not swallow lets the rest claim too", true, false, true,
         {"top began", "bottom began", "top moved", "bottom moved", "top ended", "bottom ended"}},
        {"no claim: only the began is offered", false, true, false, {"top began", "bottom began"}},
        {"only the claimer follows the touch", false, true, true,
         {"top began", "bottom began", "bottom moved", "bottom ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Listeners and nodes of the previous case go, so the names top and bottom stand for one
        // listener each.
        dispatcher().removeAllEventListeners();
        scene->removeAllChildren();
        auto bottom = addNode(scene.get(), "bottom");
        // Both nodes have z 0; the one added later lies on top and is asked first.
        auto top = addNode(scene.get(), "top");
        onNode(top.get(), "top", c.topClaims, c.topSwallows);
        onNode(bottom.get(), "bottom", c.bottomClaims, false);
        tap();
        EXPECT_EQ(take(), c.expected);
    }
}

TEST_F(DispatcherTest, AListenerKeptByRemoveAllGoesOnlyWithClear) {
    auto kept = listen("kept", false, false);
    kept->setKeptByRemoveAll(true);
    dispatcher().addEventListenerWithFixedPriority(kept, -1);
    onNode(addNode(scene.get(), "screen").get(), "screen");
    // Drops the screen's listener although its node stays in the scene; the flagged one survives.
    dispatcher().removeAllEventListeners();
    tap();
    EXPECT_EQ(take(), (Lines{"kept began"}));
    dispatcher().clear();
    tap();
    EXPECT_EQ(take(), Lines{});
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

TEST_F(DispatcherTest, TouchesCarryTheirLocationsAndTheirOwnClaims) {
    auto node = addNode(scene.get(), "n");
    auto l = EventListenerTouchOneByOne::create();
    std::vector<Vec2> seen;
    l->onTouchBegan = [&](Touch* t, Event* e) {
        EXPECT_EQ(e->getCurrentTarget(), node.get());
        // Claims the second touch only, so the move of touch 1 must not reach the callback below,
        // even though the same listener follows touch 2.
        return t->getId() == 2;
    };
    l->onTouchMoved = [&](Touch* t, Event*) {
        seen.insert(seen.end(), {t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta()});
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, node.get());
    dispatcher().dispatchTouch(TouchPhase::Began, 1, {1, 1}, {});
    dispatcher().dispatchTouch(TouchPhase::Began, 2, {10, 20}, {});
    dispatcher().dispatchTouch(TouchPhase::Moved, 1, {2, 2}, {});
    dispatcher().dispatchTouch(TouchPhase::Moved, 2, {15, 30}, {});
    // Location, previous, start and delta of one move: (15, 30) - (10, 20) = (5, 10). Previous and
    // start are equal because this is the first move after Began.
    EXPECT_EQ(seen, (std::vector<Vec2>{{15, 30}, {10, 20}, {10, 20}, {5, 10}}));
}

TEST_F(DispatcherTest, PausedDisabledAndOffStageListenersAreSkipped) {
    auto paused = addNode(scene.get(), "paused");
    auto disabled = addNode(scene.get(), "disabled");
    auto offStage = Node::create();
    auto live = addNode(scene.get(), "live");
    onNode(paused.get(), "paused");
    // A listener may be bound to a node outside the scene; it waits there until the node is added.
    onNode(offStage.get(), "offStage");
    onNode(live.get(), "live");
    // Set to claim and swallow: were it called in the second tap, it would keep the touch from
    // paused, which lies below it.
    auto l = listen("disabled", true, true);
    l->setEnabled(false);
    dispatcher().addEventListenerWithSceneGraphPriority(l, disabled.get());
    dispatcher().pauseEventListenersForTarget(paused.get());

    tap();
    EXPECT_EQ(take(), (Lines{"live began"}));
    dispatcher().resumeEventListenersForTarget(paused.get());
    scene->addChild(offStage);
    tap();
    // All have z 0, so the node added last, offStage, is on top. The disabled listener stays
    // silent in both taps.
    EXPECT_EQ(take(), (Lines{"offStage began", "live began", "paused began"}));
}

TEST_F(DispatcherTest, TouchesAreDroppedWhileScenesFade) {
    auto node = addNode(scene.get(), "n");
    onNode(node.get(), "n", true, true);
    dispatcher().dispatchTouch(TouchPhase::Began, 1, {}, {});
    auto next = Scene::create();
    onNode(addNode(next.get(), "next").get(), "next", true, true);
    director()->replaceSceneWithFade(next, 0.5f, Color3B::black());
    // The touch was claimed before the fade, yet its end is dropped, and no cancelled line appears
    // in its place.
    dispatcher().dispatchTouch(TouchPhase::Ended, 1, {}, {});
    tap(2);
    EXPECT_EQ(take(), (Lines{"n began"}));
    // 15 steps of 1/30 s make up the 0.5 s of the fade, after which the new scene's listener gets
    // whole touches.
    for (int i = 0; i < 15; ++i) director()->step(1.f / 30);
    tap(3);
    EXPECT_EQ(take(), (Lines{"next began", "next moved", "next ended"}));
}

TEST_F(DispatcherTest, ListenersMayBeRemovedFromInsideACallback) {
    auto top = addNode(scene.get(), "top", 2);
    auto middle = addNode(scene.get(), "middle", 1);
    auto bottom = addNode(scene.get(), "bottom", 0);
    auto clearing = listen("top", true, false);
    // Clears everything in the middle of the Ended round: bottom has claimed the touch too and
    // comes next, but must no longer be called.
    clearing->onTouchEnded = [&](Touch*, Event*) {
        journal.push_back("top ended");
        dispatcher().removeAllEventListeners();
    };
    dispatcher().addEventListenerWithSceneGraphPriority(clearing, top.get());
    auto self = listen("middle", false, false);
    // Captures a raw pointer, since a shared one inside the listener's own callback would form a
    // cycle and keep the listener alive for good.
    self->onTouchBegan = [&, raw = self.get()](Touch*, Event*) {
        journal.push_back("middle began");
        dispatcher().removeEventListener(raw);
        return true;  // removed: its claim does not count
    };
    dispatcher().addEventListenerWithSceneGraphPriority(self, middle.get());
    onNode(bottom.get(), "bottom", true, false);
    // Without this the test's reference would keep the listener alive through its own removal, and
    // the case would not be tried.
    self = nullptr;

    tap();
    EXPECT_EQ(take(), (Lines{"top began", "middle began", "bottom began", "top moved", "bottom moved", "top ended"}));
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

TEST_F(DispatcherTest, ACallbackMayDestroyItsOwnNode) {
    auto doomed = addNode(scene.get(), "doomed");
    Node* raw = doomed.get();
    // The scene is now the node's only owner, so removing it in the callback destroys it.
    doomed = nullptr;
    auto l = listen("doomed", true, false);
    l->onTouchBegan = [&, raw](Touch*, Event*) {
        raw->removeFromParent();
        // Written after the node is gone, so the dispatcher has to keep the listener alive until
        // the call returns, although the node takes its listeners along.
        journal.push_back("doomed began");
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, raw);
    auto below = addNode(scene.get(), "below", -1);
    onNode(below.get(), "below", true, false);
    l = nullptr;
    tap();
    // The claim of the destroyed node's listener counts for nothing, and the touch goes on to the
    // node below.
    EXPECT_EQ(take(), (Lines{"doomed began", "below began", "below moved", "below ended"}));
    EXPECT_EQ(dispatcher().listenerCount(), 1u);
}

TEST_F(DispatcherTest, ADestroyedNodeTakesItsListenersAlong) {
    auto node = addNode(scene.get(), "n");
    onNode(node.get(), "n", true, true);
    dispatcher().dispatchTouch(TouchPhase::Began, 1, {}, {});
    // Passing false leaves cleanup out; the listener must go through the node's destruction, which
    // follows when the last pointer is cleared.
    node->removeFromParent(false);
    node = nullptr;
    dispatcher().dispatchTouch(TouchPhase::Ended, 1, {}, {});
    // The touch had been claimed, but its claimer is gone, so Ended finds nobody and no line is
    // added.
    EXPECT_EQ(take(), (Lines{"n began"}));
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

TEST_F(DispatcherTest, TheNotificationNodeIsOfferedTouchesFirst) {
    auto advert = Node::create();
    director()->setNotificationNode(advert);
    // A z of 100 in the scene does not lift a node above the notification node, which is outside
    // the scene's order.
    auto top = addNode(scene.get(), "scene", 100);
    onNode(top.get(), "scene");
    onNode(advert.get(), "advert");
    tap();
    EXPECT_EQ(take(), (Lines{"advert began", "scene began"}));
}

TEST_F(DispatcherTest, KeysAndAccelerationReachTheirListeners) {
    std::vector<std::string> seen;
    auto keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](KeyCode k, Event*) { seen.push_back(k == KeyCode::Back ? "back down" : "other down"); };
    keys->onKeyReleased = [&](KeyCode k, Event*) { seen.push_back(k == KeyCode::Back ? "back up" : "other up"); };
    dispatcher().addEventListenerWithSceneGraphPriority(keys, scene.get());
    auto tilt = EventListenerAcceleration::create([&](Acceleration* a, Event*) { seen.push_back(std::to_string(int(a->x))); });
    dispatcher().addEventListenerWithFixedPriority(tilt, 1);

    dispatcher().dispatchKey(KeyCode::Back, true);
    dispatcher().dispatchKey(KeyCode::Back, false);
    dispatcher().dispatchAcceleration({3, 0, 0, 0});
    // Removes by kind, so the Menu key that follows adds no "other down" line.
    dispatcher().removeEventListenersForType(EventListener::Type::Keyboard);
    dispatcher().dispatchKey(KeyCode::Menu, true);
    EXPECT_EQ(seen, (std::vector<std::string>{"back down", "back up", "3"}));
}

TEST_F(DispatcherTest, CustomListenersAreFoundByName) {
    auto a = std::make_shared<EventListenerCustom>("physics_contact");
    auto b = std::make_shared<EventListenerCustom>("physics_contact");
    auto other = std::make_shared<EventListenerCustom>("elsewhere");
    auto off = std::make_shared<EventListenerCustom>("physics_contact");
    off->setEnabled(false);
    dispatcher().addEventListenerWithFixedPriority(b, 1);
    dispatcher().addEventListenerWithSceneGraphPriority(a, scene.get());
    dispatcher().addEventListenerWithFixedPriority(other, 1);
    dispatcher().addEventListenerWithFixedPriority(off, 1);
    auto found = dispatcher().listenersFor("physics_contact");
    // The order counts as well: a is bound to a node and precedes b at fixed priority 1, although
    // b was added first. The disabled listener is left out despite its matching name.
    EXPECT_EQ(found, (std::vector<std::shared_ptr<EventListener>>{a, b}));
}

}  // namespace
}  // namespace eng
