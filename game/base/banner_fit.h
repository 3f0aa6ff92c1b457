// The arithmetic of the banner band: how far a screen is pressed down so that a banner of a
// given height in device pixels stays free at the top of the frame.
#pragma once

struct BannerFit {
    int screenHeight = 0;  // the frame's height in device pixels
    float scale = 1.f;     // the layer's vertical scale
};

// The frame height: the view's vertical scale times the window height in pixels, truncated.
int deviceSceneHeight();

// A banner may take at most this part of the screen; the game's buttons live below it.
inline constexpr int kMaxBannerShare = 4;

// Whether a reported banner height leaves the game its screen: at most a quarter of it. Any
// height fits while there is no frame to measure.
bool bannerHeightFits(int bannerHeight, int screenHeight);

// Whether a stored height can make a band at all: above 0 and within its share. A stored
// "scaleY" true beside an absent, zero, negative or oversized "adData" (a stale or edited file)
// counts as no height known, so no banner lies over the game's buttons.
bool bannerHeightUsable(int bannerHeight, int screenHeight);

// 1 - bannerHeight / screenHeight, the height kept within the frame; 1 (no shrinking) while
// there is no frame to measure.
float bannerScale(int bannerHeight, int screenHeight);

// Measures the frame for that banner and writes the three debug lines of a fit.
BannerFit measureBannerFit(int bannerHeight);
