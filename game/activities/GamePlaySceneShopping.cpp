#include "activities/GamePlaySceneShopping.h"

#include <random>
#include <string>

#include "base/scene_children.h"
#include "base/screen_parts.h"
#include "engine/core/action.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/render/particle_system.h"
#include "engine/scene/timeline.h"

namespace act = eng::act;

namespace {

constexpr int kShopItems = 7;
constexpr int kLastShopItem = kShopItems - 1;
constexpr int kPaymentTools = 4;
constexpr int kPackingItems = 3;
constexpr int kLastPackingItem = kPackingItems - 1;
constexpr int kVoices = 7;

// The girl's drop begins here, with the new thing in her hand.
constexpr int kDropFrame = 400;
// The payment timeline's story frames, where each tap's animation begins.
constexpr int kTagPrinterFrame = 110;
constexpr int kScannerFrame = 320;
constexpr int kCardFrame = 460;
// The packing timeline shows packing item k lifted at its pause frame while it is in the finger.
constexpr int kPackingPauseFrames[kPackingItems] = {60, 160, 260};
// Wherever the tag was taken from, it goes back to the counter by the printer.
constexpr eng::Vec2 kTagReturn{310.73f, 232.08f};
constexpr int kTag = 1;

constexpr const char* kSelection = "sounds/selection.mp3";
constexpr const char* kIntoBasket = "sounds/item-gone-in-basket.mp3";

std::string numbered(const char* base, int n) { return base + std::to_string(n); }

// Shop item j's pictures are numbered from 1: the scene files already show item 0's.
std::string picture(const char* folder, int item) { return folder + std::to_string(item + 1) + ".png"; }

}  // namespace

std::shared_ptr<eng::Scene> GamePlaySceneShopping::createScene() {
    return createActivityScene<GamePlaySceneShopping>();
}

std::shared_ptr<GamePlaySceneShopping> GamePlaySceneShopping::create(eng::PhysicsWorld* world) {
    return createActivityLayer<GamePlaySceneShopping>(world);
}

GamePlaySceneShopping::GamePlaySceneShopping() : ActivityScene(*activityRow(2)) {}

GamePlaySceneShopping::~GamePlaySceneShopping() = default;

// --- created --------------------------------------------------------------------------------------

void GamePlaySceneShopping::resetState() { touchBlocked = false; }

void GamePlaySceneShopping::loadStage() {
    loadRoot("Shopping.csb");

    background = requireChild(root, "BackBg");
    backTimeline = runPausedTimeline(background, "ShoppingBack.csb");
    popUp = requireChild(root, "PopUpBg");
    bubbleTimeline = runPausedTimeline(popUp, "ShoppingPopUp.csb");
    wishPicture = requireChain<eng::Sprite>(popUp, {"pop", "item"});

    girl = requireChild(root, "Girl");
    girlTimeline = runPausedTimeline(girl, "ShoppingGirl.csb");
    girlTimeline->play("Breathing", true);
    girlActionTimeline = runPausedTimeline(girl, "ShoppingGirl.csb");
    fallingItem = requireChain<eng::Sprite>(girl, {"TroyleeBone", "Dropitem"});
    trolleyTarget = requireChild(root, "dummyitem");

    for (int i = 0; i < kShopItems; ++i) {
        eng::Node* item = requireChild(root, numbered("item", i));
        shopItems.add(item, item->getPosition());
        rings[i] = requireChild(root, numbered("circle", i));
        trolleyPictures[i] = requireChain(girl, {"TroyleeBone", std::to_string(i).c_str()});
    }

    payment = requireChild(root, "PaymentBg");
    paymentTimeline = runPausedTimeline(payment, "ShoppingPayment.csb");
    shoppingBag = requireChild(payment, "ShoppingBag");
    for (int k = 0; k < kPaymentTools; ++k) {
        eng::Node* tool = requireChild(payment, numbered("item", k));
        paymentTools.add(tool, k == kTag ? kTagReturn : tool->getPosition());
    }

    packing = requireChild(root, "paymentDoneBg");
    packingTimeline = runPausedTimeline(packing, "ShoppingPaymentDone.csb");
    for (int k = 0; k < kPackingItems; ++k) {
        eng::Node* item = requireChild(packing, numbered("item", k));
        packingItems.add(item, item->getPosition());
        outlines[k] = requireChild(packing, numbered("shadow", k));
    }
}

// --- started ------------------------------------------------------------------------------------

void GamePlaySceneShopping::onEnterTransitionDidFinish() {
    ActivityScene::onEnterTransitionDidFinish();
    girlActionTimeline->play("ShoppingAni", true);
}

Steps GamePlaySceneShopping::entrySteps() {
    return {
        {3.f, [this] { bubbleTimeline->play("PopUpCome", false); }},
        {2.f, [this] { bubbleTimeline->play("PopUpOut", false); }},
        {1.f, [this] {
             rings[0]->setVisible(true);
             mainTimeline->play("itemAni0", true);
             shopItems[0].enabled = true;
         }},
    };
}

// --- touched ------------------------------------------------------------------------------------

bool GamePlaySceneShopping::scriptTouchBegan(eng::Vec2 point) {
    fingerTrail()->setPosition(point);
    fingerTrail()->resetSystem();

    if (int item = shopItems.firstPickable(point); item >= 0) {
        takeShopItem(item);
        return true;
    }
    for (int tool = 0; tool < kPaymentTools; ++tool) {
        if (!paymentTools.canPick(tool, point)) continue;
        playEffect(kSelection, false);
        paymentTimeline->pause();
        usePaymentTool(tool);
        // The tag stays in the finger; after a tapped tool the others are still tried.
        if (tool == kTag) return true;
    }
    if (int item = packingItems.firstPickable(point); item >= 0) takePackingItem(item);
    return true;
}

void GamePlaySceneShopping::scriptTouchMoved(eng::Vec2 point) {
    fingerTrail()->setPosition(point);
    // A drop counts as soon as the dragged thing touches its target, before the finger gets there.
    if (DragTool* item = shopItems.held()) {
        followWithToolTrail(shopItems, point);
        if (boxesMeet(item->node, trolleyTarget)) dropShopItem();
    }
    if (DragTool* tag = paymentTools.held()) {
        followWithToolTrail(paymentTools, point);
        if (boxesMeet(tag->node, shoppingBag)) applyTag();
    }
    if (DragTool* item = packingItems.held()) {
        followWithToolTrail(packingItems, point);
        // Only its own outline is tried: another thing's place does not take it.
        if (boxesMeet(item->node, outlines[packingItems.current()])) packItem();
    }
}

void GamePlaySceneShopping::scriptTouchEnded(eng::Vec2) {
    fingerTrail()->stopSystem();
    toolTrail()->stopSystem();
    if (shopItems.held()) returnShopItem();
    if (paymentTools.held()) returnTag();
    if (packingItems.held()) returnPackingItem();
}

void GamePlaySceneShopping::startToolTrail(eng::Vec2 at) {
    toolTrail()->setPosition(at);
    toolTrail()->resetSystem();
}

void GamePlaySceneShopping::followWithToolTrail(DragTools& tools, eng::Vec2 point) {
    tools.follow(point);
    toolTrail()->setPosition(point);
}

void GamePlaySceneShopping::playRandomVoice() {
    // Seeded once and never from the clock, so that a scripted run hears the same voices each time.
    static std::minstd_rand voices;
    int n = std::uniform_int_distribution<int>(0, kVoices - 1)(voices);
    playEffect(numbered("sounds/Shoppingexp/", n) + ".mp3", false);
}

// --- stage 1: the shelf -----------------------------------------------------------------------------

void GamePlaySceneShopping::takeShopItem(int item) {
    playEffect(kSelection, false);
    mainTimeline->pause();
    mainTimeline->play(numbered("Empty", item), false);
    startToolTrail(shopItems[item].node->getPosition());
    rings[item]->setVisible(false);
    shopItems.hold(item);
}

void GamePlaySceneShopping::dropShopItem() {
    int item = shopItems.current();
    shopItems[item].node->setVisible(false);
    shopItems.finish();
    girlActionTimeline->pause();
    girlActionTimeline->gotoFrameAndPause(kDropFrame);
    girlActionTimeline->play("Dropitem", false);
    playEffect(kIntoBasket, false);

    Steps steps = {
        {0.6666f, [this, item] { trolleyPictures[item]->setVisible(true); }},
    };
    Steps after = item < kLastShopItem ? nextWishSteps(item + 1) : checkoutComesSteps();
    steps.insert(steps.end(), after.begin(), after.end());
    runSteps(this, std::move(steps));
}

Steps GamePlaySceneShopping::nextWishSteps(int next) {
    return {
        {1.f, [this, next] {
             playRandomVoice();
             girlActionTimeline->play("ShoppingAni", true);
             wishPicture->setTexture(picture("Shopping/popUpitem/", next));
             fallingItem->setTexture(picture("Shopping/GirlTroyleDropitem/", next));
         }},
        {1.f, [this] { bubbleTimeline->play("PopUpCome", false); }},
        {2.f, [this] { bubbleTimeline->play("PopUpOut", false); }},
        {1.f, [this, next] {
             rings[next]->setVisible(true);
             mainTimeline->play(numbered("itemAni", next), true);
             shopItems[next].enabled = true;
         }},
    };
}

// After the last thing the bubble does not come again: the checkout does.
Steps GamePlaySceneShopping::checkoutComesSteps() {
    return {
        {1.f, [this] { playRandomVoice(); endParticle->resetSystem(); }},
        {2.f, [this] { mainTimeline->play("PaymentBgCome", false); }},
        {1.5f, [this] { paymentTimeline->play("BagCome", false); }},
        {1.f, [this] { paymentTimeline->play("itemAni0", true); paymentTools[0].enabled = true; }},
    };
}

void GamePlaySceneShopping::returnShopItem() {
    int item = shopItems.putBackAtOnce();
    runSteps(this, {
        {0.5f, [this, item] {
             // Taken up again, or already in the trolley: the wiggle would cut its "Empty" short
             // and its ring would mark a thing no longer wanted, so both wait for the next return.
             if (shopItems[item].held || !shopItems[item].enabled) return;
             mainTimeline->play(numbered("itemAni", item), true);
             rings[item]->setVisible(true);
         }},
    });
}

// --- stage 2: the checkout --------------------------------------------------------------------------

void GamePlaySceneShopping::usePaymentTool(int tool) {
    switch (tool) {
        case 0:
            paymentTools[0].enabled = false;
            paymentTimeline->gotoFrameAndPause(kTagPrinterFrame);
            paymentTimeline->play("TagComeFromMachine", false);
            runSteps(this, {
                {1.5f, [this] { paymentTimeline->play("itemAni1", true); paymentTools[kTag].enabled = true; }},
            });
            break;
        case kTag:
            paymentTimeline->play("HandEmpty", false);
            startToolTrail(paymentTools[kTag].node->getPosition());
            paymentTools.hold(kTag);
            break;
        case 2:
            paymentTools[2].enabled = false;
            paymentTimeline->gotoFrameAndPause(kScannerFrame);
            paymentTimeline->play("BarCodeReaderWorking", false);
            runSteps(this, {
                {2.f, [this] { stopAllEffect(); endParticle->resetSystem(); }},
                {2.f, [this] { paymentTimeline->play("itemAni3", true); paymentTools[3].enabled = true; }},
            });
            break;
        default:
            paymentTools[3].enabled = false;
            paymentTimeline->gotoFrameAndPause(kCardFrame);
            paymentTimeline->play("Empty", false);
            runSteps(this, {
                {1.f, [this] { packing->runAction(act::fadeIn(1.f)); }},
                {1.f, [this] { packingTimeline->play("itemAni0", true); packingItems[0].enabled = true; }},
            });
            break;
    }
}

void GamePlaySceneShopping::applyTag() {
    paymentTools[kTag].node->setVisible(false);
    paymentTools.finish();
    paymentTimeline->play("TagApplyOnBag", false);
    playEffect(kIntoBasket, false);
    runSteps(this, {
        {1.f, [this] { paymentTimeline->play("itemAni2", true); paymentTools[2].enabled = true; }},
    });
}

void GamePlaySceneShopping::returnTag() {
    paymentTools.putBackAtOnce();
    runSteps(this, {
        {0.5f, [this] {
             if (paymentTools[kTag].held || !paymentTools[kTag].enabled) return;
             paymentTimeline->play("itemAni1", true);
         }},
    });
}

// --- stage 3: the packing ---------------------------------------------------------------------------

void GamePlaySceneShopping::takePackingItem(int item) {
    playEffect(kSelection, false);
    packingTimeline->pause();
    packingTimeline->gotoFrameAndPause(kPackingPauseFrames[item]);
    startToolTrail(packingItems[item].node->getPosition());
    outlines[item]->setVisible(true);
    packingItems.hold(item);
}

void GamePlaySceneShopping::packItem() {
    int item = packingItems.current();
    packingItems[item].node->setVisible(false);
    outlines[item]->setVisible(false);
    packingItems.finish();
    packingTimeline->play(numbered("Drop", item), false);
    playEffect("sounds/payment-drag.mp3", false);
    if (item < kLastPackingItem) {
        int next = item + 1;
        runSteps(this, {
            {1.f, [this, next] {
                 playRandomVoice();
                 packingTimeline->play(numbered("itemAni", next), true);
                 packingItems[next].enabled = true;
             }},
        });
        return;
    }
    runSteps(this, {
        {1.f, [this] { playRandomVoice(); endParticle->resetSystem(); }},
        {2.f, [this] { packing->runAction(act::fadeOut(1.f)); }},
        {1.f, [this] { levelComplete(); }},
    });
}

void GamePlaySceneShopping::returnPackingItem() {
    int item = packingItems.putBackAtOnce();
    outlines[item]->setVisible(false);
    runSteps(this, {
        {0.5f, [this, item] {
             if (packingItems[item].held || !packingItems[item].enabled) return;
             packingTimeline->play(numbered("itemAni", item), true);
         }},
    });
}
