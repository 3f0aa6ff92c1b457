/*
 * Sends touches straight to the Director's event dispatcher and checks how a menu with one picture
 * item answers. Two things are observed: the callback, through taps and lastSender, and the
 * picture on show, through the colour of a pixel inside the item. Each state has a picture of one
 * plain colour, so a single pixel is enough to tell them apart. The menu is put on the fixture's
 * scene anew for each test.
 */
#include "engine/render/menu.h"

#include <SDL_image.h>

#include "engine/input/event_dispatcher.h"
#include "engine/platform/temp_dir.h"
#include "render_fixture.h"

namespace eng {
namespace {

using namespace eng::testing;

// Pictures are PNG files, as the game's are: the normal one red, the selected one green,
// the disabled one blue, each 100 x 100.
class MenuTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        normal = picture("normal.png", kRed);
        selected = picture("selected.png", kGreen);
        disabled = picture("disabled.png", kBlue);
        // The item gets no disabled picture here; the test of disabled items relies on that for
        // its greyed case.
        item = MenuItemImage::create(normal, selected, [this](Node* sender) {
            ++taps;
            lastSender = sender;
        });
        item->setPosition(320, 480);  // covers 270..370 x 430..530
        menu = Menu::createWithItems({item});
        scene->addChild(menu);
    }
    std::string picture(const std::string& name, Color4B colour) {
        // The surface is only needed until the PNG is written. The file stays in dir, which lives
        // as long as the test, so the returned path can be loaded at any point in it.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, colour.a));
        std::string path = dir / name;
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return path;
    }
    void touch(TouchPhase phase, Vec2 at) {
        Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, 0, at, Vec2());
    }
    // A press and release at one point, with no frame drawn in between.
    void tap(Vec2 at) {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
    }

    test::TempDir dir;
    std::string normal, selected, disabled;
    std::shared_ptr<MenuItemImage> item;
    std::shared_ptr<Menu> menu;
    int taps = 0;
    Node* lastSender = nullptr;
};

TEST_F(MenuTest, ItemTakesItsNormalPicturesSize) {
    EXPECT_EQ(item->getContentSize(), Size(100, 100));
    EXPECT_TRUE(near(pixelAt(320, 480), kRed));
}

TEST_F(MenuTest, TapOnTheItemCallsBackWithTheItem) {
    // The point is 10 inside the item's far corner at 370, 530; the miss further down is 10 beyond
    // its edge at x 370.
    tap({360, 520});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(lastSender, item.get());
    tap({380, 480});  // beside it
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, SelectedPictureShowsWhilePressed) {
    touch(TouchPhase::Began, {320, 480});
    EXPECT_TRUE(near(pixelAt(320, 480), kGreen));
    touch(TouchPhase::Moved, {500, 480});  // slides off: the normal picture returns
    redraw();
    EXPECT_TRUE(near(pixelAt(320, 480), kRed));
    // Coming back onto the item selects it again, and the release there still counts as one tap.
    // Leaving the item during a touch does not end that touch for the menu.
    touch(TouchPhase::Moved, {330, 480});
    redraw();
    EXPECT_TRUE(near(pixelAt(320, 480), kGreen));
    touch(TouchPhase::Ended, {330, 480});
    redraw();
    EXPECT_TRUE(near(pixelAt(320, 480), kRed));
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, TouchThatEndsOffTheItemOrIsCancelledDoesNotCallBack) {
    // The first touch is released outside the item, the second is cancelled while on it. Neither
    // may count, and neither may leave the selected picture showing.
    touch(TouchPhase::Began, {320, 480});
    touch(TouchPhase::Moved, {500, 480});
    touch(TouchPhase::Ended, {500, 480});
    touch(TouchPhase::Began, {320, 480});
    touch(TouchPhase::Cancelled, {320, 480});
    EXPECT_EQ(taps, 0);
    redraw();
    EXPECT_TRUE(near(pixelAt(320, 480), kRed));
}

TEST_F(MenuTest, DisabledOrHiddenMenusAndItemsDoNotCallBack) {
    struct Case {
        const char* name;
        std::function<void()> apply, undo;
    };
    const Case cases[] = {
        {"item disabled", [&] { item->setEnabled(false); }, [&] { item->setEnabled(true); }},
        {"item hidden", [&] { item->setVisible(false); }, [&] { item->setVisible(true); }},
        {"menu disabled", [&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }},
        {"menu hidden", [&] { menu->setVisible(false); }, [&] { menu->setVisible(true); }},
        {"an ancestor hidden", [&] { scene->setVisible(false); }, [&] { scene->setVisible(true); }},
    };
    // taps is never reset, so a callback in one case would also fail the cases after it.
    for (const Case& c : cases) {
        c.apply();
        tap({320, 480});
        EXPECT_EQ(taps, 0) << c.name;
        c.undo();
    }
    // With everything undone the same tap must work. Without this, an item that never answers
    // would pass the whole table.
    tap({320, 480});
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, UnclaimedTouchReachesListenersBelowAndClaimedOneDoesNot) {
    int below = 0;
    auto listener = EventListenerTouchOneByOne::create();
    // Returning true claims the touch. The tap on the item never gets this far because the menu
    // claims it first; the one at 100, 100 hits no item, so the menu lets it through.
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++below;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    tap({320, 480});
    EXPECT_EQ(below, 0);
    tap({100, 100});
    EXPECT_EQ(below, 1);
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledPictureOrTheNormalOneGreyed) {
    item->setEnabled(false);
    // Greying halves the picture's colour: red 255 comes out as about 128, still opaque.
    Color4B greyed = pixelAt(320, 480);
    EXPECT_TRUE(near(greyed, {128, 0, 0, 255})) << greyed;

    auto withPicture = MenuItemImage::create(normal, selected, disabled, nullptr);
    // Placed at 100, 100 it covers 50..150 both ways, clear of the first item, so the pixel read
    // there belongs to this one alone.
    withPicture->setPosition(100, 100);
    withPicture->setEnabled(false);
    menu->addItem(withPicture);
    redraw();
    EXPECT_TRUE(near(pixelAt(100, 100), kBlue));
}

TEST_F(MenuTest, OneSpriteMayBeTheNormalAndTheSelectedPicture) {
    // As a toggle button swaps its face.
    auto face = Sprite::create(disabled);
    // One node now fills both roles. It must be a child only once, and showing the selected
    // picture must not hide it as the normal one. Its blue is used here just to differ from the
    // item's own red and green.
    item->setNormalImage(face);
    item->setSelectedImage(face);
    EXPECT_EQ(item->getNormalImage(), face.get());
    EXPECT_EQ(item->getSelectedImage(), face.get());
    EXPECT_EQ(item->getChildrenCount(), 1u);
    touch(TouchPhase::Began, {320, 480});
    EXPECT_TRUE(near(pixelAt(320, 480), kBlue));
    touch(TouchPhase::Ended, {320, 480});
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    // The callback drops the scene's hold on the menu and the fixture's pointers to both menu and
    // item, while the item is still in the middle of calling it. The lambda therefore uses only
    // the fixture through this, and the dispatcher has to finish the touch without them. The
    // second tap finds nothing to hit.
    item->setCallback([this](Node*) {
        ++taps;
        menu->removeFromParent();
        menu.reset();
        item.reset();
    });
    tap({320, 480});
    EXPECT_EQ(taps, 1);
    tap({320, 480});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace eng
