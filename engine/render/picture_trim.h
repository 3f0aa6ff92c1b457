// Pictures drawn only where they have something to show. Art is cut with room around it (a
// character's legs fill less than half their picture), and blending a fully transparent texel
// still costs the rasteriser a read and a write of the pixel below: a sprite's quad is cut
// down to the texels that are not fully transparent (used_texels.h), found when the picture
// is decoded.
//
// The cut keeps one texel more on every side: linear filtering reads the neighbouring texel,
// so a pixel left out samples transparent texels only and would not have changed.
#pragma once

#include <span>
#include <vector>

#include "../core/pixel_rect.h"
#include "../core/render_queue.h"

namespace eng {

enum class QuadTrim { Unchanged, Trimmed, Nothing };

// Cuts a quad as the render queue writes it (BL, BR, TL, TL, BR, TR) to the used texels of
// its picture (width x height texels). Left unchanged unless it is a sprite's quad: a
// parallelogram of one colour whose u runs along one side and v along the other.
QuadTrim trimQuad(Vertex quad[6], const PixelRect& used, int width, int height);

// Cuts triangles (three vertices each) to where their texture coordinates lie within the texels
// `kept` of a width x height picture, and appends the pieces to `out` as triangles: a picture
// that keeps only those texels is drawn from them alone, and outside them it was clear.
void clipToTexels(std::span<const Vertex> triangles, const PixelRect& kept, int width, int height,
                  std::vector<Vertex>& out);

}  // namespace eng
