/*
 * Runs a hair treatment as a chain in which finishing one tool switches on the next. loadStage()
 * finds the nodes, builds the timelines and registers nine tools with the toolbox; after that the
 * tools' callbacks drive the scene. A tool's step list plays out what follows its use, with waits
 * in between, and ends by setting the enabled flag of the next tool, or by calling levelComplete()
 * after the last. The basin's tools run on the main timeline and the station's on their own, while
 * both groups act on the same girl timeline, hair overlays and burst.
 */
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

// Entry i is the frame handed to basin tool i and counts on the main timeline. The station's table
// below counts on the station timeline, so numbers can't be moved between the two.
constexpr int kBasinPauseFrames[] = {110, 400, 460, 760, 870};
constexpr int kStationPauseFrames[] = {130, 410, 700, 780};
constexpr eng::Vec2 kBasinHomes[] = {
    {122.42f, 175.57f}, {165.07f, 424.91f}, {498.62f, 187.18f}, {309.61f, 132.91f}, {293.83f, 124.53f}};
constexpr eng::Vec2 kMaskBrushHome{120.73f, 165.47f};
constexpr int kGirlRestFrame = 180;
constexpr float kOverlayFade = 5.f;
// These are places in two different sets of arrays: kFoamTool and kTowel index the basin's,
// kMaskBrush the station's.
constexpr int kFoamTool = 1, kTowel = 3, kMaskBrush = 2;

// showHair() writes these values into picture names, so they can't be renumbered without renaming
// the pictures: Wet gives Hair2.png, Hair21.png and Hair22.png.
enum HairLook { Dry = 1, Wet = 2 };

std::string numbered(const char* base, int n) { return base + std::to_string(n); }

}  // namespace

std::shared_ptr<eng::Scene> GamePlaySceneHairWash::createScene() {
    return createActivityScene<GamePlaySceneHairWash>();
}

std::shared_ptr<GamePlaySceneHairWash> GamePlaySceneHairWash::create(eng::PhysicsWorld* world) {
    return createActivityLayer<GamePlaySceneHairWash>(world);
}

// activityRow(4) has to return a row, because the result is dereferenced at once.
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
    // The girl's resting loop. Her one-shot reactions replace it on this same timeline, which is
    // why the step lists start it again afterwards.
    girlTimeline->play("Breathing", true);

    // The overlays and hair sprites hang below the hair bone, so they follow the head as its bones
    // move.
    eng::Node* hair = requireChain(girl, {"MainBone", "BodyBone", "faceBone", "hairBone"});
    foam = requireChild(hair, "item0");
    wet = requireChild(hair, "item1");
    treatment = requireChild(hair, "item2");
    hairFull = requireChild<eng::Sprite>(hair, "HairFull");
    hairLeft = requireChain<eng::Sprite>(hair, {"HairleftlutBone", "Hair1"});
    hairRight = requireChain<eng::Sprite>(hair, {"HairRightlutBone", "Hair2"});

    dummyItem = requireChild(root, "dummyitem");
    // The names item0, item1 and so on are used again under the hair and under the steamer
    // background, so each lookup has to start from the right parent.
    for (int i = 0; i < 5; ++i) basinNodes[i] = requireChild(root, numbered("item", i));
    // Out of sight until the last step of shampooSteps() shows and enables it.
    basinNodes[kFoamTool]->setVisible(false);

    steamerBg = requireChild(root, "steamerBg");
    stationTimeline = runPausedTimeline(steamerBg, "HairWashStreamerBg.csb");
    for (int i = 0; i < 4; ++i) stationNodes[i] = requireChild(steamerBg, numbered("item", i));

    // The tools take over plain node and timeline pointers, so both groups can be built only after
    // the lookups above.
    addBasinTools();
    addStationTools();
    useToolbox(tools);
}

// The tap tools start their step at once; the tools after one are still tried in the same touch.
Tool& GamePlaySceneHairWash::addTapTool(Tool tool, Steps (GamePlaySceneHairWash::*steps)()) {
    tool.keepTesting = true;
    // Keeps the method, not its result, so the step list is built when it is asked for.
    tool.steps = [this, steps] { return (this->*steps)(); };
    // Callers store the address of the returned tool, which relies on the toolbox not moving its
    // tools when more are added.
    return tools.add(std::move(tool));
}

// The rub tools count their moves only while they touch the head, on the one counter of the
// three, and a rub that completes ends in a burst.
Tool& GamePlaySceneHairWash::addRubTool(Tool tool, RubLayer layer, const char* sound) {
    // The fields set here replace whatever the caller put in them, used included, so anything
    // special at the end of a rub belongs in the tool's steps.
    tool.grip = Grip::Rub;
    tool.targets = {dummyItem};
    tool.hit = Hit::BoxesMeet;
    tool.rub = RubRule{.layers = {layer}, .sound = sound, .shared = &rubbing};
    tool.used = [this](int) { endParticle->resetSystem(); };
    return tools.add(std::move(tool));
}

void GamePlaySceneHairWash::addBasinTools() {
    // The common start of a basin tool: node i, the main timeline and pause frame i. The caller
    // fills in the rest and then moves the tool into the toolbox.
    auto pausing = [this](int i) {
        return Tool{.node = basinNodes[i], .timeline = mainTimeline.get(), .frame = kBasinPauseFrames[i]};
    };
    Tool shampoo = pausing(0);
    // The tap starts the picture side only; shampooSteps() adds the sound and the hand-over, so
    // its waits have to fit the length of shampooDrop.
    shampoo.taken = [this] { mainTimeline->play("shampooDrop", false); girlReset("waxlipsClose"); };
    basin[0] = &addTapTool(std::move(shampoo), &GamePlaySceneHairWash::shampooSteps);

    Tool sponge = pausing(kFoamTool);
    sponge.home = kBasinHomes[kFoamTool];
    sponge.afterUse = AfterUse::Hide;
    // The same loop that shampooSteps() starts when it enables the sponge; the two names have to
    // stay alike.
    sponge.idle = [this] { mainTimeline->play("itemAni1", true); };
    sponge.steps = [this] { return Steps{
        {2.f, [this] { mainTimeline->play("itemAni2", true); basin[2]->enabled = true; }},
    }; };
    // Foam is rubbed in, so its opacity rises by 1 at a time; at 240 the rub is complete and the
    // opacity goes straight to 255.
    basin[kFoamTool] = &addRubTool(std::move(sponge), {foam, +1, 240, 255}, "sounds/shampoorub.mp3");

    Tool shower = pausing(2);
    shower.taken = [this] { mainTimeline->play("showerWorking", false); girlReset("waxlipsClose"); };
    basin[2] = &addTapTool(std::move(shower), &GamePlaySceneHairWash::showerSteps);

    Tool towel = pausing(kTowel);
    towel.home = kBasinHomes[kTowel];
    towel.afterUse = AfterUse::PutBack;
    towel.idle = [this] { mainTimeline->play("itemAni3", true); };
    // removetowal gets one second before itemAni4 replaces it on the main timeline, and the dryer
    // is enabled in that same step, three seconds after the rub.
    towel.steps = [this] { return Steps{
        {2.f, [this] { mainTimeline->play("removetowal", false); }},
        {1.f, [this] {
             playEffect("sounds/dry-hairsstr.mp3", false);
             mainTimeline->play("itemAni4", true);
             basin[4]->enabled = true;
         }},
    }; };
    // The shower leaves the wet overlay at 255, so going down by 1 to the goal of 20 takes about
    // 235 counted moves; the final 0 then removes what is left.
    basin[kTowel] = &addRubTool(std::move(towel), {wet, -1, 20, 0}, "sounds/towelrr.mp3");

    Tool dryer = pausing(4);
    dryer.taken = [this] { mainTimeline->play("DryerWorking", false); girlReset("DryerAni"); };
    basin[4] = &addTapTool(std::move(dryer), &GamePlaySceneHairWash::dryerSteps);
}

// The station's tools make no pick sound: each starts a sound of its own.
void GamePlaySceneHairWash::addStationTools() {
    auto pausing = [this](int i) {
        return Tool{.node = stationNodes[i], .pickSound = nullptr, .timeline = stationTimeline.get(),
                    .frame = kStationPauseFrames[i]};
    };
    Tool oil = pausing(0);
    oil.taken = [this] { stationTimeline->play("OilDropinSteamer", false); };
    station[0] = &addTapTool(std::move(oil), &GamePlaySceneHairWash::oilSteps);

    Tool steamer = pausing(1);
    // Both the sound and the girl's animation loop from the moment of the tap. Neither ends by
    // itself: the first step of steamerSteps() stops them.
    steamer.taken = [this] {
        stationTimeline->play("SteamerRun", false);
        girlTimeline->play("StemereAni", true);
        playEffect("sounds/steamer.mp3", true);
    };
    station[1] = &addTapTool(std::move(steamer), &GamePlaySceneHairWash::steamerSteps);

    Tool brush = pausing(kMaskBrush);
    brush.home = kMaskBrushHome;
    brush.afterUse = AfterUse::PutBack;
    brush.idle = [this] { stationTimeline->play("itemAni2", true); };
    // Empty ends the waiting loop itemAni2, and idle brings that loop back.
    brush.taken = [this] { stationTimeline->play("Empty", false); };
    brush.steps = [this] { return Steps{
        {2.f, [this] { stationTimeline->play("itemAni3", true); station[3]->enabled = true; }},
    }; };
    station[kMaskBrush] = &addRubTool(std::move(brush), {treatment, +1, 240, 255}, "sounds/rubbing-sound.mp3");

    Tool rinse = pausing(3);
    rinse.taken = [this] { stationTimeline->play("ShowerWorking", false); girlReset("waxlipsClose"); };
    station[3] = &addTapTool(std::move(rinse), &GamePlaySceneHairWash::secondShowerSteps);
}

void GamePlaySceneHairWash::girlReset(const std::string& animation) {
    // Pausing ends the running loop, and the jump gives every reaction started here the same first
    // pose. Nothing here brings Breathing back, so a later step has to start another loop.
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
    // Each wait counts from the step before it: itemCome plays at 3 seconds, and the shampoo can
    // be tapped at 4.
    return {
        {3.f, [this] { mainTimeline->play("itemCome", false); }},
        {1.f, [this] { mainTimeline->play("itemAni0", true); basin[0]->enabled = true; }},
    };
}

// --- at the basin ---------------------------------------------------------------------------------

Steps GamePlaySceneHairWash::shampooSteps() {
    // The drop sound loops, so it needs the stopAllEffect() at 5 seconds. The sponge comes at 7,
    // after the girl's reaction has had two seconds to play.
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
    // The foam fades out while the wet overlay rises to 255, the opacity from which the towel
    // later rubs it down. The hair pictures turn wet at 5 seconds, well before the towel is
    // enabled at 10.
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
    // The dry pictures replace the wet ones in the step that stops the looping sound, 6.5 seconds
    // in. The rest hands over from the main timeline to the station's: its itemCome plays at 9.5
    // seconds, and the oil is enabled at 11.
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
    // The girl's reaction comes inside the script here, at 5.5 seconds, not at the tap as with the
    // shampoo. The steamer can be tapped two seconds later.
    return {
        {0.5f, [this] { playEffect("sounds/drop.mp3", true); }},
        {2.5f, [this] { stopAllEffect(); }},
        {1.f, [this] { stationTimeline->play("ShoweSteamer", false); }},
        {1.5f, [this] { endParticle->resetSystem(); girlReset("waxlipsClose"); }},
        {2.f, [this] { stationTimeline->play("itemAni1", true); station[1]->enabled = true; }},
    };
}

Steps GamePlaySceneHairWash::steamerSteps() {
    // The first wait is the steamer's whole running time. The mask brush is enabled at 11 seconds,
    // after otheritemCome has had one second to play.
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
    // Fades the mask away as the first shower faded the foam, but leaves the hair pictures alone.
    // Being the last list, it enables no tool and ends the level at 9 seconds.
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
