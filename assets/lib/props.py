"""Salon props that several activities use, drawn once and varied by parameters.

    out.image("level4/towel.png", *props.towel(P.SKY))
    out.image("level4/shampoo.png", *props.bottle(P.MINT, cap=P.ROSE, label="drop"))
    out.image("level3/pad.png", *props.cotton_pad())

Each returns (svg_text, (w, h)): a y-down drawing sized for a tool in the tray (about 100-160 px),
chunky and outlined so that it reads at thumbnail size; the tray's glow and the hand are not
part of it. Colours default to the palette; pass your own to tell two props of a level apart.
"""

from . import palette as P, svg as S

_doc = S.sized_doc


def towel(color=P.SKY, stripe=P.WHITE, w=150, h=110, fringe=False):
    """A folded bath towel: two soft layers, a stripe along the fold, a little loop; or, with
    `fringe`, tassels at its two ends instead of the loop, so that a big towel reads as one."""
    shade = P.darker(color, 0.12)
    m = 16 if fringe else 6     # the layers' inset from the sides
    tassels = "".join(S.path("M %g %g l %g 0" % (x0, h * 0.22 + 8 * i, d), fill="none", stroke=P.darker(color, 0.25),
                             width=3.5, stroke_linecap="round")
                      for i in range(9) for x0, d in ((m, -9), (w - m, 9))) if fringe else ""
    return _doc(w, h, tassels,
                S.rect(m, h * 0.38, w - 2 * m, h * 0.56, r=18, fill=shade, width=4),
                S.rect(m, h * 0.12, w - 2 * m, h * 0.56, r=18, fill=color, width=4),
                S.rect(m, h * 0.42, w - 2 * m, h * 0.12, fill=stripe, stroke=None, opacity=0.9),
                S.path("M %g %g L %g %g" % (m, h * 0.42, w - m, h * 0.42), fill="none", width=3),
                S.path("M %g %g L %g %g" % (m, h * 0.54, w - m, h * 0.54), fill="none", width=3),
                "" if fringe else S.path("M %g %g q 10 -14 20 0" % (w / 2 - 10, h * 0.14), fill="none", width=4),
                S.gloss(w * 0.3, h * 0.24, w * 0.14, h * 0.04, opacity=0.5))


def shower_head(color=P.GREY, w=160, h=130, drops=True):
    """A hand shower: a round head with holes on a bent handle, drops falling (or not)."""
    face = P.lighter(color, 0.3)
    holes = "".join(S.circle(46 + 12 * i, 66, 2.6, fill=P.OUTLINE, stroke=None) for i in range(5))
    rain = "".join(S.path("M %g %g q -7 10 0 14 q 7 -4 0 -14 Z" % (x, y), fill=P.BLUE, width=2.5)
                   for x, y in ((48, 84), (70, 94), (92, 84), (58, 108), (82, 108))) if drops else ""
    # the handle's end reaches past the w × h box: a margin round it keeps it whole
    return _doc(w, h,
                S.path("M 118 60 L 144 28 L 152 10", fill="none", stroke=P.OUTLINE, width=20),
                S.path("M 118 60 L 144 28 L 152 10", fill="none", stroke=color, width=12),
                S.path("M 30 64 Q 32 22 70 22 Q 108 22 110 64 Z", fill=face, width=4),
                S.rect(24, 60, 92, 12, r=6, fill=color, width=4),
                holes, rain,
                S.gloss(54, 34, 12, 5), margin=4)


def bottle(color=P.MINT, cap=P.ROSE, label="heart", w=90, h=150, pump=False):
    """A round-shouldered bottle (shampoo, lotion, oil) with a cap or a pump and a label:
    "heart", "drop", "leaf", "star" or None."""
    body = "M 14 58 Q 14 40 32 38 L 58 38 Q 76 40 76 58 L 76 136 Q 76 146 64 146 L 26 146 " \
           "Q 14 146 14 136 Z"
    sign = {"heart": S.path(S.heart_path(45, 96, 12), fill=P.ROSE, width=2.5),
            "drop": S.path("M 45 80 C 52 92 56 98 56 104 C 56 111 50 114 45 114 C 40 114 34 111 "
                           "34 104 C 34 98 38 92 45 80 Z", fill=P.BLUE, width=2.5),
            "leaf": S.path("M 34 108 C 34 88 48 80 58 82 C 58 100 48 110 34 108 Z", fill=P.LEAF,
                           width=2.5),
            "star": S.polygon(S.star_points(45, 98, 14, 6), fill=P.SUN, width=2.5),
            None: ""}[label]
    top = (S.rect(36, 10, 18, 30, r=4, fill=cap, width=4) +
           S.rect(36, 8, 34, 10, r=4, fill=cap, width=4) if pump else
           S.rect(30, 14, 30, 26, r=7, fill=cap, width=4))
    return _doc(w, h, top, S.path(body, fill=color, width=4),
                S.rect(24, 74, 42, 46, r=10, fill=P.WHITE, width=3) if label else "",
                sign,
                S.path("M 24 56 L 24 128", fill="none", stroke=P.WHITE, width=6, opacity=0.55))


def dryer(color=P.LILAC, w=160, h=140, air=True):
    """A hair dryer: a round body with a nozzle to the left, a handle down, warm air puffs."""
    dark = P.darker(color, 0.15)
    puffs = "".join(S.path("M %g %g q -10 -6 -20 0 q -10 6 -20 0" % (x, y), fill="none",
                           stroke=P.CORAL, width=4, opacity=0.8)
                    for x, y in ((30, 36), (24, 54), (30, 72))) if air else ""
    return _doc(w, h,
                S.path("M 96 80 L 88 130 Q 88 136 96 136 L 112 136 Q 120 136 118 128 L 124 80 Z",
                       fill=dark, width=4),
                S.rect(34, 40, 50, 36, r=8, fill=dark, width=4),
                S.circle(104, 58, 40, fill=color, width=4),
                S.circle(104, 58, 22, fill=P.lighter(color, 0.45), width=3.5),
                S.circle(104, 58, 8, fill=dark, width=3),
                S.rect(96, 100, 18, 10, r=4, fill=P.SUN, width=3),
                puffs,
                S.gloss(92, 32, 12, 6))


def comb(color=P.ROSE, teeth=11, w=150, h=60):
    """A wide-toothed comb, its back along the top."""
    step = (w - 30) / teeth
    tooth = "".join(S.rect(15 + i * step + step * 0.2, 22, step * 0.6, h - 28, r=step * 0.3,
                           fill=color, width=3) for i in range(teeth))
    return _doc(w, h, tooth, S.rect(8, 6, w - 16, 24, r=12, fill=color, width=4),
                S.path("M 20 14 L %g 14" % (w - 20), fill="none", stroke=P.WHITE, width=4,
                       opacity=0.6))


def brush(color=P.SKY, bristles=P.CREAM, w=160, h=80, kind="hair"):
    """A brush on a handle pointing right: "hair" (a paddle of bristles), "paint" (a soft
    round tip, for creams and colour) or "blush" (a fat fluffy tip)."""
    handle = S.path("M 70 34 L 150 26 Q 158 26 158 34 L 158 46 Q 158 54 150 54 L 70 46 Z",
                    fill=color, width=4)
    if kind == "hair":
        head = (S.rect(6, 10, 74, 60, r=24, fill=P.darker(color, 0.1), width=4) +
                S.rect(12, 16, 62, 48, r=20, fill=bristles, width=3) +
                "".join(S.circle(22 + 13 * i, 26 + 14 * j, 2.6, fill=P.OUTLINE, stroke=None)
                        for i in range(4) for j in range(3)))
    else:
        r = 22 if kind == "paint" else 30
        head = (S.rect(56, 28, 20, 24, r=4, fill=P.GREY, width=4) +
                S.path("M 58 30 C %g %g %g %g 58 50 Z" % (58 - 2 * r, 40 - r, 58 - 2 * r, 40 + r),
                       fill=bristles, width=4))
    return _doc(w, h, handle, head, S.path("M 90 36 L 146 32", fill="none", stroke=P.WHITE,
                                           width=4, opacity=0.6), margin=3)


def bowl(color=P.LAVENDER, filling=P.MINT, w=150, h=100, foam=False):
    """A round bowl seen a little from above, filled with a cream, a mask or water; `foam`
    heaps bubbles on top."""
    top = 36
    bubbles = "".join(S.circle(x, y, r, fill=P.WHITE, width=3)
                      for x, y, r in ((46, 30, 12), (66, 24, 14), (88, 28, 12), (106, 32, 9))) \
        if foam else ""
    return _doc(w, h,
                S.path("M 8 %d L %g %d C %g 84 %g 96 75 96 C %g 96 %g 84 8 %d Z" % (
                    top, w - 8, top, w - 12, w - 40, 40, 12, top), fill=color, width=4),
                S.ellipse(w / 2, top, w / 2 - 8, 14, fill=P.darker(color, 0.08), width=4),
                S.ellipse(w / 2, top + 2, w / 2 - 16, 9, fill=filling, stroke=None),
                bubbles,
                S.path("M 24 52 C 30 70 44 80 58 84", fill="none", stroke=P.WHITE, width=5,
                       opacity=0.55))


def cotton_pad(color=P.WHITE, w=90, h=90, dots=True):
    """A round cotton pad with a quilted ring and a soft shadow."""
    quilt = "".join(S.circle(w / 2 + 22 * dx, h / 2 + 22 * dy, 2.2, fill=P.GREY, stroke=None)
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7),
                                   (0.7, -0.7), (-0.7, -0.7))) if dots else ""
    return _doc(w, h, S.circle(w / 2, h / 2 + 3, w / 2 - 6, fill=P.GREY, stroke=None, opacity=0.5),
                S.circle(w / 2, h / 2, w / 2 - 6, fill=color, width=4),
                S.circle(w / 2, h / 2, w / 2 - 18, fill="none", stroke=P.lighter(P.GREY, 0.3),
                         width=3, stroke_dasharray="5 6"),
                quilt)


def sponge(color=P.SUN, w=130, h=90, bubbles=True):
    """A soft rounded sponge with holes, a few soap bubbles on it."""
    holes = "".join(S.ellipse(x, y, rx, ry, fill=P.darker(color, 0.15), stroke=None)
                    for x, y, rx, ry in ((30, 40, 6, 4), (58, 54, 5, 4), (88, 40, 7, 5),
                                         (104, 62, 5, 3.5), (42, 66, 4, 3), (72, 32, 4, 3)))
    foam = "".join(S.circle(x, y, r, fill=P.WHITE, width=3)
                   for x, y, r in ((24, 16, 9), (40, 12, 7), (110, 18, 8))) if bubbles else ""
    return _doc(w, h, S.rect(8, 18, w - 16, h - 24, r=22, fill=color, width=4), holes,
                S.path("M 20 30 Q 40 24 60 28", fill="none", stroke=P.WHITE, width=5, opacity=0.6),
                foam)


def cream_tube(color=P.MINT, cap=P.ROSE, w=100, h=160, label="heart"):
    """A squeezy tube of hand cream standing on its cap, its crimped end up, a sign on its
    belly ("heart", "drop", "leaf", "star" or None)."""
    body = "M 16 28 L 84 28 L 78 122 Q 76 132 66 132 L 34 132 Q 24 132 22 122 Z"
    sign = {"heart": S.path(S.heart_path(50, 78, 13), fill=P.ROSE, width=2.5),
            "drop": S.path("M 50 60 C 57 72 61 78 61 84 C 61 91 55 94 50 94 C 45 94 39 91 39 84 "
                           "C 39 78 43 72 50 60 Z", fill=P.BLUE, width=2.5),
            "leaf": S.path("M 38 90 C 38 70 52 62 62 64 C 62 82 52 92 38 90 Z", fill=P.LEAF, width=2.5),
            "star": S.polygon(S.star_points(50, 80, 14, 6), fill=P.SUN, width=2.5),
            None: ""}[label]
    crimp = "".join(S.path("M %g 14 L %g 26" % (x, x), fill="none", width=2.5) for x in (26, 38, 50, 62, 74))
    return _doc(w, h,
                S.rect(12, 8, w - 24, 22, r=4, fill=P.darker(color, 0.1), width=4), crimp,
                S.path(body, fill=color, width=4),
                S.rect(32, 130, 36, 22, r=6, fill=cap, width=4),
                S.rect(28, 56, 44, 46, r=12, fill=P.WHITE, width=3) if label else "",
                sign,
                S.path("M 26 40 L 30 118", fill="none", stroke=P.WHITE, width=6, opacity=0.55))


def _turned(w, h, angle, *shapes):
    """Shapes drawn in a w x h space, turned by angle degrees inside a square canvas that holds
    them whole (angle 0: the w x h canvas itself)."""
    if not angle:
        return _doc(w, h, *shapes)
    side = round((w * w + h * h) ** 0.5)
    return _doc(side, side, S.group(*shapes, transform="translate(%g %g) rotate(%g %g %g)" % (
        (side - w) / 2, (side - h) / 2, angle, w / 2, h / 2)))


def nail_clipper(color=P.GREY, w=150, h=80, open_=False, angle=0):
    """A nail clipper lying on its side, its cutting edge to the left, the lever on top (lifted
    a little when `open_`); `angle` turns it in a square canvas."""
    dark = P.darker(color, 0.2)
    lift = 10 if open_ else 0
    return _turned(w, h, angle,
                S.path("M 14 46 Q 10 40 18 36 L 128 30 Q 142 32 142 44 Q 142 56 128 58 L 18 54 "
                       "Q 10 52 14 46 Z", fill=color, width=4),
                S.path("M 14 46 L 40 46", fill="none", stroke=P.OUTLINE, width=3),
                S.circle(118, 44, 6, fill=dark, width=3),
                S.path("M 118 38 L %g %g Q %g %g %g %g L 30 %g" % (60, 22 - lift, 30, 18 - lift, 28,
                                                                    24 - lift, 30 - lift),
                       fill="none", stroke=P.OUTLINE, width=12),
                S.path("M 118 38 L %g %g Q %g %g %g %g L 30 %g" % (60, 22 - lift, 30, 18 - lift, 28,
                                                                    24 - lift, 30 - lift),
                       fill="none", stroke=P.lighter(color, 0.35), width=6),
                S.gloss(80, 38, 30, 3, opacity=0.6))


def nail_file(color=P.ROSE, grit=P.BLUSH, w=160, h=50, angle=0):
    """A nail file: a long rounded emery board, its rough middle dotted; `angle` turns it."""
    dots = "".join(S.circle(36 + 9 * i, 20 + 10 * (i % 2), 1.8, fill=P.darker(grit, 0.25), stroke=None)
                   for i in range(11))
    return _turned(w, h, angle,
                S.rect(8, 10, w - 16, h - 20, r=(h - 20) / 2, fill=color, width=4),
                S.rect(26, 15, w - 52, h - 30, r=(h - 30) / 2, fill=grit, stroke=None),
                dots,
                S.path("M 22 16 L %g 14" % (w - 24), fill="none", stroke=P.WHITE, width=3, opacity=0.6))


def polish_bottle(color=P.ROSE, cap=P.OUTLINE, w=80, h=120):
    """A little bottle of nail polish: a round glass belly full of the colour, a tall cap."""
    return _doc(w, h,
                S.rect(28, 6, 24, 46, r=6, fill=cap, width=3),
                S.rect(24, 44, 32, 12, r=3, fill=P.lighter(cap, 0.4), width=3),
                S.path("M 22 54 L 58 54 Q 72 58 72 84 Q 72 112 40 112 Q 8 112 8 84 Q 8 58 22 54 Z",
                       fill=color, width=4),
                S.ellipse(28, 74, 6, 12, fill=P.WHITE, stroke=None, opacity=0.6),
                S.circle(54, 96, 4, fill=P.WHITE, stroke=None, opacity=0.5))


def clock(face=P.WHITE, rim=P.SKY, w=120, h=120, hands=True):
    """A round alarm clock (two bells, little feet); `hands` draws its hands at ten past two,
    leave them out to turn a hand of your own on it."""
    cx, cy, r = w / 2, h / 2 + 4, w / 2 - 18
    ticks = "".join(S.circle(cx + (r - 9) * dx, cy + (r - 9) * dy, 2.4, fill=P.OUTLINE, stroke=None)
                    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
    return _doc(w, h,
                S.circle(cx - r * 0.7, cy - r * 0.85, 11, fill=rim, width=3.5),
                S.circle(cx + r * 0.7, cy - r * 0.85, 11, fill=rim, width=3.5),
                S.path("M %g %g L %g %g M %g %g L %g %g" % (cx - r * 0.6, cy + r * 0.8, cx - r * 0.8, h - 4,
                                                            cx + r * 0.6, cy + r * 0.8, cx + r * 0.8, h - 4),
                       fill="none", width=5),
                S.circle(cx, cy, r + 6, fill=rim, width=4),
                S.circle(cx, cy, r - 2, fill=face, width=3),
                ticks,
                S.path("M %g %g L %g %g L %g %g" % (cx, cy - r * 0.55, cx, cy, cx + r * 0.45, cy + r * 0.1),
                       fill="none", width=4) if hands else "",
                S.circle(cx, cy, 4, fill=P.OUTLINE, stroke=None))



def polish_brush(cap=P.OUTLINE, tip=P.GREY, w=50, h=150):
    """The brush of a polish bottle standing on its tip: the tall cap it is held by, a thin stem
    and a fan of soft bristles (in the colour it carries), wet and glossy."""
    return _doc(w, h,
                S.rect(12, 6, 26, 56, r=7, fill=cap, width=3),
                S.rect(9, 56, 32, 12, r=4, fill=P.lighter(cap, 0.4), width=3),
                S.rect(21, 66, 8, 40, r=3, fill=P.GREY, width=3),
                S.path("M 15 104 Q 25 98 35 104 L 40 130 Q 25 148 10 130 Z", fill=tip, width=3),
                S.path("M 19 110 L 17 130 M 25 108 L 25 136 M 31 110 L 33 130", fill="none",
                       stroke=P.darker(tip, 0.15), width=2, stroke_linecap="round"),
                S.ellipse(20, 116, 2.5, 7, fill=P.WHITE, stroke=None, opacity=0.8),
                S.path("M 18 16 L 18 52", fill="none", stroke=P.WHITE, width=4, opacity=0.5))
