// Plain value types of the 2D world: points, sizes, rectangles and affine transforms.
// Design space is 640 x 960 with the origin at the bottom left; rotation is in degrees,
// positive turning clockwise on screen.
#pragma once

#include <algorithm>
#include <cmath>

namespace eng {

// Supplies the small value types that geometry is computed with: vectors, sizes, rectangles and
// 2x3 matrices. They own nothing and are copied freely. A matrix maps points or whole rectangles,
// and matrices are chained with concat and undone with inverted. Equality, where offered, compares
// floats exactly.
struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }

    // Edges count as inside, so a touch exactly on a button's border still hits it.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& r) const {
        // Rectangles that only touch count as intersecting: one ending at x = 10 meets one
        // starting at x = 10 if their heights overlap or touch.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
};

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct AffineTransform {
    // The defaults form the identity, which is what identity() and the fallback in inverted()
    // return through an empty {}.
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    static constexpr AffineTransform identity() { return {}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const {
        // After a rotation any corner may be the outermost, so all four are mapped. A unit square
        // turned by 45 degrees gets a box about 1.414 wide.
        Vec2 p0 = apply(Vec2(r.getMinX(), r.getMinY()));
        Vec2 p1 = apply(Vec2(r.getMaxX(), r.getMinY()));
        Vec2 p2 = apply(Vec2(r.getMinX(), r.getMaxY()));
        Vec2 p3 = apply(Vec2(r.getMaxX(), r.getMaxY()));
        float minX = std::min({p0.x, p1.x, p2.x, p3.x});
        float maxX = std::max({p0.x, p1.x, p2.x, p3.x});
        float minY = std::min({p0.y, p1.y, p2.y, p3.y});
        float maxY = std::max({p0.y, p1.y, p2.y, p3.y});
        return {minX, minY, maxX - minX, maxY - minY};
    }

    // This transform followed by `then`.
    constexpr AffineTransform concat(const AffineTransform& then) const {
        // Order matters. Scaling by 2 and then moving by 5 takes x = 1 to 7; moving first and then
        // scaling takes it to 12.
        return {a * then.a + b * then.c,        a * then.b + b * then.d,
                c * then.a + d * then.c,        c * then.b + d * then.d,
                tx * then.a + ty * then.c + then.tx, tx * then.b + ty * then.d + then.ty};
    }

    AffineTransform inverted() const {
        float det = a * d - b * c;
        // A flattened transform, such as one with zero scale, has no inverse; the caller gets the
        // identity and no sign of it.
        if (det == 0.f) return {};
        float inv = 1.f / det;
        // For a = d = 2 and tx = 10 the determinant is 4, giving a scale of 0.5 and a tx of -5: x
        // = 2 maps to 14, and 14 maps back to 2.
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
};

}  // namespace eng
