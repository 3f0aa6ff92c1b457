"""Pictures of the shop: the room and its shelf, the trolley, the wish bubble, the ring that marks
the wanted item, the glow over the basket and the sparkle of an emptied shelf spot. Each function
returns (svg_text, (w, h)); drawings are y down."""

from lib import palette as P, svg as S

from scenes.level2 import _layout as L

_doc = S.sized_doc
WOOD, WOOD_DARK = "#f2c79a", "#d9a066"


def shop_room():
    """A sunny pastel shop: striped wall paper, a garland of little flags, a wooden shelf unit
    with two boards, and a checked floor."""
    w, h = 640, 960
    wall = [S.rect(0, 0, w, h, fill=P.lighter(P.MINT, 0.35), stroke=None)]
    wall += [S.rect(x, 0, 32, h, fill=P.lighter(P.MINT, 0.6), stroke=None) for x in range(0, w, 64)]
    flags = []
    for k, x in enumerate(range(20, 640, 50)):
        c = (P.ROSE, P.SUN, P.SKY, P.LILAC)[k % 4]
        flags.append(S.polygon([(x, 28), (x + 36, 28), (x + 18, 62)], fill=c, width=3))
    garland = S.path("M 0 26 Q 320 40 640 26", fill="none", stroke=P.OUTLINE, width=3)

    def board(y_up):
        y = h - y_up
        return [S.rect(34, y - 6, 572, 26, r=6, fill=WOOD, width=5),
                S.rect(34, y + 14, 572, 12, r=4, fill=WOOD_DARK, width=4)]

    top, low = L.TOP_BOARD_Y, L.LOW_BOARD_Y
    unit = [S.rect(40, h - 790, 560, 790 - low + 30, r=18, fill=P.lighter(WOOD, 0.55), width=5),
            S.rect(58, h - 772, 524, 772 - low + 10, r=12, fill=P.lighter(P.PEACH, 0.5), stroke=None)]
    unit += board(top) + board(low)
    # little price cards on the board edges
    tags = [S.rect(x - 16, h - y + 22, 32, 16, r=4, fill=P.WHITE, width=2.5)
            for x, y in ((110, top), (245, top), (380, top), (515, top), (178, low), (320, low),
                         (462, low))]
    floor_top = h - 300
    floor = [S.rect(0, floor_top, w, 300, fill=P.lighter(P.LAVENDER, 0.3), stroke=None)]
    floor += [S.rect(x, y, 40, 40, fill=P.lighter(P.LAVENDER, 0.65), stroke=None)
              for i, x in enumerate(range(0, w, 40)) for j, y in enumerate(range(floor_top, h, 40))
              if (i + j) % 2 == 0]
    floor += [S.path("M 0 %d L %d %d" % (floor_top, w, floor_top), fill="none", stroke=P.OUTLINE,
                     width=4)]
    return _doc(w, h, *wall, garland, *flags, *floor, *unit, *tags)


def trolley_back():
    """The trolley behind what it holds: the basket's back wall, the handle, the frame and the
    wheels. Drawn in the girl's space: 1 unit a pixel, origin at the picture's bottom left."""
    x0, x1 = 150, 430
    top, bottom = 250, 96
    blue, dark = P.BLUE, P.darker(P.BLUE, 0.2)
    hx, hy = 135, 171          # the handle, where her hand holds it
    hh = 330 - hy              # y down
    return _doc(460, 330,
                # frame and wheels
                S.path("M %d %d L %d %d L %d %d" % (x0 + 20, 330 - bottom, x0 + 40, 330 - 40, x1 - 10, 330 - 40),
                       fill="none", stroke=P.OUTLINE, width=10),
                S.path("M %d %d L %d %d L %d %d" % (x0 + 20, 330 - bottom, x0 + 40, 330 - 40, x1 - 10, 330 - 40),
                       fill="none", stroke=P.GREY, width=5),
                # the back wall of the basket
                S.polygon([(x0 + 6, 330 - top), (x1, 330 - top), (x1 - 20, 330 - bottom),
                           (x0 + 26, 330 - bottom)], fill=P.lighter(P.SKY, 0.4), width=5),
                # the handle bar from her hand to the basket
                S.path("M %d %d L %d %d" % (hx - 6, hh, x0 + 8, 330 - top + 6), fill="none",
                       stroke=P.OUTLINE, width=14),
                S.path("M %d %d L %d %d" % (hx - 6, hh, x0 + 8, 330 - top + 6), fill="none",
                       stroke=blue, width=8),
                S.circle(hx, hh, 12, fill=P.ROSE, width=4),
                S.rect(x0 + 4, 330 - top - 8, x1 - x0, 14, r=6, fill=blue, width=4),
                S.path("M %d %d L %d %d" % (x0 + 40, 330 - 40, x0 + 60, 330 - 20), fill="none",
                       stroke=dark, width=6))


def trolley_front():
    """The front of the basket, a wire mesh that shows what is inside, laid over the items."""
    x0, x1 = 150, 430
    top, bottom = 212, 96
    lines = []
    for k in range(1, 9):
        t = k / 9
        xa = x0 + 6 + (x1 - x0 - 6) * t
        xb = x0 + 26 + (x1 - 20 - x0 - 26) * t
        lines.append(S.path("M %g %d L %g %d" % (xa, 330 - top, xb, 330 - bottom), fill="none",
                            stroke=P.BLUE, width=4))
    for k in range(1, 3):
        y = top - (top - bottom) * k / 3
        lines.append(S.path("M %g %g L %g %g" % (x0 + 10 + 7 * k, 330 - y, x1 - 7 * k, 330 - y),
                            fill="none", stroke=P.BLUE, width=4))
    return _doc(460, 330,
                S.polygon([(x0 + 6, 330 - top), (x1, 330 - top), (x1 - 20, 330 - bottom),
                           (x0 + 26, 330 - bottom)], fill=P.lighter(P.SKY, 0.6), width=5,
                          fill_opacity=0.35),
                *lines,
                S.rect(x0 + 2, 330 - top - 8, x1 - x0 + 4, 16, r=7, fill=P.BLUE, width=4.5),
                S.rect(x0 + 40, 330 - bottom - 4, x1 - x0 - 60, 12, r=5, fill=P.BLUE, width=4),
                S.gloss(x0 + 60, 330 - top + 2, 40, 3, opacity=0.6))


def wheel():
    return _doc(44, 44, S.circle(22, 22, 18, fill=P.CHARCOAL, width=4),
                S.circle(22, 22, 7, fill=P.GREY, width=3),
                S.path("M 22 6 L 22 14 M 22 30 L 22 38", fill="none", stroke=P.GREY, width=3))


def bubble():
    """A round thought bubble with two little puffs trailing down-left to the girl's head."""
    scallops = " ".join("A 26 26 0 0 1 %g %g" % p for p in (
        (196, 56), (222, 110), (196, 164), (140, 186), (84, 178), (40, 150), (30, 92), (60, 40),
        (120, 26)))
    return _doc(240, 210, S.path("M 120 26 " + scallops + " Z", fill=P.WHITE, width=5),
                S.ellipse(120, 104, 84, 66, fill=P.lighter(P.BLUSH, 0.5), stroke=None),
                S.gloss(72, 56, 20, 9, opacity=0.8), margin=4)


def puff(r):
    return _doc(2 * r + 8, 2 * r + 8, S.circle(r + 4, r + 4, r, fill=P.WHITE, width=4))


def ring():
    """The glowing ring around the item the bride wants now."""
    return _doc(140, 140, S.circle(70, 70, 62, fill=P.SUN, stroke=None, opacity=0.35),
                S.circle(70, 70, 60, fill="none", stroke=P.SUN, width=9),
                S.circle(70, 70, 60, fill="none", stroke=P.WHITE, width=3, stroke_dasharray="14 12"))


def basket_glow():
    """A golden halo over the basket while an item is in the finger: "put it in here"."""
    w, h = int(L.TARGET_SIZE[0]), int(L.TARGET_SIZE[1])
    return _doc(w, h, S.ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 6, fill=P.SUN, stroke=None,
                                opacity=0.45),
                S.ellipse(w / 2, h / 2, w / 2 - 10, h / 2 - 10, fill="none", stroke=P.WHITE,
                          width=5, stroke_dasharray="16 12"))


def sparkle():
    """A little star burst where an item was taken from the shelf."""
    return _doc(120, 120, S.polygon(S.star_points(60, 60, 54, 22, 4), fill=P.SUN, width=4),
                S.polygon(S.star_points(60, 60, 26, 10, 4, turn=-45), fill=P.WHITE, stroke=None))


def casual_top():
    """The bride's shopping clothes: a sky-blue T-shirt with a little heart."""
    return _doc(120, 116,
                S.path("M 14 46 C 30 34 90 34 106 46 C 110 70 104 92 96 108 L 24 108 "
                       "C 16 92 10 70 14 46 Z", fill=P.SKY, width=4),
                S.path("M 44 40 C 50 50 70 50 76 40", fill=P.SKIN, width=3),
                S.path(S.heart_path(60, 74, 10), fill=P.ROSE, width=3),
                S.path("M 24 100 L 96 100", fill="none", stroke=P.BLUE, width=4))
