// How the desktop host behaves for a run.
#pragma once

struct HostSettings {
    enum class Mode { Normal, Silent, NoAds };
    Mode mode = Mode::Normal;
    int bannerHeight = 100;     // device pixels
    float bannerDelay = 0.3f;   // seconds until the banner's height is reported
    float advertSeconds = 5.f;  // seconds until the advertisement closes by itself
};
