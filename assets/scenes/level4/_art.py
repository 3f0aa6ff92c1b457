"""Level 4's drawings: the wash salon, the basin and the reclining chair, the bride's hair dry and
wet, the foam, water and treatment laid over it, the steamer and what the tools pour and blow.

Each returns (svg_text, (w, h)), y down. Hair is drawn once and varied by `wet`: dry hair is a
warm brown, full and wavy with a golden shine; wet hair is a deep glossy brown, combed flat and
sleek in soft waves, with white shine and drops at its tips, so that the two read apart at a
glance and the wet one still reads as her own hair.
"""

from lib import kit_art, palette as P, svg as S

_doc = S.sized_doc

DRY = P.HAIR_BROWN
WET = P.darker(P.HAIR_BROWN, 0.3)
WET_SHINE = P.lighter(P.HAIR_BROWN, 0.25)
FOAM_SHADE = P.mix(P.WHITE, P.SKY, 0.35)
OIL = "#f2b544"
TREAT = P.mix(P.ROSE, P.PEACH, 0.45)
WATER = P.BLUE

# The crown of the head: its picture sits on the hair bone (the head's middle) at CROWN_AT.
CROWN = (230, 150)
CROWN_AT = (0, 52)        # its fringe ends above her eyes
# A side lock: its picture hangs from its top centre.
LOCK = (96, 250)
LOCK_SHOWN = (70, 150)   # its picture's size: the lock is drawn long and squeezed to this


def _drop(x, y, s=1.0, fill=WATER, width=2.5):
    return S.path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
        x, y - 12 * s, x + 8 * s, y - 2 * s, x + 8 * s, y + 8 * s, x, y + 8 * s,
        x - 8 * s, y + 8 * s, x - 8 * s, y - 2 * s, x, y - 12 * s), fill=fill, width=width)


# --- hair ----------------------------------------------------------------------------------------

CROWN_MARGIN = 18     # the dry waves rise above and beside the crown's box


# the wet crown's outline: combed flat, the fringe in three soft points
WET_CROWN = ("M 16 140 C 8 70 50 22 115 22 C 180 22 222 70 214 140 C 200 118 186 104 170 98 "
             "C 150 106 130 104 115 96 C 100 104 80 106 60 98 C 44 104 30 118 16 140 Z")


def crown(wet=False):
    """The hair over the top of the head, from brow to brow: dry it is a fluffy cloud of waves,
    wet it lies flat and smooth against the head."""
    w, h = CROWN
    hair = WET if wet else DRY
    shade, light = P.darker(hair, 0.2), P.lighter(hair, 0.35 if not wet else 0.2)
    if wet:
        d = WET_CROWN
        strands = [S.path(p, fill="none", stroke=shade, width=3) for p in
                   ("M 62 40 C 48 64 50 84 38 104 S 30 124 30 128", "M 112 30 C 104 52 118 70 110 92",
                    "M 168 40 C 182 64 180 84 192 104 S 200 124 200 128", "M 88 32 C 74 56 84 74 70 96",
                    "M 140 32 C 154 56 146 74 160 96")]
        shine = [S.path("M 50 78 C 60 52 84 38 110 34", fill="none", stroke=WET_SHINE, width=7, opacity=0.8),
                 S.path("M 56 70 C 66 52 82 42 100 38", fill="none", stroke=P.WHITE, width=4, opacity=0.85),
                 S.path("M 150 42 C 170 50 184 64 190 80", fill="none", stroke=WET_SHINE, width=6, opacity=0.7)]
        drops = [_drop(x, y, 0.7) for x, y in ((40, 128), (190, 126))]
        return _doc(w, h, S.path(d, fill=hair, width=4), *strands, *shine, *drops)
    bumps = "".join("C %g %g %g %g %g %g " % (x - 18, y - 30, x + 18, y - 30, x + 24, y)
                    for x, y in ((24, 40), (72, 14), (122, 8), (172, 18), (214, 46)))
    d = ("M 8 132 C -4 90 0 54 24 40 " + bumps +
         "C 238 80 234 110 222 136 C 208 116 196 106 182 100 C 172 112 156 116 144 110 "
         "C 130 120 104 120 92 108 C 78 118 60 116 50 104 C 34 108 20 118 8 132 Z")
    waves = [S.path(p, fill="none", stroke=shade, width=3) for p in
             ("M 40 60 Q 52 50 64 60 T 88 60", "M 120 36 Q 132 26 144 36 T 168 36",
              "M 150 80 Q 162 70 174 80 T 198 80", "M 70 90 Q 82 80 94 90 T 118 90")]
    shine = [S.path("M 46 78 C 58 50 84 34 112 30", fill="none", stroke=light, width=8, opacity=0.85),
             S.path("M 158 34 C 176 40 190 52 198 66", fill="none", stroke=P.HAIR_GOLD, width=5,
                    opacity=0.7)]
    return _doc(w, h, S.path(d, fill=hair, width=4), *waves, *shine)


def lock(wet=False, right=False):
    """A long lock falling from the crown: dry, a soft wavy lock that fans out at its end; wet, a
    narrow sleek rope of clumped strands that drips."""
    w, h = LOCK
    hair = WET if wet else DRY
    shade = P.darker(hair, 0.2)
    cx = w / 2
    if wet:
        # a heavy wet lock: it hangs straighter than the dry one but in soft waves, narrowing to
        # a dripping point
        d = ("M %g 6 C %g 60 %g 110 %g 150 C %g 186 %g 206 %g 232 C %g 240 %g 240 %g 230 "
             "C %g 204 %g 184 %g 150 C %g 110 %g 60 %g 6 Z" % (
                 cx - 32, cx - 40, cx - 24, cx - 30, cx - 36, cx - 20, cx - 8, cx - 2, cx + 6, cx + 10,
                 cx + 22, cx + 34, cx + 28, cx + 22, cx + 38, cx + 32))
        body = [S.path(d, fill=hair, width=4),
                S.path("M %g 16 C %g 70 %g 110 %g 150 S %g 210 %g 224" % (cx - 6, cx - 16, cx + 4, cx - 6, cx + 2, cx - 2),
                       fill="none", stroke=shade, width=3),
                S.path("M %g 16 C %g 70 %g 110 %g 150 S %g 200 %g 214" % (cx + 14, cx + 6, cx + 22, cx + 14, cx + 12, cx + 6),
                       fill="none", stroke=shade, width=3),
                S.path("M %g 24 C %g 70 %g 100 %g 140" % (cx - 18, cx - 26, cx - 14, cx - 20), fill="none",
                       stroke=WET_SHINE, width=8, opacity=0.8),
                S.path("M %g 30 C %g 66 %g 90 %g 118" % (cx - 18, cx - 24, cx - 14, cx - 18), fill="none",
                       stroke=P.WHITE, width=3.5, opacity=0.85),
                _drop(cx + 2, 242, 0.6)]
    else:
        d = ("M %g 6 C %g 60 %g 120 %g 170 C %g 200 %g 222 %g 238 C %g 228 %g 236 %g 240 "
             "C %g 232 %g 226 %g 236 C %g 216 %g 196 %g 168 C %g 120 %g 60 %g 6 Z" % (
                 cx - 30, cx - 40, cx - 26, cx - 40, cx - 46, cx - 40, cx - 30, cx - 20, cx - 10, cx,
                 cx + 10, cx + 18, cx + 30, cx + 42, cx + 46, cx + 40, cx + 26, cx + 40, cx + 30))
        body = [S.path(d, fill=hair, width=4),
                S.path("M %g 20 Q %g 70 %g 120 T %g 220" % (cx - 4, cx + 14, cx - 6, cx - 2), fill="none",
                       stroke=shade, width=3),
                S.path("M %g 30 Q %g 80 %g 130 T %g 210" % (cx + 16, cx + 28, cx + 12, cx + 20), fill="none",
                       stroke=shade, width=3),
                S.path("M %g 26 Q %g 70 %g 110" % (cx - 18, cx - 28, cx - 20), fill="none",
                       stroke=P.lighter(hair, 0.35), width=7, opacity=0.85)]
    shown_w, shown_h = LOCK_SHOWN
    g = S.group("".join(body), transform="scale(%g %g)" % (shown_w / w, shown_h / h))
    if right:
        g = S.group(g, transform="translate(%g 0) scale(-1 1)" % shown_w)
    return _doc(shown_w, shown_h, g)


# --- what lies over the hair -----------------------------------------------------------------------

def foam():
    """A heap of shampoo foam over the crown: white bubbles of all sizes, a few in the air."""
    w, h = 250, 190
    bubbles = ((30, 140, 22), (60, 108, 28), (100, 84, 32), (146, 80, 34), (188, 96, 30),
               (220, 130, 22), (80, 136, 24), (126, 124, 28), (172, 132, 26), (40, 172, 14),
               (210, 168, 14), (112, 160, 16), (154, 162, 14))
    air = ((70, 40, 10), (120, 26, 12), (176, 38, 9), (206, 64, 7), (40, 70, 7))
    parts = [S.circle(x, y, r, fill=P.WHITE, width=3) for x, y, r in bubbles]
    parts += [S.circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill=FOAM_SHADE, stroke=None) for x, y, r in bubbles[:9]]
    parts += [S.circle(x, y, r, fill=P.WHITE, width=2.5, opacity=0.9) for x, y, r in air]
    parts += [S.circle(x - r * 0.3, y - r * 0.3, r * 0.3, fill=P.SKY, stroke=None) for x, y, r in air]
    return _doc(w, h, *parts)


def wet_sheen():
    """Water on the hair: the crown soaked dark and glossy, bright streaks of shine across it and
    drops running off its edge into the basin."""
    w, h = CROWN
    film = S.path(WET_CROWN, fill=WET, stroke=P.OUTLINE, width=4, opacity=0.94)
    combed = [S.path(p, fill="none", stroke=P.darker(WET, 0.25), width=3) for p in
              ("M 64 38 C 50 62 52 84 40 106", "M 114 28 C 106 52 120 72 112 98", "M 166 38 C 180 62 178 84 190 106")]
    streaks = [S.path(p, fill="none", stroke=WET_SHINE, width=7, opacity=0.8) for p in
               ("M 44 92 C 56 60 82 44 110 40", "M 150 44 C 172 52 188 68 196 88")]
    streaks += [S.path(p, fill="none", stroke=P.WHITE, width=4, opacity=0.95) for p in
                ("M 50 84 C 60 60 80 48 104 44", "M 158 50 C 174 58 184 68 190 80")]
    drops = [_drop(x, y, s) for x, y, s in ((30, 132, 0.8), (70, 112, 0.7), (160, 112, 0.7), (200, 132, 0.8),
                                            (116, 110, 0.6))]
    return _doc(w, h, film, *combed, *streaks, *drops)


def treatment():
    """The hair mask worked in: a glossy peach-pink cream over the crown, with sparkles."""
    w, h = 250, 190
    d = ("M 16 150 C 6 76 52 24 125 24 C 198 24 244 76 234 150 C 214 132 196 126 180 128 "
         "C 164 140 146 142 125 134 C 104 142 86 140 70 128 C 54 126 36 132 16 150 Z")
    sparkles = [S.polygon(S.star_points(x, y, 11, 4, n=4), fill=P.WHITE, width=2) for x, y in
                ((64, 62), (168, 50), (200, 104), (106, 100))]
    return _doc(w, h, S.path(d, fill=TREAT, width=4, opacity=0.92),
                S.path("M 44 96 C 56 64 86 46 118 42", fill="none", stroke=P.WHITE, width=9, opacity=0.7),
                S.path("M 80 120 Q 100 108 120 120 T 160 120", fill="none", stroke=P.darker(TREAT, 0.15),
                       width=3),
                *sparkles)


def closed_eye():
    """A shut eye that covers the open one: a patch of skin under a smiling lid with lashes."""
    patch, defs = kit_art.skin_patch(22, 28, 21, 23.8)
    return _doc(46, 52, patch,
                S.path("M 6 28 Q 22 42 38 28", fill="none", width=4.5),
                S.path("M 36 31 L 43 26", fill="none", width=3.5), defs=defs)


# --- the salon -------------------------------------------------------------------------------------

WINDOW = (262, 122, 64)      # the window's middle and radius on the wall, y down


def wall():
    """A mint-tiled wash corner: tiles up to a shelf with towels and bottles, a round window of
    sky, a floor of warm boards."""
    w, h = 640, 960
    tiles = "".join(S.rect(x, y, 78, 78, r=8, fill=P.mix(P.MINT, P.WHITE, 0.35 if (x // 80 + y // 80) % 2 else 0.15),
                           stroke=P.mix(P.MINT, P.OUTLINE, 0.25), width=2)
                    for x in range(0, 640, 80) for y in range(250, 720, 80))
    boards = "".join(S.rect(0, y, 640, 40, fill=P.mix(P.PEACH, P.CORAL, 0.15 * (i % 2)), stroke=None)
                     for i, y in enumerate(range(720, 960, 40)))
    shelf = [S.rect(330, 148, 290, 18, r=6, fill=P.mix(P.PEACH, P.CORAL, 0.3), width=3),
             S.rect(350, 96, 56, 52, r=10, fill=P.ROSE, width=3), S.rect(350, 110, 56, 8, fill=P.WHITE, stroke=None),
             S.rect(412, 90, 56, 58, r=10, fill=P.SKY, width=3), S.rect(412, 104, 56, 8, fill=P.WHITE, stroke=None),
             S.rect(488, 84, 30, 64, r=10, fill=P.LILAC, width=3), S.rect(494, 70, 18, 16, r=4, fill=P.ROSE, width=3),
             S.rect(530, 100, 26, 48, r=9, fill=P.SUN, width=3), S.rect(536, 88, 14, 14, r=4, fill=P.LEAF, width=3),
             S.rect(566, 92, 36, 56, r=12, fill=P.MINT, width=3)]
    # the round window stands clear of the buttons at the top left
    wx, wy, wr = WINDOW
    frame = P.mix(P.PEACH, P.CORAL, 0.3)
    window = [S.circle(wx, wy, wr, fill=P.mix(P.SKY, P.WHITE, 0.3), width=8, stroke=frame),
              S.ellipse(wx - 24, wy - 10, 26, 10, fill=P.WHITE, stroke=None),
              S.ellipse(wx + 22, wy + 18, 20, 8, fill=P.WHITE, stroke=None),
              S.path("M %g %g L %g %g M %g %g L %g %g" % (wx, wy - wr, wx, wy + wr, wx - wr, wy, wx + wr, wy),
                     fill="none", stroke=frame, width=6),
              S.circle(wx, wy, wr, fill="none", stroke=P.OUTLINE, width=3)]
    return S.doc(w, h, S.rect(0, 0, 640, 260, fill=P.mix(P.LAVENDER, P.WHITE, 0.45), stroke=None),
                 *window, *shelf, tiles, S.rect(0, 704, 640, 18, fill=P.WHITE, width=3), boards)


COUNTER_RISE = 40


def counter():
    """The wash counter at the front on which the tools wait: a top with a rounded lip, a cabinet
    of three doors with knobs on a plinth, rolled towels and a little plant on its top."""
    w, h = 660, 250
    wood, top = P.mix(P.LAVENDER, P.WHITE, 0.25), P.mix(P.LILAC, P.WHITE, 0.35)
    panel = P.mix(P.LAVENDER, P.WHITE, 0.45)
    doors = "".join(S.rect(x, 72, 196, 150, r=16, fill=panel, stroke=P.mix(P.LAVENDER, P.OUTLINE, 0.3), width=3) +
                    S.rect(x + 14, 86, 168, 122, r=10, fill="none", stroke=P.lighter(panel, 0.5), width=3)
                    for x in (20, 232, 444))
    knobs = "".join(S.circle(x, 148, 8, fill=P.SUN, width=3) + S.circle(x - 2, 146, 2.5, fill=P.WHITE, stroke=None)
                    for x in (200, 252, 624))
    towels = "".join(S.rect(x, 6, 54, 30, r=15, fill=c, width=3) +
                     S.circle(x + 40, 21, 9, fill=P.lighter(c, 0.35), width=2.5)
                     for x, c in ((20, P.SKY), (46, P.BLUSH)))
    plant = (S.path("M 596 8 C 580 -10 586 -26 600 -30 C 604 -16 604 -4 598 8 Z", fill=P.LEAF, width=3) +
             S.path("M 604 8 C 616 -12 632 -12 638 -6 C 630 4 618 8 604 8 Z", fill=P.LEAF, width=3) +
             S.path("M 584 8 L 620 8 L 614 36 L 590 36 Z", fill=P.CORAL, width=3))
    body = (S.rect(-10, 40, 680, 230, r=0, fill=wood, width=5),
            doors, knobs,
            S.rect(-10, 228, 680, 40, fill=P.darker(wood, 0.12), width=4),
            S.rect(-10, 28, 680, 30, r=14, fill=top, width=5),
            S.path("M 10 36 L 650 36", fill="none", stroke=P.WHITE, width=4, opacity=0.7))
    # the towels and the plant stand on the top: the picture reaches COUNTER_RISE above it
    return S.doc(w, h + COUNTER_RISE, *body, S.group(towels + plant, transform="translate(0 -8)"),
                 view="0 %d %d %d" % (-COUNTER_RISE, w, h + COUNTER_RISE)), (w, h + COUNTER_RISE)


def chair():
    """The reclining wash chair, drawn lying the way it stands: a long padded back rising to the
    left, the seat and the leg rest to the right, on a round foot."""
    w, h = 560, 300
    pad, dark = P.ROSE, P.darker(P.ROSE, 0.15)
    return _doc(w, h,
                S.path("M 300 200 L 330 270 L 250 270 L 270 200 Z", fill=P.GREY, width=4),
                S.ellipse(290, 276, 110, 18, fill=P.darker(P.GREY, 0.15), width=4),
                S.path("M 20 92 C 10 70 26 52 48 58 L 330 150 L 540 140 C 560 140 562 178 540 182 "
                       "L 320 204 L 40 130 C 22 124 24 104 20 92 Z", fill=dark, width=4),
                S.path("M 40 80 C 34 64 48 56 62 62 L 326 140 L 530 130 C 546 130 548 156 532 160 "
                       "L 322 178 L 52 106 C 38 102 44 92 40 80 Z", fill=pad, width=4),
                S.path("M 80 90 L 300 154", fill="none", stroke=P.lighter(pad, 0.4), width=6, opacity=0.8))


def basin_back():
    """The wash basin's bowl seen from the front, its inside, and the tap."""
    w, h = 280, 200
    return _doc(w, h,
                S.path("M 20 70 C 20 150 70 190 140 190 C 210 190 260 150 260 70 Z", fill=P.WHITE, width=5),
                S.ellipse(140, 70, 120, 34, fill=P.mix(P.SKY, P.WHITE, 0.4), width=5),
                S.ellipse(140, 78, 96, 22, fill=P.mix(P.SKY, P.WHITE, 0.1), stroke=None),
                S.path("M 236 58 L 236 18 Q 236 8 222 8 L 196 8", fill="none", stroke=P.OUTLINE, width=14),
                S.path("M 236 58 L 236 18 Q 236 8 222 8 L 196 8", fill="none", stroke=P.GREY, width=8),
                S.circle(236, 56, 10, fill=P.GREY, width=4))


def basin_front():
    """The front of the bowl, in front of the hair that hangs into it, on its pedestal, with the
    ledge the sponge waits on."""
    w, h = 280, 360
    return _doc(w, h,
                S.path("M 20 40 C 24 120 70 160 140 160 C 210 160 256 120 260 40 C 230 70 190 80 140 80 "
                       "C 90 80 50 70 20 40 Z", fill=P.WHITE, width=5),
                S.path("M 60 60 C 72 110 100 130 140 132", fill="none", stroke=P.SKY, width=8, opacity=0.6),
                S.rect(104, 156, 72, 200, r=12, fill=P.WHITE, width=5),
                S.rect(104, 156, 72, 16, fill=P.GREY, stroke=None, opacity=0.5),
                S.path("M 14 106 L 164 106 L 154 124 L 24 124 Z", fill=P.SKY, width=4))


# --- the tools ---------------------------------------------------------------------------------------

def sponge_puff():
    """The foam puff: a round pink sponge crowned with bubbles, made to rub shampoo into foam."""
    w, h = 120, 100
    holes = "".join(S.ellipse(x, y, 5, 3.5, fill=P.darker(P.BLUSH, 0.2), stroke=None)
                    for x, y in ((36, 62), (62, 74), (86, 60), (52, 84), (78, 86)))
    return _doc(w, h, S.ellipse(60, 68, 50, 28, fill=P.BLUSH, width=4), holes,
                *[S.circle(x, y, r, fill=P.WHITE, width=3) for x, y, r in
                  ((34, 40, 14), (56, 30, 17), (82, 36, 14), (100, 48, 9), (20, 52, 8))],
                S.circle(52, 24, 4, fill=P.SKY, stroke=None))


def stream(color, w=26, h=220, opacity=0.9):
    """A falling stream (shampoo or water), widest at the top, with a shine down its middle."""
    return _doc(w, h, S.path("M 4 0 L %g 0 C %g %g %g %g %g %g L %g %g C %g %g 4 %g 4 0 Z" % (
        w - 4, w - 4, h * 0.5, w * 0.7, h * 0.8, w * 0.62, h - 4, w * 0.38, h - 4, w * 0.3, h * 0.8, h * 0.5),
        fill=color, width=3, opacity=opacity),
        S.path("M %g 10 L %g %g" % (w * 0.45, w * 0.45, h - 30), fill="none", stroke=P.WHITE, width=3, opacity=0.7))


def drop(color):
    return _doc(28, 34, _drop(14, 18, 1.15, fill=color, width=3), S.gloss(11, 17, 3, 4, opacity=0.8))


def spray():
    """Water running from the shower head: a fan of thin streams and drops."""
    w, h = 150, 200
    lines = "".join(S.path("M %g 6 L %g %g" % (x0, x1, h - 20), fill="none", stroke=WATER, width=5, opacity=0.85)
                    for x0, x1 in ((50, 18), (62, 48), (75, 75), (88, 102), (100, 132)))
    light = "".join(S.path("M %g 10 L %g %g" % (x0, x1, h - 40), fill="none", stroke=P.WHITE, width=2, opacity=0.9)
                    for x0, x1 in ((62, 48), (88, 102)))
    drops = "".join(_drop(x, y, 0.55) for x, y in ((20, 186), (60, 190), (104, 188), (136, 182), (78, 172)))
    return _doc(w, h, lines, light, drops)


def air_puffs():
    """Warm air out of the dryer: curling coral and sun-yellow wisps, spreading to the left."""
    w, h = 180, 130
    wisps = [S.path("M 176 %g C 150 %g 130 %g 100 %g S 40 %g 10 %g" % (y, y - 16, y + 16, y, y - 18, y + dy),
                    fill="none", stroke=c, width=7, opacity=0.85)
             for y, dy, c in ((30, -6, P.CORAL), (64, 0, P.SUN), (98, 8, P.CORAL))]
    return _doc(w, h, *wisps)


def steam_puff():
    """A soft white cloud of steam."""
    return _doc(120, 90, S.path("M 20 70 C 0 70 0 40 24 40 C 22 14 60 6 70 28 C 80 10 116 18 104 46 "
                                "C 124 50 118 78 98 76 C 90 88 30 88 20 70 Z", fill=P.WHITE, width=3,
                                stroke=P.mix(P.SKY, P.WHITE, 0.3), opacity=0.92))


def steamer():
    """The hair steamer: a rounded hood on a tall stand, a water tank with a window on the stand,
    a green power button, on a rolling foot. Its top left is the hood."""
    w, h = 300, 560
    body = P.LAVENDER
    return _doc(w, h,
                S.path("M 200 200 L 200 520", fill="none", stroke=P.OUTLINE, width=18),
                S.path("M 200 200 L 200 520", fill="none", stroke=P.GREY, width=10),
                S.path("M 130 530 L 270 530", fill="none", stroke=P.OUTLINE, width=16),
                S.path("M 130 530 L 270 530", fill="none", stroke=P.GREY, width=8),
                S.circle(136, 544, 12, fill=P.CHARCOAL, width=3), S.circle(264, 544, 12, fill=P.CHARCOAL, width=3),
                S.path("M 200 206 C 200 160 170 140 140 140", fill="none", stroke=P.OUTLINE, width=18),
                S.path("M 200 206 C 200 160 170 140 140 140", fill="none", stroke=P.GREY, width=10),
                S.path("M 14 150 C 10 60 60 14 130 14 C 200 14 250 60 246 150 C 200 170 60 170 14 150 Z",
                       fill=body, width=5),
                S.path("M 24 150 C 70 166 190 166 236 150 L 232 168 C 190 186 70 186 28 168 Z",
                       fill=P.darker(body, 0.15), width=4),
                S.path("M 50 90 C 62 56 90 38 120 34", fill="none", stroke=P.WHITE, width=10, opacity=0.7),
                *[S.circle(x, 174, 4, fill=P.OUTLINE, stroke=None) for x in (60, 100, 140, 180, 210)],
                S.rect(160, 280, 80, 110, r=16, fill=body, width=5),
                S.rect(172, 300, 56, 56, r=10, fill=P.mix(P.SKY, P.WHITE, 0.3), width=3),
                S.rect(176, 330, 48, 22, r=6, fill=P.SKY, stroke=None),
                S.circle(200, 374, 9, fill=P.LEAF, width=3))


def oil_bottle():
    """A small amber bottle of hair oil with a dropper top."""
    w, h = 90, 140
    return _doc(w, h, S.path("M 20 60 Q 20 46 34 44 L 56 44 Q 70 46 70 60 L 70 128 Q 70 136 60 136 "
                             "L 30 136 Q 20 136 20 128 Z", fill=OIL, width=4),
                S.rect(34, 30, 22, 16, r=3, fill=P.CHARCOAL, width=3),
                S.ellipse(45, 18, 12, 16, fill=P.CHARCOAL, width=3),
                S.rect(28, 74, 34, 40, r=8, fill=P.WHITE, width=3),
                S.path("M 45 82 C 51 92 54 98 54 102 C 54 107 49 109 45 109 C 41 109 36 107 36 102 "
                       "C 36 98 39 92 45 82 Z", fill=OIL, width=2.5),
                S.path("M 28 58 L 28 126", fill="none", stroke=P.WHITE, width=5, opacity=0.55))


def dollop(color=P.mix(P.MINT, P.WHITE, 0.2), swirl=P.LEAF):
    """A dollop of shampoo (or mask) sitting on the hair, a swirl on top and a bubble or two."""
    w, h = 130, 90
    return _doc(w, h, S.path("M 10 76 C 4 56 24 44 40 46 C 40 24 70 14 84 30 C 104 24 122 44 112 60 "
                             "C 126 64 124 82 110 84 C 80 90 40 90 10 76 Z", fill=color,
                             width=4),
                S.path("M 44 58 C 56 44 80 42 90 56", fill="none", stroke=swirl, width=4),
                S.path("M 30 66 C 34 60 40 58 46 60", fill="none", stroke=P.WHITE, width=5, opacity=0.8),
                S.circle(100, 20, 9, fill=P.WHITE, width=3), S.circle(116, 36, 5, fill=P.WHITE, width=2.5))


def head_turned(turn=22, skin=P.SKIN, cheek=P.CHEEK):
    """The kit's face turned three-quarter toward its right (+x): the nose and the near cheek move
    over, the far cheek shows more of itself. The eyes, brows and lips move with it on their bones."""
    face = "M 100 8 C 160 8 194 46 194 100 C 194 152 156 190 100 190 C 44 190 6 152 6 100 C 6 46 40 8 100 8 Z"
    nose = 100 + turn
    return _doc(200, 198,
                S.path(face, fill=skin, width=P.OUTLINE_WIDTH),
                S.ellipse(44 + turn * 0.6, 140, 21, 12, fill=cheek, stroke=None, opacity=0.6),
                S.ellipse(166, 138, 13, 11, fill=cheek, stroke=None, opacity=0.6),
                S.path("M %g 118 Q %g 130 %g 128" % (nose + 6, nose + 10, nose - 2), fill="none", width=3,
                       stroke=P.darker(skin, 0.35)))
