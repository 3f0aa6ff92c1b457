/*
 * Both methods work on edges, right and bottom exclusive: x 2, width 3 and x 4, width 4 unite to x
 * 2, width 6 and intersect to x 4, width 1.
 */
#include "pixel_rect.h"

#include <algorithm>

namespace eng {

PixelRect PixelRect::unite(const PixelRect& o) const {
    // An empty rectangle must not stretch the result to its corner.
    if (empty()) return o;
    if (o.empty()) return *this;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::intersect(const PixelRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
