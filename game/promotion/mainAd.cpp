/*
 * Lays a panel over a screen with a promotion poster, a strip of changing thumbnails, a privacy
 * notice and the exit dialog, and decides which of them a touch or a back press reaches. Building
 * it locks touches and asks for the promotion text and the exit feed; the answers come
 * independently, each is taken once, and each has a fallback. The handlers share a few flags:
 * whether the dialog is open, whether the notice counts as open, whether it is really on screen,
 * and the lock. The closing paths start an animation at once and give the screen its touches back
 * after a short wait.
 */
#include "promotion/mainAd.h"

#include "app/game_config.h"
#include "base/scene_children.h"
#include "base/stored_settings.h"
#include "bridge/send_message.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/sprite.h"
#include "engine/core/trace.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/http_client.h"
#include "engine/render/menu.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/timeline.h"
#include "promotion/Promotion.h"
#include "promotion/parental_gate.h"
#include "promotion/picture_slots.h"
#include "promotion/promotion_text.h"

namespace act = eng::act;

namespace {

constexpr const char* kTag = "mainAd";
constexpr const char* kPanelFile = "mainAdPort.csb";
constexpr float kStartLockSeconds = 4.0f;
constexpr float kThumbnailSeconds = 0.7f;
constexpr float kTouchBackSeconds = 0.5f;
constexpr float kNoticeLinkSeconds = 0.2f;
constexpr float kComeInDelay = 0.1f;
const eng::Vec2 kThumbFrameAt(60.22f, 67.58f);


void send(const char* method) { SendMessageWithParams(method, nullptr); }

// Opacity runs to 255, so a poster at 0 or well into a fade counts as not shown: it takes no touch
// and no back press.
bool shows(const eng::Node* node) { return node->getOpacity() > 250; }

// The touch point against a node's box in its parent's space.
bool under(const eng::Node* node, eng::Vec2 world) {
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(world));
}

}  // namespace

// Drops a leading scheme and every trailing slash before putting its own around the rest, so a
// site given with http still opens as https and "site//" does not end up with doubled slashes.
std::string privacyPageLink(const std::string& site) {
    std::string address = site;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test; 8
    // and 7 are the lengths of the two prefixes.
    if (address.rfind("https://", 0) == 0)
        address.erase(0, 8);
    else if (address.rfind("http://", 0) == 0)
        address.erase(0, 7);
    while (!address.empty() && address.back() == '/') address.pop_back();
    return "https://" + address + "/privacy/";
}

// --- building -----------------------------------------------------------------------------------

std::shared_ptr<mainAd> mainAd::createmainAd(eng::Menu* menu, eng::Layer* layer) {
    // init hands out weakHandle(), so it runs on an object that a shared pointer already owns.
    auto made = std::make_shared<mainAd>();
    return made->init(menu, layer) ? made : nullptr;
}

std::shared_ptr<mainAd> mainAd::create(eng::Menu* menu, eng::Layer* layer) { return createmainAd(menu, layer); }

mainAd::~mainAd() {
    // The key callback holds a bare pointer to this layer, so it has to be taken away before the
    // layer is gone.
    stopListening(keyboardListener);
}

bool mainAd::init(eng::Menu* menu, eng::Layer* layer) {
    setName("mainAd");
    screenMenu = menu;
    screenLayer = layer;
    cellSize = 120;
    onMain = stored::isOnMain.get();
    // The three picture flags are read once, here: a picture that finishes downloading later does
    // not change what this panel shows.
    exitPictureReady = stored::downloadExitImageComplete.get();
    promoPictureReady = stored::downloadAdImageComplete.get();
    thumbReady = stored::downloadThumbImageComplete.get();
    Promotion::preloadPictures();

    touchListener = listenForTouches(this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); });
    // The back key answers from the first frame, whatever the exit feed is doing.
    listenForBackKey();
    stored::isAdShowing.set(false);
    secondBackClose = true;
    switchA = false;
    switchB = true;
    dialogOpen = false;
    // The notice counts as open from the start although nothing is on screen yet. Until this turns
    // false the thumbnails take no touch, and a back press that reaches openDialog clears it
    // instead of opening the dialog.
    noticeOpen = true;

    auto tree = eng::SceneReader::createNode(kPanelFile);
    tree->setPosition(eng::Vec2(320.f, 480.f));
    tree->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    tree->setGlobalZOrder(20.f);
    panelRoot = addChild(std::move(tree), 0);
    panelTimeline = eng::SceneReader::createTimeline(kPanelFile);
    panelRoot->runAction(panelTimeline);
    panelTimeline->gotoFrameAndPause(0);

    promoPicture = requireChild<eng::Sprite>(panelRoot, "ad");
    promoClose = requireChild(promoPicture, "cross");
    thumbStrip = requireChild<eng::Sprite>(panelRoot, "newImg");
    thumbFrame = requireChild(thumbStrip, "newAppImages");
    privacyButton = requireChild(panelRoot, "privacyBtn");
    eng::Node* notice = requireChild(panelRoot, "modal");
    noticeClose = requireChild(notice, "cross");
    noticeLink = requireChild(notice, "link");
    noticeOk = requireChild(notice, "btnOk");
    noticeLink->setPositionX(noticeLink->getPositionX() + 6.f);

    if (!promoPictureReady) {
        // Hidden and at opacity 0, the poster fails both tests that coversMenu makes, so it
        // neither claims touches nor catches the back key.
        promoPicture->setVisible(false);
        promoPicture->setOpacity(0);
    }
    if (!thumbReady) {
        thumbStrip->setVisible(false);
        thumbStrip->setOpacity(0);
    }

    locked = true;
    disableSceneTouch();
    // The lock ends after 4 s even when no answer has come by then; loadDefault2 or a good exit
    // feed can end it sooner.
    runAction(act::sequence({act::delay(kStartLockSeconds), act::call([this] {
                                 locked = false;
                                 enableSceneTouch();
                             })}));

    // An answer may come after the layer is gone. The callbacks hold the layer as a bare pointer
    // and touch it only once the weak handle shows it is still alive.
    std::weak_ptr<eng::Node> self = weakHandle();
    // With no promotion text stored no request is made, so neither the text handler nor its
    // fallback runs and the poster and thumbnails get no texture.
    if (stored::rulesMetaResponce.get() != "NULL")
        Promotion::fetchPromotionText([this, self](const eng::HttpResponse* r) {
            if (!self.expired()) onHttpRequestCompleted(r);
        });

    // The lock has to be set before the branch below, since loadDefault2 clears it at once and a
    // feed answer may do so soon after.
    locked = true;
    firstBackClose = false;
    if (!exitPictureReady)
        loadDefault2();
    else
        Promotion::fetchExitFeed([this, self](const eng::HttpResponse* r) {
            if (!self.expired()) onHttpRequestCompleted2(r);
        });
    return true;
}

void mainAd::onEnter() {
    loadAd::onEnter();
    eng::trace::emit("layer", {{"name", std::string("mainAd")}});
}

// --- the promotion text ------------------------------------------------------------------------

void mainAd::onHttpRequestCompleted(const eng::HttpResponse* response) {
    if (textAnswered) return;  // one answer only, whatever comes later
    textAnswered = true;
    // The answer only shows that the server was reached; the text that is used is the stored one.
    std::string stored = stored::rulesMetaResponce.get();
    if (!response || response->status != 200 || stored.empty() || stored == "NULL") {
        takeFallback();
        return;
    }
    PromotionText text = parsePromotionText(stored);
    switchA = text.switchA;
    switchB = text.switchB;
    // A value the text leaves out keeps what was stored before.
    if (text.useCase) stored::useCase.set(*text.useCase);
    if (text.load) stored::load.set(*text.load);
    if (text.show) stored::show.set(*text.show);
    stripAppIds = text.appIds;
    promotedAppId = text.promotedAppId;

    std::string thumbnails = stored::newImagePath.get();
    if (thumbReady && thumbnails != "NULL") {
        thumbStrip->setTexture(thumbnails);
        thumbIndex = 0;
        showThumbnail();
        thumbStrip->setVisible(true);
        thumbStrip->setOpacity(255);
        thumbFrame->setPosition(kThumbFrameAt);
        thumbFrame->setVisible(true);
        thumbFrame->setOpacity(255);
        animateNewApps();
    }

    // With at least one switch off the privacy button appears and the promotion counts as showing,
    // but only when there is an app to promote: with an empty id the flag ends up false.
    if (!(switchA && switchB)) {
        privacyButton->setVisible(true);
        stored::isAdShowing.set(true);
        if (promotedAppId.empty()) stored::isAdShowing.set(false);
    }

    std::string poster = stored::adImagePath.get();
    // Without a poster the work ends here; thumbnails started above go on changing.
    if (!promoPictureReady || poster == "NULL") return;
    promoPicture->setTexture(poster);
    // Drawn into the poster's place whatever its size: the cross stays at the corner it was
    // laid out at, on screen.
    promoPicture->setContentSize(eng::Size(kPosterSlot.width, kPosterSlot.height));
    enableSceneTouch();
    // The switches choose what comes in: both on, nothing; only B on, the notice; B off, the
    // poster, whatever A says.
    if (switchA && switchB) return;
    if (!switchA && switchB) noticeOpen = true;
    runAction(act::sequence({act::delay(kComeInDelay), act::call([this] {
                                 if (switchB)
                                     showNotice();
                                 else
                                     panelTimeline->play("adIncoming", false);
                             })}));
}

// Used when the promotion text can't be had: the strip goes, the privacy button stays, and with
// the notice no longer counted as open the next back press can open the exit dialog. It leaves the
// lock as it is.
void mainAd::takeFallback() {
    thumbStrip->setVisible(false);
    thumbStrip->setOpacity(0);
    privacyButton->setVisible(true);
    enableSceneTouch();
    setScaleY(1.f);
    stored::isAdShowing.set(false);
    noticeOpen = false;
}

void mainAd::animateNewApps() {
    // The wait comes first, so cell 0 also stays its full 0.7 s; the index then goes 1, 2, 3 and
    // back to 0, a round of 2.8 s. The same index picks the app that a touch on the strip opens.
    runAction(act::repeatForever(act::sequence({act::delay(kThumbnailSeconds), act::call([this] {
                                                    thumbIndex = (thumbIndex + 1) % 4;
                                                    showThumbnail();
                                                })})));
}

// Cells in reading order: 0 top left, 1 top right, 2 bottom left, 3 bottom right, each shown
// cellSize across whatever the sheet's own size.
void mainAd::showThumbnail() { showSlotCell(thumbStrip, kThumbnailSlot, thumbIndex % 2, thumbIndex / 2); }

// --- the exit dialog ------------------------------------------------------------------------------

void mainAd::listenForBackKey() {
    keyboardListener = listenForKeys([this](eng::KeyCode key, eng::Event* e) { onKeyReleased(key, e); });
}

// The state without apps, used when no exit picture is stored and when the feed fails. It ends the
// lock early and takes away the back key's second notice closing.
void mainAd::loadDefault2() {
    enableSceneTouch();
    secondBackClose = false;
    locked = false;
    dialogOpen = false;
    // A plain dialog that a back press has already built is kept; building again would lay a
    // second one over it.
    if (!dialog.isBuilt()) dialog.buildPlain(this);
    privacyButton->setVisible(true);
    setScaleY(1.f);
    stored::isAdShowing.set(false);
    noticeOpen = false;
}

// One answer only. A plain dialog that the back key had to build while the feed was on its way
// gives way to the one with apps, unless it is open.
void mainAd::onHttpRequestCompleted2(const eng::HttpResponse* response) {
    if (feedAnswered) return;
    feedAnswered = true;
    if (!response || response->status != 200 || !exitPictureReady) {
        loadDefault2();
        return;
    }
    // The dialog's content is settled now, so the panel need not wait out the rest of the 4 s.
    locked = false;
    if (dialogOpen) return;
    // Removal comes first: building only overwrites the pointers, and the old tree would stay on
    // the layer.
    dialog.remove();
    dialog.buildWithApps(this);
    dialogOpen = false;
}

// --- the popup and the notice ---------------------------------------------------------------------

void mainAd::touchesBackAfter(float seconds, std::function<void()> then) {
    // The follow-up runs last, when touches and menu are already back on; it may be empty.
    runAction(act::sequence({act::delay(seconds), act::call([this, then] {
                                 enableSceneTouch();
                                 enableScreenMenu(true);
                                 if (then) then();
                             })}));
}

void mainAd::enableScreenMenu(bool enabled) {
    if (screenMenu) screenMenu->setEnabled(enabled);
}

// Both the cross and the poster itself end here, and only the poster opens the app. The link waits
// with the touches for 0.5 s while the closing animation plays.
void mainAd::closePopup(bool openPromotedApp) {
    disableSceneTouch();
    panelTimeline->play("adOutGoing", false);
    touchesBackAfter(kTouchBackSeconds, [this, openPromotedApp] {
        dialogOpen = false;
        // A promotion without an app to open leads nowhere rather than to an empty store page.
        if (openPromotedApp) ParentalGate::openLink(storeLink(promotedAppId));
        stored::isAdShowing.set(false);
    });
}

void mainAd::showNotice() {
    // This follows what is on screen, whereas noticeOpen can be true with nothing shown, as it is
    // after init.
    noticeShown = true;
    panelTimeline->play("policyInComing", false);
}

// The notice goes out only when it is on screen; otherwise there is nothing to take away.
void mainAd::hideNotice() {
    if (!noticeShown) return;
    noticeShown = false;
    panelTimeline->play("policyOutGoing", false);
}

void mainAd::openNotice() {
    disableSceneTouch();
    // The button's visibility doubles as state: while it is hidden, onTouchBegan lets the notice's
    // cross, OK and link answer.
    privacyButton->setVisible(false);
    noticeLink->setVisible(true);
    showNotice();
    stored::isAdShowing.set(true);
    noticeOpen = true;
    touchesBackAfter(kTouchBackSeconds);
}

// Can be called when the notice is not on screen, as the back key may do: hideNotice then plays
// nothing and only the button, link and flags change.
void mainAd::closeNotice() {
    disableSceneTouch();
    privacyButton->setVisible(true);
    noticeLink->setVisible(false);
    noticeOpen = false;
    hideNotice();
    touchesBackAfter(kTouchBackSeconds, [] { stored::isAdShowing.set(false); });
}

void mainAd::followNoticeLink() {
    // Once followed, the link stays hidden until openNotice shows it again. The notice itself
    // stays up for another 0.2 s, and only then do the flags and the privacy button change.
    noticeLink->setVisible(false);
    eng::log::debug(kTag, "current opacity = %d", static_cast<int>(noticeLink->getOpacity()));
    disableSceneTouch();
    eng::log::debug(kTag, "me clicked");
    ParentalGate::openLink(privacyPageLink(gameConfig().privacySite));
    touchesBackAfter(kNoticeLinkSeconds, [this] {
        stored::isAdShowing.set(false);
        noticeOpen = false;
        hideNotice();
        privacyButton->setVisible(true);
    });
}

// --- touches ----------------------------------------------------------------------------------------

bool mainAd::coversMenu() const {
    // Asks noticeShown rather than noticeOpen, which starts true and would claim touches with
    // nothing on screen. The thumbnail strip is not counted as covering the menu.
    return dialogOpen || noticeShown || (promoPicture->isVisible() && shows(promoPicture));
}

// Whatever is up claims the touch, the one that closes it too, so the menu below never hears
// it, whatever timer has turned the menu's touches on meanwhile.
bool mainAd::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // Taken before anything closes: closeNotice clears noticeShown at once, so asking afterwards
    // would let the closing touch through to the menu.
    bool covered = coversMenu();
    // While locked no button answers, but what lies over the menu still claims the touch.
    if (locked) return covered;
    eng::log::debug(kTag, "inside promotion classs touch");
    eng::Vec2 at = touch->getLocation();
    // Poster, strip and notice answer only while scene touches are on. Opening the dialog turns
    // them off, so the dialog is handled after this block.
    if (isSceneTouchEnable()) {
        // The cross is tested before the poster; where the two overlap, the other order would open
        // the store instead of closing.
        if (shows(promoPicture) && under(promoClose, at)) {
            closePopup(false);
            return true;
        }
        if (shows(promoPicture) && under(promoPicture, at)) {
            closePopup(true);
            return true;
        }
        if (!dialogOpen) {
            if (thumbStrip->isVisible() && !noticeOpen && under(thumbStrip, at)) {
                disableSceneTouch();
                ParentalGate::openLink(storeLink(stripAppIds[thumbIndex]));
                touchesBackAfter(kTouchBackSeconds);
                return covered;
            }
            if (privacyButton->isVisible() && under(privacyButton, at)) {
                openNotice();
                return covered;
            }
            if (!privacyButton->isVisible() && (under(noticeClose, at) || under(noticeOk, at))) {
                closeNotice();
                return covered;
            }
            if (!privacyButton->isVisible() && noticeLink->isVisible() && under(noticeLink, at)) {
                followNoticeLink();
                return covered;
            }
        }
    }
    if (!dialogOpen) return covered;
    eng::log::debug(kTag, "inside exit touch");
    ExitDialog::Button button = dialog.buttonAt(at);
    if (button == ExitDialog::Button::Yes)
        eng::Director::getInstance()->end();
    else if (button != ExitDialog::Button::None)
        closeDialogByTouch(button);
    // A touch beside the buttons is claimed as well, though it does nothing.
    return true;
}

void mainAd::closeDialogByTouch(ExitDialog::Button button) {
    dialogOpen = false;
    send("hideAd");
    if (screenLayer) screenLayer->setScaleY(1.f);
    // The link is read now because it depends on the row, which another opening during the wait
    // could change.
    std::string link = dialog.linkOf(button);
    // The rate link opens at once, an app's link only after the 0.5 s wait; "no" has no link and
    // just closes.
    if (button == ExitDialog::Button::Rate) ParentalGate::openLink(link);
    bool appLink = button == ExitDialog::Button::LeftApp || button == ExitDialog::Button::RightApp;
    runAction(act::sequence({act::delay(kTouchBackSeconds), act::call([this, appLink, link] {
                                 dialogOpen = false;
                                 if (appLink) ParentalGate::openLink(link);
                                 enableSceneTouch();
                                 enableScreenMenu(true);
                                 stored::isAdShowing.set(false);
                             })}));
    dialog.playOut();
}

// --- the back key -----------------------------------------------------------------------------------

void mainAd::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::Back) return;
    // The two notice steps below apply only when neither poster nor thumbnails were ready at init.
    // Otherwise a press with the notice up reaches openDialog, which closes it there.
    bool noPictures = !promoPictureReady && !thumbReady;
    if (shows(promoPicture) && (promoPictureReady || thumbReady)) {
        closePopup(false);
    } else if (!privacyButton->isVisible() && noPictures && !firstBackClose) {
        // Spent once and not restored. closeNotice shows the privacy button again, so the next
        // press goes on to the dialog unless the notice was reopened meanwhile.
        firstBackClose = true;
        closeNotice();
    } else if (!privacyButton->isVisible() && noPictures && secondBackClose) {
        // A second such closing is possible while this is still true. After it, presses with the
        // notice up are left to openDialog.
        secondBackClose = false;
        closeNotice();
    } else if (!dialogOpen) {
        openDialog();
    } else {
        closeDialogByKey();
    }
}

// A back press while the notice counts as open only closes the notice.
void mainAd::openDialog() {
    if (!dialog.isBuilt()) {  // the feed is slow: the plain one, at once, and its buttons answer
        dialog.buildPlain(this);
        locked = false;
    }
    // Chosen at each press, so the two apps can differ from one opening to the next; the plain
    // dialog ignores it.
    dialog.chooseRow();
    if (!noticeOpen) {
        dialog.playIn();
        dialogOpen = true;
        // Sends the next touches past the poster and notice tests in onTouchBegan, straight to the
        // dialog's buttons.
        disableSceneTouch();
        stored::isAdShowing.set(true);
        send("hideAd");
        if (screenLayer) screenLayer->setScaleY(1.f);
    }
    privacyButton->setVisible(true);
    noticeOpen = false;
    hideNotice();
    enableScreenMenu(false);
}

void mainAd::closeDialogByKey() {
    dialogOpen = false;
    // Read again because the loading overlay may have come or gone since the dialog opened.
    overlayOpen = stored::isOnLoading.get();
    if (onMain || overlayOpen) {
        send("hideAd");
        if (screenLayer) screenLayer->setScaleY(1.f);
    }
    // The dialog already counts as closed, but the screen's touches and menu wait 0.5 s while it
    // plays out.
    runAction(act::sequence({act::delay(kTouchBackSeconds), act::call([this] {
                                 enableSceneTouch();
                                 enableScreenMenu(true);
                                 stored::isAdShowing.set(false);
                             })}));
    dialog.playOut();
}
