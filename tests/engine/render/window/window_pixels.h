// What a window shows on the X server, read back from the server itself (not from GL).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

// Whether the window's width x height pixels from (x, y) are those RGB values (RGBA, top row first).
bool windowShowsPixels(SDL_Window* window, const std::vector<uint8_t>& rgba, int width, int height, int x = 0,
                       int y = 0);
