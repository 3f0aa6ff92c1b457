// Whether a file from outside (a download) is a picture the game may show: a PNG or a JPEG by
// its own header, whose header size is within the given bounds, and that decodes in full. The
// size is read before anything is decoded, so a picture that claims to be huge costs nothing.
#pragma once

#include <string>

namespace eng {

struct PictureCheck {
    bool ok = false;
    int width = 0, height = 0;  // from the header, when it could be read
    std::string why;            // "" when ok
};

PictureCheck checkPicture(const std::string& path, int maxWidth, int maxHeight);

// The header alone: a PNG's or a JPEG's size, or none (false).
bool readPictureSize(const std::string& bytes, int& width, int& height);

}  // namespace eng
