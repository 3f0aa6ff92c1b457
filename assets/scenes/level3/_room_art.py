"""Level 3's room and tools (one unit a pixel, y down inside each drawing): the spa floor, the
bed, the pillow and the blanket, the little water bowl, the trays, and every tool the child
uses: two mask bowls, the towel, the shower, the wax strip, tweezers, the pimple cream, the
powder puff, and the clock that counts while the wax sets."""

from lib import palette as P, props, svg as S

_doc = S.sized_doc

WOOD = "#e8b98a"
WOOD_DARK = P.darker(WOOD, 0.15)
SHEET = "#e9dcfa"
CLAY = "#9ed49a"


def floor():
    """Warm tiles seen from above, a round rug where the bed stands, petals and pebbles."""
    tiles = []
    for row in range(0, 960, 80):
        for col in range(0, 640, 80):
            shade = "#f6eee4" if (row // 80 + col // 80) % 2 else "#f1e5d8"
            tiles.append(S.rect(col, row, 80, 80, fill=shade, stroke="#e6d6c5", width=2))
    petals = [S.ellipse(x, y, 9, 5, fill=P.ROSE, stroke=P.darker(P.ROSE, 0.2), width=1.5,
                        transform="rotate(%d %d %d)" % (a, x, y))
              for x, y, a in ((40, 560, 30), (58, 600, -20), (600, 640, 10), (586, 190, 60),
                              (30, 250, -40), (612, 470, 80), (50, 420, 15))]
    return _doc(640, 960, *tiles,
                S.ellipse(320, 480, 330, 420, fill=P.lighter(P.LAVENDER, 0.35), stroke=None, opacity=0.9),
                S.ellipse(320, 480, 300, 392, fill="none", stroke=P.lighter(P.LILAC, 0.2), width=6,
                          stroke_dasharray="4 14"),
                *petals)


def bed():
    """The spa bed from above: a wooden frame, a soft cream mattress with a quilted rim."""
    return _doc(460, 780,
                S.rect(6, 6, 448, 768, r=60, fill=WOOD, width=5),
                S.rect(22, 22, 416, 736, r=48, fill=P.CREAM, width=4),
                S.rect(40, 40, 380, 700, r=38, fill="none", stroke=P.lighter(P.LILAC, 0.3), width=4,
                       stroke_dasharray="10 12"),
                S.gloss(110, 70, 50, 10, opacity=0.5))


def pillow():
    return _doc(440, 220,
                S.path("M 30 40 C 120 10 320 10 410 40 C 440 90 440 130 410 180 C 320 210 120 210 30 180 "
                       "C 0 130 0 90 30 40 Z", fill=P.WHITE, width=5),
                S.path("M 50 60 C 140 36 300 36 390 60", fill="none", stroke=P.lighter(P.LILAC, 0.4), width=4),
                S.path("M 50 160 C 140 184 300 184 390 160", fill="none", stroke=P.lighter(P.LILAC, 0.4),
                       width=4))


def blanket():
    """A lavender sheet over her from the chest down, its white edge folded back."""
    flowers = [S.group(*[S.circle(x + dx, y + dy, 5, fill=P.WHITE, stroke=None, opacity=0.8)
                         for dx, dy in ((0, -7), (7, 0), (0, 7), (-7, 0))],
                       S.circle(x, y, 4, fill=P.SUN, stroke=None))
               for x, y in ((90, 160), (230, 140), (370, 170), (150, 260), (310, 280), (80, 350), (400, 330))]
    return _doc(470, 400,
                S.path("M 14 40 C 120 20 350 20 456 40 L 466 400 L 4 400 Z", fill=SHEET, width=5),
                *flowers,
                S.path("M 10 40 C 120 20 350 20 460 40 L 462 86 C 350 66 120 66 8 86 Z", fill=P.WHITE, width=4.5),
                S.path("M 20 66 C 130 48 340 48 450 66", fill="none", stroke=P.lighter(P.ROSE, 0.5), width=5))


def water_bowl():
    """A stone bowl of water with a floating flower (the ripples and the flower move)."""
    return _doc(170, 130,
                S.ellipse(85, 70, 80, 56, fill="#cfc6d9", width=4.5),
                S.ellipse(85, 64, 66, 42, fill="#8fd0f0", width=3.5),
                S.gloss(60, 48, 18, 6, opacity=0.6))


def ripple():
    return _doc(80, 50, S.ellipse(40, 25, 36, 21, fill="none", stroke=P.WHITE, width=3.5, opacity=0.9))


def lotus():
    petals = [S.ellipse(30 + dx, 30 + dy, 12, 7, fill=P.BLUSH, stroke=P.darker(P.ROSE, 0.15), width=2.5,
                        transform="rotate(%d %d %d)" % (a, 30 + dx, 30 + dy))
              for dx, dy, a in ((-12, 0, 0), (12, 0, 0), (0, -10, 90), (0, 10, 90), (-8, -8, 45), (8, 8, 45))]
    return _doc(60, 60, S.circle(30, 36, 22, fill=P.LEAF, width=3), *petals,
                S.circle(30, 30, 6, fill=P.SUN, width=2))


def candles():
    """Three little tea lights on a tray."""
    body = []
    for x, h in ((34, 40), (72, 56), (110, 34)):
        body += [S.rect(x - 14, 100 - h, 28, h, r=6, fill=P.CREAM, width=3.5),
                 S.path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
                     x, 74 - h, x + 8, 86 - h, x + 6, 94 - h, x, 96 - h, x - 6, 94 - h, x - 8, 86 - h, x, 74 - h),
                     fill=P.SUN, stroke=P.CORAL, width=2.5)]
    return _doc(144, 120, S.ellipse(72, 104, 68, 14, fill=WOOD, width=3.5), *body)


def plant():
    leaves = [S.path("M 60 100 C %g %g %g %g %g %g C %g %g %g %g 60 100 Z" % (
        60 + dx * 0.3, 100 - dy * 0.6, 60 + dx, 100 - dy, 60 + dx, 100 - dy, 60 + dx * 0.9, 100 - dy * 0.3,
        60 + dx * 0.5, 100 - dy * 0.1), fill=P.LEAF, width=3)
        for dx, dy in ((-50, 70), (-30, 95), (0, 100), (30, 95), (50, 70))]
    return _doc(120, 150, *leaves, S.path("M 30 100 L 90 100 L 82 146 L 38 146 Z", fill=P.ROSE, width=4))


def tray():
    """The spa trolley's top along the bottom of the screen, a little cloth on it."""
    return _doc(640, 200,
                S.rect(-10, 20, 660, 200, r=36, fill=WOOD, width=5),
                S.rect(8, 36, 624, 170, r=28, fill=P.lighter(WOOD, 0.35), stroke=WOOD_DARK, width=3),
                S.path("M 30 60 L 610 60", fill="none", stroke=P.WHITE, width=4, opacity=0.5))


def trolley_things():
    """What else stands on the trolley, none of it a tool: a soap dish with a pink heart soap and
    a little jar of cream with a flower."""
    soap = P.lighter(P.ROSE, 0.25)
    return _doc(170, 110,
                S.path("M 6 82 C 10 100 88 100 92 82 Z", fill=P.lighter(P.SKY, 0.45), width=4),
                S.rect(4, 76, 90, 12, r=6, fill=P.lighter(P.SKY, 0.2), width=4),
                S.path(S.heart_path(49, 62, 20), fill=soap, width=4),
                S.ellipse(42, 56, 6, 3.5, fill=P.WHITE, stroke=None, opacity=0.7),
                *[S.circle(x, y, r, fill=P.WHITE, width=2.5, opacity=0.9) for x, y, r in ((70, 44, 6), (78, 34, 4))],
                S.rect(112, 56, 48, 46, r=10, fill=P.LAVENDER, width=4),
                S.rect(108, 46, 56, 16, r=6, fill=P.ROSE, width=4),
                S.path("M 136 46 C 136 30 132 20 128 12", fill="none", stroke=P.LEAF, width=4),
                *[S.circle(128 + dx, 12 + dy, 5, fill=P.WHITE, width=2.5) for dx, dy in ((0, -6), (6, 0), (0, 6), (-6, 0))],
                S.circle(128, 12, 4, fill=P.SUN, width=2))


def mat():
    """The hair-removal panel's mat, pink and quilted, with a sparkle in the corner."""
    return _doc(640, 200,
                S.rect(-10, 14, 660, 200, r=36, fill=P.lighter(P.ROSE, 0.35), width=5),
                S.rect(8, 30, 624, 176, r=28, fill="none", stroke=P.WHITE, width=4, stroke_dasharray="8 10"),
                S.polygon(S.star_points(610, 44, 12, 5, n=4), fill=P.SUN, width=2.5))


def clay_bowl():
    """The green clay mask in a bowl, a spatula standing in it."""
    bowl, _ = props.bowl(P.LAVENDER, filling=CLAY, w=130, h=90)
    return _doc(130, 120,
                S.path("M 92 8 L 106 6 L 100 58 L 90 58 Z", fill=P.SUN, width=3.5),
                S.ellipse(96, 58, 10, 6, fill=CLAY, width=3),
                '<g transform="translate(0 30)">%s</g>' % bowl.split("?>")[-1])


def cucumber_bowl():
    """The cucumber cream in a bowl, two cucumber slices leaning on its rim."""
    bowl, _ = props.bowl(P.MINT, filling="#f6fbee", w=130, h=90)
    slices = "".join(S.circle(x, y, 16, fill="#5fae5a", width=3) + S.circle(x, y, 12, fill="#d8f5c0", stroke=None) +
                     S.circle(x, y, 5, fill="#eefbe0", stroke=None) for x, y in ((34, 24), (60, 16)))
    return _doc(130, 120, '<g transform="translate(0 30)">%s</g>' % bowl.split("?>")[-1], slices)


def towel():
    return props.towel(P.SKY, w=150, h=110)


def shower():
    return props.shower_head(P.BLUE, w=160, h=130, drops=False)


def hose():
    """The shower's hose, curling off to the right edge."""
    return _doc(220, 120, S.path("M 6 20 C 60 20 60 100 120 100 C 170 100 180 40 218 40", fill="none",
                                 stroke=P.OUTLINE, width=16),
                S.path("M 6 20 C 60 20 60 100 120 100 C 170 100 180 40 218 40", fill="none", stroke=P.GREY,
                       width=9))


def water():
    """The shower's spray: streams of water fanning down, drops at their ends."""
    streams = []
    for k, x in enumerate((30, 52, 75, 98, 120)):
        end = x + (x - 75) * 0.5
        streams.append(S.path("M %g 4 L %g 230" % (x, end), fill="none", stroke=P.lighter(P.BLUE, 0.3),
                              width=10, opacity=0.7))
        streams.append(S.path("M %g 4 L %g 230" % (x, end), fill="none", stroke=P.WHITE, width=3.5, opacity=0.85))
        y = 236 + (k % 2) * 10
        streams.append(S.path("M %g %g q -6 9 0 12 q 6 -3 0 -12 Z" % (end, y - 8), fill=P.lighter(P.BLUE, 0.3),
                              stroke=P.BLUE, width=2))
    return _doc(150, 260, *streams)


def wax_strip():
    """A pink wax strip with a white pull tab at its right end."""
    return _doc(130, 54,
                S.rect(4, 8, 122, 40, r=10, fill=P.lighter(P.ROSE, 0.2), width=4),
                S.rect(14, 16, 80, 24, r=8, fill="#ffd9a0", stroke=None, opacity=0.9),
                S.path("M 20 22 C 40 18 60 26 86 20", fill="none", stroke=P.WHITE, width=4, opacity=0.7),
                S.rect(100, 8, 26, 40, r=8, fill=P.WHITE, width=4))


def used_strip():
    """The strip torn off, curling, with the little hairs stuck in its wax."""
    hairs = "".join(S.path("M %g 30 L %g 22" % (x, x + 2), fill="none", stroke=P.HAIR_BROWN, width=2)
                    for x in range(22, 90, 7))
    return _doc(130, 54,
                S.path("M 4 20 C 30 4 90 4 126 16 L 126 46 C 90 34 30 34 4 48 Z", fill=P.lighter(P.ROSE, 0.2),
                       width=4),
                S.path("M 14 26 C 40 16 80 16 96 22 L 96 36 C 80 30 40 30 14 40 Z", fill="#ffd9a0", stroke=None),
                hairs)


def tweezers():
    """Rose-gold tweezers, their tips at the top."""
    return _doc(44, 140,
                S.path("M 18 6 L 10 96 C 10 120 16 134 22 134 L 20 96 L 21 8 Z", fill="#f3c0b0", width=3.5),
                S.path("M 26 6 L 34 96 C 34 120 28 134 22 134 L 24 96 L 23 8 Z", fill="#eaa996", width=3.5),
                S.rect(12, 64, 20, 16, r=4, fill=P.ROSE, width=3),
                S.path("M 14 30 L 16 60", fill="none", stroke=P.WHITE, width=2.5, opacity=0.7))


def cream_tube():
    """A little tube of pimple cream, its nozzle at the top, a plaster cross on the label."""
    return _doc(60, 130,
                S.rect(22, 4, 16, 18, r=4, fill=P.WHITE, width=3.5),
                S.path("M 10 30 Q 10 20 22 20 L 38 20 Q 50 20 50 30 L 54 112 L 6 112 Z", fill=P.MINT, width=4),
                S.rect(4, 108, 52, 16, r=4, fill=P.LEAF, width=3.5),
                S.circle(30, 64, 14, fill=P.WHITE, width=3),
                S.rect(26, 54, 8, 20, fill=P.ROSE, stroke=None), S.rect(20, 60, 20, 8, fill=P.ROSE, stroke=None))


def cream_dab():
    return _doc(30, 24, S.path("M 4 16 C 2 8 10 4 15 6 C 22 3 28 9 26 15 C 25 21 6 22 4 16 Z", fill=P.WHITE,
                               stroke="#e4d5dc", width=2),
                S.circle(12, 10, 2.4, fill=P.WHITE, stroke=None))


def powder_puff():
    """A round fluffy powder puff with a satin loop, a little cloud of powder around it."""
    dots = "".join(S.circle(x, y, r, fill=P.WHITE, stroke=None, opacity=0.8)
                   for x, y, r in ((8, 40, 4), (104, 34, 5), (14, 70, 3), (100, 72, 3)))
    return _doc(112, 96,
                S.ellipse(56, 58, 46, 32, fill=P.BLUSH, width=4),
                S.ellipse(56, 52, 40, 24, fill=P.lighter(P.BLUSH, 0.5), stroke=None),
                S.path("M 40 30 C 40 6 72 6 72 30", fill="none", stroke=P.OUTLINE, width=9),
                S.path("M 40 30 C 40 6 72 6 72 30", fill="none", stroke=P.ROSE, width=4.5),
                S.circle(56, 30, 7, fill=P.ROSE, width=3), dots)


def clock():
    """A round alarm clock: the wax is setting."""
    ticks = "".join(S.line(65 + 38 * dx, 75 + 38 * dy, 65 + 44 * dx, 75 + 44 * dy, width=4)
                    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
    return _doc(130, 140,
                S.circle(30, 24, 16, fill=P.SUN, width=4), S.circle(100, 24, 16, fill=P.SUN, width=4),
                S.path("M 34 128 L 26 138 M 96 128 L 104 138", fill="none", width=6),
                S.circle(65, 75, 56, fill=P.ROSE, width=4.5),
                S.circle(65, 75, 46, fill=P.WHITE, width=3.5), ticks,
                S.circle(65, 75, 5, fill=P.OUTLINE, stroke=None))


def clock_hand():
    return _doc(12, 50, S.rect(3, 4, 6, 44, r=3, fill=P.OUTLINE, stroke=None))
