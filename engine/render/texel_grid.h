// Whether a quad lays its picture's texels one to a pixel, each texel centre on a pixel centre.
// Linear filtering samples such a picture at its texel centres, where it gives the texel itself:
// the rasteriser can then read one texel a pixel instead of four and blend nothing, the same
// picture for far less work (a full-screen background is most of the pixels a frame redraws).
#pragma once

#include <SDL.h>

namespace eng {

// A quad as the render queue writes it (BL, BR, TL, TL, BR, TR) in frame pixels, its texture
// coordinates into a picture of width x height texels. Mirrored pictures count; rotated,
// scaled or half-pixel placed ones do not.
bool texelsOnPixels(const SDL_Vertex quad[6], int width, int height);

}  // namespace eng
