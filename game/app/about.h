// What the program says of itself in --help and --version, and where its home is; the desktop
// files under dist/ carry the same home page.
#pragma once

#include "engine/app/command_line.h"

inline constexpr const char* kHomePage = "https://pellavine.example";

inline eng::ProgramAbout programAbout() {
    return {
        .summary = "A wedding-day salon for young children, in ten activities.",
        .bugReport = std::string(kHomePage) + "/bugs/",
        .homePage = kHomePage,
        .copyright = "Copyright (C) 2027 Pellavine Studio",
        .licence = "Licence: proprietary; you may play the game, but not copy or change it.\n"
                   "There is NO WARRANTY, to the extent permitted by law.",
    };
}
