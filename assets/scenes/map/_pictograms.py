"""The little pictures on the map's stops, one per activity, each drawn in a 100 × 100 space.

They are drawn with thick outlines because they are shown small (about 50 px across) on the
badges: a child must still tell the shower from the scissors at a glance.
"""

from lib import palette as P, svg as S

LW = 6          # outline at 100 units; about 3 px once on the badge


def _flower(cx, cy, r, petal, heart=P.SUN):
    petals = "".join(S.circle(cx + r * dx, cy + r * dy, r * 0.72, fill=petal, width=LW - 1)
                     for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81),
                                    (-0.95, -0.31)))
    return petals + S.circle(cx, cy, r * 0.62, fill=heart, width=LW - 1)


def flowers():
    """A posy: three flowers on green stems tied with a ribbon."""
    stems = "".join(S.path(d, fill="none", stroke=P.OUTLINE, width=LW + 5) +
                    S.path(d, fill="none", stroke=P.LEAF, width=5)
                    for d in ("M 50 92 L 30 46", "M 50 92 L 52 34", "M 50 92 L 74 50"))
    leaves = (S.path("M 40 70 Q 22 66 20 78 Q 34 84 40 70 Z", fill=P.LEAF, width=LW - 1) +
              S.path("M 60 72 Q 78 64 82 76 Q 66 84 60 72 Z", fill=P.LEAF, width=LW - 1))
    bow = S.path("M 50 80 L 36 72 L 38 88 Z M 50 80 L 64 72 L 62 88 Z", fill=P.ROSE, width=LW - 1)
    return (stems + leaves + _flower(28, 40, 13, P.ROSE) + _flower(74, 46, 12, P.LILAC) +
            _flower(51, 26, 14, P.CORAL, heart=P.LEMON) + bow)


def shopping_bag():
    """A pink paper bag with rope handles and a heart on the front."""
    return (S.path("M 36 40 Q 36 12 50 12 Q 64 12 64 40", fill="none", stroke=P.OUTLINE,
                   width=LW + 2) +
            S.path("M 22 36 L 78 36 L 84 90 L 16 90 Z", fill=P.ROSE, width=LW) +
            S.path("M 22 36 L 78 36 L 77 46 L 23 46 Z", fill=P.darker(P.ROSE, 0.1), stroke=None) +
            S.path(S.heart_path(50, 65, 12), fill=P.WHITE, width=LW - 2) +
            S.circle(36, 44, 3.5, fill=P.OUTLINE, stroke=None) +
            S.circle(64, 44, 3.5, fill=P.OUTLINE, stroke=None))


def face_mask():
    """A smiling face under a mint mask, a cucumber slice on each eye."""
    def cucumber(cx, cy):
        return (S.circle(cx, cy, 13, fill=P.darker(P.LEAF, 0.1), width=LW - 1) +
                S.circle(cx, cy, 9, fill=P.lighter(P.LEAF, 0.55), stroke=None) +
                "".join(S.circle(cx + dx, cy + dy, 1.8, fill=P.darker(P.LEAF, 0.3), stroke=None)
                        for dx, dy in ((0, -4), (4, 2), (-4, 2))))
    return (S.circle(50, 52, 40, fill=P.MINT, width=LW) +
            S.path("M 20 30 Q 50 2 80 30 Q 66 20 50 22 Q 34 20 20 30 Z", fill=P.HAIR_BROWN,
                   width=LW - 2) +
            cucumber(34, 48) + cucumber(66, 48) +
            S.path("M 38 72 Q 50 82 62 72", fill="none", width=LW - 1) +
            S.ellipse(24, 66, 6, 4, fill=P.CHEEK, stroke=None, opacity=0.8) +
            S.ellipse(76, 66, 6, 4, fill=P.CHEEK, stroke=None, opacity=0.8))


def shower():
    """A shower head raining drops, with a bubble or two."""
    drops = "".join(S.path("M %s %s q -8 11 0 15 q 8 -4 0 -15 Z" % (x, y), fill=P.BLUE,
                           width=LW - 3)
                    for x, y in ((34, 60), (50, 66), (66, 60), (42, 80), (58, 80)))
    return (S.path("M 84 8 L 84 22 Q 84 30 72 30 L 62 30", fill="none", stroke=P.OUTLINE,
                   width=LW + 6) +
            S.path("M 84 8 L 84 22 Q 84 30 72 30 L 62 30", fill="none", stroke=P.GREY, width=6) +
            S.path("M 22 50 Q 24 24 50 24 Q 76 24 78 50 Z", fill=P.SKY, width=LW) +
            S.rect(46, 20, 18, 10, r=3, fill=P.GREY, width=LW - 2) +
            "".join(S.circle(x, 45, 2.4, fill=P.OUTLINE, stroke=None) for x in (34, 44, 56, 66)) +
            drops +
            S.circle(20, 80, 7, fill=P.WHITE, width=LW - 3) +
            S.circle(82, 82, 5, fill=P.WHITE, width=LW - 3))


def scissors_comb():
    """Open scissors over a comb."""
    teeth = "".join(S.rect(14 + i * 8.2, 84, 4.5, 12, r=2, fill=P.LILAC, width=3)
                    for i in range(9))
    return (teeth + S.rect(10, 76, 80, 12, r=6, fill=P.LILAC, width=LW - 1) +
            S.path("M 36 58 L 72 14", fill="none", stroke=P.OUTLINE, width=LW + 6) +
            S.path("M 36 58 L 72 14", fill="none", stroke=P.GREY, width=6) +
            S.path("M 64 58 L 28 14", fill="none", stroke=P.OUTLINE, width=LW + 6) +
            S.path("M 64 58 L 28 14", fill="none", stroke=P.WHITE, width=6) +
            S.circle(50, 38, 3.5, fill=P.OUTLINE, stroke=None) +
            S.circle(30, 60, 11, fill="none", stroke=P.OUTLINE, width=LW + 5) +
            S.circle(30, 60, 11, fill="none", stroke=P.ROSE, width=5) +
            S.circle(70, 60, 11, fill="none", stroke=P.OUTLINE, width=LW + 5) +
            S.circle(70, 60, 11, fill="none", stroke=P.ROSE, width=5))


def palette_brush():
    """A painter's palette with blobs of hair colour and a brush across it."""
    board = ("M 50 14 C 84 14 96 38 92 56 C 88 74 72 70 66 78 C 60 88 66 94 52 92 "
             "C 24 90 8 72 8 52 C 8 30 26 14 50 14 Z")
    blobs = "".join(S.circle(x, y, 8, fill=c, width=LW - 2)
                    for x, y, c in ((30, 36, P.ROSE), (52, 28, P.SUN), (74, 38, P.BLUE),
                                    (26, 60, P.LEAF)))
    return (S.path(board, fill=P.PEACH, width=LW) + S.circle(46, 70, 7, fill=P.WHITE, width=LW - 2) +
            blobs +
            S.path("M 92 92 L 62 58", fill="none", stroke=P.OUTLINE, width=LW + 7) +
            S.path("M 92 92 L 62 58", fill="none", stroke=P.HAIR_BROWN, width=7) +
            S.path("M 62 58 L 52 46 Q 46 40 50 52 Q 54 60 62 58 Z", fill=P.LILAC, width=LW - 2))


def nail_polish():
    """A hand with painted nails beside a bottle of polish."""
    fingers = "".join(S.rect(x, y, 13, 60, r=6.5, fill=P.SKIN, width=LW - 1) +
                      S.rect(x + 2.5, y + 3, 8, 11, r=4, fill=P.ROSE, width=2.5)
                      for x, y in ((14, 30), (28, 18), (42, 16), (56, 24)))
    thumb = S.path("M 64 76 Q 70 56 80 58 Q 88 62 78 78 Z", fill=P.SKIN, width=LW - 1)
    palm = S.rect(12, 56, 60, 38, r=14, fill=P.SKIN, width=LW - 1)
    cover = S.rect(16, 54, 52, 12, fill=P.SKIN, stroke=None)
    bottle = (S.rect(80, 46, 12, 20, r=3, fill=P.CHARCOAL, width=LW - 2) +
              S.rect(72, 64, 28, 30, r=8, fill=P.ROSE, width=LW - 1) +
              S.rect(77, 70, 6, 14, r=3, fill=P.WHITE, stroke=None, opacity=0.6))
    return fingers + palm + cover + thumb + bottle


def lipstick():
    """A lipstick out of its golden case."""
    return (S.path("M 38 48 L 38 26 Q 38 14 62 8 L 62 48 Z", fill=P.LIP, width=LW) +
            S.path("M 44 44 L 44 28 Q 44 22 52 18", fill="none", stroke=P.WHITE, width=4,
                   opacity=0.6) +
            S.rect(32, 46, 36, 14, r=3, fill=P.SUN, width=LW - 1) +
            S.rect(28, 58, 44, 36, r=6, fill=P.LILAC, width=LW) +
            S.rect(34, 64, 6, 22, r=3, fill=P.WHITE, stroke=None, opacity=0.5))


def wedding_dress():
    """A white gown on a hanger."""
    gown = ("M 38 30 L 62 30 L 64 48 Q 86 74 90 94 L 10 94 Q 14 74 36 48 Z")
    return (S.path("M 50 16 Q 50 6 58 8 Q 64 12 58 18", fill="none", width=LW - 1) +
            S.path("M 50 16 L 22 30 L 78 30 Z", fill="none", width=LW - 1) +
            S.path(gown, fill=P.IVORY, width=LW) +
            S.path("M 36 48 Q 50 56 64 48", fill="none", stroke=P.ROSE, width=5) +
            S.path("M 20 86 Q 30 80 40 86 Q 50 80 60 86 Q 70 80 80 86", fill="none",
                   stroke=P.BLUSH, width=4) +
            S.circle(50, 52, 4, fill=P.ROSE, width=2.5))


def wedding_cake():
    """Three tiers with icing drips and a heart on top."""
    def tier(y, w, h, fill):
        x = 50 - w / 2
        drip = "M %s %s " % (x, y + 6) + " ".join(
            "q %s 9 %s 0" % (w / 10, w / 5) for _ in range(5))
        return (S.rect(x, y, w, h, r=5, fill=fill, width=LW - 1) +
                S.path(drip, fill="none", stroke=P.WHITE, width=4))
    return (S.rect(8, 88, 84, 8, r=4, fill=P.GREY, width=LW - 2) +
            tier(62, 76, 26, P.BLUSH) + tier(42, 56, 22, P.IVORY) + tier(24, 36, 20, P.BLUSH) +
            S.path(S.heart_path(50, 13, 9), fill=P.ROSE, width=LW - 2))


# in level order: stop "No0" is level 1 … "No9" is level 10
ACTIVITIES = (flowers, shopping_bag, face_mask, shower, scissors_comb, palette_brush, nail_polish,
              lipstick, wedding_dress, wedding_cake)
