// The part of a picture worth keeping. Much of the art is a full canvas around a small drawing
// (a signature on a 400 x 480 sheet, a character's legs in less than half their picture): the
// texels outside the drawing are fully transparent, and a GL driver without a GPU keeps every
// texel of a texture in the process's own memory. Such a picture keeps, and uploads, only the
// rectangle of its texels that are not fully transparent.
//
// The rectangle has one texel more on every side (within the picture): linear filtering at the
// drawing's edge reads that neighbour, and a copy clamped at its edge then samples exactly what
// the whole picture gave there. Beyond it every texel was clear, as the copy's clamped edge is.
#pragma once

#include <SDL.h>

#include "pixel_rect.h"

namespace eng {

// The texels of an RGBA picture that are not fully transparent, with a texel more on each
// side (within the picture); the whole picture for other formats; empty when all are clear.
PixelRect usedTexels(const SDL_Surface* picture);

// The largest rectangle of texels of that alpha of an RGBA picture that lies within `used`;
// empty for other formats, or when there is no such texel. Inside one of fully opaque texels
// a picture drawn at full alpha covers what lies below, and blending it there would only give
// its own colour; inside one of clear texels it leaves what lies below as it was.
PixelRect plainTexels(const SDL_Surface* picture, const PixelRect& used, uint8_t alpha);

// The texels a width x height picture keeps, given its used texels: the whole picture unless
// that saves an eighth of it or more (a copy that saves less is not worth cutting every other
// shape drawn from it, such as a particle's quad, each frame); its first texel, which is clear,
// when none is used.
PixelRect texelsToKeep(const PixelRect& used, int width, int height);

// The picture's texels of `kept`, as an RGBA picture of their size: the picture itself when that
// is all of it, else a copy (the picture is freed). Null if out of memory.
SDL_Surface* keepTexels(SDL_Surface* picture, const PixelRect& kept);

}  // namespace eng
