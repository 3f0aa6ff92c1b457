"""The main menu's pictures: the wedding salon behind everything, the title lettering, the play
and more-games buttons, and the bride's little bouquet."""

import math

from lib import palette as P, svg as S, widgets as W

TITLE = (572, 200)
RIBBON = (300, 70)
PLAY = 220
MORE = 116


CURTAIN = P.mix(P.LAVENDER, P.LILAC, 0.35)     # lilac, so that the pink sound button stands out


def _curtain(x0, flip):
    """A lilac curtain hanging from the top, gathered low by a tie at the edge of the screen
    (below the title and beside it, never under it), falling in soft folds."""
    sx = -1 if flip else 1
    d = ("M 0 0 L 150 0 Q 130 170 58 336 Q 44 362 54 394 Q 34 470 100 560 "
         "L 0 560 Z")
    folds = "".join(S.path("M %d 10 Q %d 180 %d 330" % (x, x - 14, x - 50), fill="none",
                           stroke=P.darker(CURTAIN, 0.1), width=4, opacity=0.7)
                    for x, in ((40,), (80,), (118,)))
    return S.group(S.path(d, fill=CURTAIN, width=5), folds,
                   S.rect(8, 352, 60, 22, r=11, fill=P.SUN, width=4),
                   transform="translate(%s 0) scale(%s 1)" % (x0, sx))


def _window():
    """A tall arched window onto a blue sky with a soft cloud, behind the title."""
    arch = "M 150 430 L 150 190 A 170 170 0 0 1 490 190 L 490 430 Z"
    return (S.path(arch, fill="url(#sky)", width=8) +
            S.ellipse(260, 200, 60, 20, fill=P.WHITE, stroke=None, opacity=0.8) +
            S.ellipse(410, 300, 46, 16, fill=P.WHITE, stroke=None, opacity=0.7) +
            S.path("M 320 22 L 320 430 M 150 250 L 490 250", fill="none", stroke=P.IVORY,
                   width=10) +
            S.path(arch, fill="none", stroke=P.IVORY, width=14) +
            S.path(arch, fill="none", width=4) +
            S.rect(130, 424, 380, 22, r=8, fill=P.IVORY, width=4))


def _bunting():
    """A garland of little heart flags across the top, hung between the sound button and the
    more-games button so that no heart peeks out behind either."""
    x0, x1 = 108, 504
    rope = "M %d 26 Q 306 118 %d 26" % (x0, x1)
    flags = []
    n = 8
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        y = 26 + 92 * 2 * t * (1 - t)
        c = (P.ROSE, P.LEMON, P.SKY, P.LAVENDER, P.MINT)[i % 5]
        flags.append(S.path(S.heart_path(x, y + 18, 14), fill=c, width=3.5))
    return S.path(rope, fill="none", width=4) + "".join(flags)


def _flower_stand(x, y):
    """A tall white pedestal with a pink posy on top."""
    blooms = "".join(S.circle(x + dx, y + dy, 20, fill=c, width=4)
                     for dx, dy, c in ((-24, -6, P.ROSE), (22, -8, P.LAVENDER), (0, -30, P.BLUSH),
                                       (-8, 10, P.PEACH), (18, 14, P.ROSE)))
    leaves = (S.path("M %s %s q -40 -6 -46 18 q 30 6 46 -18 Z" % (x - 20, y + 18), fill=P.LEAF,
                     width=4) +
              S.path("M %s %s q 40 -6 46 18 q -30 6 -46 -18 Z" % (x + 20, y + 18), fill=P.LEAF,
                     width=4))
    return (S.rect(x - 22, y + 30, 44, 200, r=8, fill=P.IVORY, width=4) +
            S.rect(x - 34, y + 224, 68, 20, r=6, fill=P.IVORY, width=4) +
            S.path("M %s %s Q %s %s %s %s Z" % (x - 40, y + 30, x, y + 60, x + 40, y + 30),
                   fill=P.IVORY, width=4) +
            leaves + blooms)


def background():
    """The wedding salon: striped pastel walls, a big arched window, rose curtains, a garland of
    hearts, flower stands and a soft pink floor with a round rug for the couple."""
    stripes = "".join(S.rect(x, 0, 22, 780, fill=P.WHITE, stroke=None, opacity=0.25)
                      for x in range(12, 640, 54))
    panels = "".join(S.rect(x, 650, 120, 100, r=10, fill="none", stroke=P.darker(P.CREAM, 0.12),
                            width=4) for x in (22, 186, 334, 498))
    sparkles = "".join(S.polygon(S.star_points(x, y, r, r * 0.4, n=4), fill=P.WHITE, stroke=None,
                                 opacity=0.9)
                       for x, y, r in ((80, 470, 10), (560, 430, 12), (250, 520, 7),
                                       (420, 560, 8), (600, 560, 6), (40, 600, 7)))
    return S.doc(640, 960,
                 S.rect(0, 0, 640, 780, fill="url(#wall)", stroke=None), stripes,
                 S.rect(0, 630, 640, 150, fill=P.CREAM, stroke=None),
                 S.line(0, 630, 640, 630, width=5), panels,
                 _window(), _curtain(0, False), _curtain(640, True), _bunting(),
                 _flower_stand(62, 420), _flower_stand(578, 420),
                 S.rect(0, 776, 640, 184, fill="url(#floor)", stroke=None),
                 S.line(0, 778, 640, 778, width=5),
                 S.ellipse(320, 890, 300, 56, fill=P.lighter(P.ROSE, 0.35), width=5),
                 S.ellipse(320, 886, 250, 40, fill="none", stroke=P.WHITE, width=4,
                           stroke_dasharray="6 12"),
                 S.circle(320, 470, 150, fill="url(#halo)", stroke=None),
                 sparkles,
                 defs=(S.linear("wall", P.lighter(P.LAVENDER, 0.2), P.BLUSH) +
                       S.linear("sky", P.lighter(P.SKY, 0.1), P.lighter(P.SKY, 0.6)) +
                       S.linear("floor", P.lighter(P.PEACH, 0.3), P.PEACH) +
                       S.radial("halo", "#ffffffcc", "#ffffff00")))


def title():
    """"Pellavine" in the display font: candy-pink letters with a white shine and a plum edge,
    a heart dotting the i."""
    w, h = TITLE
    size, y = 122, 148
    word = "Pellavine"
    return S.doc(w, h,
                 W.sticker_lettering(w / 2, y, word, size, face="url(#t)", edge=P.WHITE, edge_width=6,
                                     outline_width=22, drop=8),
                 S.polygon(S.star_points(40, 42, 20, 8, n=4), fill=P.SUN, width=3.5),
                 S.polygon(S.star_points(546, 150, 14, 6, n=4), fill=P.SUN, width=3),
                 defs=S.linear("t", "#ff9fbf", "#e85a89"))


def ribbon():
    """A little sky-blue banner under the title: "Wedding Salon"."""
    w, h = RIBBON
    return S.doc(w, h,
                 S.polygon([(4, 16), (36, 16), (36, 62), (4, 62), (18, 39)],
                           fill=P.darker(P.BLUE, 0.08), width=4),
                 S.polygon([(w - 4, 16), (w - 36, 16), (w - 36, 62), (w - 4, 62), (w - 18, 39)],
                           fill=P.darker(P.BLUE, 0.08), width=4),
                 S.rect(22, 6, w - 44, 48, r=10, fill=P.BLUE, width=4),
                 S.text(w / 2, 40, "Wedding Salon", size=28, fill=P.WHITE, stroke=P.OUTLINE,
                        width=5))


def heart():
    return S.doc(60, 60, S.path(S.heart_path(30, 30, 24), fill=P.ROSE, width=4),
                 S.ellipse(20, 20, 6, 4, fill=P.WHITE, stroke=None, opacity=0.7))


def play_button():
    """The big pink play button: a chunky round face with a fat rounded play triangle."""
    face, rim = P.BUTTON_COLORS["pink"]
    tri = "M 40 28 Q 40 22 46 25 L 74 43 Q 79 47 74 51 L 46 69 Q 40 72 40 66 Z"
    return S.doc(100, 100,
                 S.circle(50, 53, 44, fill=rim, width=4),
                 S.circle(50, 47, 40, fill=face, stroke=None),
                 S.circle(50, 47, 34, fill="none", stroke=P.lighter(face, 0.5), width=3,
                          stroke_dasharray="3 6"),
                 S.gloss(34, 24, 14, 7, opacity=0.55),
                 S.path(tri, fill=P.WHITE, width=4))


def play_glow():
    return S.doc(100, 100, S.circle(50, 50, 50, fill="url(#g)", stroke=None),
                 defs=S.radial("g", "#fff3b0", "#fff3b000"))


def more_button():
    """The more-games button: a round sky button with a grid of four bright tiles."""
    face, rim = P.BUTTON_COLORS["blue"]
    tiles = "".join(S.rect(x, y, 20, 20, r=6, fill=c, width=3.5)
                    for x, y, c in ((27, 24, P.SUN), (53, 24, P.ROSE), (27, 50, P.LEAF),
                                    (53, 50, P.WHITE)))
    return S.doc(100, 100,
                 S.circle(50, 53, 44, fill=rim, width=4),
                 S.circle(50, 47, 40, fill=face, stroke=None),
                 S.gloss(34, 22, 12, 6, opacity=0.5),
                 tiles,
                 S.path("M 63 55 L 63 65 M 58 60 L 68 60", fill="none", stroke=P.ROSE, width=4))


def bouquet():
    """The bride's posy: round blooms over a white ribbon."""
    blooms = "".join(S.circle(x, y, 11, fill=c, width=3)
                     for x, y, c in ((20, 22, P.ROSE), (40, 18, P.BLUSH), (30, 8, P.LAVENDER),
                                     (12, 10, P.PEACH), (48, 6, P.ROSE)))
    return S.doc(60, 70,
                 S.path("M 16 28 L 28 64 L 40 28 Z", fill=P.LEAF, width=3),
                 S.path("M 22 44 L 34 44 L 28 56 Z", fill=P.WHITE, width=3),
                 blooms, view="-6 -8 72 84")     # room round the top blooms
