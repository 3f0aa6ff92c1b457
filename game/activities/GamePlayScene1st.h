// Level 1, the wedding day's preparation, in five stages played strictly in order:
//   1 garden    tap the spade, the seed bag and the water pipe in turn; flowers grow
//   2 buffet    drag the five dishes onto the reception table, one after another
//   3 bouquet   pick a bouquet as often as you like, then done: the groom gives it to the bride
//   4 phone     tap the phone four times, a second apart, to call the contractor
//   5 contract  tap the contract to sign it; the level-complete popup opens
// Each stage's last step enables the first input of the next; in between only the buttons work.
#pragma once

#include <array>
#include <memory>

#include "activities/activity_scene.h"
#include "activities/toolbox.h"

namespace eng {
class PhysicsWorld;
class Scene;
class Sprite;
class Timeline;
}  // namespace eng

class GamePlayScene1st : public ActivityScene {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<GamePlayScene1st> create(eng::PhysicsWorld* world);

    GamePlayScene1st();
    ~GamePlayScene1st() override;

protected:
    void resetState() override;
    void loadStage() override;
    Steps entrySteps() override;

private:
    void addTools();
    // Stage 1: the garden.
    Steps diggingSteps();
    Steps sowingSteps();
    Steps wateringSteps();
    // Stage 2: the buffet.
    void dropDish(int dish);
    // Stage 3: the bouquet.
    void chooseBouquet(int bouquet);
    void giveBouquet();
    void scalePopUp(int number, float scale);
    // Stage 4: the phone.
    void dial();
    // Stage 5: the contract.
    void sign();

    eng::Node* background = nullptr;
    eng::Node* mobile = nullptr;
    eng::Node* groomEye = nullptr;
    eng::Node* contractHand = nullptr;
    eng::Node* handPointer = nullptr;
    eng::Node* bride = nullptr;
    eng::Sprite* brideFlower = nullptr;
    eng::Node* groom = nullptr;
    eng::Sprite* groomFlower = nullptr;
    eng::Node* garden = nullptr;
    eng::Node* gardenGirl = nullptr;
    std::array<eng::Node*, 3> gardenTools{};
    eng::Node* buffet = nullptr;
    eng::Node* dummyItem = nullptr;
    eng::Node* doneButton = nullptr;
    eng::Sprite* bouquetOnDisplay = nullptr;
    std::array<eng::Node*, 5> shadows{};
    std::array<eng::Node*, 5> dishNodes{};
    std::array<eng::Node*, 5> bouquetButtons{};
    std::array<eng::Node*, 3> popUps{};

    std::shared_ptr<eng::Timeline> backgroundTimeline;
    std::shared_ptr<eng::Timeline> gardenTimeline;
    std::shared_ptr<eng::Timeline> buffetTimeline;
    std::shared_ptr<eng::Timeline> brideIdle;
    std::shared_ptr<eng::Timeline> brideReaction;
    std::shared_ptr<eng::Timeline> groomIdle;
    std::shared_ptr<eng::Timeline> groomReaction;
    std::shared_ptr<eng::Timeline> gardenGirlIdle;
    std::shared_ptr<eng::Timeline> gardenGirlReaction;

    // Every input of the level, in the order a touch tries them; their enable flags are the
    // script's position.
    Toolbox tools{*this};
    std::array<Tool*, 3> gardenTool{};
    std::array<Tool*, 5> dish{};
    std::array<Tool*, 5> bouquet{};
    Tool* done = nullptr;
    Tool* phone = nullptr;
    Tool* contract = nullptr;
    int dialCount = 0;
};
