#include "promotion/parental_gate.h"

#include <algorithm>

#include "app/game_config.h"
#include "base/game_random.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/core/sprite.h"
#include "engine/core/trace.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/url_opener.h"

namespace {

// Above every screen and popup, the exit dialog included.
constexpr float kGlobalZ = 40.f;
// Before the back-key listeners of the exit dialogs (fixed priority 3) and of every screen.
constexpr int kKeyPriority = -100;
constexpr eng::Vec2 kCardAt{320.f, 480.f};
constexpr eng::Vec2 kWordsAt[] = {{170.f, 578.f}, {320.f, 578.f}, {470.f, 578.f}};
constexpr eng::Vec2 kKeysAt[] = {{190.f, 440.f}, {320.f, 440.f}, {450.f, 440.f},
                                 {190.f, 306.f}, {320.f, 306.f}, {450.f, 306.f}};

void trace(const char* state) { eng::trace::emit("gate", {{"state", std::string(state)}}); }

eng::Sprite* addPicture(eng::Node* parent, const std::string& file, const std::string& name, eng::Vec2 at) {
    auto sprite = eng::Sprite::create(file);
    sprite->setName(name);
    sprite->setPosition(at);
    sprite->setGlobalZOrder(kGlobalZ);
    auto* raw = sprite.get();
    parent->addChild(std::move(sprite));
    return raw;
}

bool hits(const eng::Node* node, eng::Vec2 world) {
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(world));
}

}  // namespace

void ParentalGate::openLink(const std::string& url) {
    if (url.empty()) return;
    show([url] { eng::UrlOpener::open(url); });
}

void ParentalGate::show(std::function<void()> passed) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!gameConfig().parentalGate || !scene) {
        if (passed) passed();
        return;
    }
    if (auto gate = create(std::move(passed))) scene->addChild(std::move(gate), 1000);
}

std::shared_ptr<ParentalGate> ParentalGate::create(std::function<void()> passed) {
    auto gate = std::make_shared<ParentalGate>();
    return gate->init(std::move(passed)) ? gate : nullptr;
}

bool ParentalGate::init(std::function<void()> passed) {
    setName("ParentalGate");
    setGlobalZOrder(kGlobalZ);
    onPassed = std::move(passed);

    // Three different digits to find, three others to pass over, all on keys in shuffled places.
    std::array<int, 9> pool{1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 8; i > 0; --i) std::swap(pool[i], pool[gameRandom().uniformInt(0, i)]);
    std::array<int, 6> places{0, 1, 2, 3, 4, 5};
    for (int i = 5; i > 0; --i) std::swap(places[i], places[gameRandom().uniformInt(0, i)]);
    std::copy_n(pool.begin(), 3, digits.begin());

    auto shade = addPicture(this, "gate/shade.png", "gateShade", kCardAt);
    shade->setScale(82.f, 122.f);
    shade->setOpacity(170);
    addPicture(this, "gate/card.png", "gateCard", kCardAt);
    addPicture(this, "gate/heading.png", "gateHeading", {320.f, 700.f});
    for (int i = 0; i < 3; ++i)
        addPicture(this, "gate/word" + std::to_string(digits[i]) + ".png", "gateWord" + std::to_string(i + 1),
                   kWordsAt[i]);
    for (int i = 0; i < 6; ++i) {
        std::string name = i < 3 ? "gateKey" + std::to_string(i + 1) : "gateDecoy" + std::to_string(i - 2);
        keys[i] = addPicture(this, "gate/key" + std::to_string(pool[i]) + ".png", name, kKeysAt[places[i]]);
    }
    closeButton = addPicture(this, "gate/close.png", "gateClose", {548.f, 748.f});

    touchListener = eng::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener, this);
    keyboardListener = eng::EventListenerKeyboard::create();
    keyboardListener->onKeyPressed = [this](eng::KeyCode k, eng::Event* e) { onKey(k, false, e); };
    keyboardListener->onKeyReleased = [this](eng::KeyCode k, eng::Event* e) { onKey(k, true, e); };
    dispatcher->addEventListenerWithFixedPriority(keyboardListener, kKeyPriority);
    return true;
}

ParentalGate::~ParentalGate() {
    // A fixed priority is not tied to the node, so the dispatcher would keep it past the gate.
    if (keyboardListener) eng::Director::getInstance()->getEventDispatcher()->removeEventListener(keyboardListener.get());
}

// The back key says no, like the cross; no key reaches the screen or the dialog below, so a back
// press cannot open or close the exit dialog under the card.
void ParentalGate::onKey(eng::KeyCode key, bool released, eng::Event* event) {
    if (done) return;
    event->stopPropagation();
    if (released && key == eng::KeyCode::Back) finish(false);
}

void ParentalGate::onEnter() {
    eng::Layer::onEnter();
    trace("shown");
}

// Every touch is the gate's while it shows: nothing below may answer it.
bool ParentalGate::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (done) return true;
    eng::Vec2 at = touch->getLocation();
    if (hits(closeButton, at)) {
        finish(false);
        return true;
    }
    for (int i = 0; i < 6; ++i) {
        if (!hits(keys[i], at)) continue;
        if (i != answered) {
            finish(false);
            return true;
        }
        keys[i]->setOpacity(120);  // found: it dims
        if (++answered == 3) finish(true);
        return true;
    }
    return true;
}

void ParentalGate::finish(bool passed) {
    done = true;
    trace(passed ? "passed" : "failed");
    setVisible(false);
    // Taken off the screen after this touch, not inside its own listener.
    std::weak_ptr<eng::Node> self = weakHandle();
    eng::Director::getInstance()->getScheduler()->performInMainThread([self] {
        if (auto gate = self.lock()) gate->removeFromParent();
    });
    if (passed && onPassed) onPassed();
}
