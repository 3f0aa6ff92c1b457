// A bar-type progress timer: shows the part of its sprite that the percentage uncovers, growing
// from the mid-point along the change rate ((1, 0) with mid-point (0, 0.5): from the left edge).
// The percentage is kept within 0..100. The radial type is drawn as a bar too.
#pragma once

#include <memory>

#include "../core/action.h"
#include "../core/sprite.h"

namespace eng {

class ProgressTimer : public Node, public PercentageTarget {
public:
    enum class Type { Radial, Bar };
    static std::shared_ptr<ProgressTimer> create(std::shared_ptr<Sprite> sprite);

    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r) { rate_ = r; }
    Vec2 getBarChangeRate() const { return rate_; }
    void setPercentage(float percent) override;
    float getPercentage() const override { return percent_; }
    Sprite* getSprite() const { return sprite_.get(); }

    void draw(RenderQueue& queue, const AffineTransform& nodeToWorld, const DrawState& state) override;

    ProgressTimer() = default;

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Bar;
    Vec2 midpoint_{0.f, 0.5f};
    Vec2 rate_{1.f, 0.f};
    float percent_ = 0.f;
};

}  // namespace eng
