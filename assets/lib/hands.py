"""A hand seen from its back, drawn once for every close view of hands (the hand spa's two hands
on the towel, the wedding ring's hand held up), with its overlays fitting it exactly.

The drawing is y down in a 230 x 300 box: the wrist at the top, the fingers pointing down, the
thumb on the right (the bride's right hand laid palm down with its fingers towards the child, or
turned half round, a left hand held up). A level mirrors or turns the group as it needs.

    body = hands.hand(skin=P.SKIN)                    # SVG shapes, no document
    cream = hands.silhouette(P.CREAM, opacity=0.9)    # the hand's outline filled, for overlays
    for x, y, turn in hands.nails(): ...              # where each nail lies, little finger first
"""

import math

from . import palette as P, svg as S

SIZE = (230, 300)
WRIST = (112, 18)           # the middle of the wrist, where a sleeve or a cuff meets the hand

# The digits, little finger first and the thumb last: (x, y) where it leaves the back of the hand,
# (x, y) of its tip, its width. The fingers fan out a little from the knuckles, with a gap
# between each two, so that the hand reads as a hand and not as a mitten.
FINGERS = (((54, 138), (44, 236), 27), ((88, 142), (84, 268), 30), ((122, 144), (124, 280), 31),
           ((156, 140), (164, 262), 30))
THUMB = ((164, 92), (207, 190), 33)
DIGITS = FINGERS + (THUMB,)
RING_FINGER = 1
NAIL = (11, 15.5)           # a nail's half width and half height
NAIL_COLOUR = P.mix(P.SKIN, P.ROSE, 0.28)


def along(digit, back):
    """The point `back` units from a digit's tip towards its root, and the digit's turn
    (clockwise from pointing straight down)."""
    (x0, y0), (x1, y1), _ = digit
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    return x1 - ux * back, y1 - uy * back, -math.degrees(math.atan2(ux, uy))


def nails():
    """The five nails: (x, y, turn), little finger first."""
    return [along(d, NAIL[1] + 6) for d in DIGITS]


def nail_tips():
    """Where each nail's free edge stands past its fingertip: (x, y, turn)."""
    return [along(d, -1) for d in DIGITS]


def ring_place():
    """Where a ring sits on the ring finger, between its knuckle and its first joint."""
    (x0, y0), (x1, y1), _ = FINGERS[RING_FINGER]
    return x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.3


def _back(grow=0.0):
    """The back of the hand, from the wrist at the top out to the knuckles: wider at the knuckles,
    its outer edge rounder than the thumb's side."""
    g = grow
    return ("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g "
            "C %g %g %g %g %g %g Z" % (
                86 - g, 6 - g,                                            # the wrist, outer side
                64 - g, 50, 34 - g, 84, 38 - g, 146 + g,                  # down the outer edge
                70, 162 + g, 150, 164 + g, 176 + g, 146 + g,              # along the knuckles
                190 + g, 120, 178 + g, 96, 170 + g, 66,                   # up the thumb's side
                156 + g, 40, 140 + g, 20, 138 + g, 6 - g))                # to the wrist


def _digit(digit, grow=0.0):
    """A digit as a round-ended stroke: its path and its width, `grow` wider on every side."""
    (x0, y0), (x1, y1), w = digit
    length = math.hypot(x1 - x0, y1 - y0)
    ex, ey = x1 - (x1 - x0) / length * w / 2, y1 - (y1 - y0) / length * w / 2
    return "M %g %g L %g %g" % (x0, y0, ex, ey), w + 2 * grow


def silhouette(fill, grow=0.0, opacity=None):
    """The hand's shapes filled alike, `grow` wider on every side: cream, a wet sheen."""
    parts = [S.path(_back(grow), fill=fill, stroke=None)]
    for digit in DIGITS:
        d, w = _digit(digit, grow)
        parts.append(S.path(d, fill="none", stroke=fill, width=w, stroke_linecap="round"))
    return S.group(*parts, opacity=opacity)


def nail(x, y, turn, fill, stroke=P.OUTLINE, width=2.5, rx=None, ry=None):
    """A nail: round at its free edge (towards the tip, +y) and squarer at its root."""
    rx, ry = rx or NAIL[0], ry or NAIL[1]
    d = ("M %g %g L %g %g C %g %g %g %g %g %g L %g %g Q %g %g %g %g Z" % (
        x - rx, y - ry * 0.55, x - rx, y + ry * 0.2,
        x - rx, y + ry * 1.05, x + rx, y + ry * 1.05, x + rx, y + ry * 0.2,
        x + rx, y - ry * 0.55, x, y - ry * 1.15, x - rx, y - ry * 0.55))
    return S.path(d, fill=fill, stroke=stroke, width=width, transform="rotate(%g %g %g)" % (turn, x, y))


def hand(skin=P.SKIN, nail_colour=NAIL_COLOUR):
    """The hand with its bare nails: outlined back, each digit outlined on its own so that the
    fingers part from each other and from the thumb, knuckles and joints, a soft sheen."""
    shade = P.SKIN_SHADE
    marks = []
    for (x0, y0), (x1, y1), fw in FINGERS:
        for t in (0.3, 0.6):
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            marks.append(S.path("M %g %g q %g 4 %g 0" % (x - fw * 0.22, y, fw * 0.22, fw * 0.44),
                                fill="none", stroke=shade, width=2.5, stroke_linecap="round"))
        marks.append(S.path("M %g %g q %g -5 %g 0" % (x0 - fw * 0.28, y0 - 6, fw * 0.28, fw * 0.56),
                            fill="none", stroke=shade, width=3, stroke_linecap="round"))
    (tx0, ty0), (tx1, ty1), _ = THUMB
    marks.append(S.path("M %g %g q 6 2 12 -2" % (tx0 + (tx1 - tx0) * 0.55 - 6, ty0 + (ty1 - ty0) * 0.55),
                        fill="none", stroke=shade, width=2.5, stroke_linecap="round"))
    digits = []
    for digit in reversed(DIGITS):
        for grow, colour in ((4, P.OUTLINE), (0, skin)):
            d, w = _digit(digit, grow)
            digits.append(S.path(d, fill="none", stroke=colour, width=w, stroke_linecap="round"))
    shine = "".join(nail(x, y, r, nail_colour) + S.path("M %g %g q %g 5 %g 0" % (x - 6, y + 8, 6, 12), fill="none",
                                                          stroke=P.WHITE, width=2.5,
                                                          transform="rotate(%g %g %g)" % (r, x, y))
                    for x, y, r in nails())
    return "".join([S.path(_back(4), fill=P.OUTLINE, stroke=None), *digits,
                    S.path(_back(-0.5), fill=skin, stroke=None), *marks, shine,
                    S.ellipse(86, 70, 26, 12, fill=P.WHITE, stroke=None, opacity=0.25)])
