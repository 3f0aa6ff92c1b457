// The places the three downloaded pictures are shown in, in picture pixels as the panels lay
// them out: the exit picture's 2 x 2 sheet of 200 x 200 app icons, the thumbnail strip's 2 x 2
// sheet of 120 x 120 cells, and the promotion popup's poster. A picture is taken only when each
// side is from its slot's to twice that, so that it is neither a speck nor a decode that holds
// up a frame, and it is drawn scaled into its slot whatever its size within those bounds.
#pragma once

namespace eng {
class Sprite;
struct Rect;
}  // namespace eng

struct PictureSlot {
    float width, height;
    int columns = 1, rows = 1;  // a sheet of cells, read left to right, top to bottom

    bool fits(int pictureWidth, int pictureHeight) const {
        return pictureWidth >= width && pictureWidth <= 2 * width && pictureHeight >= height &&
               pictureHeight <= 2 * height;
    }
};

inline constexpr PictureSlot kExitPictureSlot{400.f, 400.f, 2, 2};
inline constexpr PictureSlot kThumbnailSlot{240.f, 240.f, 2, 2};
inline constexpr PictureSlot kPosterSlot{480.f, 640.f};

// Shows cell (column, row) of the sprite's picture, the picture's own size divided into the
// slot's cells, at the size that cell has in the slot.
void showSlotCell(eng::Sprite* sprite, const PictureSlot& slot, int column, int row);
