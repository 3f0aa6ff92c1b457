// A plain one-colour picture of a known size, written where a test wants the game to read one
// (a thumbnail, an item, a photo).
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

inline void writePng(const std::filesystem::path& file, int width, int height) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 240, 160, 200, 255));
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}
