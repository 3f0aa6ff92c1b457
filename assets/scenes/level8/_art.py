"""Level 8's drawings: the make-up that goes on the bride's face and its thumbnails.

Every item is drawn in the face bone's space of the kit (lib/kit.py: the head's middle at
(0, HEAD_Y), the eyes at (±EYE_DX, EYES_Y), the lips' bone at (0, LIPS_Y), one pixel a unit), on
a canvas centred on the spot where its sprite hangs, so it lands exactly on her face and moves
with it when she breathes. Five drawings, varied by colour and shape, make the sixty items:

    eye_shadow(style, colour, second)   lids: "soft", "wing", "duo", "glitter"
    lips(colour, finish, closed)        "gloss", "matte", "glitter", "ombre"; open smile or closed
    blush(shape, colour)                "oval", "round", "heart", "star", "hearts", "swirl", …
    liner(style, colour)                "lashes", "doll", "liner", "wing", "dots", "lower", …
    gem(kind)                           "star", "heart", "rhinestone", "butterfly", …

Each returns (svg_text, (w, h)); the thumbnails (`thumbnail(category, item)`) show the product —
a compact, a lipstick, a blush pan, the eye with its lashes, the sticker — big on a card.
"""

import math

from lib import kit, palette as P, svg as S

from scenes import _wardrobe as Wd

EYE_X = kit.EYE_DX + 1      # the iris ellipse's middle, a little outside the picture's middle
EYE_Y = kit.EYES_Y - 2
EYE_RX, EYE_RY = 15, 19
CHEEK_X, CHEEK_Y = 60, kit.HEAD_Y - 41
GEM_AT = (66, 50)

# Where each category's sprite hangs (in the face bone's space, the lips' in the lip bone's) and
# its canvas.
SPOTS = {0: ((0, 82), (156, 60)), 1: ((0, 0), (52, 36)), 2: ((0, CHEEK_Y), (190, 64)),
         3: ((0, 76), (160, 76)), 4: (GEM_AT, (60, 60))}

RED = "#e8304a"
BERRY = "#b03a6e"
PLUM = "#8e5fc2"
FUCHSIA = "#ff4fa0"
ORANGE = "#ff8a3d"
NUDE = "#e9a48f"
MAUVE = "#c98aa8"
TEAL = "#3fb8b0"
NATURAL_LIPS = "#ef94a2"

EYE_SHADOWS = (("soft", P.LILAC, None), ("soft", P.SKY, None), ("wing", P.ROSE, None),
               ("duo", P.PEACH, P.ROSE), ("glitter", P.SUN, None), ("soft", P.LEAF, None),
               ("wing", PLUM, None), ("duo", P.SKY, P.LILAC), ("glitter", P.ROSE, None),
               ("soft", P.CORAL, None), ("wing", TEAL, None), ("glitter", P.LAVENDER, None))
LIPSTICKS = ((RED, "gloss"), (P.ROSE, "matte"), (P.CORAL, "gloss"), (NUDE, "matte"),
             (BERRY, "gloss"), (PLUM, "matte"), (FUCHSIA, "glitter"), (ORANGE, "gloss"),
             (MAUVE, "ombre"), (RED, "glitter"), (P.ROSE, "ombre"), (P.LILAC, "gloss"))
BLUSHES = (("oval", P.ROSE), ("round", P.CORAL), ("heart", FUCHSIA), ("star", P.SUN),
           ("hearts", P.ROSE), ("swirl", P.LILAC), ("oval", P.PEACH), ("stripes", P.CORAL),
           ("freckles", NUDE), ("round", P.LAVENDER), ("heart", P.CORAL), ("star", P.ROSE))
LINERS = (("lashes", P.EYE), ("doll", P.EYE), ("liner", P.EYE), ("wing", P.EYE),
          ("wing", P.BLUE), ("dots", P.SUN), ("liner", PLUM), ("lower", P.EYE),
          ("wing", FUCHSIA), ("doll", P.NAVY), ("dots", P.SKY), ("liner", TEAL))
GEMS = ("star", "heart", "rhinestone", "butterfly", "flower", "moon", "rainbow", "pearls",
        "sparkle", "bow", "cherry", "clover")

ITEMS = (EYE_SHADOWS, LIPSTICKS, BLUSHES, LINERS, GEMS)


def _face_doc(category, *body, defs=""):
    """A canvas for a category's sprite: `body` is drawn in face space (y up), moved so that the
    sprite's spot is the canvas's middle."""
    (sx, sy), (w, h) = SPOTS[category]
    g = S.group(*body, transform="translate(%g %g) scale(1 -1) translate(%g %g)" % (w / 2, h / 2, -sx, -sy))
    return S.doc(w, h, g, defs=defs), (w, h)


def _mirror(*body):
    """The body for the left side, and again mirrored onto the right."""
    left = "".join(body)
    return left + S.group(left, transform="scale(-1 1)")


def _sparkles(points, color=P.WHITE, r=2.2):
    return "".join(S.circle(x, y, r, fill=color, stroke=None) for x, y in points)


# --- eye shadow ------------------------------------------------------------------------------

def _lid(style, color, second):
    x, y = -EYE_X, EYE_Y + 10
    parts = []
    if style == "duo":
        parts.append(S.ellipse(x + 7, y, 15, 14, fill=color, stroke=None, opacity=0.9))
        parts.append(S.ellipse(x - 9, y + 1, 15, 15, fill=second, stroke=None, opacity=0.9))
    else:
        parts.append(S.ellipse(x, y, 23, 16, fill=color, stroke=None, opacity=0.85))
        parts.append(S.ellipse(x, y + 5, 16, 9, fill=P.lighter(color, 0.35), stroke=None, opacity=0.8))
    if style == "wing":
        parts.append(S.path("M %g %g L %g %g L %g %g Z" % (x - 18, y + 2, x - 34, y + 14, x - 20, y - 8),
                            fill=color, stroke=None, opacity=0.9))
    if style == "glitter":
        parts.append(_sparkles([(x - 14, y + 6), (x - 4, y + 11), (x + 8, y + 9), (x + 16, y + 3), (x - 19, y - 2)]))
    return "".join(parts)


def eye_shadow(style, color, second=None):
    return _face_doc(0, _mirror(_lid(style, color, second)))


# --- lips ------------------------------------------------------------------------------------

OPEN_LIPS = "M -19 5 Q -10 10 0 8 Q 10 10 19 5 Q 15 -12 0 -12 Q -15 -12 -19 5 Z"
TEETH = "M -14 5 Q 0 8 14 5 Q 12 0 0 0 Q -12 0 -14 5 Z"
CLOSED_LIPS = "M -19 3 Q -10 9 0 6 Q 10 9 19 3 Q 14 -8 0 -8 Q -14 -8 -19 3 Z"


def lips(color, finish="gloss", closed=False):
    """A smile with parted lips and a glimpse of teeth, or the same lips pressed together."""
    outline = CLOSED_LIPS if closed else OPEN_LIPS
    parts = []
    if finish == "ombre":
        grad = S.linear("lipfade", P.darker(color, 0.15), P.lighter(color, 0.45))
        parts.append(S.path(outline, fill="url(#lipfade)", width=3))
    else:
        grad = ""
        parts.append(S.path(outline, fill=color, width=3))
    if closed:
        parts.append(S.path("M -16 3 Q 0 3 16 3", fill="none", stroke=P.darker(color, 0.35), width=2.5))
    else:
        parts.append(S.path(TEETH, fill=P.WHITE, width=2))
    if finish in ("gloss", "ombre"):
        parts.append(S.ellipse(5, -6 if not closed else -4, 6, 2.2, fill=P.WHITE, stroke=None, opacity=0.7))
    if finish == "glitter":
        parts.append(_sparkles([(-11, -5), (-4, -8), (4, -6), (11, -4), (-8, 6), (8, 6)], r=1.3))
    return _face_doc(1, *parts, defs=grad)


# --- blush -----------------------------------------------------------------------------------

def _cheek(shape, color):
    x, y = -CHEEK_X, CHEEK_Y
    soft = dict(stroke=None, opacity=0.7)
    if shape == "oval":
        return S.ellipse(x, y, 22, 13, fill=color, **soft)
    if shape == "round":
        return S.circle(x, y, 17, fill=color, **soft)
    if shape == "heart":
        return S.path(S.heart_path(x, -y, 16), fill=color, transform="scale(1 -1)", **soft)
    if shape == "star":
        return S.polygon(S.star_points(x, -y, 19, 8), fill=color, transform="scale(1 -1)", **soft)
    if shape == "hearts":
        return "".join(S.path(S.heart_path(x + dx, -(y + dy), 7), fill=color, transform="scale(1 -1)", **soft)
                       for dx, dy in ((-12, 4), (0, -4), (12, 4)))
    if shape == "swirl":
        return (S.circle(x, y, 16, fill=color, stroke=None, opacity=0.45) +
                S.path("M %g %g a 9 9 0 1 1 9 9 a 5 5 0 1 1 -5 -5" % (x - 9, y), fill="none", stroke=color,
                       width=3.5, opacity=0.9))
    if shape == "stripes":
        return "".join(S.path("M %g %g l 8 10" % (x + dx, y - 6), fill="none", stroke=color, width=4,
                              opacity=0.85) for dx in (-16, -6, 4))
    if shape == "freckles":
        return (S.ellipse(x, y, 20, 12, fill=P.CHEEK, stroke=None, opacity=0.4) +
                "".join(S.circle(x + dx, y + dy, 2.2, fill=P.darker(color, 0.25), stroke=None)
                        for dx, dy in ((-10, 3), (-3, -3), (5, 4), (11, -2), (0, 7))))
    raise ValueError(shape)


def blush(shape, color):
    return _face_doc(2, _mirror(_cheek(shape, color)))


# --- lashes and liners -----------------------------------------------------------------------

FACE_RIM = (EYE_RX + 1.5, EYE_RY + 1.5)       # the eye's rim on her face
THUMB_RIM = (EYE_RX + 8.5, EYE_RY + 4.5)      # round the white of the thumbnail's eye


def _arc_point(t, rim):
    """A point on the left eye's rim: t=0 its outer side, t=1 its inner side, over the top."""
    rx, ry = rim
    a = math.pi * (1 - t)
    return -EYE_X + rx * math.cos(a), EYE_Y + ry * math.sin(a) * 0.98


def _rim(rim, a=0.0, b=1.0, n=12):
    pts = [_arc_point(a + (b - a) * i / n, rim) for i in range(n + 1)]
    return "M " + " L ".join("%.1f %.1f" % p for p in pts)


def _lash_set(rim, color, count, length, flare):
    out = []
    for i in range(count):
        t = 0.08 + 0.62 * i / max(1, count - 1)
        x, y = _arc_point(t, rim)
        ang = math.pi * (1 - t) + flare
        out.append(S.path("M %.1f %.1f L %.1f %.1f" % (x, y, x + length * math.cos(ang), y + length * math.sin(ang)),
                          fill="none", stroke=color, width=3, stroke_linecap="round"))
    return "".join(out)


def _liner_side(style, color, rim=FACE_RIM):
    if style == "lashes":
        return _lash_set(rim, color, 4, 9, 0.5)
    if style == "doll":
        return S.path(_rim(rim, 0, 0.9), fill="none", stroke=color, width=3.5) + _lash_set(rim, color, 6, 12, 0.35)
    if style == "liner":
        return S.path(_rim(rim, 0, 1), fill="none", stroke=color, width=5, stroke_linecap="round")
    if style == "wing":
        x, y = _arc_point(0, rim)
        return (S.path(_rim(rim, 0, 0.95), fill="none", stroke=color, width=5, stroke_linecap="round") +
                S.path("M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (x + 1, y + 5, x - 16, y + 14, x + 3, y - 3),
                       fill=color, stroke=None))
    if style == "dots":
        return "".join(S.circle(*_arc_point(i / 6, rim), 2.8, fill=color, width=1.5) for i in range(7))
    if style == "lower":
        return (_lash_set(rim, color, 4, 8, 0.5) +
                "".join(S.path("M %.1f %.1f l %.1f %.1f" % (-EYE_X + rim[0] * math.cos(a), EYE_Y - rim[1] * math.sin(a),
                                                             2 * math.cos(a), -6), fill="none", stroke=color, width=2.5)
                        for a in (math.pi / 3, math.pi / 2, 2 * math.pi / 3)))
    raise ValueError(style)


def liner(style, color):
    return _face_doc(3, _mirror(_liner_side(style, color)))


# --- face gems and stickers --------------------------------------------------------------------

def _gem_shape(kind, x, y, s=1.0):
    """A sticker centred on (x, y) of a y-down drawing, about 40·s across."""
    def tr(*body):
        return S.group(*body, transform="translate(%g %g) scale(%g)" % (x, y, s))
    if kind == "star":
        return tr(S.polygon(S.star_points(0, 0, 18, 8), fill=P.SUN, width=2.5), S.gloss(-4, -6, 3, 2))
    if kind == "heart":
        return tr(S.path(S.heart_path(0, 0, 16), fill=P.ROSE, width=2.5), S.gloss(-6, -6, 3, 2))
    if kind == "rhinestone":
        return tr(S.polygon([(0, -16), (14, -5), (9, 14), (-9, 14), (-14, -5)], fill=P.SKY, width=2.5),
                  S.polygon([(0, -16), (5, -2), (0, 14), (-5, -2)], fill=P.lighter(P.SKY, 0.5), width=1.5),
                  S.circle(16, -14, 3, fill=P.WHITE, stroke=None))
    if kind == "butterfly":
        return tr(S.ellipse(-9, -6, 10, 9, fill=P.LILAC, width=2.5), S.ellipse(9, -6, 10, 9, fill=P.LILAC, width=2.5),
                  S.ellipse(-7, 8, 7, 6, fill=P.ROSE, width=2.5), S.ellipse(7, 8, 7, 6, fill=P.ROSE, width=2.5),
                  S.rect(-2, -12, 4, 24, r=2, fill=P.OUTLINE, stroke=None))
    if kind == "flower":
        petals = "".join(S.circle(9 * math.cos(a * math.pi / 2.5), 9 * math.sin(a * math.pi / 2.5), 8,
                                  fill=P.BLUSH, width=2.5) for a in range(5))
        return tr(petals, S.circle(0, 0, 5.5, fill=P.SUN, width=2))
    if kind == "moon":
        # the inner arc wider than the outer circle, so that the crescent has a body (an inner
        # arc narrower than the chord is stretched onto the outer one: a thin "C")
        return tr(S.path("M 4 -15.5 A 16 16 0 1 0 4 15.5 A 20 20 0 0 1 4 -15.5 Z", fill=P.LEMON, width=2.5),
                  S.circle(12, -6, 2.2, fill=P.SUN, stroke=None))
    if kind == "rainbow":
        return tr(*[S.path("M %g 8 A %g %g 0 0 1 %g 8" % (-r, r, r, r), fill="none", stroke=c, width=4.5)
                    for r, c in ((17, P.ROSE), (12, P.SUN), (7, P.SKY))])
    if kind == "pearls":
        return tr(*[S.circle(dx, dy, r, fill=P.IVORY, width=2) for dx, dy, r in
                    ((-12, -10, 5), (-2, -2, 6), (9, 7, 5), (16, 15, 3.5))],
                  S.circle(-3, -4, 1.8, fill=P.WHITE, stroke=None))
    if kind == "sparkle":
        return tr(S.polygon(S.star_points(0, 0, 18, 5, n=4), fill=P.SUN, width=2.5),
                  S.polygon(S.star_points(12, 12, 7, 2.5, n=4), fill=P.LEMON, width=1.5))
    if kind == "bow":
        return tr(S.path("M 0 0 L -17 -10 L -17 10 Z", fill=P.ROSE, width=2.5),
                  S.path("M 0 0 L 17 -10 L 17 10 Z", fill=P.ROSE, width=2.5), S.circle(0, 0, 4.5, fill=P.CORAL, width=2))
    if kind == "cherry":
        return tr(S.path("M -6 4 Q -2 -10 8 -16 M 8 4 Q 6 -8 8 -16", fill="none", stroke=P.LEAF, width=2.5),
                  S.circle(-7, 8, 7, fill=RED, width=2.5), S.circle(9, 8, 7, fill=RED, width=2.5),
                  S.circle(-9, 6, 1.8, fill=P.WHITE, stroke=None))
    if kind == "clover":
        return tr(*[S.path(S.heart_path(0, -8, 7), fill=P.LEAF, width=2, transform="rotate(%d)" % a)
                    for a in (0, 120, 240)], S.circle(0, 0, 2.5, fill=P.darker(P.LEAF, 0.2), stroke=None))
    raise ValueError(kind)


def gem(kind):
    w, h = SPOTS[4][1]
    return S.doc(w, h, _gem_shape(kind, w / 2, h / 2, 1.05)), (w, h)


# --- each item's picture, by category --------------------------------------------------------

def item(category, n):
    """The picture of item n (0 to 11) of a category, as it goes on her face."""
    params = ITEMS[category][n]
    if category == 0:
        return eye_shadow(*params)
    if category == 1:
        return lips(*params)
    if category == 2:
        return blush(*params)
    if category == 3:
        return liner(*params)
    return gem(params)


def closed_lips(n):
    return lips(*LIPSTICKS[n], closed=True)


def natural_lips(closed):
    return lips(NATURAL_LIPS, "matte", closed=closed)


# --- thumbnails --------------------------------------------------------------------------------

TINTS = (P.LILAC, P.ROSE, P.CORAL, P.SKY, P.SUN)


def _compact(c, body):
    """A round compact seen from above: a gold rim round the pan drawn by `body` (centred on
    (c, c), radius about 0.36·size)."""
    return (S.circle(c, c + 4, c * 0.72, fill=P.darker(P.SUN, 0.1), width=4) +
            S.circle(c, c, c * 0.72, fill=P.LEMON, width=4) + body)


def _thumb_eye_shadow(size, style, color, second):
    c = size / 2
    r = c * 0.5
    if style == "duo":
        pan = (S.path("M %g %g A %g %g 0 0 1 %g %g Z" % (c, c - r, r, r, c, c + r), fill=second, width=3) +
               S.path("M %g %g A %g %g 0 0 0 %g %g Z" % (c, c - r, r, r, c, c + r), fill=color, width=3))
    else:
        pan = S.circle(c, c, r, fill=color, width=3)
    if style == "wing":
        pan += S.path("M %g %g L %g %g L %g %g Z" % (c - r * 0.6, c + r * 0.2, c + r * 0.8, c - r * 0.6,
                                                     c + r * 0.2, c + r * 0.45), fill=P.darker(color, 0.3), stroke=None)
    if style == "glitter":
        pan += _sparkles([(c - r * 0.4, c - r * 0.3), (c + r * 0.3, c - r * 0.5), (c + r * 0.45, c + r * 0.3),
                          (c - r * 0.2, c + r * 0.45), (c + r * 0.05, c)], r=3)
    pan += S.gloss(c - r * 0.35, c - r * 0.45, r * 0.3, r * 0.15)
    return _compact(c, pan)


def _thumb_lipstick(size, color, finish):
    c = size / 2
    w = size * 0.26
    bullet = "M %g %g L %g %g Q %g %g %g %g L %g %g Z" % (c - w / 2, c, c - w / 2, c - size * 0.16, c - w / 2,
                                                       c - size * 0.3, c + w / 2, c - size * 0.36, c + w / 2, c)
    body = [S.rect(c - w / 2 - 6, c + size * 0.08, w + 12, size * 0.28, r=6, fill=P.SUN, width=4),
            S.rect(c - w / 2 - 2, c - 2, w + 4, size * 0.12, r=3, fill=P.LEMON, width=3.5),
            S.path(bullet, fill=color, width=4)]
    if finish in ("gloss", "ombre"):
        body.append(S.path("M %g %g L %g %g" % (c - w * 0.22, c - 4, c - w * 0.22, c - size * 0.2), fill="none",
                           stroke=P.WHITE, width=4, opacity=0.7))
    if finish == "glitter":
        body.append(_sparkles([(c - w * 0.2, c - size * 0.1), (c + w * 0.2, c - size * 0.2), (c, c - size * 0.05),
                               (c + w * 0.15, c - size * 0.28)], r=2.4))
    return "".join(body)


def _thumb_blush(size, shape, color):
    c = size / 2
    s = size / 90
    pan = S.circle(c, c, c * 0.52, fill=P.lighter(color, 0.55), width=3)
    g = _cheek(shape, color)
    shape_at = S.group(g, transform="translate(%g %g) scale(%g %g) translate(%g %g)" % (c, c, s * 1.1, -s * 1.1,
                                                                                       CHEEK_X, -CHEEK_Y))
    return _compact(c, pan + shape_at)


def _thumb_liner(size, style, color):
    """The left eye, big, wearing the lashes or the liner."""
    s = size / 82
    eye = (S.ellipse(-EYE_X, EYE_Y, EYE_RX, EYE_RY, fill=P.EYE, width=3) +
           S.circle(-EYE_X + 5, EYE_Y + 7, 5, fill=P.WHITE, stroke=None))
    # a white of the eye round the iris, so that a dark liner shows against it
    white = S.ellipse(-EYE_X, EYE_Y, EYE_RX + 7, EYE_RY + 3, fill=P.WHITE, width=2.5)
    body = S.circle(-EYE_X, EYE_Y + 4, 27, fill=P.SKIN, stroke=None) + white + eye + \
        _liner_side(style, color, THUMB_RIM)
    return S.group(body, transform="translate(%g %g) scale(%g %g) translate(%g %g)" % (
        size / 2 + 4, size / 2 - 2, s, -s, EYE_X, -EYE_Y - 4))


def thumbnail(category, n):
    size = THUMB
    params = ITEMS[category][n]
    if category == 0:
        body = _thumb_eye_shadow(size, *params)
    elif category == 1:
        body = _thumb_lipstick(size, *params)
    elif category == 2:
        body = _thumb_blush(size, *params)
    elif category == 3:
        body = _thumb_liner(size, *params)
    else:
        body = _gem_shape(params, size / 2, size / 2, size / 62)
    return Wd.thumb_card(size, TINTS[category], body)


THUMB = 140


# --- the category buttons' pictograms (in the 100 × 100 button space) ----------------------------

def pictograms():
    palette = S.circle(50, 47, 26, fill=P.LEMON, width=4) + "".join(
        S.circle(50 + 12 * math.cos(a), 47 + 12 * math.sin(a), 7, fill=c, width=2.5)
        for a, c in ((0, P.LILAC), (2.1, P.SKY), (4.2, P.ROSE)))
    lipstick = (S.rect(38, 52, 24, 24, r=4, fill=P.SUN, width=4) +
                S.path("M 40 52 L 40 32 Q 40 22 60 18 L 60 52 Z", fill=RED, width=4))
    brush = (S.path("M 38 30 Q 50 12 62 30 L 58 46 L 42 46 Z", fill=P.CORAL, width=4) +
             S.rect(44, 46, 12, 32, r=5, fill=P.WHITE, width=4))
    lashes = (S.ellipse(50, 52, 22, 14, fill=P.WHITE, width=4) + S.circle(50, 52, 8, fill=P.EYE, stroke=None) +
              "".join(S.path("M %g 40 l %g -12" % (x, d), fill="none", width=4) for x, d in
                      ((34, -5), (44, -2), (56, 2), (66, 5))))
    gemstone = S.polygon([(50, 24), (72, 40), (62, 72), (38, 72), (28, 40)], fill=P.SKY, width=4) + \
        S.polygon([(50, 24), (56, 46), (50, 72), (44, 46)], fill=P.lighter(P.SKY, 0.5), width=2.5)
    return palette, lipstick, brush, lashes, gemstone
