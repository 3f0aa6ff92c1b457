"""The loading overlay shown while an advert is fetched: a friendly card and a progress bar.

The bar's frame ("strip") and fill ("bar") stand at (320, 153.6) from the bottom of the frame,
so the picture leaves that band free and paints the empty track under them.
"""

from lib import palette as P, svg as S, widgets as W

STRIP = (400, 40)
BAR = (384, 26)
TRACK_Y = 960 - 153.6       # SVG y of the bar's centre


def rings():
    """Two interlocked wedding rings with a sparkle: the picture on the card."""
    return (S.circle(282, 372, 46, fill="none", stroke=P.OUTLINE, width=22) +
            S.circle(282, 372, 46, fill="none", stroke=P.SUN, width=13) +
            S.circle(358, 372, 46, fill="none", stroke=P.OUTLINE, width=22) +
            S.circle(358, 372, 46, fill="none", stroke=P.lighter(P.SUN, 0.35), width=13) +
            S.path("M 318 352 A 46 46 0 0 1 330 330", fill="none", stroke=P.SUN, width=13) +
            S.polygon(S.star_points(300, 300, 20, 8, n=4, turn=-90), fill=P.WHITE, width=3) +
            S.path(S.heart_path(320, 430, 14), fill=P.ROSE, width=3))


def background():
    bubbles = [S.circle(x, y, r, fill=P.WHITE, stroke=None, opacity=0.35)
               for x, y, r in ((70, 120, 40), (580, 200, 56), (90, 640, 30), (560, 620, 44),
                               (320, 60, 22), (40, 880, 34), (610, 900, 28))]
    hearts = [S.path(S.heart_path(x, y, s), fill=col, stroke=None, opacity=0.8)
              for x, y, s, col in ((120, 230, 16, P.ROSE), (520, 110, 20, P.LILAC),
                                   (540, 700, 14, P.ROSE), (110, 740, 18, P.LILAC))]
    bw, bh = STRIP
    return S.doc(640, 960,
                 S.rect(0, 0, 640, 960, fill="url(#bg)", stroke=None), *bubbles, *hearts,
                 S.group(W.card(440, 460, fill=P.CREAM),
                         transform="translate(100 170)"),
                 rings(),
                 S.text(320, 548, "Loading…", size=62, fill=P.ROSE, stroke=P.OUTLINE, width=8),
                 S.text(320, 600, "Your wedding day is coming!", size=24, fill=P.OUTLINE,
                        weight="bold"),
                 S.rect(320 - bw / 2 + 4, TRACK_Y - bh / 2 + 4, bw - 8, bh - 8, r=(bh - 8) / 2,
                        fill=P.WHITE, stroke=None, opacity=0.8),
                 defs=S.linear("bg", P.LAVENDER, P.BLUSH))


def strip():
    w, h = STRIP
    return S.doc(w, h, S.rect(4, 4, w - 8, h - 8, r=(h - 8) / 2, fill="none", width=6),
                 S.path("M 24 10 L %d 10" % (w - 24), fill="none", stroke=P.WHITE, width=3,
                        opacity=0.7))


def bar():
    w, h = BAR
    stripes = "".join(S.path("M %d 0 L %d 0 L %d %d L %d %d Z" % (x, x + 14, x + 4, h, x - 10, h),
                             fill=P.WHITE, stroke=None, opacity=0.25) for x in range(10, w, 30))
    return S.doc(w, h, S.rect(0, 0, w, h, r=h / 2, fill="url(#b)", stroke=None), stripes,
                 S.rect(8, 4, w - 16, 6, r=3, fill=P.WHITE, stroke=None, opacity=0.45),
                 defs=S.linear("b", P.lighter(P.ROSE, 0.2), P.darker(P.ROSE, 0.08)))


def build(out):
    out.image("Adloading/bg.png", background(), (640, 960), edge="backdrop")
    out.image("Adloading/strip.png", strip(), STRIP)
    out.image("Adloading/bar.png", bar(), BAR, edge="strip")   # cut to the progress it shows
