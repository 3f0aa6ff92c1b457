/*
 * Runs a hair colouring level as a chain of timed steps, first for the bride and then for the
 * groom. loadStage collects the nodes and timelines and registers the inputs in one Toolbox, then
 * entrySteps opens the first page of styles. From there a tool's taken callback acts on the touch,
 * and the steps of the main chain end by enabling the tool that comes next, so the enabled flags
 * hold the place in the sequence. Choice and Done callbacks set touchBlocked, and a later step of
 * the same tool clears it. The groom's half has fewer tools and ends in levelComplete.
 */
#include "activities/GamePlaySceneHandColouring.h"

#include <string>

#include "base/game_random.h"
#include "base/scene_children.h"
#include "base/screen_parts.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/scene/timeline.h"

namespace {

// Each goes to a tool as its .frame, next to the panel timeline it belongs to: these five to the
// bride's panel, the two below to the groom's. They are tied to the animations in the scene files.
constexpr int kPowderFrame = 470, kWaterFrame = 680, kMixingFrame = 890, kBrushFrame = 1170, kDryerFrame = 1300;
constexpr int kBoyBrushFrame = 250, kBoyDryerFrame = 385;
constexpr eng::Vec2 kBrushHome{319.83f, 108.98f};
constexpr eng::Vec2 kBoyBrushHome{311.07f, 79.12f};
constexpr float kBoyBrushHeld = 1.f, kBoyBrushRest = 0.68f;
// The bride's ten styles fill two pages: buttons 0 to 4 on page 0 and 5 to 9 on page 1.
constexpr int kStylesPerPage = 5;
// Positions in mixingNodes, mixing and the kTaps rows of addMixingTools.
constexpr int kMixer = 2, kDryer = 3;
// The brush: the plain hair one step more transparent and the coloured hair one step more opaque
// per counted move, until the plain hair is down to this.
constexpr int kPlainHairLeft = 20;
// The page button that leads nowhere is dimmed, so a child sees which one turns the page.
constexpr uint8_t kDeadPageOpacity = 110;

constexpr const char* kStyleSound = "sounds/hairstylechange.mp3";

std::string numbered(const char* base, int n) { return base + std::to_string(n); }

// Style 5 with look "col2" gives "HairColouring/girlhairs/5/col2.png"; look "1" is the picture
// used before a colour is chosen.
std::string girlHairPicture(int style, const std::string& look) {
    return "HairColouring/girlhairs/" + std::to_string(style) + "/" + look + ".png";
}

// Style 3 gives "3.png" plain and "colour3.png" coloured, so the groom has one colour for each
// style.
std::string boyHairPicture(int style, bool coloured) {
    return std::string("HairColouring/Boy/hair/") + (coloured ? "colour" : "") + std::to_string(style) + ".png";
}

std::string voice() { return randomVoice("sounds/HairColouringEndExp/", 4); }

// The brush rule on a plain and a coloured picture of the same hair.
RubRule colouring(eng::Sprite* plain, eng::Sprite* coloured) {
    return RubRule{.layers = {{plain, -1, kPlainHairLeft, 0}, {coloured, +1, 255, 255}}};
}

}  // namespace

std::shared_ptr<eng::Scene> GamePlaySceneHandColouring::createScene() {
    return createActivityScene<GamePlaySceneHandColouring>();
}

std::shared_ptr<GamePlaySceneHandColouring> GamePlaySceneHandColouring::create(eng::PhysicsWorld* world) {
    return createActivityLayer<GamePlaySceneHandColouring>(world);
}

// Level 6 must have a row in the activity table, since the result is dereferenced at once.
GamePlaySceneHandColouring::GamePlaySceneHandColouring() : ActivityScene(*activityRow(6)) {}

GamePlaySceneHandColouring::~GamePlaySceneHandColouring() = default;

// --- created --------------------------------------------------------------------------------------

void GamePlaySceneHandColouring::resetState() {
    touchBlocked = false;
    // chooseColour builds its path from this number, so if Done is tapped with no style picked,
    // the colours come from folder 5.
    girlStyle = 5;
}

void GamePlaySceneHandColouring::loadStage() {
    // The lookups below start at root, so the scene has to be loaded before them.
    loadRoot("HairColouring.csb");

    eng::Node* back = requireChild(root, "BackBg");
    backTimeline = runPausedTimeline(back, "HairColouringBack.csb");
    backTimeline->play("CurtinMove", true);

    girl = requireChild(root, "Girl");
    girlTimeline = runPausedTimeline(girl, "HairColouringGirl.csb");
    girlTimeline->play("Breathing", true);
    // A second player on the same file, so that a reaction such as "GirlExp" can be started
    // without stopping "Breathing" on the first. The groom gets the same pair.
    girlReaction = runPausedTimeline(girl, "HairColouringGirl.csb");
    girlHair = requireChain<eng::Sprite>(girl, {"MainBone", "BodyBone", "faceBone", "hairBone", "Hair"});
    girlColourHair = requireChain<eng::Sprite>(girl, {"MainBone", "BodyBone", "faceBone", "hairBone", "ColourHair"});
    girlHairUnder = requireChain<eng::Sprite>(girl, {"MainBone", "BodyBone", "faceBone", "hairBone", "HairUnder"});

    boy = requireChild(root, "Boy");
    boyTimeline = runPausedTimeline(boy, "HairColouringBoy.csb");
    boyTimeline->play("Breathing", true);
    boyReaction = runPausedTimeline(boy, "HairColouringBoy.csb");
    boyHair = requireChain<eng::Sprite>(boy, {"MainBone", "BodyBone", "faceBone", "HairBone", "Hair1"});
    boyColourHair = requireChain<eng::Sprite>(boy, {"MainBone", "BodyBone", "faceBone", "HairBone", "Hair2"});
    boyHairUnder = requireChain<eng::Sprite>(boy, {"MainBone", "BodyBone", "faceBone", "HairBone", "HairUnder"});

    girlPanel = requireChild(root, "GirlButtonBg");
    girlPanelTimeline = runPausedTimeline(girlPanel, "HairColouringGirlButton.csb");
    // Both brushes use this one node as their target, the bride's and later the groom's.
    hairTarget = requireChild(root, "dummyitem");
    girlGrid = requireChild(girlPanel, "grid");
    girlDone = requireChild(girlPanel, "Donebutton");
    girlStyle = 5;
    for (int i = 0; i < 10; ++i) girlStyleNodes[i] = requireChild(girlGrid, numbered("style", i));
    for (int i = 0; i < 2; ++i) pageNodes[i] = requireChild(girlGrid, numbered("gridbtn", i));
    for (int i = 0; i < 6; ++i) bowlNodes[i] = requireChild(girlPanel, numbered("Bowal", i));
    for (int i = 0; i < 4; ++i) mixingNodes[i] = requireChild(girlPanel, numbered("mixingitem", i));

    boyPanel = requireChild(root, "BoyButtonBg");
    boyPanelTimeline = runPausedTimeline(boyPanel, "HairColouringBoyButton.csb");
    boyGrid = requireChild(boyPanel, "grid");
    boyDone = requireChild(boyPanel, "Donebutton");
    for (int i = 0; i < 6; ++i) boyStyleNodes[i] = requireChild(boyGrid, numbered("style", i));
    for (int i = 0; i < 2; ++i) boyToolNodes[i] = requireChild(boyPanel, numbered("mixingitem", i));

    // The tools take raw pointers out of the fields filled above, such as girlPanelTimeline.get()
    // and girlHair, so these calls must stay below the lookups.
    addBridePanel();
    addMixingTools();
    addGroomPanel();
    useToolbox(tools);
}

// The page and style buttons are choices: tried one after another in the same touch, and never
// what the idle hint points at (Done is).
void GamePlaySceneHandColouring::addBridePanel() {
    for (int i = 0; i < 2; ++i) {
        page[i] = &tools.add({.node = pageNodes[i], .keepTesting = true, .hint = false,
                              .taken = [this, i] { turnToPage(i); }});
    }
    // Nodes count from 0 and styles from 1: node "style0" chooses style 1 and "style9" chooses
    // style 10.
    for (int i = 0; i < 10; ++i)
        girlStyleTool[i] = &addStyleButton(girlStyleNodes[i], [this, i] { chooseGirlStyle(i + 1); });
    // The callback closes the choices on the touch itself; doneSteps then brings on the bowls 4.5
    // s later.
    girlDoneTool = &tools.add({.node = girlDone, .taken = [this] { closeGirlPanel(); },
                               .steps = [this] { return doneSteps(); }});
    for (int i = 0; i < 6; ++i) {
        bowl[i] = &tools.add({.node = bowlNodes[i], .taken = [this, i] { chooseColour(i + 1); },
                              .steps = [this] { return colourSteps(); }});
    }
}

// A style is a choice that may be made again and again; its own sound plays with it, and touches
// are blocked for a second while it is applied.
Tool& GamePlaySceneHandColouring::addStyleButton(eng::Node* button, std::function<void()> choose) {
    // The choose callback has to set touchBlocked itself, as chooseGirlStyle and chooseBoyStyle
    // do; the single step here only clears it.
    return tools.add({.node = button, .pickSound = nullptr, .keepTesting = true, .stayEnabled = true, .hint = false,
                      .taken = std::move(choose),
                      .steps = [this] { return Steps{{1.f, [this] { touchBlocked = false; }}}; }});
}

// Powder, water and the stir are taps on the bowl's tools, then the dryer; the mixing bowl's
// brush is the same node as the stir, taken up afterwards.
void GamePlaySceneHandColouring::addMixingTools() {
    // The member pointer lets one loop register four tools that each continue with a different
    // chain of steps.
    struct Tap {
        int frame;
        const char* animation;
        Steps (GamePlaySceneHandColouring::*steps)();
    };
    // Row i belongs to mixingNodes[i] and mixing[i], so reordering the rows also means changing
    // kMixer and kDryer.
    constexpr Tap kTaps[] = {{kPowderFrame, "powderdropinBowal", &GamePlaySceneHandColouring::powderSteps},
                             {kWaterFrame, "waterDropinBowal", &GamePlaySceneHandColouring::waterSteps},
                             {kMixingFrame, "mixingPaste", &GamePlaySceneHandColouring::mixingSteps},
                             {kDryerFrame, "DryerWorking", &GamePlaySceneHandColouring::dryerSteps}};
    for (int i = 0; i < 4; ++i) {
        const Tap& tap = kTaps[i];
        // The lambdas copy the animation and the step method out of the row. kTaps is local to
        // this method and is gone by the time a child taps, so a captured reference to the row
        // would dangle.
        mixing[i] = &tools.add({
            .node = mixingNodes[i], .timeline = girlPanelTimeline.get(), .frame = tap.frame, .keepTesting = true,
            .taken = [this, i, animation = tap.animation] {
                girlPanelTimeline->play(animation, false);
                // The dryer alone among the four taps also starts a reaction on the bride.
                if (i == kDryer) girlReaction->play("DryerAni", false);
            },
            .steps = [this, steps = tap.steps] { return (this->*steps)(); },
        });
    }
    // Rubbing fades girlHair out and girlColourHair in, so the coloured picture has to be in place
    // beforehand; chooseColour puts it there.
    brush = &tools.add({
        .node = mixingNodes[kMixer], .grip = Grip::Rub, .home = kBrushHome,
        .timeline = girlPanelTimeline.get(), .frame = kBrushFrame,
        .targets = {hairTarget}, .hit = Hit::PointInTarget, .rub = colouring(girlHair, girlColourHair),
        .afterUse = AfterUse::PutBack,
        .idle = [this] { girlPanelTimeline->play("BrushAni", true); },
        .taken = [this] { girlPanelTimeline->play("Empty0", false); },
        .steps = [this] { return brushedSteps(); },
    });
}

void GamePlaySceneHandColouring::addGroomPanel() {
    // Six styles fit on a single page, so the groom needs no page buttons.
    for (int i = 0; i < 6; ++i)
        boyStyleTool[i] = &addStyleButton(boyStyleNodes[i], [this, i] { chooseBoyStyle(i + 1); });
    boyDoneTool = &tools.add({.node = boyDone, .taken = [this] { closeBoyPanel(); },
                              .steps = [this] { return boyDoneSteps(); }});
    // This brush changes scale between the hand and the table, and it hits when the boxes meet,
    // where the bride's brush tests a point in the target.
    boyBrush = &tools.add({
        .node = boyToolNodes[0], .grip = Grip::Rub, .home = kBoyBrushHome,
        .timeline = boyPanelTimeline.get(), .frame = kBoyBrushFrame,
        .heldScale = kBoyBrushHeld, .restScale = kBoyBrushRest,
        .targets = {hairTarget}, .hit = Hit::BoxesMeet, .rub = colouring(boyHair, boyColourHair),
        .afterUse = AfterUse::PutBack,
        .idle = [this] { boyPanelTimeline->play("BrushAni", true); },
        .taken = [this] { boyPanelTimeline->play("Empty", false); },
        .steps = [this] { return boyBrushedSteps(); },
    });
    // Panel and groom start moving together on the tap; the dryer's sound follows 0.5 s later from
    // boyDryerSteps.
    boyDryer = &tools.add({
        .node = boyToolNodes[1], .timeline = boyPanelTimeline.get(), .frame = kBoyDryerFrame,
        .taken = [this] {
            boyPanelTimeline->play("DryerWorking", false);
            boyReaction->play("DryerAni", false);
        },
        .steps = [this] { return boyDryerSteps(); },
    });
}

// --- started ------------------------------------------------------------------------------------

Steps GamePlaySceneHandColouring::entrySteps() {
    // Each wait counts from the step before it, here and in the chains below: the grid comes in at
    // 3 s and the buttons work from 4.5 s.
    return {
        {3.f, [this] { girlPanelTimeline->play("styleGridCome", false); }},
        {1.5f, [this] {
             for (int i = 0; i < kStylesPerPage; ++i) girlStyleTool[i]->enabled = true;
             // Page 0 is the one on show, so only the button to the other page is switched on.
             page[1]->enabled = true;
             girlDone->setVisible(true);
             girlDoneTool->enabled = true;
         }},
    };
}

// --- the bride's choices ---------------------------------------------------------------------------

void GamePlaySceneHandColouring::turnToPage(int shown) {
    for (int i = 0; i < 10; ++i) {
        // Integer division gives the page of a button: 4 / 5 is 0 and 5 / 5 is 1, so shown = 1
        // leaves buttons 5 to 9 visible and enabled.
        bool onPage = i / kStylesPerPage == shown;
        girlStyleTool[i]->enabled = onPage;
        girlStyleNodes[i]->setVisible(onPage);
    }
    // The page index must be 0 or 1, because 1 - shown picks the other button. With shown = 1,
    // page[1] goes dead and dim while page[0] comes alive.
    page[shown]->enabled = false;
    page[1 - shown]->enabled = true;
    pageNodes[shown]->setOpacity(kDeadPageOpacity);
    pageNodes[1 - shown]->setOpacity(255);
}

void GamePlaySceneHandColouring::chooseGirlStyle(int style) {
    touchBlocked = true;
    std::string picture = girlHairPicture(style, "1");
    // All three layers take the same picture, so an earlier style cannot show through and no
    // colour is seen until chooseColour replaces the middle one.
    girlHair->setTexture(picture);
    girlColourHair->setTexture(picture);
    girlHairUnder->setTexture(picture);
    // Kept for chooseColour, which needs the coloured picture of this same style.
    girlStyle = style;
    burst();
    playEffect(kStyleSound, false);
}

void GamePlaySceneHandColouring::closeGirlPanel() {
    touchBlocked = true;
    girlDone->setVisible(false);
    // All ten go off, whichever page is showing. The page buttons must go off as well, because
    // turnToPage would enable five styles again.
    for (Tool* style : girlStyleTool) style->enabled = false;
    for (Tool* button : page) button->enabled = false;
}

void GamePlaySceneHandColouring::chooseColour(int colour) {
    touchBlocked = true;
    // The first colour is final: all six bowls go off together, and none of the later steps
    // enables them again.
    for (Tool* each : bowl) each->enabled = false;
    // Style 3 with colour 2 loads "HairColouring/girlhairs/3/col2.png". The plain layer stays as
    // it is, for the brush to fade it out over this one.
    girlColourHair->setTexture(girlHairPicture(girlStyle, "col" + std::to_string(colour)));
    girlPanelTimeline->play("RemoveColour", false);
}

Steps GamePlaySceneHandColouring::doneSteps() {
    return {
        {0.5f, [this] { girlPanelTimeline->play("StyleGridOut", false); }},
        {2.f, [this] {
             burst();
             girlReaction->play("GirlExp", false);
             playEffect("sounds/when-colour.mp3", false);
         }},
        {2.f, [this] {
             // Touches come back in the same step that enables the bowls, 4.5 s after Done.
             touchBlocked = false;
             girlPanelTimeline->play("ColourSelection", true);
             for (Tool* each : bowl) each->enabled = true;
         }},
    };
}

Steps GamePlaySceneHandColouring::colourSteps() {
    return {
        {2.f, [this] {
             burst();
             // Touches return at 2 s, yet the powder is enabled only at about 5.7 s (2 + 2 +
             // 1.6666), when its looping animation starts.
             touchBlocked = false;
             girlReaction->play("GirlExp", false);
             playEffect(voice(), false);
         }},
        {2.f, [this] { girlPanelTimeline->play("MixingItemCome", false); }},
        {1.6666f, [this] { girlPanelTimeline->play("itemAni0", true); mixing[0]->enabled = true; }},
    };
}

// --- mixing, brushing and drying ----------------------------------------------------------------------

Steps GamePlaySceneHandColouring::powderSteps() {
    // The first 0.5 s counts towards the later steps: effects stop 2.5 s after the tap and the
    // water is enabled at 4 s.
    return {
        {0.5f, nothing},
        {2.f, [this] { stopAllEffect(); }},
        {1.5f, [this] { girlPanelTimeline->play("itemAni1", true); mixing[1]->enabled = true; }},
    };
}

Steps GamePlaySceneHandColouring::waterSteps() {
    // The pour gets half a second more than the powder: effects stop at 3 s and the stir is
    // enabled at 4.5 s.
    return {
        {0.5f, nothing},
        {2.5f, [this] { stopAllEffect(); }},
        {1.5f, [this] { girlPanelTimeline->play("itemAni2", true); mixing[kMixer]->enabled = true; }},
    };
}

Steps GamePlaySceneHandColouring::mixingSteps() {
    // The stir ends with a burst at 3.5 s, and the brush is enabled at 5.5 s.
    return {
        {0.5f, nothing},
        {3.f, [this] {
             stopAllEffect();
             burst();
             girlReaction->play("GirlExp", false);
         }},
        {2.f, [this] { girlPanelTimeline->play("BrushAni", true); brush->enabled = true; }},
    };
}

Steps GamePlaySceneHandColouring::brushedSteps() {
    // The bowl leaves at 2.5 s, and the dryer, the bride's last tool, is enabled at 4 s.
    return {
        {0.5f, [this] {
             burst();
             girlReaction->play("GirlExp", false);
             playEffect(voice(), false);
         }},
        {2.f, [this] { girlPanelTimeline->play("RemoveBowal", false); }},
        {1.5f, [this] { girlPanelTimeline->play("DryerAni", true); mixing[kDryer]->enabled = true; }},
    };
}

Steps GamePlaySceneHandColouring::dryerSteps() {
    // This chain also hands over to the groom: the bride leaves at 9.5 s, he comes in at 10.5 s,
    // his grid follows at 11.5 s and his buttons work from about 12.8 s.
    return {
        {0.5f, [this] { playEffect("sounds/dryer.mp3", false); }},
        {6.f, [this] {
             // Stopping has to come before the voice below, or it would cut that off too.
             stopAllEffect();
             burst();
             girlReaction->play("GirlExp", false);
             playEffect(voice(), false);
         }},
        {3.f, [this] { mainTimeline->play("RemoveGirl", false); }},
        {1.f, [this] { mainTimeline->play("BoyCome", false); }},
        {1.f, [this] { boyPanelTimeline->play("styleGridCome", false); }},
        {1.3333f, [this] {
             for (Tool* style : boyStyleTool) style->enabled = true;
             boyDone->setVisible(true);
             boyDoneTool->enabled = true;
         }},
    };
}

// --- the groom ---------------------------------------------------------------------------------------

void GamePlaySceneHandColouring::chooseBoyStyle(int style) {
    touchBlocked = true;
    // The coloured layer gets its final picture here, since the groom has no bowls to choose from.
    // Style 4 puts "4.png" on the plain and under layers and "colour4.png" on the coloured one.
    boyHair->setTexture(boyHairPicture(style, false));
    boyColourHair->setTexture(boyHairPicture(style, true));
    boyHairUnder->setTexture(boyHairPicture(style, false));
    burst();
    playEffect(kStyleSound, false);
}

void GamePlaySceneHandColouring::closeBoyPanel() {
    // Stays set until the last of boyDoneSteps clears it, 4.5 s later.
    touchBlocked = true;
    boyDone->setVisible(false);
    for (Tool* style : boyStyleTool) style->enabled = false;
}

Steps GamePlaySceneHandColouring::boyDoneSteps() {
    return {
        {0.5f, [this] { boyPanelTimeline->play("StyleGridOut", false); }},
        {2.f, [this] { burst(); }},
        {2.f, [this] {
             // The block lifts in the step that enables the brush, so the next touch already has a
             // tool to take.
             touchBlocked = false;
             boyPanelTimeline->play("BrushAni", true);
             boyBrush->enabled = true;
         }},
    };
}

Steps GamePlaySceneHandColouring::boyBrushedSteps() {
    // The waits match the bride's brushedSteps, so the groom's dryer is enabled 4 s after the
    // chain starts.
    return {
        {0.5f, [this] {
             burst();
             boyReaction->play("GirlExp", false);
             playEffect(voice(), false);
         }},
        {2.f, [this] { boyPanelTimeline->play("RemoveBrush", false); }},
        {1.5f, [this] { boyPanelTimeline->play("DryerAni", true); boyDryer->enabled = true; }},
    };
}

Steps GamePlaySceneHandColouring::boyDryerSteps() {
    // The level completes 9 s after the dryer is tapped (0.5 + 6 + 2.5); no further tool is
    // enabled.
    return {
        {0.5f, [this] { playEffect("sounds/dryer.mp3", false); }},
        {6.f, [this] {
             stopAllEffect();
             burst();
             boyReaction->play("GirlExp", false);
         }},
        {2.5f, [this] { levelComplete(); }},
    };
}
