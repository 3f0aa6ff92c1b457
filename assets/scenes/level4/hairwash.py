"""Level 4, the hair wash: "HairWash.csb" (the basin tools and what they pour, spray and blow, the
target on the head), "HairwashBack.csb" (the wash corner, the chair, the basin and the bride in
it), "HairwashGirl.csb" (the bride lying back with her head over the basin, her hair and the
foam, water and treatment over it) and "HairWashStreamerBg.csb" (the steamer station's tools).

The tools' timelines run at 30 frames a second and tell the story in order, so that the frame the
game pauses at while a tool is taken shows the stage as it is then: what was used is gone, what
comes later waits below the screen. An animation that plays while a drag tool is in the finger or
after it went home never keys that tool's position (names/level4.json, "hands_off").

The overlays' opacity and the hair pictures are the game's: no track keys them.
"""

from lib import activity as Act, kit, kit_art, motion as M, palette as P, props, svg as S
from lib.scene import Scene, instance, node, sprite

from scenes.level4 import _art as A

ART = "level4/"
HAIR = "Hair/"

# A close view of the wash: the bride large, her head over the basin in the middle of the
# screen, the chair and her gown running off to the right.
GIRL_AT, GIRL_S = (548, 170), 1.25
NEAR = GIRL_S / 0.95              # how much nearer than the wide view the props were drawn for
RECLINE, TILT = -60, -22          # the body leans back, the head tilts back over the basin
TURN_FACE = 18                    # how far her features move over as her face turns up
BASIN_AT, BASIN_S = (214, 452), 1.2   # the bowl's rim in the middle
HEAD_BONES = ("MainBone", "BodyBone", "faceBone", "hairBone")

# homes of the tools (the game puts the two rubbed ones back at theirs)
BASIN_HOMES = ((122.42, 175.57), (165.07, 424.91), (498.62, 187.18), (309.61, 132.91), (293.83, 124.53))
STATION_HOMES = ((300.0, 172.0), None, (120.73, 165.47), (500.0, 180.0))
BELOW = -140
DRYER_AIM = -35            # the nozzle turned down at the hair

# main timeline (30 a second)
ITEM_COME, ITEM_ANI0, SHAMPOO_DROP = (0, 30), (32, 104), (114, 264)
ITEM_ANI1, ITEM_ANI2, SHOWER_WORKING, REMOVE_ITEM = (300, 360), (404, 454), (464, 614), (616, 646)
ITEM_ANI3, REMOVE_TOWEL, ITEM_ANI4 = (650, 750), (764, 800), (802, 864)
DRYER_WORKING, REMOVE_DRYER = (874, 1054), (1056, 1086)
BASIN_PAUSES = (110, 400, 460, 760, 870)

# station timeline (30 a second)
S_ITEM_COME, S_ITEM_ANI0, OIL_DROP, SHOW_STEAMER = (0, 45), (48, 120), (134, 224), (226, 271)
S_ITEM_ANI1, STEAMER_RUN, STEAMER_OUT = (274, 394), (414, 594), (596, 641)
OTHER_COME, S_ITEM_ANI2, EMPTY, S_ITEM_ANI3, SHOWER2 = (644, 674), (676, 696), (704, 720), (722, 772), (784, 934)
STATION_PAUSES = (130, 410, 700, 780)

# girl timeline (60 a second); the game resets her to REST before each reaction
BREATHING, REST = (0, 170), 180
CLOSE_EYES, HAPPY, DRYER_ANI, STEAMER_ANI = (180, 230), (240, 330), (340, 700), (710, 830)


# --- the bride -------------------------------------------------------------------------------------

def girl_figure():
    costume = {"veil": None, "hairBack": None, "hair": HAIR + "Hair1.png", "head": ART + "headTurned.png",
               "torso": ART + "cape.png", "upperArm": ART + "capeSleeve.png", "skirt": ART + "capeSkirt.png"}
    locks = [node("HairleftlutBone", sprite("Hair1", HAIR + "Hair11.png", anchor=(0.5, 1)),
                  position=(-40, 96), rotation=104, z=-3),
             node("HairRightlutBone", sprite("Hair2", HAIR + "Hair12.png", anchor=(0.5, 1)),
                  position=(20, 100), rotation=118, z=-4)]
    cx, cy = A.CROWN_AT        # the foam and the treatment lie over the crown
    overlays = [sprite("item0", ART + "foam.png", position=(cx, cy + 86), opacity=0, z=3),
                sprite("item1", ART + "wet.png", position=A.CROWN_AT, opacity=0, z=4),
                sprite("item2", ART + "treatment.png", position=(cx, cy + 46), opacity=0, z=3)]
    shut = node("closedEyes", sprite("closedLeft", ART + "closedEye.png", position=(-kit.EYE_DX, 0)),
                sprite("closedRight", ART + "closedEye.png", position=(kit.EYE_DX, 0), flip=(True, False)),
                position=(0, kit.EYES_Y), opacity=0, z=4)
    g = kit.bride("Girl", costume=costume, rename={"hair": "HairFull"},
                  extras={"hairBone": locks + overlays, "faceBone": [shut]})
    g.find("MainBone").set(rotation=RECLINE)
    g.find(g.bone_paths["faceBone"]).set(rotation=TILT)
    g.rest["MainBone"]["rotation"] = RECLINE
    g.rest["faceBone"]["rotation"] = TILT
    g.find(g.bone_paths["hairBone"] + "/HairFull").set(position=A.CROWN_AT)
    # her face turned three-quarter up to the ceiling: the features move over, the near eye and
    # brow narrow, the near ear is hidden behind the head
    for bone, (x, y) in (("eyes", (TURN_FACE, kit.EYES_Y)), ("EyeBrowBone", (TURN_FACE, kit.BROWS_Y)),
                         ("lipBone", (TURN_FACE + 4, kit.LIPS_Y))):
        g.find(g.bone_paths[bone]).set(position=(x, y))
    for near in ("eyeRight", "browRight"):
        g.find(g.bone_paths[near]).set(scale=(0.74, 1), position=(kit.EYE_DX - 8, 0))
    g.find(g.bone_paths["earRight"]).set(visible=False)
    shut = g.find(g.bone_paths["faceBone"] + "/closedEyes")
    shut.set(position=(TURN_FACE, kit.EYES_Y))
    shut.child("closedRight").set(scale=(0.74, 1), position=(kit.EYE_DX - 8, 0))
    return g


def head_point(g, local=(0, 0)):
    """Where a point of the hair bone lands on the screen."""
    return M.world_point(g, "hairBone", None, local, origin=GIRL_AT, scale=GIRL_S)


def build_girl(out):
    sc = Scene("HairwashGirl")
    g = girl_figure()
    Act.character_file(sc, g)
    tl = sc.timeline
    eyes, lips = g.path("faceBone") + "/closedEyes", g.path("lipBone")
    face, hair = g.path("faceBone"), g.path("hairBone")
    left, right = hair + "/HairleftlutBone", hair + "/HairRightlutBone"
    M.breathing(tl, g, *BREATHING, arms=False)
    # she closes her eyes and rests her lips while the hair is washed
    a, b = CLOSE_EYES
    tl.animation("waxlipsClose", a, b)
    tl.keys(eyes, "opacity", [(a, 0), (a + 16, 255, "sineInOut"), (b, 255)])
    tl.keys(lips, "scale", [(a, (1, 1), "sineInOut"), (a + 20, (0.8, 0.7)), (b, (0.8, 0.7))])
    # eyes open wide, a big smile, a happy wiggle of the head
    a, b = HAPPY
    tl.animation("GirlExp0", a, b)
    tl.keys(eyes, "opacity", [(a, 255), (a + 8, 0, "sineOut"), (b, 0)])
    tl.keys(lips, "scale", [(a, (0.8, 0.7), "backOut"), (a + 16, (1.3, 1.3)), (b - 20, (1.25, 1.25), "sineInOut"),
                            (b, (1, 1))])
    tl.keys(face, "rotation", [(a, TILT, "sineInOut"), (a + 22, TILT + 7, "sineInOut"), (a + 46, TILT - 6, "sineInOut"),
                               (a + 68, TILT + 4, "sineInOut"), (b, TILT)])
    tl.keys(g.path("eyes"), "scale", [(a, (1, 1), "sineOut"), (a + 12, (1.08, 1.12), "sineInOut"), (b, (1, 1))])
    # warm air: the locks flutter and the crown puffs up, her eyes shut with pleasure
    a, b = DRYER_ANI
    tl.animation("DryerAni", a, b)
    tl.keys(eyes, "opacity", [(a, 0), (a + 14, 255), (b, 255)])
    for path, r, k in ((left, 104, 1), (right, 118, -1)):
        frames = [(a, r, "sineInOut")] + [(a + 20 + 24 * i, r + k * (10 if i % 2 else -8), "sineInOut")
                                           for i in range(14)] + [(b, r)]
        tl.keys(path, "rotation", frames)
    crown = g.path("hairBone") + "/HairFull"
    tl.keys(crown, "scale", [(a + 40 * i, (1, 1) if i % 2 == 0 else (1.04, 1.06), "sineInOut") for i in range(9)] +
            [(b, (1, 1))])
    # under the steamer: eyes shut, a slow relaxed sway
    a, b = STEAMER_ANI
    tl.animation("StemereAni", a, b)
    tl.keys(eyes, "opacity", [(a, 255), (b, 255)])
    tl.keys(lips, "scale", [(a, (0.85, 0.75)), (b, (0.85, 0.75))])
    tl.keys(face, "rotation", [(a, TILT, "sineInOut"), ((a + b) // 2, TILT + 3, "sineInOut"), (b, TILT)])
    out.scene("Armatures/HairwashGirl.csb", sc)


# --- the back ----------------------------------------------------------------------------------------

def build_back(out):
    sc = Scene("HairwashBack", anchor=(0, 0))
    r = sc.root
    r.add(sprite("wall", ART + "wall.png", position=(320, 480), z=-10))
    r.add(sprite("chair", ART + "chair.png", position=(GIRL_AT[0] - 40 * NEAR, GIRL_AT[1] + 126 * NEAR),
                 rotation=-4, scale=NEAR, z=-5))
    r.add(sprite("basinBack", ART + "basinBack.png", position=(BASIN_AT[0], BASIN_AT[1] - 30 * BASIN_S),
                 scale=BASIN_S, z=-4))
    r.add(instance("Girl", "Armatures/HairwashGirl.csb", position=GIRL_AT, scale=GIRL_S, z=0))
    r.add(sprite("basinFront", ART + "basinFront.png", position=(BASIN_AT[0], BASIN_AT[1] - 150 * BASIN_S),
                 scale=BASIN_S, z=1))
    r.add(sprite("counter", ART + "counter.png", position=(320, 110 + A.COUNTER_RISE / 2), z=2))
    out.scene("scenes/HairwashBack.csb", sc)


# --- the basin tools ---------------------------------------------------------------------------------

def pause_pose(tl, name, frame, path, scale=1.22, span=2):
    """The pose at the frame the game pauses at when a tool is taken, named so that the frame can
    be listed and checked."""
    tl.animation(name, frame - span, frame + span)
    tl.hold(path, "scale", frame - span, frame + span, scale)
    tl.hold(path, "rotation", frame - span, frame + span, 0)


def due(tl, tray, i, idle, frame, rub=False):
    """Tool i's turn: its idle loop ("itemAni" and i) asks for it, a rub tool hopping and a tap
    tool rocking, and its pose at the frame the game pauses at when it is taken."""
    tl.animation("itemAni%d" % i, *idle)
    (tray.bounce if rub else tray.wiggle)(i, *idle)
    pause_pose(tl, "Lifted%d" % i, frame, tray.path(i), scale=1.22 if rub else 1.1)


def build_main(out, g):
    sc = Scene("HairWash", anchor=(0, 0))
    r, tl = sc.root, sc.timeline
    tl.fps = 30
    crown = head_point(g, (0, 70))
    tray = Act.Tray(tl, BASIN_HOMES, below=BELOW)
    tools = tray.sprites([ART + n + ".png" for n in ("shampoo", "sponge", "shower", "towel", "dryer")], z=6)
    tools[1].set(position=BASIN_HOMES[1])
    tools[2].add(sprite("water", ART + "spray.png", position=(66, 62), anchor=(0.5, 1), scale=0.8, visible=False, z=-1))
    tools[4].add(sprite("air", ART + "air.png", position=(-40, 60), anchor=(1, 0.5), visible=False, z=-1))
    # the tools first: a search by name finds them before the overlays of the same names
    r.add(*tools)
    r.add(Act.panel("BackBg", "scenes/HairwashBack.csb", z=0))
    r.add(node("dummyitem", position=crown, size=(190 * NEAR, 170 * NEAR), anchor=(0.5, 0.5), z=1))
    r.add(sprite("shampooStream", ART + "shampooStream.png", anchor=(0.5, 1), visible=False, z=5))
    r.add(sprite("shampooBlob", ART + "shampooBlob.png", position=head_point(g, (10, 120)), opacity=0, z=2))
    r.add(Act.panel("steamerBg", "scenes/HairWashStreamerBg.csb", z=3))

    a, b = ITEM_COME
    tl.animation("itemCome", a, b)
    tray.rise(0, a, frames=20).rise(2, a + 6, frames=20)
    due(tl, tray, 0, ITEM_ANI0, BASIN_PAUSES[0])

    # shampoo: the bottle turns over above her head and a thick stream falls on her hair
    a, b = SHAMPOO_DROP
    pour = (crown[0] + 10, crown[1] + 190 * NEAR)
    tl.animation("shampooDrop", a, b)
    tl.keys("item0", "position", [(a, BASIN_HOMES[0], "sineInOut"), (a + 26, pour), (b - 16, pour, "sineIn"),
                                  (b, (-120, 300))])
    tl.keys("item0", "rotation", [(a + 26, 0, "sineInOut"), (a + 38, 170), (b - 22, 170, "sineInOut"), (b - 12, 0)])
    tl.keys("shampooStream", "position", [(a, (pour[0], pour[1] - 70))])
    tl.keys("shampooStream", "visible", [(a, False), (a + 38, True), (b - 26, False)])
    tl.keys("shampooStream", "scale", [(a + 38, (1, 0.1), "quadOut"), (a + 50, (1, 1)),
                                       *[(a + 56 + 8 * i, (0.8 if i % 2 else 1.05, 1)) for i in range(10)],
                                       (b - 26, (0.6, 1))])
    # the dollop sits on her hair until the sponge takes it up (the frame the game pauses at)
    tl.keys("shampooBlob", "opacity", [(a + 50, 0, "sineOut"), (b - 30, 255), (BASIN_PAUSES[1] - 4, 255),
                                       (BASIN_PAUSES[1], 0)])
    tl.keys("shampooBlob", "scale", [(a + 50, 0.3, "backOut"), (b - 30, 1)])

    due(tl, tray, 1, ITEM_ANI1, BASIN_PAUSES[1], rub=True)
    due(tl, tray, 2, ITEM_ANI2, BASIN_PAUSES[2])

    # the shower: it comes over her head and water runs from it over the hair, to and fro
    a, b = SHOWER_WORKING
    over = (crown[0] - 20, crown[1] + 150 * NEAR)
    tl.animation("showerWorking", a, b)
    tl.keys("item2", "position", [(a, BASIN_HOMES[2], "sineInOut"), (a + 24, over)] +
            [(a + 40 + 24 * i, (over[0] + (-26 if i % 2 else 26), over[1]), "sineInOut") for i in range(5)] +
            [(b - 10, over)])
    tl.keys("item2", "rotation", [(a, 0, "sineInOut"), (a + 24, -10), (b - 10, -10)])
    tl.keys("item2/water", "visible", [(a, False), (a + 26, True), (b - 14, False)])
    tl.keys("item2/water", "scale", [(a + 26, (0.6, 0.2), "quadOut"), (a + 40, (0.8, 0.8))] +
            [(a + 46 + 6 * i, (0.85, 0.76) if i % 2 else (0.77, 0.83)) for i in range(16)] + [(b - 14, (0.8, 0.8))])

    a, b = REMOVE_ITEM
    tl.animation("remoeitem", a, b)
    tl.keys("item2", "position", [(a, over, "sineIn"), (a + 20, (760, over[1] + 60))])
    tl.keys("item2", "rotation", [(a, -10), (a + 20, 20)])
    tray.rise(3, a + 8, frames=22)
    due(tl, tray, 3, ITEM_ANI3, BASIN_PAUSES[3], rub=True)

    a, b = REMOVE_TOWEL
    tl.animation("removetowal", a, b)
    tl.keys("item3", "position", [(a, BASIN_HOMES[3], "backIn"), (a + 16, (BASIN_HOMES[3][0], BELOW))])
    tray.rise(4, a + 12, frames=24)
    due(tl, tray, 4, ITEM_ANI4, BASIN_PAUSES[4])

    # the dryer: up beside her head, blowing warm air over the hair as it sweeps to and fro
    a, b = DRYER_WORKING
    blow = (crown[0] + 120 * NEAR, crown[1] + 150 * NEAR)
    tl.animation("DryerWorking", a, b)
    tl.keys("item4", "position", [(a, BASIN_HOMES[4], "sineInOut"), (a + 24, blow)] +
            [(a + 40 + 30 * i, (blow[0] + (10 if i % 2 else -10), blow[1] + (24 if i % 2 else -24)), "sineInOut")
             for i in range(5)] + [(b - 10, blow)])
    tl.keys("item4", "rotation", [(a, 0, "sineInOut"), (a + 24, DRYER_AIM)] +
            [(a + 40 + 30 * i, DRYER_AIM + (-8 if i % 2 else 8), "sineInOut") for i in range(5)] + [(b - 10, DRYER_AIM)])
    tl.keys("item4/air", "visible", [(a, False), (a + 26, True), (b - 10, False)])
    tl.keys("item4/air", "scale", [(a + 26, (0.3, 0.8), "quadOut"), (a + 40, (1, 1))] +
            [(a + 46 + 8 * i, (1.12, 0.92) if i % 2 else (0.94, 1.06)) for i in range(16)] + [(b - 10, (1, 1))])
    tl.keys("item4/air", "opacity", [(a + 26, 255)] + [(a + 50 + 10 * i, 150 if i % 2 else 255) for i in range(12)])

    a, b = REMOVE_DRYER
    tl.animation("removeDryer", a, b)
    tl.keys("item4", "position", [(a, blow, "backIn"), (b, (blow[0] + 40, BELOW))])
    tl.keys("item4", "rotation", [(a, DRYER_AIM), (b, 0)])
    out.scene("scenes/HairWash.csb", sc)


# --- the steamer station -------------------------------------------------------------------------------

STEAMER_S = 0.9 * NEAR
HOOD = (-20, 190)          # the hood's middle from the steamer picture's middle, unscaled, y up
TANK = (50, -50)
MASK_BOWL = (300, 150)       # the bowl of hair mask the brush dips in


def build_station(out, g):
    sc = Scene("HairWashStreamerBg", anchor=(0, 0))
    r, tl = sc.root, sc.timeline
    tl.fps = 30
    crown = head_point(g, (0, 70))
    over = (crown[0] - HOOD[0] * STEAMER_S - 30, crown[1] - HOOD[1] * STEAMER_S + 80)
    beside = (560, 380)
    away = (860, 380)
    tank = (beside[0] + TANK[0] * STEAMER_S, beside[1] + TANK[1] * STEAMER_S)
    homes = [h if h else away for h in STATION_HOMES]
    tray = Act.Tray(tl, homes, below=BELOW)
    tools = tray.sprites([ART + n + ".png" for n in ("oil", "steamer", "brush", "shower2")], z=6)
    tools[1].set(position=away, scale=STEAMER_S, z=4)
    tools[3].add(sprite("water", ART + "spray.png", position=(66, 62), anchor=(0.5, 1), scale=0.8, visible=False, z=-1))
    r.add(*tools)
    hood = (over[0] + HOOD[0] * STEAMER_S, over[1] + HOOD[1] * STEAMER_S - 60)
    for i in range(4):
        r.add(sprite("steam%d" % i, ART + "steam.png", position=hood, opacity=0, z=5))
    bowl = r.add(sprite("maskBowl", ART + "maskBowl.png", position=(MASK_BOWL[0], BELOW), z=5))
    bowl.add(sprite("maskFill", ART + "maskFill.png", position=(75, 70), anchor=(0.5, 0), z=-1))
    for i in range(3):
        r.add(sprite("oilDrop%d" % i, ART + "oilDrop.png", visible=False, z=7))

    a, b = S_ITEM_COME
    tl.animation("itemCome", a, b)
    tray.rise(0, a, frames=22)
    tl.keys("item1", "position", [(a, away, "quadOut"), (b, beside)])
    tl.keys("item1", "rotation", [(a, -4, "sineInOut"), (b - 10, 2, "sineInOut"), (b, 0)])
    due(tl, tray, 0, S_ITEM_ANI0, STATION_PAUSES[0])

    # the oil bottle tips over the steamer's tank and three golden drops fall into it
    a, b = OIL_DROP
    lip = (tank[0] - 10, tank[1] + 120)
    tl.animation("OilDropinSteamer", a, b)
    tl.keys("item0", "position", [(a, homes[0], "sineInOut"), (a + 24, lip), (b - 14, lip, "sineIn"),
                                  (b, (-120, lip[1]))])
    tl.keys("item0", "rotation", [(a + 24, 0, "sineInOut"), (a + 34, 150), (b - 18, 150, "sineInOut"), (b - 10, 0)])
    for i in range(3):
        f = a + 38 + 14 * i
        tl.keys("oilDrop%d" % i, "visible", [(a, False), (f, True), (f + 12, False)])
        tl.keys("oilDrop%d" % i, "position", [(f, (lip[0], lip[1] - 40), "quadIn"), (f + 12, (tank[0], tank[1] + 10))])

    a, b = SHOW_STEAMER
    tl.animation("ShoweSteamer", a, b)
    tl.keys("item1", "position", [(a, beside, "sineInOut"), (b, over)])

    tl.animation("itemAni1", *S_ITEM_ANI1)
    M.wiggle(tl, "item1", *S_ITEM_ANI1, turn=2, grow=1.0)
    tl.keys("item1", "scale", [(S_ITEM_ANI1[0], STEAMER_S, "sineInOut"), (sum(S_ITEM_ANI1) // 2, STEAMER_S * 1.04,
                                                                          "sineInOut"), (S_ITEM_ANI1[1], STEAMER_S)])
    pause_pose(tl, "Lifted1", STATION_PAUSES[1], "item1", scale=STEAMER_S)

    # steam rising from the hood: soft clouds swell out of its rim, drift up and melt away
    a, b = STEAMER_RUN
    tl.animation("SteamerRun", a, b)
    span = 60
    for i in range(4):
        path = "steam%d" % i
        x0 = hood[0] + (-70, 60, -20, 90)[i]
        keys_o, keys_p, keys_s = [(a, 0)], [], []
        for start in range(a + 15 * i, b - span, span):
            keys_o += [(start, 0, "sineOut"), (start + 20, 220, "sineIn"), (start + span, 0)]
            keys_p += [(start, (x0, hood[1]), "sineOut"), (start + span, (x0 + (-30 if i % 2 else 30), hood[1] + 150))]
            keys_s += [(start, 0.4, "sineOut"), (start + span, 1.3)]
        keys_o.append((b, 0))
        tl.keys(path, "opacity", keys_o)
        tl.keys(path, "position", keys_p)
        tl.keys(path, "scale", keys_s)
    tl.keys("item1", "rotation", [(a, 0)] + [(a + 10 + 10 * i, 0.8 if i % 2 else -0.8) for i in range(16)] + [(b, 0)])

    a, b = STEAMER_OUT
    tl.animation("SteamerOut", a, b)
    tl.keys("item1", "position", [(a, over, "sineIn"), (b, away)])

    a, b = OTHER_COME
    tl.animation("otheritemCome", a, b)
    tray.rise(2, a, frames=22).rise(3, a + 6, frames=22)
    tl.keys("maskBowl", "position", [(a + 4, (MASK_BOWL[0], BELOW), "backOut"), (a + 26, MASK_BOWL)])
    due(tl, tray, 2, S_ITEM_ANI2, STATION_PAUSES[2], rub=True)
    # the brush takes up the mask: the heap in the bowl is scooped away
    tl.animation("Empty", *EMPTY)
    tl.keys("maskBowl/maskFill", "scale", [(EMPTY[0], 1, "sineIn"), (EMPTY[1], (0.9, 0.05))])
    due(tl, tray, 3, S_ITEM_ANI3, STATION_PAUSES[3])

    tl.keys("maskBowl", "position", [(SHOWER2[1] - 14, MASK_BOWL, "backIn"), (SHOWER2[1], (MASK_BOWL[0], BELOW))])
    a, b = SHOWER2
    shower = (crown[0] - 20, crown[1] + 150 * NEAR)
    tl.animation("ShowerWorking", a, b)
    tl.keys("item3", "position", [(a, homes[3], "sineInOut"), (a + 24, shower)] +
            [(a + 40 + 24 * i, (shower[0] + (-26 if i % 2 else 26), shower[1]), "sineInOut") for i in range(5)] +
            [(b - 14, shower, "sineInOut"), (b, (760, shower[1] + 60))])
    tl.keys("item3", "rotation", [(a, 0, "sineInOut"), (a + 24, -10), (b - 14, -10), (b, 20)])
    tl.keys("item3/water", "visible", [(a, False), (a + 26, True), (b - 20, False)])
    tl.keys("item3/water", "scale", [(a + 26, (0.6, 0.2), "quadOut"), (a + 40, (0.8, 0.8))] +
            [(a + 46 + 6 * i, (0.85, 0.76) if i % 2 else (0.77, 0.83)) for i in range(16)] + [(b - 20, (0.8, 0.8))])
    out.scene("scenes/HairWashStreamerBg.csb", sc)


# --- pictures ----------------------------------------------------------------------------------------

def images(out):
    kit.add_art(out)
    kit.add_variant(out, ART + "cape.png", "bride", "torso", dress=P.SKY, sash=P.WHITE)
    kit.add_variant(out, ART + "capeSkirt.png", "bride", "skirt", dress=P.mix(P.SKY, P.WHITE, 0.4), trim=P.WHITE)
    svg_text, size = kit_art.upper_arm_bride(dress=P.SKY)
    out.image(ART + "capeSleeve.png", svg_text, size)
    for wet, names in ((False, ("Hair1", "Hair11", "Hair12")), (True, ("Hair2", "Hair21", "Hair22"))):
        out.image(HAIR + names[0] + ".png", *S.padded(A.crown(wet), A.CROWN_MARGIN))
        out.image(HAIR + names[1] + ".png", *A.lock(wet))
        out.image(HAIR + names[2] + ".png", *A.lock(wet, right=True))
    for name, draw in (("headTurned", A.head_turned), ("foam", A.foam), ("wet", A.wet_sheen), ("treatment", A.treatment),
                       ("closedEye", A.closed_eye), ("counter", A.counter), ("chair", A.chair),
                       ("basinBack", A.basin_back), ("basinFront", A.basin_front), ("sponge", A.sponge_puff),
                       ("spray", A.spray), ("air", A.air_puffs), ("steam", A.steam_puff), ("steamer", A.steamer),
                       ("oil", A.oil_bottle)):
        if name == "counter":       # the counter runs along the screen's foot
            out.image(ART + name + ".png", *draw(), edge="backdrop")
        else:
            out.image(ART + name + ".png", *(S.padded(draw(), 3) if name in ("air", "oil") else draw()))
    out.image(ART + "wall.png", A.wall(), (640, 960), edge="backdrop")
    out.image(ART + "shampoo.png", *props.bottle(P.MINT, cap=P.ROSE, label="heart"))
    out.image(ART + "shower.png", *props.shower_head())
    out.image(ART + "shower2.png", *props.shower_head(P.LILAC))
    out.image(ART + "towel.png", *props.towel(P.ROSE))
    out.image(ART + "dryer.png", *props.dryer(air=False))
    out.image(ART + "brush.png", *props.brush(P.LEAF, bristles=A.TREAT, kind="paint"))
    out.image(ART + "shampooStream.png", *A.stream(P.mix(P.MINT, P.WHITE, 0.3)), edge="strip")
    out.image(ART + "shampooBlob.png", *S.padded(A.dollop(), 3))
    out.image(ART + "oilDrop.png", *A.drop(A.OIL))
    out.image(ART + "maskBowl.png", *props.bowl(P.LAVENDER, filling=A.TREAT))
    out.image(ART + "maskFill.png", *S.padded(A.dollop(A.TREAT, P.WHITE), 3))


def build(out):
    images(out)
    g = girl_figure()
    build_girl(out)
    build_back(out)
    build_main(out, g)
    build_station(out, g)
