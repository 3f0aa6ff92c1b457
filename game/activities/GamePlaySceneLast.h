// Level 10, the wedding party, in four stages played in order:
//   1 decoration  the child hangs garlands, lanterns, balloons and flower stands in the empty hall
//                 from the item grid, as much or as little as they like, then presses done
//   2 music       the couple come in; a tap switches the music box on
//   3 rings       two ring boxes tapped in turn: the rings go onto the bride's and the groom's hand
//   4 feeding     three dishes dragged to the groom's mouth, then three to the bride's
// After the last dish the completion menu comes in: home (the map), replay, and a photo of the
// party that opens the snapshot screen. The camera button takes the same photo once the menu is up.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "activities/activity_scene.h"
#include "activities/grid_layouts.h"
#include "activities/item_grid.h"
#include "activities/photo.h"
#include "activities/toolbox.h"

namespace eng {
class ParticleSystem;
class PhysicsWorld;
class Scene;
class Sprite;
class Timeline;
}  // namespace eng

class GamePlaySceneLast : public ActivityScene {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<GamePlaySceneLast> create(eng::PhysicsWorld* world);

    GamePlaySceneLast();
    ~GamePlaySceneLast() override;

    // The capture's answer: a photo that worked opens the snapshot screen; one that failed
    // brings the completion menu and the buttons back, so that the child is never left stuck.
    void onScreenShot(bool succeeded, const std::string& file) { photo.onScreenShot(succeeded, file); }

protected:
    void resetState() override;
    void loadStage() override;
    void loadButtonExtras() override;
    Steps entrySteps() override;
    bool scriptTouchBegan(eng::Vec2 point) override;

private:
    enum Who { Groom, Bride };
    static constexpr int kDishes = 3;

    void addTools();
    void preparePhoto();
    // Stage 1: the decoration.
    void decorate(const GridChoice& choice);
    void finishDecorating();
    // Stage 3: the rings.
    Steps ringSteps(int box);
    // Stage 4: a dish reached its mouth.
    void eat(Who who, int dish);
    Steps afterLastDish(Who who);
    // The completion menu's buttons and the camera; true when one of them took the touch.
    bool menuTouched(eng::Vec2 point);
    void leaveMenu(bool replay);

    eng::Node* background = nullptr;
    eng::Node* musicItem = nullptr;
    eng::Node* girl = nullptr;
    eng::Node* boy = nullptr;
    eng::Node* decoPanel = nullptr;
    eng::Node* doneButton = nullptr;
    std::array<eng::Sprite*, 4> decorations{};
    eng::Node* ringPanel = nullptr;
    std::array<eng::Node*, 2> ringBoxes{};
    eng::Node* foodPanel = nullptr;
    std::array<eng::Node*, 2> mouths{};
    std::array<std::array<eng::Node*, kDishes>, 2> dishNodes{};

    eng::Node* completionMenu = nullptr;
    eng::Node* menuHome = nullptr;
    eng::Node* menuNext = nullptr;
    eng::Node* menuReplay = nullptr;
    eng::Node* menuCapture = nullptr;
    eng::Node* menuText = nullptr;
    eng::ParticleSystem* heart0 = nullptr;
    eng::ParticleSystem* heart1 = nullptr;
    eng::ParticleSystem* menuStar = nullptr;

    std::shared_ptr<eng::Timeline> backgroundTimeline;
    std::shared_ptr<eng::Timeline> girlIdle;
    std::shared_ptr<eng::Timeline> girlReaction;
    std::shared_ptr<eng::Timeline> boyIdle;
    std::shared_ptr<eng::Timeline> boyReaction;
    std::shared_ptr<eng::Timeline> decoTimeline;
    std::shared_ptr<eng::Timeline> ringTimeline;
    std::shared_ptr<eng::Timeline> foodTimeline;
    std::shared_ptr<eng::Timeline> menuTimeline;

    bool doneEnabled = true;
    ItemGrid grid{*this, *gridLayout(10)};
    Toolbox tools{*this};
    Tool* music = nullptr;
    std::array<Tool*, 2> ringBox{};
    std::array<std::array<Tool*, kDishes>, 2> dish{};
    Photo photo{*this};
};
