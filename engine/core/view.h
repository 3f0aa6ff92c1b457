// The view: the frame (the window or offscreen surface, in device pixels) and the design
// resolution mapped onto it. With ResolutionPolicy::ExactFit the 640 x 960 design frame is
// stretched to fill the frame exactly, x and y scaled independently.
#pragma once

#include <memory>
#include <string>

#include "math.h"

namespace eng {

enum class ResolutionPolicy { ExactFit, ShowAll, NoBorder, FixedWidth, FixedHeight };

class GLView {
public:
    // A new view takes the frame size the platform chose (the window, or --frame headless).
    static std::shared_ptr<GLView> create(const std::string& name);
    static void setDefaultFrameSize(float width, float height);
    static Size getDefaultFrameSize();
    explicit GLView(std::string name) : name_(std::move(name)) {}

    const std::string& getViewName() const { return name_; }

    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // A point of the frame in device pixels, origin at the top left, to design space (origin
    // bottom left), and back.
    Vec2 convertFrameToDesign(Vec2 framePoint) const;
    Vec2 convertDesignToFrame(Vec2 designPoint) const;

private:
    void updateScale();
    // Where the design frame's top left lies in the frame, in device pixels.
    Vec2 designOffsetInFrame() const;

    std::string name_;
    Size frame_{640.f, 960.f};
    Size design_{640.f, 960.f};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    float scaleX_ = 1.f, scaleY_ = 1.f;
};

}  // namespace eng
