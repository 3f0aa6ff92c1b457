"""Drawings of the bride's and groom's parts, one SVG each, at one pixel per design unit.

Each function returns (svg_text, (w, h)). Colours are parameters so that a level can make a
variant (other hair, another gown) with the same shapes: kit_art.hair_front_bride(hair=P.HAIR_GOLD).
Coordinates inside the drawings are SVG ones (y down).
"""

from . import palette as P
from . import svg as S

W = P.OUTLINE_WIDTH


_doc = S.sized_doc


# --- heads and faces -------------------------------------------------------------------------

def head(skin=P.SKIN, cheek=P.CHEEK):
    """The face: a big soft oval with rosy cheeks and a button nose (eyes, brows, lips and ears
    are parts of their own, on their bones)."""
    face = "M 100 8 C 160 8 194 46 194 100 C 194 152 156 190 100 190 C 44 190 6 152 6 100 C 6 46 40 8 100 8 Z"
    return _doc(200, 198,
                S.path(face, fill=skin, width=W),
                S.ellipse(40, 140, 19, 12, fill=cheek, stroke=None, opacity=0.6),
                S.ellipse(160, 140, 19, 12, fill=cheek, stroke=None, opacity=0.6),
                S.path("M 95 126 Q 100 132 105 126", fill="none", width=3, stroke=P.darker(skin, 0.35)))


def eye(lashes=True, iris=P.EYE):
    """One big shiny eye (the other is the same picture flipped). Lashes for the bride."""
    body = [S.ellipse(22, 28, 15, 19, fill=iris, width=3),
            S.ellipse(22, 36, 10, 8, fill=P.mix(iris, P.LILAC, 0.55), stroke=None, opacity=0.8),
            S.circle(27, 21, 6, fill=P.WHITE, stroke=None),
            S.circle(16, 36, 3, fill=P.WHITE, stroke=None)]
    if lashes:
        body += [S.path("M 34 16 L 41 10", fill="none", width=3.5),
                 S.path("M 37 22 L 42.5 19", fill="none", width=3.5)]
    return _doc(46, 52, *body)


def skin_patch(cx, cy, rx, ry, skin=P.SKIN, solid=0.86, id_="patch"):
    """A patch of skin laid over a feature (the open eye under a shut one): solid to `solid` of
    its radii, its rim fading out, since a hard transparent edge shows as a dark ring once the
    sprite is scaled and filtered. Returns (shape, defs)."""
    defs = ('<radialGradient id="%s"><stop offset="%g" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (id_, solid, skin, skin))
    return S.ellipse(cx, cy, rx, ry, fill="url(#%s)" % id_, stroke=None), defs


def closed_eye(lashes=True):
    """A shut eye (a smiling arc), for blinks done by swapping or fading pictures."""
    body = [S.path("M 8 26 Q 22 38 36 26", fill="none", width=4.5)]
    if lashes:
        body.append(S.path("M 36 26 L 43 22", fill="none", width=3.5))
    return _doc(46, 52, *body)


def brow(color=P.HAIR_BROWN, thick=False):
    return _doc(36, 16, S.path("M 5 11 Q 17 2 31 7.5", fill="none", stroke=P.darker(color, 0.2),
                               width=7 if thick else 5))


def lips(color=P.LIP, smile_only=False):
    """A happy closed smile; the bride's is pink and full, the groom's a smile line."""
    if smile_only:
        return _doc(40, 22, S.path("M 8 7 Q 20 19 32 7", fill="none", width=4.5))
    d = "M 5 7 Q 20 5 35 7 Q 32 20 20 20 Q 8 20 5 7 Z"
    return _doc(40, 24, S.path(d, fill=color, width=3.5),
                S.path("M 8 8 Q 20 12 32 8", fill="none", width=2.5, stroke=P.darker(color, 0.3)),
                S.ellipse(24, 15, 5, 2.2, fill=P.WHITE, stroke=None, opacity=0.5))


def neck(skin=P.SKIN):
    """Hangs behind the head from the chin down into the collar."""
    return _doc(40, 44, S.rect(4, 2, 32, 40, r=10, fill=skin, width=W),
                S.path("M 8 10 Q 20 18 32 10", fill="none", stroke=P.SKIN_SHADE, width=4))


def ear(skin=P.SKIN):
    return _doc(30, 40, S.ellipse(15, 20, 11, 15, fill=skin, width=W),
                S.path("M 12 12 Q 19 20 12 28", fill="none", width=2.5, stroke=P.SKIN_SHADE))


# --- hair --------------------------------------------------------------------------------------

def hair_front_bride(hair=P.HAIR_BROWN):
    """Bangs swept to one side over the forehead, the crown of the head, and a flower crown."""
    hi = P.lighter(hair, 0.3)
    d = ("M 12 132 C 2 70 40 12 110 12 C 180 12 218 64 208 132 "
         "C 200 112 194 100 186 90 C 178 98 168 100 160 96 C 150 92 146 82 144 74 "
         "C 128 92 104 92 90 80 C 78 100 56 110 36 110 C 26 116 18 124 12 132 Z")
    flowers = []
    for x, y, c in ((62, 30, P.ROSE), (92, 16, P.BLUSH), (124, 14, P.ROSE), (154, 24, P.BLUSH)):
        flowers += [S.circle(x + dx, y + dy, 8, fill=c, width=2.5)
                    for dx, dy in ((0, -7), (7, -2), (4, 6), (-4, 6), (-7, -2))]
        flowers.append(S.circle(x, y, 4.5, fill=P.SUN, width=2))
    leaves = [S.ellipse(77, 24, 8, 4, fill=P.LEAF, width=2, transform="rotate(-20 77 24)"),
              S.ellipse(140, 18, 8, 4, fill=P.LEAF, width=2, transform="rotate(20 140 18)")]
    # The flower crown stands above the hair's box: a margin keeps it inside the picture.
    return _doc(220, 140,
                S.path(d, fill=hair, width=W),
                S.path("M 44 60 C 60 36 88 26 110 26", fill="none", stroke=hi, width=6, opacity=0.8),
                *leaves, *flowers, margin=6)


def hair_back_bride(hair=P.HAIR_BROWN):
    """Long hair falling behind the shoulders in two soft curls."""
    d = ("M 120 6 C 196 6 236 60 232 130 C 230 190 236 240 214 270 C 200 282 178 276 176 258 "
         "C 186 250 190 230 180 214 L 60 214 C 50 230 54 250 64 258 C 62 276 40 282 26 270 "
         "C 4 240 10 190 8 130 C 4 60 44 6 120 6 Z")
    return _doc(240, 284, S.path(d, fill=P.darker(hair, 0.08), width=W))


def veil(color=P.WHITE):
    """A light veil behind the hair, pinned under the flower crown, falling to the waist."""
    d = ("M 150 8 C 214 8 256 50 262 116 C 270 180 284 230 296 270 "
         "C 230 282 70 282 4 270 C 16 230 30 180 38 116 C 44 50 86 8 150 8 Z")
    return _doc(300, 284,
                S.path(d, fill=color, width=3, stroke=P.LAVENDER, opacity=0.9),
                S.path("M 64 120 C 58 180 50 226 36 264", fill="none", stroke=P.LAVENDER, width=2.5),
                S.path("M 236 120 C 242 180 250 226 264 264", fill="none", stroke=P.LAVENDER, width=2.5))


def hair_front_groom(hair=P.HAIR_DARK):
    """Short, tidy hair with a side parting and a little quiff."""
    hi = P.lighter(hair, 0.3)
    d = ("M 12 116 C 2 60 40 10 108 10 C 176 10 214 56 206 116 C 200 98 194 86 184 76 "
         "C 160 82 126 74 100 54 C 96 70 84 84 62 88 C 44 92 30 98 22 106 Z")
    return _doc(218, 124, S.path(d, fill=hair, width=W),
                S.path("M 128 30 C 150 26 172 36 182 52", fill="none", stroke=hi, width=6, opacity=0.8),
                S.path("M 100 54 C 104 40 112 28 124 22", fill="none", width=3, stroke=P.darker(hair, 0.3)))


def hair_back_groom(hair=P.HAIR_DARK):
    d = "M 106 6 C 176 6 210 54 206 110 L 196 140 L 16 140 L 6 110 C 2 54 36 6 106 6 Z"
    return _doc(212, 146, S.path(d, fill=P.darker(hair, 0.1), width=W))


# --- bodies ------------------------------------------------------------------------------------

def bodice(dress=P.IVORY, sash=P.BLUSH, skin=P.SKIN):
    """The gown's top: a sweetheart neckline, a neck, and a pink sash at the waist."""
    shade = P.mix(dress, P.LAVENDER, 0.25)
    chest = S.path("M 14 46 C 30 34 90 34 106 46 L 104 60 L 16 60 Z", fill=skin, width=W)
    top = S.path("M 14 52 C 26 46 44 48 60 60 C 76 48 94 46 106 52 C 110 70 100 92 92 102 "
                 "L 28 102 C 20 92 10 70 14 52 Z", fill=dress, width=W)
    return _doc(120, 116, chest, top,
                S.path("M 30 64 C 36 80 40 92 42 100", fill="none", stroke=shade, width=3),
                S.path("M 90 64 C 84 80 80 92 78 100", fill="none", stroke=shade, width=3),
                S.rect(24, 94, 72, 16, r=7, fill=sash, width=W),
                S.circle(60, 102, 7, fill=P.ROSE, width=3))


def gown_skirt(dress=P.IVORY, trim=P.BLUSH):
    """A big bell of a skirt with a scalloped hem and little hearts."""
    shade = P.mix(dress, P.LAVENDER, 0.3)
    d = ("M 110 6 L 170 6 C 200 60 250 120 270 176 "
         "C 258 190 240 190 230 180 C 218 194 196 194 186 182 C 174 196 152 196 140 184 "
         "C 128 196 106 196 94 182 C 84 194 62 194 50 180 C 40 190 22 190 10 176 "
         "C 30 120 80 60 110 6 Z")
    folds = [S.path(p, fill="none", stroke=shade, width=3) for p in
             ("M 120 24 C 106 80 86 130 72 176", "M 160 24 C 174 80 194 130 208 176",
              "M 140 30 L 140 180")]
    hearts = [S.path(S.heart_path(x, y, 6), fill=trim, stroke=None)
              for x, y in ((100, 110), (180, 110), (62, 156), (140, 140), (218, 156))]
    return _doc(280, 200, S.path(d, fill=dress, width=W), *folds, *hearts,
                S.path("M 24 168 C 100 150 180 150 256 168", fill="none", stroke=trim, width=5))


def bride_shoes(color=P.BLUSH):
    return _doc(120, 30, S.ellipse(34, 16, 22, 11, fill=color, width=W),
                S.ellipse(86, 16, 22, 11, fill=color, width=W))


def jacket(suit=P.NAVY, shirt=P.WHITE, tie=P.CHARCOAL, flower=P.ROSE):
    """The groom's suit jacket: white shirt front, bow tie, lapels, buttons and a buttonhole
    flower."""
    lapel = P.lighter(suit, 0.18)
    return _doc(128, 124,
                S.path("M 12 40 C 30 30 98 30 116 40 C 122 70 118 100 112 120 L 16 120 "
                       "C 10 100 6 70 12 40 Z", fill=suit, width=W),
                S.path("M 44 34 L 84 34 L 64 96 Z", fill=shirt, width=3.5),
                S.path("M 44 34 L 56 78 L 38 60 Z", fill=lapel, width=3.5),
                S.path("M 84 34 L 72 78 L 90 60 Z", fill=lapel, width=3.5),
                S.polygon([(48, 32), (64, 40), (48, 48)], fill=tie, width=3),
                S.polygon([(80, 32), (64, 40), (80, 48)], fill=tie, width=3),
                S.circle(64, 40, 4.5, fill=tie, width=2.5),
                S.circle(64, 102, 3.5, fill=P.OUTLINE, stroke=None),
                S.circle(64, 114, 3.5, fill=P.OUTLINE, stroke=None),
                *[S.circle(96 + dx, 56 + dy, 4.5, fill=flower, width=2)
                  for dx, dy in ((0, -4), (4, 1), (-4, 1))],
                S.circle(96, 56, 2.5, fill=P.SUN, stroke=None))


def trousers(suit=P.NAVY, shoes=P.CHARCOAL):
    return _doc(110, 196,
                S.path("M 12 6 L 98 6 L 96 176 L 60 176 L 56 60 L 54 60 L 50 176 L 14 176 Z",
                       fill=P.darker(suit, 0.08), width=W),
                S.ellipse(30, 180, 24, 12, fill=shoes, width=W),
                S.ellipse(80, 180, 24, 12, fill=shoes, width=W),
                S.ellipse(24, 176, 8, 3, fill=P.WHITE, stroke=None, opacity=0.4),
                S.ellipse(74, 176, 8, 3, fill=P.WHITE, stroke=None, opacity=0.4))


# --- arms and hands (drawn hanging down, the joint at the top) --------------------------------
#
# An arm is two tapered segments that meet at the elbow with the same width. The upper one ends
# in a round cap centred on the elbow; the forearm, drawn over it, is open at its top: its sides
# start at the elbow and a fill-only half-disc there hides the cap's outline inside the forearm.
# Bent any way, the outer side of the elbow keeps the cap's curve and the inner side a crease:
# one soft arm, no ball at the joint.

UPPER_ARM = (40, 84, (20, 16), 52)      # canvas w, h, the shoulder joint, the elbow below it
FOREARM = (30, 70, (15, 12), 46)        # canvas w, h, the elbow joint, the wrist below it


def joint_anchor(size):
    """The sprite anchor (x right, y up, as fractions) that puts a limb's joint on its bone."""
    w, h, (jx, jy), _ = size
    return (jx / w, (h - jy) / h)


def _segment_outline(cx, y0, y1, r0, r1, top=True):
    """A tapered capsule's outline from (cx, y0), half-width r0, down to (cx, y1), half-width r1;
    without its top arc when `top` is False."""
    d = "M %g %g L %g %g A %g %g 0 0 0 %g %g L %g %g" % (
        cx - r0, y0, cx - r1, y1, r1, r1, cx + r1, y1, cx + r0, y0)
    return d + (" A %g %g 0 0 0 %g %g Z" % (r0, r0, cx - r0, y0) if top else "")


def _upper_segment(size, r0, r1, fill):
    w, h, (jx, jy), length = size
    return S.path(_segment_outline(jx, jy, jy + length, r0, r1), fill=fill, width=W)


def _lower_segment(size, r0, r1, fill):
    """The segment that hangs from the elbow: filled over the upper one's cap, outlined from the
    elbow down. Its fill fades in just above the elbow: the picture's edge there lies over the
    upper arm, and a hard transparent edge would show as a dark seam once the sprite is turned
    and filtered. Returns (shapes, defs)."""
    w, h, (jx, jy), length = size
    cover, lap = r0 + W / 2, 5
    fade = ('<linearGradient id="lap" gradientUnits="userSpaceOnUse" x1="0" y1="%g" x2="0" y2="%g">'
            '<stop offset="0" stop-color="%s" stop-opacity="0"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>' % (jy - lap, jy - 0.5, fill, fill))
    shapes = (S.rect(jx - r0, jy - lap, 2 * r0, lap + 0.5, fill="url(#lap)", stroke=None) +
              S.path("M %g %g A %g %g 0 0 0 %g %g Z" % (jx - cover, jy, cover, cover, jx + cover, jy),
                     fill=fill, stroke=None) +
              S.path(_segment_outline(jx, jy, jy + length, r0, r1, top=False) + " Z", fill=fill,
                     stroke=None) +
              S.path(_segment_outline(jx, jy, jy + length, r0, r1, top=False), fill="none", width=W))
    return shapes, fade


ELBOW_BRIDE, ELBOW_GROOM = 9.5, 11     # half-widths where the two segments meet


def upper_arm_bride(dress=P.IVORY, skin=P.SKIN):
    """A soft skin arm, fuller at the shoulder, under a short puffed sleeve with a scalloped hem."""
    w, h, (jx, jy), _ = UPPER_ARM
    hem = 36
    sleeve = ("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g " % (
        jx - 14, hem, jx - 16, jy + 4, jx - 10, jy - 12, jx, jy - 12,
        jx + 10, jy - 12, jx + 16, jy + 4, jx + 14, hem) +
        " ".join("Q %g %g %g %g" % (x - 4, hem + 7, x - 8, hem) for x in (jx + 14, jx + 6, jx - 2)) +
        " Z")
    pleat = P.mix(dress, P.LAVENDER, 0.6)
    return _doc(w, h, _upper_segment(UPPER_ARM, 12, ELBOW_BRIDE, skin),
                S.path(sleeve, fill=dress, width=W),
                S.path("M %g %g Q %g %g %g %g" % (jx - 8, jy - 4, jx - 2, jy - 9, jx + 5, jy - 8),
                       fill="none", stroke=P.WHITE, width=3, opacity=0.7),
                *[S.path("M %g %g L %g %g" % (x, hem - 7, x, hem - 1), fill="none", stroke=pleat,
                         width=2.5) for x in (jx - 6, jx + 2)])


def upper_arm_groom(suit=P.NAVY):
    """A suit sleeve, broad at the shoulder, with a seam line."""
    w, h, (jx, jy), length = UPPER_ARM
    return _doc(w, h, _upper_segment(UPPER_ARM, 13, ELBOW_GROOM, suit),
                S.path("M %g %g Q %g %g %g %g" % (jx + 5, jy + 4, jx + 6, jy + 24, jx + 4, jy + length - 8),
                       fill="none", stroke=P.lighter(suit, 0.18), width=3))


def forearm_bride(skin=P.SKIN):
    """The forearm, slimming to the wrist."""
    w, h, _, _ = FOREARM
    arm, defs = _lower_segment(FOREARM, ELBOW_BRIDE, 7.5, skin)
    return _doc(w, h, arm, defs=defs)


def forearm_groom(suit=P.NAVY, cuff=P.WHITE):
    """A sleeve with a white cuff showing at the wrist."""
    w, h, (jx, jy), length = FOREARM
    y = jy + length
    arm, defs = _lower_segment(FOREARM, ELBOW_GROOM, 9, suit)
    return _doc(w, h, arm,
                S.path("M %g %g L %g %g A 9 9 0 0 0 %g %g L %g %g Z" % (
                    jx - 9.2, y - 6, jx - 9, y, jx + 9, y, jx + 9.2, y - 6),
                    fill=cuff, width=3.5), defs=defs)


def hand(skin=P.SKIN):
    """A round mitten of a hand with a thumb. Joint (the wrist): (17, 6)."""
    return _doc(34, 36, S.ellipse(23, 16, 6, 9, fill=skin, width=3.5, transform="rotate(-25 23 16)"),
                S.ellipse(16, 20, 12, 13, fill=skin, width=W))
