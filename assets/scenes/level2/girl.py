"""The bride out shopping ("ShoppingGirl.csb"): the kit's bride in a T-shirt and a summer skirt,
her right hand on the handle of a trolley ("TroyleeBone") with the seven bought things waiting
hidden in its basket ("0" to "6") and the one she lifts and lets fall ("Dropitem").

The game loads the file twice. One player loops "Breathing", which keys only the chest and the
head's height. The other plays "ShoppingAni" (she pushes: a walking bob, the trolley rolling, the
wheels turning) and "Dropitem", which the game starts by pausing at frame 400: there her hand,
still on the handle, holds the new thing; she lifts it, tosses it into the basket, where it has
landed by 0.67 s (the game then shows that thing in the trolley), and her hand goes back to the
handle. No track keys the trolley pictures or the falling picture's image: the game sets them.
"""

from lib import activity as Act, kit, kit_art as A, motion as M, palette as P
from lib.scene import Scene, node, sprite

from scenes.level2 import _items as I
from scenes.level2 import _layout as L
from scenes.level2 import _shop_art as SA

ART = "level2/girl/"
FALL = "Shopping/GirlTroyleDropitem/%d.png"

BREATHING = (10, 130)
SHOPPING_ANI = (200, 320)
DROP = (400, 470)
LANDED = DROP[0] + 40            # 0.67 s in: the thing is in the basket

PUSH = {"RightArmBone1": -50, "RightArmBone2": 0}      # her hand on the handle
LIFT = {"RightArmBone1": -122, "RightArmBone2": -22}   # the thing held up over the basket
TOSS = {"RightArmBone1": -104, "RightArmBone2": -4}
GRIP = (0, -18)
WHEELS = ((190, 22), (420, 22))


def images(out):
    kit.add_art(out)
    out.image(ART + "top.png", *SA.casual_top())
    kit.add_variant(out, ART + "skirt.png", "bride", "skirt", dress=P.LAVENDER, trim=P.ROSE)
    svg_text, size = A.upper_arm_bride(dress=P.SKY)
    out.image(ART + "sleeve.png", svg_text, size)
    out.image(ART + "trolleyBack.png", *SA.trolley_back())
    out.image(ART + "trolleyFront.png", *SA.trolley_front())
    out.image(ART + "wheel.png", *SA.wheel())
    for i in range(7):
        out.image(FALL % (i + 1), *I.item(i, L.FALL_PX))
        out.image(ART + "trolley%d.png" % i, *I.item(i, L.TROLLEY_PX))


def girl():
    costume = {"veil": None, "torso": ART + "top.png", "skirt": ART + "skirt.png",
               "upperArm": ART + "sleeve.png"}
    g = kit.bride("Girl", costume=costume)
    arm1 = g.find(g.bone_paths["RightArmBone1"])
    arm1.set(rotation=PUSH["RightArmBone1"])
    g.rest["RightArmBone1"] = {"rotation": PUSH["RightArmBone1"]}
    return g


def trolley():
    t = node("TroyleeBone", z=2)
    t.add(sprite("back", ART + "trolleyBack.png", anchor=(0, 0), z=0))
    for k, at in enumerate(WHEELS):
        t.add(sprite("wheel%d" % k, ART + "wheel.png", position=at, z=0))
    for i, at in enumerate(L.IN_TROLLEY):
        t.add(sprite(str(i), ART + "trolley%d.png" % i, position=at, visible=False,
                     z=1 if i < 4 else 2))
    t.add(sprite("front", ART + "trolleyFront.png", anchor=(0, 0), z=3))
    t.add(sprite("Dropitem", FALL % 1, position=hand(PUSH), visible=False, z=4))
    return t


def hand(pose, g=None):
    g = g or girl()
    return M.world_point(g, "RightArmBone3", M.rotations(pose), GRIP)


def between(a, b, t):
    return {k: a[k] + (b[k] - a[k]) * t for k in a}


def build(out):
    images(out)
    sc = Scene("ShoppingGirl")
    g = girl()
    Act.character_file(sc, g)
    sc.root.add(trolley())
    tl = sc.timeline
    M.breathing(tl, g, *BREATHING, arms=False)

    # pushing: she bobs with each step, the trolley rolls a little ahead and back, wheels turn
    a, b = SHOPPING_ANI
    tl.animation("ShoppingAni", a, b)
    mx, my = g.rest["MainBone"]["position"]
    quarter = (b - a) / 4
    tl.keys(g.path("MainBone"), "position",
            [(a + quarter * k, (mx, my + (4 if k % 2 else 0)), "sineInOut") for k in range(5)])
    tl.keys("TroyleeBone", "position", [(a, (0, 0), "sineInOut"), (a + 2 * quarter, (6, 0), "sineInOut"),
                                        (b, (0, 0))])
    for k in range(2):
        tl.keys("TroyleeBone/wheel%d" % k, "rotation", [(a, 0), (b, 360)])
    left = g.rest["leftArmBone1"]["rotation"]
    tl.keys(g.path("leftArmBone1"), "rotation", [(a, left, "sineInOut"), (a + 2 * quarter, left + 10, "sineInOut"),
                                                (b, left)])
    for bone, r in PUSH.items():
        tl.keys(g.path(bone), "rotation", [(a, r), (b, r)])

    # the drop: lifted, tossed in an arc, landed; then back to the handle
    a, b = DROP
    tl.animation("Dropitem", a, b)
    drop = "TroyleeBone/Dropitem"
    tl.keys(drop, "visible", [(0, False), (a, True), (LANDED, False)])
    lift, toss, back = a + 14, a + 22, a + 50
    path = []
    for f, pose in ((a, PUSH), (a + 5, between(PUSH, LIFT, 0.4)), (a + 10, between(PUSH, LIFT, 0.8)),
                    (lift, LIFT), (toss, TOSS)):
        path.append((f, hand(pose, g)))
    bx, by = L.BASKET
    path += [(toss + 6, (bx - 50, by + 150)), (toss + 11, (bx, by + 110)), (LANDED - 2, (bx + 10, by + 50))]
    tl.keys(drop, "position", [(f, p, "sineInOut") for f, p in path])
    tl.keys(drop, "scale", [(a, 0.4, "backOut"), (a + 8, 1), (LANDED - 6, 1, "sineIn"), (LANDED - 2, 0.8)])
    tl.keys(drop, "rotation", [(toss, 0, "linear"), (LANDED - 2, 200)])
    for bone in PUSH:
        tl.keys(g.path(bone), "rotation", [(a, PUSH[bone], "sineOut"), (lift, LIFT[bone], "sineInOut"),
                                          (toss, TOSS[bone], "sineInOut"), (back, PUSH[bone]),
                                          (b, PUSH[bone])])
    # the basket gives as it catches the thing, and she tilts her head, pleased
    tl.keys("TroyleeBone", "position", [(LANDED - 2, (0, 0), "sineOut"), (LANDED + 3, (0, -5), "sineIn"),
                                        (LANDED + 10, (0, 0))])
    tl.keys(g.path("faceBone"), "rotation", [(a, 0, "sineInOut"), (lift, -6, "sineInOut"),
                                            (LANDED + 10, 6, "sineInOut"), (b, 0)])
    out.scene("Armatures/ShoppingGirl.csb", sc)
