// Pictures drawn only where they have something to show. Art is cut with room around it (a
// character's legs fill less than half their picture), and blending a fully transparent texel
// still costs the rasteriser a read and a write of the pixel below: a sprite's quad is cut
// down to the texels that are not fully transparent, found once when the picture is uploaded.
//
// The cut keeps one texel more on every side: linear filtering reads the neighbouring texel,
// so a pixel left out samples transparent texels only and would not have changed.
#pragma once

#include <SDL.h>

#include "../core/render_queue.h"
#include "frame_damage.h"

namespace eng {

// The texels of an RGBA picture that are not fully transparent, with a texel more on each
// side (within the picture); the whole picture for other formats; empty when all are clear.
PixelRect usedTexels(const SDL_Surface* picture);

enum class QuadTrim { Unchanged, Trimmed, Nothing };

// Cuts a quad as the render queue writes it (BL, BR, TL, TL, BR, TR) to the used texels of
// its picture (width x height texels). Left unchanged unless it is a sprite's quad: a
// parallelogram of one colour whose u runs along one side and v along the other.
QuadTrim trimQuad(Vertex quad[6], const PixelRect& used, int width, int height);

}  // namespace eng
