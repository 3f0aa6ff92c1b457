// Whether a quad lays its picture's texels one to a pixel, each texel centre on a pixel centre.
// Linear filtering samples such a picture at its texel centres, where it gives the texel itself:
// the rasteriser can then read one texel a pixel instead of four and blend nothing, the same
// picture for far less work (a full-screen background is most of the pixels a frame redraws).
//
// A picture drawn at full alpha that is opaque within a rectangle of its texels shows only its
// own colour at the pixels that sample nothing else: there blending gives what drawing without
// it gives, for a read of every pixel below less.
#pragma once

#include <SDL.h>

#include "../core/pixel_rect.h"

namespace eng {

// A quad as the render queue writes it (BL, BR, TL, TL, BR, TR) in frame pixels, its texture
// coordinates into a picture of width x height texels. Mirrored pictures count; rotated,
// scaled or half-pixel placed ones do not.
bool texelsOnPixels(const SDL_Vertex quad[6], int width, int height);

// A rectangle of frame pixels whose centres, as the quad lays its picture (width x height
// texels) on them, fall within `texels` by more than half a texel on every side: however they are
// filtered they read those texels alone, and they lie inside the quad. Empty unless the quad
// is a sprite's (a parallelogram whose u runs along one side and v along the other), or when
// no such pixels are found. Of the pixels inside the picture's parallelogram it takes the
// upright rectangle between its middle corners: all of them when the quad is upright, a little
// less when it is turned.
PixelRect pixelsReadingOnly(const SDL_Vertex quad[6], int width, int height, const PixelRect& texels);

}  // namespace eng
