// The arithmetic of the banner band: how far a screen is pressed down so that a banner of a
// given height in device pixels stays free at the top of the frame.
#pragma once

struct BannerFit {
    int screenHeight = 0;  // the frame's height in device pixels
    float scale = 1.f;     // the layer's vertical scale
};

// The frame height: the view's vertical scale times the window height in pixels, truncated.
int deviceSceneHeight();

// 1 - bannerHeight / screenHeight, the height kept within the frame; 1 (no shrinking) while
// there is no frame to measure.
float bannerScale(int bannerHeight, int screenHeight);

// Measures the frame for that banner and writes the three debug lines of a fit.
BannerFit measureBannerFit(int bannerHeight);
