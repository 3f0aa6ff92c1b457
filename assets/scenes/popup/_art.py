"""The level-complete popup's pictures: the reward card, its medal and rays, the lettering and
the big round buttons."""

import math

from lib import palette as P, svg as S, widgets as W

CARD = (520, 560)
TEXT = (460, 130)
MEDAL = 230
# The frame's open middle (x0, y0, x1, y1, y down): the finished look shows through it.
WINDOW = (40, 112, 480, 408)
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
    """A cream frame with a scalloped pink edge and a ribbon across its top for the text. Its
    middle is open: the finished look shows through it, so the child sees what she made while the
    popup praises it."""
    w, h = CARD
    x0, y0, x1, y1 = WINDOW
    dots = "".join(S.path(S.heart_path(x, y, 9), fill=c, stroke=None, opacity=0.8)
                   for x, y, c in ((22, 160, P.ROSE), (w - 22, 170, P.LILAC), (22, 380, P.LILAC),
                                   (w - 22, 390, P.ROSE), (60, 500, P.SUN), (w - 60, 505, P.SUN)))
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

    def rounded(ax, ay, bx, by, r):
        return ("M %g %g L %g %g A %g %g 0 0 1 %g %g L %g %g A %g %g 0 0 1 %g %g L %g %g "
                "A %g %g 0 0 1 %g %g L %g %g A %g %g 0 0 1 %g %g Z" % (
                    ax + r, ay, bx - r, ay, r, r, bx, ay + r, bx, by - r, r, r, bx - r, by,
                    ax + r, by, r, r, ax, by - r, ax, ay + r, r, r, ax + r, ay))
    window = rounded(x0, y0, x1, y1, 28)
    return S.doc(w, h,
                 S.path(rounded(10, 52, w - 10, h - 6, 44) + " " + window, fill=P.darker(P.CREAM, 0.12),
                        width=5, fill_rule="evenodd"),
                 S.path(rounded(10, 46, w - 10, h - 14, 44) + " " + window, fill=P.CREAM, width=5,
                        fill_rule="evenodd"),
                 S.path(rounded(x0 - 10, y0 - 10, x1 + 10, y1 + 10, 34), fill="none",
                        stroke=P.lighter(P.ROSE, 0.3), width=4, stroke_dasharray="12 10"),
                 S.path(rounded(x0, y0, x1, y1, 28), fill="none", stroke=P.SUN, width=6),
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
