"""Reusable pieces of the house style: chunky round buttons, cards, progress bars, pictograms.

All drawn in a 100 × 100 space (cards: their own size), to be rendered at any pixel size.
"""

from . import kit
from . import palette as P
from . import svg as S

# The rounded display face of titles and lettering.
DISPLAY_FONT = "Leckerli One"


def sticker_lettering(x, y, words, size, face, edge, edge_width, outline_width, drop):
    """Display-font lettering in the house sticker style: a thick plum outline, the same outline
    again `drop` lower for depth, and the `face` on top with a thin `edge` of its own."""
    def layer(dy, fill, stroke, width):
        return S.text(x, y + dy, words, size=size, font=DISPLAY_FONT, weight="normal",
                      fill=fill, stroke=stroke, width=width)
    return "\n".join((layer(drop, P.OUTLINE, P.OUTLINE, outline_width),
                      layer(0, P.OUTLINE, P.OUTLINE, outline_width),
                      layer(0, face, edge, edge_width)))


def round_button(color, *pictogram):
    """A bright, chunky round button: a darker rim below, a glossy face, a white pictogram
    (drawn in the 100 × 100 space, centred on (50, 47)). `color` is a key of BUTTON_COLORS."""
    face, rim = P.BUTTON_COLORS[color]
    # The rim hangs 6 units lower than the face: looked at 3 units down, the whole button
    # sits centred with a margin all round.
    return S.doc(100, 100,
                 S.circle(50, 53, 44, fill=rim, width=5),
                 S.circle(50, 47, 40, fill=face, stroke=None),
                 S.path("M 14 44 A 36 36 0 0 1 86 44", fill="none", stroke=P.lighter(face, 0.45),
                        width=5, opacity=0.8),
                 S.gloss(36, 28, 16, 8, opacity=0.5),
                 *pictogram, view="0 3 100 100")


def outlined_stroke(d, width=10, color=P.WHITE, outline=P.OUTLINE):
    """A thick line in `color` with a dark outline around it (arcs, waves, stems)."""
    return (S.path(d, fill="none", stroke=outline, width=width + 6) +
            S.path(d, fill="none", stroke=color, width=width))


def house(fill=P.WHITE):
    return (S.polygon([(50, 18), (80, 44), (72, 44), (72, 74), (28, 74), (28, 44), (20, 44)],
                      fill=fill, width=4) +
            S.rect(43, 54, 14, 20, r=3, fill=P.SUN, width=3))


def arrow_right(fill=P.WHITE):
    return S.polygon([(24, 38), (50, 38), (50, 22), (80, 47), (50, 72), (50, 56), (24, 56)],
                     fill=fill, width=4)


def camera(fill=P.WHITE):
    return (S.rect(38, 24, 24, 12, r=3, fill=fill, width=4) +
            S.rect(20, 32, 60, 40, r=9, fill=fill, width=4) +
            S.circle(50, 52, 13, fill=P.SKY, width=4) +
            S.circle(46, 48, 4, fill=P.WHITE, stroke=None) +
            S.circle(70, 40, 3.5, fill=P.ROSE, stroke=None))


def replay(fill=P.WHITE):
    arc = "M 70 36 A 23 23 0 1 0 72 58"
    return outlined_stroke(arc, 10, fill) + S.polygon([(80, 20), (80, 44), (58, 40)], fill=fill,
                                                      width=4)


def speaker(on=True, fill=P.WHITE):
    body = S.polygon([(22, 38), (36, 38), (54, 22), (54, 72), (36, 56), (22, 56)], fill=fill,
                     width=4)
    if on:
        return (body + outlined_stroke("M 63 38 Q 69 47 63 56", 6, fill) +
                outlined_stroke("M 71 29 Q 83 47 71 65", 6, fill))
    red = "#e8304a"
    cross = (outlined_stroke("M 62 37 L 82 57", 8, red) + outlined_stroke("M 82 37 L 62 57", 8, red))
    return body + cross


def door_out(fill=P.WHITE):
    """An open door with an arrow going out of it: leaving."""
    return (S.rect(22, 18, 34, 58, r=4, fill=P.darker(P.PEACH, 0.35), width=4) +
            S.polygon([(22, 18), (40, 26), (40, 84), (22, 76)], fill=fill, width=4) +
            S.circle(35, 52, 3, fill=P.OUTLINE, stroke=None) +
            S.polygon([(50, 40), (66, 40), (66, 30), (84, 47), (66, 64), (66, 54), (50, 54)],
                      fill=fill, width=4))


def heart(fill=P.WHITE):
    """A plump heart: staying, liking it here."""
    return (S.path(S.heart_path(50, 48, 27), fill=fill, width=4) +
            S.ellipse(38, 36, 6, 4, fill=P.WHITE, stroke=None, opacity=0.6))


def star(fill=P.SUN):
    """A five-pointed star with a shine."""
    return (S.polygon(S.star_points(50, 50, 34, 15), fill=fill, width=4) +
            S.ellipse(42, 38, 6, 4, fill=P.WHITE, stroke=None, opacity=0.7))


def card(w, h, fill=P.CREAM, r=36, rim=None):
    """A soft rounded panel with a darker lower rim, like a sticker on the screen."""
    rim = rim or P.darker(fill, 0.12)
    return (S.rect(6, 12, w - 12, h - 18, r=r, fill=rim, width=5) +
            S.rect(6, 6, w - 12, h - 20, r=r, fill=fill, width=5))


# The one pointing hand of the game (the map's, the phone's, the contract's, the idle hint's):
# drawn pointing up in a 100 × 124 space, the index fingertip at HAND_TIP. Turn it with a
# transform (or the sprite's rotation) to point elsewhere.
HAND_SIZE = (100, 124)
HAND_TIP = (50, 3)


def pointing_hand(cuff=P.ROSE, frill=P.WHITE):
    """A chubby cartoon hand, the index finger straight up: one rounded fist (the curled
    fingers shown by two soft creases, not drawn one by one), the thumb folded across it, and
    a frilly cuff."""
    skin, shade = P.SKIN, P.SKIN_SHADE
    return "".join((
        S.rect(39, 3, 22, 62, r=11, fill=skin, width=4.5),
        S.path("M 38 46 C 30 46 24 54 24 66 L 24 80 C 24 96 36 104 52 104 C 70 104 80 94 80 78 "
               "L 80 60 C 80 50 74 44 66 46 C 62 42 58 42 56 46 L 56 50 L 44 50 Z",
               fill=skin, width=4.5),
        S.rect(41.5, 40, 17, 14, fill=skin, stroke=None),
        S.path("M 62 56 C 68 58 72 62 74 66", fill="none", stroke=shade, width=3.5),
        S.path("M 60 70 C 66 72 71 76 74 80", fill="none", stroke=shade, width=3.5),
        S.path("M 26 70 C 30 62 42 62 52 68 C 58 72 56 80 48 80 C 40 80 32 78 26 80 Z",
               fill=skin, width=4.5),
        S.ellipse(46, 12, 5, 3.5, fill=P.WHITE, stroke=None, opacity=0.75),
        S.ellipse(34, 90, 7, 4, fill=P.CHEEK, stroke=None, opacity=0.45),
        S.rect(22, 98, 58, 24, r=9, fill=cuff, width=4),
        S.path("M 22 103 Q 29 93 36 101 Q 44 93 51 101 Q 58 93 66 101 Q 73 93 80 103 Z",
               fill=frill, width=3),
        "".join(S.circle(x, 113, 2.6, fill=P.WHITE, stroke=None) for x in (36, 51, 66))))


def hand_doc(width, height, angle=0, cuff=P.ROSE, tip_at=None, scale=None):
    """The pointing hand on a canvas of its own, turned by `angle` degrees (clockwise; 180
    points down), its fingertip at `tip_at` (default: the top centre, or the bottom centre when
    pointing down), drawn at `scale` (default: as big as the canvas holds)."""
    w, h = HAND_SIZE
    if tip_at is None:
        tip_at = (width / 2, height - 4) if abs(angle) == 180 else (width / 2, 4)
    tx, ty = HAND_TIP
    # A margin of 4 all round keeps the fingertip and the cuff inside the canvas.
    s = scale or (min(width - 8, height - 8) / max(w, h) if abs(angle) not in (0, 180)
                  else min((width - 8) / w, (height - 8) / h))
    body = S.group(pointing_hand(cuff),
                   transform="translate(%g %g) rotate(%g) scale(%g) translate(%g %g)" % (
                       tip_at[0], tip_at[1], angle, s, -tx, -ty))
    return S.doc(width, height, body)


def portrait_medallion(who, cx, cy, s, ring=P.LEMON):
    """A character as the game draws them (the kit's face), on a soft round medallion: the
    shapes, and the clip path they need in the document's defs."""
    r = 150 * s
    clip = "m%d" % int(cx)
    shapes = (S.circle(cx, cy + 20 * s, r, fill=ring, width=4) +
              S.circle(cx, cy + 20 * s, r - 14 * s, fill=P.lighter(P.ROSE, 0.55), stroke=None) +
              S.group(kit.portrait(who, cx, cy, s), clip_path="url(#%s)" % clip) +
              S.circle(cx, cy + 20 * s, r - 14 * s, fill="none", width=4))
    defs = '<clipPath id="%s"><circle cx="%g" cy="%g" r="%g"/></clipPath>' % (clip, cx, cy + 20 * s, 136 * s)
    return shapes, defs

