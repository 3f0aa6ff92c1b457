// What the ten activity scenes have in common: how one is built and wired to input, what it does
// when it enters, its buttons and particle systems (LoadButton), the touch prologue of home, next
// and camera, and the level-complete popup. A scene derives from ActivityScene with its row and
// fills in its own stage, state, entry steps and touch script.
//
// Life of a scene, in the order of this class:
//   created   initWithPhysicsWorld: the creation steps, ending with the scene's stage and LoadButton
//   entered   onEnter: the exit menu (createExitMenu, the one place it is made)
//   started   onEnterTransitionDidFinish: the start sound, then the scene's entry steps
//   touched   the prologue (scene touch, touch block, home, next, camera), then the scene's script
//   complete  levelComplete: the popup over the scene
//   left      home, next, or the popup's buttons
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "activities/level_table.h"
#include "activities/script_steps.h"
#include "base/load_ad.h"

namespace eng {
class Event;
class ParticleSystem;
class PhysicsWorld;
class Scene;
class Sprite;
class Timeline;
struct Acceleration;
struct PhysicsContact;
struct Touch;
}  // namespace eng

class HintHand;
class ItemGrid;
class Photo;
class Toolbox;

class ActivityScene : public loadAd {
public:
    explicit ActivityScene(const ActivityRow& row);
    ~ActivityScene() override;

    // The creation hook: false only when the layer itself cannot be set up.
    virtual bool initWithPhysicsWorld(eng::PhysicsWorld* world);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    // A touch the system takes away ends like a lifted finger, so a held tool goes home.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event);
    void onAcceleration(eng::Acceleration* acceleration, eng::Event* event);

    // No contact is accepted: the world only holds the screen's edge.
    bool onContactBegin(eng::PhysicsContact& contact);
    bool onContactPreSolve(eng::PhysicsContact& contact);
    void onContactPostSolve(eng::PhysicsContact& contact);

    void setPhyWorld(eng::PhysicsWorld* world);
    void LoadButton();

    // The end of a scripted level: the buttons go, the level-complete popup comes.
    void levelComplete();

    int level() const { return row_.level; }
    const ActivityRow& row() const { return row_; }
    bool isTouchBlocked() const { return touchBlocked; }
    // The level's tools (null before the stage is loaded, or for a level without a toolbox), and
    // whether the idle hint may point at them (false: free play).
    Toolbox* toolbox() const { return toolbox_; }
    bool hinted() const { return hinted_; }
    ItemGrid* activeItemGrid() const { return itemGrid_; }
    void setTouchBlocked(bool blocked) { touchBlocked = blocked; }

    // The particle system of that role in this level's row; null when the row has none.
    eng::ParticleSystem* particle(ParticleRole role) const;
    // The end burst of a finished step.
    void burst();
    // The level's item grid slides out (levels with one).
    void hideItemGrid();

protected:
    // --- what each scene fills in ------------------------------------------------------------
    // Step 9 of creation: the scene's flags, counters and home positions.
    virtual void resetState() {}
    // Steps 10-12: the main scene file, its named children and their timelines.
    virtual void loadStage() {}
    // What runs after the start sound: the tools come in, then they are enabled.
    virtual Steps entrySteps() { return {}; }
    // The scene's script after the prologue; answers whether the touch is claimed. Unless a level
    // says otherwise: the finger trail, and the level's toolbox tries its tools.
    virtual bool scriptTouchBegan(eng::Vec2 point);
    virtual void scriptTouchMoved(eng::Vec2 point);
    virtual void scriptTouchEnded(eng::Vec2 point);
    // The camera button of levels 5, 8 and 9; true when the same touch goes on to the script
    // (hair styling's does).
    virtual bool takePhoto() { return false; }
    // What a level adds to LoadButton's buttons (a pointing hand, a completion menu): made after
    // the sound button, before the particle systems and the interstitial.
    virtual void loadButtonExtras() {}

    // Another level's activity; the default goes through the popup's one table of levels.
    virtual bool canStartLevel(int level) const;
    virtual void startLevel(int level);

    // --- helpers for the stage -----------------------------------------------------------------
    // Step 10: the main file as the root (at the centre, z 0) and as the main timeline on it,
    // paused at frame 0.
    void loadRoot(const std::string& file);
    // The level's tools: the toolbox gets the row's tool trail, and the idle hint points at its
    // due tool (free-play levels ask for no hint).
    void useToolbox(Toolbox& toolbox, bool hinted = true);
    void useItemGrid(ItemGrid& grid) { itemGrid_ = &grid; }
    // Whether a point of the layer's space falls in the node's box (in the node's parent space).
    bool touches(const eng::Node* node, eng::Vec2 point) const;

    // The finger trail: set off where a touch begins, carried along, stopped when it ends.
    void fingerTrailDown(eng::Vec2 point);
    void fingerTrailMove(eng::Vec2 point);
    void fingerTrailUp();

    eng::PhysicsWorld* physicsWorld = nullptr;
    eng::Layer* exitMenuLayer = nullptr;  // none until the exit menu exists
    eng::Sprite* homeButton = nullptr;
    eng::Sprite* nextButton = nullptr;
    eng::Sprite* cameraButton = nullptr;
    eng::Node* root = nullptr;
    std::shared_ptr<eng::Timeline> mainTimeline;
    bool touchBlocked = false;
    eng::ParticleSystem* endParticle = nullptr;
    eng::ParticleSystem* fingerTrail = nullptr;     // null where the row has none
    eng::ParticleSystem* toolTrail = nullptr;
    eng::ParticleSystem* itemFlightParticle = nullptr;
    std::array<eng::ParticleSystem*, 3> particles{};  // in the row's order
    eng::Node* endEffect = nullptr;
    std::array<eng::ParticleSystem*, 5> endStars{};

private:
    // The back key's exit menu belongs over the scene from its entry on; this is the one place it
    // is made, for every activity.
    void createExitMenu();
    void leaveForMap();
    void leaveForNextLevel();

    const ActivityRow& row_;
    Toolbox* toolbox_ = nullptr;
    bool hinted_ = false;
    ItemGrid* itemGrid_ = nullptr;

    friend class Photo;  // hides and shows the buttons around a capture
    HintHand* hintHand_ = nullptr;
};

// The scene factory's shared half: a scene with a physics world, the activity's layer made with
// that world, the scene named after it. Null when the layer cannot be made.
template <class Activity>
std::shared_ptr<Activity> createActivityLayer(eng::PhysicsWorld* world) {
    auto layer = std::make_shared<Activity>();
    return layer->initWithPhysicsWorld(world) ? layer : nullptr;
}

std::shared_ptr<eng::Scene> createActivitySceneWith(
    const std::function<std::shared_ptr<ActivityScene>(eng::PhysicsWorld*)>& makeLayer);

template <class Activity>
std::shared_ptr<eng::Scene> createActivityScene() {
    return createActivitySceneWith(
        [](eng::PhysicsWorld* world) { return createActivityLayer<Activity>(world); });
}
