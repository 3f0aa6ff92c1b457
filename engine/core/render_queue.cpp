#include "render_queue.h"

#include <algorithm>

namespace eng {

void RenderQueue::addQuad(float globalZ, const Texture* texture, const Vertex corners[4]) {
    // Corners arrive BL, BR, TL, TR; the two triangles share the BR-TL diagonal.
    addTriangles(globalZ, texture,
                 {corners[0], corners[1], corners[2], corners[2], corners[1], corners[3]});
}

void RenderQueue::addTriangles(float globalZ, const Texture* texture, std::vector<Vertex> vertices) {
    commands_.push_back(DrawCommand{globalZ, next_++, texture, std::move(vertices)});
}

void RenderQueue::sort() {
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const DrawCommand& a, const DrawCommand& b) { return a.globalZ < b.globalZ; });
}

}  // namespace eng
