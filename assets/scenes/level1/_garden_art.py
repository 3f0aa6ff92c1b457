"""Pictures of the garden: the tools, the raised bed and what happens in it, the flowers and the
clock that shows time passing. Each function returns (svg_text, (w, h)); drawings are y-down."""

from lib import palette as P, svg as S

SOIL, SOIL_DARK, SOIL_LIGHT = "#a8704f", "#7d4f37", "#c48b66"
WOOD, WOOD_DARK = "#e0a86a", "#b97c45"
STEEL, STEEL_DARK = "#dfe6f0", "#a9b4c6"
WATER = "#7cc8f5"


_doc = S.sized_doc


# --- tools -------------------------------------------------------------------------------------

def _spade_shape(x, y, length, blade):
    """A spade standing upright, its T-grip's top at (x, y)."""
    shaft_end = y + length
    return [S.rect(x - 22, y, 44, 14, r=7, fill=WOOD, width=4),
            S.rect(x - 7, y + 8, 14, length - 4, r=5, fill=WOOD, width=4),
            S.path("M %g %g L %g %g" % (x - 2, y + 18, x - 2, shaft_end - 6), fill="none",
                   stroke=P.lighter(WOOD, 0.4), width=3),
            S.rect(x - 12, shaft_end - 6, 24, 16, r=4, fill=STEEL_DARK, width=4),
            S.path("M %g %g L %g %g L %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
                x - 28, shaft_end + 8, x + 28, shaft_end + 8, x + 28, shaft_end + blade * 0.6,
                x + 28, shaft_end + blade * 0.9, x + 8, shaft_end + blade, x, shaft_end + blade + 4,
                x - 8, shaft_end + blade, x - 28, shaft_end + blade * 0.9, x - 28,
                shaft_end + blade * 0.6), fill=STEEL, width=4),
            S.path("M %g %g L %g %g" % (x - 14, shaft_end + 18, x - 14, shaft_end + blade * 0.7),
                   fill="none", stroke=P.WHITE, width=5, opacity=0.8)]


def spade():
    """The spade on its spot: leaning, shiny, a red grip so that it reads at once."""
    body = _spade_shape(75, 8, 78, 62)
    return _doc(150, 170, S.group(*body, transform="rotate(28 75 85)"))


def spade_held():
    """The spade upright, for the girl's hand (the grip near the top)."""
    # a tenth narrower, so that the blade's rim stays inside the picture
    return _doc(60, 180, S.group(*_spade_shape(30, 4, 100, 64),
                                 transform="translate(30 0) scale(0.9 1) translate(-30 0)"))


def _packet(w, h):
    """A seed packet with a sunflower printed on it and a folded top."""
    return [S.path("M 6 16 L %g 16 L %g %g L 6 %g Z" % (w - 6, w - 6, h - 6, h - 6), fill="#fff0c2",
                   width=4),
            S.path("M 6 16 L %g 16 L %g 32 L 6 32 Z" % (w - 6, w - 6), fill=P.CORAL, width=4),
            S.path("M 12 8 L %g 8 L %g 16 L 6 16 Z" % (w - 12, w - 6), fill=P.darker(P.CORAL, 0.1),
                   width=4),
            *[S.ellipse(w / 2 + dx, h * 0.58 + dy, 9, 9, fill=P.SUN, width=2.5)
              for dx, dy in ((0, -17), (15, -8), (15, 9), (0, 17), (-15, 9), (-15, -8))],
            S.circle(w / 2, h * 0.58, 11, fill=SOIL, width=3),
            S.path("M %g %g L %g %g" % (w / 2, h * 0.58 + 24, w / 2, h - 14), fill="none",
                   stroke=P.LEAF, width=4),
            S.ellipse(w / 2 + 9, h - 22, 8, 4, fill=P.LEAF, width=2.5)]


def seed_bag():
    return _doc(120, 150, S.group(*_packet(96, 124), transform="translate(12 14) rotate(-6 48 62)"))


def seed_bag_held():
    """Held by its top, the open corner down on the right when tipped."""
    return _doc(80, 104, *_packet(80, 104))


def _can():
    """A round watering can with a shower rose on a long spout, handle on top."""
    body = "#7fc6f2"
    return [S.path("M 112 56 L 162 16", fill="none", stroke=P.OUTLINE, width=16),
            S.path("M 112 56 L 162 16", fill="none", stroke=P.darker(body, 0.08), width=9),
            S.path("M 156 4 L 176 28 L 168 34 L 148 10 Z", fill=P.SUN, width=4),
            S.path("M 40 34 C 40 4 100 4 100 34", fill="none", stroke=P.OUTLINE, width=16),
            S.path("M 40 34 C 40 4 100 4 100 34", fill="none", stroke=body, width=8),
            S.path("M 22 40 L 118 40 L 112 112 C 110 120 30 120 28 112 Z", fill=body, width=4),
            S.rect(18, 34, 104, 14, r=7, fill=P.darker(body, 0.1), width=4),
            S.path(S.heart_path(70, 80, 14), fill=P.ROSE, width=3),
            S.path("M 36 58 L 38 100", fill="none", stroke=P.WHITE, width=6, opacity=0.6)]


def watering_can():
    """The can on its spot and in her hand are the same picture."""
    return _doc(180, 130, *_can())


def tool_pad():
    """The soft glowing spot a tool waits on."""
    return _doc(170, 70, S.ellipse(85, 35, 80, 28, fill=P.lighter(P.SUN, 0.55), stroke=None,
                                   opacity=0.9),
                S.ellipse(85, 35, 62, 20, fill=P.WHITE, stroke=None, opacity=0.6))


# --- the bed and what happens in it -------------------------------------------------------------

def bed():
    """A wooden raised bed full of fresh soil, seen a little from above."""
    planks = [S.path("M 20 %d L 580 %d" % (y, y), fill="none", stroke=WOOD_DARK, width=3)
              for y in (118, 146)]
    pebbles = [S.ellipse(x, y, 6, 3.5, fill=SOIL_LIGHT, stroke=None)
               for x, y in ((90, 60), (200, 44), (330, 66), (450, 48), (520, 70), (140, 82))]
    return _doc(600, 190,
                S.rect(12, 90, 576, 94, r=16, fill=WOOD, width=5),
                *planks,
                *[S.rect(x, 92, 22, 90, r=6, fill=P.lighter(WOOD, 0.15), width=3.5)
                  for x in (14, 290, 564)],
                S.ellipse(300, 62, 290, 44, fill=WOOD, width=5),
                S.ellipse(300, 58, 272, 34, fill=SOIL, width=4),
                S.ellipse(300, 62, 250, 22, fill=SOIL_DARK, stroke=None, opacity=0.25),
                *pebbles)


def hole():
    return _doc(90, 44, S.ellipse(45, 24, 38, 16, fill=SOIL_DARK, width=4),
                S.ellipse(45, 28, 28, 9, fill="#5a3626", stroke=None))


def mound():
    return _doc(90, 50, S.path("M 6 44 C 14 14 30 6 45 6 C 60 6 76 14 84 44 Z", fill=SOIL_LIGHT,
                               width=4),
                S.ellipse(36, 22, 8, 4, fill=P.lighter(SOIL_LIGHT, 0.3), stroke=None))


def clod():
    return _doc(26, 22, S.path("M 4 14 C 2 6 10 2 15 4 C 22 2 25 10 22 16 C 18 21 8 21 4 14 Z",
                               fill=SOIL_LIGHT, width=3))


def seed():
    return _doc(16, 20, S.ellipse(8, 10, 5.5, 8, fill="#f0d9a0", width=2.5),
                S.path("M 8 4 L 8 16", fill="none", stroke=P.darker("#f0d9a0", 0.3), width=1.5),
                margin=2)


def seeded():
    """A filled hole: a little soft hump with the seeds tucked in."""
    return _doc(90, 40, S.ellipse(45, 24, 38, 13, fill=SOIL_LIGHT, width=4),
                S.ellipse(34, 20, 5, 4, fill="#f0d9a0", width=2),
                S.ellipse(52, 18, 5, 4, fill="#f0d9a0", width=2),
                S.ellipse(44, 27, 5, 4, fill="#f0d9a0", width=2))


def drop():
    return _doc(20, 28, S.path("M 10 2 C 14 10 18 14 18 19 C 18 24 14 27 10 27 C 6 27 2 24 2 19 "
                               "C 2 14 6 10 10 2 Z", fill=WATER, width=2.5),
                S.ellipse(7, 18, 2.5, 4, fill=P.WHITE, stroke=None, opacity=0.8), margin=2)


def wet():
    """Soaked soil: a dark patch with a shine of water on it."""
    return _doc(120, 44, S.ellipse(60, 22, 56, 18, fill="#5e3a28", stroke=None, opacity=0.7),
                S.ellipse(42, 16, 16, 4, fill=P.SKY, stroke=None, opacity=0.9),
                S.ellipse(80, 26, 10, 3, fill=P.SKY, stroke=None, opacity=0.8))


def sprout():
    """A stem with two leaves; the flower's head is a picture of its own."""
    return _doc(70, 170, S.path("M 35 168 C 30 120 40 70 35 20", fill="none", stroke=P.OUTLINE,
                                width=12),
                S.path("M 35 168 C 30 120 40 70 35 20", fill="none", stroke=P.LEAF, width=6),
                S.path("M 34 120 C 10 118 2 100 4 90 C 20 88 32 100 34 120 Z", fill=P.LEAF, width=3.5),
                S.path("M 36 96 C 60 94 68 76 66 66 C 50 64 38 76 36 96 Z", fill=P.LEAF, width=3.5))


def tulip(color):
    return _doc(80, 80, S.path("M 12 20 L 26 36 L 40 14 L 54 36 L 68 20 C 72 50 62 74 40 74 "
                               "C 18 74 8 50 12 20 Z", fill=color, width=4),
                S.path("M 28 44 C 30 58 36 66 40 68", fill="none", stroke=P.lighter(color, 0.5),
                       width=4, opacity=0.8))


def daisy(petal, center=P.SUN):
    petals = [S.ellipse(40, 18, 10, 18, fill=petal, width=3, transform="rotate(%d 40 40)" % a)
              for a in range(0, 360, 45)]
    return _doc(80, 80, *petals, S.circle(40, 40, 13, fill=center, width=3.5),
                S.circle(36, 36, 4, fill=P.WHITE, stroke=None, opacity=0.6), margin=3)


def rose(color):
    return _doc(80, 80, S.circle(40, 40, 30, fill=color, width=4),
                S.path("M 40 24 C 56 24 58 44 44 48 C 34 50 30 40 38 36", fill="none",
                       stroke=P.darker(color, 0.25), width=3.5),
                S.path("M 20 44 C 22 60 46 66 58 54", fill="none", stroke=P.darker(color, 0.25),
                       width=3.5),
                S.circle(30, 30, 5, fill=P.WHITE, stroke=None, opacity=0.5))


def butterfly():
    wing = P.LILAC
    return _doc(90, 70, S.ellipse(26, 24, 20, 18, fill=wing, width=3.5),
                S.ellipse(64, 24, 20, 18, fill=wing, width=3.5),
                S.ellipse(30, 50, 14, 12, fill=P.ROSE, width=3.5),
                S.ellipse(60, 50, 14, 12, fill=P.ROSE, width=3.5),
                S.circle(24, 24, 6, fill=P.WHITE, stroke=None, opacity=0.7),
                S.circle(66, 24, 6, fill=P.WHITE, stroke=None, opacity=0.7),
                S.ellipse(45, 38, 5, 20, fill=P.OUTLINE, stroke=None),
                S.path("M 43 20 C 40 10 36 6 32 6 M 47 20 C 50 10 54 6 58 6", fill="none", width=2.5))


def sparkle():
    return _doc(40, 40, S.polygon(S.star_points(20, 20, 18, 6, n=4), fill=P.WHITE, width=2.5,
                                  stroke=P.SUN))


# --- time passing ------------------------------------------------------------------------------

def clock_card():
    """A round card with a friendly clock face, a sun and a moon on its rim."""
    ticks = []
    import math
    for i in range(12):
        a = math.radians(i * 30)
        x, y = 130 + 86 * math.sin(a), 130 - 86 * math.cos(a)
        ticks.append(S.circle(x, y, 7 if i % 3 == 0 else 4, fill=P.ROSE if i % 3 == 0 else P.LILAC,
                              stroke=None))
    return _doc(260, 270,
                S.circle(130, 138, 120, fill=P.darker(P.LAVENDER, 0.12), width=5),
                S.circle(130, 130, 120, fill=P.LAVENDER, width=5),
                S.circle(130, 130, 100, fill=P.CREAM, width=5),
                *ticks,
                S.circle(40, 34, 22, fill=P.SUN, width=4),
                S.path("M 232 24 C 206 26 200 60 224 70 C 212 70 198 58 200 42 C 202 28 218 20 232 24 Z",
                       fill=P.LEMON, width=4))


def clock_hand(length, width, color):
    """A hand pointing up from its pivot at the bottom centre."""
    return _doc(width + 8, length + 8,
                S.rect(4, 4, width, length, r=width / 2, fill=color, width=3))


def clock_pin():
    return _doc(26, 26, S.circle(13, 13, 9, fill=P.ROSE, width=3))
