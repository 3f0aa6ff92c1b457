#include "promotion/exitMenu.h"

#include <algorithm>

#include "base/stored_settings.h"
#include "bridge/send_message.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/trace.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/http_client.h"
#include "engine/render/menu.h"
#include "promotion/Promotion.h"
#include "promotion/parental_gate.h"

namespace act = eng::act;

namespace {

constexpr float kTouchHoldSeconds = 3.0f;
constexpr float kTouchBackSeconds = 0.5f;
// The wait after a closing that gives the screen its touches back: a dialog opened again
// before it ends must not have it turn them on under itself.
constexpr int kTouchBackTag = 0x7e41;


void send(const char* method) { SendMessageWithParams(method, nullptr); }

}  // namespace

// --- building -----------------------------------------------------------------------------------

std::shared_ptr<exitMenu> exitMenu::createExitMenu(eng::Menu* menu, eng::Layer* layer) {
    auto made = std::make_shared<exitMenu>();
    return made->init(menu, layer) ? made : nullptr;
}

std::shared_ptr<exitMenu> exitMenu::create(eng::Menu* menu, eng::Layer* layer) { return createExitMenu(menu, layer); }

exitMenu::~exitMenu() {
    // The key callback holds a bare this, so it must not outlive the menu.
    stopListening(keyboardListener);
}

bool exitMenu::init(eng::Menu* menu, eng::Layer* layer) {
    setName("exitMenu");
    screenMenu = menu;
    screenLayer = layer;
    overlayOpen = stored::isOnLoading.get();
    exitPictureReady = stored::downloadExitImageComplete.get();
    Promotion::preloadPictures();

    touchListener = listenForTouches(this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); });
    // The back key answers from the first frame, whatever the exit feed is doing.
    listenForBackKey();

    Promotion::instance()->callForLinks();

    fitScreenForBanner();

    busy = true;

    disableSceneTouch();
    runAction(act::sequence({act::delay(kTouchHoldSeconds), act::call([this] {
                                 busy = false;
                                 enableSceneTouch();
                             })}));

    if (!exitPictureReady) {
        loadDefault();
    } else {
        std::weak_ptr<eng::Node> self = weakHandle();
        Promotion::fetchExitFeed([this, self](const eng::HttpResponse* response) {
            if (!self.expired()) onHttpRequestCompleted(response);
        });
    }
    return true;
}

void exitMenu::onEnter() {
    loadAd::onEnter();
    eng::trace::emit("layer", {{"name", std::string("exitMenu")}});
}

// The banner goes back over the screen, unless the loading overlay covers it.
void exitMenu::fitScreenForBanner() {
    showBannerWhenFitted();
    setSceneScale(screenLayer);
    // Has to follow the fit, since it undoes it: the banner is hidden again and the vertical scale
    // returns to 1.
    if (overlayOpen) {
        send("hideAd");
        if (screenLayer) screenLayer->setScaleY(1.f);
    }
}

void exitMenu::listenForBackKey() {
    keyboardListener = listenForKeys([this](eng::KeyCode key, eng::Event* e) { onKeyReleased(key, e); });
}

void exitMenu::loadDefault() {
    busy = false;
    open = false;
    dialog.buildPlain(this);
}

// One answer only. A plain dialog that the back key had to build while the feed was on its way
// gives way to the one with apps, unless it is open.
void exitMenu::onHttpRequestCompleted(const eng::HttpResponse* response) {
    if (answered) return;
    answered = true;
    if (!response || response->status != 200 || !exitPictureReady) {
        if (!dialog.isBuilt()) loadDefault();
        return;
    }
    if (open) return;
    dialog.remove();
    busy = false;
    open = false;
    dialog.buildWithApps(this);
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
    stopActionByTag(kTouchBackTag);
    if (!dialog.isBuilt()) loadDefault();  // the feed is slow: the plain one, at once
    dialog.chooseRow();
    open = true;
    send("hideAd");
    if (screenLayer) screenLayer->setScaleY(1.f);
    disableSceneTouch();
    dialog.playIn();
    if (screenMenu) screenMenu->setEnabled(false);
    // Its touches go first, before those of whatever the screen lays above the exit menu (in
    // levels 8 and 9 the sound button lies above it), as the dialog is drawn above them all.
    globalZBelowDialog = getGlobalZOrder();
    setGlobalZOrder(std::max(globalZBelowDialog, ExitDialog::kGlobalZ));
}

void exitMenu::closeDialog(const std::string& link) {
    open = false;
    setGlobalZOrder(globalZBelowDialog);
    overlayOpen = stored::isOnLoading.get();
    fitScreenForBanner();
    if (!link.empty()) ParentalGate::openLink(link);
    auto touchesBack = act::sequence({act::delay(kTouchBackSeconds), act::call([] { enableSceneTouch(); })});
    touchesBack->setTag(kTouchBackTag);
    runAction(touchesBack);
    dialog.playOut();
    if (screenMenu) screenMenu->setEnabled(true);
}

// --- touches ------------------------------------------------------------------------------------

// While the dialog is open every touch is its own, the one that closes it too: the screen below
// hears none, whatever timer of the screen's has turned its touches on meanwhile.
bool exitMenu::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!open) return false;
    if (busy) return true;
    ExitDialog::Button button = dialog.buttonAt(touch->getLocation());
    if (button == ExitDialog::Button::Yes)
        eng::Director::getInstance()->end();
    else if (button != ExitDialog::Button::None)
        closeDialog(dialog.linkOf(button));
    return true;
}
