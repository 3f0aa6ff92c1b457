/*
 * Runs the level as a chain of timed steps and touch tools. loadStage finds the nodes and sets up
 * their timelines, addTools ties nodes to callbacks, and entrySteps enables the first tool. From
 * there a tool's callback plays its animation and queues steps, and the last step of a stage
 * enables the input of the next, until sign ends in levelComplete. A step's delay counts from the
 * step before it, so the delays in a list add up. Arrays for the same items share one index.
 */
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

// Row i goes with gardenTools[i] and gardenSteps[i], so all three must keep the order of play.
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
// Counted from 0: presses at 0, 1 and 2 lead to another press, the fourth goes on to the contract.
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

// The row is dereferenced at once, so level 1 must have one.
GamePlayScene1st::GamePlayScene1st() : ActivityScene(*activityRow(1)) {}

GamePlayScene1st::~GamePlayScene1st() = default;

// --- created --------------------------------------------------------------------------------------

void GamePlayScene1st::resetState() {
    touchBlocked = false;
    dialCount = 0;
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
    // Two timelines of the same file run on the bride: this one loops Breathing, while
    // brideReaction stays paused until giveBouquet plays a gesture on it. The gesture thus leaves
    // the loop alone. The groom has the same pair.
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
    for (int i = 0; i < 5; ++i) dishNodes[i] = requireChild(buffet, numbered("item", i));
    for (int i = 0; i < 5; ++i) bouquetButtons[i] = requireChild(buffet, numbered("dressitem", i));

    // The scene file numbers these from 1, so PopUp1 lands at index 0.
    for (int n = 1; n <= 3; ++n) popUps[n - 1] = requireChild(root, numbered("PopUp", n));
    // Comes last because the tools copy the node and timeline pointers set above; earlier they
    // would copy null.
    addTools();
}

// The garden's tap tools; each dish with the bouquet button of the same number after it; then
// the done button, the phone and the contract.
void GamePlayScene1st::addTools() {
    // This array is gone when addTools returns, so the lambda below copies its entry into step.
    Steps (GamePlayScene1st::*gardenSteps[])() = {&GamePlayScene1st::diggingSteps, &GamePlayScene1st::sowingSteps,
                                                  &GamePlayScene1st::wateringSteps};
    for (int i = 0; i < 3; ++i) {
        // The tool's address is kept so that later steps can set its enabled flag; it must stay
        // valid while more tools are added.
        gardenTool[i] = &tools.add({
            .node = gardenTools[i],
            .timeline = gardenTimeline.get(),
            .frame = kGardenTools[i].frame,
            .keepTesting = true,
            .taken = [this, i] { gardenTimeline->play(kGardenTools[i].animation, false); },
            .steps = [this, step = gardenSteps[i]] { return (this->*step)(); },
        });
    }
    for (int i = 0; i < 5; ++i) {
        // The shadow appears when the dish is taken and goes when it is let go or dropped. With a
        // single target, the index passed to used carries no news and is ignored.
        dish[i] = &tools.add({
            .node = dishNodes[i],
            .grip = Grip::Drag,
            .home = kDishHomes[i],
            .timeline = buffetTimeline.get(),
            .frame = kDishPauseFrames[i],
            // The drop is taken as soon as the finger is over the table, without waiting for it to lift.
            .targets = {dummyItem},
            .afterUse = AfterUse::Hide,
            .letGo = [this, i] { shadows[i]->setVisible(false); },
            .idle = [this, i] { buffetTimeline->play(numbered("itemAni", i), true); },
            .taken = [this, i] { shadows[i]->setVisible(true); },
            .used = [this, i](int) { dropDish(i); },
        });
        // Stays enabled after a tap so that the choice can be changed repeatedly; giveBouquet ends
        // this.
        bouquet[i] = &tools.add({
            .node = bouquetButtons[i],
            .pickSound = nullptr,
            .keepTesting = true,
            .stayEnabled = true,
            .taken = [this, i] { chooseBouquet(i); },
        });
    }
    done = &tools.add({
        .node = doneButton,
        .keepTesting = true,
        .mustBeVisible = true,
        .taken = [this] { giveBouquet(); },
    });
    phone = &tools.add({.node = mobile, .pickSound = nullptr, .keepTesting = true, .taken = [this] { dial(); }});
    contract = &tools.add({.node = contractHand, .pickSound = nullptr, .taken = [this] { sign(); }});
    useToolbox(tools);
}

// --- started ------------------------------------------------------------------------------------

Steps GamePlayScene1st::entrySteps() {
    // The first tool comes in at 3 s and can be tapped from 4 s.
    return {
        {3.f, [this] { gardenTimeline->play("itemCome", false); }},
        {1.f, [this] { gardenTimeline->play("itemAni0", true); gardenTool[0]->enabled = true; }},
    };
}

// --- stage 1: the garden --------------------------------------------------------------------------

Steps GamePlayScene1st::diggingSteps() {
    // The steps fall at 0.5, 6, 8 and 9 s. The digging sound loops, so the second step must stop
    // it; the last one makes the seed bag tappable.
    return {
        {0.5f, [this] { playEffect("sounds/mud-digging.mp3", true); }},
        {5.5f, [this] { stopAllEffect(); endParticle->resetSystem(); }},
        {2.f, [this] { gardenTimeline->play("SeedBagCome", false); }},
        {1.f, [this] { gardenTimeline->play("itemAni1", true); gardenTool[1]->enabled = true; }},
    };
}

Steps GamePlayScene1st::sowingSteps() {
    return {
        {0.5f, [this] { playEffect("sounds/seed-pouring.mp3", true); }},
        {3.6666f, [this] { stopAllEffect(); }},
        {2.f, [this] { gardenTimeline->play("waterPipeCome", false); }},
        {1.f, [this] { gardenTimeline->play("itemAni2", true); gardenTool[2]->enabled = true; }},
    };
}

Steps GamePlayScene1st::wateringSteps() {
    // Leads from the garden to the buffet. The shower sound runs from 0.5 to 3.3333 s and the
    // second looped sound from 4.8333 to 10.3333 s, each with its own stop. The flowers grow at
    // 11.8333 s, and dish 0 is enabled at 18.8333 s.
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
        {2.f, [this] { buffetTimeline->play("itemAni0", true); dish[0]->enabled = true; }},
    };
}

// --- stage 2: the buffet ----------------------------------------------------------------------------

void GamePlayScene1st::dropDish(int dish) {
    shadows[dish]->setVisible(false);
    buffetTimeline->play(numbered("Drop", dish), false);
    playEffect("sounds/put-items-on-place.mp3", false);
    // Dishes 0 to 3 hand over to the next after 1 s: dropping dish 1 starts itemAni2 and enables
    // dish 2. Dish 4 opens the bouquet stage instead, after 1 + 2 + 1.5 + 1 = 5.5 s.
    if (dish < kLastDish) {
        int next = dish + 1;
        runSteps(this, {
            {1.f, [this, next] {
                 buffetTimeline->play(numbered("itemAni", next), true);
                 // The parameter dish hides the member array, hence this->.
                 this->dish[next]->enabled = true;
             }},
        });
        return;
    }
    runSteps(this, {
        {1.f, [this] { endParticle->resetSystem(); }},
        {2.f, [this] { buffetTimeline->play("DownGridRemove", false); }},
        {1.5f, [this] { buffetTimeline->play("DecorationbuttonCome", false); }},
        {1.f, [this] {
             // Done opens together with the bouquets, so it can be tapped without a choice; the
             // flowers then keep the pictures they were loaded with.
             doneButton->setVisible(true);
             done->enabled = true;
             for (Tool* choice : bouquet) choice->enabled = true;
         }},
    });
}

// --- stage 3: the bouquet ---------------------------------------------------------------------------

void GamePlayScene1st::chooseBouquet(int bouquet) {
    touchBlocked = true;
    // Buttons count from 0, pictures from 1: button 0 gives bouqetselection/1.png. The display and
    // both hands get the same picture, so the flower handed over matches the choice.
    std::string picture = "bouqetselection/" + std::to_string(bouquet + 1) + ".png";
    bouquetOnDisplay->setTexture(picture);
    groomFlower->setTexture(picture);
    brideFlower->setTexture(picture);
    endParticle->resetSystem();
    playEffect("sounds/decorationss.mp3", false);
    runSteps(this, {{0.5f, [this] { touchBlocked = false; }}});
}

void GamePlayScene1st::scalePopUp(int number, float scale) {
    // number must be 1 to 3, as it indexes popUps; scale 1 opens the popup and 0 closes it.
    popUps[number - 1]->runAction(act::ease(eng::Ease::BackInOut, act::scaleTo(0.5f, scale)));
}

void GamePlayScene1st::giveBouquet() {
    doneButton->setVisible(false);
    // The bouquet tools do not switch themselves off, so without this a late tap could still swap
    // the flower during the handover.
    for (Tool* choice : bouquet) choice->enabled = false;
    buffetTimeline->play("RemoveDressitem", false);
    // The groom's flower shows at 2 s, the hands reach out at 4 s and withdraw at 5.5 s. Each
    // popup begins to close 2.5 s after it begins to open: the first at 7.5 and 10 s, the second
    // at 11 and 13.5 s. The phone is enabled at 19 s.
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
        {1.f, [this] { handPointer->setVisible(true); phone->enabled = true; }},
    });
}

// --- stage 4: the phone -----------------------------------------------------------------------------

void GamePlayScene1st::dial() {
    handPointer->setVisible(false);
    // Uses the count before it rises, so the four presses play DailNo0 to DailNo3.
    mainTimeline->play(numbered("DailNo", dialCount), false);
    playEffect("sounds/cell-phone-button-pressed.mp3", false);
    if (dialCount < kLastDial) {
        runSteps(this, {
            {1.f, [this] { ++dialCount; handPointer->setVisible(true); phone->enabled = true; }},
        });
        return;
    }
    runSteps(this, {
        {1.f, [this] {
             mainTimeline->play("Dialing", false);
             // Moved while hidden, so no jump is seen; the pointer shows again at 8.1666 s, when
             // the contract can be tapped.
             handPointer->setPosition(kPointerOnContract);
         }},
        {2.f, [this] { endParticle->resetSystem(); }},
        {2.f, [this] { mainTimeline->play("BoyOut", false); }},
        {1.5f, [this] { mainTimeline->play("ContaractCome", false); }},
        {1.6666f, [this] {
             playEffect("sounds/sign-here.mp3", false);
             handPointer->setVisible(true);
             contract->enabled = true;
         }},
    });
}

// --- stage 5: the contract --------------------------------------------------------------------------

void GamePlayScene1st::sign() {
    handPointer->setVisible(false);
    mainTimeline->play("writingHand", false);
    // The empty first step is a plain wait. The sound stops at 4.6666 s, the contract leaves at
    // 6.6666 s and the level completes at 8.1666 s.
    runSteps(this, {
        {0.5f, nothing},
        {4.1666f, [this] { stopAllEffect(); endParticle->resetSystem(); }},
        {2.f, [this] { mainTimeline->play("RemoveContract", false); }},
        {1.5f, [this] { levelComplete(); }},
    });
}
