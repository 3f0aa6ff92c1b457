"""What the local promotion server (tools/promo_server.py) hands out: four made-up games of our
studio, as the exit picture (their icons in a 2 x 2 grid of 200 x 200 cells), the promotion
picture (one game's poster) and the 240 x 240 thumbnail sheet (the four icons at 120 x 120).

They are not part of the game: the server serves them from the asset tree's "promoserver/".
"""

from lib import palette as P, svg as S, widgets as W

# In the order of the exit feed: top left, top right, bottom left, bottom right.
GAMES = (
    ("Cupcake Bakery", P.PEACH, P.ROSE),
    ("Kitten Care", P.LAVENDER, P.LILAC),
    ("Flower Garden", P.MINT, P.LEAF),
    ("Star Ballet", P.SKY, P.BLUE),
)


def cupcake():
    return (S.path("M 30 56 L 70 56 L 64 84 L 36 84 Z", fill=P.SKY, width=4) +
            S.path("M 26 58 Q 26 30 50 30 Q 74 30 74 58 Z", fill=P.BLUSH, width=4) +
            S.circle(50, 24, 7, fill=P.ROSE, width=4) +
            "".join(S.circle(x, y, 2.5, fill=c, stroke=None)
                    for x, y, c in ((40, 46, P.SUN), (56, 40, P.LEAF), (62, 50, P.BLUE))))


def kitten():
    return (S.polygon([(26, 40), (30, 14), (46, 30)], fill=P.PEACH, width=4) +
            S.polygon([(74, 40), (70, 14), (54, 30)], fill=P.PEACH, width=4) +
            S.circle(50, 50, 28, fill=P.PEACH, width=4) +
            S.circle(40, 48, 4, fill=P.OUTLINE, stroke=None) +
            S.circle(60, 48, 4, fill=P.OUTLINE, stroke=None) +
            S.path("M 44 60 Q 50 66 56 60", fill="none", width=3) +
            S.ellipse(34, 60, 5, 3, fill=P.CHEEK, stroke=None) +
            S.ellipse(66, 60, 5, 3, fill=P.CHEEK, stroke=None))


def flower():
    import math
    petals = "".join(S.circle(50 + 18 * math.cos(a), 42 + 18 * math.sin(a), 12, fill=P.ROSE, width=4)
                     for a in (i * math.pi * 2 / 5 - math.pi / 2 for i in range(5)))
    return (S.path("M 50 60 L 50 88", fill="none", stroke=P.darker(P.LEAF, 0.3), width=6) +
            S.ellipse(62, 76, 10, 5, fill=P.LEAF, width=3) + petals +
            S.circle(50, 42, 11, fill=P.SUN, width=4))


def ballet():
    return (W.star(P.SUN) +
            S.path("M 18 84 Q 50 70 82 84", fill="none", stroke=P.ROSE, width=5))


PICTOGRAMS = (cupcake, kitten, flower, ballet)


def icon(i):
    """One game's icon in a 100 x 100 space: a rounded tile in its colours with its pictogram."""
    _, light, dark = GAMES[i]
    return (S.rect(4, 4, 92, 92, r=22, fill="url(#g%d)" % i, width=4) +
            S.gloss(34, 18, 22, 7, opacity=0.45) + PICTOGRAMS[i]())


def gradients():
    return "".join(S.linear("g%d" % i, P.lighter(light, 0.3), dark) for i, (_, light, dark) in enumerate(GAMES))


def sheet(cell):
    tiles = "".join(S.group(icon(i), transform="translate(%d %d)" % (100 * (i % 2), 100 * (i // 2)))
                    for i in range(4))
    return S.doc(200, 200, tiles, defs=gradients())


def poster():
    """The promotion picture: the second game's icon large, its name and a play badge."""
    name, light, dark = GAMES[1]
    return S.doc(300, 400,
                 S.rect(4, 4, 292, 392, r=34, fill=P.lighter(light, 0.5), width=5),
                 S.group(icon(1), transform="translate(60 40) scale(1.8)"),
                 S.text(150, 300, name, size=34, fill=P.OUTLINE),
                 S.rect(80, 326, 140, 50, r=25, fill=P.BUTTON_COLORS["green"][0], width=4),
                 S.polygon([(138, 338), (138, 364), (160, 351)], fill=P.WHITE, width=3),
                 defs=gradients())


def build(out):
    out.image("promoserver/exitImage.png", sheet(200), (400, 400))
    out.image("promoserver/newImage.png", sheet(120), (240, 240))
    out.image("promoserver/adImage.png", poster(), (480, 640))
