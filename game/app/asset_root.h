// Where the game's runtime assets are: beside an installed game's prefix (share/pellavine), else
// in the build folder it was built in.
#pragma once

#include <string>

// A file every asset tree of the game holds.
inline constexpr const char* kAssetMarker = "scenes/MainMenu.csb";
// The window's icon, under the assets.
inline constexpr const char* kWindowIcon = "icons/pellavine-64.png";

std::string defaultAssetRoot();
