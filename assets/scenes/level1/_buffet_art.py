"""Pictures of the reception: the table, the five dishes, the tray they wait on, the bouquets and
their buttons. Each function returns (svg_text, (w, h)); drawings are y-down."""

import math

from lib import palette as P, svg as S, widgets as W

CLOTH, DRAPE = P.WHITE, P.BLUSH


_doc = S.sized_doc


# --- the table -------------------------------------------------------------------------------

def table():
    """A long reception table in a white cloth with a scalloped pink drape and a bow."""
    scallops = " ".join("Q %g 98 %g 80" % (x + 20, x + 40) for x in range(10, 410, 40))
    return _doc(420, 200,
                S.rect(40, 150, 18, 46, r=6, fill="#c98b5a", width=4),
                S.rect(362, 150, 18, 46, r=6, fill="#c98b5a", width=4),
                S.path("M 10 40 L 410 40 L 404 160 C 300 172 120 172 16 160 Z", fill=CLOTH,
                       width=5),
                S.path("M 10 40 L 410 40 L 410 80 %s" % scallops.replace("Q", "Q", 1)
                       + " L 10 80 Z", fill=DRAPE, width=4),
                S.path("M 10 40 L 410 40 L 410 70 L 10 70 Z", fill=DRAPE, stroke=None),
                *[S.circle(x, 96, 5, fill=P.ROSE, stroke=None) for x in range(30, 410, 40)],
                S.ellipse(210, 36, 204, 18, fill=CLOTH, width=5),
                S.path(S.heart_path(210, 118, 18), fill=P.ROSE, width=3.5),
                *[S.path("M %g 130 C %g 150 %g 150 %g 160" % (x, x + 4, x - 4, x), fill="none",
                         stroke=P.LAVENDER, width=3) for x in (80, 140, 280, 340)])


def table_glow():
    """A soft golden halo laid over the table while a dish is in the finger: "put it here"."""
    return _doc(460, 240, S.ellipse(230, 90, 220, 80, fill=P.SUN, stroke=None, opacity=0.35),
                S.ellipse(230, 90, 210, 70, fill="none", stroke=P.SUN, width=8,
                          stroke_dasharray="18 14"))


def tray():
    """The wooden shelf the dishes wait on, along the bottom of the screen."""
    return _doc(640, 170,
                S.rect(-10, 40, 660, 140, r=0, fill="#f2c79a", width=5),
                S.rect(-10, 40, 660, 22, fill="#e0a86a", width=5),
                *[S.path("M %d 70 L %d 170" % (x, x), fill="none", stroke="#e0a86a", width=3)
                  for x in range(60, 640, 120)])


def plate():
    return _doc(100, 40, S.ellipse(50, 20, 46, 15, fill=P.WHITE, width=4),
                S.ellipse(50, 18, 32, 9, fill=P.lighter(P.LAVENDER, 0.5), stroke=None))


def spot():
    """Where a lifted dish came from: a dashed ring on the shelf."""
    return _doc(96, 96, S.circle(48, 48, 40, fill=P.WHITE, stroke=P.LILAC, width=5, opacity=0.7,
                                 stroke_dasharray="12 9"))


# --- the dishes (about 88 wide, sitting on the bottom of the picture) --------------------------

def cake():
    return _doc(90, 110,
                S.ellipse(45, 100, 42, 8, fill=P.GREY, width=3.5),
                S.rect(10, 66, 70, 32, r=8, fill=P.WHITE, width=4),
                S.rect(18, 40, 54, 28, r=7, fill=P.WHITE, width=4),
                S.rect(26, 18, 38, 24, r=6, fill=P.WHITE, width=4),
                *[S.path("M %d %d Q %d %d %d %d" % (x0, y, (x0 + x1) / 2, y + 10, x1, y), fill="none",
                         stroke=P.ROSE, width=5) for x0, x1, y in ((12, 78, 70), (20, 70, 44), (28, 62, 22))],
                S.path(S.heart_path(45, 8, 9), fill=P.ROSE, width=3),
                *[S.circle(x, 84, 3.5, fill=P.LILAC, stroke=None) for x in (24, 38, 52, 66)], margin=4)


def fruit_bowl():
    return _doc(96, 90,
                S.circle(30, 42, 14, fill=P.CORAL, width=3.5),
                S.circle(62, 38, 15, fill="#ff6b6b", width=3.5),
                S.path("M 62 23 Q 66 14 72 12", fill="none", width=3),
                S.ellipse(74, 16, 7, 4, fill=P.LEAF, width=2.5),
                *[S.circle(40 + dx, 30 + dy, 6.5, fill=P.LILAC, width=2.5)
                  for dx, dy in ((0, 0), (10, 2), (5, -9), (-4, -10), (14, -8))],
                S.path("M 14 34 C 26 22 52 16 80 26 C 60 26 36 30 20 42 Z", fill=P.SUN, width=3.5),
                S.path("M 6 50 L 90 50 C 88 74 70 86 48 86 C 26 86 8 74 6 50 Z", fill=P.SKY, width=4),
                S.path("M 14 60 C 30 66 66 66 82 60", fill="none", stroke=P.WHITE, width=4, opacity=0.7))


def cupcakes():
    def one(x, y, icing):
        return [S.path("M %g %g L %g %g L %g %g L %g %g Z" % (x - 14, y, x + 14, y, x + 10, y + 24,
                                                              x - 10, y + 24), fill=P.PEACH, width=3.5),
                *[S.path("M %g %g L %g %g" % (x + d, y + 2, x + d * 0.7, y + 22), fill="none",
                         stroke=P.darker(P.PEACH, 0.2), width=2) for d in (-6, 0, 6)],
                S.path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
                    x - 17, y + 2, x - 20, y - 14, x - 4, y - 22, x, y - 24, x + 4, y - 22, x + 20,
                    y - 14, x + 17, y + 2), fill=icing, width=3.5),
                S.circle(x, y - 26, 4.5, fill="#ff5470", width=2.5)]
    return _doc(100, 90, S.ellipse(50, 80, 46, 9, fill=P.WHITE, width=3.5),
                *one(28, 52, P.BLUSH), *one(72, 52, P.MINT), *one(50, 44, P.LAVENDER), margin=3)


def drinks():
    def glass(x, juice):
        return [S.path("M %g 30 L %g 30 L %g 82 L %g 82 Z" % (x - 14, x + 14, x + 11, x - 11),
                       fill=P.WHITE, width=3.5, opacity=0.95),
                S.path("M %g 44 L %g 44 L %g 80 L %g 80 Z" % (x - 12.5, x + 12.5, x + 10, x - 10),
                       fill=juice, stroke=None),
                S.path("M %g 30 L %g 30 L %g 82 L %g 82 Z" % (x - 14, x + 14, x + 11, x - 11),
                       fill="none", width=3.5),
                S.path("M %g 40 L %g 12" % (x + 4, x + 12), fill="none", stroke=P.ROSE, width=4),
                S.circle(x - 4, 54, 4, fill=P.WHITE, stroke=None, opacity=0.7)]
    return _doc(96, 90, *glass(26, "#ff9fc0"), *glass(70, P.SUN), *glass(48, "#9fe3b4"),
                S.path("M 34 30 C 40 22 46 22 48 26", fill="none", width=3, stroke=P.LEAF))


def sandwiches():
    def tri(x, y, flip):
        pts = [(x - 22, y + 18), (x + 22, y + 18), (x, y - 22)] if not flip else \
              [(x - 22, y - 14), (x + 22, y - 14), (x, y + 22)]
        return [S.polygon(pts, fill="#fbe3b0", width=3.5),
                S.path("M %g %g L %g %g" % (x - 18, y + (15 if not flip else -11),
                                            x + 18, y + (15 if not flip else -11)),
                       fill="none", stroke=P.LEAF, width=5)]
    return _doc(100, 80, S.ellipse(50, 66, 46, 10, fill=P.WHITE, width=3.5),
                *tri(30, 40, False), *tri(70, 40, False), *tri(50, 36, True))


DISHES = (("cake", cake), ("fruit", fruit_bowl), ("cupcakes", cupcakes), ("drinks", drinks),
          ("sandwiches", sandwiches))


# --- bouquets --------------------------------------------------------------------------------

def _wrap(color, ribbon):
    return [S.path("M 30 70 L 70 70 L 58 124 L 42 124 Z", fill=color, width=4),
            S.path("M 36 74 L 44 120", fill="none", stroke=P.lighter(color, 0.5), width=3),
            S.path("M 34 92 C 20 86 16 104 30 104 C 36 102 40 98 50 94 C 60 98 64 102 70 104 "
                   "C 84 104 80 86 66 92 Z", fill=ribbon, width=3.5),
            S.path("M 44 96 L 38 118 M 56 96 L 62 118", fill="none", stroke=ribbon, width=5),
            S.circle(50, 94, 5, fill=ribbon, width=3)]


def _leaves():
    return [S.ellipse(20, 64, 14, 7, fill=P.LEAF, width=3, transform="rotate(-35 20 64)"),
            S.ellipse(80, 64, 14, 7, fill=P.LEAF, width=3, transform="rotate(35 80 64)")]


def _rosebud(x, y, r, color):
    return [S.circle(x, y, r, fill=color, width=3),
            S.path("M %g %g C %g %g %g %g %g %g" % (x - r * 0.5, y, x - r * 0.4, y - r * 0.7,
                                                     x + r * 0.6, y - r * 0.6, x + r * 0.3, y + r * 0.2),
                   fill="none", stroke=P.darker(color, 0.25), width=2.5)]


def _daisy(x, y, r, petal, center):
    out = [S.ellipse(x, y - r * 0.55, r * 0.3, r * 0.55, fill=petal, width=2.5,
                     transform="rotate(%d %g %g)" % (a, x, y)) for a in range(0, 360, 45)]
    return out + [S.circle(x, y, r * 0.35, fill=center, width=2.5)]


def _tulip(x, y, r, color):
    return [S.path("M %g %g L %g %g L %g %g L %g %g L %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z"
                   % (x - r, y - r * 0.6, x - r * 0.45, y - r * 0.1, x, y - r * 0.8, x + r * 0.45,
                      y - r * 0.1, x + r, y - r * 0.6, x + r, y + r * 0.4, x + r * 0.5, y + r, x,
                      y + r, x - r * 0.5, y + r, x - r, y + r * 0.4, x - r, y - r * 0.6),
                   fill=color, width=3)]


def bouquet(n):
    """The five bouquet designs (n = 1..5), 100 × 130, the wrap's knot at (50, 94)."""
    if n == 1:      # round bouquet of pink roses, white ribbon
        heads = [(50, 40, 17, P.ROSE), (28, 48, 14, P.BLUSH), (72, 48, 14, P.BLUSH),
                 (36, 26, 13, P.BLUSH), (64, 26, 13, P.ROSE), (50, 60, 13, P.BLUSH)]
        body = [b for x, y, r, c in heads for b in _rosebud(x, y, r, c)]
        wrap = _wrap(P.WHITE, P.ROSE)
    elif n == 2:    # sunny daisies with a sky-blue ribbon
        body = [b for x, y, r in ((50, 34, 26), (26, 50, 22), (74, 50, 22), (50, 60, 20))
                for b in _daisy(x, y, r, P.SUN, "#e07b39")]
        wrap = _wrap(P.lighter(P.SKY, 0.3), P.BLUE)
    elif n == 3:    # tulips in three colours, lilac paper
        body = [b for x, y, r, c in ((30, 44, 14, "#ff6b6b"), (50, 30, 15, P.ROSE),
                                     (70, 44, 14, P.LILAC), (40, 56, 12, P.CORAL),
                                     (60, 56, 12, "#ff6b9b"))
                for b in [S.path("M %g %g L 50 80" % (x, y + r), fill="none", stroke=P.LEAF,
                                 width=4)] + _tulip(x, y, r, c)]
        wrap = _wrap(P.LAVENDER, P.LILAC)
    elif n == 4:    # white daisies and lavender sprigs, mint ribbon
        sprigs = [S.path("M %g 70 L %g %g" % (x, x + dx, 14), fill="none", stroke=P.LEAF, width=3)
                  for x, dx in ((34, -10), (66, 10))]
        buds = [S.ellipse(x + dx * t, 70 - 56 * t, 4, 6, fill=P.LILAC, width=2)
                for x, dx in ((34, -10), (66, 10)) for t in (0.55, 0.7, 0.85, 1.0)]
        body = sprigs + buds + [b for x, y, r in ((50, 38, 24), (32, 54, 20), (68, 54, 20))
                                for b in _daisy(x, y, r, P.WHITE, P.SUN)]
        wrap = _wrap(P.MINT, P.LEAF)
    else:           # a heart of red roses with a big pink bow
        body = [S.path(S.heart_path(50, 42, 40), fill="#e84a6a", width=4)]
        body += [b for x, y in ((34, 28), (66, 28), (50, 40), (30, 48), (70, 48), (50, 62), (40, 54), (60, 54))
                 for b in _rosebud(x, y, 9, "#ff5a7a")]
        wrap = _wrap(P.BLUSH, P.ROSE)
    return _doc(100, 130, *_leaves(), *body, *wrap, margin=3)


def bouquet_button(n, svg_inner):
    """A bright round button with bouquet n inside."""
    color = ("pink", "yellow", "purple", "green", "orange")[n - 1]
    inner = svg_inner.split("\n", 2)[2].rsplit("</svg>", 1)[0]
    return S.doc(100, 100, W.round_button(color).split("\n", 2)[2].rsplit("</svg>", 1)[0],
                 S.circle(50, 47, 34, fill=P.WHITE, stroke=None, opacity=0.85),
                 S.group(inner, transform="translate(20 8) scale(0.6)"),
                 view="0 3 100 100"), (100, 100)        # centred as the plain round button


def done_button():
    tick = W.outlined_stroke("M 30 48 L 44 62 L 70 34", 12)
    return W.round_button("green", tick), (100, 100)


def display_card():
    """A round frame with a glow for the bouquet on show."""
    rays = [S.path("M 120 120 L %g %g L %g %g Z" % (120 + 118 * math.cos(a - 0.09), 120 + 118 * math.sin(a - 0.09),
                                                     120 + 118 * math.cos(a + 0.09), 120 + 118 * math.sin(a + 0.09)),
                   fill=P.LEMON, stroke=None, opacity=0.8)
            for a in [i * math.pi / 6 for i in range(12)]]
    return _doc(240, 240, *rays, S.circle(120, 120, 86, fill=P.lighter(P.BLUSH, 0.4), width=5),
                S.circle(120, 120, 74, fill=P.WHITE, stroke=P.ROSE, width=3, stroke_dasharray="8 8"))
