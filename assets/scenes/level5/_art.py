"""Level 5's drawings: the styling salon's stage, the six locks of hair in their four looks, the
four tools and what they show while they work.

A lock is drawn for the left side and mirrored for the right, so the two sides always match.
Each returns (svg_text, (w, h)), y down.
"""

import math

from lib import palette as P, svg as S

_doc = S.doc

HAIR = P.HAIR_BROWN
HAIR_SHADE = P.darker(HAIR, 0.18)
HAIR_LIGHT = P.lighter(HAIR, 0.32)

# The locks, outer to inner on each side: (width, long length, short length) in picture pixels.
# The outer lock is the longest, as hair falls over a shoulder.
LOCKS = ((62, 330, 150), (58, 300, 140), (54, 270, 130))
LOCK_W = 80   # every lock picture is this wide, so its top centre lines up with its bone


def _straight(w, h):
    """A soft straight lock: full at the root, tapering to a rounded point, one strand line
    and a shine."""
    cx, top = LOCK_W / 2, 6
    half = w / 2
    d = ("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g "
         "C %g %g %g %g %g %g Z") % (
        cx - half, top,
        cx - half - 4, top + h * 0.4, cx - half * 0.7, top + h * 0.8, cx - 6, top + h - 4,
        cx - 2, top + h + 2, cx + 4, top + h, cx + 8, top + h - 8,
        cx + half * 0.7, top + h * 0.75, cx + half + 4, top + h * 0.4, cx + half, top,
        cx + half * 0.4, top - 4, cx - half * 0.4, top - 4, cx - half, top)
    strand = "M %g %g C %g %g %g %g %g %g" % (cx + 4, top + 10, cx + 10, top + h * 0.4, cx, top + h * 0.7,
                                              cx + 2, top + h - 16)
    shine = "M %g %g C %g %g %g %g %g %g" % (cx - half * 0.45, top + 14, cx - half * 0.55, top + h * 0.3,
                                             cx - half * 0.4, top + h * 0.5, cx - half * 0.2, top + h * 0.62)
    return "".join((S.path(d, fill=HAIR, width=4),
                    S.path(strand, fill="none", stroke=HAIR_SHADE, width=3),
                    S.path(shine, fill="none", stroke=HAIR_LIGHT, width=5, opacity=0.8)))


def _curled(w, h):
    """A lock of springy ringlets: one corkscrew that twists down its length, each turn a soft
    coil with its twist line and a shine, narrowing to a flicked tip. It hangs as slim as the
    straight lock, so that the curls fall behind the shoulders rather than sit on them."""
    cx, top = LOCK_W / 2, 6
    n = max(2, round(h / 52))
    step = (h - 10) / (n + 0.6)
    left, right, twists, shines = [], [], [], []
    for i in range(n + 1):
        r = w / 2 * (1 - 0.35 * i / n) * (0.86 if i % 2 else 1.0)
        x = cx + (5 if i % 2 else -5) * (1 - 0.3 * i / n)
        y = top + step * i
        left.append((x - r, y + step * 0.15))
        right.append((x + r, y + step * 0.5))
        if i < n:
            twists.append("M %g %g C %g %g %g %g %g %g" % (x - r, y + step * 0.15, x - r * 0.2, y + step * 0.75,
                                                           x + r * 0.6, y + step * 0.8, x + r, y + step * 0.5))
            shines.append("M %g %g C %g %g %g %g %g %g" % (x - r * 0.6, y + step * 0.2, x - r * 0.2, y + step * 0.45,
                                                           x + r * 0.2, y + step * 0.5, x + r * 0.55, y + step * 0.42))
    tip = (cx + 4, top + h - 2)
    d = "M %g %g " % (cx - w / 2, top)
    for (x0, y0), (x1, y1) in zip(left, left[1:]):
        d += "C %g %g %g %g %g %g " % (x0 - 5, y0 + step * 0.35, x1 - 5, y1 - step * 0.35, x1, y1)
    d += "C %g %g %g %g %g %g " % (left[-1][0], left[-1][1] + 12, tip[0] - 10, tip[1], tip[0], tip[1])
    d += "C %g %g %g %g %g %g " % (tip[0] + 12, tip[1] - 2, right[-1][0] + 6, right[-1][1] + 8, *right[-1])
    for (x0, y0), (x1, y1) in zip(right[::-1], right[-2::-1]):
        d += "C %g %g %g %g %g %g " % (x0 + 5, y0 - step * 0.35, x1 + 5, y1 + step * 0.35, x1, y1)
    d += "C %g %g %g %g %g %g Z" % (right[0][0], top - 4, cx, top - 6, cx - w / 2, top)
    return "".join([S.path(d, fill=HAIR, width=4)] +
                   [S.path(t, fill="none", stroke=HAIR_SHADE, width=3.5) for t in twists] +
                   [S.path(t, fill="none", stroke=HAIR_LIGHT, width=4, opacity=0.8) for t in shines])


def lock(k, curled, short, right=False):
    """Lock k (0 outer, 1 middle, 2 inner) of one side, in one of its four looks."""
    w, long_h, short_h = LOCKS[k]
    h = short_h if short else long_h
    body = _curled(w, h) if curled else _straight(w, h)
    size = (LOCK_W, h + 14)
    if right:
        body = S.group(body, transform="translate(%g 0) scale(-1 1)" % LOCK_W)
    return _doc(size[0], size[1], body), size


# --- the stage -----------------------------------------------------------------------------------

def wall():
    """A pastel salon wall with soft stripes, a round mirror with bulbs behind the bride and a
    polished floor."""
    stripes = "".join(S.rect(x, 0, 40, 760, fill=P.lighter(P.LAVENDER, 0.35), stroke=None)
                      for x in range(0, 640, 80))
    bulbs = "".join(S.circle(320 + 232 * math.cos(a * math.pi / 5), 400 - 232 * math.sin(a * math.pi / 5), 13,
                             fill=P.LEMON, width=3) for a in range(10))
    return _doc(640, 960,
                S.rect(0, 0, 640, 960, fill=P.BLUSH, stroke=None),
                stripes,
                S.rect(0, 700, 640, 260, fill=P.PEACH, stroke=None),
                S.rect(0, 700, 640, 10, fill=P.darker(P.PEACH, 0.1), stroke=None),
                S.circle(320, 400, 222, fill=P.mix(P.SKY, P.WHITE, 0.55), width=10,
                         stroke=P.mix(P.SUN, P.CORAL, 0.3)),
                S.path("M 220 250 L 290 200 M 230 300 L 340 220", fill="none", stroke=P.WHITE, width=12,
                       opacity=0.7),
                bulbs)


def curtain(flip=False):
    """A heavy velvet stage curtain hanging from its top, gathered in soft folds."""
    w, h = 190, 900
    folds = "".join(S.path("M %g 0 C %g 300 %g 600 %g %g" % (x, x - 14, x + 12, x - 6, h - 30), fill="none",
                           stroke=P.darker(P.ROSE, 0.18), width=6) for x in (40, 90, 140))
    body = (S.path("M 0 0 L %g 0 C %g 300 %g 620 %g %g Q %g %g 0 %g Z" % (w, w - 20, w - 60, w - 30, h - 20,
                                                                        w / 2, h + 10, h - 40),
                   fill=P.ROSE, width=5) + folds +
            S.rect(0, 0, w, 40, r=8, fill=P.SUN, width=4))
    if flip:
        body = S.group(body, transform="translate(%g 0) scale(-1 1)" % w)
    return _doc(w, h + 16, body), (w, h + 16)


def valance():
    """The pelmet across the top of the stage, with tassels."""
    tassels = "".join(S.path("M %g 96 l -8 26 l 16 0 Z" % x, fill=P.SUN, width=3) for x in range(40, 640, 80))
    return _doc(640, 130,
                S.path("M 0 0 L 640 0 L 640 80 " + " ".join("Q %g 120 %g 80" % (x + 40, x) for x in
                                                            range(560, -1, -80)) + " Z",
                       fill=P.LILAC, width=5), tassels), (640, 130)


def table():
    """The styling table in front of the bride: a cream top with a pink skirt and a scalloped
    edge; the tools lie on it."""
    scallops = " ".join("Q %g 210 %g 180" % (x + 40, x + 80) for x in range(0, 640, 80))
    return _doc(640, 240,
                S.path("M 0 60 L 640 60 L 640 180 " + " ".join("Q %g 210 %g 180" % (x - 40, x - 80)
                                                              for x in range(640, 0, -80)) + " Z",
                       fill=P.BLUSH, width=5),
                S.rect(-10, 40, 660, 40, r=14, fill=P.CREAM, width=5),
                S.rect(0, 48, 640, 8, fill=P.WHITE, stroke=None, opacity=0.7),
                "".join(S.circle(x, 130, 7, fill=P.WHITE, stroke=None, opacity=0.8) for x in range(40, 640, 80)),
                ), (640, 240)


# --- the tools -------------------------------------------------------------------------------------

def scissors(opened=16):
    """Hairdresser's scissors: two silver blades crossing at a pin, pink finger rings."""
    def half(angle, ring_y):
        blade = S.path("M 60 66 L 52 6 Q 56 0 62 6 L 66 66 Z", fill=P.mix(P.GREY, P.WHITE, 0.4), width=4)
        ring = S.circle(46, ring_y, 15, fill="none", stroke=P.OUTLINE, width=12) + \
            S.circle(46, ring_y, 15, fill="none", stroke=P.ROSE, width=6)
        arm = S.path("M 62 66 L 50 %g" % (ring_y - 12), fill="none", stroke=P.ROSE, width=9)
        return S.group(blade, arm, ring, transform="rotate(%g 62 70)" % angle)
    return _doc(124, 140, half(-opened, 106), S.group(half(opened, 106), transform="translate(124 0) scale(-1 1)"),
                S.circle(62, 70, 6, fill=P.SUN, width=3)), (124, 140)


def spray():
    """A spray bottle of sky-blue water with a pink trigger and a nozzle."""
    return _doc(110, 160,
                S.path("M 22 70 Q 22 56 36 54 L 74 54 Q 88 56 88 70 L 88 146 Q 88 156 76 156 L 34 156 "
                       "Q 22 156 22 146 Z", fill=P.SKY, width=4),
                S.rect(30, 96, 50, 40, r=10, fill=P.WHITE, width=3),
                S.path("M 55 104 C 62 114 66 120 66 125 C 66 131 61 133 55 133 C 49 133 44 131 44 125 "
                       "C 44 120 48 114 55 104 Z", fill=P.BLUE, width=2.5),
                S.rect(40, 30, 30, 26, r=5, fill=P.ROSE, width=4),
                S.path("M 40 34 L 8 30 L 8 44 L 40 44 Z", fill=P.ROSE, width=4),
                S.path("M 56 56 L 50 82 L 62 82 Z", fill=P.ROSE, width=3),
                S.gloss(40, 80, 6, 14)), (110, 160)


def curler():
    """A curling iron: a silver barrel with its clip and a lilac handle."""
    return _doc(80, 190,
                S.rect(28, 6, 24, 110, r=12, fill=P.mix(P.GREY, P.WHITE, 0.3), width=4),
                S.rect(22, 30, 10, 80, r=5, fill=P.GREY, width=3),
                S.rect(24, 112, 32, 72, r=12, fill=P.LILAC, width=4),
                S.rect(30, 126, 20, 8, r=4, fill=P.WHITE, stroke=None, opacity=0.7),
                S.circle(40, 168, 5, fill=P.SUN, width=2.5),
                S.gloss(38, 40, 4, 18)), (80, 190)


def straightener():
    """A flat iron: two long coral arms, their plates pressed together, hinged at the end."""
    return _doc(90, 190,
                S.path("M 20 184 L 16 20 Q 16 6 30 6 L 42 6 L 44 184 Z", fill=P.CORAL, width=4),
                S.path("M 46 184 L 48 6 L 60 6 Q 74 6 74 20 L 70 184 Z", fill=P.CORAL, width=4),
                S.rect(36, 12, 18, 110, r=4, fill=P.mix(P.GREY, P.WHITE, 0.4), width=3),
                S.circle(45, 172, 9, fill=P.SUN, width=3),
                S.gloss(28, 60, 4, 16)), (90, 190)


def tool_mat():
    """A soft round mat under each tool on the table, so a child sees where the tools live."""
    return _doc(150, 60, S.ellipse(75, 30, 70, 24, fill=P.WHITE, stroke=None, opacity=0.6)), (150, 60)


# --- what the tools show while they work -----------------------------------------------------------

def snip():
    """Little cut ends of hair tumbling down."""
    return _doc(40, 40, S.path("M 8 30 L 18 10 M 20 32 L 30 14", fill="none", stroke=HAIR, width=6)), (40, 40)


def mist():
    """A puff of fine water mist."""
    return _doc(90, 90, S.circle(45, 45, 36, fill=P.WHITE, stroke=None, opacity=0.55),
                "".join(S.circle(45 + x, 45 + y, 4, fill=P.SKY, stroke=None)
                        for x, y in ((-20, -10), (0, -22), (18, -6), (-8, 14), (14, 20), (24, 8)))), (90, 90)


def steam():
    """A wisp of warm steam from a hot tool."""
    return _doc(40, 60, S.path("M 20 56 C 6 44 34 34 20 22 C 8 12 26 6 20 2", fill="none", stroke=P.WHITE,
                               width=6, opacity=0.85)), (40, 60)


def sparkle():
    return _doc(50, 50, S.polygon(S.star_points(25, 25, 22, 7, n=4), fill=P.SUN, width=3)), (50, 50)
