"""Where level 7's things stand, shared by the files that must agree: the two hands on the towel,
their ten nails (which the masks, the polish, the long tips and the rough edges lie over) and the
tools' homes. Screen space, y up; hand drawings are y down in their own picture.

The left hand on the screen is her right one: palm down, fingers towards the child, the thumb
towards the middle. The right hand is its mirror about MID_X.
"""

from lib import hands

MID_X = 280                 # the hands mirror about this line; the tools' column is right of 540
HAND_SIZE = hands.SIZE      # a hand's picture
HAND_AT = (160, 420)        # the centre of the left hand's picture on the screen
WRIST = hands.WRIST         # where the sleeve meets the hand, in the picture

NAIL = hands.NAIL


def nails_local():
    """The five nails of the left hand in its picture: (x, y, turn), little finger first."""
    return hands.nails()


def tip_local():
    """Where each nail's free edge stands past the fingertip, in the picture: (x, y, turn)."""
    return hands.nail_tips()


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
CLIPPER_HOME = (578, 490)     # a little left of the column's middle: turned, they are wide
FILE_HOME = (578, 392)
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
