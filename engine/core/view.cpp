/*
 * Maps points between device pixels and design space through two scale factors. Setting the frame
 * or the design resolution recomputes them at once, so the two setters may come in either order.
 * The visible area and both conversions are worked out from them on each call. The default frame
 * is shared state read by create; changing it leaves existing views as they are.
 */
#include "view.h"

#include <algorithm>

namespace eng {

namespace {
Size g_defaultFrame{640.f, 960.f};
}

std::shared_ptr<GLView> GLView::create(const std::string& name) {
    auto view = std::make_shared<GLView>(name);
    view->setFrameSize(g_defaultFrame.width, g_defaultFrame.height);
    return view;
}

void GLView::setDefaultFrameSize(float width, float height) { g_defaultFrame = Size(width, height); }
Size GLView::getDefaultFrameSize() { return g_defaultFrame; }

void GLView::setFrameSize(float width, float height) {
    frame_ = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    design_ = Size(width, height);
    policy_ = policy;
    updateScale();
}

void GLView::updateScale() {
    // Keeps the divisions below from dividing by zero.
    if (design_.width <= 0.f || design_.height <= 0.f) {
        scaleX_ = scaleY_ = 1.f;
        return;
    }
    float sx = frame_.width / design_.width;
    float sy = frame_.height / design_.height;
    switch (policy_) {
        case ResolutionPolicy::ExactFit: scaleX_ = sx; scaleY_ = sy; break;
        case ResolutionPolicy::ShowAll: scaleX_ = scaleY_ = std::min(sx, sy); break;
        // The larger factor fills the frame and crops: a 1280 x 960 frame over a 640 x 960 design
        // gives sx 2, sy 1, so 2.
        case ResolutionPolicy::NoBorder: scaleX_ = scaleY_ = std::max(sx, sy); break;
        case ResolutionPolicy::FixedWidth: scaleX_ = scaleY_ = sx; break;
        case ResolutionPolicy::FixedHeight: scaleX_ = scaleY_ = sy; break;
    }
}

Size GLView::getVisibleSize() const {
    // Only the cropping policies show less than the design frame.
    if (policy_ == ResolutionPolicy::ExactFit || policy_ == ResolutionPolicy::ShowAll) return design_;
    // In that example 640 x 480 is visible. The min matters where a fixed policy leaves bars: the
    // frame then spans more than the design.
    return Size(std::min(design_.width, frame_.width / scaleX_), std::min(design_.height, frame_.height / scaleY_));
}

Vec2 GLView::getVisibleOrigin() const {
    Size visible = getVisibleSize();
    return Vec2((design_.width - visible.width) * 0.5f, (design_.height - visible.height) * 0.5f);
}

// The design frame covers a rectangle of (design × scale) centred in the frame.
Vec2 GLView::designOffsetInFrame() const {
    // Negative on a cropped axis: (960 - 1920) / 2 = -480 there.
    return Vec2((frame_.width - design_.width * scaleX_) * 0.5f, (frame_.height - design_.height * scaleY_) * 0.5f);
}

Vec2 GLView::convertFrameToDesign(Vec2 p) const {
    Vec2 off = designOffsetInFrame();
    // Subtracting from the design height flips y: frame y 0 gives 960 - 480 / 2 = 720, the visible
    // top.
    return Vec2((p.x - off.x) / scaleX_, design_.height - (p.y - off.y) / scaleY_);
}

Vec2 GLView::convertDesignToFrame(Vec2 d) const {
    Vec2 off = designOffsetInFrame();
    return Vec2(d.x * scaleX_ + off.x, (design_.height - d.y) * scaleY_ + off.y);
}

}  // namespace eng
