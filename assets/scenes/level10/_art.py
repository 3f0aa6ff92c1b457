"""Pictures of the wedding party: the hall, the twenty-four decorations and their thumbnails, the
decoration panel's buttons, the gramophone, the ring boxes and the close-up hands, the banquet
table and the couple's open mouths. Each function returns (svg_text, (w, h)); drawings are y-down.

The decorations are four shapes, each drawn six ways by its colours and its motif, so that the
thumbnails of one category read as one kind of thing and the six as six choices.
"""

import math

from lib import hands, palette as P, svg as S, widgets as W

_doc = S.sized_doc

GOLD = "#f4c542"
WOOD = "#e8b98a"


def _inner(svg_text):
    """The drawing of a whole picture without its <svg> wrapper, to place inside another."""
    return svg_text.split("\n", 2)[2].rsplit("</svg>", 1)[0]


# --- the hall ------------------------------------------------------------------------------------

def wall():
    """The party hall: a lilac wall with soft stripes, a tall arched window on the evening sky, a
    rose skirting and a warm wooden floor (a backdrop: it fills its canvas)."""
    stripes = [S.rect(x, 0, 40, 600, fill=P.lighter(P.LAVENDER, 0.55), stroke=None) for x in range(0, 640, 80)]
    arch = "M 200 520 L 200 250 C 200 150 440 150 440 250 L 440 520 Z"
    panes = [S.line(320, 170, 320, 520, stroke=P.WHITE, width=8),
             S.line(200, 360, 440, 360, stroke=P.WHITE, width=8)]
    stars = [S.polygon(S.star_points(x, y, 9, 4), fill=P.LEMON, stroke=None) for x, y in
             ((240, 240), (395, 215), (280, 320), (410, 300), (350, 430))]
    boards = [S.line(0, y, 640, y, stroke=P.darker(WOOD, 0.12), width=3) for y in (700, 770, 850, 940)]
    return _doc(640, 960,
                S.rect(0, 0, 640, 620, fill=P.LAVENDER, stroke=None), *stripes,
                S.path(arch, fill="#8fa6e8", width=8),
                S.path("M 200 520 L 200 420 C 260 380 380 380 440 420 L 440 520 Z", fill="#b7a0ea", stroke=None),
                S.circle(390, 255, 26, fill=P.LEMON, stroke=None, opacity=0.9), *stars, *panes,
                S.path(arch, fill="none", stroke=P.WHITE, width=10),
                S.rect(180, 515, 280, 22, r=8, fill=P.WHITE, width=4),
                S.rect(0, 580, 640, 44, fill=P.BLUSH, stroke=None),
                S.line(0, 580, 640, 580, width=4),
                S.rect(0, 622, 640, 338, fill=WOOD, stroke=None), *boards,
                S.line(0, 622, 640, 622, width=4),
                S.ellipse(320, 800, 300, 90, fill=P.lighter(WOOD, 0.3), stroke=None, opacity=0.6))


def curtain(flip=False):
    """A blush curtain gathered by a gold tie-back, hanging at one side of the hall."""
    d = "M 6 6 L 120 6 C 96 140 70 220 92 300 C 112 370 120 470 104 560 L 6 560 Z"
    body = [S.path(d, fill=P.ROSE, width=5),
            *[S.path("M %d 20 C %d 160 %d 300 %d 540" % (x, x - 12, x + 6, x - 8), fill="none",
                     stroke=P.darker(P.ROSE, 0.12), width=4) for x in (34, 62, 88)],
            S.ellipse(86, 300, 26, 14, fill=GOLD, width=4)]
    g = S.group(*body, transform="translate(130 0) scale(-1 1)") if flip else S.group(*body)
    return _doc(130, 566, g)


def bulb(color):
    """One glowing bulb of the string of lights along the top of the wall."""
    return _doc(40, 52, S.circle(20, 30, 17, fill=P.lighter(color, 0.3), stroke=None, opacity=0.55),
                S.rect(14, 4, 12, 10, r=2, fill=P.GREY, width=3),
                S.ellipse(20, 28, 10, 14, fill=color, width=3),
                S.ellipse(16, 24, 3, 5, fill=P.WHITE, stroke=None, opacity=0.7))


def light_string():
    """The wire the bulbs hang from: three soft swags across the wall (a strip: it runs edge to edge)."""
    return _doc(640, 60, S.path("M -4 8 Q 107 56 213 12 Q 320 56 427 12 Q 533 56 644 8", fill="none",
                                stroke=P.OUTLINE, width=4))


def cake_table():
    """A little round table in a white cloth with a three-tier wedding cake and two hearts on top."""
    tiers = ((30, 150, 140, 60), (48, 100, 104, 52), (66, 58, 68, 44))
    body = [S.ellipse(100, 292, 86, 14, fill=P.darker(WOOD, 0.15), stroke=None, opacity=0.5),
            S.path("M 20 214 L 180 214 L 196 290 C 140 302 60 302 4 290 Z", fill=P.WHITE, width=5),
            S.path("M 8 276 Q 30 292 52 278 Q 76 294 100 280 Q 124 294 148 278 Q 170 292 192 276",
                   fill="none", stroke=P.ROSE, width=4),
            S.ellipse(100, 214, 82, 14, fill=P.WHITE, width=5)]
    for x, y, w, h in tiers:
        body += [S.rect(x, y, w, h, r=10, fill=P.IVORY, width=4),
                 S.path("M %g %g Q %g %g %g %g" % (x + 4, y + 8, x + w / 2, y + 22, x + w - 4, y + 8),
                        fill="none", stroke=P.ROSE, width=5),
                 *[S.circle(x + w * t, y + h - 12, 4, fill=P.LILAC, stroke=None) for t in (0.25, 0.5, 0.75)]]
    body += [S.path(S.heart_path(88, 38, 11), fill=P.ROSE, width=3),
             S.path(S.heart_path(112, 38, 11), fill=P.CORAL, width=3)]
    return _doc(200, 320, *body)


# --- the decorations: four shapes, six looks each ------------------------------------------------

LOOKS = ((P.ROSE, P.MINT), (P.SKY, P.LEMON), (P.LILAC, P.BLUSH), (P.CORAL, P.SUN), (P.LEAF, P.WHITE),
         (P.BLUE, P.PEACH))
GARLAND = (480, 160)
LANTERNS = (520, 160)
BALLOONS = (180, 330)
STAND = (160, 330)


def _flag(x, y, color, motif, s=1.0):
    """One pennant of a garland, hanging from (x, y), with its motif."""
    w, h = 44 * s, 58 * s
    if motif == "round":
        shape = S.path("M %g %g L %g %g L %g %g C %g %g %g %g %g %g Z" % (
            x - w / 2, y, x + w / 2, y, x + w / 2, y + h * 0.55, x + w / 2, y + h * 1.1, x - w / 2, y + h * 1.1,
            x - w / 2, y + h * 0.55), fill=color, width=3.5)
    else:
        shape = S.polygon([(x - w / 2, y), (x + w / 2, y), (x, y + h)], fill=color, width=3.5)
    dot = {"heart": S.path(S.heart_path(x, y + h * 0.3, 8 * s), fill=P.WHITE, width=2),
           "star": S.polygon(S.star_points(x, y + h * 0.32, 9 * s, 4 * s), fill=P.WHITE, stroke=None),
           "dot": S.circle(x, y + h * 0.3, 6 * s, fill=P.WHITE, stroke=None),
           "round": S.circle(x, y + h * 0.5, 7 * s, fill=P.WHITE, stroke=None),
           "flower": S.group(*[S.circle(x + 6 * s * math.cos(a), y + h * 0.3 + 6 * s * math.sin(a), 4 * s,
                                        fill=P.WHITE, stroke=None) for a in (0, 1.26, 2.51, 3.77, 5.03)],
                             S.circle(x, y + h * 0.3, 3.5 * s, fill=P.SUN, stroke=None)),
           "plain": ""}[motif]
    return [shape, dot]


GARLAND_MOTIFS = ("heart", "star", "dot", "round", "flower", "plain")


def garland(n):
    """Bunting swagged across the top of the wall: pennants of two colours on a cord, a bow at each end."""
    w, h = GARLAND
    a, b = LOOKS[n]
    motif = GARLAND_MOTIFS[n]
    cord = "M 24 24 Q %g 86 %g 24" % (w / 2, w - 24)
    body = [S.path(cord, fill="none", width=4)]
    for i in range(9):
        t = (i + 0.5) / 9
        x = 24 + (w - 48) * t
        y = 24 + 62 * 2 * t * (1 - t) * 2 * 0.5 * 2 - 4
        body += _flag(x, y, a if i % 2 == 0 else b, motif)
    if n == 4:  # the leafy one: leaves along the cord between the pennants
        body += [S.ellipse(24 + (w - 48) * (i / 9), 24 + 62 * 2 * (i / 9) * (1 - i / 9) * 2 * 0.5 * 2 - 2, 10, 5,
                           fill=P.LEAF, width=2.5) for i in range(1, 9)]
    for x in (24, w - 24):
        body += [S.path("M %g 24 L %g 8 L %g 40 Z" % (x, x - 18, x - 18), fill=a, width=3),
                 S.path("M %g 24 L %g 8 L %g 40 Z" % (x, x + 18, x + 18), fill=a, width=3),
                 S.circle(x, 24, 7, fill=b, width=3)]
    return _doc(w, h, *body)


LANTERN_KINDS = ("round", "star", "heart", "tall", "round", "star")


def _lantern(x, y, kind, color, glow):
    """One lantern hanging at (x, y), glowing."""
    body = [S.line(x, y - 30, x, y - 4, width=3), S.circle(x, y + 26, 34, fill=glow, stroke=None, opacity=0.35)]
    if kind == "star":
        body.append(S.polygon(S.star_points(x, y + 26, 30, 14), fill=color, width=3.5))
    elif kind == "heart":
        body.append(S.path(S.heart_path(x, y + 8, 26), fill=color, width=3.5))
    elif kind == "tall":
        body += [S.rect(x - 16, y - 2, 32, 56, r=12, fill=color, width=3.5),
                 S.rect(x - 12, y - 8, 24, 8, r=2, fill=GOLD, width=3),
                 S.rect(x - 12, y + 52, 24, 8, r=2, fill=GOLD, width=3)]
    else:
        body += [S.ellipse(x, y + 26, 28, 24, fill=color, width=3.5),
                 *[S.path("M %g %g Q %g %g %g %g" % (x - 26, y + 26 + d, x, y + 36 + d, x + 26, y + 26 + d),
                          fill="none", stroke=P.darker(color, 0.18), width=2.5) for d in (-10, 2)],
                 S.rect(x - 10, y - 2, 20, 6, r=2, fill=GOLD, width=2.5),
                 S.rect(x - 10, y + 48, 20, 6, r=2, fill=GOLD, width=2.5)]
    body.append(S.ellipse(x - 8, y + 16, 5, 8, fill=P.WHITE, stroke=None, opacity=0.6))
    return body


def lanterns(n):
    """A string of five paper lanterns across the hall, alternating two colours."""
    w, h = LANTERNS
    a, b = LOOKS[n]
    kind = LANTERN_KINDS[n]
    body = [S.path("M 14 20 Q %g 60 %g 20" % (w / 2, w - 14), fill="none", width=4)]
    for i in range(5):
        t = (i + 0.5) / 5
        x = 14 + (w - 28) * t
        y = 20 + 40 * 4 * t * (1 - t) * 0.5 + 30
        body += _lantern(x, y, kind, a if i % 2 == 0 else b, P.LEMON)
    return _doc(w, h, *body)


def balloons(n):
    """A bunch of four balloons on curly strings tied with a bow; hearts for some looks."""
    w, h = BALLOONS
    a, b = LOOKS[n]
    heart = n in (2, 5)
    spots = ((60, 80, a), (122, 86, b), (92, 140, b if n % 2 else a), (50, 170, a), (132, 168, a))
    body = []
    for x, y, c in spots:
        body.append(S.path("M %g %g C %g %g %g %g 90 300" % (x, y + 40, x + 16, y + 110, x - 14, y + 170),
                           fill="none", width=2.5))
    for x, y, c in spots:
        if heart:
            body.append(S.path(S.heart_path(x, y - 30, 34), fill=c, width=4))
        else:
            body += [S.ellipse(x, y, 36, 42, fill=c, width=4),
                     S.polygon([(x - 6, y + 46), (x + 6, y + 46), (x, y + 38)], fill=c, width=3)]
        body.append(S.ellipse(x - 12, y - 14, 7, 11, fill=P.WHITE, stroke=None, opacity=0.6))
    body += [S.path("M 90 300 L 70 288 L 72 314 Z", fill=P.ROSE, width=3),
             S.path("M 90 300 L 110 288 L 108 314 Z", fill=P.ROSE, width=3),
             S.circle(90, 300, 7, fill=P.ROSE, width=3)]
    return _doc(w, h, *body)


FLOWER_KINDS = ("rose", "daisy", "tulip", "rose", "daisy", "tulip")


def _bloom(x, y, kind, color):
    if kind == "daisy":
        return [S.group(*[S.ellipse(x + 13 * math.cos(k * 0.785), y + 13 * math.sin(k * 0.785), 9, 6,
                                    fill=P.WHITE if color == P.WHITE else color, width=2.5,
                                    transform="rotate(%g %g %g)" % (k * 45, x + 13 * math.cos(k * 0.785),
                                                                     y + 13 * math.sin(k * 0.785)))
                            for k in range(8)]),
                S.circle(x, y, 8, fill=P.SUN, width=2.5)]
    if kind == "tulip":
        return [S.path("M %g %g L %g %g L %g %g L %g %g L %g %g C %g %g %g %g %g %g Z" % (
            x - 14, y - 12, x - 7, y - 2, x, y - 14, x + 7, y - 2, x + 14, y - 12, x + 16, y + 10,
            x - 16, y + 10, x - 14, y - 12), fill=color, width=3)]
    return [S.circle(x, y, 16, fill=color, width=3),
            S.path("M %g %g C %g %g %g %g %g %g" % (x - 8, y, x - 6, y - 10, x + 8, y - 8, x + 6, y + 4),
                   fill="none", stroke=P.darker(color, 0.25), width=2.5)]


def flower_stand(n):
    """A tall white pedestal with a round arrangement of flowers and leaves on top."""
    w, h = STAND
    a, b = LOOKS[n]
    kind = FLOWER_KINDS[n]
    body = [S.ellipse(80, 318, 54, 9, fill=P.darker(WOOD, 0.2), stroke=None, opacity=0.5),
            S.path("M 48 312 L 112 312 L 100 292 L 60 292 Z", fill=P.WHITE, width=4),
            S.rect(64, 170, 32, 124, r=6, fill=P.WHITE, width=4),
            S.line(74, 180, 74, 284, stroke=P.GREY, width=3), S.line(86, 180, 86, 284, stroke=P.GREY, width=3),
            S.path("M 36 150 L 124 150 L 108 176 L 52 176 Z", fill=P.WHITE, width=4)]
    for x, y in ((34, 128), (126, 128), (56, 96), (104, 96), (80, 142)):
        body.append(S.ellipse(x, y, 16, 8, fill=P.LEAF, width=2.5,
                              transform="rotate(%g %g %g)" % ((x - 80) * 0.6, x, y)))
    for i, (x, y) in enumerate(((46, 112), (80, 116), (114, 112), (62, 80), (98, 80), (80, 48))):
        body += _bloom(x, y, kind, a if i % 2 == 0 else b)
    return _doc(w, h, *body)


DECORATIONS = (("garland", garland, GARLAND), ("lanterns", lanterns, LANTERNS), ("balloons", balloons, BALLOONS),
               ("stand", flower_stand, STAND))
THUMB = 128


# The part of a long string that its thumbnail shows, so that its pennants or lanterns read at
# thumbnail size (a whole string shrunk into the card was a thin line of specks): x, y, w, h
THUMB_CROPS = {"garland": (4, 0, 176, 120), "lanterns": (178, 14, 164, 136)}


def thumbnail(draw, size, n, card=P.CREAM, crop=None):
    """Decoration n of a category in a round-cornered card, whole or, for a long string, the part
    `crop` keeps: drawn at the size it is shown."""
    x0, y0, w, h = crop or (0, 0) + tuple(size)
    s = (THUMB - 20) / max(w, h)
    tx, ty = (THUMB - w * s) / 2 - x0 * s, (THUMB - h * s) / 2 - y0 * s
    svg_text, _ = draw(n)
    return S.doc(THUMB, THUMB, S.rect(3, 3, THUMB - 6, THUMB - 6, r=22, fill=card, width=4),
                 S.group(S.group(_inner(svg_text), transform="translate(%g %g) scale(%g)" % (tx, ty, s)),
                         clip_path="url(#thumbCard)"),
                 S.rect(3, 3, THUMB - 6, THUMB - 6, r=22, fill="none", width=4),
                 defs='<clipPath id="thumbCard"><rect x="5" y="5" width="%g" height="%g" rx="20"/></clipPath>' % (
                     THUMB - 10, THUMB - 10)), (THUMB, THUMB)


# --- the decoration panel --------------------------------------------------------------------------

def grid_card():
    """The sliding card the thumbnails sit on: narrow enough that, slid in, it stands whole inside
    the screen's right edge."""
    return _doc(168, 644, S.rect(4, 4, 160, 636, r=30, fill=P.lighter(P.BLUSH, 0.4), width=5),
                S.rect(12, 14, 144, 616, r=22, fill="none", stroke=P.WHITE, width=4, stroke_dasharray="14 10"))


def page_button(up):
    """Turns the grid's page: an arrow up (the page before) or down (the next page)."""
    d = "M 30 40 L 50 20 L 70 40" if up else "M 30 30 L 50 50 L 70 30"
    return W.round_button("purple", W.outlined_stroke(d, 12)), (60, 60)


def category_button(k):
    """The four category buttons, each with a big one of its decorations: three pennants, a
    lantern, a balloon bunch, a bouquet on its stand."""
    color = ("pink", "yellow", "blue", "green")[k]
    a, b = LOOKS[k]
    if k == 0:
        icon = [S.path("M 22 34 Q 50 48 78 34", fill="none", width=3)]
        for x, y, c in ((30, 36, a), (50, 41, b), (70, 36, a)):
            icon += _flag(x, y, c, "heart", 0.55)
    elif k == 1:
        icon = _lantern(50, 36, "round", a, P.LEMON)
    elif k == 2:
        svg_text, (w, h) = balloons(0)
        icon = [S.group(_inner(svg_text), transform="translate(%g 16) scale(%g)" % (50 - w * 0.19 / 2, 0.19))]
    else:
        icon = [S.path("M 50 70 L 50 80", fill="none", width=4)]
        for x, y in ((36, 58), (64, 58), (50, 66)):
            icon.append(S.ellipse(x, y, 9, 5, fill=P.LEAF, width=2.5))
        for i, (x, y) in enumerate(((38, 48), (62, 48), (50, 34), (50, 54))):
            icon += _bloom(x, y, "rose", a if i % 2 == 0 else b)
    return S.doc(100, 100, _inner(W.round_button(color)),
                 S.circle(50, 47, 34, fill=P.WHITE, stroke=None, opacity=0.9), *icon, view="0 3 100 100"), (100, 100)


def scaled(picture, s):
    """A picture drawn again s times as big, so that it is shown at the size it is drawn."""
    svg_text, (w, h) = picture
    m = 8   # a margin all round: the small drawings sit close to their edges
    size = (round(w * s) + 2 * m, round(h * s) + 2 * m)
    return S.doc(size[0], size[1], S.group(_inner(svg_text), transform="translate(%d %d) scale(%g)" % (m, m, s))), size


def done_button():
    return W.round_button("green", W.outlined_stroke("M 30 48 L 44 62 L 70 34", 12)), (100, 100)


# --- the gramophone ----------------------------------------------------------------------------------

def gramophone(on=False):
    """A pink gramophone with a golden horn; switched on, the horn glows and the lamp shines."""
    body = [S.rect(22, 110, 116, 62, r=12, fill=P.ROSE, width=5),
            S.rect(34, 122, 92, 14, r=6, fill=P.lighter(P.ROSE, 0.4), stroke=None),
            S.circle(112, 152, 9, fill=P.LEAF if on else P.GREY, width=3),
            S.ellipse(80, 108, 56, 10, fill=P.CHARCOAL, width=4),
            S.path("M 80 104 L 88 70", fill="none", width=6),
            S.path("M 88 74 C 96 40 120 18 150 8 L 156 70 C 128 64 104 70 88 80 Z", fill=GOLD, width=5),
            S.ellipse(153, 39, 8, 31, fill=P.darker(GOLD, 0.2), width=4)]
    if on:
        body.insert(0, S.ellipse(128, 44, 34, 38, fill=P.LEMON, stroke=None, opacity=0.6))
    return _doc(168, 180, *body)


def note(k):
    """A musical note rising from the horn."""
    color = (P.ROSE, P.BLUE, P.LILAC, P.LEAF)[k % 4]
    if k % 2:
        d = [S.ellipse(14, 40, 10, 8, fill=color, width=3), S.ellipse(40, 34, 10, 8, fill=color, width=3),
             S.path("M 23 40 L 23 12 L 49 6 L 49 34", fill="none", width=4)]
    else:
        d = [S.ellipse(18, 38, 11, 9, fill=color, width=3), S.path("M 28 38 L 28 6 Q 40 12 42 22", fill="none", width=4)]
    return _doc(56, 52, *d)


# --- the rings ---------------------------------------------------------------------------------------

def ring_box(color, opened):
    """A velvet ring box; opened, its lid stands up over the cushion the ring has left."""
    body = [S.rect(14, 66, 112, 64, r=14, fill=color, width=5),
            S.rect(14, 66, 112, 16, r=6, fill=P.darker(color, 0.15), width=4)]
    if opened:
        body = [S.path("M 18 66 L 26 10 L 114 10 L 122 66 Z", fill=color, width=5),
                S.path("M 32 58 L 38 20 L 102 20 L 108 58 Z", fill=P.WHITE, width=3)] + body
        # the cushion's slit the ring sat in (the ring itself is a sprite of its own, flying out)
        body += [S.ellipse(70, 78, 34, 10, fill=P.lighter(color, 0.35), width=3),
                 S.line(50, 78, 90, 78, width=3)]
    else:
        body += [S.path("M 14 66 C 14 26 126 26 126 66 Z", fill=P.darker(color, 0.08), width=5),
                 S.path(S.heart_path(70, 44, 12), fill=GOLD, width=3)]
    return _doc(140, 140, *body)


def ring():
    return _doc(72, 80, S.ellipse(36, 52, 26, 22, fill="none", stroke=GOLD, width=10),
                S.ellipse(36, 52, 26, 22, fill="none", stroke=P.OUTLINE, width=2.5),
                S.polygon([(36, 6), (50, 22), (36, 34), (22, 22)], fill=P.SKY, width=3),
                S.line(30, 14, 36, 22, stroke=P.WHITE, width=3))


def sparkle():
    return _doc(80, 80, S.polygon(S.star_points(40, 40, 36, 9, n=4, turn=0), fill=P.LEMON, width=3),
                S.circle(40, 40, 8, fill=P.WHITE, stroke=None))


HAND_Y = 204              # where the hand's middle sits on its card, from the card's top
HAND_SCALE = 1.05


def _on_card(x, y):
    """A point of the hand's drawing (wrist up, fingers down) on the card, where it is turned
    half round: fingers up, the thumb on the left, as a left hand held up shows its back."""
    w, h = hands.SIZE
    return 200 - HAND_SCALE * (x - w / 2), HAND_Y - HAND_SCALE * (y - h / 2)


_rx, _ry = _on_card(*hands.ring_place())
RING_FINGER = (_rx - 200, _ry - HAND_Y)   # the ring's place on the ring finger, from the hand's middle


def hand_card(who):
    """The close view of a hand held out for its ring: a round card, the hand big (the hand spa's
    hand, held up), its sleeve's cuff at the wrist, the ring finger marked by a faint glow."""
    cuff = P.IVORY if who == "bride" else P.NAVY
    w, h = hands.SIZE
    body = [S.circle(200, 200, 188, fill=P.lighter(P.BLUSH, 0.35), width=6),
            S.circle(200, 200, 168, fill="none", stroke=P.WHITE, width=5, stroke_dasharray="16 12")]
    nail = P.mix(P.SKIN, P.ROSE, 0.5) if who == "bride" else hands.NAIL_COLOUR
    hand = S.group(hands.hand(P.SKIN, nail), transform="translate(200 %g) rotate(180) scale(%g) translate(%g %g)" % (
        HAND_Y, HAND_SCALE, -w / 2, -h / 2))
    wx, wy = _on_card(*hands.WRIST)
    sleeve = [S.rect(wx - 48, wy - 14, 96, 42, r=16, fill=cuff, width=5)]
    if who == "bride":
        sleeve += [S.path("M %g %g " % (wx - 48, wy - 10) +
                          " ".join("Q %g %g %g %g" % (x + 8, wy - 26, x + 16, wy - 10) for x in range(int(wx) - 48, int(wx) + 48, 16)),
                          fill=P.WHITE, width=3)]
    else:
        sleeve += [S.rect(wx - 40, wy - 18, 80, 16, r=6, fill=P.WHITE, width=4)]
    glow = S.circle(_rx, _ry, 28, fill=P.LEMON, stroke=None, opacity=0.55)
    return _doc(400, 400, *body, hand, glow, *sleeve)


# --- the banquet -------------------------------------------------------------------------------------

def banquet_table():
    """The long party table the dishes are set on, in a white cloth with a rose drape; its top
    nearly square-cornered, so that the dishes set near its ends (the cake) stand on it."""
    w, h = 600, 320
    r = w - 10
    swag = " ".join("Q %g 196 %g 172" % (x + 29, x + 58) for x in range(10, r - 20, 58))
    return _doc(w, h,
                S.path("M 22 20 L %g 20 L %g 172 L 10 172 Z" % (w - 22, r), fill=P.WHITE, width=5),
                S.path("M 10 172 L %g 172 L %g 306 C %g 318 %g 318 18 306 Z" % (r, r - 8, w * 0.66, w * 0.28),
                       fill=P.lighter(P.LAVENDER, 0.6), width=5),
                S.path(S.heart_path(w / 2, 250, 26), fill=P.ROSE, width=4),
                S.path("M 10 172 %s L %g 172 Z" % (swag, r), fill=P.BLUSH, width=4),
                *[S.circle(x, 176, 8, fill=P.ROSE, width=3) for x in range(68, r - 10, 58)],
                *[S.path("M %g 210 C %g 250 %g 280 %g 300" % (x, x + 6, x - 6, x), fill="none",
                         stroke=P.LAVENDER, width=3) for x in (110, 210, 390, 490)])


def plate():
    return _doc(110, 44, S.ellipse(55, 22, 50, 17, fill=P.WHITE, width=4),
                S.ellipse(55, 20, 34, 10, fill=P.lighter(P.LAVENDER, 0.5), stroke=None))


def macarons():
    """A little stack of three macarons in three colours."""
    body = [S.ellipse(50, 82, 44, 8, fill=P.WHITE, width=3.5)]
    for y, c in ((62, P.ROSE), (40, P.MINT), (18, P.LAVENDER)):
        body += [S.rect(16, y, 68, 14, r=7, fill=c, width=3.5),
                 S.rect(20, y + 11, 60, 5, r=2, fill=P.CREAM, width=2),
                 S.rect(16, y + 14, 68, 12, r=6, fill=c, width=3.5)]
    return _doc(100, 100, *body)


def mouth(who):
    """The mouth wide open for a bite: a round dark mouth with a tongue, lips around it."""
    lip = P.LIP if who == "bride" else P.darker(P.SKIN, 0.25)
    return _doc(44, 40, S.ellipse(22, 20, 16, 15, fill="#7a2d44", stroke=lip, width=5),
                S.ellipse(22, 28, 9, 5, fill="#ff8fa3", stroke=None),
                S.ellipse(22, 20, 16, 15, fill="none", width=2))


def chewing(who):
    """The mouth closed on a bite: a puffed little smile."""
    if who == "groom":
        return _doc(40, 26, S.path("M 6 10 Q 20 24 34 10", fill="none", width=5),
                    S.ellipse(34, 8, 5, 4, fill=P.CHEEK, stroke=None, opacity=0.8))
    return _doc(40, 26, S.ellipse(20, 13, 13, 8, fill=P.LIP, width=3.5),
                S.path("M 10 13 Q 20 17 30 13", fill="none", stroke=P.darker(P.LIP, 0.3), width=2.5))


def heart_puff():
    return _doc(40, 40, S.path(S.heart_path(20, 8, 16), fill=P.ROSE, width=3))

