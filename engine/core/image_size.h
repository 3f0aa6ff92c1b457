// The pixel size a picture file declares, read from its header without decoding it, so that a
// picture too large to keep can be refused before it takes the memory.
#pragma once

#include <string>

namespace eng {

enum class ImageKind { Unknown, Png, Jpeg };

// PNG and JPEG; Unknown for any other kind of file or a header that cannot be read.
ImageKind readImageSize(const std::string& path, int& width, int& height);

}  // namespace eng
