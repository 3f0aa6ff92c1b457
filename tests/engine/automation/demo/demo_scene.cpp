/*
 * Builds a scene whose nodes answer input with traces readable from outside it: log lines and
 * integers in the user settings. Nodes come from box and hang under one layer; listenOn gives a
 * node a touch listener that claims by hits, and callers may add move and end callbacks to what it
 * returns. The callbacks capture raw node pointers, so those nodes must live as long as their
 * listeners can fire.
 */
#include "demo_scene.h"

#include <functional>

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/settings.h"
#include "engine/render/renderer.h"

namespace demo {
namespace {

using eng::Node;
using eng::Touch;
using eng::Vec2;

std::shared_ptr<Node> box(const std::string& name, Vec2 at, float width, float height) {
    auto node = Node::create();
    node->setName(name);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setContentSize({width, height});
    node->setPosition(at);
    return node;
}

// Measures in the node's own space, so its position and parents need no handling here. Edges count
// as inside: on an 80 by 80 node, local (80, 0) hits and (80.5, 0) misses.
bool hits(Node* node, Touch* touch) {
    Vec2 local = node->convertTouchToNodeSpace(*touch);
    eng::Size size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

// Adds to whatever is already stored under the key, which is why createDemoScene zeroes the two
// touch counters first.
void countUp(const std::string& key) {
    auto* settings = eng::UserDefault::getInstance();
    settings->setIntegerForKey(key, settings->getIntegerForKey(key) + 1);
}

// A swallowing listener on the node that claims touches inside it.
std::shared_ptr<eng::EventListenerTouchOneByOne> listenOn(Node* node, std::function<void()> onClaim) {
    auto listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [node, onClaim](Touch* touch, eng::Event*) {
        // Refusing the touch leaves it for listeners further down; claiming it is what swallows it
        // and lets the moved and ended callbacks follow.
        if (!hits(node, touch)) return false;
        if (onClaim) onClaim();
        return true;
    };
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

void addHandle(Node* layer) {
    Node* handle = layer->addChild(box("handle", {320, 100}, 80, 80));
    // Held by shared pointer because the three callbacks outlive this function and must see one
    // count. It restarts with each claimed touch, so the stored number covers a single drag.
    auto moves = std::make_shared<int>(0);
    auto listener = listenOn(handle, [moves] { *moves = 0; });
    listener->onTouchMoved = [handle, moves](Touch* touch, eng::Event*) {
        // A position is given in the parent's space, so the touch is converted there and not in
        // the handle's own space, which moves with it.
        handle->setPosition(handle->getParent()->convertTouchToNodeSpace(*touch));
        ++*moves;
    };
    listener->onTouchEnded = [moves](Touch*, eng::Event*) {
        eng::UserDefault::getInstance()->setIntegerForKey("handleMoves", *moves);
    };
}

void addButtons(Node* layer) {
    Node* error = layer->addChild(box("errorButton", {600, 40}, 60, 60));
    listenOn(error, [] { eng::log::error("demo", "the error button was pressed"); });

    Node* quit = layer->addChild(box("quitButton", {40, 40}, 60, 60));
    listenOn(quit, nullptr)->onTouchEnded = [](Touch*, eng::Event*) { eng::Director::getInstance()->end(); };

    Node* capture = layer->addChild(box("captureButton", {600, 920}, 60, 60));
    listenOn(capture, [] {
        eng::ScreenCapture::request("demo_capture.png", [](bool ok, const std::string&) {
            eng::log::info("capture", ok ? "written" : "failed");
        });
    });

    auto keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [](eng::KeyCode key, eng::Event*) {
        if (key == eng::KeyCode::Back) countUp("backPresses");
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, layer);
}

}  // namespace

std::shared_ptr<eng::Scene> createDemoScene() {
    auto scene = eng::Scene::create();
    scene->setName("DemoScene");
    auto layerHandle = eng::Layer::create();
    layerHandle->setName("DemoLayer");
    Node* layer = scene->addChild(layerHandle);

    auto* settings = eng::UserDefault::getInstance();
    settings->setIntegerForKey("topTouches", 0);
    settings->setIntegerForKey("bottomTouches", 0);

    // Added first, so drawn under "top" and offered touches after it.
    Node* bottom = layer->addChild(box("bottom", {320, 480}, 400, 600));
    listenOn(bottom, [] {
        eng::log::info("bottom", "claimed a touch");
        countUp("bottomTouches");
    });
    // This box spans x 220 to 420 and y 500 to 700, wholly inside "bottom" at 120 to 520 and 180
    // to 780, so a touch at 320,600 lies in both.
    Node* top = layer->addChild(box("top", {320, 600}, 200, 200));
    listenOn(top, [] {
        eng::log::info("top", "claimed a touch");
        countUp("topTouches");
    });

    Node* mover = layer->addChild(box("mover", {100, 100}, 0, 0));
    mover->runAction(eng::act::sequence({eng::act::delay(0.5f), eng::act::moveTo(1.0f, {300, 200}),
                                         eng::act::call([] { eng::log::info("mover", "arrived"); })}));

    Node* ghost = layer->addChild(box("ghost", {320, 880}, 40, 40));
    ghost->setVisible(false);
    ghost->addChild(box("inner", {20, 20}, 10, 10));
    layer->addChild(box("faded", {80, 880}, 40, 40))->setOpacity(128);
    // The lamp brings the ghost out, tinted: two changes a player sees, for the trace.
    Node* lamp = layer->addChild(box("lamp", {600, 600}, 60, 60));
    listenOn(lamp, [ghost] {
        ghost->setVisible(true);
        ghost->setColor({255, 200, 200});
    });

    addHandle(layer);
    addButtons(layer);
    return scene;
}

}  // namespace demo
