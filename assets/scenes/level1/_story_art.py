"""Pictures of level 1's story around the stages: the sunny venue, the speech bubbles, the phone
and the finger that dials it, the contract with its pen, and the pointing hand. Each function
returns (svg_text, (w, h)); drawings are y-down."""

import math

from lib import palette as P, svg as S, widgets as W

FONT = 34


_doc = S.sized_doc


# --- the venue ---------------------------------------------------------------------------------

def _cloud(x, y, s):
    puffs = ((-44, 4, 30), (-10, -16, 38), (30, -4, 32), (56, 10, 22))
    rim = P.lighter(P.BLUE, 0.3)
    outline = "".join(S.circle(x + dx * s, y + dy * s, r * s + 3, fill=rim, stroke=None)
                      for dx, dy, r in puffs)
    fill = "".join(S.circle(x + dx * s, y + dy * s, r * s, fill=P.WHITE, stroke=None)
                   for dx, dy, r in puffs)
    base = S.rect(x - 60 * s, y, 124 * s, 26 * s, r=13 * s, fill=P.WHITE, stroke=rim, width=3)
    return outline + base + fill


def _tree(x, y, s):
    return (S.rect(x - 12 * s, y - 10 * s, 24 * s, 90 * s, r=8 * s, fill="#c98b5a", width=4) +
            S.circle(x - 40 * s, y - 30 * s, 46 * s, fill="#8fd19e", width=4) +
            S.circle(x + 40 * s, y - 30 * s, 46 * s, fill="#8fd19e", width=4) +
            S.circle(x, y - 70 * s, 58 * s, fill="#9fdcaa", width=4) +
            "".join(S.circle(x + dx * s, y + dy * s, 7 * s, fill=c, width=2.5)
                    for dx, dy, c in ((-30, -60, P.ROSE), (24, -90, P.SUN), (40, -30, P.ROSE),
                                      (-50, -16, P.SUN), (6, -40, P.BLUSH))))


def venue():
    """A sunny garden: soft sky, a smiling sun, clouds, flowering trees, a white fence, bunting
    and a bright lawn — one place for the garden and the reception."""
    sun_rays = "".join(S.path("M %g %g L %g %g" % (
        548 + 62 * math.cos(a), 150 + 62 * math.sin(a), 548 + 82 * math.cos(a), 150 + 82 * math.sin(a)),
        fill="none", stroke=P.SUN, width=8) for a in [i * math.pi / 6 for i in range(12)])
    fence = "".join(S.path("M %d 560 L %d 548 L %d 560 L %d 640 L %d 640 Z" % (
        x - 12, x, x + 12, x + 12, x - 12), fill=P.WHITE, width=3.5) for x in range(10, 660, 36))
    flags = []
    for i, x in enumerate(range(20, 640, 52)):
        y = 196 + 18 * math.sin((x - 20) / 620 * math.pi)
        c = (P.ROSE, P.SUN, P.SKY, P.MINT, P.LILAC)[i % 5]
        flags.append(S.polygon([(x, y), (x + 40, y + 4), (x + 20, y + 40)], fill=c, width=3))
    dots = "".join(S.circle(x, y, r, fill=c, stroke=None, opacity=0.9) for x, y, r, c in (
        (40, 720, 6, P.ROSE), (90, 860, 5, P.SUN), (600, 700, 6, P.LILAC), (560, 900, 5, P.ROSE),
        (330, 930, 5, P.WHITE), (200, 700, 4, P.WHITE), (470, 760, 4, P.SUN), (20, 930, 5, P.LILAC)))
    tufts = "".join(S.path("M %d %d l 6 -14 l 4 12 l 6 -16 l 4 18" % (x, y), fill="none",
                           stroke=P.darker(P.LEAF, 0.15), width=3)
                    for x, y in ((60, 780), (250, 880), (420, 840), (580, 800), (150, 940), (500, 950)))
    return _doc(640, 960,
                S.rect(0, 0, 640, 960, fill="url(#sky)", stroke=None),
                sun_rays, S.circle(548, 150, 52, fill=P.SUN, width=5),
                S.circle(532, 142, 5, fill=P.OUTLINE, stroke=None),
                S.circle(564, 142, 5, fill=P.OUTLINE, stroke=None),
                S.path("M 532 162 Q 548 176 564 162", fill="none", width=4),
                S.ellipse(522, 160, 8, 5, fill=P.CHEEK, stroke=None, opacity=0.7),
                S.ellipse(574, 160, 8, 5, fill=P.CHEEK, stroke=None, opacity=0.7),
                _cloud(170, 300, 1.0), _cloud(450, 360, 0.7), _cloud(90, 440, 0.55),
                S.path("M 0 560 C 120 480 260 500 340 540 C 420 490 560 470 640 530 L 640 700 L 0 700 Z",
                       fill=P.MINT, width=4),
                _tree(70, 520, 1.0), _tree(590, 500, 0.9),
                fence,
                S.rect(-10, 600, 660, 14, fill=P.WHITE, width=3.5),
                S.rect(-10, 630, 660, 340, fill="url(#lawn)", width=4),
                dots, tufts,
                S.path("M 0 190 Q 320 250 640 190", fill="none", stroke=P.OUTLINE, width=3),
                *flags,
                defs=S.linear("sky", "#bfe6fb", "#fff4e0") + S.linear("lawn", "#bdeec8", "#8fd9a4"))


# --- speech bubbles ----------------------------------------------------------------------------

def bubble(text, icon, tail_x):
    """A white speech bubble; its tail tip is at (tail_x, 136), the icon on the left."""
    w, h = 340, 140
    back = tail_x + 26 if tail_x < w / 2 else tail_x - 26
    body = ("M 36 8 L 304 8 C 324 8 332 18 332 38 L 332 72 C 332 92 324 102 304 102 "
            "L %g 102 L %g 136 L %g 102 L 36 102 C 16 102 8 92 8 72 L 8 38 C 8 18 16 8 36 8 Z"
            % (max(back, tail_x), tail_x, min(back, tail_x) - (0 if tail_x < w / 2 else 0)))
    return _doc(w, h, S.path(body, fill=P.WHITE, width=5),
                S.path("M 30 20 L 96 20", fill="none", stroke=P.BLUSH, width=5),
                S.group(icon, transform="translate(-4 -10) scale(0.9)"),
                S.text(200, 68, text, size=28, fill=P.OUTLINE))


def envelope_icon():
    return (S.rect(24, 44, 64, 46, r=6, fill=P.BLUSH, width=4) +
            S.path("M 26 48 L 56 72 L 86 48", fill="none", width=4) +
            S.path(S.heart_path(56, 76, 7), fill=P.ROSE, width=2))


def note_icon():
    return (S.path("M 44 88 L 44 40 L 80 32 L 80 80", fill="none", width=6) +
            S.ellipse(36, 88, 12, 9, fill=P.LILAC, width=4) +
            S.ellipse(72, 80, 12, 9, fill=P.LILAC, width=4))


def phone_icon():
    return (S.rect(38, 30, 38, 66, r=9, fill=P.SKY, width=4) +
            S.rect(44, 40, 26, 38, r=3, fill=P.WHITE, width=2.5) +
            S.circle(57, 87, 3.5, fill=P.OUTLINE, stroke=None))


# --- the phone ---------------------------------------------------------------------------------

PHONE_W, PHONE_H = 240, 440
KEYS = [("1", "2", "3"), ("4", "5", "6"), ("7", "8", "9"), ("*", "0", "#")]
KEY_X, KEY_Y0, KEY_DY = (62, 120, 178), 250, 50


def key_centre(label):
    """A key's centre in the phone picture (y-down)."""
    for r, row in enumerate(KEYS):
        if label in row:
            return KEY_X[row.index(label)], KEY_Y0 + r * KEY_DY
    raise KeyError(label)


def phone():
    keys = []
    for r, row in enumerate(KEYS):
        for c, label in enumerate(row):
            x, y = KEY_X[c], KEY_Y0 + r * KEY_DY
            keys += [S.circle(x, y + 3, 21, fill=P.darker(P.LAVENDER, 0.12), width=3.5),
                     S.circle(x, y, 21, fill=P.WHITE, width=3.5),
                     S.text(x, y + 9, label, size=24, fill=P.OUTLINE)]
    return _doc(PHONE_W, PHONE_H,
                S.rect(6, 10, 228, 426, r=36, fill=P.darker(P.ROSE, 0.1), width=5),
                S.rect(6, 4, 228, 424, r=36, fill=P.ROSE, width=5),
                S.rect(22, 38, 196, 164, r=16, fill="#e8f6ff", width=4),
                S.rect(92, 18, 56, 9, r=4.5, fill=P.OUTLINE, stroke=None),
                S.path("M 34 60 C 60 48 100 46 140 50", fill="none", stroke=P.WHITE, width=6, opacity=0.8),
                S.rect(38, 140, 164, 40, r=12, fill=P.WHITE, width=3),
                *keys)


def digit(label):
    return _doc(40, 48, S.text(20, 40, label, size=40, fill=P.OUTLINE))


def key_glow():
    return _doc(60, 60, S.circle(30, 30, 26, fill=P.SUN, stroke=None, opacity=0.55),
                S.circle(30, 30, 26, fill="none", stroke=P.SUN, width=5))


def call_screen():
    """The phone's screen while it calls: the planner's smiling face and a green handset."""
    return _doc(196, 164,
                S.rect(2, 2, 192, 160, r=15, fill=P.lighter(P.MINT, 0.3), width=3),
                S.circle(98, 66, 42, fill=P.SKIN, width=4),
                S.path("M 58 56 C 60 24 136 24 138 56 C 120 44 80 44 58 56 Z", fill="#d9894f", width=3.5),
                S.circle(84, 70, 5, fill=P.OUTLINE, stroke=None),
                S.circle(112, 70, 5, fill=P.OUTLINE, stroke=None),
                S.path("M 86 86 Q 98 96 110 86", fill="none", width=3.5),
                S.rect(60, 120, 76, 30, r=15, fill="#5fd37f", width=3.5),
                S.path("M 84 136 C 88 126 108 126 112 136", fill="none", stroke=P.WHITE, width=6))


def ring_wave():
    return _doc(60, 90, S.path("M 12 10 C 44 30 44 60 12 80", fill="none", stroke=P.OUTLINE, width=10),
                S.path("M 12 10 C 44 30 44 60 12 80", fill="none", stroke=P.SUN, width=5),
                S.path("M 34 24 C 50 38 50 52 34 66", fill="none", stroke=P.OUTLINE, width=9),
                S.path("M 34 24 C 50 38 50 52 34 66", fill="none", stroke=P.SUN, width=4))


HAND = (100, 124)


def pointer():
    """The game's one pointing hand, pointing down; the fingertip at the bottom centre."""
    return W.hand_doc(*HAND, angle=180), HAND


def finger():
    """The dialling hand, pointing up; the fingertip at the top centre."""
    return W.hand_doc(*HAND, cuff=P.LAVENDER), HAND


# --- the contract --------------------------------------------------------------------------------

CONTRACT_W, CONTRACT_H = 400, 480
SIGN_LINE_Y = 372                # y-down, in the contract picture
SIGN_X0, SIGN_X1 = 110, 360


def _plan_row(y, icon):
    """One line of the plan: a little picture of what is booked, a ticked box and a short line."""
    return (S.circle(78, y, 24, fill=P.WHITE, width=3.5) + S.group(icon, transform="translate(%g %g) scale(0.44)" % (78 - 22, y - 22)) +
            S.rect(116, y - 14, 28, 28, r=7, fill=P.WHITE, width=3.5) +
            W.outlined_stroke("M %g %g l 7 8 l 14 -17" % (121, y - 1), 4, P.LEAF) +
            S.path("M 160 %g L 250 %g" % (y, y), fill="none", stroke=P.LILAC, width=6))


def _flower_icon():
    petals = "".join(S.circle(50 + 16 * dx, 46 + 16 * dy, 13, fill=P.ROSE, width=4)
                     for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31)))
    return (S.path("M 50 62 L 50 96", fill="none", stroke=P.LEAF, width=8) + petals +
            S.circle(50, 46, 11, fill=P.SUN, width=4))


def _cake_icon():
    return (S.rect(18, 60, 64, 28, r=7, fill=P.BLUSH, width=4) +
            S.rect(30, 36, 40, 26, r=6, fill=P.WHITE, width=4) +
            S.path(S.heart_path(50, 22, 10), fill=P.ROSE, width=3))


def _note_icon():
    return (S.path("M 40 80 L 40 24 L 78 14 L 78 70", fill="none", width=7) +
            S.ellipse(32, 80, 13, 10, fill=P.LILAC, width=4) +
            S.ellipse(70, 70, 13, 10, fill=P.LILAC, width=4))


def contract():
    """The wedding plan: what is booked in pictures (flowers, food, music), each ticked, and the
    line to sign on."""
    rows = "".join(_plan_row(y, icon()) for y, icon in ((132, _flower_icon), (196, _cake_icon),
                                                        (260, _note_icon)))
    return _doc(CONTRACT_W, CONTRACT_H,
                S.rect(16, 20, 370, 452, r=18, fill=P.darker(P.CREAM, 0.08), width=5),
                S.rect(10, 10, 370, 452, r=18, fill=P.CREAM, width=5),
                S.rect(10, 10, 370, 70, r=18, fill=P.BLUSH, width=5),
                S.text(195, 60, "Wedding Plan", size=36, fill=P.OUTLINE),
                S.path(S.heart_path(50, 46, 14), fill=P.ROSE, width=3),
                S.path(S.heart_path(340, 46, 14), fill=P.ROSE, width=3),
                rows,
                S.path("M %d %d L %d %d" % (SIGN_X0, SIGN_LINE_Y, SIGN_X1, SIGN_LINE_Y), fill="none",
                       stroke=P.OUTLINE, width=4),
                S.path("M %d %d l 14 14 m 0 -14 l -14 14" % (SIGN_X0 - 40, SIGN_LINE_Y - 22),
                       fill="none", stroke=P.ROSE, width=5),
                S.text(SIGN_X0 + 120, SIGN_LINE_Y + 36, "sign here", size=22, fill=P.LILAC))


# the signature, in the contract picture's space (y-down): loops running along the line
SIGNATURE = ("M 120 360 C 120 320 150 320 146 352 C 142 376 126 372 138 350 C 150 330 170 330 176 350 "
             "C 182 370 190 370 196 346 C 200 330 214 330 214 350 C 214 368 226 368 236 344 "
             "C 246 322 262 330 258 352 C 254 372 270 370 282 346 C 292 326 306 330 306 352 "
             "C 306 368 322 368 336 340 C 344 326 350 330 354 336")
SIGN_PIECES = 6


def signature_piece(k):
    """Piece k of the signature (pieces side by side make the whole), on a contract-sized canvas
    so that every piece sits at the contract's centre."""
    x0 = SIGN_X0 + (SIGN_X1 - SIGN_X0) * k / SIGN_PIECES - 2
    x1 = SIGN_X0 + (SIGN_X1 - SIGN_X0) * (k + 1) / SIGN_PIECES + 2
    clip = '<clipPath id="c"><rect x="%g" y="300" width="%g" height="90"/></clipPath>' % (x0, x1 - x0)
    return _doc(CONTRACT_W, CONTRACT_H,
                S.group(S.path(SIGNATURE, fill="none", stroke="#3a5bd9", width=6), clip_path="url(#c)"),
                defs=clip)


def pen_hand():
    """A hand holding a fat pink pen; the nib at the bottom left corner."""
    return _doc(130, 150,
                S.path("M 10 140 L 22 112 L 98 22 L 116 38 L 40 128 Z", fill=P.ROSE, width=4),
                S.path("M 10 140 L 22 112 L 40 128 Z", fill=P.CREAM, width=3.5),
                S.path("M 98 22 L 108 10 L 126 26 L 116 38 Z", fill=P.SUN, width=4),
                S.path("M 62 58 C 60 40 84 36 96 48 C 112 60 112 86 94 96 C 78 104 58 96 56 82 Z",
                       fill=P.SKIN, width=4),
                S.ellipse(58, 78, 12, 8, fill=P.SKIN, width=3.5, transform="rotate(-40 58 78)"))


def stamp():
    return _doc(120, 120, S.circle(60, 60, 52, fill=P.ROSE, width=5, opacity=0.95),
                S.circle(60, 60, 42, fill="none", stroke=P.WHITE, width=4, stroke_dasharray="6 6"),
                S.path(S.heart_path(60, 54, 22), fill=P.WHITE, stroke=None),
                S.text(60, 98, "YES!", size=18, fill=P.WHITE))
