/*
 * Runs a dressing level from its table. loadStage() builds the stage, fills targets and connects
 * the grid. From then on a touch goes to the grid, the grid's choice comes back through choose(),
 * and the flight's landing puts the item on before arrived() lets the level add its own part.
 */
#include "activities/wardrobe_scene.h"

#include "activities/item_flight.h"
#include "base/scene_children.h"
#include "base/screen_parts.h"
#include "engine/core/sprite.h"
#include "engine/scene/timeline.h"

namespace {

constexpr const char* kApplySound = "sounds/DressUpselection.mp3";

}  // namespace

// The table is kept by reference, so it must outlive the scene. The level needs both an activity
// row and a grid layout, as both are dereferenced here.
WardrobeScene::WardrobeScene(int level, const WardrobeTable& table)
    : ActivityScene(*activityRow(level)), table_(table), grid_(*this, *gridLayout(level)) {}

WardrobeScene::~WardrobeScene() = default;

// --- created --------------------------------------------------------------------------------------

void WardrobeScene::resetState() { touchBlocked = false; }

eng::Sprite* WardrobeScene::girlSprite(const std::vector<const char*>& chain) {
    eng::Node* node = girl;
    // The names before the last are plain nodes to walk through; the last must be a sprite. A
    // chain of three takes two steps here and looks up the third below. The chain must hold at
    // least one name.
    for (size_t i = 0; i + 1 < chain.size(); ++i) node = requireChild(node, chain[i]);
    return requireChild<eng::Sprite>(node, chain.back());
}

void WardrobeScene::loadStage() {
    loadRoot(table_.stage);
    background = requireChild(root, "backBg");
    backgroundTimeline = runPausedTimeline(background, table_.back);
    backgroundTimeline->play("CurtinMove", true);
    girl = requireChild(background, "Girl");
    girlTimeline = runPausedTimeline(girl, table_.girl);
    girlTimeline->play("Breathing", true);
    for (int c = 0; c < kCategories; ++c) targets[c] = girlSprite(table_.targets[c]);
    loadCompanions();

    grid_.build(requireChild(root, "grid"), root);
    grid_.onChoose = [this](const GridChoice& choice) { choose(choice); };
    useItemGrid(grid_);
    // This assignment replaces the whole list, so the extra node has to be appended after it.
    photo_.alsoHidden = grid_.categoryButtons();
    photo_.alsoHidden.push_back(requireChild(root, "buttongrid"));
    photo_.beforeCapture = [this] { grid_.hide(); };
}

// --- started ------------------------------------------------------------------------------------

Steps WardrobeScene::entrySteps() {
    return {
        {1.f, [this] { mainTimeline->play("ButtonCome", false); }},
        {1.5f, [this] {
             mainTimeline->play("ButtonAni", table_.buttonsKeepBobbing);
             grid_.enableCategories(true);
         }},
    };
}

// --- touched ------------------------------------------------------------------------------------

bool WardrobeScene::takePhoto() {
    if (grid_.cameraReady()) photo_.take();
    return false;
}

bool WardrobeScene::scriptTouchBegan(eng::Vec2 point) {
    grid_.touchBegan(point);
    return true;
}

// --- an item flies on -------------------------------------------------------------------------------

void WardrobeScene::choose(const GridChoice& choice) {
    int category = choice.category;
    int item = choice.item;
    // The callback copies category and item, because the choice is a reference that may be gone by
    // the time the item lands.
    flyItem(*this, itemFlightParticle, choice.path, targets[category], choice.point,
            [this, category, item](const Arrival& arrival) {
                applyArrival(*this, arrival, kApplySound, table_.voiceFolder, table_.voices);
                arrived(category, item);
            });
}
