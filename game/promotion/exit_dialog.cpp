/*
 * Builds the exit dialog from one of two scene files onto a parent, plays it in and out, and maps
 * a touch to a button and a button to a store link. The parent owns the node tree and the dialog
 * keeps bare pointers into it, so a dialog has to be built before it is played and removed before
 * it is built again. The chosen row drives both the picture cells and the ids behind them, so an
 * icon and its link agree.
 */
#include "promotion/exit_dialog.h"

#include "base/game_random.h"
#include "base/scene_children.h"
#include "base/stored_settings.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/timeline.h"
#include "promotion/picture_slots.h"
#include "promotion/promotion_text.h"

namespace {

constexpr const char* kPlainDialog = "exitMenu.csb";
constexpr const char* kAppsDialog = "exitMenuPort.csb";
constexpr const char* kOwnPackage = "net.vexa.Pellavine";
constexpr float kTitleRaise = 80.f;  // the plain dialog's question sits where the apps would
constexpr int kKeyPriority = 3;

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

// A button the dialog lacks is null and is never hit, which lets buttonAt ask the plain dialog
// about the rate button and the icons too.
bool hits(const eng::Node* button, eng::Vec2 point) {
    return button && button->getBoundingBox().containsPoint(point);
}

}  // namespace

std::string storeLink(const std::string& appId) { return appId.empty() ? "" : "market://details?id=" + appId; }

std::shared_ptr<eng::EventListenerTouchOneByOne> listenForTouches(
    eng::Node* layer, std::function<bool(eng::Touch*, eng::Event*)> began) {
    auto touches = eng::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = std::move(began);
    dispatcher()->addEventListenerWithSceneGraphPriority(touches, layer);
    return touches;
}

std::shared_ptr<eng::EventListenerKeyboard> listenForKeys(std::function<void(eng::KeyCode, eng::Event*)> released) {
    auto keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = std::move(released);
    dispatcher()->addEventListenerWithFixedPriority(keys, kKeyPriority);
    return keys;
}

// A fixed-priority listener outlives its layer unless it is taken away.
void stopListening(const std::shared_ptr<eng::EventListenerKeyboard>& keys) {
    if (keys) dispatcher()->removeEventListener(keys.get());
}

void ExitDialog::build(eng::Node* parent, const char* file) {
    auto tree = eng::SceneReader::createNode(file);
    tree->setPosition(eng::Vec2(320.f, 480.f));
    tree->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    tree->setGlobalZOrder(kGlobalZ);
    root = parent->addChild(std::move(tree), 0);
    timeline = eng::SceneReader::createTimeline(file);
    root->runAction(timeline);
    // Frame 0 is the closed state, so a built dialog stays out of sight until playIn.
    timeline->gotoFrameAndPause(0);
    panel = requireChild(root, "text");
    yesButton = requireChild(panel, "yes");
    noButton = requireChild(panel, "no");
}

void ExitDialog::buildPlain(eng::Node* parent) {
    build(parent, kPlainDialog);
    eng::Node* question = requireChild(panel, "Sprite_1");
    question->setPositionY(question->getPositionY() + kTitleRaise);
}

void ExitDialog::buildWithApps(eng::Node* parent) {
    std::string picture = stored::exitImagePath.get();
    // "NULL" is the stored mark for no picture.
    if (picture == "NULL") {
        buildPlain(parent);
        return;
    }
    build(parent, kAppsDialog);
    rateButton = requireChild(panel, "rateus");
    appIcon0 = requireChild<eng::Sprite>(panel, "exitAd_0");
    appIcon1 = requireChild<eng::Sprite>(panel, "exitAd_1");
    // The ids come from the stored feed, not from the answer that led here.
    appIds = parseExitFeed(stored::rulesExitMetaResponce.get()).appIds;
    appIcon0->setTexture(picture);
    appIcon1->setTexture(picture);
    showRow();
}

void ExitDialog::remove() {
    // The reset below clears the pointers into the tree just taken off, so isBuilt and showsApps
    // turn false and the row is 0 again.
    if (root) root->removeFromParent();
    *this = ExitDialog();
}

void ExitDialog::chooseRow() {
    if (!showsApps()) return;
    row = gameRandom().uniformInt(0, 1);
    showRow();
}

void ExitDialog::showRow() {
    showSlotCell(appIcon0, kExitPictureSlot, 0, row);
    showSlotCell(appIcon1, kExitPictureSlot, 1, row);
}

void ExitDialog::playIn() { timeline->play("exitIn", false); }

void ExitDialog::playOut() { timeline->play("exitOut", false); }

ExitDialog::Button ExitDialog::buttonAt(eng::Vec2 world) const {
    if (!panel) return Button::None;
    // The buttons' boxes are in the panel's space, so the point is brought there first.
    eng::Vec2 point = panel->convertToNodeSpace(world);
    if (hits(noButton, point)) return Button::No;
    if (hits(rateButton, point)) return Button::Rate;
    if (hits(appIcon0, point)) return Button::LeftApp;
    if (hits(appIcon1, point)) return Button::RightApp;
    if (hits(yesButton, point)) return Button::Yes;
    return Button::None;
}

std::string ExitDialog::linkOf(Button button) const {
    switch (button) {
    case Button::Rate: return storeLink(kOwnPackage);
    // Row 0 pairs the icons with ids 0 and 1, row 1 with ids 2 and 3: the right icon in row 1
    // opens id 3.
    case Button::LeftApp: return storeLink(appIds[row == 0 ? 0 : 2]);
    case Button::RightApp: return storeLink(appIds[row == 0 ? 1 : 3]);
    default: return "";
    }
}
