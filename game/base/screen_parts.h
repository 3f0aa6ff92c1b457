// Pieces that several screens and the activities build themselves from in the very same way.
#pragma once

namespace eng {
class Node;
}

// Blacks out the band above the 640 x 960 design frame that a banner fit frees (the frame is
// pressed down by the fit, so that band would otherwise show whatever lay beneath). It is named
// "cover" and sits at z 20, above everything the screen draws.
void addBannerCover(eng::Node* parent);
