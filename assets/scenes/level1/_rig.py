"""Level 1's own characters on the kit's bones: the bride in her gardening clothes and the
wedding planner who answers the phone."""

from lib import kit, kit_art as A, palette as P, svg as S
from lib.scene import sprite

ART = "level1/people/"


# --- the garden girl: the bride in her gardening clothes ---------------------------------------

def _sun_hat():
    """A wide straw hat with a pink ribbon and a daisy, worn over the flower crown."""
    straw, dark = "#f3d48a", "#d9b25e"
    return S.doc(260, 130,
                 S.ellipse(130, 96, 124, 26, fill=straw, width=4),
                 S.path("M 58 94 C 58 30 90 8 130 8 C 170 8 202 30 202 94 Z", fill=straw, width=4),
                 S.path("M 60 80 C 100 92 160 92 200 80 L 201 94 C 160 106 100 106 59 94 Z",
                        fill=P.ROSE, width=3),
                 S.path("M 80 40 C 100 30 160 30 180 40", fill="none", stroke=dark, width=3),
                 S.path("M 70 62 C 100 52 160 52 190 62", fill="none", stroke=dark, width=3),
                 *[S.ellipse(196 + dx, 82 + dy, 9, 6, fill=P.WHITE, width=2.5,
                             transform="rotate(%d %d %d)" % (a, 196 + dx, 82 + dy))
                   for dx, dy, a in ((0, -10, 90), (10, 0, 0), (0, 10, 90), (-10, 0, 0))],
                 S.circle(196, 82, 6, fill=P.SUN, width=2.5)), (260, 130)


def _garden_top():
    """A checked blouse under the bib of green dungarees (same size and joints as the bodice)."""
    green, check = "#8fd19e", P.lighter(P.ROSE, 0.45)
    checks = [S.rect(x, y, 8, 8, fill=P.ROSE, stroke=None, opacity=0.45)
              for x in range(18, 104, 16) for y in range(38, 64, 16)]
    return S.doc(120, 116,
                 S.path("M 14 46 C 30 34 90 34 106 46 C 110 70 104 92 96 108 L 24 108 "
                        "C 16 92 10 70 14 46 Z", fill=check, width=4),
                 *checks,
                 S.path("M 34 60 L 86 60 L 90 112 L 30 112 Z", fill=green, width=4),
                 S.rect(48, 70, 24, 18, r=4, fill=P.darker(green, 0.1), width=3),
                 S.path("M 34 60 L 22 40", fill="none", stroke=P.OUTLINE, width=12),
                 S.path("M 34 60 L 22 40", fill="none", stroke=green, width=6),
                 S.path("M 86 60 L 98 40", fill="none", stroke=P.OUTLINE, width=12),
                 S.path("M 86 60 L 98 40", fill="none", stroke=green, width=6),
                 S.circle(36, 64, 4, fill=P.SUN, width=2), S.circle(84, 64, 4, fill=P.SUN, width=2)
                 ), (120, 116)


def _garden_legs():
    """Dungaree legs rolled up over yellow rubber boots (the skirt's picture size and place)."""
    green = "#8fd19e"
    return S.doc(280, 200,
                 S.path("M 96 4 L 184 4 L 190 132 L 146 132 L 140 60 L 136 60 L 132 132 "
                        "L 90 132 Z", fill=green, width=4),
                 S.rect(86, 122, 50, 16, r=6, fill=P.darker(green, 0.12), width=3.5),
                 S.rect(142, 122, 50, 16, r=6, fill=P.darker(green, 0.12), width=3.5),
                 S.path("M 92 138 L 130 138 L 132 182 C 132 192 80 194 78 184 C 78 176 90 172 94 170 Z",
                        fill=P.SUN, width=4),
                 S.path("M 148 138 L 186 138 L 184 170 C 190 172 202 176 202 184 C 200 194 148 192 148 182 Z",
                        fill=P.SUN, width=4),
                 S.circle(112, 156, 5, fill=P.WHITE, stroke=None, opacity=0.6),
                 S.circle(168, 156, 5, fill=P.WHITE, stroke=None, opacity=0.6)), (280, 200)


def add_garden_art(out):
    out.image(ART + "sunHat.png", *_sun_hat())
    out.image(ART + "gardenTop.png", *_garden_top())
    out.image(ART + "gardenLegs.png", *_garden_legs())
    svg_text, size = A.upper_arm_bride(dress=P.lighter(P.ROSE, 0.45))
    out.image(ART + "gardenSleeve.png", svg_text, size)


def garden_girl(name="Girl", held=(), **fields):
    """The bride in a straw hat, a checked blouse and dungarees; `held` are nodes for her right
    hand (tools she uses, hidden until a timeline shows them)."""
    costume = {"veil": None, "torso": ART + "gardenTop.png", "skirt": ART + "gardenLegs.png",
               "shoes": None, "upperArm": ART + "gardenSleeve.png"}
    extras = {"hairBone": [sprite("sunHat", ART + "sunHat.png", position=(0, 96), z=3)],
              "RightArmBone3": list(held)}
    return kit.bride(name, costume=costume, extras=extras, **fields)


# --- the planner who answers the phone ----------------------------------------------------------

def add_planner_art(out):
    kit.add_variant(out, ART + "plannerHair.png", "groom", "hair", hair="#d9894f")
    kit.add_variant(out, ART + "plannerVest.png", "groom", "torso", suit=P.LEAF, tie=P.ROSE,
                    flower=P.SUN)
    out.image(ART + "plannerSleeve.png", *A.upper_arm_groom(suit=P.darker(P.LEAF, 0.1)))
    out.image(ART + "plannerForearm.png", *A.forearm_groom(suit=P.darker(P.LEAF, 0.1)))
    out.image(ART + "plannerLegs.png", *A.trousers(suit="#8a7fc0"))
    out.image(ART + "headset.png", *_headset())
    out.image(ART + "clipboard.png", *_clipboard())


def _headset():
    return S.sized_doc(220, 160,
                 S.path("M 20 110 C 10 30 60 6 110 6 C 160 6 210 30 200 110", fill="none",
                        stroke=P.OUTLINE, width=14),
                 S.path("M 20 110 C 10 30 60 6 110 6 C 160 6 210 30 200 110", fill="none",
                        stroke=P.CHARCOAL, width=7),
                 S.rect(2, 90, 30, 48, r=12, fill=P.ROSE, width=4),
                 S.path("M 20 132 C 30 154 60 156 84 150", fill="none", stroke=P.OUTLINE, width=5),
                 S.circle(88, 150, 8, fill=P.CHARCOAL, width=3), margin=6)


def _clipboard():
    return S.doc(90, 116,
                 S.rect(6, 12, 78, 100, r=8, fill="#c98b5a", width=4),
                 S.rect(14, 24, 62, 80, r=4, fill=P.WHITE, width=3),
                 S.rect(30, 4, 30, 16, r=5, fill=P.GREY, width=3),
                 *[S.path("M 22 %d L 66 %d" % (y, y), fill="none", stroke=P.LILAC, width=3)
                   for y in (42, 56, 70, 84)],
                 S.path("M 22 42 L 26 46 L 32 38", fill="none", stroke=P.LEAF, width=3)), (90, 116)


def planner(name="Boy", **fields):
    """A cheerful wedding planner with a headset and a clipboard; "eye" is a shut-eyes overlay
    right under the character node, for the blink the game runs on it."""
    costume = {"hair": ART + "plannerHair.png", "torso": ART + "plannerVest.png",
               "upperArm": ART + "plannerSleeve.png", "forearm": ART + "plannerForearm.png",
               "legs": ART + "plannerLegs.png"}
    extras = {"faceBone": [sprite("headset", ART + "headset.png", position=(0, 70), z=3)],
              "leftArmBone3": [sprite("clipboard", ART + "clipboard.png", position=(-4, -34),
                                      rotation=-8, z=2)]}
    ch = kit.groom(name, costume=costume, extras=extras, **fields)
    lay = kit.LAYOUT["groom"]
    eye = kit.closed_eyes("groom", "eye")
    eye.set(position=(0, lay["main"][1] + lay["face"][1] + kit.EYES_Y), z=5)
    ch.add(eye)
    return ch
