#include "activities/GamePlaySceneHairWash.h"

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

constexpr int kBasinPauseFrames[] = {110, 400, 460, 760, 870};
constexpr int kStationPauseFrames[] = {130, 410, 700, 780};
constexpr eng::Vec2 kBasinHomes[] = {
    {122.42f, 175.57f}, {165.07f, 424.91f}, {498.62f, 187.18f}, {309.61f, 132.91f}, {293.83f, 124.53f}};
constexpr eng::Vec2 kMaskBrushHome{120.73f, 165.47f};
constexpr int kGirlRestFrame = 180;
constexpr float kOverlayFade = 5.f;
constexpr int kFoamTool = 1, kTowel = 3, kMaskBrush = 2;

enum HairLook { Dry = 1, Wet = 2 };

std::string numbered(const char* base, int n) { return base + std::to_string(n); }

}  // namespace

std::shared_ptr<eng::Scene> GamePlaySceneHairWash::createScene() {
    return createActivityScene<GamePlaySceneHairWash>();
}

std::shared_ptr<GamePlaySceneHairWash> GamePlaySceneHairWash::create(eng::PhysicsWorld* world) {
    return createActivityLayer<GamePlaySceneHairWash>(world);
}

GamePlaySceneHairWash::GamePlaySceneHairWash() : ActivityScene(*activityRow(4)) {}

GamePlaySceneHairWash::~GamePlaySceneHairWash() = default;

// --- created --------------------------------------------------------------------------------------

void GamePlaySceneHairWash::resetState() {
    touchBlocked = false;
    rubbing.moves = 0;
}

void GamePlaySceneHairWash::loadStage() {
    loadRoot("HairWash.csb");

    eng::Node* back = requireChild(root, "BackBg");
    backTimeline = runPausedTimeline(back, "HairwashBack.csb");
    girl = requireChild(back, "Girl");
    girlTimeline = runPausedTimeline(girl, "HairwashGirl.csb");
    girlTimeline->play("Breathing", true);

    eng::Node* hair = requireChain(girl, {"MainBone", "BodyBone", "faceBone", "hairBone"});
    foam = requireChild(hair, "item0");
    wet = requireChild(hair, "item1");
    treatment = requireChild(hair, "item2");
    hairFull = requireChild<eng::Sprite>(hair, "HairFull");
    hairLeft = requireChain<eng::Sprite>(hair, {"HairleftlutBone", "Hair1"});
    hairRight = requireChain<eng::Sprite>(hair, {"HairRightlutBone", "Hair2"});

    dummyItem = requireChild(root, "dummyitem");
    for (int i = 0; i < 5; ++i) basinNodes[i] = requireChild(root, numbered("item", i));
    basinNodes[kFoamTool]->setVisible(false);

    steamerBg = requireChild(root, "steamerBg");
    stationTimeline = runPausedTimeline(steamerBg, "HairWashStreamerBg.csb");
    for (int i = 0; i < 4; ++i) stationNodes[i] = requireChild(steamerBg, numbered("item", i));

    addBasinTools();
    addStationTools();
    useToolbox(tools);
}

void GamePlaySceneHairWash::addBasinTools() {
    // Tap tools: the shampoo, the shower and the dryer. The tools after a tapped one are still
    // tried in the same touch.
    auto tap = [this](int i, std::function<void()> taken, Steps (GamePlaySceneHairWash::*steps)()) {
        basin[i] = &tools.add({
            .node = basinNodes[i],
            .timeline = mainTimeline.get(),
            .frame = kBasinPauseFrames[i],
            .keepTesting = true,
            .taken = std::move(taken),
            .steps = [this, steps] { return (this->*steps)(); },
        });
    };
    tap(0, [this] { mainTimeline->play("shampooDrop", false); girlReset("waxlipsClose"); },
        &GamePlaySceneHairWash::shampooSteps);
    basin[1] = &tools.add({
        .node = basinNodes[1],
        .grip = Grip::Rub,
        .home = kBasinHomes[1],
        .timeline = mainTimeline.get(),
        .frame = kBasinPauseFrames[1],
        .targets = {dummyItem},
        .hit = Hit::BoxesMeet,
        .rub = RubRule{.layers = {{foam, +1, 240, 255}}, .sound = "sounds/shampoorub.mp3", .shared = &rubbing},
        .afterUse = AfterUse::Hide,
        .idle = [this] { mainTimeline->play("itemAni1", true); },
        .used = [this](int) { endParticle->resetSystem(); },
        .steps = [this] { return Steps{
            {2.f, [this] { mainTimeline->play("itemAni2", true); basin[2]->enabled = true; }},
        }; },
    });
    tap(2, [this] { mainTimeline->play("showerWorking", false); girlReset("waxlipsClose"); },
        &GamePlaySceneHairWash::showerSteps);
    basin[3] = &tools.add({
        .node = basinNodes[3],
        .grip = Grip::Rub,
        .home = kBasinHomes[3],
        .timeline = mainTimeline.get(),
        .frame = kBasinPauseFrames[3],
        .targets = {dummyItem},
        .hit = Hit::BoxesMeet,
        .rub = RubRule{.layers = {{wet, -1, 20, 0}}, .sound = "sounds/towelrr.mp3", .shared = &rubbing},
        .afterUse = AfterUse::PutBack,
        .idle = [this] { mainTimeline->play("itemAni3", true); },
        .used = [this](int) { endParticle->resetSystem(); },
        .steps = [this] { return Steps{
            {2.f, [this] { mainTimeline->play("removetowal", false); }},
            {1.f, [this] {
                 playEffect("sounds/dry-hairsstr.mp3", false);
                 mainTimeline->play("itemAni4", true);
                 basin[4]->enabled = true;
             }},
        }; },
    });
    tap(4, [this] { mainTimeline->play("DryerWorking", false); girlReset("DryerAni"); },
        &GamePlaySceneHairWash::dryerSteps);
}

void GamePlaySceneHairWash::addStationTools() {
    // The station's tap tools make no pick sound of their own: each starts its own at once.
    auto tap = [this](int i, std::function<void()> taken, Steps (GamePlaySceneHairWash::*steps)()) {
        station[i] = &tools.add({
            .node = stationNodes[i],
            .pickSound = nullptr,
            .timeline = stationTimeline.get(),
            .frame = kStationPauseFrames[i],
            .keepTesting = true,
            .taken = std::move(taken),
            .steps = [this, steps] { return (this->*steps)(); },
        });
    };
    tap(0, [this] { stationTimeline->play("OilDropinSteamer", false); }, &GamePlaySceneHairWash::oilSteps);
    tap(1, [this] {
        stationTimeline->play("SteamerRun", false);
        girlTimeline->play("StemereAni", true);
        playEffect("sounds/steamer.mp3", true);
    }, &GamePlaySceneHairWash::steamerSteps);
    station[2] = &tools.add({
        .node = stationNodes[kMaskBrush],
        .grip = Grip::Rub,
        .home = kMaskBrushHome,
        .pickSound = nullptr,
        .timeline = stationTimeline.get(),
        .frame = kStationPauseFrames[2],
        .targets = {dummyItem},
        .hit = Hit::BoxesMeet,
        .rub = RubRule{.layers = {{treatment, +1, 240, 255}}, .sound = "sounds/rubbing-sound.mp3",
                       .shared = &rubbing},
        .afterUse = AfterUse::PutBack,
        .idle = [this] { stationTimeline->play("itemAni2", true); },
        .taken = [this] { stationTimeline->play("Empty", false); },
        .used = [this](int) { endParticle->resetSystem(); },
        .steps = [this] { return Steps{
            {2.f, [this] { stationTimeline->play("itemAni3", true); station[3]->enabled = true; }},
        }; },
    });
    tap(3, [this] { stationTimeline->play("ShowerWorking", false); girlReset("waxlipsClose"); },
        &GamePlaySceneHairWash::secondShowerSteps);
}

void GamePlaySceneHairWash::girlReset(const std::string& animation) {
    girlTimeline->pause();
    girlTimeline->gotoFrameAndPause(kGirlRestFrame);
    girlTimeline->play(animation, false);
}

void GamePlaySceneHairWash::showHair(int look) {
    std::string base = "Hair/Hair" + std::to_string(look);
    hairFull->setTexture(base + ".png");
    hairLeft->setTexture(base + "1.png");
    hairRight->setTexture(base + "2.png");
}

// --- started ------------------------------------------------------------------------------------

Steps GamePlaySceneHairWash::entrySteps() {
    return {
        {3.f, [this] { mainTimeline->play("itemCome", false); }},
        {1.f, [this] { mainTimeline->play("itemAni0", true); basin[0]->enabled = true; }},
    };
}

// --- at the basin ---------------------------------------------------------------------------------

Steps GamePlaySceneHairWash::shampooSteps() {
    return {
        {0.5f, [this] { playEffect("sounds/drop.mp3", true); }},
        {4.5f, [this] { stopAllEffect(); girlTimeline->play("GirlExp0", false); }},
        {2.f, [this] {
             girlTimeline->play("Breathing", true);
             basinNodes[kFoamTool]->setVisible(true);
             mainTimeline->play("itemAni1", true);
             basin[kFoamTool]->enabled = true;
             playEffect("sounds/shampo-rubbingstr.mp3", false);
         }},
    };
}

Steps GamePlaySceneHairWash::showerSteps() {
    return {
        {0.5f, [this] {
             playEffect("sounds/showerrun3.mp3", true);
             foam->runAction(act::fadeTo(kOverlayFade, 0));
             wet->runAction(act::fadeTo(kOverlayFade, 255));
         }},
        {4.5f, [this] {
             stopAllEffect();
             showHair(Wet);
             girlTimeline->play("GirlExp0", false);
         }},
        {2.f, [this] { girlTimeline->play("Breathing", true); endParticle->resetSystem(); }},
        {2.f, [this] { mainTimeline->play("remoeitem", false); }},
        {1.f, [this] { mainTimeline->play("itemAni3", true); basin[kTowel]->enabled = true; }},
    };
}

Steps GamePlaySceneHairWash::dryerSteps() {
    return {
        {0.5f, [this] { playEffect("sounds/steamer.mp3", true); }},
        {6.f, [this] {
             stopAllEffect();
             showHair(Dry);
             girlTimeline->play("GirlExp0", false);
             endParticle->resetSystem();
         }},
        {2.f, [this] { girlTimeline->play("Breathing", true); mainTimeline->play("removeDryer", false); }},
        {1.f, [this] { stationTimeline->play("itemCome", false); }},
        {1.5f, [this] {
             playEffect("sounds/oil-applystr.mp3", false);
             stationTimeline->play("itemAni0", true);
             station[0]->enabled = true;
         }},
    };
}

// --- at the steamer ---------------------------------------------------------------------------------

Steps GamePlaySceneHairWash::oilSteps() {
    return {
        {0.5f, [this] { playEffect("sounds/drop.mp3", true); }},
        {2.5f, [this] { stopAllEffect(); }},
        {1.f, [this] { stationTimeline->play("ShoweSteamer", false); }},
        {1.5f, [this] { endParticle->resetSystem(); girlReset("waxlipsClose"); }},
        {2.f, [this] { stationTimeline->play("itemAni1", true); station[1]->enabled = true; }},
    };
}

Steps GamePlaySceneHairWash::steamerSteps() {
    return {
        {6.f, [this] {
             stopAllEffect();
             stationTimeline->play("SteamerOut", false);
             girlTimeline->play("GirlExp0", false);
         }},
        {2.f, [this] { endParticle->resetSystem(); girlTimeline->play("Breathing", true); }},
        {2.f, [this] { stationTimeline->play("otheritemCome", false); }},
        {1.f, [this] { stationTimeline->play("itemAni2", true); station[kMaskBrush]->enabled = true; }},
    };
}

Steps GamePlaySceneHairWash::secondShowerSteps() {
    return {
        {0.5f, [this] {
             playEffect("sounds/showerrun3.mp3", true);
             treatment->runAction(act::fadeTo(kOverlayFade, 0));
         }},
        {4.5f, [this] { stopAllEffect(); girlTimeline->play("GirlExp0", false); }},
        {2.f, [this] { girlTimeline->play("Breathing", true); endParticle->resetSystem(); }},
        {2.f, [this] { levelComplete(); }},
    };
}
