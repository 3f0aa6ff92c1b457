/*
 * Runs the manicure as a chain of tools: a finished tool plays its timed steps, and the last of
 * them enables the next tool or, after the brush, completes the level. loadStage must find the
 * nodes and timelines first, because the add functions copy those pointers into the tools. Rubbing
 * and the shower's fade both work on the same overlay nodes, so what one tool leaves on the hands
 * is what the next one starts from. entrySteps sets the chain going with the cream, fileSteps
 * hands over to the second panel, and a colour has to be chosen before the brush is enabled.
 */
#include "activities/GamePlaySceneHandSpa.h"

#include <functional>
#include <string>
#include <vector>

#include "base/scene_children.h"
#include "base/screen_parts.h"
#include "engine/core/action.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/render/particle_system.h"
#include "engine/scene/timeline.h"

namespace act = eng::act;

namespace {

// Indexed by the tool numbers below, and given to each Tool together with its panel's timeline.
// Keep the order of both in step: kFile is 4, so the file takes 1230.
constexpr int kFirstPauseFrames[] = {140, 200, 420, 540, 1230};
constexpr int kSecondPauseFrames[] = {190, 790, 1110};

// The cream and the towel lie small in the panel and grow in the finger, big enough to cover
// a hand.
constexpr eng::Vec2 kCreamHome{600.43f, 784.53f};
constexpr float kCreamRestScale = 0.34f;
constexpr eng::Vec2 kTowelHome{594.54f, 587.63f};
constexpr float kTowelRestScale = 0.2f;
// Shared by the cream and the towel: from rest the cream grows about 2.4 times (0.34 to 0.8) and
// the towel 4 times (0.2 to 0.8).
constexpr float kHeldScale = 0.8f;
constexpr eng::Vec2 kRemoverHome{605.01f, 463.8f};
constexpr eng::Vec2 kCottonHome{594.44f, 492.61f};
constexpr eng::Vec2 kBrushHome{576.44f, 482.45f};

// These numbers are also the digits in the node names ("item0" to "item4") and the indices of
// firstNodes and first, so they cannot be renumbered without changing the scene file too.
constexpr int kCream = 0, kShower = 1, kTowel = 2, kClipper = 3, kFile = 4;
constexpr int kBowl = 0, kRemover = 1, kBrush = 2;
constexpr int kWet = 2, kOldPolish = 3;  // in masks[]

// Equal to the wait after the fades start in showerSteps, so the water sound stops as the hands
// finish changing. Change both together.
constexpr float kShowerFade = 3.f;
// A second-panel tool let go away from the nails holds every touch off while it goes back.
constexpr float kSecondPanelReturnBlock = 0.5f;

constexpr const char* kRubbing = "sounds/rubbing-sound.mp3";
constexpr const char* kRemoverRub = "sounds/polish-remover.mp3";
constexpr const char* kSoftAndClean = "sounds/when-1st-time-shower-use.mp3";

std::string numbered(const char* base, int n) { return base + std::to_string(n); }

// Cream and polish are rubbed on from transparent, the wet sheen and the old polish rubbed away
// from opaque; both end fully there.
RubLayer rubOn(eng::Node* layer) { return {.node = layer, .step = 1, .goal = 240, .finalOpacity = 255}; }
// Both goals stop short of the end value, by 15 for rubOn (240 of 255) and by 20 here, and
// finalOpacity covers what is left.
RubLayer rubOff(eng::Node* layer) { return {.node = layer, .step = -1, .goal = 20, .finalOpacity = 0}; }

// Every rub tool here counts a move on each of its overlays that the finger is over, on the
// counter given, and is done when all of them are.
Tool rubbing(Tool tool, eng::Vec2 home, std::vector<RubLayer> layers, const char* sound, RubCounter& counter) {
    tool.grip = Grip::Rub;
    tool.home = home;
    // Only the counter's address is stored, so pass a member of the scene, not a local variable.
    tool.rub = RubRule{.layers = std::move(layers), .measure = RubRule::Measure::EachLayer, .sound = sound,
                       .shared = &counter};
    return tool;
}

// A tap tool plays its working animation at once and lets the tools after it be tried too.
Tool tapping(Tool tool, eng::Timeline* timeline, const char* working, std::function<Steps()> steps) {
    tool.keepTesting = true;
    // The closure holds a plain pointer to the timeline; the scene's shared_ptr member is what
    // keeps it alive.
    tool.taken = [timeline, working] { timeline->play(working, false); };
    tool.steps = std::move(steps);
    return tool;
}

}  // namespace

std::shared_ptr<eng::Scene> GamePlaySceneHandSpa::createScene() {
    return createActivityScene<GamePlaySceneHandSpa>();
}

std::shared_ptr<GamePlaySceneHandSpa> GamePlaySceneHandSpa::create(eng::PhysicsWorld* world) {
    return createActivityLayer<GamePlaySceneHandSpa>(world);
}

GamePlaySceneHandSpa::GamePlaySceneHandSpa() : ActivityScene(*activityRow(7)) {}

GamePlaySceneHandSpa::~GamePlaySceneHandSpa() = default;

// --- created --------------------------------------------------------------------------------------

void GamePlaySceneHandSpa::resetState() {
    // The counters are cleared in place, which keeps the addresses held by the rub tools valid.
    touchBlocked = false;
    creamMoves = {};
    towelMoves = {};
    secondPanelMoves = {};
}

void GamePlaySceneHandSpa::loadStage() {
    loadRoot("Handspa.csb");

    eng::Node* back = requireChild(root, "BackBg");
    backTimeline = runPausedTimeline(back, "HandspaBack.csb");
    backTimeline->play("WaterAni", true);
    girl = requireChild(back, "Girl");
    girlTimeline = runPausedTimeline(girl, "HandspaGirl.csb");
    reactionTimeline = runPausedTimeline(girl, "HandspaGirl.csb");
    girlTimeline->play("Breathing", true);

    working1 = requireChild(root, "Working1Bg");
    firstTimeline = runPausedTimeline(working1, "HandspaWorking1.csb");
    for (int i = 0; i < 5; ++i) firstNodes[i] = requireChild(working1, numbered("item", i));
    // The overlays belong to the root, not to a panel, and their names count from 1: masks[kWet]
    // is "mask3" and masks[kOldPolish] is "mask4".
    for (int i = 0; i < 4; ++i) masks[i] = requireChild(root, numbered("mask", i + 1));

    working2 = requireChild(root, "Working2Bg");
    secondTimeline = runPausedTimeline(working2, "HandspaWorking2.csb");
    colourGrid = requireChild(working2, "NailColourGrid");
    cotton = requireChild(working2, "cotton");
    for (int k = 0; k < 5; ++k) colourNodes[k] = requireChild(colourGrid, numbered("Colour", k));
    for (int i = 0; i < 3; ++i) secondNodes[i] = requireChild(working2, numbered("item", i));
    for (int i = 0; i < 2; ++i) polish[i] = requireChild<eng::Sprite>(root, numbered("Nailpolish", i));

    // The order of these three calls is the order in which a touch tries the tools. They come
    // after all the lookups above, since a node or timeline still null here would be copied into
    // its tool as null.
    addFirstPanelTools();
    addSecondPanelTools();
    addColours();
    useToolbox(tools);
}

void GamePlaySceneHandSpa::addFirstPanelTools() {
    auto pausing = [this](int i) {
        // The part shared by all five tools. heldZ rises with the tool number, from 1 for the
        // cream to 5 for the file.
        return Tool{.node = firstNodes[i], .timeline = firstTimeline.get(), .frame = kFirstPauseFrames[i],
                    .heldZ = i + 1};
    };
    // The inner closure keeps its own copy of i, so it outlives this function: idle(kTowel) loops
    // "itemAni2".
    auto idle = [this](int i) { return [this, i] { firstTimeline->play(numbered("itemAni", i), true); }; };

    Tool cream = rubbing(pausing(kCream), kCreamHome, {rubOn(masks[0]), rubOn(masks[1])}, kRubbing, creamMoves);
    cream.heldScale = kHeldScale;
    cream.restScale = kCreamRestScale;
    cream.afterUse = AfterUse::PutBack;
    cream.idle = idle(kCream);
    cream.taken = [this] { firstTimeline->play("Empty0", false); };
    // The shower's idle loop and its enable flag go in one step, 2.5 s in (0.5 + 2), so it starts
    // to move just as it starts to answer.
    cream.steps = [this] { return Steps{
        {0.5f, [this] { burst(); reaction(); }},
        {2.f, [this] { firstTimeline->play("itemAni1", true); first[kShower]->enabled = true; }},
    }; };
    // The address of the stored tool is kept to enable it later, so the toolbox must not move a
    // tool when more are added.
    first[kCream] = &tools.add(std::move(cream));

    first[kShower] = &tools.add(
        tapping(pausing(kShower), firstTimeline.get(), "ShowerWorking", [this] { return showerSteps(); }));

    // A single overlay stands for the wet sheen, so this tool has one layer to finish where the
    // cream has two.
    Tool towel = rubbing(pausing(kTowel), kTowelHome, {rubOff(masks[kWet])}, kRubbing, towelMoves);
    towel.heldScale = kHeldScale;
    towel.restScale = kTowelRestScale;
    towel.afterUse = AfterUse::PutBack;
    towel.idle = idle(kTowel);
    towel.taken = [this] { firstTimeline->play("Empty2", false); };
    towel.steps = [this] { return Steps{
        {0.5f, [this] { burst(); reaction(); playEffect(kSoftAndClean, false); }},
        {2.f, [this] { firstTimeline->play("NailCutterAni", true); first[kClipper]->enabled = true; }},
    }; };
    first[kTowel] = &tools.add(std::move(towel));

    first[kClipper] = &tools.add(
        tapping(pausing(kClipper), firstTimeline.get(), "NailCutterWorking", [this] { return clipperSteps(); }));
    first[kFile] = &tools.add(
        tapping(pausing(kFile), firstTimeline.get(), "NailFillerWorking", [this] { return fileSteps(); }));
}

// The second panel's rub tools hold every touch off for a moment when they are let go away
// from the nails, while they go back.
void GamePlaySceneHandSpa::addSecondPanelTools() {
    auto pausing = [this](int i) {
        return Tool{.node = secondNodes[i], .timeline = secondTimeline.get(), .frame = kSecondPauseFrames[i],
                    .heldZ = i + 1};
    };

    second[kBowl] = &tools.add(
        tapping(pausing(kBowl), secondTimeline.get(), "ShampooWorking", [this] { return bowlSteps(); }));

    Tool remover = rubbing(pausing(kRemover), kRemoverHome, {rubOff(masks[kOldPolish])}, kRemoverRub, secondPanelMoves);
    remover.companion = cotton;
    remover.companionHome = kCottonHome;
    remover.blockAfterRelease = kSecondPanelReturnBlock;
    remover.idle = [this] { secondTimeline->play("itemAni1", true); };
    remover.taken = [this] { secondTimeline->play("Empty", false); };
    // The bottle stays where the old polish came off; only the pad goes back to its place.
    remover.used = [this](int) { cotton->setPosition(kCottonHome); };
    // All five colours open together, 4.5 s in (0.5 + 2 + 2); chooseColour closes them together
    // again.
    remover.steps = [this] { return Steps{
        {0.5f, [this] { burst(); reaction(); }},
        {2.f, [this] { secondTimeline->play("RemoveButton", false); }},
        {2.f, [this] { for (Tool* colour : colours) colour->enabled = true; }},
    }; };
    second[kRemover] = &tools.add(std::move(remover));

    // The polish sprites get their picture in chooseColour, so this tool must stay disabled until
    // a colour has been taken.
    Tool brush = rubbing(pausing(kBrush), kBrushHome, {rubOn(polish[0]), rubOn(polish[1])}, kRemoverRub,
                         secondPanelMoves);
    brush.afterUse = AfterUse::PutBack;
    brush.blockAfterRelease = kSecondPanelReturnBlock;
    brush.idle = [this] { secondTimeline->play("itemAni2", true); };
    brush.taken = [this] { secondTimeline->play("Empty2", false); };
    // The end of the chain: no further tool is enabled.
    brush.steps = [this] { return Steps{
        {0.5f, [this] { secondTimeline->play("RemoveBrush", false); burst(); reaction(); }},
        {2.f, [this] { levelComplete(); }},
    }; };
    second[kBrush] = &tools.add(std::move(brush));
}

// The five bottles: the first one touched is the colour of both hands, and the grid is done.
void GamePlaySceneHandSpa::addColours() {
    for (int k = 0; k < 5; ++k) {
        colours[k] = &tools.add({
            .node = colourNodes[k],
            .taken = [this, k] { chooseColour(k); },
            .steps = [this] { return Steps{
                {1.f, [this] { secondTimeline->play("RemoveColourGrid", false); burst(); }},
                {2.f, [this] {
                     // Lifts the block set by chooseColour, 3 s into these steps (1 + 2). Without
                     // it the brush would be enabled but no touch would reach it.
                     touchBlocked = false;
                     secondTimeline->play("itemAni2", true);
                     second[kBrush]->enabled = true;
                 }},
            }; },
        });
    }
}

void GamePlaySceneHandSpa::chooseColour(int k) {
    touchBlocked = true;
    colourNodes[k]->setScale(1.2f);
    // The chosen bottle is disabled along with the rest, so a second tap can neither change the
    // colour nor start these steps twice.
    for (Tool* colour : colours) colour->enabled = false;
    // Pictures count from 1 and bottles from 0: bottle 0 gives "HandSpa/1.png".
    std::string picture = "HandSpa/" + std::to_string(k + 1) + ".png";
    // Only the picture changes here; the brush is what brings the sprites up from transparent.
    for (eng::Sprite* hand : polish) hand->setTexture(picture);
}

void GamePlaySceneHandSpa::reaction() { reactionTimeline->play("GirlExp0", false); }

// --- started ------------------------------------------------------------------------------------

Steps GamePlaySceneHandSpa::entrySteps() {
    // Each wait counts from the step before it, so the cream answers 4.5 s after the start (3 +
    // 1.5).
    return {
        {3.f, [this] { firstTimeline->play("itemCome", false); }},
        {1.5f, [this] { firstTimeline->play("itemAni0", true); first[kCream]->enabled = true; }},
    };
}

// --- the first panel ----------------------------------------------------------------------------

Steps GamePlaySceneHandSpa::showerSteps() {
    return {
        {0.5f, [this] {
             // The sound loops, so it needs the stopAllEffect in the next step; that call ends
             // every other effect as well.
             playEffect("sounds/showerrunn.mp3", true);
             masks[0]->runAction(act::fadeTo(kShowerFade, 0));
             masks[1]->runAction(act::fadeTo(kShowerFade, 0));
             // The sheen must be fully up before the towel rubs it away. The towel is enabled 5.5
             // s after this line (3 + 0.5 + 2), well past the 3 s fade; a fade longer than that
             // would work against the rubbing.
             masks[kWet]->runAction(act::fadeTo(kShowerFade, 255));
         }},
        {3.f, [this] { stopAllEffect(); }},
        {0.5f, [this] { burst(); reaction(); }},
        {2.f, [this] {
             playEffect("sounds/towelstrr.mp3", false);
             firstTimeline->play("itemAni2", true);
             first[kTowel]->enabled = true;
         }},
    };
}

Steps GamePlaySceneHandSpa::clipperSteps() {
    return {
        {0.5f, [this] { playEffect("sounds/Nails-cutter.mp3", true); }},
        {13.f, [this] { stopAllEffect(); }},
        {0.5f, [this] { burst(); reaction(); }},
        {2.f, [this] { firstTimeline->play("itemAni3", true); first[kFile]->enabled = true; }},
    };
}

Steps GamePlaySceneHandSpa::fileSteps() {
    // The handover between panels: the first panel's last animation, then the bowl, then the
    // second panel's tools, each given time before the next. The bowl answers about 17 s in.
    return {
        {0.5f, [this] { playEffect("sounds/nail-foil.mp3", true); }},
        {8.3333f, [this] { stopAllEffect(); }},
        {0.5f, [this] { burst(); reaction(); }},
        {2.f, [this] { firstTimeline->play("RemoveButton", false); }},
        {2.f, [this] {
             // The bowl's arrival is animated on two timelines, the panel's and the main one, so
             // both must start in the same step; bowlSteps sends it away in the same paired way.
             secondTimeline->play("BowalCome", false);
             mainTimeline->play("BowalCome", false);
         }},
        {1.6666f, [this] { reaction(); secondTimeline->play("itemCome", false); }},
        {2.f, [this] { secondTimeline->play("itemAni0", true); second[kBowl]->enabled = true; }},
    };
}

// --- the second panel ---------------------------------------------------------------------------

Steps GamePlaySceneHandSpa::bowlSteps() {
    // The empty step only adds time: with it, 6 s pass (0.5 + 5.5) between the start of the clock
    // and the second stopAllEffect. The remover is enabled about 14.8 s in, after the bowl has
    // been sent away.
    return {
        {0.5f, [this] { playEffect("sounds/mask-drop.mp3", true); }},
        {3.f, [this] { stopAllEffect(); }},
        {1.f, [this] { secondTimeline->play("ClockWorking", false); }},
        {0.5f, nothing},
        {5.5f, [this] { stopAllEffect(); }},
        {1.f, [this] { burst(); reaction(); playEffect(kSoftAndClean, false); }},
        {2.f, [this] {
             secondTimeline->play("RemoveBowal", false);
             mainTimeline->play("RemoveBowal", false);
         }},
        {1.3333f, [this] { secondTimeline->play("itemAni1", true); second[kRemover]->enabled = true; }},
    };
}
