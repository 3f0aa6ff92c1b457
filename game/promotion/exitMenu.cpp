#include "promotion/exitMenu.h"

#include "base/game_random.h"
#include "base/scene_children.h"
#include "base/stored_settings.h"
#include "bridge/send_message.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/core/trace.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/http_client.h"
#include "engine/platform/url_opener.h"
#include "engine/render/menu.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/timeline.h"
#include "promotion/Promotion.h"
#include "promotion/promotion_text.h"

namespace act = eng::act;

namespace {

constexpr const char* kPlainDialog = "exitMenu.csb";
constexpr const char* kPictureDialog = "exitMenuPort.csb";
constexpr const char* kOwnPackage = "net.vexa.Pellavine";
constexpr float kTouchHoldSeconds = 3.0f;
constexpr float kTouchBackSeconds = 0.5f;
constexpr float kCell = 200.f;      // one app's square in the exit picture
constexpr float kTitleRaise = 80.f;  // the plain dialog's question sits where the apps would
constexpr int kBackKeyPriority = 3;

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

void send(const char* method) { SendMessageWithParams(method, nullptr); }

bool hits(const eng::Node* button, eng::Vec2 point) {
    return button && button->getBoundingBox().containsPoint(point);
}

}  // namespace

std::string storeLink(const std::string& appId) { return "market://details?id=" + appId; }

// --- building -----------------------------------------------------------------------------------

std::shared_ptr<exitMenu> exitMenu::createExitMenu(eng::Menu* menu, eng::Layer* layer) {
    auto made = std::make_shared<exitMenu>();
    return made->init(menu, layer) ? made : nullptr;
}

std::shared_ptr<exitMenu> exitMenu::create(eng::Menu* menu, eng::Layer* layer) { return createExitMenu(menu, layer); }

exitMenu::~exitMenu() {
    // Its priority is fixed, so the dispatcher would keep it past this layer's life.
    if (keyboardListener) dispatcher()->removeEventListener(keyboardListener.get());
}

bool exitMenu::init(eng::Menu* menu, eng::Layer* layer) {
    setName("exitMenu");
    screenMenu = menu;
    screenLayer = layer;
    overlayOpen = stored::isOnLoading.get();
    exitPictureReady = stored::downloadExitImageComplete.get();

    touchListener = eng::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    dispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);

    Promotion::instance()->callForLinks();

    fitScreenForBanner();

    busy = true;
    row = 0;

    disableSceneTouch();
    runAction(act::sequence({act::delay(kTouchHoldSeconds), act::call([this] {
                                 busy = false;
                                 enableSceneTouch();
                             })}));

    std::string feedUrl = Promotion::exitFeedUrl();
    if (!exitPictureReady) {
        loadDefault();
    } else if (feedUrl.empty()) {
        onHttpRequestCompleted(nullptr);
    } else {
        std::weak_ptr<eng::Node> self = weakHandle();
        eng::HttpClient* client = eng::HttpClient::getInstance();
        client->setTimeoutForConnect(4);
        client->send({.url = feedUrl, .tag = "Get Response", .callback = [this, self](const eng::HttpResponse& r) {
                          if (!self.expired()) onHttpRequestCompleted(&r);
                      }});
    }
    return true;
}

void exitMenu::onEnter() {
    loadAd::onEnter();
    eng::trace::emit("layer", {{"name", std::string("exitMenu")}});
}

// The banner goes back over the screen, unless the loading overlay covers it.
void exitMenu::fitScreenForBanner() {
    send("showAd");
    setSceneScale(screenLayer);
    if (overlayOpen) {
        send("hideAd");
        if (screenLayer) screenLayer->setScaleY(1.f);
    }
}

void exitMenu::buildDialog(const char* file) {
    auto tree = eng::SceneReader::createNode(file);
    tree->setPosition(eng::Vec2(320.f, 480.f));
    tree->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    tree->setGlobalZOrder(20.f);
    dialogRoot = addChild(std::move(tree), 0);
    dialogTimeline = eng::SceneReader::createTimeline(file);
    dialogRoot->runAction(dialogTimeline);
    dialogTimeline->gotoFrameAndPause(0);
    panel = requireChild(dialogRoot, "text");
}

void exitMenu::listenForBackKey() {
    keyboardListener = eng::EventListenerKeyboard::create();
    keyboardListener->onKeyReleased = [this](eng::KeyCode key, eng::Event* e) { onKeyReleased(key, e); };
    dispatcher()->addEventListenerWithFixedPriority(keyboardListener, kBackKeyPriority);
}

void exitMenu::loadDefault() {
    busy = false;
    open = false;
    listenForBackKey();
    buildDialog(kPlainDialog);
    eng::Node* title = requireChild(panel, "Sprite_1");
    title->setPositionY(title->getPositionY() + kTitleRaise);
    yesButton = requireChild(panel, "yes");
    noButton = requireChild(panel, "no");
}

void exitMenu::onHttpRequestCompleted(const eng::HttpResponse* response) {
    if (dialogRoot) return;  // one dialog only, whatever answers later
    if (!response || response->status != 200 || !exitPictureReady) {
        loadDefault();
        return;
    }
    std::string picture = stored::exitImagePath.get();
    if (picture == "NULL") {
        loadDefault();
        return;
    }
    buildDialog(kPictureDialog);
    busy = false;
    rateButton = requireChild(panel, "rateus");
    yesButton = requireChild(panel, "yes");
    noButton = requireChild(panel, "no");
    appIcon0 = requireChild<eng::Sprite>(panel, "exitAd_0");
    appIcon1 = requireChild<eng::Sprite>(panel, "exitAd_1");
    appIds = parseExitFeed(stored::rulesExitMetaResponce.get()).appIds;
    open = false;
    listenForBackKey();
    // The cells are chosen each time the dialog opens.
    appIcon0->setTexture(picture);
    appIcon1->setTexture(picture);
    appIcon0->setTextureRect(eng::Rect(0.f, 0.f, kCell, kCell));
    appIcon1->setTextureRect(eng::Rect(kCell, 0.f, kCell, kCell));
}

// --- the back key -------------------------------------------------------------------------------

void exitMenu::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::Back) return;
    if (open)
        closeDialog();
    else
        openDialog();
}

void exitMenu::openDialog() {
    if (appIcon0 && appIcon1) {
        row = gameRandom().uniformInt(0, 1);
        float top = kCell * static_cast<float>(row);
        appIcon0->setTextureRect(eng::Rect(0.f, top, kCell, kCell));
        appIcon1->setTextureRect(eng::Rect(kCell, top, kCell, kCell));
    }
    open = true;
    send("hideAd");
    if (screenLayer) screenLayer->setScaleY(1.f);
    disableSceneTouch();
    dialogTimeline->play("exitIn", false);
    if (screenMenu) screenMenu->setEnabled(false);
}

void exitMenu::closeDialog(const std::string& link) {
    open = false;
    overlayOpen = stored::isOnLoading.get();
    fitScreenForBanner();
    if (!link.empty()) eng::UrlOpener::open(link);
    runAction(act::sequence({act::delay(kTouchBackSeconds), act::call([] { enableSceneTouch(); })}));
    dialogTimeline->play("exitOut", false);
    if (screenMenu) screenMenu->setEnabled(true);
}

// --- touches ------------------------------------------------------------------------------------

bool exitMenu::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!open || busy) return false;
    eng::Vec2 point = panel->convertToNodeSpace(touch->getLocation());
    if (hits(noButton, point)) {
        closeDialog();
    } else if (hits(rateButton, point)) {
        closeDialog(storeLink(kOwnPackage));
    } else if (hits(appIcon0, point)) {
        closeDialog(storeLink(appIds[row == 0 ? 0 : 2]));
    } else if (hits(appIcon1, point)) {
        closeDialog(storeLink(appIds[row == 0 ? 1 : 3]));
    } else if (hits(yesButton, point)) {
        eng::Director::getInstance()->end();
    }
    return false;
}
