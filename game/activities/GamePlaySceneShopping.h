// Level 2, shopping, in three stages played strictly in order:
//   1 shelf     a bubble shows what the bride wants; drag it from the shelf into her trolley,
//               seven things one after another
//   2 checkout  tap the tag printer, drag the tag onto the bag, tap the scanner, tap the card
//   3 packing   drag three things into their outlines in the bag; the level-complete popup opens
// At most one tool is enabled at a time, in that order; while a step's sequence runs, none is,
// so a touch there only moves the finger trail. Home and next work throughout.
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

class GamePlaySceneShopping : public ActivityScene {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<GamePlaySceneShopping> create(eng::PhysicsWorld* world);

    GamePlaySceneShopping();
    ~GamePlaySceneShopping() override;

    void onEnterTransitionDidFinish() override;

protected:
    void resetState() override;
    void loadStage() override;
    Steps entrySteps() override;

private:
    void addTools();
    // Stage 1: the shelf.
    void takeShopItem(int item);
    void dropShopItem(int item);
    Steps afterShopItemSteps(int item);
    Steps nextWishSteps(int next);
    Steps checkoutComesSteps();
    // Stage 2: the checkout.
    Steps tagPrintedSteps();
    Steps tagAppliedSteps();
    Steps scannedSteps();
    Steps paidSteps();
    // Stage 3: the packing.
    void packItem(int item);
    Steps packedSteps(int item);

    void playRandomVoice();

    eng::Node* background = nullptr;
    eng::Node* popUp = nullptr;
    eng::Sprite* wishPicture = nullptr;
    eng::Node* girl = nullptr;
    eng::Sprite* fallingItem = nullptr;
    eng::Node* trolleyTarget = nullptr;
    std::array<eng::Node*, 7> shopItemNodes{};
    std::array<eng::Node*, 7> rings{};
    std::array<eng::Node*, 7> trolleyPictures{};
    eng::Node* payment = nullptr;
    eng::Node* shoppingBag = nullptr;
    std::array<eng::Node*, 4> paymentToolNodes{};
    eng::Node* packing = nullptr;
    std::array<eng::Node*, 3> packingItemNodes{};
    std::array<eng::Node*, 3> outlines{};

    std::shared_ptr<eng::Timeline> backTimeline;
    std::shared_ptr<eng::Timeline> bubbleTimeline;
    std::shared_ptr<eng::Timeline> girlTimeline;
    std::shared_ptr<eng::Timeline> girlActionTimeline;
    std::shared_ptr<eng::Timeline> paymentTimeline;
    std::shared_ptr<eng::Timeline> packingTimeline;

    // Every tool's enable and held flags and home position; the order they are tried in.
    Toolbox tools{*this};
    std::array<Tool*, 7> shopItem{};
    std::array<Tool*, 4> paymentTool{};  // 0, 2 and 3 are tapped; 1, the tag, is dragged
    std::array<Tool*, 3> packingItem{};
};
