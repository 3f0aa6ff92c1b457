// Level 4, the hair wash, in ten steps played strictly in order, one tool at a time:
//   at the basin   shampoo (tap), the foam sponge (rub the foam in), the shower (tap), the towel
//                  (rub the water off), the dryer (tap)
//   at the steamer the oil (tap), the steamer (tap), the mask brush (rub the mask in), the second
//                  shower (tap); then the level-complete popup
// Tap tools start their timed animation at once; rub tools fade an overlay on the hair one step
// per counted move while they touch the head. The three rub tools share one move counter.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "activities/activity_scene.h"
#include "activities/rub_rule.h"
#include "activities/toolbox.h"

namespace eng {
class PhysicsWorld;
class Scene;
class Sprite;
class Timeline;
}  // namespace eng

class GamePlaySceneHairWash : public ActivityScene {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<GamePlaySceneHairWash> create(eng::PhysicsWorld* world);

    GamePlaySceneHairWash();
    ~GamePlaySceneHairWash() override;

protected:
    void resetState() override;
    void loadStage() override;
    Steps entrySteps() override;

private:
    void addBasinTools();
    void addStationTools();
    Tool& addTapTool(Tool tool, Steps (GamePlaySceneHairWash::*steps)());
    Tool& addRubTool(Tool tool, RubLayer layer, const char* sound);
    // The bride's reaction from her rest pose: the girl timeline stops at the rest frame, then
    // plays the animation once.
    void girlReset(const std::string& animation);
    // "Hair/Hair1.png", "Hair/Hair11.png", "Hair/Hair12.png" (dry) or the wet ones ("Hair/Hair2.png", ...).
    void showHair(int look);

    Steps shampooSteps();
    Steps showerSteps();
    Steps dryerSteps();
    Steps oilSteps();
    Steps steamerSteps();
    Steps secondShowerSteps();

    eng::Node* girl = nullptr;
    eng::Node* dummyItem = nullptr;
    eng::Node* steamerBg = nullptr;
    eng::Node* foam = nullptr;
    eng::Node* wet = nullptr;
    eng::Node* treatment = nullptr;
    eng::Sprite* hairFull = nullptr;
    eng::Sprite* hairLeft = nullptr;
    eng::Sprite* hairRight = nullptr;
    std::array<eng::Node*, 5> basinNodes{};
    std::array<eng::Node*, 4> stationNodes{};

    std::shared_ptr<eng::Timeline> backTimeline;
    std::shared_ptr<eng::Timeline> girlTimeline;
    std::shared_ptr<eng::Timeline> stationTimeline;

    // Basin tools 0-4, then station tools 0-3: the order a touch tries them. Their enable flags
    // are the script's position.
    Toolbox tools{*this};
    std::array<Tool*, 5> basin{};
    std::array<Tool*, 4> station{};
    RubCounter rubbing;  // the moves of the three rub tools, together
};
