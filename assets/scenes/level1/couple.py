"""The bride ("1stsceneCh2.csb") and the groom ("1stsceneCh1.csb") of the reception.

Each file is loaded twice by the game: one player loops "Breathing", the other plays the
hand-over. So "Breathing" keys only the chest and the head, the reactions only the arms, the
hips and the bouquets, and the bouquets' rest state is keyed at frame 0, outside every animation,
where only the game's pause at frame 0 reads it.
"""

from lib import activity as Act, kit, motion as M
from lib.scene import Scene, node, sprite

from scenes.level1 import _layout as L
from scenes.level1.buffet import BOUQUET, bouquet_images

BREATHING = (10, 160)
REACH = (200, 290)            # "GirlHandForFlwer" / "BoyGivenFlower": 1.5 s before the next step
TAKE = (300, 400)             # "GirlHandRemove" / "RemoveHand"
GRIP = (0, -18)
KNOT = (0.5, 1 - 94 / 130)    # the bouquet's ribbon knot sits in the hand

# the groom holds the bouquet out towards the bride; she reaches to the same point
GROOM_REACH = {"leftArmBone1": 100, "leftArmBone2": 6}
# she holds it in front of her waist afterwards, as brides do: the upper arm hanging at rest,
# the forearm across her body, the posy below her chin
BRIDE_HOLD = {"RightArmBone1": -14, "RightArmBone2": 100}


def groom():
    flower = node("flowerBone", sprite("flower", BOUQUET % 1, anchor=KNOT, visible=False),
                  position=GRIP, z=2)
    return kit.groom("Ch1", extras={"leftArmBone3": [flower]})


def bride():
    flower = sprite("flower", BOUQUET % 1, position=GRIP, anchor=KNOT, opacity=0, z=2)
    return kit.bride("Ch2", extras={"RightArmBone3": [flower]})


def palm(ch, x, bones, step):
    main = ch.rest["MainBone"]["position"]
    pose = {b: {"rotation": r} for b, r in bones.items()}
    pose["MainBone"] = {"position": (main[0] + step, main[1])}
    hand = "leftArmBone3" if "leftArmBone1" in bones else "RightArmBone3"
    return M.world_point(ch, hand, pose, GRIP, origin=(x, L.COUPLE_Y), scale=L.COUPLE_S)


def bride_reach(target):
    """The bride's shoulder and elbow angles that bring her palm nearest the groom's."""
    b = bride()
    best = None
    for r1 in range(-120, -40, 2):
        for r2 in range(-40, 41, 4):
            x, y = palm(b, L.BRIDE_X, {"RightArmBone1": r1, "RightArmBone2": r2}, L.STEP)
            d = (x - target[0]) ** 2 + (y - target[1]) ** 2 + 0.5 * r2 * r2
            if best is None or d < best[0]:
                best = (d, r1, r2)
    return {"RightArmBone1": best[1], "RightArmBone2": best[2]}


def hips(tl, ch, frames):
    mx, my = ch.rest["MainBone"]["position"]
    tl.keys(ch.path("MainBone"), "position",
            [(k[0], (mx + k[1], my)) + tuple(k[2:]) for k in frames])


def arm(tl, ch, frames):
    """frames: [(frame, {bone: rotation}, ease)]"""
    for f, bones, ease in frames:
        M.key_pose(tl, ch, f, M.rotations(bones), ease=ease)


def rest_of(ch, bones):
    return {b: ch.rest[b]["rotation"] for b in bones}


def build_groom(out):
    sc = Scene("1stsceneCh1")
    g = groom()
    Act.character_file(sc, g)
    tl = sc.timeline
    M.breathing(tl, g, *BREATHING, arms=False)
    flower = g.path("leftArmBone3") + "/flowerBone/flower"
    tl.key(flower, "visible", 0, False)
    rest = rest_of(g, GROOM_REACH)
    a, b = REACH
    tl.animation("BoyGivenFlower", a, b)
    hips(tl, g, [(a, 0, "sineInOut"), (a + 40, -L.STEP, "linear"), (b, -L.STEP, "linear")])
    arm(tl, g, [(a, rest, "backOut"), (a + 45, GROOM_REACH, "sineInOut"), (b, GROOM_REACH, "linear")])
    # the bouquet stays upright whatever the arm does
    tl.keys(g.path("leftArmBone3") + "/flowerBone", "rotation", [(a, -sum(rest.values()), "backOut"),
                                               (a + 45, -sum(GROOM_REACH.values())),
                                               (b, -sum(GROOM_REACH.values()))])
    tl.keys(g.path("leftArmBone3") + "/flowerBone", "scale", [(a + 45, 1, "sineInOut"), (a + 60, 1.15, "sineInOut"),
                                            (a + 75, 1)])
    a, b = TAKE
    tl.animation("RemoveHand", a, b)
    tl.keys(flower, "visible", [(a, True), (a + 6, False)])   # now it is in her hand
    hips(tl, g, [(a, -L.STEP, "sineInOut"), (a + 20, -L.STEP, "sineInOut"), (b - 20, 0, "linear"), (b, 0)])
    arm(tl, g, [(a, GROOM_REACH, "sineInOut"), (a + 50, rest, "linear"), (b, rest, "linear")])
    tl.keys(g.path("leftArmBone3") + "/flowerBone", "rotation", [(a, -sum(GROOM_REACH.values()), "sineInOut"),
                                               (a + 50, -sum(rest.values()))])
    # a proud little nod
    tl.keys(g.path("faceBone"), "rotation", [(a + 50, 0, "sineInOut"), (a + 70, 6, "sineInOut"), (b, 0)])
    out.scene("scenes/1stsceneCh1.csb", sc)
    return palm(g, L.GROOM_X, GROOM_REACH, -L.STEP)


def build_bride(out, groom_palm):
    sc = Scene("1stsceneCh2")
    g = bride()
    Act.character_file(sc, g)
    tl = sc.timeline
    M.breathing(tl, g, *BREATHING, arms=False)
    flower = g.path("RightArmBone3") + "/flower"
    tl.key(flower, "opacity", 0, 0)
    reach = bride_reach(groom_palm)
    rest = rest_of(g, reach)
    a, b = REACH
    tl.animation("GirlHandForFlwer", a, b)
    hips(tl, g, [(a, 0, "sineInOut"), (a + 40, L.STEP, "linear"), (b, L.STEP, "linear")])
    arm(tl, g, [(a, rest, "sineInOut"), (a + 50, reach, "sineInOut"), (b, reach, "linear")])
    tl.keys(g.path("faceBone"), "rotation", [(a, 0, "sineInOut"), (a + 40, -5, "sineInOut"), (b, -5)])
    a, b = TAKE
    tl.animation("GirlHandRemove", a, b)
    tl.keys(flower, "opacity", [(a, 0), (a + 4, 255)])
    tl.keys(flower, "rotation", [(a, -sum(reach.values()), "sineInOut"), (a + 50, -sum(reach.values()), "sineInOut"),
                                 (b - 10, -sum(BRIDE_HOLD.values()))])
    hips(tl, g, [(a, L.STEP, "sineInOut"), (a + 20, L.STEP, "sineInOut"), (b - 30, 0, "linear"), (b, 0)])
    arm(tl, g, [(a, reach, "sineInOut"), (a + 20, reach, "sineInOut"), (b - 10, BRIDE_HOLD, "linear"),
                (b, BRIDE_HOLD, "linear")])
    # she beams: the head tilts happily and the bouquet gives a little bounce
    tl.keys(g.path("faceBone"), "rotation", [(a, -5, "sineInOut"), (a + 40, 7, "sineInOut"), (b, 0)])
    tl.keys(flower, "scale", [(b - 30, 1, "sineInOut"), (b - 15, 1.15, "sineInOut"), (b, 1)])
    out.scene("scenes/1stsceneCh2.csb", sc)


def build(out):
    kit.add_art(out)
    bouquet_images(out)
    build_bride(out, build_groom(out))
