// The desktop's name for the game's window, given before anything of the game has loaded.
#pragma once

inline constexpr const char* kWindowTitle = "Pellavine";
