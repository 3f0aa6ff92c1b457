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
#include "activities/drag_tools.h"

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
    bool scriptTouchBegan(eng::Vec2 point) override;
    void scriptTouchMoved(eng::Vec2 point) override;
    void scriptTouchEnded(eng::Vec2 point) override;

private:
    // Stage 1: the garden.
    void useGardenTool(int tool);
    Steps diggingSteps();
    Steps sowingSteps();
    Steps wateringSteps();
    // Stage 2: the buffet.
    void pickDish(int dish);
    void dropDish();
    void returnDish();
    // Stage 3: the bouquet.
    void chooseBouquet(int bouquet);
    void giveBouquet();
    void scalePopUp(int number, float scale);
    // Stage 4: the phone.
    void dial();
    // Stage 5: the contract.
    void sign();

    // This level's second particle follows the finger.
    eng::ParticleSystem* fingerTrail() const { return secondParticle; }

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

    std::array<bool, 3> gardenToolEnabled{};
    DragTools dishes;  // enable and held flags, the current dish and the home positions
    std::array<bool, 5> bouquetEnabled{};
    bool doneEnabled = false;
    bool phoneEnabled = false;
    int dialCount = 0;
    bool contractEnabled = false;
};
