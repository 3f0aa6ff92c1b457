/*
 * Shows a picture, or a part of one, as a single textured quad. Each way of setting a texture ends
 * in show(), which resets the texture rectangle to the whole picture and, through it, the content
 * size. draw() then takes its texels from that rectangle and its corners from the content size, so
 * a content size set later stretches the same texels.
 */
#include "sprite.h"

#include "director.h"
#include "texture.h"
#include "trace.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::create() { return std::make_shared<Sprite>(); }

std::shared_ptr<Sprite> Sprite::create(const std::string& file) {
    auto s = std::make_shared<Sprite>();
    s->setTexture(file);
    return s;
}

std::shared_ptr<Sprite> Sprite::create(const std::string& file, const Rect& rect) {
    auto s = create(file);
    // Must follow the texture, since setting one resets the rectangle to the full picture.
    s->setTextureRect(rect);
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
    auto s = std::make_shared<Sprite>();
    s->setTexture(std::move(texture));
    return s;
}

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Sprite::~Sprite() = default;

void Sprite::setTexture(const std::string& file) {
    auto texture = Director::getInstance()->getTextureCache()->addImage(file);
    show(std::move(texture), file);
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    // The key is read before the pointer is moved away on the next line.
    std::string name = texture ? texture->key() : std::string();
    show(std::move(texture), std::move(name));
}

void Sprite::show(std::shared_ptr<Texture> texture, std::string file) {
    // The same name over new pixels (a picture taken again) is a change too.
    bool changed = texture != texture_ || file != file_;
    texture_ = std::move(texture);
    file_ = std::move(file);
    // With no texture the size becomes zero, and nothing is drawn until a size is set again.
    setTextureRect(texture_ ? Rect(Vec2(), texture_->size()) : Rect());
    if (changed && tracesAppearance()) trace::emit("texture", {{"node", getName()}, {"file", file_}});
}

const std::string& Sprite::getFileName() const { return file_; }

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(RenderQueue& queue, const AffineTransform& nodeToWorld, const DrawState& state) {
    Size size = getContentSize();
    // A fully transparent sprite shows nothing, so it costs no pixels (layers faded in later).
    if (size.width <= 0.f || size.height <= 0.f || state.opacity == 0) return;

    // Without a texture the sprite is a solid rectangle of its colour.
    float u0 = 0.f, u1 = 1.f, vTop = 0.f, vBottom = 1.f;
    if (texture_ && texture_->width() > 0 && texture_->height() > 0) {
        float w = float(texture_->width()), h = float(texture_->height());
        // Texels to 0..1: a rectangle at x 32, 32 wide, in a texture 128 wide gives u from 0.25 to
        // 0.5.
        u0 = rect_.getMinX() / w;
        u1 = rect_.getMaxX() / w;
        vTop = rect_.getMinY() / h;
        vBottom = rect_.getMaxY() / h;
    }
    // Swapping texture coordinates mirrors the picture inside the same corners, so position and
    // bounds stay put.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(vTop, vBottom);

    Color4B color{state.color.r, state.color.g, state.color.b, state.opacity};
    Vertex corners[4] = {
        {nodeToWorld.apply(Vec2(0.f, 0.f)), color, u0, vBottom},
        {nodeToWorld.apply(Vec2(size.width, 0.f)), color, u1, vBottom},
        {nodeToWorld.apply(Vec2(0.f, size.height)), color, u0, vTop},
        {nodeToWorld.apply(Vec2(size.width, size.height)), color, u1, vTop},
    };
    // The queue gets a plain pointer, so the texture must outlive the replay of this frame.
    queue.addQuad(getGlobalZOrder(), texture_.get(), corners);
}

}  // namespace eng
