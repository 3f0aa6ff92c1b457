"""Where level 7's things stand, shared by the files that must agree: the two hands on the towel,
their ten nails (which the masks, the polish, the long tips and the rough edges lie over) and the
tools' homes. Screen space, y up; hand drawings are y down in their own picture.

The left hand on the screen is her right one: palm down, fingers towards the child, the thumb
towards the middle. The right hand is its mirror about MID_X.
"""

import math

MID_X = 280                 # the hands mirror about this line; the tools' column is right of 540
HAND_SIZE = (230, 300)      # a hand's picture
HAND_AT = (160, 420)        # the centre of the left hand's picture on the screen
WRIST = (112, 18)           # where the sleeve meets the hand, in the picture

# The digits in the picture, little finger first and the thumb last: (x, y) where it leaves the
# back of the hand, (x, y) of its tip, its width. The fingers fan out a little from the knuckles,
# with a gap between each two, so that the hand reads as a hand and not as a mitten.
FINGERS = (((54, 138), (44, 236), 27), ((88, 142), (84, 268), 30), ((122, 144), (124, 280), 31),
           ((156, 140), (164, 262), 30))
THUMB = ((164, 92), (207, 190), 33)
DIGITS = FINGERS + (THUMB,)
NAIL = (11, 15.5)                          # a nail's half width and half height


def _along(digit, back):
    """The point `back` units from a digit's tip towards its root, and the digit's turn (clockwise
    from pointing straight down, the picture's y being down)."""
    (x0, y0), (x1, y1), _ = digit
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    return x1 - ux * back, y1 - uy * back, -math.degrees(math.atan2(ux, uy))


def nails_local():
    """The five nails of the left hand in its picture: (x, y, turn), little finger first."""
    return [_along(d, NAIL[1] + 6) for d in DIGITS]


def tip_local():
    """Where each nail's free edge stands past the fingertip, in the picture: (x, y, turn)."""
    return [_along(d, -1) for d in DIGITS]


def to_screen(x, y, right=False):
    """A point of the left hand's picture on the screen, or of the right hand's (its mirror)."""
    sx = HAND_AT[0] - HAND_SIZE[0] / 2 + x
    sy = HAND_AT[1] + HAND_SIZE[1] / 2 - y
    return (2 * MID_X - sx, sy) if right else (sx, sy)


def hand_at(right=False):
    return (2 * MID_X - HAND_AT[0], HAND_AT[1]) if right else HAND_AT


def ten(points):
    """The left hand's five, then the right hand's five mirrored (thumb first, so that a tool
    going along them travels from one little finger to the other), on the screen with their turns
    (clockwise in screen space)."""
    left = [(*to_screen(x, y), r) for x, y, r in points]
    right = [(*to_screen(x, y, True), -r) for x, y, r in reversed(points)]
    return left + right


NAILS = ten(nails_local())          # (x, y, turn) on the screen
TIPS = ten(tip_local())

# The overlays' boxes on the screen: the polish of one hand, the old polish of both
NAIL_PAD = 8


def box_of(points, rx, ry, pad=NAIL_PAD):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return (min(xs) - rx - pad, min(ys) - ry - pad, max(xs) + rx + pad, max(ys) + ry + pad)


LEFT_NAILS_BOX = box_of(NAILS[:5], 19, 19)
BOTH_NAILS_BOX = box_of(NAILS, 19, 19)

# the girl behind the table: her origin (the feet, hidden by it) and scale
GIRL_AT, GIRL_S = (MID_X, 414), 1.0
TABLE_EDGE = 604            # the far edge of the table; she is hidden below it

# the first panel's tools in the column on the right (the game puts the cream and the towel
# back at theirs, at their small scale)
CREAM_HOME, CREAM_SCALE = (600.43, 784.53), 0.34
SHOWER_HOME = (594, 690)
TOWEL_HOME, TOWEL_SCALE = (594.54, 587.63), 0.2
CLIPPER_HOME = (594, 490)
FILE_HOME = (594, 392)
# the second panel's
BOWL_HOME = (594, 690)
REMOVER_HOME = (605.01, 463.8)
COTTON_HOME = (594.44, 492.61)
BRUSH_HOME = (576.44, 482.45)
GRID_AT, GRID_BELOW = (MID_X + 40, 104), -170
BELOW = -150
AWAY_X = 760

# the soaking bowl's front over the fingers, and its water line
BOWL_AT = (MID_X, 296)
CLOCK_AT = (492, 744)
FISHBOWL_AT = (104, 680)
