"""Level 6's hair: ten styles for the bride and six for the groom, each drawn by one function from
a few shared outlines, with the hair colour as a parameter.

A style is a crown (the hair over the top of the head, ending in a fringe), an optional mass (the
hair that falls around the face and behind the shoulders) and optional extras (a ponytail, two
bunches, a bun, braids, a flower). The whole hairdo is one picture laid over the head: the mass
has a window where the face and the neck are, and the window's edge is outlined where hair lies
around it, so the face shows through as if the hair fell behind it.

Shapes are written around the middle of the head, y down, in design units; the head is the kit's
(an oval 94 wide and 91 high each way from its middle). Pictures are drawn at twice their size in
design units and shown at half scale, so they stay crisp in the close view.
"""

import math

from lib import kit, palette as P, svg as S

W = P.OUTLINE_WIDTH
PIXELS = 2          # picture pixels per design unit

# The colours a child can pick (bowls 0 to 5 give colours 1 to 6), and the hair as it comes in.
PLAIN = P.HAIR_DARK
COLOURS = ("#b0683e",   # chestnut brown
           "#f5c96a",   # golden blonde
           "#ff8fb8",   # candy pink
           "#b49ae8",   # lilac
           "#7cc6f2",   # sky blue
           "#8fe3b8")   # mint

FACE = (94, 91)
NECK_HALF = 17

# (name, mass, crown, extras), styles 1 to 10 in the panel's order
GIRL_STYLES = (
    ("long", "long", "swept", ()),
    ("bob", "bob", "blunt", ()),
    ("waves", "wavy", "parted", ()),
    ("ponytail", None, "pulled", ("ponytail",)),
    ("bunches", None, "blunt", ("bunches",)),
    ("bun", None, "pulled", ("bun",)),
    ("braids", None, "parted", ("braids",)),
    ("pixie", "pixie", "swept", ()),
    ("curls", "puff", "curly", ()),
    ("side braid", None, "swept", ("side_braid", "flower")),
)
BOY_STYLES = (
    ("side part", None, "swept", ()),
    ("spikes", None, "spiky", ()),
    ("quiff", None, "quiff", ()),
    ("curls", None, "curly", ()),
    ("mop", "mop", "blunt", ()),
    ("surfer", "shoulder", "parted", ()),
)

# Canvas of each figure's pictures, in design units, and where the head's middle lies in it.
CANVAS = {"bride": ((420, 540), (210, 230)), "groom": ((300, 320), (150, 170))}


def offset(who):
    """Where the picture's middle lies from the hair bone (the head's middle), y up."""
    (w, h), (cx, cy) = CANVAS[who]
    return (w / 2 - cx, cy - h / 2)


def tones(colour):
    return colour, P.darker(colour, 0.22), P.lighter(colour, 0.4)


# --- the outlines ----------------------------------------------------------------------------------

def _mirror(points):
    """A closed outline from its right half, top to bottom, mirrored to the left."""
    return points + [(-x, y) for x, y in reversed(points)]


def _smooth(points):
    """A closed smooth path through the points (a Catmull-Rom spline)."""
    n = len(points)
    d = "M %g %g " % points[0]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += "C %g %g %g %g %g %g " % (c1 + c2 + p2)
    return d + "Z"


def _bumps(cx, cy, rx, ry, n, bulge, start=0.0, end=360.0):
    """An arc of round bumps, like curls, from `start` to `end` degrees (0 right, 90 down)."""
    pts = []
    for i in range(n + 1):
        a = math.radians(start + (end - start) * i / n)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = ""
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        r = math.hypot(x1 - x0, y1 - y0) / 2 * bulge
        d += "A %g %g 0 0 1 %g %g " % (r, r, x1, y1)
    return pts[0], d


MASSES = {
    "long": _mirror([(0, -116), (92, -108), (128, -40), (126, 60), (130, 170), (124, 262), (60, 272)]),
    "bob": _mirror([(0, -116), (96, -104), (132, -30), (132, 70), (134, 122), (80, 126), (24, 118)]),
    "pixie": _mirror([(0, -118), (88, -108), (116, -40), (112, 20), (102, 54), (40, 30)]),
    "mop": _mirror([(0, -120), (90, -110), (120, -40), (118, 30), (106, 60), (40, 40)]),
    "shoulder": _mirror([(0, -118), (92, -106), (124, -30), (124, 70), (118, 124), (60, 116)]),
}


def _wavy():
    right = [(0, -116), (92, -108), (128, -40)]
    for i, y in enumerate(range(0, 280, 40)):
        right.append((128 + (14 if i % 2 else -6), y))
    right.append((70, 272))
    return _mirror(right)


MASSES["wavy"] = _wavy()


def _mass_path(kind):
    if kind == "puff":
        start, arcs = _bumps(0, -6, 150, 150, 16, 1.5, start=100, end=440)
        return "M %g %g %s Z" % (start + (arcs,))
    return _smooth(MASSES[kind])


def _crown_path(kind):
    """The hair over the top of the head, from temple to temple, its lower edge the fringe."""
    outer = "M -100 12 C -114 -60 -66 -114 0 -114 C 66 -114 114 -60 100 12 "
    if kind == "swept":
        edge = "C 96 -20 84 -46 60 -54 C 28 -62 -10 -58 -40 -42 C -64 -28 -86 -8 -100 12 Z"
    elif kind == "blunt":
        edge = ("C 98 -16 98 -34 90 -44 " +
                " ".join("Q %g %g %g -44" % (x + 15, -34, x) for x in range(60, -91, -30)) +
                " C -98 -34 -98 -16 -100 12 Z")
    elif kind == "parted":
        edge = "C 96 -30 52 -64 0 -88 C -52 -64 -96 -30 -100 12 Z"
    elif kind == "pulled":
        edge = "C 98 -40 56 -74 0 -78 C -56 -74 -98 -40 -100 12 Z"
    elif kind == "quiff":
        # the front swept up and back into one wave that leans over to his left: the outline
        # rises from the temples over it, and the hairline runs low across the forehead
        outer = ("M -100 12 C -114 -52 -98 -118 -46 -146 C -4 -170 66 -172 104 -140 "
                 "C 126 -120 120 -84 108 -70 C 112 -40 106 -14 100 12 ")
        edge = "C 94 -28 78 -54 48 -64 C 18 -72 -20 -70 -50 -60 C -78 -48 -94 -24 -100 12 Z"
    elif kind == "spiky":
        tips = [(-100, 12), (-112, -50), (-96, -96), (-104, -130), (-62, -118), (-52, -156), (-18, -126),
                (4, -160), (30, -124), (58, -150), (66, -112), (104, -124), (96, -84), (112, -50), (100, 12)]
        outer = "M " + " L ".join("%g %g" % p for p in tips) + " "
        edge = "L 88 -30 L 66 -48 L 40 -40 L 18 -56 L -8 -42 L -34 -54 L -58 -38 L -84 -30 Z"
    elif kind == "curly":
        start, arcs = _bumps(0, -20, 110, 96, 11, 1.6, start=175, end=365)
        outer = "M %g %g %s" % (start + (arcs,))
        edge = ("L 98 -30 " + " ".join("A 14 14 0 0 1 %g -44" % x for x in range(70, -91, -28)) +
                " L -108 -20 Z")
    else:
        raise ValueError(kind)
    return outer + edge


def _crown_lines(kind, shade, light):
    """Strands and a shine across the crown."""
    lines = [S.path("M -60 -84 C -40 -102 -10 -108 20 -106", fill="none", stroke=light, width=7, opacity=0.85)]
    if kind in ("swept", "blunt"):
        # strands that follow the sweep of the fringe, side by side
        lines += [S.path("M 84 -74 C 60 -70 36 -66 10 -68", fill="none", stroke=shade, width=3),
                  S.path("M 98 -16 C 94 -36 86 -50 72 -58", fill="none", stroke=shade, width=3)]
    elif kind == "quiff":
        # the wave's curl and the strands brushed up into it
        lines = [S.path("M -70 -110 C -40 -150 30 -164 88 -132", fill="none", stroke=light, width=7, opacity=0.85),
                 S.path("M -40 -64 C -44 -96 -20 -126 20 -138", fill="none", stroke=shade, width=3),
                 S.path("M 0 -70 C 0 -104 30 -128 70 -134", fill="none", stroke=shade, width=3),
                 S.path("M 40 -66 C 50 -92 80 -104 104 -104", fill="none", stroke=shade, width=3),
                 S.path("M -84 -30 C -86 -60 -76 -84 -58 -100", fill="none", stroke=shade, width=3)]
    elif kind in ("parted", "pulled"):
        lines += [S.path("M 0 -110 L 0 %g" % (-88 if kind == "parted" else -80), fill="none", stroke=shade, width=3),
                  S.path("M 40 -100 C 60 -80 80 -50 90 -20", fill="none", stroke=shade, width=3),
                  S.path("M -40 -100 C -60 -80 -80 -50 -90 -20", fill="none", stroke=shade, width=3)]
    return lines


def _mass_lines(kind, shade, light):
    if kind in ("long", "wavy", "shoulder"):
        low = {"long": 250, "wavy": 250, "shoulder": 110}[kind]
        return [S.path("M %g 20 C %g 100 %g 180 %g %g" % (s * 112, s * 118, s * 108, s * 112, low), fill="none",
                       stroke=shade, width=3) for s in (-1, 1)] + \
               [S.path("M -116 -20 C -118 20 -114 60 -110 90", fill="none", stroke=light, width=6, opacity=0.7)]
    if kind == "bob":
        return [S.path("M %g 30 C %g 70 %g 100 %g 116" % (s * 116, s * 120, s * 118, s * 112), fill="none",
                       stroke=shade, width=3) for s in (-1, 1)]
    if kind == "puff":
        return [S.path("M %g %g a 14 14 0 1 1 10 14" % (x, y), fill="none", stroke=shade, width=3)
                for x, y in ((-120, 20), (118, 30), (-100, 100), (96, 96), (-130, -60), (124, -56))]
    return []


# --- extras ------------------------------------------------------------------------------------------

def _braid(x0, y0, x1, y1, n, fill, shade, tie):
    """A braid of n plaits from (x0, y0) to (x1, y1), its end tied with a ribbon and a tuft."""
    parts = []
    for i in range(n):
        t = (i + 0.5) / n
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        w = 26 - 6 * t
        turn = math.degrees(math.atan2(x1 - x0, y1 - y0))
        lean = 28 if i % 2 else -28
        parts.append(S.ellipse(x, y, w, (y1 - y0) / n * 0.7, fill=fill, width=W,
                               transform="rotate(%g %g %g) rotate(%g %g %g)" % (-turn, x, y, lean, x, y)))
    parts.append(S.path("M %g %g l -12 34 l 12 -8 l 12 8 Z" % (x1, y1 + 4), fill=fill, width=W))
    parts.append(S.circle(x1, y1, 9, fill=tie, width=3))
    return parts


def _bow(x, y, colour, s=1.0):
    return [S.path("M %g %g l %g %g l 0 %g Z" % (x, y, -26 * s, -16 * s, 32 * s), fill=colour, width=3),
            S.path("M %g %g l %g %g l 0 %g Z" % (x, y, 26 * s, -16 * s, 32 * s), fill=colour, width=3),
            S.circle(x, y, 7 * s, fill=P.lighter(colour, 0.3), width=3)]


def _flower(x, y, petals=P.ROSE):
    parts = [S.circle(x + 12 * math.cos(a), y + 12 * math.sin(a), 10, fill=petals, width=2.5)
             for a in (math.radians(72 * i - 90) for i in range(5))]
    return parts + [S.circle(x, y, 6, fill=P.SUN, width=2)]


def _extras_behind(extras, fill, shade, light):
    """What lies behind the crown: tails, bunches and buns start under it."""
    parts = []
    if "ponytail" in extras:
        parts += [S.path(_smooth([(60, -104), (140, -132), (192, -60), (186, 40), (170, 130), (150, 200),
                                  (130, 120), (120, 40), (100, -40)]), fill=fill, width=W),
                  S.path("M 140 -90 C 170 -30 160 60 148 150", fill="none", stroke=shade, width=3),
                  S.path("M 150 -110 C 176 -80 184 -40 182 0", fill="none", stroke=light, width=6, opacity=0.7)]
    if "bunches" in extras:
        for s in (-1, 1):
            # hanging close to the head, so that the close view keeps them whole
            parts += [S.path(_smooth([(s * 92, -56), (s * 134, -80), (s * 166, -10), (s * 162, 70),
                                      (s * 146, 150), (s * 124, 80), (s * 100, 10)]), fill=fill, width=W),
                      S.path("M %g -30 C %g 20 %g 70 %g 120" % (s * 134, s * 150, s * 148, s * 142), fill="none",
                             stroke=shade, width=3)]
    if "bun" in extras:
        parts += [S.circle(0, -146, 52, fill=fill, width=W),
                  S.path("M -30 -150 C -20 -180 24 -184 32 -152 C 38 -126 2 -116 -10 -136", fill="none",
                         stroke=shade, width=3),
                  S.path("M -34 -168 C -26 -186 -8 -194 8 -194", fill="none", stroke=light, width=6, opacity=0.8)]
    return parts


def _extras_front(extras, fill, shade, light):
    parts = []
    if "bunches" in extras:
        for s in (-1, 1):
            parts += _bow(s * 104, -48, P.ROSE)
    if "bun" in extras:
        parts += [S.rect(-40, -104, 80, 14, r=7, fill=P.ROSE, width=3)]
    if "ponytail" in extras:
        parts += [S.ellipse(86, -102, 18, 12, fill=P.ROSE, width=3, transform="rotate(-30 86 -102)")]
    if "braids" in extras:
        for s in (-1, 1):
            parts += _braid(s * 104, 0, s * 126, 250, 7, fill, shade, P.ROSE)
    if "side_braid" in extras:
        parts += _braid(-100, -10, -136, 240, 7, fill, shade, P.SKY)
    if "flower" in extras:
        parts += _flower(70, -92)
    return parts


# --- one picture ---------------------------------------------------------------------------------------

def hair_body(who, style, colour, uid="h"):
    """The SVG of a hairdo around the head's middle (0, 0), and its defs: `style` is one of
    GIRL_STYLES or BOY_STYLES."""
    _, mass, crown, extras = style
    fill, shade, light = tones(colour)
    fw, fh = FACE
    defs = ""
    body = _extras_behind(extras, fill, shade, light)
    if mass:
        d = _mass_path(mass)
        chin = fh * math.sqrt(1 - (NECK_HALF / fw) ** 2)
        window = S.ellipse(0, 0, fw, fh, fill="black", stroke=None) + \
            S.rect(-NECK_HALF, 40, 2 * NECK_HALF, 400, fill="black", stroke=None)
        defs += ('<mask id="%sw" maskUnits="userSpaceOnUse" x="-400" y="-400" width="800" height="800">'
                 '<rect x="-400" y="-400" width="800" height="800" fill="white"/>%s</mask>'
                 '<clipPath id="%sm"><path d="%s"/></clipPath>') % (uid, window, uid, d)
        edge = S.ellipse(0, 0, fw, fh, fill="none", width=W) + \
            S.path("M %g %g L %g 400 M %g %g L %g 400" % (-NECK_HALF, chin, -NECK_HALF, NECK_HALF, chin, NECK_HALF),
                   fill="none", width=W)
        body.append(S.group(S.path(d, fill=fill, width=W), *_mass_lines(mass, shade, light), mask="url(#%sw)" % uid))
        # the hair covers the outer half of the face's own outline: drawn again where hair lies
        body.append(S.group(edge, clip_path="url(#%sm)" % uid))
    body.append(S.path(_crown_path(crown), fill=fill, width=W))
    body += _crown_lines(crown, shade, light)
    body += _extras_front(extras, fill, shade, light)
    return "".join(body), defs


def hair_picture(who, style, colour):
    """The hairdo as a picture for the hair sprites: (svg_text, (w, h)) in pixels."""
    (w, h), (cx, cy) = CANVAS[who]
    body, defs = hair_body(who, style, colour)
    return S.sized_doc(w * PIXELS, h * PIXELS,
                       S.group(body, transform="scale(%g) translate(%g %g)" % (PIXELS, cx, cy)), defs=defs)


def thumbnail(who, style, colour, size=96):
    """A style button: the face with the hairdo, on a round card."""
    scale = 0.2 if who == "bride" else 0.3
    # the groom a little lower, so that his tallest hairdos (the quiff, the spikes) stay in the card
    cx, cy = size / 2, size / 2 + (4 if who == "bride" else 10)
    body, defs = hair_body(who, style, colour, uid="t")
    face = kit.portrait(who, cx, cy, scale, bust=True, leave_out=("hair", "hairBack", "veil"))
    return S.sized_doc(size, size,
                       S.circle(size / 2, size / 2, size / 2 - 3, fill=P.CREAM, width=4),
                       S.group(face, S.group(body, transform="translate(%g %g) scale(%g)" % (cx, cy, scale)),
                               clip_path="url(#card)"),
                       S.circle(size / 2, size / 2, size / 2 - 3, fill="none", width=4),
                       defs=defs + '<clipPath id="card"><circle cx="%g" cy="%g" r="%g"/></clipPath>' % (
                           size / 2, size / 2, size / 2 - 4))
