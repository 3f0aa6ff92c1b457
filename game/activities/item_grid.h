// The sliding panel of thumbnails from which a level offers its items, by category and page.
// The category buttons open it (sliding in) on their category, the page buttons turn the page
// that all categories share, and a visible thumbnail of the open grid is chosen: the grid then
// closes and the scene is told which item it was.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "activities/grid_layouts.h"
#include "engine/core/math.h"

class ActivityScene;

namespace eng {
class Node;
class Sprite;
}  // namespace eng

struct GridChoice {
    int category;
    int item;               // page * 3 + slot
    std::string path;       // the item's picture: the category's folder + (item + 1) + ".png"
    eng::Sprite* thumbnail;
    eng::Vec2 point;        // the touch, in the scene layer's space
};

class ItemGrid {
public:
    static constexpr int kSlots = 3;

    ItemGrid(ActivityScene& scene, const GridLayout& layout) : scene_(scene), layout_(layout) {}

    // The grid node with its page buttons "gridbtn1" (next) and "gridbtn2" (previous), the
    // category buttons "btn0", "btn1", … among buttonsParent's children, and every thumbnail.
    void build(eng::Node* grid, eng::Node* buttonsParent);

    void show();  // the current page of the current category, every other thumbnail hidden
    void hide();  // every thumbnail hidden, the grid slides out

    // Category buttons, then page buttons, then thumbnails; true when one of them took the touch.
    bool touchBegan(eng::Vec2 point);

    void enableCategories(bool on);
    std::function<void(const GridChoice&)> onChoose;

    int category() const { return category_; }
    int page() const { return page_; }
    bool isOpen() const { return open_; }
    bool cameraReady() const { return cameraReady_; }
    int selectedItem() const { return selected_; }
    eng::Node* node() const { return grid_; }
    const std::vector<eng::Node*>& categoryButtons() const { return buttons_; }
    eng::Sprite* thumbnail(int category, int page, int slot) const;

private:
    void slideTo(eng::Vec2 to);
    bool chooseAt(eng::Vec2 world, eng::Vec2 point);

    ActivityScene& scene_;
    const GridLayout& layout_;
    eng::Node* grid_ = nullptr;
    eng::Node* nextPage_ = nullptr;
    eng::Node* previousPage_ = nullptr;
    std::vector<eng::Node*> buttons_;
    std::vector<bool> enabled_;
    std::vector<eng::Sprite*> thumbnails_;  // category * 100 + page * 10 + slot
    int category_ = 0;
    int page_ = 0;
    bool open_ = false;
    bool cameraReady_ = false;
    int selected_ = 0;
};
