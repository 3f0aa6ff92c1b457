#include "activities/GamePlaySceneLast.h"

#include <string>

#include "activities/item_flight.h"
#include "base/game_random.h"
#include "base/scene_children.h"
#include "base/screen_parts.h"
#include "base/stored_settings.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/particle_system.h"
#include "engine/scene/timeline.h"
#include "screens/GamePlaySceneSelection.h"
#include "screens/GamePlaySceneSnapShot.h"

namespace {

constexpr int kLevel = 10;
constexpr int kMusicOnFrame = 170;
struct RingBox {
    int frame;
    const char* animation;
};
constexpr RingBox kRingBoxes[] = {{140, "WearingRing0"}, {340, "WearingRing1"}};

// Per character: the food-timeline frame shown while each dish is in the finger, its resting
// place, the names its nodes and animations are built from, and its mouth.
struct Eater {
    int pickFrames[3];
    eng::Vec2 homes[3];
    const char* dishName;   // "boyitem" + j
    const char* prefix;     // "Boy" + "itemAni" / "Empty" / "Eat" + j
    const char* mouth;
};
constexpr Eater kEaters[] = {
    {{170, 290, 410}, {{215.8f, 421.52f}, {331.48f, 310.46f}, {545.78f, 344.24f}}, "boyitem", "Boy", "BoyDummy"},
    {{590, 720, 850}, {{173.53f, 407.54f}, {420.99f, 404.51f}, {335.46f, 331.63f}}, "girlitem", "Girl", "GirlDummy"},
};

// The hall's four decorations: 0 and 1 hang on the back wall, 2 and 3 stand in the room.
constexpr const char* kDecorationParents[] = {"BackBg", "BackBg", "", ""};

constexpr float kSnapshotFade = 0.8f;

std::string numbered(const std::string& base, int n) { return base + std::to_string(n); }

}  // namespace

std::shared_ptr<eng::Scene> GamePlaySceneLast::createScene() { return createActivityScene<GamePlaySceneLast>(); }

std::shared_ptr<GamePlaySceneLast> GamePlaySceneLast::create(eng::PhysicsWorld* world) {
    return createActivityLayer<GamePlaySceneLast>(world);
}

GamePlaySceneLast::GamePlaySceneLast() : ActivityScene(*activityRow(kLevel)) {}

GamePlaySceneLast::~GamePlaySceneLast() = default;

// --- created --------------------------------------------------------------------------------------

void GamePlaySceneLast::resetState() {
    touchBlocked = false;
    doneEnabled = true;
}

void GamePlaySceneLast::loadStage() {
    loadRoot("Eating.csb");

    background = requireChild(root, "BackBg");
    backgroundTimeline = runPausedTimeline(background, "EatingBack.csb");
    backgroundTimeline->play("BackAni", true);
    musicItem = requireChild(root, "item0");

    // Two players of one file on each of the couple: the breathing never stops, the eating plays over it.
    auto character = [this](const char* name, const char* file, std::shared_ptr<eng::Timeline>& idle,
                            std::shared_ptr<eng::Timeline>& reaction) {
        eng::Node* node = requireChild(root, name);
        idle = runPausedTimeline(node, file);
        idle->play("Breathing", true);
        reaction = runPausedTimeline(node, file);
        return node;
    };
    girl = character("Girl", "EatingGirl.csb", girlIdle, girlReaction);
    boy = character("Boy", "EatingBoy.csb", boyIdle, boyReaction);

    decoPanel = requireChild(root, "DecoButtonBg");
    decoTimeline = runPausedTimeline(decoPanel, "EatingDecoButton.csb");
    doneButton = requireChild(decoPanel, "Donebutton");
    grid.build(requireChild(decoPanel, "grid"), decoPanel);
    grid.onChoose = [this](const GridChoice& choice) { decorate(choice); };
    useItemGrid(grid);
    for (int i = 0; i < 4; ++i) {
        eng::Node* parent = *kDecorationParents[i] ? requireChild(root, kDecorationParents[i]) : root;
        decorations[i] = requireChild<eng::Sprite>(parent, numbered("DressUpitem", i));
    }

    ringPanel = requireChild(root, "RingWearingbg");
    ringTimeline = runPausedTimeline(ringPanel, "EatingWearingRing.csb");
    for (int n = 0; n < 2; ++n) ringBoxes[n] = requireChild(ringPanel, numbered("Box", n + 1));

    foodPanel = requireChild(root, "EatingitemBg");
    foodTimeline = runPausedTimeline(foodPanel, "EatingItem.csb");
    for (int who = 0; who < 2; ++who) {
        mouths[who] = requireChild(foodPanel, kEaters[who].mouth);
        for (int j = 0; j < kDishes; ++j) dishNodes[who][j] = requireChild(foodPanel, numbered(kEaters[who].dishName, j));
    }
    addTools();
}

// The music box, the two ring boxes, then the dishes in the order a touch tries them: groom's
// dish j, then bride's dish j. Only one of them is ever enabled, so the order only says who
// would win if two overlapped.
void GamePlaySceneLast::addTools() {
    music = &tools.add({
        .node = musicItem,
        .pickSound = "sounds/decoration-apply.mp3",
        .timeline = mainTimeline.get(),
        .frame = kMusicOnFrame,
        .taken = [this] { mainTimeline->play("MusiceON", false); },
        .steps = [this] { return Steps{
            {4.f, [this] { burst(); }},
            {2.f, [this] { ringTimeline->play("BoxCome", false); }},
            {2.f, [this] {
                 playEffect("sounds/exchange-rings.mp3", false);
                 ringTimeline->play("itemAni0", true);
                 ringBox[0]->enabled = true;
             }},
        }; },
    });
    for (int n = 0; n < 2; ++n) {
        ringBox[n] = &tools.add({
            .node = ringBoxes[n],
            .timeline = ringTimeline.get(),
            .frame = kRingBoxes[n].frame,
            .taken = [this, n] { ringTimeline->play(kRingBoxes[n].animation, false); },
            .steps = [this, n] { return ringSteps(n); },
        });
    }
    for (int j = 0; j < kDishes; ++j) {
        for (int who = 0; who < 2; ++who) {
            const Eater& eater = kEaters[who];
            std::string prefix = eater.prefix;
            dish[who][j] = &tools.add({
                .node = dishNodes[who][j],
                .grip = Grip::Drag,
                .home = eater.homes[j],
                .timeline = foodTimeline.get(),
                .frame = eater.pickFrames[j],
                .heldZ = 1,
                .trail = true,
                .targets = {mouths[who]},
                .idle = [this, prefix, j] { foodTimeline->play(numbered(prefix + "itemAni", j), true); },
                .taken = [this, prefix, j] { foodTimeline->play(numbered(prefix + "Empty", j), false); },
                .used = [this, who, j](int) { eat(static_cast<Who>(who), j); },
            });
        }
    }
    useToolbox(tools);
}

// The completion menu waits in the scene, hidden, until the last dish is eaten: only a shown menu
// answers touches.
void GamePlaySceneLast::loadButtonExtras() {
    completionMenu = addCentredTree(this, "levelUpMenu.csb", 5);
    completionMenu->setName("completionMenu");
    menuTimeline = runPausedTimeline(completionMenu, "levelUpMenu.csb");
    menuHome = requireChild(completionMenu, "home");
    menuNext = requireChild(completionMenu, "next_btn");
    menuReplay = requireChild(completionMenu, "replay");
    menuCapture = requireChild(completionMenu, "capture");
    menuText = requireChain(completionMenu, {"popup", "Text"});
    heart0 = requireChild<eng::ParticleSystem>(completionMenu, "heart0");
    heart1 = requireChild<eng::ParticleSystem>(completionMenu, "heart1");
    menuStar = requireChild<eng::ParticleSystem>(completionMenu, "star");
    for (eng::ParticleSystem* particles : {heart0, heart1, menuStar}) particles->stopSystem();
    menuNext->setVisible(false);
    menuCapture->setVisible(true);
    completionMenu->setVisible(false);
    preparePhoto();
}

// The party's photo: everything of the game's own steps out of the picture (the completion menu,
// and all four buttons: next and camera too, which would otherwise stand in the photo), the scene
// holds still for half a second, and a photo that worked opens the snapshot screen.
void GamePlaySceneLast::preparePhoto() {
    photo.cheer = nullptr;
    photo.captureDelay = 0.5f;
    // The menu's next stays hidden throughout: it is never brought back.
    photo.alsoHidden = {completionMenu, menuCapture, menuHome, menuReplay};
    photo.beforeCapture = [this] { touchBlocked = true; };
    photo.onFailed = [this] { touchBlocked = false; };
    photo.onTaken = [this](const std::string&) {
        if (cameraButton) cameraButton->setVisible(false);
        setVisible(false);
        eng::Director::getInstance()->replaceSceneWithFade(GamePlaySceneSnapShot::createScene(), kSnapshotFade,
                                                           eng::Color3B::black());
    };
}

// --- started ------------------------------------------------------------------------------------

Steps GamePlaySceneLast::entrySteps() {
    return {
        {1.f, [this] { decoTimeline->play("ButtonCome", false); }},
        {1.5f, [this] {
             decoTimeline->play("ButtonAni", true);
             grid.enableCategories(true);
             doneEnabled = true;
             doneButton->setVisible(true);
         }},
    };
}

// --- touched ------------------------------------------------------------------------------------

bool GamePlaySceneLast::scriptTouchBegan(eng::Vec2 point) {
    if (menuTouched(point)) return true;
    fingerTrailDown(point);
    if (doneEnabled && shownOnScreen(doneButton) && touches(doneButton, point)) {
        finishDecorating();
        return true;
    }
    if (grid.touchBegan(point)) return true;
    tools.touchBegan(point);
    return true;
}

bool GamePlaySceneLast::menuTouched(eng::Vec2 point) {
    if (shownOnScreen(menuHome) && touches(menuHome, point)) {
        leaveMenu(false);
        return true;
    }
    if (shownOnScreen(menuReplay) && touches(menuReplay, point)) {
        leaveMenu(true);
        return true;
    }
    // The camera button stands on screen all through the level; it takes the party's photo once
    // the menu offers one, and does nothing before.
    if (shownOnScreen(menuCapture) && (touches(menuCapture, point) || touches(cameraButton, point))) {
        photo.take();
        return true;
    }
    return false;
}

void GamePlaySceneLast::leaveMenu(bool replay) {
    eng::Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
    stopAllActions();
    stopAllEffect();
    playEffect("sounds/selection.mp3", false);
    stored::HandPointerPosition.set(0);
    if (replay) startLevel(kLevel);
    else runScene(GamePlaySceneSelection::createScene());
}

// --- stage 1: the decoration ----------------------------------------------------------------------

void GamePlaySceneLast::decorate(const GridChoice& choice) {
    flyItem(*this, itemFlightParticle, choice.path, decorations[choice.category], choice.point,
            [this](const Arrival& arrival) {
                applyArrival(*this, arrival, "sounds/DressUpselection.mp3", "sounds/lastScneExp/", 5);
            });
}

void GamePlaySceneLast::finishDecorating() {
    playEffect("sounds/selection.mp3", false);
    doneButton->setVisible(false);
    grid.hide();
    touchBlocked = true;
    decoTimeline->play("ButtonOut", false);
    doneEnabled = false;
    runSteps(this, {
        {1.5f, [this] { burst(); }},
        {2.f, [this] { mainTimeline->play("CharacterCome", false); }},
        {2.f, [this] {
             touchBlocked = false;
             mainTimeline->play("MusicitemCome", false);
         }},
        {1.f, [this] {
             mainTimeline->play("itemAni0", true);
             music->enabled = true;
         }},
    });
}

// --- stage 3: the rings ---------------------------------------------------------------------------

Steps GamePlaySceneLast::ringSteps(int box) {
    if (box == 0)
        return {
            {1.f, [this] { playEffect("sounds/ring-apply.mp3", false); }},
            {1.f, [this] { ringTimeline->play("RemoveBg0", false); }},
            {2.f, [this] {
                 ringTimeline->play("itemAni1", true);
                 ringBox[1]->enabled = true;
             }},
        };
    return {
        {1.f, [this] { playEffect("sounds/ring-apply.mp3", false); }},
        {1.f, [this] { ringTimeline->play("RemoveBg1", false); }},
        {1.5f, [this] { burst(); }},
        {2.f, [this] { foodTimeline->play("itemcome", false); }},
        {2.5f, [this] {
             foodTimeline->play("BoyitemAni0", true);
             // The dishes travel with the item-flight particle. It is lent to the toolbox no
             // sooner: the toolbox stops its trail whenever a finger lifts, which would have cut
             // a decoration's flight short.
             tools.setToolTrail(itemFlightParticle);
             dish[Groom][0]->enabled = true;
         }},
    };
}

// --- stage 4: the feeding -------------------------------------------------------------------------

void GamePlaySceneLast::eat(Who who, int j) {
    const std::string prefix = kEaters[who].prefix;
    eng::Timeline* reaction = who == Groom ? boyReaction.get() : girlReaction.get();
    foodTimeline->play(numbered(prefix + "Eat", j), false);
    reaction->play("OpenMouth", false);
    Steps steps{
        {1.f, [this, reaction] {
             playEffect(randomVoice("sounds/eatsound/", 3), false);
             reaction->play("EatingAni", false);
         }},
    };
    if (j + 1 < kDishes) {
        steps.push_back({2.f, [this, who, prefix, j] {
                             foodTimeline->play(numbered(prefix + "itemAni", j + 1), true);
                             dish[who][j + 1]->enabled = true;
                         }});
    } else {
        for (Step& step : afterLastDish(who)) steps.push_back(std::move(step));
    }
    runSteps(this, std::move(steps));
}

Steps GamePlaySceneLast::afterLastDish(Who who) {
    if (who == Groom)
        return {
            {2.f, [this] { burst(); }},
            {2.f, [this] {
                 foodTimeline->play("GirlitemAni0", true);
                 dish[Bride][0]->enabled = true;
             }},
        };
    return {
        {2.f, [this] {
             burst();
             touchBlocked = true;
         }},
        {2.f, [this] {
             completionMenu->setVisible(true);
             menuTimeline->play("ToyRewardGiven", false);
         }},
        {0.33f, [this] { heart0->resetSystem(); }},
        {0.15f, [this] {
             playEffect("sounds/congradulation.mp3", false);
             heart1->resetSystem();
         }},
        {1.f, [this] {
             menuTimeline->play("TextAni", true);
             touchBlocked = false;
         }},
    };
}
