// Sprite: a node that draws a texture, or one rectangle of it (a cell of a sheet). Its content
// size is the size of that rectangle.
#pragma once

#include <memory>
#include <string>

#include "action.h"
#include "node.h"

namespace eng {

class Texture;

class Sprite : public Node, public FrameTarget {
public:
    static std::shared_ptr<Sprite> create();
    static std::shared_ptr<Sprite> create(const std::string& file);
    static std::shared_ptr<Sprite> create(const std::string& file, const Rect& rect);
    static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);

    Sprite();
    ~Sprite() override;

    // Sets the whole picture of the file as texture and rectangle. Another picture on a named
    // sprite on the stage is traced.
    void setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& getTexture() const { return texture_; }
    const std::string& getFileName() const;

    // In texture pixels, origin at the picture's top left.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void draw(RenderQueue& queue, const AffineTransform& nodeToWorld, const DrawState& state) override;

    // FrameTarget: a frame is an image file.
    void showFrame(const std::string& file) override { setTexture(file); }
    std::string currentFrame() const override { return file_; }

private:
    void show(std::shared_ptr<Texture> texture, std::string file);

    std::shared_ptr<Texture> texture_;
    std::string file_;  // the name asked for, kept even when a placeholder stands in
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace eng
