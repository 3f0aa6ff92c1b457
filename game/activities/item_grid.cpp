/*
 * Creates one sprite for each category, page and slot in build, then turns pages by switching
 * visibility, without loading pictures again. touchBegan tries category buttons, page buttons and
 * thumbnails in that order; the first two end in show, the last in chooseAt, which reports the
 * item through onChoose. category_ and page_ decide what show makes visible, and that visibility
 * in turn decides what chooseAt can hit. build has to run before the grid is shown, hidden or
 * touched.
 */
#include "activities/item_grid.h"

#include "activities/activity_scene.h"
#include "base/scene_children.h"
#include "base/screen_parts.h"
#include "engine/core/action.h"
#include "engine/core/sprite.h"

namespace act = eng::act;

namespace {

constexpr int kThumbnailZ = 2;
constexpr int kTableSize = 2000;  // room for category * 100 + page * 10 + slot

// Category 1, page 1, slot 2 gives 112. Page indices must stay below 10 and category indices below
// 20, or cells collide or fall outside the table.
int indexOf(int category, int page, int slot) { return category * 100 + page * 10 + slot; }

}  // namespace

void ItemGrid::build(eng::Node* grid, eng::Node* buttonsParent) {
    grid_ = grid;
    nextPage_ = requireChild(grid, "gridbtn1");
    previousPage_ = requireChild(grid, "gridbtn2");
    for (int c = 0; c < layout_.categories; ++c) buttons_.push_back(requireChild(buttonsParent, "btn" + std::to_string(c)));
    enabled_.assign(buttons_.size(), false);
    thumbnails_.assign(kTableSize, nullptr);
    for (int c = 0; c < layout_.categories; ++c) {
        // Runs on across the pages: page 1, slot 2 is item 5 with picture 6.png, the same number
        // chooseAt works out.
        int n = 0;
        for (int p = 0; p < layout_.pages; ++p)
            for (int s = 0; s < kSlots; ++s, ++n) {
                auto thumb = eng::Sprite::create(std::string(layout_.folders[c]) + "Small/" + std::to_string(n + 1) + ".png");
                thumb->setPosition(layout_.slots[s]);
                thumb->setTag(n);
                // Named by category, page and slot ("thumb112"), so a script can find it and its
                // changes are traced.
                thumb->setName("thumb" + std::to_string(c) + std::to_string(p) + std::to_string(s));
                // The grid node owns the sprite; the table keeps a plain pointer, good only while
                // the sprite lives.
                thumbnails_[indexOf(c, p, s)] = static_cast<eng::Sprite*>(grid->addChild(std::move(thumb), kThumbnailZ));
            }
    }
    category_ = page_ = 0;
    open_ = false;
}

eng::Sprite* ItemGrid::thumbnail(int category, int page, int slot) const {
    return thumbnails_.empty() ? nullptr : thumbnails_[indexOf(category, page, slot)];
}

void ItemGrid::enableCategories(bool on) { enabled_.assign(buttons_.size(), on); }

void ItemGrid::show() {
    // The table has gaps between the used cells, so null entries are normal here.
    for (eng::Sprite* thumb : thumbnails_)
        if (thumb) thumb->setVisible(false);
    scene_.stopAllEffect();
    for (int s = 0; s < kSlots; ++s) thumbnail(category_, page_, s)->setVisible(true);
}

void ItemGrid::hide() {
    for (eng::Sprite* thumb : thumbnails_)
        if (thumb) thumb->setVisible(false);
    slideTo(layout_.out);
}

void ItemGrid::slideTo(eng::Vec2 to) { grid_->runAction(act::ease(eng::Ease::BackInOut, act::moveTo(0.5f, to))); }

bool ItemGrid::touchBegan(eng::Vec2 point) {
    eng::Vec2 world = scene_.convertToWorldSpace(point);
    for (size_t c = 0; c < buttons_.size(); ++c) {
        if (!enabled_[c] || !touchesBox(buttons_[c], world) || !buttons_[c]->isVisible()) continue;
        category_ = static_cast<int>(c);
        slideTo(layout_.in);
        // show stops all effects, so the category sound has to start after it.
        show();
        scene_.playEffect(layout_.categorySound, false);
        open_ = true;
        return true;
    }
    if (nextPage_->isVisible() && touchesBox(nextPage_, world)) {
        page_ = (page_ + 1) % layout_.pages;
        show();
        return true;
    }
    if (previousPage_->isVisible() && touchesBox(previousPage_, world)) {
        // Page 0 wraps to the last page by a test, because the remainder of -1 would be negative.
        page_ = page_ == 0 ? layout_.pages - 1 : page_ - 1;
        show();
        return true;
    }
    // A choice leaves the thumbnails visible, so open_ is what keeps them from being chosen again
    // until a category button reopens the grid.
    return open_ && chooseAt(world, point);
}

bool ItemGrid::chooseAt(eng::Vec2 world, eng::Vec2 point) {
    for (int p = 0; p < layout_.pages; ++p)
        for (int s = 0; s < kSlots; ++s) {
            eng::Sprite* thumb = thumbnail(category_, p, s);
            // All pages are walked, but show leaves just the current one visible, so a hit belongs
            // to page_.
            if (!thumb->isVisible() || !touchesBox(thumb, world)) continue;
            if (layout_.itemSound) scene_.playEffect(layout_.itemSound, false);
            // The state is updated before onChoose runs, so the callback already reads the new
            // values.
            open_ = false;
            if (layout_.itemMakesCameraReady) cameraReady_ = true;
            selected_ = p * kSlots + s;
            std::string path = std::string(layout_.folders[category_]) + std::to_string(selected_ + 1) + ".png";
            if (onChoose) onChoose(GridChoice{category_, selected_, path, thumb, point});
            return true;
        }
    return false;
}
