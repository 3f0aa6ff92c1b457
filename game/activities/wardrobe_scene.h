// The shared shape of the make-up and dress-up levels: the bride on a curtained stage, five
// category buttons that bob in and open the item grid, twelve items a category, and a chosen item
// flying onto her. There is no end: the child changes the look as long as she likes, takes photos
// once the first item is on, and leaves by next or home. A level is its table (its scene files,
// the bone chains of its five targets, its voices) and what an arrival does besides putting the
// item on (a companion picture, a reaction).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/activity_scene.h"
#include "activities/item_grid.h"
#include "activities/photo.h"

struct WardrobeTable {
    const char* stage;            // the main file: "backBg", "grid", "btn0"…"btn4", "buttongrid"
    const char* back;             // the curtains, on "backBg"
    const char* girl;             // the bride's file, on "Girl" (a child of "backBg")
    bool buttonsKeepBobbing;      // "ButtonAni" loops, or plays once
    const char* voiceFolder;
    int voices;
    std::array<std::vector<const char*>, 5> targets;  // each category's sprite, down from "Girl"
};

class WardrobeScene : public ActivityScene {
public:
    static constexpr int kCategories = 5;

    WardrobeScene(int level, const WardrobeTable& table);
    ~WardrobeScene() override;

    const ItemGrid& itemGrid() const { return grid_; }

protected:
    void resetState() override;
    void loadStage() override;
    Steps entrySteps() override;
    bool scriptTouchBegan(eng::Vec2 point) override;
    void scriptTouchMoved(eng::Vec2) override {}
    void scriptTouchEnded(eng::Vec2) override {}
    bool takePhoto() override;

    // Down a bone chain from the bride to one of her sprites.
    eng::Sprite* girlSprite(const std::vector<const char*>& chain);
    // After the item is on: the level's companion picture and reaction. The category and item
    // are those the flight set out with, not what the grid shows by the time it lands.
    virtual void arrived(int category, int item) = 0;
    // The level's own nodes, looked up after the targets.
    virtual void loadCompanions() {}

    eng::Node* background = nullptr;
    eng::Node* girl = nullptr;
    std::shared_ptr<eng::Timeline> backgroundTimeline;
    std::shared_ptr<eng::Timeline> girlTimeline;
    std::array<eng::Sprite*, kCategories> targets{};

private:
    void choose(const GridChoice& choice);

    const WardrobeTable& table_;
    ItemGrid grid_;
    Photo photo_{*this};
};
