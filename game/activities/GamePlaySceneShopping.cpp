/*
 * Plays a shop visit in which every finished drag or tap starts a short script that enables the
 * next tool. addTools() registers the shelf items, the checkout tools and the packing items in one
 * toolbox and ties each to callbacks that remember its index. The step list of a tool moves on to
 * the next index or, after the last of a stage, brings in the next stage or ends the level. The
 * shelf, the bubble, the checkout and the packing have a timeline each and the girl has two, so
 * their animations can overlap.
 */
#include "activities/GamePlaySceneShopping.h"

#include <string>

#include "base/game_random.h"
#include "base/scene_children.h"
#include "base/screen_parts.h"
#include "engine/core/action.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/render/particle_system.h"
#include "engine/scene/timeline.h"

namespace act = eng::act;

namespace {

// The class sizes its arrays with the plain numbers 7, 4 and 3. These counts must change together
// with them, or the loops in loadStage() would write past the arrays.
constexpr int kShopItems = 7;
constexpr int kLastShopItem = kShopItems - 1;
constexpr int kPaymentTools = 4;
constexpr int kPackingItems = 3;
constexpr int kLastPackingItem = kPackingItems - 1;
constexpr int kVoices = 7;

// The girl's drop begins here, with the new thing in her hand.
constexpr int kDropFrame = 400;
// The payment timeline's story frames, where each tapped tool's animation begins.
constexpr int kPaymentFrames[kPaymentTools] = {110, -1, 320, 460};
// The null here and the -1 above fill the tag's place. addTools() sends the tag down its drag
// branch before it reads either table, so a tool that is tapped needs real values in both.
constexpr const char* kPaymentAnimations[kPaymentTools] = {"TagComeFromMachine", nullptr,
                                                           "BarCodeReaderWorking", "Empty"};
// The packing timeline shows packing item k lifted at its pause frame while it is in the finger.
constexpr int kPackingPauseFrames[kPackingItems] = {60, 160, 260};
// Wherever the tag was taken from, it goes back to the counter by the printer.
constexpr eng::Vec2 kTagReturn{310.73f, 232.08f};
// Picks the drag branch in addTools() and the tool that tagPrintedSteps() enables, so it must
// match the tag's place among the payment nodes.
constexpr int kTag = 1;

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

// activityRow(2) has to return a row, because the result is dereferenced at once.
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
    // A second timeline on the same node from the same scene file. Breathing keeps looping on the
    // first while this one plays the shopping and drop animations, so pausing it for a drop does
    // not stop her breath.
    girlActionTimeline = runPausedTimeline(girl, "ShoppingGirl.csb");
    fallingItem = requireChain<eng::Sprite>(girl, {"TroyleeBone", "Dropitem"});
    trolleyTarget = requireChild(root, "dummyitem");
    // One index ties together a shelf item, the ring around it and its picture in the trolley, so
    // the three sets of names must be numbered alike.
    for (int i = 0; i < kShopItems; ++i) {
        shopItemNodes[i] = requireChild(root, numbered("item", i));
        rings[i] = requireChild(root, numbered("circle", i));
        // The text behind c_str() lives only until the end of this statement, so the list must be
        // used up within the call.
        trolleyPictures[i] = requireChain(girl, {"TroyleeBone", std::to_string(i).c_str()});
    }

    payment = requireChild(root, "PaymentBg");
    paymentTimeline = runPausedTimeline(payment, "ShoppingPayment.csb");
    shoppingBag = requireChild(payment, "ShoppingBag");
    for (int k = 0; k < kPaymentTools; ++k) paymentToolNodes[k] = requireChild(payment, numbered("item", k));

    packing = requireChild(root, "paymentDoneBg");
    packingTimeline = runPausedTimeline(packing, "ShoppingPaymentDone.csb");
    for (int k = 0; k < kPackingItems; ++k) {
        packingItemNodes[k] = requireChild(packing, numbered("item", k));
        outlines[k] = requireChild(packing, numbered("shadow", k));
    }
    // Comes last because the tools take over the node pointers, home positions and timelines
    // gathered above.
    addTools();
}

// In the order they are tried: the shelf, the checkout (the tapped tools let the testing go on),
// the packing. Each drag tool counts as soon as its box meets its target's, before the finger
// gets there, and a wrong drop sends it home at once.
void GamePlaySceneShopping::addTools() {
    for (int i = 0; i < kShopItems; ++i) {
        // The home is the position found in the scene as loaded, so this has to run before an
        // animation or a finger moves the node. The callbacks copy i because they are called long
        // after the loop has ended.
        shopItem[i] = &tools.add({
            .node = shopItemNodes[i],
            .grip = Grip::Drag,
            .home = shopItemNodes[i]->getPosition(),
            .trail = true,
            .targets = {trolleyTarget},
            .hit = Hit::BoxesMeet,
            .afterUse = AfterUse::Hide,
            .idle = [this, i] {
                // Undoes takeShopItem(): the waiting loop and the ring come back when the item is
                // not in the finger.
                mainTimeline->play(numbered("itemAni", i), true);
                rings[i]->setVisible(true);
            },
            .taken = [this, i] { takeShopItem(i); },
            .used = [this, i](int) { dropShopItem(i); },
            .steps = [this, i] { return afterShopItemSteps(i); },
        });
    }

    // In the order of the payment tools, since the loop below pairs them by index: entry 0 follows
    // the tag printer, entry 3 the card.
    Steps (GamePlaySceneShopping::*paymentSteps[])() = {
        &GamePlaySceneShopping::tagPrintedSteps, &GamePlaySceneShopping::tagAppliedSteps,
        &GamePlaySceneShopping::scannedSteps, &GamePlaySceneShopping::paidSteps};
    for (int k = 0; k < kPaymentTools; ++k) {
        // Copies the one method pointer out of the table, because the table is gone when
        // addTools() returns and the callback is not.
        auto steps = [this, step = paymentSteps[k]] { return (this->*step)(); };
        if (k == kTag) {
            paymentTool[k] = &tools.add({
                .node = paymentToolNodes[k],
                .grip = Grip::Drag,
                .home = kTagReturn,
                .trail = true,
                .targets = {shoppingBag},
                .hit = Hit::BoxesMeet,
                .afterUse = AfterUse::Hide,
                .idle = [this] { paymentTimeline->play("itemAni1", true); },
                .taken = [this] {
                    // Ends the itemAni1 loop that shows the tag waiting; idle starts it again.
                    paymentTimeline->pause();
                    paymentTimeline->play("HandEmpty", false);
                },
                .used = [this](int) {
                    paymentTimeline->play("TagApplyOnBag", false);
                    playEffect(kIntoBasket, false);
                },
                .steps = steps,
            });
            continue;
        }
        // Handles 0, 2 and 3. For k = 2, a tap plays BarCodeReaderWorking from the table, and
        // scannedSteps() carries on from there.
        paymentTool[k] = &tools.add({
            .node = paymentToolNodes[k],
            .timeline = paymentTimeline.get(),
            .frame = kPaymentFrames[k],
            .keepTesting = true,
            .taken = [this, k] { paymentTimeline->play(kPaymentAnimations[k], false); },
            .steps = steps,
        });
    }

    for (int k = 0; k < kPackingItems; ++k) {
        // The outline is visible only during the drag: taken shows it, and it is hidden again by
        // letGo or, after a good drop, by packItem().
        packingItem[k] = &tools.add({
            .node = packingItemNodes[k],
            .grip = Grip::Drag,
            .home = packingItemNodes[k]->getPosition(),
            .timeline = packingTimeline.get(),
            .frame = kPackingPauseFrames[k],
            .trail = true,
            // Only its own outline is tried: another thing's place does not take it.
            .targets = {outlines[k]},
            .hit = Hit::BoxesMeet,
            .afterUse = AfterUse::Hide,
            .letGo = [this, k] { outlines[k]->setVisible(false); },
            .idle = [this, k] { packingTimeline->play(numbered("itemAni", k), true); },
            .taken = [this, k] { outlines[k]->setVisible(true); },
            .used = [this, k](int) { packItem(k); },
            .steps = [this, k] { return packedSteps(k); },
        });
    }
    useToolbox(tools);
}

// --- started ------------------------------------------------------------------------------------

void GamePlaySceneShopping::onEnterTransitionDidFinish() {
    ActivityScene::onEnterTransitionDidFinish();
    // Started here and not in loadStage(), so the loop begins once the scene's transition is over,
    // while Breathing already runs during it.
    girlActionTimeline->play("ShoppingAni", true);
}

Steps GamePlaySceneShopping::entrySteps() {
    // The bubble for item 0 needs no picture change, as the scene file already shows it. It opens
    // at 3 seconds, closes at 5, and the item can be dragged at 6.
    return {
        {3.f, [this] { bubbleTimeline->play("PopUpCome", false); }},
        {2.f, [this] { bubbleTimeline->play("PopUpOut", false); }},
        {1.f, [this] {
             rings[0]->setVisible(true);
             mainTimeline->play("itemAni0", true);
             shopItem[0]->enabled = true;
         }},
    };
}

void GamePlaySceneShopping::playRandomVoice() {
    playEffect(randomVoice("sounds/Shoppingexp/", kVoices), false);
}

// --- stage 1: the shelf -----------------------------------------------------------------------------

void GamePlaySceneShopping::takeShopItem(int item) {
    // The waiting loop is replaced by the item's own Empty animation, for example Empty3 for item
    // 3, and the ring goes away while the item is in the finger.
    mainTimeline->pause();
    mainTimeline->play(numbered("Empty", item), false);
    rings[item]->setVisible(false);
}

void GamePlaySceneShopping::dropShopItem(int) {
    // Needs no item number: nextWishSteps() has already given the falling sprite the right picture
    // before the item was enabled. The order counts, since the looping ShoppingAni must stop
    // before the jump to the drop's first frame.
    girlActionTimeline->pause();
    girlActionTimeline->gotoFrameAndPause(kDropFrame);
    girlActionTimeline->play("Dropitem", false);
    playEffect(kIntoBasket, false);
}

Steps GamePlaySceneShopping::afterShopItemSteps(int item) {
    // The picture in the trolley appears two thirds of a second after the drop, leaving the
    // falling item time to get there first.
    Steps steps = {
        {0.6666f, [this, item] { trolleyPictures[item]->setVisible(true); }},
    };
    // Items 0 to 5 lead to the next wish; item 6 is not below kLastShopItem and leads to the
    // checkout. This keeps next inside the arrays.
    Steps after = item < kLastShopItem ? nextWishSteps(item + 1) : checkoutComesSteps();
    steps.insert(steps.end(), after.begin(), after.end());
    return steps;
}

Steps GamePlaySceneShopping::nextWishSteps(int next) {
    // Expects next from 1 to 6. Both pictures change one second before the bubble opens, so the
    // old wish is not shown again, and the item is enabled only after the bubble has been told to
    // close.
    return {
        {1.f, [this, next] {
             playRandomVoice();
             girlActionTimeline->play("ShoppingAni", true);
             // The picture number is one above the index: for next = 1 this loads
             // Shopping/popUpitem/2.png.
             wishPicture->setTexture(picture("Shopping/popUpitem/", next));
             fallingItem->setTexture(picture("Shopping/GirlTroyleDropitem/", next));
         }},
        {1.f, [this] { bubbleTimeline->play("PopUpCome", false); }},
        {2.f, [this] { bubbleTimeline->play("PopUpOut", false); }},
        {1.f, [this, next] {
             rings[next]->setVisible(true);
             mainTimeline->play(numbered("itemAni", next), true);
             shopItem[next]->enabled = true;
         }},
    };
}

// After the last thing the bubble does not come again: the checkout does.
Steps GamePlaySceneShopping::checkoutComesSteps() {
    // The main timeline brings in the checkout panel first, and only then does the panel's own
    // timeline bring in the bag. The printer is enabled 5.5 seconds after the last trolley picture
    // appears.
    return {
        {1.f, [this] { playRandomVoice(); endParticle->resetSystem(); }},
        {2.f, [this] { mainTimeline->play("PaymentBgCome", false); }},
        {1.5f, [this] { paymentTimeline->play("BagCome", false); }},
        {1.f, [this] { paymentTimeline->play("itemAni0", true); paymentTool[0]->enabled = true; }},
    };
}

// --- stage 2: the checkout --------------------------------------------------------------------------

Steps GamePlaySceneShopping::tagPrintedSteps() {
    // The wait lets TagComeFromMachine play for 1.5 seconds before itemAni1 replaces it on the
    // same timeline.
    return {
        {1.5f, [this] { paymentTimeline->play("itemAni1", true); paymentTool[kTag]->enabled = true; }},
    };
}

Steps GamePlaySceneShopping::tagAppliedSteps() {
    // One second for TagApplyOnBag, then the scanner takes its turn.
    return {
        {1.f, [this] { paymentTimeline->play("itemAni2", true); paymentTool[2]->enabled = true; }},
    };
}

Steps GamePlaySceneShopping::scannedSteps() {
    // The scan ends with a burst at 2 seconds, and the card can be tapped at 4.
    return {
        {2.f, [this] { stopAllEffect(); endParticle->resetSystem(); }},
        {2.f, [this] { paymentTimeline->play("itemAni3", true); paymentTool[3]->enabled = true; }},
    };
}

Steps GamePlaySceneShopping::paidSteps() {
    // The panel is made visible and faded in over one second. The next step waits just as long, so
    // the first item can be dragged when the fade is over.
    return {
        {1.f, [this] {
             packing->setVisible(true);
             packing->runAction(act::fadeIn(1.f));
         }},
        {1.f, [this] { packingTimeline->play("itemAni0", true); packingItem[0]->enabled = true; }},
    };
}

// --- stage 3: the packing ---------------------------------------------------------------------------

void GamePlaySceneShopping::packItem(int item) {
    // A good drop has to hide the outline here, because the packed picture takes its place through
    // the Drop animation of the same number.
    outlines[item]->setVisible(false);
    packingTimeline->play(numbered("Drop", item), false);
    playEffect("sounds/payment-drag.mp3", false);
}

Steps GamePlaySceneShopping::packedSteps(int item) {
    // Items 0 and 1 enable their successor after one second. Item 2 falls through to the closing
    // steps, so packingItem is not read past its end.
    if (item < kLastPackingItem) {
        int next = item + 1;
        return {
            {1.f, [this, next] {
                 playRandomVoice();
                 packingTimeline->play(numbered("itemAni", next), true);
                 packingItem[next]->enabled = true;
             }},
        };
    }
    // The burst comes first, then the panel fades out for one second. The last step waits for that
    // second, so the level ends when the panel is gone.
    return {
        {1.f, [this] { playRandomVoice(); endParticle->resetSystem(); }},
        {2.f, [this] { packing->runAction(act::fadeOut(1.f)); }},
        {1.f, [this] {
             // Faded out, it is not drawn at all.
             packing->setVisible(false);
             levelComplete();
         }},
    };
}
