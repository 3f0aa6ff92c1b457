"""Level 9's drawings: what the bride puts on, and its thumbnails.

Each item is drawn in the space of the kit bone it hangs on (lib/kit.py, one pixel a unit, y up),
on a canvas centred on its sprite's spot, so it sits on her at her bones and moves with them:

    gown_top(neck, colour, trim)          on "UpperDressBone", over the kit's bodice
    gown_skirt(shape, colour, trim)       on "DownDressBone", in place of the kit's skirt
    bag(kind, colour)                     on "BagBone", in her left hand
    sash(kind, colour)                    on "UpperDressBone", over the gown's top
    earring(kind, colour)                 on "EarBone", one under each ear (the same picture)
    arm_item(kind, colour)                on "leftArmBone2": a long glove, a bracelet or a bouquet

A gown is one row of GOWNS: its top and its skirt share colour and trim, and the skirts differ in
silhouette (ball, A-line, mermaid, tiers, …), not only in colour. Each returns (svg_text, (w, h)).
"""

import math

from lib import palette as P, svg as S

from scenes import _wardrobe as Wd

CHAMPAGNE = "#f6e3c4"
PEARL = "#f3eef8"
GOLD = "#f0b400"
SILVER = "#c9c6d3"
BERRY = "#b03a6e"

# Where each category's sprite hangs in its bone's space, and its canvas.
TOP_AT, TOP_SIZE = (0, 50), (150, 136)
SKIRT_AT, SKIRT_SIZE = (0, -96), (330, 240)
BAG_AT, BAG_SIZE = (0, -30), (90, 100)
SASH_AT, SASH_SIZE = (0, 30), (150, 200)
EAR_X, EAR_AT, EAR_SIZE = 95, -16, (40, 60)   # hung by its top
ARM_AT, ARM_SIZE = (0, -50), (120, 140)

# neck, skirt shape, colour, trim
GOWNS = (("sweetheart", "ball", P.IVORY, P.BLUSH), ("straight", "aline", P.BLUSH, P.ROSE),
         ("vee", "mermaid", PEARL, P.LILAC), ("offshoulder", "tiers", P.IVORY, P.SKY),
         ("halter", "empire", P.LAVENDER, P.WHITE), ("square", "train", CHAMPAGNE, GOLD),
         ("oneshoulder", "bubble", P.MINT, P.WHITE), ("lace", "ball", P.WHITE, P.LAVENDER),
         ("sweetheart", "petals", P.PEACH, P.CORAL), ("vee", "highlow", P.SKY, P.WHITE),
         ("straight", "stars", P.IVORY, P.SUN), ("offshoulder", "mermaid", P.BLUSH, P.WHITE))
BAGS = (("clutch", P.ROSE), ("heart", P.CORAL), ("pouch", P.LILAC), ("basket", P.PEACH),
        ("round", P.SKY), ("clutch", GOLD), ("box", P.MINT), ("heart", P.WHITE),
        ("pouch", P.BLUSH), ("shell", PEARL), ("box", P.LAVENDER), ("round", P.ROSE))
SASHES = (("bow", P.ROSE), ("flower", P.BLUSH), ("ribbon", P.SKY), ("jewel", GOLD),
          ("bow", P.LILAC), ("capelet", P.WHITE), ("pearls", PEARL), ("boa", P.BLUSH),
          ("collar", P.IVORY), ("capelet", P.LAVENDER), ("flower", P.CORAL), ("ribbon", P.MINT))
EARRINGS = (("pearl", PEARL), ("drop", P.SKY), ("hoop", GOLD), ("heart", P.ROSE),
            ("star", P.SUN), ("chandelier", GOLD), ("flower", P.BLUSH), ("tassel", P.LILAC),
            ("moon", P.LEMON), ("bow", P.ROSE), ("cherry", "#e8304a"), ("stud", P.MINT))
ARM_ITEMS = (("glove", P.WHITE), ("bracelet", GOLD), ("bouquet", P.ROSE), ("glove", P.BLUSH),
             ("bangles", SILVER), ("bouquet", P.LAVENDER), ("glove", P.LAVENDER), ("charm", P.SKY),
             ("bouquet", P.SUN), ("lace", P.WHITE), ("bracelet", P.ROSE), ("bouquet", P.WHITE))

ITEMS = (GOWNS, BAGS, SASHES, EARRINGS, ARM_ITEMS)


def _bone_doc(at, size, *body, defs=""):
    """A canvas whose middle is the bone-space point `at`; `body` is drawn in bone space (y up)."""
    (sx, sy), (w, h) = at, size
    g = S.group(*body, transform="translate(%g %g) scale(1 -1) translate(%g %g)" % (w / 2, h / 2, -sx, -sy))
    return S.doc(w, h, g, defs=defs), (w, h)


def _upright(body, x, y, s=1.0):
    """A y-down drawing placed upright at (x, y) of bone space."""
    return S.group(body, transform="translate(%g %g) scale(%g %g)" % (x, y, s, -s))


def _dots(points, color, r):
    return "".join(S.circle(x, y, r, fill=color, stroke=None) for x, y in points)


# --- gowns ---------------------------------------------------------------------------------------

def _top_shape(neck):
    """The bodice outline in bone space (y up): the waist at y 0, the bust line near y 66."""
    if neck == "sweetheart":
        return "M -54 66 C -44 78 -20 78 0 64 C 20 78 44 78 54 66 C 58 44 50 16 40 -4 L -40 -4 C -50 16 -58 44 -54 66 Z"
    if neck == "straight":
        return "M -56 70 L 56 70 C 58 44 50 16 40 -4 L -40 -4 C -50 16 -58 44 -56 70 Z"
    if neck == "vee":
        return ("M -58 86 L -40 88 L 0 52 L 40 88 L 58 86 C 58 50 50 16 40 -4 L -40 -4 C -50 16 -58 50 -58 86 Z")
    if neck == "offshoulder":
        return "M -64 74 Q 0 62 64 74 L 62 58 C 56 34 50 14 40 -4 L -40 -4 C -50 14 -56 34 -62 58 Z"
    if neck == "halter":
        return "M -10 100 L 10 100 L 48 64 C 54 40 48 16 40 -4 L -40 -4 C -48 16 -54 40 -48 64 Z"
    if neck == "square":
        return "M -56 78 L -30 78 L -30 62 L 30 62 L 30 78 L 56 78 C 58 44 50 16 40 -4 L -40 -4 C -50 16 -58 44 -56 78 Z"
    if neck == "oneshoulder":
        return "M -56 66 L 34 96 L 56 86 C 58 50 50 16 40 -4 L -40 -4 C -50 16 -58 44 -56 66 Z"
    if neck == "lace":
        return "M -56 92 Q 0 104 56 92 C 58 50 50 16 40 -4 L -40 -4 C -50 16 -58 50 -56 92 Z"
    raise ValueError(neck)


def _top_body(neck, color, trim):
    shade = P.mix(color, P.LAVENDER, 0.3)
    parts = [S.path(_top_shape(neck), fill=color, width=4),
             S.path("M -24 50 C -20 30 -18 14 -18 0", fill="none", stroke=shade, width=3),
             S.path("M 24 50 C 20 30 18 14 18 0", fill="none", stroke=shade, width=3),
             S.rect(-42, -8, 84, 16, r=7, fill=trim, width=4)]
    if neck == "offshoulder":
        parts.append(S.path("M -66 74 Q -50 84 -34 72 Q -17 84 0 70 Q 17 84 34 72 Q 50 84 66 74",
                            fill="none", stroke=trim, width=6))
    if neck == "lace":
        parts.append(_dots([(x, 84 + (x % 3)) for x in range(-44, 48, 11)], trim, 3))
        parts.append(S.path("M -30 90 Q 0 78 30 90", fill="none", stroke=trim, width=3))
    if neck in ("sweetheart", "vee", "square"):
        parts.append(_upright(S.path(S.heart_path(0, 0, 6), fill=trim, width=2.5), 0, 0))
    return "".join(parts)


def gown_top(neck, color, trim):
    return _bone_doc(TOP_AT, TOP_SIZE, _top_body(neck, color, trim))


def _skirt_shape(shape):
    """The skirt's outline in its bone's space: the waist at y 6, the hem near y −196."""
    if shape == "ball":
        return ("M -40 6 L 40 6 C 90 -50 150 -130 156 -186 Q 120 -204 78 -192 Q 40 -206 0 -194 "
                "Q -40 -206 -78 -192 Q -120 -204 -156 -186 C -150 -130 -90 -50 -40 6 Z")
    if shape == "aline":
        return "M -40 6 L 40 6 L 110 -194 Q 0 -206 -110 -194 Z"
    if shape == "mermaid":
        return ("M -42 6 L 42 6 C 54 -50 44 -110 40 -130 C 70 -160 110 -180 118 -198 Q 0 -210 -118 -198 "
                "C -110 -180 -70 -160 -40 -130 C -44 -110 -54 -50 -42 6 Z")
    if shape == "tiers":
        return ("M -40 6 L 40 6 L 76 -56 L 70 -60 L 110 -124 L 104 -128 L 140 -196 Q 0 -210 -140 -196 "
                "L -104 -128 L -110 -124 L -70 -60 L -76 -56 Z")
    if shape == "empire":
        return "M -38 6 L 38 6 C 60 -60 76 -140 84 -196 Q 0 -206 -84 -196 C -76 -140 -60 -60 -38 6 Z"
    if shape == "train":
        return ("M -40 6 L 40 6 C 80 -60 120 -140 158 -200 Q 60 -206 0 -196 Q -60 -204 -100 -192 "
                "C -80 -130 -60 -60 -40 6 Z")
    if shape == "bubble":
        return ("M -40 6 L 40 6 C 110 -40 140 -120 120 -176 Q 100 -198 60 -186 Q 0 -200 -60 -186 "
                "Q -100 -198 -120 -176 C -140 -120 -110 -40 -40 6 Z")
    if shape == "petals":
        return ("M -40 6 L 40 6 C 80 -50 120 -120 132 -180 Q 110 -206 80 -186 Q 56 -210 28 -188 "
                "Q 0 -210 -28 -188 Q -56 -210 -80 -186 Q -110 -206 -132 -180 C -120 -120 -80 -50 -40 6 Z")
    if shape == "highlow":
        return ("M -40 6 L 40 6 C 90 -60 130 -140 140 -198 C 90 -190 60 -150 0 -150 "
                "C -60 -150 -90 -190 -140 -198 C -130 -140 -90 -60 -40 6 Z")
    if shape == "stars":
        return "M -40 6 L 40 6 C 86 -56 128 -130 138 -194 Q 0 -208 -138 -194 C -128 -130 -86 -56 -40 6 Z"
    raise ValueError(shape)


# How far the hem's trim runs each way, so that it stays inside the narrower skirts' hems
HEM_TRIM = {"aline": (98, 98), "empire": (74, 74), "bubble": (100, 100), "train": (88, 118)}


def _skirt_body(shape, color, trim):
    shade = P.mix(color, P.LAVENDER, 0.3)
    parts = [S.path(_skirt_shape(shape), fill=color, width=4)]
    if shape == "tiers":
        parts += [S.path("M %g %g Q 0 %g %g %g" % (-x, y, y - 12, x, y), fill="none", stroke=trim, width=6)
                  for x, y in ((74, -58), (108, -126), (138, -194))]
    elif shape == "highlow":
        parts.append(S.path("M -130 -190 C -90 -180 -60 -146 0 -146 C 60 -146 90 -180 130 -190",
                            fill="none", stroke=trim, width=6))
    elif shape in ("mermaid",):
        parts.append(S.path("M -40 -130 Q 0 -140 40 -130", fill="none", stroke=trim, width=6))
        parts.append(S.path("M -100 -192 Q 0 -200 100 -192", fill="none", stroke=trim, width=5))
    else:
        parts.append(S.path("M -20 -10 C -30 -80 -50 -140 -60 -186", fill="none", stroke=shade, width=3))
        parts.append(S.path("M 20 -10 C 30 -80 50 -140 60 -186", fill="none", stroke=shade, width=3))
        left, right = HEM_TRIM.get(shape, (118, 118))
        parts.append(S.path("M %g -184 Q 0 -200 %g -184" % (-left, right), fill="none", stroke=trim, width=5))
    if shape == "stars":
        parts += [S.polygon([(x + px * 0.5, y - py * 0.5) for px, py in S.star_points(0, 0, 16, 7)],
                            fill=trim, width=2.5) for x, y in ((-50, -110), (40, -70), (70, -150), (-80, -160), (0, -140))]
    if shape in ("ball", "petals", "bubble", "empire"):
        narrow = HEM_TRIM.get(shape, (118, 118))[0] / 118
        parts += [_upright(S.path(S.heart_path(0, 0, 6), fill=trim, stroke=None), x * narrow, y)
                  for x, y in ((-60, -100), (50, -90), (0, -150), (-90, -160), (92, -156))]
    if shape == "train":
        parts.append(_dots([(x, -60 - abs(x) * 0.6) for x in range(-30, 80, 22)], trim, 4))
    return "".join(parts)


def gown_skirt(shape, color, trim):
    return _bone_doc(SKIRT_AT, SKIRT_SIZE, _skirt_body(shape, color, trim))


def slip_top():
    """Her plain white slip, in place of the kit's bodice: bare shoulders and chest, and a
    camisole cut low and narrow, so that every gown's top covers it whole, whatever its neckline
    (the deepest, the vee, reaches down to y 52; the narrowest, the halter, is ±52 wide at y 50)."""
    chest = S.path("M -50 62 C -36 80 36 80 50 62 L 48 40 L -48 40 Z", fill=P.SKIN, width=4)
    camisole = S.path("M -45 49 Q 0 43 45 49 C 49 30 45 14 38 -4 L -38 -4 C -45 14 -49 30 -45 49 Z",
                      fill=P.WHITE, width=4)
    straps = S.path("M -34 47 L -38 66 M 34 47 L 38 66", fill="none", stroke=P.GREY, width=3)
    return _bone_doc(TOP_AT, TOP_SIZE, chest, straps, camisole, S.rect(-38, -6, 76, 12, r=5, fill=P.GREY, width=3))


def slip_skirt():
    return _bone_doc(SKIRT_AT, SKIRT_SIZE, S.path("M -40 6 L 40 6 L 76 -190 Q 0 -200 -76 -190 Z",
                                                 fill=P.WHITE, width=4))


# --- bags ----------------------------------------------------------------------------------------

def _bag_body(kind, color):
    """In the bag bone's space: the hand's grip at (0, 0), the bag hanging below it."""
    dark = P.darker(color, 0.2)
    strap = S.path("M -14 -26 Q 0 12 14 -26", fill="none", stroke=dark, width=4)
    if kind == "clutch":
        return (S.rect(-30, -50, 60, 36, r=8, fill=color, width=4) +
                S.path("M -30 -24 L 0 -38 L 30 -24", fill="none", width=3.5) +
                S.circle(0, -38, 5, fill=P.SUN, width=2.5))
    if kind == "heart":
        return strap + _upright(S.path(S.heart_path(0, 0, 26), fill=color, width=4), 0, -50) + \
            S.circle(-8, -40, 4, fill=P.WHITE, stroke=None, opacity=0.7)
    if kind == "pouch":
        return (strap + S.path("M -22 -28 Q -34 -70 0 -74 Q 34 -70 22 -28 Z", fill=color, width=4) +
                S.path("M -22 -30 Q 0 -22 22 -30", fill="none", stroke=dark, width=3.5) +
                S.circle(0, -52, 6, fill=P.WHITE, width=2.5))
    if kind == "basket":
        return (S.path("M -24 -30 Q 0 16 24 -30", fill="none", stroke=P.darker(P.PEACH, 0.3), width=5) +
                S.path("M -30 -30 L 30 -30 L 22 -66 L -22 -66 Z", fill=color, width=4) +
                "".join(S.path("M %d -32 L %d -64" % (x, x * 0.75), fill="none", stroke=P.darker(color, 0.2),
                               width=2.5) for x in (-16, -6, 4, 14)) +
                S.circle(-18, -30, 6, fill=P.ROSE, width=2) + S.circle(-8, -28, 5, fill=P.SUN, width=2))
    if kind == "round":
        return strap + S.circle(0, -50, 24, fill=color, width=4) + S.circle(0, -50, 10, fill=P.lighter(color, 0.5), width=3)
    if kind == "box":
        return (strap + S.rect(-26, -70, 52, 44, r=6, fill=color, width=4) +
                S.rect(-26, -38, 52, 10, r=3, fill=P.lighter(color, 0.4), width=3) +
                S.path("M -8 -30 L 0 -22 L 8 -30", fill=P.ROSE, width=2.5))
    if kind == "shell":
        return (strap + S.path("M -30 -34 Q 0 -86 30 -34 Z", fill=color, width=4) +
                "".join(S.path("M 0 -36 L %d -66" % x, fill="none", stroke=P.LILAC, width=2.5) for x in (-18, -6, 6, 18)) +
                S.circle(0, -34, 5, fill=P.LILAC, width=2))
    raise ValueError(kind)


def bag(kind, color):
    return _bone_doc(BAG_AT, BAG_SIZE, _bag_body(kind, color))


# --- sashes and capelets ---------------------------------------------------------------------------

def _sash_body(kind, color):
    """Over the gown's top in the upper dress bone's space: the waist at y 0, shoulders at ±46, 56."""
    dark = P.darker(color, 0.18)
    band = S.rect(-44, -9, 88, 18, r=8, fill=color, width=4)
    if kind == "bow":
        return (band + S.path("M 0 0 L -26 16 L -26 -16 Z", fill=color, width=4) +
                S.path("M 0 0 L 26 16 L 26 -16 Z", fill=color, width=4) +
                S.path("M -4 -4 L -14 -40 L -2 -36 Z M 4 -4 L 14 -40 L 2 -36 Z", fill=dark, width=3) +
                S.circle(0, 0, 7, fill=dark, width=3))
    if kind == "flower":
        petals = "".join(S.circle(34 + 9 * math.cos(a * 1.257), 4 + 9 * math.sin(a * 1.257), 8, fill=color, width=3)
                         for a in range(5))
        return band + petals + S.circle(34, 4, 5, fill=P.SUN, width=2.5) + \
            S.ellipse(16, -2, 9, 4, fill=P.LEAF, width=2.5)
    if kind == "ribbon":
        return (band + S.path("M -6 -6 L -20 -58 L -8 -52 L 0 -62 L 2 -8 Z", fill=color, width=3.5) +
                S.path("M 6 -6 L 24 -50 L 12 -46 L 6 -58 L 0 -8 Z", fill=color, width=3.5))
    if kind == "jewel":
        return (S.rect(-44, -8, 88, 16, r=7, fill=P.LEMON, width=4) +
                "".join(S.polygon([(x, 7), (x + 6, 0), (x, -7), (x - 6, 0)], fill=c, width=2)
                        for x, c in ((-30, P.SKY), (-15, P.ROSE), (0, color), (15, P.ROSE), (30, P.SKY))))
    if kind == "capelet":
        return S.path("M -62 72 Q 0 96 62 72 L 68 40 Q 0 20 -68 40 Z", fill=color, width=4, opacity=0.92) + \
            S.path("M -60 44 Q -40 30 -20 40 Q 0 28 20 40 Q 40 30 60 44", fill="none", stroke=dark, width=3)
    if kind == "pearls":
        return "".join(S.circle(x, 64 - (x / 30.0) ** 2 * 8 - 6, 5, fill=color, width=2)
                       for x in range(-40, 44, 10)) + S.circle(0, 50, 8, fill=P.LILAC, width=2.5)
    if kind == "boa":
        return "".join(S.circle(x, 70 - abs(x) * 0.15, 11, fill=color, width=2.5)
                       for x in range(-56, 60, 14))
    if kind == "collar":
        return (S.path("M -36 80 Q -20 56 0 66 Q 20 56 36 80 Q 20 96 0 86 Q -20 96 -36 80 Z", fill=color, width=4) +
                S.circle(0, 66, 6, fill=P.ROSE, width=2.5))
    raise ValueError(kind)


def sash(kind, color):
    return _bone_doc(SASH_AT, SASH_SIZE, _sash_body(kind, color))


# --- earrings ----------------------------------------------------------------------------------------

def _earring_body(kind, color):
    """Hung from (0, 0) at the lobe, down; y down, about 30 wide and 50 long."""
    hook = S.path("M 0 2 L 0 12", fill="none", stroke=GOLD, width=3)
    if kind == "pearl":
        return hook + S.circle(0, 20, 9, fill=color, width=2.5) + S.circle(-3, 17, 2.5, fill=P.WHITE, stroke=None)
    if kind == "drop":
        return hook + S.path("M 0 12 Q 13 32 0 44 Q -13 32 0 12 Z", fill=color, width=2.5)
    if kind == "hoop":
        return S.circle(0, 20, 14, fill="none", stroke=P.OUTLINE, width=7) + S.circle(0, 20, 14, fill="none", stroke=color, width=3.5)
    if kind == "heart":
        return hook + S.path(S.heart_path(0, 24, 12), fill=color, width=2.5)
    if kind == "star":
        return hook + S.polygon(S.star_points(0, 26, 14, 6), fill=color, width=2.5)
    if kind == "chandelier":
        return (hook + S.path("M -12 16 L 12 16 L 0 30 Z", fill=color, width=2.5) +
                "".join(S.circle(x, 36, 4, fill=P.SKY, width=2) for x in (-10, 0, 10)))
    if kind == "flower":
        return hook + "".join(S.circle(7 * math.cos(a * 1.257), 22 + 7 * math.sin(a * 1.257), 6, fill=color, width=2)
                              for a in range(5)) + S.circle(0, 22, 4, fill=P.SUN, width=2)
    if kind == "tassel":
        return (hook + S.circle(0, 14, 5, fill=GOLD, width=2) +
                S.path("M -8 18 L 8 18 L 10 48 L -10 48 Z", fill=color, width=2.5))
    if kind == "moon":
        return hook + S.path("M 4 12 A 14 14 0 1 0 4 40 A 10 10 0 1 1 4 12 Z", fill=color, width=2.5)
    if kind == "bow":
        return hook + S.path("M 0 20 L -13 12 L -13 28 Z M 0 20 L 13 12 L 13 28 Z", fill=color, width=2.5) + \
            S.circle(0, 20, 4, fill=P.darker(color, 0.2), width=2)
    if kind == "cherry":
        return (S.path("M 0 2 Q 2 12 -6 26 M 0 2 Q 4 12 8 28", fill="none", stroke=P.LEAF, width=2.5) +
                S.circle(-6, 32, 7, fill=color, width=2.5) + S.circle(8, 34, 7, fill=color, width=2.5))
    if kind == "stud":
        return S.polygon([(0, 4), (10, 14), (0, 24), (-10, 14)], fill=color, width=2.5) + S.circle(-2, 12, 2, fill=P.WHITE, stroke=None)
    raise ValueError(kind)


def earring(kind, color):
    w, h = EAR_SIZE
    return S.doc(w, h, S.group(_earring_body(kind, color), transform="translate(%g 4)" % (w / 2))), (w, h)


# --- gloves, bracelets and bouquets -------------------------------------------------------------------

def _arm_body(kind, color):
    """In the left forearm's bone space: the elbow at (0, 0), the wrist at (0, −46), the hand
    below it to about (0, −76)."""
    if kind in ("glove", "lace"):
        # a thumb on the side towards her, the fingers' lines and a frill round the top, so that
        # it reads as a glove and not as a stick with a ball
        shade = P.darker(color, 0.2)
        body = S.ellipse(11, -60, 6, 9, fill=color, width=3.5, transform="rotate(-30 11 -60)") + \
            S.rect(-12, -64, 24, 62, r=10, fill=color, width=4) + \
            S.ellipse(0, -66, 13, 14, fill=color, width=4) + \
            S.path("M -5 -69 L -5 -75 M 1 -70 L 1 -77 M 7 -69 L 7 -74", fill="none", stroke=shade, width=2.5,
                   stroke_linecap="round")
        if kind == "lace":
            body += _dots([(-6, -10), (6, -16), (-6, -26), (6, -34), (-6, -44)], P.LAVENDER, 2.6)
        frill = S.path("M -15 -4 Q -10 6 -5 -4 Q 0 6 5 -4 Q 10 6 15 -4 L 13 -10 L -13 -10 Z",
                       fill=P.lighter(color, 0.5), width=3)
        return body + frill
    if kind == "bracelet":
        return S.rect(-15, -48, 30, 11, r=5, fill=color, width=3.5) + _dots([(-7, -43), (0, -43), (7, -43)], P.WHITE, 2)
    if kind == "bangles":
        return "".join(S.rect(-15, y, 30, 7, r=3, fill=c, width=3) for y, c in ((-36, color), (-43, P.LEMON), (-50, color)))
    if kind == "charm":
        return (S.path("M -14 -42 Q 0 -48 14 -42", fill="none", stroke=GOLD, width=4) +
                _upright(S.path(S.heart_path(0, 0, 7), fill=color, width=2.5), -6, -52) +
                _upright(S.polygon(S.star_points(0, 0, 7, 3), fill=P.SUN, width=2), 8, -52))
    if kind == "bouquet":
        stems = S.path("M -4 -70 L -14 -112 M 0 -70 L 0 -116 M 4 -70 L 14 -112", fill="none", stroke=P.LEAF, width=4)
        ribbon = S.path("M -8 -86 L 8 -86 L 12 -96 L -12 -96 Z", fill=P.WHITE, width=3)
        flowers = "".join(
            "".join(S.circle(x + 8 * math.cos(a * 1.257), y + 8 * math.sin(a * 1.257), 8, fill=c, width=2.5)
                    for a in range(5)) + S.circle(x, y, 5, fill=P.SUN, width=2)
            for x, y, c in ((-22, -58, color), (22, -58, color), (0, -48, P.lighter(color, 0.4)),
                            (-12, -38, P.lighter(color, 0.2)), (12, -38, P.lighter(color, 0.2))))
        leaves = S.ellipse(-34, -70, 10, 5, fill=P.LEAF, width=2.5) + S.ellipse(34, -70, 10, 5, fill=P.LEAF, width=2.5)
        return stems + leaves + flowers + ribbon
    raise ValueError(kind)


def arm_item(kind, color):
    return _bone_doc(ARM_AT, ARM_SIZE, _arm_body(kind, color))


# --- each item's picture, by category --------------------------------------------------------------

def item(category, n):
    params = ITEMS[category][n]
    if category == 0:
        neck, shape, color, trim = params
        return gown_top(neck, color, trim)
    if category == 1:
        return bag(*params)
    if category == 2:
        return sash(*params)
    if category == 3:
        return earring(*params)
    return arm_item(*params)


def lower_dress(n):
    neck, shape, color, trim = GOWNS[n]
    return gown_skirt(shape, color, trim)


# --- thumbnails ------------------------------------------------------------------------------------

THUMB = 124
TINTS = (P.ROSE, P.CORAL, P.SKY, P.LILAC, P.LEAF)


def _in_thumb(body, at, scale):
    """A bone-space drawing (y up) centred on `at` and scaled into the thumbnail."""
    c = THUMB / 2
    return S.group(body, transform="translate(%g %g) scale(%g %g) translate(%g %g)" % (c, c, scale, -scale,
                                                                                       -at[0], -at[1]))


def thumbnail(category, n):
    params = ITEMS[category][n]
    if category == 0:
        neck, shape, color, trim = params
        # the whole gown: the top above the skirt, as on her (the body bone is 0 over the skirt's)
        body = _skirt_body(shape, color, trim) + _top_body(neck, color, trim)
        art = _in_thumb(body, (0, -50), 0.34)
    elif category == 1:
        art = _in_thumb(_bag_body(*params), (0, -36), 1.15)
    elif category == 2:
        kind, _ = params
        on_shoulders = kind in ("capelet", "pearls", "boa", "collar")
        art = _in_thumb(_sash_body(*params), (0, 60) if on_shoulders else (0, -14), 0.75 if on_shoulders else 1.1)
    elif category == 3:
        one = _earring_body(*params)
        art = "".join(S.group(one, transform="translate(%g 30) scale(1.3)" % x) for x in (THUMB / 2 - 22, THUMB / 2 + 22))
    else:
        kind, _ = params
        if kind == "bouquet":
            art = _in_thumb(_arm_body(*params), (0, -58), 0.78)
        elif kind in ("glove", "lace"):
            art = _in_thumb(_arm_body(*params), (0, -37), 1.0)
        else:  # on a wrist, so that a bracelet reads as one
            wrist = S.rect(-11, -66, 22, 44, r=10, fill=P.SKIN, width=3)
            art = _in_thumb(wrist + _arm_body(*params), (0, -44), 2.2)
    return Wd.thumb_card(THUMB, TINTS[category], art)


def pictograms():
    dress = (S.path("M 40 22 L 60 22 L 62 44 L 80 78 L 20 78 L 38 44 Z", fill=P.WHITE, width=4) +
             S.rect(38, 40, 24, 7, r=3, fill=P.ROSE, width=3))
    handbag = (S.path("M 38 40 Q 50 16 62 40", fill="none", width=5) +
               S.rect(28, 38, 44, 34, r=8, fill=P.WHITE, width=4))
    ribbon = (S.path("M 50 46 L 24 30 L 24 62 Z M 50 46 L 76 30 L 76 62 Z", fill=P.WHITE, width=4) +
              S.circle(50, 46, 7, fill=P.ROSE, width=3))
    ears = (S.path("M 50 18 L 50 30", fill="none", width=4) +
            S.path("M 50 30 Q 66 54 50 74 Q 34 54 50 30 Z", fill=P.WHITE, width=4))
    flowers = "".join(S.circle(50 + 12 * math.cos(a * 1.257), 40 + 12 * math.sin(a * 1.257), 9, fill=P.WHITE, width=3)
                      for a in range(5)) + S.circle(50, 40, 6, fill=P.SUN, width=2.5) + \
        S.path("M 50 58 L 50 80", fill="none", width=5)
    return dress, handbag, ribbon, ears, flowers
