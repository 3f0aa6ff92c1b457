/*
 * Turns a tool dropped on a lock of hair into a new picture for that lock. addTools gives the four
 * tools the same six regions, and a hit calls work with the tool and lock index. work blocks
 * touches, plays the animation and sound, and queues restyle, which updates the lock's length and
 * swaps its texture; further steps bring the tool back and lift the block. Of a lock's look only
 * its length is remembered.
 */
#include "activities/GamePlaySceneHairStyling.h"

#include <string>

#include "base/game_random.h"
#include "base/scene_children.h"
#include "base/screen_parts.h"
#include "engine/core/action.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/scene/timeline.h"

namespace act = eng::act;

namespace {

// The order matters: indices 0 to 2 are left and 3 to 5 right, as onLeft assumes, and kRegionNames
// must match entry by entry. The names also serve as picture file names in lockPicture.
constexpr const char* kLockNames[] = {"leftHair1", "leftHair2", "leftHair3", "RightHair1", "RightHair2", "RightHair3"};
constexpr const char* kRegionNames[] = {"dummleft0", "dummleft1", "dummleft2", "dummRight0", "dummRight1", "dummRight2"};
constexpr eng::Vec2 kToolHomes[] = {{96.98f, 46.49f}, {274.57f, 111.79f}, {412.45f, 67.18f}, {548.2f, 95.46f}};
constexpr float kGlide = 0.3f;

bool onLeft(int lock) { return lock < 3; }

}  // namespace

std::shared_ptr<eng::Scene> GamePlaySceneHairStyling::createScene() {
    return createActivityScene<GamePlaySceneHairStyling>();
}

std::shared_ptr<GamePlaySceneHairStyling> GamePlaySceneHairStyling::create(eng::PhysicsWorld* world) {
    return createActivityLayer<GamePlaySceneHairStyling>(world);
}

GamePlaySceneHairStyling::GamePlaySceneHairStyling() : ActivityScene(*activityRow(5)) {}

GamePlaySceneHairStyling::~GamePlaySceneHairStyling() = default;

// --- created --------------------------------------------------------------------------------------

void GamePlaySceneHairStyling::resetState() {
    touchBlocked = false;
    shortLock.fill(false);
}

void GamePlaySceneHairStyling::loadStage() {
    loadRoot("StylingHair.csb");

    background = requireChild(root, "BackBg");
    backgroundTimeline = runPausedTimeline(background, "StylingHairBack.csb");
    backgroundTimeline->play("CurtinMove", true);

    girl = requireChild(root, "Girl");
    girlTimeline = runPausedTimeline(girl, "StylingHairGirl.csb");
    girlToolTimeline = runPausedTimeline(girl, "StylingHairGirl.csb");
    girlTimeline->play("Breathing", true);
    for (int k = 0; k < 6; ++k)
        locks[k] = requireChain<eng::Sprite>(girl, {"MainBone", "BodyBone", "faceBone", "hairBone", kLockNames[k]});

    for (int t = 0; t < 4; ++t) toolNodes[t] = requireChild(root, "item" + std::to_string(t));
    for (int k = 0; k < 6; ++k) regions[k] = requireChild(root, kRegionNames[k]);
    shortLock.fill(false);

    working = requireChild(root, "workingBg");
    workingTimeline = runPausedTimeline(working, "StylingHairWorking.csb");
    addTools();
}

// Four tools, each good for any of the six locks: a lock is hit when the finger is over its
// region, and the first region hit, in lock order, counts.
void GamePlaySceneHairStyling::addTools() {
    // A target's position in this list is the k handed to work, so the regions must stay in lock
    // order.
    std::vector<eng::Node*> targets(regions.begin(), regions.end());
    for (int t = 0; t < 4; ++t) {
        tool[t] = &tools.add({
            .node = toolNodes[t],
            .grip = Grip::Drag,
            .home = kToolHomes[t],
            .pickSound = nullptr,
            .targets = targets,
            .afterUse = AfterUse::Hide,
            .glide = kGlide,
            .blockAfterRelease = kGlide,
            .used = [this, t](int k) { work(t, k); },
        });
    }
    // Free play: nothing is ever due, so there is no hint.
    useToolbox(tools, false);
}

// --- started ------------------------------------------------------------------------------------

Steps GamePlaySceneHairStyling::entrySteps() {
    return {
        {3.f, [this] {
             // This enables the whole set once; afterwards work enables each used tool again.
             for (Tool* each : tool) each->enabled = true;
         }},
    };
}

// --- touched ------------------------------------------------------------------------------------

bool GamePlaySceneHairStyling::takePhoto() {
    photo.take();
    return true;  // the touch goes on: the finger trail and the tools
}


// --- a tool at work -------------------------------------------------------------------------------

void GamePlaySceneHairStyling::work(int t, int k) {
    touchBlocked = true;
    locks[k]->setColor(eng::Color3B{130, 130, 130});
    toolNodes[t]->runAction(act::moveTo(kGlide, kToolHomes[t]));
    switch (t) {
    // Scissors and spray animate on the working node, curler and straightener on the girl. The
    // latter use girlToolTimeline, so the Breathing loop on girlTimeline is not replaced.
    case Scissors:
        workingTimeline->play(onLeft(k) ? "ScissorWorking1" : "ScissorWorking0", false);
        playEffect("sounds/scissor-loop.mp3", true);
        break;
    case Spray:
        workingTimeline->play("SprayWorking", false);
        playEffect("sounds/spray.mp3", false);
        break;
    case Curler:
        girlToolTimeline->play(onLeft(k) ? "leftcurWorking" : "RightcurWorking", false);
        playEffect("sounds/hair-roller.mp3", false);
        break;
    default:
        girlToolTimeline->play(onLeft(k) ? "leftStWorking" : "RightStWorking", false);
        playEffect("sounds/staitner.mp3", false);
        break;
    }
    // The lock changes at 1.5 s, the tool, hidden after use, reappears at 2 s, and touches return
    // at 2.5 s. The 0.3 s glide fits in the last half second, so the tool is home before it can be
    // taken again.
    runSteps(this, {
        {1.5f, [this, t, k] { restyle(t, k); }},
        {0.5f, [this, t] {
             toolNodes[t]->setVisible(true);
             toolNodes[t]->runAction(act::moveTo(kGlide, kToolHomes[t]));
             playEffect(randomVoice("sounds/HairstylingExp/", 4), false);
         }},
        {0.5f, [this, t] {
             tool[t]->enabled = true;
             touchBlocked = false;
         }},
    });
}

std::string GamePlaySceneHairStyling::lockPicture(int k, bool curled) const {
    // For lock 3, long and curled, this gives hairStyling/Cural/long/RightHair1.png.
    return std::string("hairStyling/") + (curled ? "Cural/" : "SimpleHair/") + (shortLock[k] ? "short/" : "long/") +
           kLockNames[k] + ".png";
}

void GamePlaySceneHairStyling::restyle(int t, int k) {
    // The scissors' sound is the one started as a loop, so it has to be stopped here.
    if (t == Scissors) stopAllEffect();
    locks[k]->setColor(eng::Color3B{255, 255, 255});
    switch (t) {
    // The length must be set before lockPicture reads it below. Curler and straightener leave it
    // as it is.
    case Scissors: shortLock[k] = true; break;
    case Spray: shortLock[k] = false; break;
    default: break;
    }
    // Curls last until the next tool: cutting a curled long lock gives the short picture from
    // SimpleHair, while curling a short lock keeps it short.
    locks[k]->setTexture(lockPicture(k, t == Curler));
}
