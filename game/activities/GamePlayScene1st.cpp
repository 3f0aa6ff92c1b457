#include "activities/GamePlayScene1st.h"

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

struct GardenTool {
    int frame;  // where its animation begins on the garden timeline
    const char* animation;
};
constexpr GardenTool kGardenTools[] = {{110, "Working0"}, {430, "SeedFallen"}, {700, "waterGiven"}};

// The buffet timeline shows dish i lifted at its pause frame while the dish is in the finger.
constexpr int kDishPauseFrames[] = {140, 240, 340, 440, 540};
constexpr eng::Vec2 kDishHomes[] = {
    {159.7f, 86.92f}, {253.47f, 86.92f}, {353.87f, 86.92f}, {456.9f, 86.92f}, {537.24f, 86.92f}};
constexpr int kLastDish = 4;
constexpr int kLastDial = 3;
constexpr eng::Vec2 kPointerOnContract{387.22f, 325.12f};

std::string numbered(const char* base, int n) { return base + std::to_string(n); }

}  // namespace

std::shared_ptr<eng::Scene> GamePlayScene1st::createScene() {
    return createActivityScene<GamePlayScene1st>();
}

std::shared_ptr<GamePlayScene1st> GamePlayScene1st::create(eng::PhysicsWorld* world) {
    return createActivityLayer<GamePlayScene1st>(world);
}

GamePlayScene1st::GamePlayScene1st() : ActivityScene(*activityRow(1)) {}

GamePlayScene1st::~GamePlayScene1st() = default;

// --- created --------------------------------------------------------------------------------------

void GamePlayScene1st::resetState() {
    touchBlocked = false;
    gardenToolEnabled.fill(false);
    bouquetEnabled.fill(false);
    doneEnabled = false;
    phoneEnabled = false;
    dialCount = 0;
    contractEnabled = false;
}

void GamePlayScene1st::loadStage() {
    loadRoot("1stscene.csb");

    background = requireChild(root, "BackBg");
    backgroundTimeline = runPausedTimeline(background, "1stBack.csb");
    mobile = requireChild(root, "mobile");
    groomEye = requireChain(root, {"Boy", "eye"});
    eyeBlink(groomEye, 0.07f);
    contractHand = requireChild(root, "ContractHand");
    handPointer = requireChild(root, "HandPointer");
    shakeNodeEase(handPointer, 0.f, 15.f, 0.2f);

    bride = requireChild(root, "Ch2");
    brideIdle = runPausedTimeline(bride, "1stsceneCh2.csb");
    brideIdle->play("Breathing", true);
    brideReaction = runPausedTimeline(bride, "1stsceneCh2.csb");
    brideFlower = requireChain<eng::Sprite>(
        bride, {"MainBone", "BodyBone", "RightArmBone1", "RightArmBone2", "RightArmBone3", "flower"});

    groom = requireChild(root, "Ch1");
    groomIdle = runPausedTimeline(groom, "1stsceneCh1.csb");
    groomIdle->play("Breathing", true);
    groomReaction = runPausedTimeline(groom, "1stsceneCh1.csb");
    groomFlower = requireChain<eng::Sprite>(
        groom,
        {"MainBone", "BodyBone", "leftArmBone1", "leftArmBone2", "leftArmBone3", "flowerBone", "flower"});

    garden = requireChild(root, "flowergrowing");
    gardenTimeline = runPausedTimeline(garden, "1stsceneWorking.csb");
    gardenGirl = requireChild(garden, "Girl");
    gardenGirlIdle = runPausedTimeline(gardenGirl, "1stsceneCh21.csb");
    gardenGirlIdle->play("Breathing", true);
    gardenGirlReaction = runPausedTimeline(gardenGirl, "1stsceneCh21.csb");
    for (int i = 0; i < 3; ++i) gardenTools[i] = requireChild(garden, numbered("item", i));

    buffet = requireChild(root, "buffetMakingBg");
    buffetTimeline = runPausedTimeline(buffet, "1stsceneBuffet.csb");
    dummyItem = requireChild(buffet, "dummyitem");
    doneButton = requireChild(buffet, "donebutton");
    bouquetOnDisplay = requireChild<eng::Sprite>(buffet, "DressUpitem0");
    for (int i = 0; i < 5; ++i) shadows[i] = requireChild(buffet, numbered("shadow", i));
    for (int i = 0; i < 5; ++i) dishes.add(requireChild(buffet, numbered("item", i)), kDishHomes[i]);
    for (int i = 0; i < 5; ++i) bouquetButtons[i] = requireChild(buffet, numbered("dressitem", i));

    for (int n = 1; n <= 3; ++n) popUps[n - 1] = requireChild(root, numbered("PopUp", n));
}

// --- started ------------------------------------------------------------------------------------

Steps GamePlayScene1st::entrySteps() {
    return {
        {3.f, [this] { gardenTimeline->play("itemCome", false); }},
        {1.f, [this] { gardenTimeline->play("itemAni0", true); gardenToolEnabled[0] = true; }},
    };
}

// --- touched ------------------------------------------------------------------------------------

bool GamePlayScene1st::scriptTouchBegan(eng::Vec2 point) {
    fingerTrail()->setPosition(point);
    fingerTrail()->resetSystem();

    for (int i = 0; i < 3; ++i)
        if (gardenToolEnabled[i] && boxHolds(gardenTools[i], point)) useGardenTool(i);

    for (int i = 0; i < 5; ++i) {
        if (dishes.canPick(i, point)) {
            pickDish(i);
            return true;
        }
        if (bouquetEnabled[i] && boxHolds(bouquetButtons[i], point)) chooseBouquet(i);
    }
    if (doneEnabled && doneButton->isVisible() && boxHolds(doneButton, point)) giveBouquet();
    if (phoneEnabled && boxHolds(mobile, point)) dial();
    if (contractEnabled && boxHolds(contractHand, point)) sign();
    return true;
}

void GamePlayScene1st::scriptTouchMoved(eng::Vec2 point) {
    fingerTrail()->setPosition(point);
    if (!dishes.held()) return;
    dishes.follow(point);
    // The drop is taken as soon as the finger is over the table, without waiting for it to lift.
    if (boxHolds(dummyItem, point)) dropDish();
}

void GamePlayScene1st::scriptTouchEnded(eng::Vec2) {
    fingerTrail()->stopSystem();
    if (dishes.held()) returnDish();
}

// --- stage 1: the garden --------------------------------------------------------------------------

void GamePlayScene1st::useGardenTool(int tool) {
    playEffect("sounds/selection.mp3", false);
    // Paused, sent to the tool's frame, then played on the same running timeline, so it moves.
    gardenTimeline->pause();
    gardenTimeline->gotoFrameAndPause(kGardenTools[tool].frame);
    gardenTimeline->play(kGardenTools[tool].animation, false);
    gardenToolEnabled[tool] = false;
    switch (tool) {
        case 0: runSteps(this, diggingSteps()); break;
        case 1: runSteps(this, sowingSteps()); break;
        default: runSteps(this, wateringSteps()); break;
    }
}

Steps GamePlayScene1st::diggingSteps() {
    return {
        {0.5f, [this] { playEffect("sounds/mud-digging.mp3", true); }},
        {5.5f, [this] { stopAllEffect(); endParticle->resetSystem(); }},
        {2.f, [this] { gardenTimeline->play("SeedBagCome", false); }},
        {1.f, [this] { gardenTimeline->play("itemAni1", true); gardenToolEnabled[1] = true; }},
    };
}

Steps GamePlayScene1st::sowingSteps() {
    return {
        {0.5f, [this] { playEffect("sounds/seed-pouring.mp3", true); }},
        {3.6666f, [this] { stopAllEffect(); }},
        {2.f, [this] { gardenTimeline->play("waterPipeCome", false); }},
        {1.f, [this] { gardenTimeline->play("itemAni2", true); gardenToolEnabled[2] = true; }},
    };
}

Steps GamePlayScene1st::wateringSteps() {
    return {
        {0.5f, [this] { playEffect("sounds/showerrun.mp3", true); }},
        {2.8333f, [this] { stopAllEffect(); }},
        {1.f, [this] { gardenTimeline->play("clockBgCome", false); }},
        {0.5f, [this] { playEffect("sounds/selection.mp3", true); }},
        {5.5f, [this] { stopAllEffect(); }},
        {1.5f, [this] {
             endParticle->resetSystem();
             gardenTimeline->play("flowerAni", true);
             playEffect("sounds/show-crops.mp3", false);
         }},
        {2.f, [this] {
             playEffect("sounds/when flowers-grown.mp3", false);
             mainTimeline->play("CharacterCome", false);
         }},
        {1.f, nothing},
        {2.f, [this] { buffetTimeline->play("itemcome", false); }},
        {2.f, [this] { buffetTimeline->play("itemAni0", true); dishes[0].enabled = true; }},
    };
}

// --- stage 2: the buffet ----------------------------------------------------------------------------

void GamePlayScene1st::pickDish(int dish) {
    playEffect("sounds/selection.mp3", false);
    buffetTimeline->pause();
    buffetTimeline->gotoFrameAndPause(kDishPauseFrames[dish]);
    shadows[dish]->setVisible(true);
    dishes.hold(dish);
}

void GamePlayScene1st::dropDish() {
    int dish = dishes.current();
    shadows[dish]->setVisible(false);
    dishes[dish].node->setVisible(false);
    dishes.finish();
    buffetTimeline->play(numbered("Drop", dish), false);
    playEffect("sounds/put-items-on-place.mp3", false);
    if (dish < kLastDish) {
        int next = dish + 1;
        runSteps(this, {
            {1.f, [this, next] {
                 buffetTimeline->play(numbered("itemAni", next), true);
                 dishes[next].enabled = true;
             }},
        });
        return;
    }
    runSteps(this, {
        {1.f, [this] { endParticle->resetSystem(); }},
        {2.f, [this] { buffetTimeline->play("DownGridRemove", false); }},
        {1.5f, [this] { buffetTimeline->play("DecorationbuttonCome", false); }},
        {1.f, [this] {
             doneButton->setVisible(true);
             doneEnabled = true;
             bouquetEnabled.fill(true);
         }},
    });
}

void GamePlayScene1st::returnDish() {
    int dish = dishes.putBackAtOnce();
    shadows[dish]->setVisible(false);
    runSteps(this, {
        {0.5f, [this, dish] {
             // Taken up again, or already on the table: the idle loop would fight the finger or
             // cut the dish's drop short, so it waits for the next return.
             if (dishes[dish].held || !dishes[dish].enabled) return;
             buffetTimeline->play(numbered("itemAni", dish), true);
         }},
    });
}

// --- stage 3: the bouquet ---------------------------------------------------------------------------

void GamePlayScene1st::chooseBouquet(int bouquet) {
    touchBlocked = true;
    std::string picture = "bouqetselection/" + std::to_string(bouquet + 1) + ".png";
    bouquetOnDisplay->setTexture(picture);
    groomFlower->setTexture(picture);
    brideFlower->setTexture(picture);
    endParticle->resetSystem();
    playEffect("sounds/decorationss.mp3", false);
    runSteps(this, {{0.5f, [this] { touchBlocked = false; }}});
}

void GamePlayScene1st::scalePopUp(int number, float scale) {
    popUps[number - 1]->runAction(act::ease(eng::Ease::BackInOut, act::scaleTo(0.5f, scale)));
}

void GamePlayScene1st::giveBouquet() {
    playEffect("sounds/selection.mp3", false);
    doneButton->setVisible(false);
    bouquetEnabled.fill(false);
    buffetTimeline->play("RemoveDressitem", false);
    doneEnabled = false;
    runSteps(this, {
        {2.f, [this] { endParticle->resetSystem(); groomFlower->setVisible(true); }},
        {2.f, [this] {
             brideReaction->play("GirlHandForFlwer", false);
             groomReaction->play("BoyGivenFlower", false);
         }},
        {1.5f, [this] {
             playEffect("sounds/when-flowers-give-to-girl.mp3", false);
             brideReaction->play("GirlHandRemove", false);
             groomReaction->play("RemoveHand", false);
         }},
        {2.f, [this] { scalePopUp(1, 1.f); }},
        {0.5f, [this] { playEffect("sounds/popups1.mp3", false); }},
        {2.f, [this] { scalePopUp(1, 0.f); }},
        {1.f, [this] { scalePopUp(2, 1.f); }},
        {0.5f, [this] { playEffect("sounds/popups2.mp3", false); }},
        {2.f, [this] { scalePopUp(2, 0.f); }},
        {1.f, [this] { scalePopUp(3, 1.f); }},
        {0.5f, [this] { playEffect("sounds/popups3.mp3", false); }},
        {2.f, [this] { scalePopUp(3, 0.f); }},
        {1.f, [this] {
             mainTimeline->play("MobileCome", false);
             playEffect("sounds/contractor-call.mp3", false);
         }},
        {1.f, [this] { handPointer->setVisible(true); phoneEnabled = true; }},
    });
}

// --- stage 4: the phone -----------------------------------------------------------------------------

void GamePlayScene1st::dial() {
    handPointer->setVisible(false);
    mainTimeline->play(numbered("DailNo", dialCount), false);
    playEffect("sounds/cell-phone-button-pressed.mp3", false);
    phoneEnabled = false;
    if (dialCount < kLastDial) {
        runSteps(this, {
            {1.f, [this] { ++dialCount; handPointer->setVisible(true); phoneEnabled = true; }},
        });
        return;
    }
    runSteps(this, {
        {1.f, [this] {
             mainTimeline->play("Dialing", false);
             handPointer->setPosition(kPointerOnContract);
         }},
        {2.f, [this] { endParticle->resetSystem(); }},
        {2.f, [this] { mainTimeline->play("BoyOut", false); }},
        {1.5f, [this] { mainTimeline->play("ContaractCome", false); }},
        {1.6666f, [this] {
             playEffect("sounds/sign-here.mp3", false);
             handPointer->setVisible(true);
             contractEnabled = true;
         }},
    });
}

// --- stage 5: the contract --------------------------------------------------------------------------

void GamePlayScene1st::sign() {
    handPointer->setVisible(false);
    mainTimeline->play("writingHand", false);
    contractEnabled = false;
    runSteps(this, {
        {0.5f, nothing},
        {4.1666f, [this] { stopAllEffect(); endParticle->resetSystem(); }},
        {2.f, [this] { mainTimeline->play("RemoveContract", false); }},
        {1.5f, [this] { levelComplete(); }},
    });
}
