"""Pictures of the checkout and of the packing: the counter, the till and its card reader, the
tag printer, the price tag, the cashier's hand, the barcode scanner and its beam, the card, the
shopping bag, and the big open bag the last three things are packed into. Each function returns
(svg_text, (w, h)); drawings are y down."""

from lib import palette as P, svg as S

_doc = S.sized_doc
WOOD, WOOD_DARK = "#f2c79a", "#d9a066"


def counter_room(top):
    """The shop's wall behind the checkout: lilac stripes and a round "pay here" sign up at the
    right. It reaches just below the counter's top, which is a picture of its own (`desk`), so
    that the bride can stand between the two."""
    w, h = 640, 960 - top + 20
    stripes = [S.rect(x, 0, 40, h, fill=P.lighter(P.LAVENDER, 0.5), stroke=None) for x in range(0, w, 80)]
    cx, cy, s = SIGN
    sign = S.group(S.circle(0, 0, 80, fill=P.SUN, width=6), S.circle(0, 0, 62, fill=P.WHITE, width=4),
                   S.path("M -36 -20 L -24 -20 L -12 28 L 36 28 L 44 -4 L -20 -4", fill="none",
                          stroke=P.ROSE, width=8),
                   S.circle(-6, 42, 7, fill=P.ROSE, width=3), S.circle(30, 42, 7, fill=P.ROSE, width=3),
                   transform="translate(%g %g) scale(%g)" % (cx, cy, s))
    lamps = "".join(S.path("M %g 0 L %g 40" % (x, x), fill="none", stroke=P.OUTLINE, width=3) +
                    S.path("M %g 40 C %g 40 %g 70 %g 70 L %g 70 C %g 70 %g 40 %g 40 Z" % (
                        x - 6, x - 22, x - 28, x - 28, x + 28, x + 28, x + 22, x + 6), fill=P.BLUSH, width=4) +
                    S.ellipse(x, 72, 14, 5, fill=P.lighter(P.SUN, 0.4), stroke=None)
                    for x in (200, 340))
    return _doc(w, h, S.rect(0, 0, w, h, fill=P.lighter(P.LAVENDER, 0.25), stroke=None), *stripes,
                lamps, sign)


SIGN = (500, 170, 0.8)          # the sign's middle on the wall (y down) and its size


def desk(top):
    """The wooden checkout counter across the lower screen, its top edge a rounded lip."""
    w, h = 640, top + 14
    return _doc(w, h, S.rect(-10, 14, w + 20, h, fill=WOOD_DARK, width=5),
                S.rect(-10, 0, w + 20, 34, r=8, fill=WOOD, width=5),
                S.path("M 0 12 L 640 12", fill="none", stroke=P.lighter(WOOD, 0.5), width=4, opacity=0.8),
                *[S.path("M %d %d L %d %d" % (x, 54, x, h), fill="none", stroke=P.darker(WOOD_DARK, 0.1),
                         width=4) for x in range(80, w, 160)])


def till():
    return _doc(200, 210,
                S.rect(20, 120, 160, 86, r=12, fill=P.PEACH, width=5),
                S.rect(36, 136, 128, 20, r=5, fill=P.lighter(P.PEACH, 0.5), width=3),
                *[S.rect(40 + 30 * k, 166, 22, 14, r=4, fill=c, width=2.5)
                  for k, c in enumerate((P.ROSE, P.SKY, P.MINT, P.SUN))],
                S.rect(84, 90, 32, 34, fill=P.GREY, width=4),
                S.rect(30, 10, 140, 86, r=14, fill=P.CHARCOAL, width=5),
                S.rect(44, 24, 112, 58, r=8, fill="#2f5d50", stroke=None))


def till_price():
    """What the till's screen shows once the tag is read: a heart and a happy tick."""
    return _doc(112, 58, S.rect(0, 0, 112, 58, r=8, fill="#4fe3a4", stroke=None),
                S.path(S.heart_path(32, 28, 14), fill=P.ROSE, width=3),
                S.path("M 62 30 L 74 42 L 96 16", fill="none", stroke=P.WHITE, width=8))


def reader():
    """The card reader: a chunky payment terminal with a little screen, a keypad of coloured keys
    and the slot for the card across its top."""
    keys = "".join(S.rect(20 + 20 * c, 58 + 15 * r, 15, 11, r=3, fill=k, width=2)
                   for r, row in enumerate(((P.WHITE,) * 3, (P.WHITE,) * 3, (P.ROSE, P.WHITE, "#5fd37f")))
                   for c, k in enumerate(row))
    return _doc(100, 116, S.rect(10, 14, 80, 98, r=16, fill=P.CHARCOAL, width=4.5),
                S.rect(20, 24, 60, 26, r=6, fill=P.SKY, width=3),
                S.path(S.heart_path(50, 36, 7), fill=P.ROSE, stroke=None),
                keys,
                S.rect(16, 4, 68, 14, r=6, fill=P.GREY, width=3.5),
                S.rect(26, 9, 48, 4, r=2, fill=P.OUTLINE, stroke=None),
                margin=2)


def tick():
    return _doc(80, 80, S.circle(40, 40, 34, fill="#5fd37f", width=5),
                S.path("M 22 42 L 36 56 L 60 26", fill="none", stroke=P.WHITE, width=9))


def tag_printer():
    """Tool 0: a round little machine with a big green button; the tag comes out on its right."""
    face, rim = P.BUTTON_COLORS["pink"]
    return _doc(170, 140,
                S.rect(10, 30, 150, 104, r=24, fill=face, width=5),
                S.rect(10, 100, 150, 34, r=14, fill=rim, width=5),
                S.rect(138, 52, 20, 46, r=5, fill=P.CHARCOAL, width=3.5),
                S.circle(70, 64, 26, fill="#5fd37f", width=5),
                S.gloss(62, 54, 10, 5, opacity=0.7),
                S.path(S.heart_path(112, 66, 10), fill=P.WHITE, width=3),
                S.rect(46, 14, 50, 22, r=8, fill=P.lighter(face, 0.4), width=4))


def price_tag():
    """Tool 1: a white price tag with a heart, on a pink string."""
    return _doc(100, 76,
                S.path("M 24 6 L 92 6 C 96 6 98 8 98 12 L 98 64 C 98 68 96 70 92 70 L 24 70 L 4 38 Z",
                       fill=P.WHITE, width=4.5),
                S.circle(22, 38, 6, fill=P.lighter(P.LAVENDER, 0.4), width=3),
                S.path("M 22 38 C 14 24 6 20 2 24", fill="none", stroke=P.ROSE, width=4),
                S.path(S.heart_path(58, 30, 12), fill=P.ROSE, width=3),
                *[S.rect(44 + 7 * k, 50, 3 if k % 2 else 5, 14, fill=P.OUTLINE, stroke=None)
                  for k in range(7)], margin=3)


def hand(open_=False):
    """The cashier's hand reaching up from below, in a mint sleeve; closed it pinches the tag."""
    sleeve = P.LEAF
    fingers = ("M 36 40 C 30 20 34 8 42 8 C 48 8 50 18 50 30" if open_ else
               "M 38 34 C 36 20 42 12 50 14 C 56 16 56 26 52 34")
    return _doc(100, 170,
                S.rect(26, 96, 52, 78, r=10, fill=sleeve, width=4.5),
                S.rect(22, 90, 60, 18, r=8, fill=P.WHITE, width=4),
                S.path("M 30 92 C 22 70 24 48 36 40 L 66 38 C 80 46 82 70 74 92 Z", fill=P.SKIN, width=4.5),
                S.path(fingers, fill=P.SKIN, width=4.5),
                S.path("M 66 44 C 76 34 84 38 80 48 C 78 54 72 56 68 58" if open_ else
                       "M 64 42 C 70 30 62 22 56 26", fill=P.SKIN, width=4.5))


def scanner():
    """Tool 2: a barcode scanner: a flat head with a wide red reading window across its front, a
    short grip with a trigger, and a curly cable, so that it reads as a scanner, not a dryer."""
    face, rim = P.BUTTON_COLORS["yellow"]
    head = ("M 20 20 C 20 12 26 8 34 8 L 118 14 C 134 16 142 26 142 38 L 142 54 "
            "C 142 66 134 74 118 74 L 46 74 C 30 74 20 64 20 50 Z")
    return _doc(150, 140,
                S.path("M 58 110 C 40 116 44 128 32 126 C 20 124 26 112 14 114 C 4 116 6 130 0 134",
                       fill="none", stroke=P.CHARCOAL, width=4),
                S.path("M 56 66 L 88 66 L 82 118 C 80 124 62 124 58 118 Z", fill=P.CHARCOAL, width=5),
                S.path("M 88 74 C 100 78 100 92 90 96", fill="none", stroke=P.OUTLINE, width=8),
                S.path("M 88 74 C 100 78 100 92 90 96", fill="none", stroke=P.ROSE, width=4),
                S.path(head, fill=face, width=5),
                S.path("M 128 18 C 138 22 142 30 142 38 L 142 54 C 142 62 138 70 128 72 Z",
                       fill="#ff4f6d", width=4),
                S.path("M 132 26 L 132 64", fill="none", stroke=P.lighter("#ff4f6d", 0.5), width=3),
                *[S.rect(44 + 9 * k, 34, 4 if k % 2 else 6, 24, fill=P.OUTLINE, stroke=None) for k in range(6)],
                S.rect(38, 28, 64, 36, r=6, fill="none", stroke=rim, width=3),
                S.gloss(56, 18, 26, 5, opacity=0.55), margin=3)


def beam():
    """The scanner's red reading light, a fan from its window to the tag."""
    return _doc(200, 90, S.polygon([(0, 40), (0, 50), (200, 88), (200, 2)], fill="#ff4f6d",
                                   stroke=None, opacity=0.45),
                S.path("M 0 45 L 200 45", fill="none", stroke="#ff2f55", width=4))


def card():
    """Tool 3: a rosy bank card with a gold chip and a heart."""
    return _doc(130, 86,
                S.rect(4, 4, 122, 78, r=12, fill=P.ROSE, width=5),
                S.rect(4, 22, 122, 14, fill=P.darker(P.ROSE, 0.2), stroke=None),
                S.rect(18, 44, 26, 20, r=4, fill="#ffc93c", width=3),
                S.path(S.heart_path(100, 58, 12), fill=P.WHITE, width=3),
                S.gloss(40, 14, 24, 4, opacity=0.4))


def shopping_bag():
    """The shop's paper bag on the counter, pink with rope handles and a bow."""
    return _doc(200, 230,
                S.path("M 60 60 C 60 10 140 10 140 60", fill="none", stroke=P.OUTLINE, width=11),
                S.path("M 60 60 C 60 10 140 10 140 60", fill="none", stroke=P.SUN, width=5),
                S.path("M 16 52 L 184 52 L 194 224 L 6 224 Z", fill=P.BLUSH, width=5),
                S.path("M 16 52 L 184 52 L 180 80 L 20 80 Z", fill=P.ROSE, width=4),
                S.path(S.heart_path(100, 150, 30), fill=P.ROSE, width=4),
                S.gloss(52, 120, 12, 30, opacity=0.4))


# --- packing ---------------------------------------------------------------------------------

def packing_room():
    """A cosy room to pack in: a peach wall with hearts and a table along the bottom."""
    w, h = 640, 960
    hearts = [S.path(S.heart_path(x, y, 14), fill=P.lighter(P.ROSE, 0.55), stroke=None)
              for x in range(40, 640, 120) for y in range(60, 700, 140)]
    return _doc(w, h, S.rect(0, 0, w, h, fill=P.lighter(P.PEACH, 0.45), stroke=None), *hearts,
                S.rect(-10, h - 250, w + 20, 260, fill=WOOD_DARK, width=5),
                S.rect(-10, h - 264, w + 20, 30, r=8, fill=WOOD, width=5))


def open_bag_back():
    """The big open bag seen from the front, its inside showing: the back wall in shadow, the
    side walls catching the light, the rim and the rope handles."""
    inside = P.mix(P.ROSE, P.LILAC, 0.35)
    return _doc(460, 460,
                S.path("M 130 78 C 130 0 330 0 330 78", fill="none", stroke=P.OUTLINE, width=16),
                S.path("M 130 78 C 130 0 330 0 330 78", fill="none", stroke=P.SUN, width=8),
                S.polygon([(40, 70), (420, 70), (440, 350), (20, 350)], fill=inside, width=6),
                S.polygon([(40, 70), (78, 92), (70, 350), (20, 350)], fill=P.lighter(inside, 0.35),
                          stroke=None),
                S.polygon([(420, 70), (382, 92), (390, 350), (440, 350)], fill=P.lighter(inside, 0.2),
                          stroke=None),
                S.path("M 78 92 L 382 92", fill="none", stroke=P.darker(inside, 0.15), width=4),
                S.rect(28, 56, 404, 26, r=10, fill=P.ROSE, width=5),
                S.circle(130, 70, 7, fill=P.SUN, width=3), S.circle(330, 70, 7, fill=P.SUN, width=3))


def open_bag_front():
    """The bag's front, a little wider than its back for the perspective, laid over what is
    packed so it sits inside: a folded cuff, a big heart."""
    return _doc(480, 170,
                S.path("M 10 8 L 470 8 L 452 166 L 28 166 Z", fill=P.BLUSH, width=6),
                S.path("M 10 8 L 470 8 L 467 38 L 13 38 Z", fill=P.ROSE, width=5),
                S.path(S.heart_path(240, 98, 32), fill=P.ROSE, width=5),
                S.gloss(90, 90, 16, 36, opacity=0.35),
                S.path("M 30 22 L 450 22", fill="none", stroke=P.WHITE, width=4, opacity=0.5))


def bag_glow():
    return _doc(480, 480, S.rect(10, 10, 460, 460, r=60, fill=P.SUN, stroke=None, opacity=0.35),
                S.rect(16, 16, 448, 448, r=56, fill="none", stroke=P.WHITE, width=6,
                       stroke_dasharray="18 14"))


