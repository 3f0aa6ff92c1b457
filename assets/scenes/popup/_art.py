"""The level-complete popup's pictures: the reward card, its medal and rays, the lettering and
the big round buttons."""

import math

from lib import palette as P, svg as S, widgets as W

CARD = (520, 560)
TEXT = (460, 130)
MEDAL = 230
RAYS = 420
BUTTON, BIG_BUTTON = 124, 144


def lettering(words, size=84):
    """Sticker lettering: white letters with a rose edge and a thick plum outline."""
    w, h = TEXT
    y = h / 2 + size * 0.28       # the baseline, leaving room for a "y" below it
    return S.doc(w, h,
                 W.sticker_lettering(w / 2, y, words, size, face="url(#t)", edge=P.ROSE, edge_width=7,
                                     outline_width=18, drop=5),
                 defs=S.linear("t", P.WHITE, P.LEMON))


def card():
    """A cream card with a scalloped pink border and a ribbon across its top for the text."""
    w, h = CARD
    dots = "".join(S.path(S.heart_path(x, y, 9), fill=c, stroke=None, opacity=0.7)
                   for x, y, c in ((70, 150, P.ROSE), (450, 160, P.LILAC), (60, 420, P.LILAC),
                                   (460, 430, P.ROSE), (110, 500, P.SUN), (410, 505, P.SUN)))
    ribbon_y = 10
    ribbon = (S.polygon([(6, ribbon_y + 30), (44, ribbon_y + 30), (44, ribbon_y + 104),
                         (6, ribbon_y + 104), (22, ribbon_y + 67)], fill=P.darker(P.ROSE, 0.12),
                        width=5) +
              S.polygon([(w - 6, ribbon_y + 30), (w - 44, ribbon_y + 30), (w - 44, ribbon_y + 104),
                         (w - 6, ribbon_y + 104), (w - 22, ribbon_y + 67)],
                        fill=P.darker(P.ROSE, 0.12), width=5) +
              S.path("M 30 %d Q %d %d %d %d L %d %d Q %d %d 30 %d Z" % (
                  ribbon_y + 4, w / 2, ribbon_y - 14, w - 30, ribbon_y + 4, w - 30, ribbon_y + 90,
                  w / 2, ribbon_y + 72, ribbon_y + 90), fill=P.ROSE, width=5) +
              S.path("M 44 %d Q %d %d %d %d" % (ribbon_y + 16, w / 2, ribbon_y, w - 44,
                                                ribbon_y + 16),
                     fill="none", stroke=P.lighter(P.ROSE, 0.5), width=4))
    return S.doc(w, h,
                 S.group(W.card(w - 20, h - 40, fill=P.CREAM, r=44), transform="translate(10 40)"),
                 S.rect(34, 66, w - 68, h - 132, r=30, fill="none", stroke=P.lighter(P.ROSE, 0.3),
                        width=4, stroke_dasharray="12 10"),
                 dots, ribbon)


def medal():
    """A shining gold star on a heart-shaped rosette: the reward."""
    s = MEDAL
    c = s / 2
    petals = "".join(S.circle(c + 82 * math.cos(a), c + 82 * math.sin(a), 26, fill=P.BLUSH,
                              width=4)
                     for a in (i * math.pi / 6 for i in range(12)))
    return S.doc(s, s, petals,
                 S.circle(c, c, 86, fill=P.ROSE, width=5),
                 S.circle(c, c, 70, fill=P.lighter(P.ROSE, 0.35), stroke=None),
                 S.polygon(S.star_points(c, c + 4, 66, 30), fill="url(#gold)", width=5),
                 S.polygon(S.star_points(c - 12, c - 10, 16, 7, n=4), fill=P.WHITE, stroke=None,
                           opacity=0.8),
                 S.circle(c - 18, c + 8, 5, fill=P.OUTLINE, stroke=None),
                 S.circle(c + 18, c + 8, 5, fill=P.OUTLINE, stroke=None),
                 S.path("M %s %s Q %s %s %s %s" % (c - 12, c + 22, c, c + 32, c + 12, c + 22),
                        fill="none", width=4),
                 S.ellipse(c - 30, c + 22, 7, 4, fill=P.CHEEK, stroke=None, opacity=0.8),
                 S.ellipse(c + 30, c + 22, 7, 4, fill=P.CHEEK, stroke=None, opacity=0.8),
                 defs=S.linear("gold", P.lighter(P.SUN, 0.4), P.darker(P.SUN, 0.08)))


def rays():
    """Twelve soft rays of light; the picture is the same turned by 30 degrees."""
    c = RAYS / 2
    beams = []
    for i in range(12):
        a0 = math.radians(i * 30 - 6)
        a1 = math.radians(i * 30 + 6)
        beams.append(S.polygon([(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)),
                                (c + c * math.cos(a1), c + c * math.sin(a1))],
                               fill="url(#r)", stroke=None))
    return S.doc(RAYS, RAYS, *beams, defs=S.radial("r", "#ffd45c", "#ffe7a000"))


def prize_star():
    """One of the three stars earned, shown in a row under the medal."""
    return S.doc(100, 100, S.polygon(S.star_points(50, 54, 46, 21), fill="url(#gold)", width=6),
                 S.ellipse(38, 38, 9, 6, fill=P.WHITE, stroke=None, opacity=0.7),
                 defs=S.linear("gold", P.lighter(P.SUN, 0.4), P.darker(P.SUN, 0.08)))


def shade():
    return S.doc(8, 8, S.rect(0, 0, 8, 8, fill=P.OUTLINE, stroke=None))


BUTTONS = {"home": ("orange", W.house), "replay": ("purple", W.replay),
           "next": ("green", W.arrow_right), "capture": ("blue", W.camera)}


def button(name):
    color, pictogram = BUTTONS[name]
    return W.round_button(color, pictogram())
