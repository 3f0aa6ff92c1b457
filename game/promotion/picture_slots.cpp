/*
 * Cuts one cell out of a sheet by texture pixels, or by the slot's measures while no texture is
 * there.
 */
#include "promotion/picture_slots.h"

#include "engine/core/sprite.h"
#include "engine/core/texture.h"

void showSlotCell(eng::Sprite* sprite, const PictureSlot& slot, int column, int row) {
    eng::Size cellInSlot(slot.width / float(slot.columns), slot.height / float(slot.rows));
    eng::Size cell = cellInSlot;
    if (const auto& texture = sprite->getTexture(); texture && texture->width() > 0 && texture->height() > 0)
        cell = eng::Size(float(texture->width()) / float(slot.columns), float(texture->height()) / float(slot.rows));
    sprite->setTextureRect(eng::Rect(cell.width * float(column), cell.height * float(row), cell.width, cell.height));
    // A 480 x 480 thumbnail sheet has 240 x 240 cells, still shown at 120 x 120.
    sprite->setContentSize(cellInSlot);
}
