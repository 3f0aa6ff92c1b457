"""The pictures of our studio's logo: a smiling star held by two curling vines on a round
badge, and the letters of "Vexa" in four colours."""

import math

from lib import palette as P, svg as S, widgets as W

DISC = 300
VINE = (150, 250)
STAR = 190
LETTER = (96, 120)
LETTER_COLORS = {"V": P.ROSE, "e": P.SUN, "x": P.LEAF, "a": P.BLUE}


def background():
    dots = "".join(S.circle(x, y, r, fill=P.WHITE, stroke=None, opacity=0.5)
                   for x, y, r in ((80, 140, 30), (560, 220, 44), (110, 820, 40), (540, 860, 26),
                                   (600, 520, 18), (40, 480, 22)))
    return S.doc(640, 960, S.rect(0, 0, 640, 960, fill="url(#bg)", stroke=None), dots,
                 defs=S.linear("bg", P.CREAM, P.lighter(P.BLUSH, 0.3)))


def disc():
    c = DISC / 2
    return S.doc(DISC, DISC,
                 S.circle(c, c + 6, c - 10, fill=P.darker(P.LAVENDER, 0.1), width=6),
                 S.circle(c, c, c - 10, fill="url(#d)", width=6),
                 S.circle(c, c, c - 30, fill="none", stroke=P.WHITE, width=4,
                          stroke_dasharray="4 14", opacity=0.8),
                 defs=S.radial("d", P.lighter(P.LAVENDER, 0.5), P.LAVENDER))


def vine():
    """A vine that rises from its foot (bottom centre) and curls over at the top, with leaves.
    The right-hand vine is the same picture mirrored."""
    stem = "M 75 246 C 20 200 10 120 40 70 C 62 34 110 30 116 62 C 120 84 96 94 84 80"
    leaves = []
    for x, y, a in ((34, 180, -40), (22, 120, -70), (58, 52, 10), (100, 40, 60)):
        leaves.append(S.group(
            S.path("M 0 0 Q 14 -20 34 -4 Q 14 10 0 0 Z", fill=P.LEAF, width=4),
            S.path("M 4 -1 Q 16 -6 28 -4", fill="none", stroke=P.darker(P.LEAF, 0.2), width=2.5),
            transform="translate(%s %s) rotate(%s)" % (x, y, a)))
    return S.doc(*VINE,
                 S.path(stem, fill="none", stroke=P.OUTLINE, width=16),
                 S.path(stem, fill="none", stroke=P.mix(P.LEAF, P.SUN, 0.2), width=8),
                 *leaves)


def bud():
    petals = "".join(S.circle(20 + 9 * math.cos(a), 20 + 9 * math.sin(a), 8, fill=P.ROSE,
                              width=3)
                     for a in (i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)))
    return S.doc(40, 40, petals, S.circle(20, 20, 6, fill=P.SUN, width=3))


def star(wink=False):
    """The studio's smiling star (winking in the picture used for the last beat)."""
    s = STAR
    c = s / 2
    if wink:
        left = S.path("M %s %s q 8 -8 16 0" % (c - 36, c + 6), fill="none", width=5)
    else:
        left = S.ellipse(c - 28, c + 4, 7, 9, fill=P.OUTLINE, stroke=None)
    return S.doc(s, s,
                 S.polygon(S.star_points(c, c + 8, c - 6, c * 0.48), fill="url(#g)", width=6),
                 S.polygon(S.star_points(c - 22, c - 20, 14, 6, n=4), fill=P.WHITE, stroke=None,
                           opacity=0.85),
                 left, S.ellipse(c + 28, c + 4, 7, 9, fill=P.OUTLINE, stroke=None),
                 S.path("M %s %s Q %s %s %s %s" % (c - 16, c + 26, c, c + 40, c + 16, c + 26),
                        fill="none", width=5),
                 S.ellipse(c - 46, c + 24, 9, 5, fill=P.CHEEK, stroke=None, opacity=0.8),
                 S.ellipse(c + 46, c + 24, 9, 5, fill=P.CHEEK, stroke=None, opacity=0.8),
                 defs=S.linear("g", P.lighter(P.SUN, 0.45), P.darker(P.SUN, 0.06)))


def letter(ch):
    w, h = LETTER
    size = 96 if ch == "V" else 104         # a V at full size reaches past its picture
    return S.doc(w, h,
                 W.sticker_lettering(w / 2, h - 28, ch, size, face=LETTER_COLORS[ch], edge=P.WHITE,
                                     edge_width=4, outline_width=16, drop=4))


def games():
    return S.doc(240, 40, S.text(120, 30, "G A M E S", size=26, fill=P.OUTLINE))


def shine():
    d = "M 30 0 Q 34 26 60 30 Q 34 34 30 60 Q 26 34 0 30 Q 26 26 30 0 Z"
    return S.doc(60, 60, S.path(d, fill=P.WHITE, stroke=P.SUN, width=3), view="-3 -3 66 66")
