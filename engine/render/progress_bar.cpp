#include "progress_bar.h"

#include <algorithm>

#include "../core/texture.h"

namespace eng {

namespace {

// The shown part along one axis, in 0..1: a rate of 1 shows `fraction` of it, a rate of 0 all
// of it, and the shown part grows out of the mid-point.
void shownRange(float midpoint, float rate, float fraction, float& from, float& to) {
    float shown = 1.f - std::clamp(rate, 0.f, 1.f) * (1.f - fraction);
    from = std::clamp(midpoint, 0.f, 1.f) * (1.f - shown);
    to = from + shown;
}

}  // namespace

std::shared_ptr<ProgressTimer> ProgressTimer::create(std::shared_ptr<Sprite> sprite) {
    auto timer = std::make_shared<ProgressTimer>();
    timer->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (sprite) timer->setContentSize(sprite->getContentSize());
    timer->sprite_ = std::move(sprite);
    return timer;
}

void ProgressTimer::setPercentage(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }

void ProgressTimer::draw(RenderQueue& queue, const AffineTransform& nodeToWorld, const DrawState& state) {
    if (!sprite_ || percent_ <= 0.f) return;
    const Texture* texture = sprite_->getTexture().get();
    Size size = getContentSize();
    float x0, x1, y0, y1;
    // The radial type is not drawn as a sweep; it shows as a bar too.
    shownRange(midpoint_.x, rate_.x, percent_ / 100.f, x0, x1);
    shownRange(midpoint_.y, rate_.y, percent_ / 100.f, y0, y1);
    if (x1 <= x0 || y1 <= y0) return;

    Color3B tint = sprite_->getColor();
    uint8_t opacity = sprite_->getOpacity();
    Color4B color{uint8_t(state.color.r * tint.r / 255), uint8_t(state.color.g * tint.g / 255),
                  uint8_t(state.color.b * tint.b / 255), uint8_t(state.opacity * opacity / 255)};

    Rect rect = sprite_->getTextureRect();
    float tw = texture ? float(texture->width()) : 1.f, th = texture ? float(texture->height()) : 1.f;
    auto corner = [&](float nx, float ny) {
        Vertex v;
        v.position = nodeToWorld.apply(Vec2(nx * size.width, ny * size.height));
        v.color = color;
        // Texture rows run down from the top; the node's y runs up.
        v.u = (rect.origin.x + nx * rect.size.width) / tw;
        v.v = (rect.origin.y + (1.f - ny) * rect.size.height) / th;
        return v;
    };
    Vertex corners[4] = {corner(x0, y0), corner(x1, y0), corner(x0, y1), corner(x1, y1)};
    queue.addQuad(getGlobalZOrder(), texture, corners);
}

}  // namespace eng
