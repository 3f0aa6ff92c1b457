#include "base/screen_parts.h"

#include "engine/core/sprite.h"

void addBannerCover(eng::Node* parent) {
    auto cover = eng::Sprite::create("black.png");
    cover->setName("cover");
    cover->setAnchorPoint(eng::Vec2(0.f, 0.f));
    cover->setScale(9.8f, 10.f);
    cover->setPosition(eng::Vec2(0.f, 960.f));
    parent->addChild(cover, 20);
}
