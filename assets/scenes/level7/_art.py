"""Level 7's pictures: the hands and what lies over them (cream, the wet sheen, old and new
polish, the long tips and the rough edges the clipper leaves), the table, the towel, the wall,
the soaking bowl and the little things of the scene. Each returns (svg_text, (w, h)).

The hand overlays are drawn from the same shapes as the hand, so that they fit it exactly: the
cream and the polish of the right hand are the left hand's pictures flipped.
"""

from lib import hands, palette as P, svg as S

from scenes.level7 import _layout as L

_doc = S.sized_doc
NAIL = hands.NAIL_COLOUR
OLD_POLISH = "#b3567e"
ROBE = P.mix(P.LAVENDER, P.WHITE, 0.35)
TOWEL = P.SKY
WATER = P.mix(P.SKY, P.BLUE, 0.35)
# the five polishes, in the order of the colour bottles ("HandSpa/1.png" ... "5.png")
POLISH = ("#ff6fa0", "#e8435a", "#a77be8", "#4fa9e8", "#ffb02e")


# --- the hand ----------------------------------------------------------------------------------

def _silhouette(fill, opacity=None):
    return hands.silhouette(fill, opacity=opacity)


_nail_shape = hands.nail


def hand(skin=P.SKIN):
    """The left hand on the screen (her right), palm down, fingers to the child: bare nails."""
    return _doc(*L.HAND_SIZE, hands.hand(skin, NAIL))


def cream(color=P.CREAM):
    """Hand cream over the whole hand: a thick white layer with swirls and dollops."""
    w, h = L.HAND_SIZE
    swirls = "".join(S.path(d, fill="none", stroke=P.WHITE, width=6, stroke_linecap="round")
                     for d in ("M 60 60 q 30 -24 60 0 t 60 0", "M 50 104 q 26 -18 52 0 t 52 0",
                               "M 90 34 q 20 -10 40 0"))
    blobs = "".join(S.ellipse(x, y, rx, ry, fill=P.WHITE, stroke=P.GREY, width=2.5)
                    for x, y, rx, ry in ((72, 80, 16, 11), (140, 90, 14, 10), (108, 138, 12, 8),
                                         (52, 196, 9, 7), (130, 230, 10, 7), (200, 170, 9, 7)))
    return _doc(w, h, _silhouette(color, opacity=0.93), swirls, blobs)


def _both_hands(draw):
    """A picture over both hands: draw(transform) gives one hand's shapes in its own space;
    the left hand is drawn as it is, the right one mirrored."""
    x0 = L.hand_at()[0] - L.HAND_SIZE[0] / 2
    x1 = L.hand_at(True)[0] + L.HAND_SIZE[0] / 2
    w, h = x1 - x0, L.HAND_SIZE[1]
    left = S.group(draw(), transform="translate(%g 0)" % (L.hand_at()[0] - L.HAND_SIZE[0] / 2 - x0))
    right = S.group(draw(), transform="translate(%g 0) scale(-1 1)" % (x1 - x0))
    return _doc(round(w), h, left, right)


def both_hands_box():
    """The screen box (x0, y0, x1, y1) of a picture made by _both_hands."""
    x0 = L.hand_at()[0] - L.HAND_SIZE[0] / 2
    x1 = L.hand_at(True)[0] + L.HAND_SIZE[0] / 2
    y0 = L.HAND_AT[1] - L.HAND_SIZE[1] / 2
    return x0, y0, x1, y0 + L.HAND_SIZE[1]


def wet():
    """Both hands wet from the shower: a blue sheen, bright streaks and water drops."""
    def one():
        drops = "".join(S.path("M %g %g q -7 10 0 14 q 7 -4 0 -14 Z" % (x, y), fill=P.lighter(P.BLUE, 0.3), width=2.5)
                        for x, y in ((60, 50), (120, 40), (160, 96), (84, 120), (48, 180), (132, 214), (176, 150)))
        streaks = "".join(S.path(d, fill="none", stroke=P.WHITE, width=5, stroke_linecap="round", opacity=0.8)
                          for d in ("M 50 70 q 20 -20 50 -24", "M 120 120 q 20 -10 40 -4", "M 90 200 l 0 30"))
        return _silhouette(P.mix(P.SKY, P.WHITE, 0.45), opacity=0.5) + streaks + drops
    return _both_hands(one)


def _nails_doc(box, points, draw):
    """A picture over some nails: box is its screen box, points the nails on the screen."""
    x0, y0, x1, y1 = box
    w, h = round(x1 - x0), round(y1 - y0)
    shapes = "".join(draw(x - x0, y1 - y, r) for x, y, r in points)
    return _doc(w, h, shapes)


def polish(color):
    """New polish on the left hand's five nails, glossy: "HandSpa/k.png"."""
    def nail(x, y, r):
        return (_nail_shape(x, y, r, color, width=3, rx=L.NAIL[0] + 1, ry=L.NAIL[1] + 1) +
                S.ellipse(x - 4, y - 5, 3, 7, fill=P.WHITE, stroke=None, opacity=0.75,
                          transform="rotate(%g %g %g)" % (r, x, y)))
    return _nails_doc(L.LEFT_NAILS_BOX, L.NAILS[:5], nail)


def old_polish():
    """Old, chipped polish on all ten nails: a dull colour with bare bites out of its edges."""
    def nail(x, y, r):
        bites = "".join(S.circle(x + dx, y + dy, rr, fill=NAIL, stroke=None)
                        for dx, dy, rr in ((7, 11, 5), (-6, 13, 4), (-9, -4, 3)))
        return S.group(_nail_shape(x, y, r, OLD_POLISH, width=3, rx=L.NAIL[0] + 1, ry=L.NAIL[1] + 1), bites,
                       transform="rotate(%g %g %g)" % (r, x, y))
    return _nails_doc(L.BOTH_NAILS_BOX, L.NAILS, nail)


def long_tip():
    """A nail grown too long: the pale free edge that stands past the fingertip."""
    return _doc(34, 26, S.ellipse(17, 13, 13, 9, fill=P.IVORY, width=3),
                S.path("M 8 10 q 9 -5 18 0", fill="none", stroke=P.GREY, width=2))


def rough_edge():
    """The jagged edge a clipped nail has until it is filed."""
    return _doc(34, 16, S.path("M 4 8 l 4 -4 l 4 6 l 4 -6 l 4 6 l 4 -6 l 4 6 l 4 -4", fill="none",
                               stroke=P.OUTLINE, width=2.5, stroke_linejoin="round"))


def sleeve():
    """Her robe's sleeve, from a round shoulder at the top down to a fluffy cuff at the wrist (the
    bottom), a little narrower at the cuff; the wrist is at 0.11 of its height from the bottom."""
    shade = P.darker(ROBE, 0.08)
    return _doc(84, 180,
                S.path("M 14 30 Q 14 6 42 6 Q 70 6 70 30 L 68 150 L 16 150 Z", fill=ROBE, width=4),
                S.path("M 28 34 Q 30 90 32 142", fill="none", stroke=shade, width=4, stroke_linecap="round"),
                S.rect(6, 136, 72, 34, r=16, fill=P.WHITE, width=4),
                S.path("M 16 154 q 7 -7 13 0 t 13 0 t 13 0 t 13 0", fill="none", stroke=P.GREY, width=2.5))


# --- the room ------------------------------------------------------------------------------------

WALL_H = 962 - L.TABLE_EDGE    # the wall is only drawn where the table does not cover it


def wall():
    """The salon wall above the table: soft lilac stripes above a band of dots."""
    dots = "".join(S.circle(x, 250, 5, fill=P.lighter(P.LILAC, 0.3), stroke=None) for x in range(20, 640, 48))
    stripes = "".join(S.rect(x, 0, 24, 240, fill=P.lighter(P.LAVENDER, 0.35), stroke=None) for x in range(0, 640, 64))
    return _doc(640, WALL_H, S.rect(0, 0, 640, WALL_H, fill=P.LAVENDER, stroke=None), stripes,
                S.rect(0, 236, 640, 28, fill=P.lighter(P.LAVENDER, 0.55), stroke=None), dots)


def table():
    """The table top the hands rest on, seen from above, its far edge along the top."""
    w, h = 640, L.TABLE_EDGE + 14
    wood = P.mix(P.PEACH, P.CORAL, 0.15)
    grain = "".join(S.path("M 0 %d q 160 -10 320 0 t 320 0" % y, fill="none", stroke=P.darker(wood, 0.08), width=3)
                    for y in range(60, h, 90))
    return _doc(w, h, S.rect(-10, 0, w + 20, h + 10, fill=wood, stroke=None), grain,
                S.rect(-10, 0, w + 20, 16, fill=P.darker(wood, 0.12), stroke=None),
                S.path("M 0 16 L 640 16", fill="none", stroke=P.OUTLINE, width=4))


def towel_spread(color=TOWEL):
    """A bath towel spread flat under the hands, a stripe at each end and a fringe."""
    w, h = 520, 420
    stripe = P.WHITE
    fringe = "".join(S.path("M %d %d l 0 10" % (x, y), fill="none", stroke=P.darker(color, 0.2), width=3)
                     for x in range(30, w - 20, 14) for y in (4, h - 14))
    return _doc(w, h, fringe,
                S.rect(12, 12, w - 24, h - 24, r=20, fill=color, width=4),
                S.rect(12, 44, w - 24, 18, fill=stripe, stroke=None, opacity=0.9),
                S.rect(12, h - 62, w - 24, 18, fill=stripe, stroke=None, opacity=0.9),
                S.rect(30, 80, w - 60, h - 160, r=14, fill="none", stroke=P.lighter(color, 0.4), width=3,
                       stroke_dasharray="8 8"))


def tool_shelf():
    """The column on the right where the tools wait: a rounded glass shelf."""
    return _doc(100, 540, S.rect(6, 6, 88, 528, r=30, fill=P.lighter(P.MINT, 0.4), width=4, opacity=0.95),
                S.path("M 22 30 L 22 500", fill="none", stroke=P.WHITE, width=6, opacity=0.6))


def fishbowl():
    """A round fishbowl on the wall's ledge: the water the room's little loop moves in."""
    return _doc(130, 130,
                S.circle(65, 70, 55, fill=P.lighter(P.SKY, 0.4), width=4, opacity=0.9),
                S.path("M 14 60 Q 65 48 116 60 L 112 96 Q 65 130 18 96 Z", fill=P.SKY, stroke=None, opacity=0.8),
                S.rect(34, 10, 62, 14, r=6, fill=P.lighter(P.SKY, 0.6), width=4),
                S.rect(30, 118, 70, 8, r=4, fill=P.LEAF, width=3),
                S.gloss(40, 48, 10, 18))


def fish(color=P.CORAL):
    return _doc(56, 36, S.path("M 36 17 L 50 6 L 50 28 Z", fill=color, width=3),
                S.ellipse(22, 17, 18, 12, fill=color, width=3), S.circle(13, 14, 2.6, fill=P.OUTLINE, stroke=None))


def bubble(r=14):
    d = 2 * r + 8
    return _doc(d, d, S.circle(d / 2, d / 2, r, fill=P.WHITE, stroke=P.lighter(P.BLUE, 0.2), width=2.5, opacity=0.85),
                S.gloss(d / 2 - r * 0.35, d / 2 - r * 0.4, r * 0.3, r * 0.2, opacity=0.9))


def soak_bowl():
    """The big glass bowl of warm water the hands soak in, seen from the front: its water (which
    the fingers show through) and its rim."""
    w, h = 540, 280
    return _doc(w, h,
                S.path("M 14 60 L %d 60 C %d 200 %d 270 270 270 C %d 270 24 200 14 60 Z" % (w - 14, w - 20, w - 120, 120),
                       fill=WATER, width=5, opacity=0.55),
                S.ellipse(w / 2, 60, w / 2 - 14, 34, fill="none", width=5),
                S.path("M 60 110 C 80 180 130 220 190 240", fill="none", stroke=P.WHITE, width=8, opacity=0.6))


def ripple():
    """The water's surface in the bowl, a wavy light line."""
    return _doc(500, 30, S.path("M 8 15 q 30 -10 60 0 t 60 0 t 60 0 t 60 0 t 60 0 t 60 0 t 60 0 t 60 0", fill="none",
                                stroke=P.WHITE, width=6, stroke_linecap="round", opacity=0.9))


def clock_hand():
    """The clock's one hand, turning on its foot (the anchor at the bottom)."""
    return _doc(14, 50, S.path("M 7 44 L 7 8", fill="none", width=5, stroke_linecap="round"))


def colour_card():
    """The card the five polish bottles stand on."""
    return _doc(540, 160, S.rect(6, 6, 528, 148, r=36, fill=P.WHITE, width=4),
                S.rect(20, 118, 500, 20, r=10, fill=P.lighter(P.LAVENDER, 0.3), stroke=None))


def spray():
    """Water streaming down from the shower head: a fan of falling streaks and drops."""
    streaks = "".join(S.path("M %g 6 L %g 108" % (x, x + (x - 48) * 0.4), fill="none", stroke=P.lighter(P.BLUE, 0.35),
                             width=4, stroke_linecap="round", stroke_dasharray="14 10", opacity=0.85)
                      for x in (22, 35, 48, 61, 74))
    drops = "".join(S.path("M %g %g q -6 9 0 13 q 6 -4 0 -13 Z" % (x, y), fill=P.lighter(P.BLUE, 0.2), width=2.5)
                    for x, y in ((14, 40), (82, 36), (30, 78), (66, 84), (48, 100)))
    return _doc(96, 120, streaks, drops)


def ledge():
    """The little wall shelf the clock stands on when it comes."""
    return _doc(110, 26, S.rect(6, 6, 98, 14, r=7, fill=P.PEACH, width=4))


def cheek():
    return _doc(44, 28, S.ellipse(22, 14, 18, 10, fill=P.CHEEK, stroke=None, opacity=0.8))


def dollop(color=P.CREAM):
    """A curl of cream squeezed out of the tube."""
    return _doc(70, 56, S.path("M 8 48 C 4 30 22 24 30 26 C 26 12 46 6 52 18 C 66 20 66 40 58 48 Z",
                               fill=color, width=4),
                S.path("M 24 38 q 12 -8 24 0", fill="none", stroke=P.WHITE, width=4))


def shine():
    """The wet gleam on the brush's tip once it has been dipped."""
    return _doc(22, 30, S.ellipse(11, 15, 5, 10, fill=P.WHITE, stroke=None, opacity=0.85))


def cotton_wet():
    """The damp patch the remover leaves on the cotton pad."""
    return _doc(60, 60, S.circle(30, 30, 24, fill=P.LAVENDER, stroke=None, opacity=0.55))


def happy_eye():
    """An eye squeezed shut with joy: an arch, the lashes at its outer end."""
    return _doc(46, 40, S.path("M 8 28 Q 22 8 36 28", fill="none", width=5, stroke_linecap="round"),
                S.path("M 36 28 L 42 32", fill="none", width=3.5, stroke_linecap="round"))
