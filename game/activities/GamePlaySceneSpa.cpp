/*
 * Plays a face treatment whose first half goes through the same shower and towel twice: face tool
 * 0, shower, towel, then face tool 1, shower, towel, and after that the four tools of the
 * hair-removal panel. Each tool's step list enables the next one. showerCount and towelCount tell
 * the two reused tools which turn it is and select their animations. The face layers carry state
 * between tools: the shower raises the wet layer to full opacity and the towel rubs it off.
 * loadButtonExtras() uses the finished tools, so it must run after loadStage().
 */
#include "activities/GamePlaySceneSpa.h"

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

// The main timeline shows face tool i lifted at its pause frame while it is in the finger.
constexpr int kFaceToolFrames[] = {115, 500};
// Entry i belongs to face tool i, as in the frame table above.
constexpr eng::Vec2 kFaceToolHomes[] = {{195.96f, 89.11f}, {127.92f, 99.83f}};
// Each use of the shower and of the towel has its own place on the main timeline.
constexpr int kShowerFrames[] = {150, 550};
// Index 0 is the first turn and index 1 the second. The towel is created with entry 0, and
// towelSteps() switches it to entry 1.
constexpr int kTowelFrames[] = {400, 800};
constexpr eng::Vec2 kTowelHome{322.04f, 133.68f};

constexpr eng::Vec2 kWaxHome{198.93f, 109.91f};
constexpr eng::Vec2 kPowderHome{359.34f, 75.01f};
constexpr int kWaxFrame = 125;
constexpr int kEyebrowFrame = 510;
constexpr int kPimpleFrame = 820;
constexpr int kPowderFrame = 1080;
// The girl timeline's rest pose, which every reaction of hers starts from.
constexpr int kGirlRestFrame = 180;

// A mask is rubbed on from transparent, the wet face and the treated pimples rubbed away from
// opaque; both end fully there.
constexpr int kRubOnGoal = 240;
constexpr int kRubOffGoal = 20;
// As long as the wait that follows the fades in showerSteps(), so the sound stops when the fades
// end. Change the two together.
constexpr float kShowerFade = 3.f;

constexpr const char* kRubbing = "sounds/rubbing-sound.mp3";
constexpr const char* kTowelRub = "sounds/towelrub.mp3";

std::string numbered(const char* base, int n) { return base + std::to_string(n); }

// From transparent, steps of 1 reach the goal after about 240 counted moves, and the opacity then
// goes from 240 to 255 at once, so the player need not rub out the last faint difference.
RubLayer rubOn(eng::Node* layer) { return {.node = layer, .step = 1, .goal = kRubOnGoal, .finalOpacity = 255}; }
// From 255 down to 20 takes about 235 counted moves; the remaining 20 is dropped at once.
RubLayer rubOff(eng::Node* layer) { return {.node = layer, .step = -1, .goal = kRubOffGoal, .finalOpacity = 0}; }

}  // namespace

std::shared_ptr<eng::Scene> GamePlaySceneSpa::createScene() { return createActivityScene<GamePlaySceneSpa>(); }

std::shared_ptr<GamePlaySceneSpa> GamePlaySceneSpa::create(eng::PhysicsWorld* world) {
    return createActivityLayer<GamePlaySceneSpa>(world);
}

// activityRow(3) has to return a row, because the result is dereferenced at once.
GamePlaySceneSpa::GamePlaySceneSpa() : ActivityScene(*activityRow(3)) {}

GamePlaySceneSpa::~GamePlaySceneSpa() = default;

// --- created --------------------------------------------------------------------------------------

void GamePlaySceneSpa::resetState() {
    touchBlocked = false;
    // Both turn counters start at 0 to agree with addTools(), which gives the shower and the towel
    // the first entries of their frame tables.
    showerCount = 0;
    towelCount = 0;
    rubCounter = {};
}

void GamePlaySceneSpa::loadStage() {
    loadRoot("spa.csb");

    background = requireChild(root, "BackBg");
    backTimeline = runPausedTimeline(background, "spaBack.csb");
    backTimeline->play("WaterAni", true);
    girl = requireChild(background, "Girl");
    girlTimeline = runPausedTimeline(girl, "spaGirl.csb");
    girlTimeline->play("Breathing", true);

    eng::Node* face = requireChain(girl, {"MainBone", "BodyBone", "faceBone"});
    eng::Node* eyebrows = requireChild(face, "EyeBrowBone");
    // One loop serves three sets: ten eyebrow hairs, and for the first three indices also a face
    // layer and a pimple. Layers 0 and 1 are the masks of the two face tools; layer 2 is the wet
    // face.
    for (int i = 0; i < 10; ++i) {
        eyebrowHairs[i] = requireChild(eyebrows, numbered("eyebrowHair", i));
        if (i < 3) {
            faceLayers[i] = requireChild(face, numbered("spaitem", i));
            facePimples[i] = requireChild<eng::Sprite>(face, numbered("pimple", i));
        }
    }
    lipHair = requireChain(face, {"lipBone", "waxhair"});

    // The one target that the tools carried to the face are tested against, on the face and in the
    // panel alike.
    faceTarget = requireChild(root, "dummyitem");
    towelNode = requireChild(root, "Towal");
    showerNode = requireChild(root, "Shower");
    for (int i = 0; i < 2; ++i) faceToolNodes[i] = requireChild(root, numbered("item", i));

    hairRemoval = requireChild(root, "HairRemoveWorikng1");
    hairTimeline = runPausedTimeline(hairRemoval, "spaHairRemove1.csb");
    for (int j = 0; j < 4; ++j) {
        hairToolNodes[j] = requireChild(hairRemoval, numbered("item", j));
        // The panel has its own three pimples, spelled with a capital P, which stand in for the
        // ones on the face while they are treated.
        if (j < 3) panelPimples[j] = requireChild(hairRemoval, numbered("Pimple", j));
    }
    // The rub layers and targets take over the node pointers as they are now, so all the lookups
    // must come first.
    addTools();
}

void GamePlaySceneSpa::addTools() {
    for (int i = 0; i < 2; ++i) {
        // Tool i works on mask layer i, so the first puts on the mask that the first shower
        // removes, and the second likewise.
        faceTool[i] = &tools.add({
            .node = faceToolNodes[i],
            .grip = Grip::Rub,
            .home = kFaceToolHomes[i],
            .timeline = mainTimeline.get(),
            .frame = kFaceToolFrames[i],
            .restScale = 1.f,
            .trail = true,
            .targets = {faceTarget},
            .hit = Hit::BoxesMeet,
            .rub = RubRule{.layers = {rubOn(faceLayers[i])}, .sound = kRubbing, .shared = &rubCounter},
            .afterUse = AfterUse::PutBack,
            .idle = [this, i] { mainTimeline->play(numbered("itemAni", i), true); },
            .steps = [this, i] { return maskSteps(i); },
        });
    }
    // One tool serves both turns. The animation name is built from showerCount at the tap, giving
    // ShowerRun0 and then ShowerRun1, but the frame is a stored value that showerSteps() has to
    // change itself.
    shower = &tools.add({
        .node = showerNode,
        .timeline = mainTimeline.get(),
        .frame = kShowerFrames[0],
        .keepTesting = true,
        .taken = [this] { mainTimeline->play(numbered("ShowerRun", showerCount), false); },
        .steps = [this] { return showerSteps(); },
    });
    // Both turns rub the same wet layer. That works because each shower brings it back to 255
    // before the towel is enabled.
    towel = &tools.add({
        .node = towelNode,
        .grip = Grip::Rub,
        .home = kTowelHome,
        .timeline = mainTimeline.get(),
        .frame = kTowelFrames[0],
        .restScale = 1.f,
        .trail = true,
        .targets = {faceTarget},
        .hit = Hit::BoxesMeet,
        .rub = RubRule{.layers = {rubOff(faceLayers[2])}, .sound = kTowelRub, .shared = &rubCounter},
        .afterUse = AfterUse::PutBack,
        .idle = [this] { mainTimeline->play(numbered("TowalAni", towelCount), true); },
        .steps = [this] { return towelSteps(); },
    });

    // The wax is carried like the rub tools but stays where it touched the face, without the
    // pointing hand: it is put on, not rubbed.
    hairTool[0] = &tools.add({
        .node = hairToolNodes[0],
        .grip = Grip::Drag,
        .home = kWaxHome,
        .timeline = hairTimeline.get(),
        .frame = kWaxFrame,
        .trail = true,
        .targets = {faceTarget},
        .hit = Hit::BoxesMeet,
        .afterUse = AfterUse::Stay,
        .idle = [this] { hairTimeline->play("itemAni0", true); },
        .taken = [this] { hairTimeline->play("Empty", false); },
        .used = [this](int) { dropWax(); },
        .steps = [this] { return waxSteps(); },
    });
    // The tap starts the animation, and eyebrowSteps() hides the hairs to match it.
    hairTool[1] = &tools.add({
        .node = hairToolNodes[1],
        .timeline = hairTimeline.get(),
        .frame = kEyebrowFrame,
        .keepTesting = true,
        .taken = [this] { pluckEyebrows(); },
        .steps = [this] { return eyebrowSteps(); },
    });
    // The tap swaps the face's pimples for the panel's, and pimpleSteps() swaps them back.
    hairTool[2] = &tools.add({
        .node = hairToolNodes[2],
        .timeline = hairTimeline.get(),
        .frame = kPimpleFrame,
        .keepTesting = true,
        .taken = [this] { treatPimples(); },
        .steps = [this] { return pimpleSteps(); },
    });
    // Only the first pimple is measured; the others fade step by step from their own opacity.
    hairTool[3] = &tools.add({
        .node = hairToolNodes[3],
        .grip = Grip::Rub,
        .home = kPowderHome,
        .timeline = hairTimeline.get(),
        .frame = kPowderFrame,
        .restScale = 1.f,
        .trail = true,
        .targets = {faceTarget},
        .hit = Hit::BoxesMeet,
        .rub = RubRule{.layers = {rubOff(facePimples[0]), rubOff(facePimples[1]), rubOff(facePimples[2])},
                       .sound = kTowelRub,
                       .shared = &rubCounter},
        .afterUse = AfterUse::PutBack,
        .idle = [this] { hairTimeline->play("itemAni3", true); },
        .used = [this](int) { powderDone(); },
        .steps = [this] { return Steps{{2.f, [this] { levelComplete(); }}}; },
    });
    useToolbox(tools);
}

// The pointing hand belongs with the buttons: it is made after the sound button and shown by
// whichever rub tool is taken.
void GamePlaySceneSpa::loadButtonExtras() {
    handPointer = requireChild(root, "HandPointer");
    handTimeline = runPausedTimeline(handPointer, "HandAni2.csb");
    // The hand is hidden, but its loop runs on, so it is already moving when a tool shows it.
    handPointer->setVisible(false);
    handTimeline->play("HandAni", true);
    // These are the four rub tools, and their pointers must be set by now, as they are used at
    // once. A further rub tool gets the hand only if it is added to this list.
    for (Tool* rubbed : {faceTool[0], faceTool[1], towel, hairTool[3]}) rubbed->pointer = handPointer;
}

// --- started ------------------------------------------------------------------------------------

Steps GamePlaySceneSpa::entrySteps() {
    // itemCome plays at 3 seconds and face tool 0 can be taken at 4. From there on, the tools
    // enable each other.
    return {
        {3.f, [this] { mainTimeline->play("itemCome", false); }},
        {1.f, [this] { mainTimeline->play("itemAni0", true); faceTool[0]->enabled = true; }},
    };
}

// --- steps 2 to 7: masks, shower, towel -------------------------------------------------------------

Steps GamePlaySceneSpa::maskSteps(int mask) {
    // Both masks lead to the shower after 1.5 seconds. The second differs in its extra sound and
    // in the shower's waiting loop, ShowerAni1.
    if (mask == 0) {
        return {
            {0.5f, [this] { endParticle->resetSystem(); }},
            {1.f, [this] { mainTimeline->play("ShowerAni0", true); shower->enabled = true; }},
        };
    }
    return {
        {0.5f, [this] { playEffect("sounds/2nd-mask-apply.mp3", false); endParticle->resetSystem(); }},
        {1.f, [this] { mainTimeline->play("ShowerAni1", true); shower->enabled = true; }},
    };
}

// The shower washes off the mask of its turn while the face gets wet.
Steps GamePlaySceneSpa::showerSteps() {
    // A copy, because the last step sets showerCount to 1 before it builds the towel's animation
    // name. With the copy the first turn still gets TowalAni0.
    int mask = showerCount;
    return {
        {0.5f, [this, mask] {
             playEffect("sounds/showerrun.mp3", true);
             // The mask of this turn and the wet layer fade in opposite directions over the same
             // three seconds. The wet layer has to arrive at 255 for the towel to have its full
             // way to rub.
             faceLayers[mask]->runAction(act::fadeTo(kShowerFade, 0));
             faceLayers[2]->runAction(act::fadeTo(kShowerFade, 255));
         }},
        {3.f, [this] { stopAllEffect(); endParticle->resetSystem(); }},
        {2.f, [this, mask] { mainTimeline->play(mask == 0 ? "itemout" : "itemout1", false); }},
        {1.5f, [this, mask] {
             // Only the first turn prepares another: the count and the frame move on together, so
             // the next tap plays ShowerRun1 with frame 550. After the second turn both stay as
             // they are.
             if (mask == 0) {
                 showerCount = 1;
                 shower->frame = kShowerFrames[1];
             }
             mainTimeline->play(numbered("TowalAni", mask), true);
             towel->enabled = true;
         }},
    };
}

Steps GamePlaySceneSpa::towelSteps() {
    // Fixes the turn for the whole list, since a later step changes towelCount.
    int turn = towelCount;
    Steps steps = {
        {0.5f, [this] { endParticle->resetSystem(); girlReacts(); }},
        {2.f, [this, turn] {
             girlTimeline->play("Breathing", true);
             mainTimeline->play(numbered("TowalOut", turn), false);
         }},
    };
    // After the first turn the way leads back to the second face tool, and the towel's count and
    // frame are set for its next use, so its idle loop becomes TowalAni1.
    if (turn == 0) {
        steps.push_back({1.5f, [this] {
                             towelCount = 1;
                             towel->frame = kTowelFrames[1];
                             mainTimeline->play("itemAni1", true);
                             faceTool[1]->enabled = true;
                         }});
        return steps;
    }
    // After the second turn the main timeline is done with its tools, and the panel's timeline
    // takes over. The wax is enabled 4.5 seconds after... the start of its wait for TowalOut1 to
    // be set aside.
    steps.push_back({1.5f, [this] { hairTimeline->play("itemcome", false); }});
    steps.push_back({1.f, [this] { hairTimeline->play("itemAni0", true); hairTool[0]->enabled = true; }});
    return steps;
}

// --- steps 8 to 11: the hair-removal panel --------------------------------------------------------

void GamePlaySceneSpa::dropWax() {
    // Runs when the wax meets the face. The girl's reaction and the wax are on separate timelines,
    // so they play together.
    girlReset("waxlipsClose");
    hairTimeline->play("WaxDropOnGirl", false);
    playEffect("sounds/mask-drop.mp3", false);
}

Steps GamePlaySceneSpa::waxSteps() {
    // The lip hair is hidden at 1 second, long before RemoveWax plays at 8, so the strip uncovers
    // a lip without hair. The empty step only adds its half second, which makes six seconds from
    // the clock to the end of the sounds.
    return {
        {1.f, [this] { hairTimeline->play("clockCome", false); lipHair->setVisible(false); }},
        {0.5f, nothing},
        {5.5f, [this] { stopAllEffect(); }},
        {1.f, [this] {
             hairTimeline->play("RemoveWax", false);
             playEffect("sounds/strip.mp3", false);
             girlTimeline->play("GirlExp0", false);
         }},
        {2.f, [this] {
             playEffect("sounds/when-eye brows-hairs-remove.mp3", false);
             girlTimeline->play("Breathing", true);
             endParticle->resetSystem();
         }},
        {1.5f, [this] { hairTimeline->play("itemAni1", true); hairTool[1]->enabled = true; }},
    };
}

void GamePlaySceneSpa::pluckEyebrows() {
    // The same opening as for the wax and the pimples: she goes to her rest pose while the panel
    // plays the tool's work.
    girlReset("waxlipsClose");
    hairTimeline->play("RemoveEyeBrowHair", false);
}

Steps GamePlaySceneSpa::eyebrowSteps() {
    // The hairs are hidden by this list and not by the animation, 0 to 4 at 1.5 seconds and 5 to 9
    // at 3, so these waits must change together with RemoveEyeBrowHair.
    return {
        {0.5f, nothing},
        {1.f, [this] { for (int i = 0; i < 5; ++i) eyebrowHairs[i]->setVisible(false); }},
        {1.5f, [this] { for (int i = 5; i < 10; ++i) eyebrowHairs[i]->setVisible(false); }},
        {1.5f, [this] {
             // Must come before the new sound is started below, which it would otherwise cut off.
             stopAllEffect();
             girlTimeline->play("GirlExp0", false);
             // Not the wax's line: this file's name starts with a space.
             playEffect("sounds/ when-eye brows-hairs-remove.mp3", false);
         }},
        {0.5f, [this] { endParticle->resetSystem(); }},
        {2.f, [this] {
             girlTimeline->play("Breathing", true);
             hairTimeline->play("Removeitem", false);
         }},
        {1.5f, [this] { hairTimeline->play("itemAni2", true); hairTool[2]->enabled = true; }},
    };
}

void GamePlaySceneSpa::treatPimples() {
    girlReset("waxlipsClose");
    hairTimeline->play("PimpleRemoveWorking", false);
    // The panel's pimples take the place of the face's for as long as the animation runs, so only
    // one set is seen at a time.
    for (int m = 0; m < 3; ++m) {
        facePimples[m]->setVisible(false);
        panelPimples[m]->setVisible(true);
    }
}

Steps GamePlaySceneSpa::pimpleSteps() {
    // The swap back happens at 3.5 seconds. The powder is enabled at 5.5, when the girl is
    // breathing again.
    return {
        {0.5f, [this] { playEffect("sounds/selection.mp3", false); }},
        {2.f, [this] { stopAllEffect(); }},
        {1.f, [this] {
             // Shows the face's own pimples again, now all with the same treated picture. These
             // are the sprites that the powder then rubs away.
             for (int m = 0; m < 3; ++m) {
                 facePimples[m]->setVisible(true);
                 facePimples[m]->setTexture("Shopping/pimpleremove4.png");
                 panelPimples[m]->setVisible(false);
             }
             endParticle->resetSystem();
             girlTimeline->play("GirlExp0", false);
         }},
        {2.f, [this] {
             girlTimeline->play("Breathing", true);
             hairTimeline->play("itemAni3", true);
             hairTool[3]->enabled = true;
         }},
    };
}

void GamePlaySceneSpa::powderDone() {
    // Called when the rub is complete. Its sound and reaction have two seconds before the powder's
    // single step ends the level.
    endParticle->resetSystem();
    girlTimeline->play("GirlExp0", false);
    playEffect("sounds/face-powder-apply.mp3", false);
}

void GamePlaySceneSpa::girlReset(const char* animation) {
    // Stops the running loop and jumps to the rest pose before the reaction plays once. Breathing
    // does not come back by itself, so the step lists start it again.
    girlTimeline->pause();
    girlTimeline->gotoFrameAndPause(kGirlRestFrame);
    girlTimeline->play(animation, false);
}

void GamePlaySceneSpa::girlReacts() {
    // Unlike girlReset(), makes no jump to kGirlRestFrame before the reaction. towelSteps() uses
    // it and starts Breathing again two seconds later.
    girlTimeline->pause();
    girlTimeline->play("GirlExp0", false);
}
