"""Level 9, dress-up: "DressUp.csb" (the stage: the curtained back with the bride, the category
buttons and the item grid, which slides in from the left), "DressUpBack.csb" (the wall and its
curtains) and "DressUpGirl.csb" (the bride in a plain white slip, with the sprites her new things
go on, and her reactions).

The game plays the bride's file twice: one player loops "Breathing" (the chest and the head, not
the arms), the other plays the reactions "DressUpAni0" to "DressUpAni3", which swing the arms,
hop and tilt the head — never what the first player keys.
"""

from lib import activity as Act, kit, motion as M, palette as P
from lib.scene import Scene, instance, node, sprite

from scenes import _wardrobe as Wd
from scenes.level9 import _art as A

ART = "level9/"
FOLDERS = ["DressUp/Appleditem%d/" % (c + 1) for c in range(5)]
LOWER = "DressUp/Appleditem1/Dresslower/"
SLOTS = ((70.35, 467.12), (70.35, 307.37), (70.35, 147.62))
GRID_OUT = (-87.16, 439.33)
GIRL_AT, GIRL_S = (404, 146), 1.4
BREATHING = (0, 180)
REACTIONS = {"DressUpAni0": (200, 272), "DressUpAni1": (300, 372), "DressUpAni2": (400, 472),
             "DressUpAni3": (500, 572)}

STAGE = Wd.Stage(art=ART, grid_size=(140, 615), slots=SLOTS, grid_out=GRID_OUT, thumb=A.THUMB, tint=A.TINTS[0],
                 wall=P.SKY)


def images(out):
    for c in range(5):
        for n in range(12):
            out.image(FOLDERS[c] + "%d.png" % (n + 1), *A.item(c, n))
            out.image(FOLDERS[c] + "Small/%d.png" % (n + 1), *A.thumbnail(c, n))
    for n in range(12):
        out.image(LOWER + "%d.png" % (n + 1), *A.lower_dress(n))
    out.image(ART + "slipTop.png", *A.slip_top())
    out.image(ART + "slipSkirt.png", *A.slip_skirt())
    STAGE.images(out, A.pictograms())


def girl():
    first = [f + "1.png" for f in FOLDERS]
    extras = {
        "UpperDressBone": [sprite("DressUpitem0", first[0], position=A.TOP_AT, z=1, visible=False),
                           sprite("DressUpitem2", first[2], position=A.SASH_AT, z=2, visible=False)],
        "leftArmBone3": [node("BagBone", sprite("DressUpitem1", first[1], position=A.BAG_AT, visible=False),
                              position=(0, -20), z=2)],
        "leftArmBone2": [sprite("DressUpitem4", first[4], position=A.ARM_AT, z=3, visible=False)],
        "EarBone": [sprite("DressUpitem3", first[3], position=(-A.EAR_X, A.EAR_AT), anchor=(0.5, 1), visible=False),
                    sprite("DressUpitem3_0", first[3], position=(A.EAR_X, A.EAR_AT), anchor=(0.5, 1),
                           visible=False)],
        "DownDressBone": [sprite("DressDown", ART + "slipSkirt.png", position=A.SKIRT_AT)],
    }
    return kit.bride("Girl", costume={"torso": ART + "slipTop.png", "skirt": None}, extras=extras)


def reactions(tl, g):
    """What she does when something new is on: a happy hop for a gown, the left arm held up to
    show a bag or an arm item, a shimmy of the shoulders for a sash, a tilt of the head (and a
    hand to her ear) for earrings. Each starts and ends at rest."""
    a, b = REACTIONS["DressUpAni0"]
    kit.happy(tl, g, a, b, name="DressUpAni0")
    a, b = REACTIONS["DressUpAni1"]
    tl.animation("DressUpAni1", a, b)
    r1, r2 = g.rest["leftArmBone1"]["rotation"], g.rest["leftArmBone2"]["rotation"]
    tl.keys(g.path("leftArmBone1"), "rotation", [(a, r1, "backOut"), (a + 18, 70), (b - 16, 70, "sineInOut"), (b, r1)])
    tl.keys(g.path("leftArmBone2"), "rotation", [(a, r2, "sineOut"), (a + 18, 40), (b - 16, 40, "sineInOut"), (b, r2)])
    tl.keys(g.path("faceBone"), "rotation", [(a, 0, "sineInOut"), (a + 20, -8), (b - 16, -8, "sineInOut"), (b, 0)])
    a, b = REACTIONS["DressUpAni2"]
    tl.animation("DressUpAni2", a, b)
    tl.keys(g.path("BodyBone"), "rotation", [(a + 12 * i, (0, 5, -5)[i % 3] if i < 6 else 0, "sineInOut")
                                             for i in range(7)])
    for bone, sign in (("leftArmBone1", 1), ("RightArmBone1", -1)):
        r = g.rest[bone]["rotation"]
        tl.keys(g.path(bone), "rotation", [(a, r, "sineOut"), (a + 14, r + sign * 20), (b - 14, r + sign * 20, "sineIn"),
                                           (b, r)])
    a, b = REACTIONS["DressUpAni3"]
    tl.animation("DressUpAni3", a, b)
    tl.keys(g.path("faceBone"), "rotation", [(a, 0, "sineInOut"), (a + 18, 10, "sineInOut"), (a + 40, -10, "sineInOut"),
                                             (b, 0)])
    r1, r2 = g.rest["RightArmBone1"]["rotation"], g.rest["RightArmBone2"]["rotation"]
    tl.keys(g.path("RightArmBone1"), "rotation", [(a, r1, "backOut"), (a + 18, -150), (b - 14, -150, "sineInOut"), (b, r1)])
    tl.keys(g.path("RightArmBone2"), "rotation", [(a, r2, "sineOut"), (a + 18, -30), (b - 14, -30, "sineInOut"), (b, r2)])


def build_girl(out):
    sc = Scene("DressUpGirl")
    g = girl()
    Act.character_file(sc, g)
    tl = sc.timeline
    M.breathing(tl, g, *BREATHING, arms=False)
    reactions(tl, g)
    out.scene("Armatures/DressUpGirl.csb", sc)


def build(out):
    kit.add_art(out)
    images(out)
    out.scene("scenes/DressUpBack.csb", STAGE.back("DressUpBack"))
    build_girl(out)
    bride = instance("Girl", "DressUpGirl.csb", position=GIRL_AT, scale=GIRL_S)
    out.scene("scenes/DressUp.csb", STAGE.main("DressUp", "DressUpBack.csb", bride))
