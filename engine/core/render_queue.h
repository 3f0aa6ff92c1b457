// What a frame draws, in an order the renderer can replay: textured triangles with per-vertex
// colour, grouped by global z-order. Nodes fill it while the tree is visited; the renderer in
// render/ sorts it stably by global z-order and hands it to the GPU.
#pragma once

#include <cstdint>
#include <utility>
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
    uint64_t order = 0;          // visit order, keeps ties stable
    const Texture* texture = nullptr;  // null draws untextured (solid) triangles
    std::vector<Vertex> vertices;      // triangles: 3 vertices each
    bool additive = false;             // adds its light to what is below (glows)
};

class RenderQueue {
public:
    // Adds a quad; corners in the order bottom-left, bottom-right, top-left, top-right.
    void addQuad(float globalZ, const Texture* texture, const Vertex corners[4]);
    void addTriangles(float globalZ, const Texture* texture, std::vector<Vertex> vertices);
    void addTriangles(float globalZ, const Texture* texture, std::vector<Vertex> vertices, bool additive) {
        addTriangles(globalZ, texture, std::move(vertices));
        commands_.back().additive = additive;
    }

    void clear() { commands_.clear(); next_ = 0; }
    // Stable sort by global z-order; call once before replaying.
    void sort();
    const std::vector<DrawCommand>& commands() const { return commands_; }

private:
    std::vector<DrawCommand> commands_;
    uint64_t next_ = 0;
};

// What a parent passes down while visiting: the cascaded opacity and colour.
struct DrawState {
    uint8_t opacity = 255;
    Color3B color = Color3B::white();
};

}  // namespace eng
