/*
 * Checks what sprites put into a render queue when a node tree is visited, without a renderer: the
 * tests read back commands and vertices. Blank textures of a chosen size stand behind the sprites,
 * since position, texture coordinates and colour are what is compared, not pixels. A visit starts
 * at the root given, with an identity transform and a default draw state, and the parents' opacity
 * and visibility reach the children on the way down. The last test sorts a queue directly, with no
 * nodes at all.
 */
#include "engine/core/sprite.h"

#include <SDL.h>

#include "engine/core/action.h"
#include "engine/core/texture.h"
#include "stage.h"

namespace eng::testing {
namespace {

using SpriteTest = Stage;

std::shared_ptr<Texture> blankTexture(int w, int h) {
    return std::make_shared<Texture>("blank", SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), false);
}

// The corners follow from the centre anchor: 100 ± 20/2 gives 90 and 110, and 200 ± 10/2 gives 195
// and 205. The parent's opacity multiplies the sprite's own, 128 * 128 / 255, which is 64 in whole
// numbers.
TEST_F(SpriteTest, DrawsOneQuadOfItsRectWithTheDisplayedColour) {
    auto sprite = Sprite::createWithTexture(blankTexture(100, 50));
    sprite->setTextureRect({10, 5, 20, 10});
    sprite->setPosition(100, 200);  // anchor at the centre by default
    sprite->setColor({255, 0, 128});
    sprite->setOpacity(128);
    sprite->setGlobalZOrder(3);
    auto parent = Node::create();
    parent->setOpacity(128);
    parent->addChild(sprite);

    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    RenderQueue queue;
    parent->visit(queue, AffineTransform::identity(), DrawState{});
    ASSERT_EQ(queue.commands().size(), 1u);
    const auto& cmd = queue.commands()[0];
    EXPECT_EQ(cmd.texture, sprite->getTexture().get());
    EXPECT_EQ(cmd.globalZ, 3.f);
    ASSERT_EQ(queue.verticesOf(cmd).size(), 6u);
    // Triangles BL BR TL and TL BR TR.
    const Vertex& bl = queue.verticesOf(cmd)[0];
    const Vertex& tr = queue.verticesOf(cmd)[5];
    expectNear(bl.position, {90, 195});
    expectNear(tr.position, {110, 205});
    // Texture coordinates are fractions of the whole 100 x 50 texture: u runs from 10/100 to
    // 30/100, v from 5/50 at the top to 15/50 at the bottom.
    EXPECT_NEAR(bl.u, 0.1f, 1e-6f);
    EXPECT_NEAR(bl.v, 0.3f, 1e-6f);  // v runs down from the top row of the picture
    EXPECT_NEAR(tr.u, 0.3f, 1e-6f);
    EXPECT_NEAR(tr.v, 0.1f, 1e-6f);
    EXPECT_EQ(bl.color, (Color4B{255, 0, 128, 64}));
}

TEST_F(SpriteTest, FlipsSwapTheTextureCoordinates) {
    auto sprite = Sprite::createWithTexture(blankTexture(10, 10));
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    RenderQueue queue;
    sprite->visit(queue, AffineTransform::identity(), DrawState{});
    const Vertex& bl = queue.verticesOf(queue.commands()[0])[0];
    EXPECT_EQ(bl.u, 1.f);
    EXPECT_EQ(bl.v, 0.f);
}

TEST_F(SpriteTest, AnInvisibleParentHidesTheWholeSubtree) {
    auto parent = Node::create();
    parent->addChild(Sprite::createWithTexture(blankTexture(4, 4)));
    parent->setVisible(false);
    RenderQueue queue;
    parent->visit(queue, AffineTransform::identity(), DrawState{});
    EXPECT_TRUE(queue.commands().empty());
}

TEST_F(SpriteTest, AFullyTransparentSpriteAndWhatItHoldsDrawNothing) {
    auto faded = Sprite::createWithTexture(blankTexture(4, 4));
    faded->addChild(Sprite::createWithTexture(blankTexture(4, 4)));
    faded->setOpacity(0);
    RenderQueue queue;
    faded->visit(queue, AffineTransform::identity(), DrawState{});
    EXPECT_TRUE(queue.commands().empty());

    // Opacity 1 is the smallest that still draws, and the child is queued as well, hence two
    // commands.
    faded->setOpacity(1);
    RenderQueue barely;
    faded->visit(barely, AffineTransform::identity(), DrawState{});
    EXPECT_EQ(barely.commands().size(), 2u);
}

TEST_F(SpriteTest, AMissingFileKeepsItsNameAndShowsThePlaceholder) {
    auto sprite = Sprite::create("/nowhere/bride.png");
    EXPECT_EQ(sprite->getFileName(), "/nowhere/bride.png");
    EXPECT_EQ(sprite->currentFrame(), "/nowhere/bride.png");
    ASSERT_TRUE(sprite->getTexture());
    EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
    EXPECT_EQ(sprite->getContentSize(), Size(64, 64));
}

TEST(RenderQueueTest, SortKeepsVisitOrderWithinAGlobalZ) {
    RenderQueue queue;
    Vertex quad[4];
    // The five quads get the orders 0 to 4 as they are added, so equal depths must come out with
    // their orders rising: 1 before 4 at depth 0, 0 before 2 at depth 1.
    for (float z : {1.f, 0.f, 1.f, -2.f, 0.f}) queue.addQuad(z, nullptr, quad);
    queue.sort();
    std::vector<std::pair<float, uint64_t>> order;
    for (auto& c : queue.commands()) order.emplace_back(c.globalZ, c.order);
    EXPECT_EQ(order, (std::vector<std::pair<float, uint64_t>>{{-2, 3}, {0, 1}, {0, 4}, {1, 0}, {1, 2}}));
}

}  // namespace
}  // namespace eng::testing
