"""The game's icon for the desktop: the bride on her medallion on a soft rounded tile, as the
house advert shows her. One drawing, rendered at the sizes the desktop's icon theme asks for.

icons/pellavine.svg        the scalable icon
icons/pellavine-N.png      N x N pixels, N in SIZES (the window uses the 64)
"""

from lib import palette as P
from lib import svg as S
from lib import widgets as W

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def icon():
    bride, clip = W.portrait_medallion("bride", 256, 232, 1.32, ring=P.LEMON)
    sparkles = "".join(S.polygon(S.star_points(x, y, r, r * 0.45), fill=P.SUN, width=5)
                       for x, y, r in [(86, 96, 34), (430, 110, 26), (420, 410, 30)])
    return S.doc(512, 512,
                 S.rect(20, 20, 472, 472, r=112, fill="url(#tile)", width=14),
                 bride,
                 sparkles,
                 defs=S.linear("tile", P.BLUSH, P.LAVENDER) + clip)


def build(out):
    drawing = icon()
    out.text("icons/pellavine.svg", drawing)
    for size in SIZES:
        # The tile is the whole icon; at the smallest sizes its rim falls on the border pixels.
        out.image("icons/pellavine-%d.png" % size, drawing, (size, size), edge="backdrop")
