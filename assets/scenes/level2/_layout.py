"""Where level 2's things stand (screen space, y up), shared by the files that must agree: the
shelf and its rings, the trolley the girl pushes and the target box over its basket, the bubble
over her head, the checkout counter and the packing bag."""

# the shelf: four items on the top board, three on the lower one
SHELF = ((110, 672), (245, 672), (380, 672), (515, 672), (178, 512), (320, 512), (462, 512))
TOP_BOARD_Y, LOW_BOARD_Y = 618, 458
ITEM_PX = 100

# the girl, her feet on the floor, a little smaller than the kit
GIRL_AT, GIRL_S = (140, 36), 0.78
# in the girl's own space: the trolley's basket and where its handle meets her right hand
BASKET = (292, 168)            # centre of the wire basket
BASKET_W, BASKET_H = 270, 150
TROLLEY_PX = 72                # an item in the trolley
FALL_PX = 84                   # the item she lifts and lets fall
# the seven places in the basket, back row first (the front row sits lower, in front)
IN_TROLLEY = ((200, 236), (262, 244), (324, 238), (384, 236), (232, 206), (294, 210), (356, 204))


def girl_to_screen(x, y):
    return GIRL_AT[0] + x * GIRL_S, GIRL_AT[1] + y * GIRL_S


TARGET = girl_to_screen(BASKET[0], BASKET[1] + 20)    # the box a dragged item must touch
TARGET_SIZE = (BASKET_W * GIRL_S, BASKET_H * GIRL_S)

BUBBLE = (450, 392)            # the wish bubble's centre
BUBBLE_ITEM_PX = 110

# checkout (the payment panel's own space = screen space once it is in)
COUNTER_TOP = 400
MACHINE = (150, 478)           # tool 0: the tag printer
SLOT = (232, 470)              # where the tag comes out of it
TAG_REST = (310.73, 232.08)    # tool 1: the game always puts the tag back here
SCANNER = (118, 214)           # tool 2
CARD = (548, 70)               # tool 3
BAG = (492, 252)               # the shopping bag on the counter
TILL = (520, 560)
READER = (384, 452)

# packing
PACK_BAG = (320, 540)
PACK_HOMES = ((150, 128), (320, 128), (490, 128))
PACK_SPOTS = ((200, 620), (440, 620), (320, 500))    # the outlines in the bag
PACK_PX = 112
