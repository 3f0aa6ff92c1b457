// A rectangle of whole pixels: of a frame, or of a picture's texels.
#pragma once

namespace eng {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // top row first

    bool empty() const { return width <= 0 || height <= 0; }
    long long area() const { return empty() ? 0 : (long long)width * height; }
    bool intersects(const PixelRect& o) const {
        return !empty() && !o.empty() && x < o.x + o.width && o.x < x + width && y < o.y + o.height &&
               o.y < y + height;
    }
    PixelRect unite(const PixelRect& o) const;
    PixelRect intersect(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

}  // namespace eng
