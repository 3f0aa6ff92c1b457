"""The map's pictures: the storybook board with its winding path, the stops' badges and glow."""

from lib import palette as P, svg as S, widgets as W

from . import _layout as L
from . import _pictograms as PG

# one bright button colour per stop, so that neighbours never look alike
STOP_COLORS = ("pink", "orange", "blue", "green", "purple", "yellow", "pink", "orange", "blue",
               "purple")


def badge(i):
    """Stop i: a chunky round button with the activity's picture on a cream disc and the level's
    big number below it. The last stop is gold and wears a heart, being the wedding itself."""
    face, rim = P.BUTTON_COLORS[STOP_COLORS[i]]
    crown = ""
    if i == 9:
        face, rim = P.BUTTON_COLORS["yellow"]
        crown = (S.path(S.heart_path(16, 20, 9), fill=P.ROSE, width=3.5) +
                 S.path(S.heart_path(84, 20, 9), fill=P.ROSE, width=3.5))
    return S.doc(100, 100,
                 S.circle(50, 53, 44, fill=rim, width=5),
                 S.circle(50, 47, 40, fill=face, stroke=None),
                 S.path("M 16 48 A 34 34 0 0 1 84 48", fill="none", stroke=P.lighter(face, 0.45),
                        width=4, opacity=0.8),
                 S.gloss(30, 24, 10, 5, opacity=0.55),
                 S.circle(50, 35, 26, fill=P.CREAM, width=3.5),
                 S.group(PG.ACTIVITIES[i](), transform="translate(30.5 15.5) scale(0.39)"),
                 S.text(50, 89, str(i + 1), size=36 if i < 9 else 32, fill=P.WHITE,
                        stroke=P.OUTLINE, width=7),
                 crown, view="0 3 100 100")    # the rim hangs low: centred, it clears the border


def glow():
    """A soft warm halo that breathes behind a stop."""
    return S.doc(100, 100, S.circle(50, 50, 50, fill="url(#g)", stroke=None),
                 defs=S.radial("g", "#fff6c8", "#fff6c800"))


def shadow():
    return S.doc(100, 30, S.ellipse(50, 15, 46, 12, fill=P.OUTLINE, stroke=None, opacity=0.22))


def _spline(points):
    """A smooth path through the points (Catmull-Rom turned into cubic Béziers)."""
    pts = [points[0]] + list(points) + [points[-1]]
    d = "M %.1f %.1f" % points[0]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C %.1f %.1f %.1f %.1f %.1f %.1f" % (c1 + c2 + p2)
    return d


def _tree(x, y, s=1.0, leaf=P.LEAF):
    return S.group(S.rect(-6, 0, 12, 26, r=4, fill=P.HAIR_BROWN, width=3.5),
                   S.circle(0, -14, 24, fill=leaf, width=4),
                   S.circle(-16, 2, 15, fill=leaf, width=4),
                   S.circle(16, 2, 15, fill=leaf, width=4),
                   S.ellipse(-6, -22, 8, 5, fill=P.WHITE, stroke=None, opacity=0.35),
                   transform="translate(%s %s) scale(%s)" % (x, y, s))


def _daisy(x, y, c=P.WHITE):
    petals = "".join(S.circle(x + dx * 6, y + dy * 6, 4.2, fill=c, stroke=None)
                     for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81),
                                    (-0.95, -0.31)))
    return petals + S.circle(x, y, 3.6, fill=P.SUN, stroke=None)


def _chapel(x, y):
    """The little wedding chapel waiting at the top of the path."""
    return S.group(
        S.rect(-46, -40, 92, 70, r=6, fill=P.IVORY, width=4),
        S.polygon([(-56, -38), (0, -84), (56, -38)], fill=P.ROSE, width=4),
        S.rect(-14, -128, 28, 50, r=3, fill=P.IVORY, width=4),
        S.polygon([(-20, -126), (0, -156), (20, -126)], fill=P.ROSE, width=4),
        S.path(S.heart_path(0, -104, 8), fill=P.ROSE, width=3),
        S.path("M -14 30 L -14 0 Q -14 -16 0 -16 Q 14 -16 14 0 L 14 30 Z", fill=P.LILAC, width=4),
        S.circle(-30, -16, 8, fill=P.SKY, width=3), S.circle(30, -16, 8, fill=P.SKY, width=3),
        transform="translate(%s %s)" % (x, y))


def _rainbow(cx, cy):
    bands = (P.ROSE, P.PEACH, P.LEMON, P.MINT, P.SKY, P.LAVENDER)
    return "".join(S.path("M %s %s A %s %s 0 0 1 %s %s" % (cx - r, cy, r, r, cx + r, cy),
                          fill="none", stroke=c, width=16, opacity=0.75)
                   for r, c in zip(range(250, 250 - 16 * len(bands), -16), bands))


def board():
    """The whole map behind the stops: sky, rolling meadows, a sandy path through every stop,
    trees, flowers and the chapel, framed like a page of a picture book."""
    stops = [(x, L.svg_y(y)) for x, y in L.STOPS]
    route = [(-30, L.svg_y(96))] + stops
    d = _spline(route)
    hills = (S.path("M 0 300 Q 160 230 330 280 Q 500 330 640 250 L 640 960 L 0 960 Z",
                    fill=P.lighter(P.MINT, 0.3), stroke=None) +
             S.path("M 0 520 Q 200 440 380 500 Q 520 545 640 470 L 640 960 L 0 960 Z",
                    fill=P.MINT, stroke=None) +
             S.path("M 0 730 Q 180 660 360 720 Q 520 770 640 700 L 640 960 L 0 960 Z",
                    fill=P.mix(P.MINT, P.LEAF, 0.35), stroke=None))
    clouds = "".join(S.ellipse(x, y, rx, ry, fill=P.WHITE, stroke=None, opacity=0.5)
                     for x, y, rx, ry in ((90, 70, 60, 20), (560, 110, 70, 22)))
    trees = (_tree(575, 300, 0.9) + _tree(60, 560, 1.0, P.mix(P.LEAF, P.SUN, 0.2)) +
             _tree(600, 830, 0.8) + _tree(250, 680, 0.7, P.mix(P.LEAF, P.SKY, 0.2)) +
             _tree(470, 490, 0.65) + _tree(40, 330, 0.75, P.mix(P.LEAF, P.SKY, 0.2)))
    daisies = "".join(_daisy(x, y, c) for x, y, c in (
        (230, 860, P.WHITE), (420, 905, P.BLUSH), (590, 650, P.WHITE), (40, 700, P.LAVENDER),
        (240, 470, P.BLUSH), (420, 640, P.WHITE), (600, 420, P.LAVENDER), (30, 450, P.WHITE),
        (380, 300, P.BLUSH), (200, 330, P.WHITE), (520, 930, P.WHITE), (110, 900, P.BLUSH),
        (300, 580, P.LAVENDER), (560, 560, P.BLUSH)))
    hearts = "".join(S.path(S.heart_path(x, y, s), fill=c, stroke=None, opacity=0.8)
                     for x, y, s, c in ((560, 200, 14, P.ROSE), (70, 210, 10, P.LILAC),
                                        (250, 40, 9, P.ROSE), (610, 40, 8, P.LILAC)))
    return S.doc(640, 960,
                 S.rect(0, 0, 640, 960, fill="url(#sky)", stroke=None),
                 _rainbow(370, 330), clouds, hills,
                 _chapel(160, 246), trees,
                 W.outlined_stroke(d, 58, P.PEACH),
                 S.path(d, fill="none", stroke=P.lighter(P.PEACH, 0.5), width=22, opacity=0.6),
                 S.path(d, fill="none", stroke=P.WHITE, width=8, stroke_dasharray="1 24"),
                 daisies, hearts,
                 S.rect(8, 8, 624, 944, r=28, fill="none", stroke=P.lighter(P.ROSE, 0.2),
                        width=16),
                 S.rect(8, 8, 624, 944, r=28, fill="none", stroke=P.WHITE, width=3,
                        stroke_dasharray="10 10"),
                 defs=S.linear("sky", P.lighter(P.SKY, 0.25), P.CREAM))
