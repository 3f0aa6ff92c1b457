"""Level 3's pictures of the bride at the spa, in her own space (one unit a pixel, y down inside
each drawing): the towel turban and wrap, the shut and happy eyes, the two masks, the wet face,
the pimples and the stray hairs the tools take away.

The face layers are drawn over the kit's head picture (200 × 198, centred on the head), so each
one lines up with the face it lies on: eye and lip holes where the kit puts the eyes and lips."""

from lib import kit, kit_art, palette as P, svg as S

_doc = S.sized_doc

TERRY = "#fff4f6"
TERRY_STRIPE = P.lighter(P.ROSE, 0.45)
CLAY = "#9ed49a"
CUCUMBER_CREAM = "#f6fbee"

HEAD_W, HEAD_H = 200, 198
FACE = "M 100 8 C 160 8 194 46 194 100 C 194 152 156 190 100 190 C 44 190 6 152 6 100 C 6 46 40 8 100 8 Z"
MASK = "M 100 24 C 150 24 182 56 182 102 C 182 148 150 178 100 178 C 50 178 18 148 18 102 C 18 56 50 24 100 24 Z"


def head_point(fx, fy):
    """A point of faceBone space inside a head-sized drawing."""
    return 100 + fx, HEAD_H / 2 - (fy - kit.HEAD_Y)


EYES = [head_point(-kit.EYE_DX, kit.EYES_Y), head_point(kit.EYE_DX, kit.EYES_Y)]


def _oval(cx, cy, rx, ry):
    return "M %g %g a %g %g 0 1 0 %g 0 a %g %g 0 1 0 %g 0 Z" % (cx - rx, cy, rx, ry, 2 * rx, rx, ry, -2 * rx)


def _mask_holes():
    """The mask's outline with the eyes (and brows) and the lips left free."""
    eyes = "".join(_oval(x, y - 14, 30, 38) for x, y in EYES)
    lx, ly = head_point(0, kit.LIPS_Y)
    return MASK + eyes + _oval(lx, ly, 27, 16)


def turban():
    """A towel wound round the head: a soft band over the forehead, folds, a twist on top.
    Hung so that its lower edge crosses the forehead above the brows."""
    band = "M 14 150 C 2 92 42 34 125 30 C 208 34 248 92 236 150 C 200 120 162 104 125 104 C 88 104 50 120 14 150 Z"
    edge = "M 14 150 C 50 120 88 104 125 104 C 162 104 200 120 236 150 C 232 158 226 162 220 160 " \
           "C 190 136 158 122 125 122 C 92 122 60 136 30 160 C 24 162 18 158 14 150 Z"
    folds = [S.path(d, fill="none", stroke=P.darker(TERRY, 0.12), width=3.5) for d in (
        "M 40 110 C 70 70 110 56 150 60", "M 60 132 C 90 96 140 84 196 100", "M 200 70 C 214 86 222 104 226 122")]
    stripes = [S.path(d, fill="none", stroke=TERRY_STRIPE, width=7, opacity=0.9) for d in (
        "M 30 122 C 70 84 120 70 180 78", "M 90 52 C 130 44 170 50 200 64")]
    return _doc(250, 170,
                S.path(band, fill=TERRY, width=4.5), *stripes, *folds,
                S.path(edge, fill=P.darker(TERRY, 0.05), width=4),
                S.path("M 84 38 C 84 6 166 6 166 38 C 150 50 100 50 84 38 Z", fill=TERRY, width=4.5),
                S.path("M 100 20 C 112 30 138 30 150 20", fill="none", stroke=TERRY_STRIPE, width=6),
                S.path("M 96 32 C 114 40 136 40 154 32", fill="none", stroke=P.darker(TERRY, 0.12), width=3.5),
                S.gloss(72, 70, 18, 7, opacity=0.6))


def wrap():
    """Bare shoulders, wider than the kit's bodice (she lies with them spread on the bed), and the
    towel wrapped round her below them; its top stays under her chin, which lies in front."""
    skin = "M 24 62 C 30 40 62 30 100 30 C 138 30 170 40 176 62 L 186 116 L 14 116 Z"
    towel = "M 10 68 C 50 56 150 56 190 68 L 194 116 L 6 116 Z"
    return _doc(200, 116,
                S.path(skin, fill=P.SKIN, width=4),
                S.path("M 70 44 C 84 50 92 52 100 52 C 108 52 116 50 130 44", fill="none",
                       stroke=P.SKIN_SHADE, width=3),
                S.path(towel, fill=TERRY, width=4),
                S.path("M 10 80 C 50 70 150 70 190 80", fill="none", stroke=TERRY_STRIPE, width=6),
                S.path("M 128 62 C 134 80 130 100 136 116", fill="none", stroke=P.darker(TERRY, 0.12), width=3))


def shut_eye():
    """An eye squeezed shut: skin over the open eye, a flat lid line with its lashes."""
    patch, defs = kit_art.skin_patch(22, 28, 21, 23.8)
    return _doc(46, 52, patch,
                S.path("M 6 28 Q 22 34 38 28", fill="none", width=4.5),
                *[S.path("M %g 31 L %g 38" % (x, x + d), fill="none", width=3) for x, d in ((14, -2), (22, 0), (30, 2))],
                defs=defs)


def happy_eye():
    """A laughing eye: an upturned arc over skin, the lashes flicked up."""
    patch, defs = kit_art.skin_patch(22, 28, 21, 23.8)
    return _doc(46, 52, patch,
                S.path("M 7 32 Q 22 14 37 32", fill="none", width=5),
                S.path("M 36 27 L 43 22", fill="none", width=3.5), defs=defs)


def clay_mask():
    """Green clay, spread thick: a soft edge, little flecks of clay, the eyes and lips free."""
    flecks = [S.circle(x, y, r, fill=P.darker(CLAY, 0.18), stroke=None, opacity=0.6)
              for x, y, r in ((48, 60, 3), (70, 48, 2.5), (128, 46, 3), (152, 64, 2.5), (40, 120, 3),
                              (58, 142, 2.5), (150, 128, 3), (142, 150, 2.5), (100, 120, 3),
                              (84, 170, 2.5), (118, 168, 3), (100, 46, 2.5), (30, 96, 2), (170, 98, 2))]
    swirls = [S.path(d, fill="none", stroke=P.lighter(CLAY, 0.35), width=4, opacity=0.8) for d in (
        "M 40 140 C 46 128 58 126 64 134", "M 136 134 C 144 124 156 126 160 136", "M 86 58 C 96 50 110 50 118 58")]
    return _doc(HEAD_W, HEAD_H, S.path(_mask_holes(), fill=CLAY, stroke=P.darker(CLAY, 0.25), width=3,
                                       fill_rule="evenodd", opacity=0.94), *flecks, *swirls)


def cucumber_mask():
    """A white cream mask with a cool slice of cucumber over each eye."""
    slices = []
    for x, y in EYES:
        slices += [S.circle(x, y, 28, fill="#5fae5a", width=3),
                   S.circle(x, y, 23, fill="#d8f5c0", stroke=None),
                   S.circle(x, y, 12, fill="#eefbe0", stroke=None),
                   *[S.ellipse(x + 14 * dx, y + 14 * dy, 2.4, 4, fill="#a9d98e", stroke=None)
                     for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))]]
    dabs = [S.path(d, fill="none", stroke="#e3edd6", width=5) for d in (
        "M 40 146 C 48 136 60 136 66 144", "M 134 144 C 142 134 154 136 160 146", "M 84 60 C 94 52 108 52 116 60")]
    return _doc(HEAD_W, HEAD_H, S.path(_mask_holes(), fill=CUCUMBER_CREAM, stroke="#d5e6c9", width=3,
                                       fill_rule="evenodd", opacity=0.95), *dabs, *slices)


def wet_face():
    """Water and foam left on the face by the shower: shiny drops and a few soap bubbles."""
    def drop(x, y, s):
        d = "M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
            x, y - 9 * s, x + 7 * s, y, x + 6 * s, y + 7 * s, x, y + 7 * s, x - 6 * s, y + 7 * s,
            x - 7 * s, y, x, y - 9 * s)
        return (S.path(d, fill="#e6f6ff", stroke=P.BLUE, width=2, opacity=0.9) +
                S.circle(x - 2 * s, y + 1 * s, 1.6 * s, fill=P.WHITE, stroke=None))
    drops = [drop(x, y, s) for x, y, s in ((40, 70, 1.2), (160, 76, 1.1), (30, 124, 1.0), (170, 130, 1.2),
                                           (56, 160, 0.9), (146, 164, 1.0), (100, 176, 0.9), (78, 128, 0.8),
                                           (124, 124, 0.8), (100, 86, 0.9), (64, 50, 0.8), (138, 52, 0.9))]
    foam = [S.circle(x, y, r, fill=P.WHITE, stroke=P.lighter(P.BLUE, 0.4), width=2, opacity=0.95)
            for x, y, r in ((70, 42, 9), (84, 36, 11), (100, 40, 8), (116, 36, 10), (130, 44, 8),
                            (24, 104, 8), (30, 92, 6), (176, 108, 8), (170, 96, 6),
                            (86, 186, 6), (100, 188, 7), (114, 186, 6))]
    sheen = S.path("M 36 110 C 40 150 64 172 96 180", fill="none", stroke=P.WHITE, width=6, opacity=0.5)
    return _doc(HEAD_W, HEAD_H, S.path(MASK, fill="#dff1ff", stroke=None, opacity=0.25), sheen, *foam, *drops)


def pimple(size=24):
    k = size / 24
    return _doc(size, size,
                S.circle(12 * k, 12 * k, 10 * k, fill="#ff8f9c", stroke=P.darker("#ff8f9c", 0.3), width=2 * k),
                S.circle(12 * k, 13 * k, 5 * k, fill="#ff6b7f", stroke=None),
                S.circle(11 * k, 10 * k, 2.6 * k, fill=P.CREAM, stroke=None))


def treated_pimple():
    """A pimple after the cream: a faint pink spot under a dab of white cream and a glint."""
    return _doc(24, 24, S.circle(12, 12, 9, fill="#ffc2cb", stroke=None, opacity=0.9),
                S.path("M 6 13 C 6 7 10 5 13 6 C 18 5 19 10 18 13 C 17 17 8 17 6 13 Z", fill=P.WHITE,
                       stroke="#f2d6de", width=1.5),
                S.circle(10, 9, 1.8, fill=P.WHITE, stroke=None))


def brow_hair():
    """One stray eyebrow hair."""
    return _doc(8, 14, S.path("M 4 12 C 2.5 8 5 5 4.5 2", fill="none", stroke=P.darker(P.HAIR_BROWN, 0.25), width=1.9))


def lip_hair():
    """A faint fuzz over the upper lip, for the wax to take."""
    hairs = [S.path("M %g 11 L %g 6" % (x, x + (x - 25) / 8), fill="none", stroke=P.lighter(P.HAIR_BROWN, 0.2),
                    width=1.4, opacity=0.6) for x in range(8, 44, 4)]
    return _doc(50, 14, *hairs)


def cheek_glow():
    return _doc(44, 28, S.ellipse(22, 14, 19, 11, fill=P.CHEEK, stroke=None, opacity=0.75),
                S.path("M 10 12 L 16 16 M 20 10 L 26 15 M 30 12 L 35 16", fill="none", stroke=P.WHITE,
                       width=2, opacity=0.8))
