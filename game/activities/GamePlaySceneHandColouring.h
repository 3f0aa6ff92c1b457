// Level 6, hair colouring, first for the bride and then for the groom, one step at a time:
//   the bride  a hair style from a panel of ten on two pages (as often as the child likes), Done,
//              one of six colours, then powder, water and a stir in the bowl (three taps), the
//              colour brushed on (the plain hair fades as the coloured hair comes through) and
//              the dryer; then she leaves and the groom comes in
//   the groom  one of six styles, each with its own colour, Done, the brush and the dryer; then
//              the level-complete popup
// A choice blocks touches while it is applied. The bride's brush counts where the finger is over
// the hair, the groom's where the brush itself touches it.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "activities/activity_scene.h"
#include "activities/toolbox.h"

namespace eng {
class PhysicsWorld;
class Scene;
class Sprite;
class Timeline;
}  // namespace eng

class GamePlaySceneHandColouring : public ActivityScene {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<GamePlaySceneHandColouring> create(eng::PhysicsWorld* world);

    GamePlaySceneHandColouring();
    ~GamePlaySceneHandColouring() override;

protected:
    void resetState() override;
    void loadStage() override;
    Steps entrySteps() override;

private:
    void addBridePanel();
    void addMixingTools();
    void addGroomPanel();
    Tool& addStyleButton(eng::Node* button, std::function<void()> choose);
    // Page 1 (styles 6 to 10) or page 0 (styles 1 to 5): its buttons shown and enabled, the
    // other page's hidden and disabled, and only the page button that leads back enabled.
    void turnToPage(int page);
    void chooseGirlStyle(int style);
    void chooseBoyStyle(int style);
    void chooseColour(int colour);
    // Done on a panel: its style buttons (and pages) stop answering.
    void closeGirlPanel();
    void closeBoyPanel();
    Steps doneSteps();
    Steps colourSteps();
    Steps powderSteps();
    Steps waterSteps();
    Steps mixingSteps();
    Steps brushedSteps();
    Steps dryerSteps();
    Steps boyDoneSteps();
    Steps boyBrushedSteps();
    Steps boyDryerSteps();

    eng::Node* girl = nullptr;
    eng::Node* boy = nullptr;
    eng::Sprite* girlHair = nullptr;
    eng::Sprite* girlColourHair = nullptr;
    eng::Sprite* boyHair = nullptr;
    eng::Sprite* boyColourHair = nullptr;
    // Opaque copies of the plain hair under both hair pictures: half way through the brush both
    // are half transparent, and without these the room would show through the hair.
    eng::Sprite* girlHairUnder = nullptr;
    eng::Sprite* boyHairUnder = nullptr;
    eng::Node* hairTarget = nullptr;
    eng::Node* girlPanel = nullptr;
    eng::Node* girlGrid = nullptr;
    eng::Node* girlDone = nullptr;
    eng::Node* boyPanel = nullptr;
    eng::Node* boyGrid = nullptr;
    eng::Node* boyDone = nullptr;
    std::array<eng::Node*, 10> girlStyleNodes{};
    std::array<eng::Node*, 2> pageNodes{};
    std::array<eng::Node*, 6> bowlNodes{};
    std::array<eng::Node*, 4> mixingNodes{};
    std::array<eng::Node*, 6> boyStyleNodes{};
    std::array<eng::Node*, 2> boyToolNodes{};

    std::shared_ptr<eng::Timeline> backTimeline;
    std::shared_ptr<eng::Timeline> girlTimeline;
    std::shared_ptr<eng::Timeline> girlReaction;
    std::shared_ptr<eng::Timeline> boyTimeline;
    std::shared_ptr<eng::Timeline> boyReaction;
    std::shared_ptr<eng::Timeline> girlPanelTimeline;
    std::shared_ptr<eng::Timeline> boyPanelTimeline;

    int girlStyle = 5;  // 1 to 10; the colour picture is taken from it

    // The order a touch tries them: page buttons, girl styles, girl Done, bowls, mixing tools,
    // the brush, boy styles, boy Done, boy brush, boy dryer. Their enable flags are the script's
    // position.
    Toolbox tools{*this};
    std::array<Tool*, 2> page{};
    std::array<Tool*, 10> girlStyleTool{};
    Tool* girlDoneTool = nullptr;
    std::array<Tool*, 6> bowl{};
    std::array<Tool*, 4> mixing{};
    Tool* brush = nullptr;
    std::array<Tool*, 6> boyStyleTool{};
    Tool* boyDoneTool = nullptr;
    Tool* boyBrush = nullptr;
    Tool* boyDryer = nullptr;
};
