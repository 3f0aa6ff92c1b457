/*
 * Tests the item grid, the flight of a chosen item and the photo camera on a small stage built in
 * code, once for each of levels 8, 9 and 10. The fixture fills a temporary folder with pictures
 * and sounds, makes it searchable and writable, and runs a scene holding the bench layer. Taps go
 * through the event dispatcher to the layer, which hands them to the grid; a choice comes back
 * through onChoose and is collected for the test. Expected values come mostly from the level's own
 * layout, so the same checks fit all three.
 */
#include "activities/item_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "activities/activity_scene.h"
#include "activities/item_flight.h"
#include "activities/photo.h"
#include "base/photo_folder.h"
#include "engine/core/sprite.h"
#include "engine/render/particle_system.h"
#include "game/activities/activity_fixture.h"
#include "game/support/png_file.h"

using ::testing::ElementsAre;

namespace fs = std::filesystem;

namespace {

// A level's grid on a bare stage: the grid node with its page buttons, the category buttons and
// one target per category, built in code around small thumbnails written for the test.
class GridBench : public ActivityScene {
public:
    // Both table lookups are dereferenced unchecked, so the level needs a row and a layout. The
    // fixture asserts the layout before it builds a bench.
    explicit GridBench(int level) : ActivityScene(*activityRow(level)), grid(*this, *gridLayout(level)), photo(*this) {}

    // The sprite has no picture, so its size is set by hand to give it an area. The parent keeps
    // the node, and the returned pointer is only borrowed.
    eng::Node* add(eng::Node* parent, const std::string& name, eng::Vec2 at, float side) {
        auto node = std::make_shared<eng::Sprite>();
        node->setName(name);
        node->setContentSize(eng::Size(side, side));
        node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        node->setPosition(at);
        return parent->addChild(node, 2);
    }

    ItemGrid grid;
    Photo photo;
    std::vector<GridChoice> chosen;
    std::vector<eng::Sprite*> targets;

protected:
    void loadStage() override {
        const GridLayout& layout = *gridLayout(level());
        // The panel starts at the layout's out position, where a closed grid rests; opening moves
        // it to in. Its page buttons are children and travel with it.
        eng::Node* panel = add(this, "grid", layout.out, 0);
        add(panel, "gridbtn1", {0, -200}, 40);
        add(panel, "gridbtn2", {0, 200}, 40);
        for (int c = 0; c < layout.categories; ++c) {
            // Buttons are 50 wide and 60 apart, so button 0 spans 175-225 and button 1 spans
            // 235-285, and a tap in the middle of one cannot hit the other.
            add(this, "btn" + std::to_string(c), {float(200 + 60 * c), 60}, 50);
            // The cast holds because add creates sprites and nothing else. Targets start hidden,
            // so that a test can see an arrival show them.
            targets.push_back(static_cast<eng::Sprite*>(add(this, "target" + std::to_string(c), {300, 600}, 30)));
            targets.back()->setVisible(false);
        }
        grid.build(panel, this);
        // The callback captures the layer, which is fine because the grid is a member of it and
        // does not outlive it.
        grid.onChoose = [this](const GridChoice& choice) { chosen.push_back(choice); };
        useItemGrid(grid);
    }
    bool scriptTouchBegan(eng::Vec2 point) override {
        grid.touchBegan(point);
        return true;
    }
};

class GridLayouts : public ActivityTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        layout = gridLayout(GetParam());
        ASSERT_NE(layout, nullptr);
        // The process id keeps test processes running at the same time out of each other's folder.
        assets = fs::temp_directory_path() / ("pellavine-grid-" + std::to_string(::getpid()));
        fs::create_directories(assets / "sounds");
        for (int c = 0; c < layout->categories; ++c)
            for (int n = 1; n <= layout->pages * 3; ++n) {
                // Three files a page, numbered from 1: a small one for the grid and a larger one
                // under the same name for the chosen item.
                writePng(assets / layout->folders[c] / "Small" / (std::to_string(n) + ".png"), 60, 60);
                writePng(assets / layout->folders[c] / (std::to_string(n) + ".png"), 90, 90);
            }
        // The levels' own sounds come with their art; any real sound stands in for them here.
        fs::create_directories(assets / "sounds/voice");
        // A layout may leave a sound null, and that entry is skipped. Overwriting lets two entries
        // name the same file.
        for (const char* sound : {layout->categorySound, layout->itemSound, "sounds/voice/0.mp3"})
            if (sound)
                fs::copy_file(fs::path(PELLAVINE_ASSET_DIR) / "sounds/selection.mp3", assets / sound,
                              fs::copy_options::overwrite_existing);
        // The search path must be in place before the scene is created below, since the stage
        // loads its pictures while it is being built.
        eng::FileUtils::getInstance()->addSearchPath(assets.string());
        oldWritable = eng::FileUtils::getInstance()->getWritablePath();
        eng::FileUtils::getInstance()->setWritablePath(assets.string());
        director()->runWithScene(createActivitySceneWith([this](eng::PhysicsWorld* world) {
            auto layer = std::make_shared<GridBench>(GetParam());
            bench = layer.get();
            return layer->initWithPhysicsWorld(world) ? layer : nullptr;
        }));
        advance(3.0);  // the exit menu holds every touch for the scene's first 3 s
        bench->grid.enableCategories(true);
    }
    // The old writable path comes back before the folder it pointed at is deleted. The error code
    // keeps a failed removal from throwing.
    void TearDown() override {
        ActivityTest::TearDown();
        eng::FileUtils::getInstance()->setWritablePath(oldWritable);
        std::error_code ignored;
        fs::remove_all(assets, ignored);
    }
    // Looks the node up and measures it anew on each call, because the page buttons move with the
    // panel.
    eng::Vec2 at(const char* name) { return middleOf(bench->findDescendant(name)); }
    // Takes the first slot of a page as the sign for the whole page. An empty result means the
    // category is not shown at all.
    std::vector<int> shownPages(int category) {
        std::vector<int> pages;
        for (int p = 0; p < layout->pages; ++p)
            if (bench->grid.thumbnail(category, p, 0)->isVisible()) pages.push_back(p);
        return pages;
    }
    // Waits half a second after the tap, so that the panel has finished sliding in before a test
    // taps on it.
    void open(int category) {
        tap(at(("btn" + std::to_string(category)).c_str()));
        advance(0.5);
    }

    const GridLayout* layout = nullptr;
    GridBench* bench = nullptr;
    fs::path assets;
    std::string oldWritable;
};

TEST_P(GridLayouts, PagesWrapAroundBothWaysAndCategoriesShareThePage) {
    open(1);
    EXPECT_EQ(bench->grid.node()->getPosition(), layout->in);
    EXPECT_THAT(shownPages(1), ElementsAre(0));
    EXPECT_THAT(sounds(), ElementsAre(activityRow(GetParam())->startSound, layout->categorySound));
    tap(at("gridbtn2"));
    EXPECT_EQ(bench->grid.page(), layout->pages - 1) << "back from the first page is the last";
    // As many steps as there are pages must end where they began. With three pages, for example,
    // the page goes from 2 to 0, 1 and 2 again.
    for (int turn = 0; turn < layout->pages; ++turn) tap(at("gridbtn1"));
    EXPECT_EQ(bench->grid.page(), layout->pages - 1) << "a whole round of next pages";
    tap(at("gridbtn1"));
    EXPECT_EQ(bench->grid.page(), 0);
    tap(at("gridbtn1"));
    open(0);
    EXPECT_EQ(bench->grid.page(), 1) << "another category keeps the page";
    EXPECT_THAT(shownPages(0), ElementsAre(1));
    EXPECT_TRUE(shownPages(1).empty());
}

TEST_P(GridLayouts, OnlyAShownThumbnailOfTheOpenGridIsChosen) {
    open(0);
    tap(at("gridbtn1"));
    // Measured while the grid is open, because the thumbnail moves away with the panel. The second
    // tap below uses the same point again.
    eng::Vec2 slot2 = middleOf(bench->grid.thumbnail(0, 1, 2));
    tap(slot2);
    ASSERT_EQ(bench->chosen.size(), 1u);
    const GridChoice& choice = bench->chosen[0];
    // Items count from 0 across pages, three to a page: 1 * 3 + 2 = 5. Files count from 1, so the
    // picture is 6.png.
    EXPECT_EQ(choice.item, 5) << "page 1, slot 2";
    EXPECT_EQ(choice.path, std::string(layout->folders[0]) + "6.png");
    EXPECT_EQ(choice.thumbnail, bench->grid.thumbnail(0, 1, 2));
    EXPECT_FALSE(bench->grid.isOpen());
    EXPECT_EQ(bench->grid.cameraReady(), layout->itemMakesCameraReady) << "the camera waits for the first item";
    tap(slot2);
    EXPECT_EQ(bench->chosen.size(), 1u) << "the grid closed with the choice";
}

TEST_P(GridLayouts, AChosenItemLandsOnItsTargetEvenOnAScaledLayer) {
    bench->setScale(1.f, 0.85f);  // as the banner fit leaves it
    open(0);
    tap(middleOf(bench->grid.thumbnail(0, 0, 2)));
    ASSERT_EQ(bench->chosen.size(), 1u);
    eng::Sprite* target = bench->targets[0];
    std::vector<const eng::Sprite*> arrivedAt;
    eng::Vec2 landedAt;
    // The callback writes to locals of this test, so the flight has to end before the test does.
    // The advances below see to that.
    flyItem(*bench, bench->particle(ParticleRole::ItemFlight), bench->chosen[0].path, target, {500, 200},
            [&](const Arrival& arrival) {
                arrivedAt.push_back(arrival.target);
                landedAt = arrival.flyingItem->getPosition();  // it is gone after the arrival
                applyArrival(*bench, arrival, "sounds/selection.mp3", "sounds/voice/", 1);
            });
    // The flight is still under way after 0.6 s and must be over by 0.8 s.
    advance(0.6);
    EXPECT_TRUE(arrivedAt.empty());
    EXPECT_EQ(bench->grid.node()->getPosition(), layout->out) << "the grid slid out";
    advance(0.2);
    ASSERT_THAT(arrivedAt, ElementsAre(target));
    EXPECT_TRUE(target->isVisible());
    // The target's place goes through world space into the layer's own coordinates, those of the
    // flying item, so the layer's uneven scale does not distort the comparison.
    EXPECT_LT(landedAt.distance(bench->convertToNodeSpace(
                  target->getParent()->convertToWorldSpace(target->getPosition()))),
              0.5f)
        << "it landed on the target, not short of it";
    EXPECT_TRUE(bench->particle(ParticleRole::EndBurst)->isActive()) << "the end burst";
}

TEST_P(GridLayouts, EveryPhotoIsKeptAsANewFileAndOnlyTheLastFewStayOnStage) {
    fs::path photos = assets / "photos";
    // This setting lies outside the bench, so the last line of the test puts it back for the tests
    // that follow.
    configurePhotoFolder(photos.string(), true);
    fs::path captured = fs::path(eng::FileUtils::getInstance()->getWritablePath()) / Photo::kFile;
    writePng(captured, 64, 64);
    eng::Node* home = bench->getChildByName("homeButton");

    // The test plays the part of the screen capture: take hides the buttons, and the test then
    // calls onScreenShot with the outcome.
    bench->photo.take();
    EXPECT_FALSE(home->isVisible());
    EXPECT_THAT(sounds(), testing::IsSupersetOf({"sounds/camera.mp3", "sounds/completion.mp3"}));
    bench->photo.onScreenShot(false, "");
    EXPECT_TRUE(home->isVisible()) << "a failed capture gives the buttons back";
    // The failed capture must not use up a number either, since the first good photo below is
    // still photo-001.
    EXPECT_TRUE(eventsOf("photo", "file").empty());

    // One captured file answers all five calls, yet each must give a new numbered file rather than
    // overwrite the one before.
    for (int i = 0; i < 5; ++i) {
        bench->photo.take();
        bench->photo.onScreenShot(true, captured.string());
    }
    EXPECT_THAT(eventsOf("photo", "file"),
                ElementsAre((photos / "photo-001.png").string(), (photos / "photo-002.png").string(),
                            (photos / "photo-003.png").string(), (photos / "photo-004.png").string(),
                            (photos / "photo-005.png").string()));
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(fs::exists(photos / ("photo-00" + std::to_string(n) + ".png")));
    // All five files stay on disk while the stage keeps only the newest few sprites.
    EXPECT_EQ(bench->photo.sprites().size(), Photo::kKeptSprites);
    advance(3.5);
    EXPECT_EQ(bench->photo.sprites().back()->getPosition(), eng::Vec2(480.f, -130.f)) << "slid off the bottom";
    configurePhotoFolder("", true);
}

INSTANTIATE_TEST_SUITE_P(ThreeGrids, GridLayouts, ::testing::Values(8, 9, 10),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The text becomes part of the test's name, where gtest allows only
                             // letters, digits and underscores.
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
