/*
 * Vertices are appended to one pool, and each command remembers its place there as an index,
 * because growing the pool may move it in memory.
 */
#include "render_queue.h"

#include <algorithm>

namespace eng {

void RenderQueue::addQuad(float globalZ, const Texture* texture, const Vertex corners[4]) {
    // Corners arrive BL, BR, TL, TR; the two triangles share the BR-TL diagonal.
    Vertex* out = addTriangles(globalZ, texture, 6);
    out[0] = corners[0];
    out[1] = corners[1];
    out[2] = corners[2];
    out[3] = corners[2];
    out[4] = corners[1];
    out[5] = corners[3];
}

Vertex* RenderQueue::addTriangles(float globalZ, const Texture* texture, size_t count, bool additive) {
    // The size before growing is where the new vertices start: a quad added after one triangle
    // gets first 3 and count 6.
    auto first = uint32_t(vertices_.size());
    vertices_.resize(vertices_.size() + count);
    commands_.push_back(DrawCommand{globalZ, next_++, texture, first, uint32_t(count), additive});
    return vertices_.data() + first;
}

void RenderQueue::addTriangles(float globalZ, const Texture* texture, std::initializer_list<Vertex> vertices,
                               bool additive) {
    std::copy(vertices.begin(), vertices.end(), addTriangles(globalZ, texture, vertices.size(), additive));
}

void RenderQueue::clear() {
    commands_.clear();
    vertices_.clear();
    next_ = 0;
}

// Only the commands move, so each firstVertex stays valid, and equal globalZ keeps the order of
// adding.
void RenderQueue::sort() {
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const DrawCommand& a, const DrawCommand& b) { return a.globalZ < b.globalZ; });
}

}  // namespace eng
