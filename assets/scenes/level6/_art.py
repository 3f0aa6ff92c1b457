"""Level 6's drawings besides the hair: the colour salon's wall and counter, the style panel, the
colour bowls, the powder jar, the water jug, the mixing bowl and its stick, the tint brush, and
what they pour and blow. Each returns (svg_text, (w, h)), y down.
"""

from lib import palette as P, props, svg as S, widgets as W

_doc = S.sized_doc
PASTE = P.mix(P.LAVENDER, P.WHITE, 0.35)
POWDER = P.CREAM


def wall():
    """The colour salon: a soft mint wall with a big arched mirror behind the chair and shelves
    of colour bottles either side. Nothing busy lies behind the head: the hair is half
    transparent while the colour is brushed on."""
    bottles = []
    for side in (0, 1):
        x0 = 22 if side == 0 else 498
        for row, y in enumerate((250, 430)):
            bottles.append(S.rect(x0 - 10, y, 140, 12, r=5, fill=P.CREAM, width=3))
            colours = (P.ROSE, P.SUN, P.SKY, P.LILAC) if row == 0 else (P.MINT, P.CORAL, P.LAVENDER, P.BLUSH)
            for i, c in enumerate(colours):
                x = x0 + 14 + i * 32
                bottles.append(S.rect(x - 10, y - 46, 22, 46, r=6, fill=c, width=3))
                bottles.append(S.rect(x - 5, y - 58, 12, 14, r=3, fill=P.WHITE, width=2.5))
    return _doc(640, 960,
                S.rect(0, 0, 640, 960, fill=P.mix(P.MINT, P.WHITE, 0.45), stroke=None),
                "".join(S.rect(x, 0, 30, 960, fill=P.mix(P.MINT, P.WHITE, 0.7), stroke=None)
                        for x in range(20, 640, 70)),
                S.path("M 190 900 L 190 300 A 130 130 0 0 1 450 300 L 450 900 Z", fill=P.mix(P.SKY, P.WHITE, 0.5),
                       width=10, stroke=P.mix(P.SUN, P.CORAL, 0.3)),
                S.path("M 230 330 L 300 250 M 240 400 L 360 270", fill="none", stroke=P.WHITE, width=12, opacity=0.7),
                *bottles)[0], (640, 960)


def counter():
    """The salon counter along the bottom, where the tools stand."""
    return _doc(640, 200,
                S.rect(-10, 20, 660, 40, r=14, fill=P.CREAM, width=5),
                S.rect(0, 56, 640, 150, fill=P.LILAC, width=5),
                "".join(S.rect(x, 80, 110, 100, r=16, fill=P.lighter(P.LILAC, 0.25), width=3)
                        for x in range(24, 640, 126)))


def grid_card(w=640, h=200):
    """The card the style buttons sit on."""
    return _doc(w, h, W.card(w, h, fill=P.CREAM, r=40, rim=P.ROSE))


def page_button(left=False):
    arrow = W.arrow_right()
    if left:
        arrow = S.group(arrow, transform="translate(100 0) scale(-1 1)")
    return W.round_button("blue", arrow), (100, 100)


def done_button():
    tick = S.path("M 28 48 L 44 64 L 74 32", fill="none", stroke=P.WHITE, width=12, stroke_linecap="round",
                  stroke_linejoin="round")
    return W.round_button("green", S.path("M 28 48 L 44 64 L 74 32", fill="none", stroke=P.OUTLINE, width=18,
                                          stroke_linecap="round", stroke_linejoin="round"), tick), (100, 100)


def colour_bowl(colour):
    """A small white bowl heaped high with one hair colour, so the colour reads at a glance."""
    light = P.lighter(colour, 0.45)
    return _doc(100, 96,
                S.path("M 10 44 C 14 20 34 8 50 8 C 66 8 86 20 90 44 Z", fill=colour, width=4),
                S.path("M 30 22 C 38 14 50 12 60 14", fill="none", stroke=light, width=6, opacity=0.9),
                S.path("M 6 44 L 94 44 C 92 72 74 90 50 90 C 26 90 8 72 6 44 Z", fill=P.WHITE, width=4),
                S.path("M 18 56 C 22 70 32 78 44 82", fill="none", stroke=P.mix(colour, P.WHITE, 0.5), width=5),
                S.circle(74, 64, 8, fill=colour, width=3))


def mixing_bowl():
    return props.bowl(P.SKY, filling=P.mix(P.SKY, P.WHITE, 0.6), w=150, h=100)


def fill(colour, lumps=False):
    """What lies in the mixing bowl: a flat surface of powder, water or paste."""
    body = [S.ellipse(60, 24, 56, 10, fill=colour, width=3)]
    if lumps:
        body += [S.circle(x, y, r, fill=colour, width=2.5) for x, y, r in ((36, 20, 7), (60, 16, 9), (82, 21, 6))]
    return _doc(120, 40, *body)


def powder_jar():
    """A jar of colour powder with a pink lid and a sparkle on its label."""
    return _doc(90, 120,
                S.rect(10, 26, 70, 88, r=16, fill=P.LAVENDER, width=4),
                S.rect(6, 8, 78, 24, r=8, fill=P.ROSE, width=4),
                S.rect(20, 50, 50, 40, r=8, fill=P.WHITE, width=3),
                S.polygon(S.star_points(45, 70, 14, 6, n=4), fill=P.SUN, width=2.5),
                S.gloss(24, 40, 5, 10))


def water_jug():
    """A jug of water with a spout to the left and a handle to the right."""
    return _doc(130, 130,
                S.path("M 104 40 C 128 40 130 90 100 96", fill="none", stroke=P.OUTLINE, width=14),
                S.path("M 104 40 C 128 40 130 90 100 96", fill="none", stroke=P.SKY, width=7),
                S.path("M 30 20 L 14 10 L 26 34 C 22 70 26 110 40 122 L 90 122 C 104 110 108 70 104 20 Z",
                       fill=P.mix(P.SKY, P.WHITE, 0.4), width=4),
                S.path("M 28 52 L 102 52 C 104 80 100 110 90 118 L 40 118 C 30 110 26 80 28 52 Z",
                       fill=P.BLUE, stroke=None, opacity=0.6),
                S.gloss(46, 40, 6, 14), margin=8)


def stick():
    return _doc(30, 130, S.rect(9, 4, 12, 120, r=6, fill=P.PEACH, width=3),
                S.rect(5, 90, 20, 36, r=8, fill=P.WHITE, width=3))


def tint_brush(paste=PASTE, handle=P.ROSE):
    """A colouring brush standing upright: a long handle, a silver band, flat bristles loaded
    with colour paste. The tip of the bristles lies just below the picture's middle, so that a
    brush held by its middle paints where the finger is, and stands in a bowl by its tip; the
    lower half of the picture is empty."""
    return S.doc(56, 400,
                 S.rect(20, 4, 16, 110, r=8, fill=handle, width=4),
                 S.rect(16, 108, 24, 26, r=4, fill=P.GREY, width=4),
                 S.path("M 14 132 L 42 132 L 46 200 Q 28 214 10 200 Z", fill=P.CREAM, width=4),
                 S.path("M 12 166 L 44 166 L 46 200 Q 28 214 10 200 Z", fill=paste, width=3),
                 S.path("M 26 12 L 26 100", fill="none", stroke=P.WHITE, width=4, opacity=0.6)), (56, 400)


def powder_puff():
    return _doc(60, 60, *[S.circle(x, y, r, fill=POWDER, width=2.5) for x, y, r in ((20, 22, 12), (38, 18, 10),
                                                                                     (32, 38, 13))])


def stream():
    return _doc(30, 150, S.path("M 6 0 C 4 50 18 100 10 146 L 22 146 C 28 100 16 50 24 0 Z",
                                fill=P.BLUE, width=3, opacity=0.85))


def air():
    """Warm air puffing out of the dryer's nozzle, to the left."""
    return _doc(120, 90, *[S.path("M %g %g q -14 -8 -28 0 q -14 8 -28 0" % (x, y), fill="none", stroke=P.CORAL,
                                  width=6, opacity=0.85) for x, y in ((110, 24), (100, 46), (110, 68))])


def dryer():
    return props.dryer(P.ROSE, air=False)


def sparkle():
    return _doc(50, 50, S.polygon(S.star_points(25, 25, 22, 7, n=4), fill=P.SUN, width=3))
