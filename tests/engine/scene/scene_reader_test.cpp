/*
 * Writes small scene files and pictures into the fixture's folder, builds trees from them with
 * SceneReader::createNode and inspects the nodes. Good files must give the stated fields and no
 * errors. Bad ones must still give a usable tree, with an error that names the cause. Parsed files
 * stay cached between calls, so a test that rewrites a file sees the new text only after
 * purgeCache.
 */
#include "engine/scene/scene_reader.h"

#include <gtest/gtest.h>

#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/render/particle_system.h"
#include "scene_fixture.h"

namespace eng::testing {
namespace {

class SceneReaderTest : public SceneFixture {};

// Title gives one number for its scale while Group gives a pair, and Group has no kind, so both
// spellings and the default kind are covered.
const char* kMenu = R"({
  "format": "pellavine-scene", "version": 1,
  "root": { "name": "Menu", "size": [640, 960], "children": [
    { "name": "Title", "kind": "sprite", "image": "title.png", "position": [320, 800], "z": 3,
      "opacity": 128, "color": [255, 0, 10], "scale": 2, "rotation": 15, "skew": [5, -5],
      "visible": false },
    { "name": "Cell", "kind": "sprite", "image": "sheet.png", "rect": [8, 0, 8, 4],
      "flip": [true, false], "anchor": [0, 1] },
    { "name": "Group", "position": [10, 20], "scale": [1, 3], "children": [ { "name": "Leaf" } ] }
  ] }
})";

TEST_F(SceneReaderTest, BuildsTheTreeWithEveryField) {
    // Both pictures must exist before the scene is built, or the sprites would get placeholders
    // and log errors.
    writePng("title.png", 16, 8);
    writePng("sheet.png", 32, 4);
    write("menu.csb", kMenu);

    auto root = SceneReader::createNode("menu.csb");
    EXPECT_EQ(root->getName(), "Menu");
    EXPECT_EQ(root->getContentSize(), Size(640, 960));
    // The file sets no anchor for Menu or for Title, yet the plain root gets the corner and the
    // sprite gets its centre.
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));
    ASSERT_EQ(root->getChildrenCount(), 3u);

    auto* title = root->getChildByName<Sprite>("Title");
    ASSERT_NE(title, nullptr);
    // Title has no size in the file, so it takes the 16 x 8 of its picture.
    EXPECT_EQ(title->getContentSize(), Size(16, 8));
    EXPECT_EQ(title->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(title->getPosition(), Vec2(320, 800));
    EXPECT_EQ(title->getLocalZOrder(), 3);
    EXPECT_EQ(title->getOpacity(), 128);
    EXPECT_EQ(title->getColor(), (Color3B{255, 0, 10}));
    // A single scale of 2 applies to both axes.
    EXPECT_EQ(title->getScaleX(), 2.f);
    EXPECT_EQ(title->getScaleY(), 2.f);
    EXPECT_EQ(title->getRotation(), 15.f);
    EXPECT_EQ(title->getSkewX(), 5.f);
    EXPECT_EQ(title->getSkewY(), -5.f);
    EXPECT_FALSE(title->isVisible());
    EXPECT_FALSE(title->getTexture()->isPlaceholder());

    auto* cell = root->getChildByName<Sprite>("Cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getTextureRect(), Rect(8, 0, 8, 4));
    // The rect decides the size here: 8 x 4 is cut from a 32 x 4 sheet.
    EXPECT_EQ(cell->getContentSize(), Size(8, 4));
    EXPECT_TRUE(cell->isFlippedX());
    EXPECT_FALSE(cell->isFlippedY());
    EXPECT_EQ(cell->getAnchorPoint(), Vec2(0, 1));

    Node* group = root->getChildByName("Group");
    ASSERT_NE(group, nullptr);
    // A node without a kind must be a plain Node; the cast proves that no sprite was made for it.
    EXPECT_EQ(dynamic_cast<Sprite*>(group), nullptr);
    EXPECT_EQ(group->getScaleY(), 3.f);
    EXPECT_NE(group->getChildByName("Leaf"), nullptr);
    EXPECT_EQ(log::errorCount(), 0u);
}

// The parse is shared but the nodes are not. Overwriting the file between two builds proves the
// first, and moving a node of one tree proves the second.
TEST_F(SceneReaderTest, EveryCallBuildsAFreshTreeFromOneParse) {
    writePng("title.png", 16, 8);
    writePng("sheet.png", 32, 4);
    write("menu.csb", kMenu);

    auto first = SceneReader::createNode("menu.csb");
    // Parsed once: what is on the disk now no longer matters.
    write("menu.csb", "not json at all");
    auto second = SceneReader::createNode("menu.csb");

    EXPECT_NE(first.get(), second.get());
    Node* firstTitle = first->getChildByName("Title");
    Node* secondTitle = second->getChildByName("Title");
    ASSERT_TRUE(firstTitle && secondTitle);
    EXPECT_NE(firstTitle, secondTitle);
    firstTitle->setPosition(1, 1);
    EXPECT_EQ(secondTitle->getPosition(), Vec2(320, 800));
    EXPECT_EQ(log::errorCount(), 0u);

    // With the cache emptied the reader meets the overwritten text, which gives a childless node
    // and one error.
    SceneReader::purgeCache();
    EXPECT_EQ(SceneReader::createNode("menu.csb")->getChildrenCount(), 0u);
    EXPECT_EQ(log::errorCount(), 1u);
}

// For a setting given in both places the instance wins: rotation 10 beats the sub-file's 30, and
// position [5, 6] beats [99, 99]. Settings the instance leaves out, here scale, opacity and size,
// come from the sub-file's root.
TEST_F(SceneReaderTest, AnInstanceCarriesItsSubFileRootUnderItsOwnSettings) {
    write("arm.csb", R"({ "root": { "name": "ArmRoot", "size": [100, 50], "scale": [0.5, 0.5],
        "rotation": 30, "opacity": 100, "position": [99, 99],
        "children": [ { "name": "Arm", "position": [1, 2] } ] } })");
    write("girl.csb", R"({ "root": { "name": "Girl", "children": [
        { "name": "Ch1", "kind": "instance", "file": "arm.csb", "position": [5, 6], "rotation": 10,
          "children": [ { "name": "Extra" } ] } ] } })");

    auto root = SceneReader::createNode("girl.csb");
    Node* ch = root->getChildByName("Ch1");
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->getPosition(), Vec2(5, 6));      // the instance's own
    EXPECT_EQ(ch->getRotation(), 10.f);            // the instance's own
    EXPECT_EQ(ch->getScaleX(), 0.5f);              // the sub-file root's
    EXPECT_EQ(ch->getOpacity(), 100);              // the sub-file root's
    EXPECT_EQ(ch->getContentSize(), Size(100, 50));
    EXPECT_EQ(ch->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The sub-file's children come first and the instance's own are added after them. ArmRoot
    // itself does not appear as a level of its own, so Arm is a direct child of Ch1.
    ASSERT_EQ(ch->getChildrenCount(), 2u);
    EXPECT_EQ(ch->getChildren()[0]->getName(), "Arm");
    EXPECT_EQ(ch->getChildren()[0]->getPosition(), Vec2(1, 2));
    EXPECT_EQ(ch->getChildren()[1]->getName(), "Extra");
    EXPECT_EQ(log::errorCount(), 0u);
}

// Whatever is wrong, the reader gives a node, logs an error naming the culprit and goes on.
TEST_F(SceneReaderTest, TroubleIsLoggedAndShownNeverFatal) {
    // The doubled comma sits on the second line, which is why the expected log text contains
    // broken.csb:2:.
    write("broken.csb", "{\n  \"root\": { \"name\": \"A\",, }\n}");
    write("no_image.csb", R"({ "root": { "name": "R", "children": [
        { "name": "Pic", "kind": "sprite", "image": "ghost.png" } ] } })");
    write("no_sub.csb", R"({ "root": { "name": "R", "children": [
        { "name": "Ch", "kind": "instance", "file": "gone.csb" } ] } })");
    // The file instances itself. The reader must notice this instead of recursing, and still keep
    // the node Me in the tree.
    write("loop.csb", R"({ "root": { "name": "R", "children": [
        { "name": "Me", "kind": "instance", "file": "loop.csb" } ] } })");
    write("no_particle.csb", R"({ "root": { "name": "R", "children": [
        { "name": "Sparks", "kind": "particle", "particle": "particles/none.plist" } ] } })");
    // Two values are wrong at once, a text where a pair belongs and an unknown kind; the table
    // asks for the complaint about position.
    write("bad_field.csb", R"({ "root": { "name": "R", "position": "left", "kind": "blob" } })");

    struct Case {
        const char* file;
        const char* logged;    // part of the error line
        size_t rootChildren;   // what the tree still shows
    };
    const Case cases[] = {
        {"absent.csb", "absent.csb", 0},
        {"broken.csb", "broken.csb:2:", 0},
        {"no_image.csb", "ghost.png", 1},
        {"no_sub.csb", "gone.csb", 1},
        {"loop.csb", "include itself", 1},
        {"no_particle.csb", "particles/none.plist", 1},
        {"bad_field.csb", "position", 0},
    };
    for (const Case& c : cases) {
        // Both the count and the recorded lines are cleared, since an error from an earlier case
        // could otherwise satisfy this one.
        log::resetErrorCount();
        logged.clear();
        auto root = SceneReader::createNode(c.file);
        ASSERT_NE(root, nullptr) << c.file;
        // At least one, not exactly one, because a file may hold several mistakes, as
        // bad_field.csb does.
        EXPECT_GE(log::errorCount(), 1u) << c.file;
        EXPECT_TRUE(loggedContaining(c.logged)) << c.file;
        EXPECT_EQ(root->getChildrenCount(), c.rootChildren) << c.file;
    }
}

// Counts the node itself and everything below it, so a lone node gives 1.
size_t countNodes(const Node& node) {
    size_t n = 1;
    for (const auto& child : node.getChildren()) n += countNodes(*child);
    return n;
}

// Once 30 files each instancing the next twice built 2^30 nodes and the menu never came.
TEST_F(SceneReaderTest, DeepOrDoublingInstancesStopWithAnError) {
    // Writes files numbered from 0, each instancing the next one the given number of times, and
    // returns the name of the first. The last file gets no children, so the chain ends:
    // chain("deep", 40, 1) writes deep0.csb to deep39.csb. Left unchecked, two copies over 30
    // files would make 2^30 - 1 nodes.
    auto chain = [&](const std::string& prefix, int files, int copies) {
        for (int i = 0; i < files; ++i) {
            std::string children;
            for (int c = 0; c < copies && i + 1 < files; ++c)
                children += std::string(c ? "," : "") + R"({ "name": "c", "kind": "instance", "file": ")" + prefix +
                            std::to_string(i + 1) + R"(.csb" })";
            write(prefix + std::to_string(i) + ".csb", R"({ "root": { "name": "R", "children": [)" + children + "] } }");
        }
        return prefix + "0.csb";
    };
    struct Case {
        std::string file;
        std::vector<const char*> logged;  // one error line each
    };
    // The doubling chain runs into both limits, the depth and the total number of nodes. The
    // single chain of 40 is too deep but stays far below 20000 nodes, so it reports the depth
    // alone.
    const Case cases[] = {
        {chain("double", 30, 2), {"nests instances too deeply", "more than 20000 nodes"}},
        {chain("deep", 40, 1), {"nests instances too deeply"}},
    };
    for (const Case& c : cases) {
        log::resetErrorCount();
        logged.clear();
        auto root = SceneReader::createNode(c.file);
        // An exact count: a limit that is hit on thousands of branches must still be logged once,
        // not once for each branch.
        EXPECT_EQ(log::errorCount(), c.logged.size()) << c.file;
        for (const char* line : c.logged) EXPECT_TRUE(loggedContaining(line)) << c.file << ": " << line;
        // The slack of 16 lets a build overrun the limit by a few nodes while it stops.
        EXPECT_LE(countNodes(*root), 20000u + 16u) << c.file;
    }
}

// Code that looks up a child by name and type must go on working when its asset is missing, so the
// sprite stays a Sprite and the particle node stays a ParticleSystem, each under its own name.
TEST_F(SceneReaderTest, PlaceholdersKeepTheKindOfTheMissingThing) {
    write("holes.csb", R"({ "root": { "name": "R", "children": [
        { "name": "Pic", "kind": "sprite", "image": "ghost.png", "position": [7, 7] },
        { "name": "Ch", "kind": "instance", "file": "gone.csb", "size": [40, 20] },
        { "name": "Sparks", "kind": "particle", "particle": "particles/none.plist" } ] } })");
    auto root = SceneReader::createNode("holes.csb");

    auto* pic = root->getChildByName<Sprite>("Pic");
    ASSERT_NE(pic, nullptr);
    EXPECT_TRUE(pic->getTexture()->isPlaceholder());
    EXPECT_EQ(pic->getPosition(), Vec2(7, 7));

    Node* ch = root->getChildByName("Ch");
    ASSERT_NE(ch, nullptr);
    // The missing sub-file leaves the instance in place with a single marker sprite inside it.
    ASSERT_EQ(ch->getChildrenCount(), 1u);
    auto* mark = dynamic_cast<Sprite*>(ch->getChildren()[0].get());
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->getTexture()->isPlaceholder());
    // The marker sits at the middle of the instance, half of its 40 x 20 size.
    EXPECT_EQ(mark->getPosition(), Vec2(20, 10));

    auto* sparks = root->getChildByName<ParticleSystem>("Sparks");
    ASSERT_NE(sparks, nullptr);
    // The system exists but does not run, as there is no description to emit particles from.
    EXPECT_FALSE(sparks->isActive());
    // One error for each of the three missing files.
    EXPECT_EQ(log::errorCount(), 3u);
}

}  // namespace
}  // namespace eng::testing
