// What a frame draws, in an order the renderer can replay: textured triangles with per-vertex
// colour, grouped by global z-order. Nodes fill it while the tree is visited; the renderer in
// render/ sorts it stably by global z-order and hands it to the GPU.
//
// Every command's vertices live in one pool that keeps its capacity from frame to frame, so a
// steady scene allocates nothing while it is drawn.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "color.h"
#include "math.h"

namespace eng {

class Texture;

struct Vertex {
    Vec2 position;  // design space
    Color4B color;  // premultiplied by nothing: straight alpha
    float u = 0.f, v = 0.f;
};

struct DrawCommand {
    float globalZ = 0.f;
    uint64_t order = 0;                // visit order, keeps ties stable
    const Texture* texture = nullptr;  // null draws untextured (solid) triangles
    uint32_t firstVertex = 0;          // triangles: 3 vertices each, in the queue's pool
    uint32_t vertexCount = 0;
    bool additive = false;             // adds its light to what is below (glows)
};

class RenderQueue {
public:
    // Adds a quad; corners in the order bottom-left, bottom-right, top-left, top-right.
    void addQuad(float globalZ, const Texture* texture, const Vertex corners[4]);
    // Adds a command of `count` vertices and returns where to write them; the place is good
    // until the next command is added.
    Vertex* addTriangles(float globalZ, const Texture* texture, size_t count, bool additive = false);
    void addTriangles(float globalZ, const Texture* texture, std::initializer_list<Vertex> vertices,
                      bool additive = false);

    void clear();
    // Stable sort by global z-order; call once before replaying.
    void sort();
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::span<const Vertex> verticesOf(const DrawCommand& command) const {
        return {vertices_.data() + command.firstVertex, command.vertexCount};
    }

private:
    std::vector<DrawCommand> commands_;
    std::vector<Vertex> vertices_;
    uint64_t next_ = 0;
};

// What a parent passes down while visiting: the cascaded opacity and colour.
struct DrawState {
    uint8_t opacity = 255;
    Color3B color = Color3B::white();
};

}  // namespace eng
