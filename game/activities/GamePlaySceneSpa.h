// Level 3, the face spa: the bride lies on a spa bed and the child gives her a facial, one tool
// at a time, in a fixed order:
//   face tool 0   rub the green clay mask on
//   shower        tap it: the mask washes off and the face is wet
//   towel         rub the face dry
//   face tool 1   rub the cucumber mask on; shower and towel again
//   wax           drag the strip onto the face; it stays there, and rips the lip hair off
//   tweezers      tap them: the stray eyebrow hairs go
//   cream         tap it: the pimples are treated
//   powder        rub until the treated pimples are gone; the level-complete popup opens
// Every rub tool counts its moves on one shared counter, and a pointing hand shows where to rub
// until the first move that counts.
#pragma once

#include <array>
#include <memory>

#include "activities/activity_scene.h"
#include "activities/rub_rule.h"
#include "activities/toolbox.h"

namespace eng {
class PhysicsWorld;
class Scene;
class Sprite;
class Timeline;
}  // namespace eng

class GamePlaySceneSpa : public ActivityScene {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<GamePlaySceneSpa> create(eng::PhysicsWorld* world);

    GamePlaySceneSpa();
    ~GamePlaySceneSpa() override;

protected:
    void resetState() override;
    void loadStage() override;
    Steps entrySteps() override;
    void loadButtonExtras() override;

private:
    void addTools();
    // Steps 2 to 7: the masks, the shower and the towel.
    Steps maskSteps(int mask);
    Steps showerSteps();
    Steps towelSteps();
    // Steps 8 to 11: the hair-removal panel.
    void dropWax();
    Steps waxSteps();
    void pluckEyebrows();
    Steps eyebrowSteps();
    void treatPimples();
    Steps pimpleSteps();
    void powderDone();
    // The girl back at rest before a reaction of hers plays.
    void girlReset(const char* animation);
    void girlReacts();

    eng::Node* background = nullptr;
    eng::Node* girl = nullptr;
    std::array<eng::Node*, 10> eyebrowHairs{};
    std::array<eng::Node*, 3> faceLayers{};
    std::array<eng::Sprite*, 3> facePimples{};
    eng::Node* lipHair = nullptr;
    eng::Node* faceTarget = nullptr;
    eng::Node* towelNode = nullptr;
    eng::Node* showerNode = nullptr;
    std::array<eng::Node*, 2> faceToolNodes{};
    eng::Node* hairRemoval = nullptr;
    std::array<eng::Node*, 4> hairToolNodes{};
    std::array<eng::Node*, 3> panelPimples{};
    eng::Node* handPointer = nullptr;

    std::shared_ptr<eng::Timeline> backTimeline;
    std::shared_ptr<eng::Timeline> girlTimeline;
    std::shared_ptr<eng::Timeline> hairTimeline;
    std::shared_ptr<eng::Timeline> handTimeline;

    // The order a touch tries them in: the two masks, the shower, the towel, the four
    // hair-removal tools. Their enable flags are the script's position.
    Toolbox tools{*this};
    std::array<Tool*, 2> faceTool{};
    Tool* shower = nullptr;
    Tool* towel = nullptr;
    std::array<Tool*, 4> hairTool{};
    int showerCount = 0;
    int towelCount = 0;
    RubCounter rubCounter;
};
