"""Level 7, the hand spa: "Handspa.csb" (the root: the overlays on the hands and the soaking
bowl), "HandspaBack.csb" (the wall, the bride behind the table, the towel and her two hands),
"Armatures/HandspaGirl.csb" (the bride's head and shoulders), "HandspaWorking1.csb" (cream,
shower, towel, clipper and file, with the long tips and rough edges of the nails) and
"HandspaWorking2.csb" (the bowl of bubbles, the remover and its cotton pad, the colours, the
brush, the bubbles in the water and the clock).

The panels' timelines run at 30 frames a second and tell the story in order, so that the frame
the game pauses at when a tool is taken shows the stage as it is then. Animations that play while
a drag tool is in the finger, or after it was left where it rubbed, never key its position
(names/level7.json, "hands_off"). The overlays' opacity and the polish pictures are the game's:
no track keys them.
"""

import math

from lib import activity as Act, kit, motion as M, palette as P, props
from lib.scene import Scene, instance, node, sprite

from scenes.level7 import _art as A
from scenes.level7 import _layout as L

ART = "level7/"
FPS = 30

# first panel timeline
ITEM_COME, ITEM_ANI0, EMPTY0 = (0, 40), (44, 134), (144, 160)
ITEM_ANI1, SHOWER_WORKING = (162, 196), (204, 330)
ITEM_ANI2, EMPTY2, CUTTER_ANI = (334, 414), (424, 440), (444, 534)
CUTTER_WORKING, ITEM_ANI3 = (544, 949), (954, 1014)
FILER_WORKING, REMOVE_BUTTON = (1234, 1484), (1490, 1530)
FIRST_PAUSES = (140, 200, 420, 540, 1230)

# second panel timeline
BOWL_COME, S_ITEM_COME, S_ITEM_ANI0 = (0, 50), (54, 96), (100, 160)
SHAMPOO_WORKING, CLOCK_WORKING, REMOVE_BOWL = (194, 300), (304, 500), (504, 544)
S_ITEM_ANI1, S_EMPTY, S_REMOVE_BUTTON = (548, 608), (794, 810), (814, 860)
REMOVE_GRID, S_ITEM_ANI2, S_EMPTY2, REMOVE_BRUSH = (864, 904), (908, 968), (1114, 1130), (1134, 1170)
SECOND_PAUSES = (190, 790, 1110)

# main timeline
MAIN_BOWL_COME, MAIN_REMOVE_BOWL = (0, 50), (54, 94)

# girl file
BREATHING, GIRL_EXP0 = (0, 120), (130, 200)

TOOL_SCALE = 0.6
SHOWER_SCALE = 0.55
SHOWER_OVER = 1.3           # the shower's size over the hands
BRUSH_SCALE = 0.9
BUBBLES = ((110, 300), (170, 262), (236, 318), (300, 280), (364, 324), (420, 268), (470, 304), (150, 340),
           (392, 352), (250, 250))


def pause_pose(tl, name, frame, path, scale, span=2):
    """The pose at the frame the game pauses at when a tool is taken, named so that the frame can
    be listed and checked: a little bigger, upright. Its position is not keyed."""
    tl.animation(name, frame - span, frame + span)
    tl.hold(path, "scale", frame - span, frame + span, scale)
    tl.hold(path, "rotation", frame - span, frame + span, 0)


# --- the bride -------------------------------------------------------------------------------------

def girl_figure():
    costume = {"veil": None, "torso": ART + "robe.png", "skirt": None, "shoes": None,
               "upperArm": None, "forearm": None, "hand": None}
    cheeks = node("cheeks", sprite("left", ART + "cheek.png", position=(-64, 46)),
                  sprite("right", ART + "cheek.png", position=(64, 46)), position=(0, 0), opacity=0, z=3)
    happy = node("happyEyes", sprite("left", ART + "happyEye.png", position=(-kit.EYE_DX, 0)),
                 sprite("right", ART + "happyEye.png", position=(kit.EYE_DX, 0), flip=(True, False)),
                 position=(0, kit.EYES_Y), opacity=0, z=4)
    g = kit.bride("Girl", costume=costume, extras={"faceBone": [happy, cheeks]})
    return g


def build_girl(out):
    sc = Scene("HandspaGirl")
    g = girl_figure()
    Act.character_file(sc, g)
    tl = sc.timeline
    tl.fps = FPS
    M.breathing(tl, g, *BREATHING, arms=False)
    # her joy at a finished step: eyes squeezed happy, rosy cheeks, a big smile, her head tilting
    a, b = GIRL_EXP0
    face, lips = g.path("faceBone"), g.path("lipBone")
    eyes, cheeks = face + "/happyEyes", face + "/cheeks"
    tl.animation("GirlExp0", a, b)
    tl.keys(eyes, "opacity", [(a, 0), (a + 6, 255), (b - 8, 255), (b, 0)])
    tl.keys(g.path("eyes"), "scale", [(a, (1, 1)), (a + 6, (1, 0.05)), (b - 8, (1, 0.05)), (b, (1, 1))])
    tl.keys(cheeks, "opacity", [(a, 0), (a + 10, 230), (b - 10, 230), (b, 0)])
    tl.keys(lips, "scale", [(a, (1, 1), "backOut"), (a + 10, (1.3, 1.35)), (b - 10, (1.25, 1.3), "sineInOut"), (b, (1, 1))])
    tl.keys(face, "rotation", [(a, 0, "sineInOut"), (a + 16, -8, "sineInOut"), (a + 36, 8, "sineInOut"),
                               (a + 56, -4, "sineInOut"), (b, 0)])
    out.scene("Armatures/HandspaGirl.csb", sc)


# --- the back: the room, the bride, the towel and her hands ------------------------------------------

def build_back(out):
    sc = Scene("HandspaBack", anchor=(0, 0))
    r, tl = sc.root, sc.timeline
    tl.fps = FPS
    r.add(sprite("wall", ART + "wall.png", anchor=(0.5, 1), position=(320, 960), z=-10))
    r.add(sprite("fishbowl", ART + "fishbowl.png", position=L.FISHBOWL_AT, z=-9))
    fx, fy = L.FISHBOWL_AT
    r.add(sprite("fish", ART + "fish.png", position=(fx - 20, fy - 8), z=-8))
    for i in range(2):
        r.add(sprite("fishBubble%d" % i, ART + "smallBubble.png", position=(fx, fy), opacity=0, z=-8))
    r.add(sprite("clockShelf", ART + "ledge.png", position=(L.CLOCK_AT[0], L.CLOCK_AT[1] - 66), z=-9))
    r.add(instance("Girl", "Armatures/HandspaGirl.csb", position=L.GIRL_AT, scale=L.GIRL_S, z=-6))
    r.add(sprite("table", ART + "table.png", anchor=(0.5, 0), position=(320, 0), z=-4))
    r.add(sprite("towel", ART + "towelSpread.png", position=(L.MID_X, 388), z=-3))
    r.add(sprite("shelf", ART + "shelf.png", position=(594, 590), z=-3))
    # each sleeve from her shoulder down to the wrist, over the hand's wrist
    sx, sy = kit.LAYOUT["bride"]["shoulder"]
    shoulder_y = L.GIRL_AT[1] + (kit.LAYOUT["bride"]["main"][1] + sy) * L.GIRL_S
    for right in (False, True):
        side = "Right" if right else "Left"
        wx, wy = L.to_screen(*L.WRIST, right)
        px = L.GIRL_AT[0] + (sx if right else -sx) * L.GIRL_S
        turn = math.degrees(math.atan2(px - wx, shoulder_y - wy))
        r.add(sprite("sleeve" + side, ART + "sleeve.png", anchor=(0.5, 0.11), position=(wx, wy),
                     rotation=turn, flip=(True, False) if right else None, z=-1))
        r.add(sprite("hand" + side, ART + "hand.png", position=L.hand_at(right),
                     flip=(True, False) if right else None, z=-2))

    # the fish swims to and fro in its bowl and blows bubbles
    tl.animation("WaterAni", 0, 120)
    tl.keys("fish", "position", [(0, (fx - 20, fy - 8), "sineInOut"), (60, (fx + 20, fy - 2), "sineInOut"),
                                 (120, (fx - 20, fy - 8))])
    tl.keys("fish", "scale", [(0, (1, 1)), (58, (1, 1)), (62, (-1, 1)), (118, (-1, 1)), (120, (1, 1))])
    for i in range(2):
        s = 20 + 50 * i
        tl.keys("fishBubble%d" % i, "position", [(s, (fx - 4 + 10 * i, fy)), (s + 40, (fx - 4 + 10 * i, fy + 44))])
        tl.keys("fishBubble%d" % i, "opacity", [(0, 0), (s, 0), (s + 4, 230), (s + 36, 230), (s + 40, 0), (120, 0)])
    out.scene("scenes/HandspaBack.csb", sc)


# --- the root: the overlays on the hands and the soaking bowl -------------------------------------

def build_main(out):
    sc = Scene("Handspa", anchor=(0, 0))
    r, tl = sc.root, sc.timeline
    tl.fps = FPS
    r.add(Act.panel("BackBg", "scenes/HandspaBack.csb", z=0))
    x0, y0, x1, y1 = L.BOTH_NAILS_BOX
    r.add(sprite("mask4", ART + "oldPolish.png", position=((x0 + x1) / 2, (y0 + y1) / 2), z=2))
    x0, y0, x1, y1 = L.LEFT_NAILS_BOX
    for i, right in enumerate((False, True)):
        cx = (x0 + x1) / 2
        at = (2 * L.MID_X - cx if right else cx, (y0 + y1) / 2)
        r.add(sprite("Nailpolish%d" % i, "HandSpa/1.png", position=at, opacity=0,
                     flip=(True, False) if right else None, z=3))
    for i, right in enumerate((False, True)):
        r.add(sprite("mask%d" % (i + 1), ART + "cream.png", position=L.hand_at(right), opacity=0,
                     flip=(True, False) if right else None, z=4))
    bx0, by0, bx1, by1 = A.both_hands_box()
    r.add(sprite("mask3", ART + "wet.png", position=((bx0 + bx1) / 2, (by0 + by1) / 2), opacity=0, z=5))
    r.add(sprite("soakBowl", ART + "soakBowl.png", position=(L.BOWL_AT[0], L.BELOW - 150), z=6))
    r.add(Act.panel("Working1Bg", "scenes/HandspaWorking1.csb", z=7))
    r.add(Act.panel("Working2Bg", "scenes/HandspaWorking2.csb", z=8))

    a, b = MAIN_BOWL_COME
    tl.animation("BowalCome", a, b)
    tl.keys("soakBowl", "position", [(a, (L.BOWL_AT[0], L.BELOW - 150), "backOut"), (b, L.BOWL_AT)])
    a, b = MAIN_REMOVE_BOWL
    tl.animation("RemoveBowal", a, b)
    tl.keys("soakBowl", "position", [(a, L.BOWL_AT, "backIn"), (b, (L.BOWL_AT[0], L.BELOW - 150))])
    out.scene("scenes/Handspa.csb", sc)


# --- the first panel --------------------------------------------------------------------------------

FIRST_HOMES = (L.CREAM_HOME, L.SHOWER_HOME, L.TOWEL_HOME, L.CLIPPER_HOME, L.FILE_HOME)
FIRST_SCALES = (L.CREAM_SCALE, SHOWER_SCALE, L.TOWEL_SCALE, TOOL_SCALE, TOOL_SCALE)


def visit_nails(tl, path, start, per, home, scale, offset=(0, 0), on_arrive=None, work=None):
    """The tool goes from nail to nail along all ten, from its home and back to it; `on_arrive(i,
    frame)` keys what happens at nail i, `work(frame0, frame1)` what the tool does there."""
    keys = [(start, home, "sineInOut")]
    for i, (x, y, _) in enumerate(L.TIPS):
        f = start + 15 + per * i
        keys.append((f, (x + offset[0], y + offset[1]), "sineInOut"))
        keys.append((f + per - 8, (x + offset[0], y + offset[1]), "sineInOut"))
        if on_arrive:
            on_arrive(i, f)
        if work:
            work(f, f + per - 8)
    end = start + 15 + per * 10 + 10
    keys.append((end, home))
    tl.keys(path, "position", keys)
    tl.keys(path, "scale", [(start, scale, "sineInOut"), (start + 15, 1.0), (end - 10, 1.0, "sineInOut"), (end, scale)])
    return end


def build_first(out):
    sc = Scene("HandspaWorking1", anchor=(0, 0))
    r, tl = sc.root, sc.timeline
    tl.fps = FPS
    tray = Act.Tray(tl, FIRST_HOMES, below=L.BELOW)
    tools = tray.sprites([ART + n + ".png" for n in ("creamTube", "shower", "towelTool", "clipper", "file")])
    anchors = ((0.5, 0.25), (0.5, 0.5), (0.5, 0.5), (0.3, 0.3), (0.25, 0.25))
    for t, s, anchor in zip(tools, FIRST_SCALES, anchors):
        t.set(scale=s, anchor=anchor)
    tools[0].add(sprite("dollop", ART + "dollop.png", position=(100, 0), scale=0, z=1))
    tools[1].add(sprite("water", ART + "spray.png", position=(70, 8), anchor=(0.5, 1), visible=False, z=-1))
    r.add(*tools)
    for i, (x, y, turn) in enumerate(L.TIPS):
        r.add(sprite("tip%d" % i, ART + "tip.png", position=(x, y), rotation=turn, z=1))
        r.add(sprite("rough%d" % i, ART + "rough.png", position=(x, y + 4), rotation=turn, visible=False, z=1))

    a, b = ITEM_COME
    tl.animation("itemCome", a, b)
    for i in range(5):
        tray.rise(i, a + 4 * i, frames=22)

    def due(i, idle, drag):
        tl.animation("itemAni%d" % i if i != 3 else "NailCutterAni", *idle)
        (M.bounce if drag else M.wiggle)(tl, tray.path(i), *idle, base=FIRST_SCALES[i])
        pause_pose(tl, "Lifted%d" % i, FIRST_PAUSES[i], tray.path(i), FIRST_SCALES[i] * (1.0 if drag else 1.12))

    due(0, ITEM_ANI0, True)
    # the cream: a dollop comes out of the tube as it is taken up
    tl.animation("Empty0", *EMPTY0)
    tl.keys("item0/dollop", "scale", [(EMPTY0[0], 0, "backOut"), (EMPTY0[1], 1)])

    due(1, ITEM_ANI1, False)
    # the shower: over the hands, to and fro from one to the other, water streaming, then home
    a, b = SHOWER_WORKING
    lx, rx, y = L.hand_at()[0], L.hand_at(True)[0], 640
    tl.animation("ShowerWorking", a, b)
    tl.keys("item1", "position", [(a, L.SHOWER_HOME, "sineInOut"), (a + 15, (lx, y))] +
            [(a + 15 + 22 * (k + 1), ((rx if k % 2 == 0 else lx), y), "sineInOut") for k in range(4)] +
            [(b - 14, (lx + 120, y), "sineInOut"), (b, L.SHOWER_HOME)])
    tl.keys("item1", "scale", [(a, SHOWER_SCALE, "sineOut"), (a + 15, SHOWER_OVER), (b - 14, SHOWER_OVER, "sineIn"),
                               (b, SHOWER_SCALE)])
    tl.keys("item1", "rotation", [(a, 0), (a + 15, 0), (b, 0)])
    tl.keys("item1/water", "visible", [(a, False), (a + 16, True), (b - 16, False)])
    tl.keys("item1/water", "scale", [(a + 16, (0.8, 0.3), "quadOut"), (a + 26, (1, 1))] +
            [(a + 32 + 6 * k, (1.05, 0.95) if k % 2 else (0.95, 1.05)) for k in range(12)])

    due(2, ITEM_ANI2, True)
    # the towel: it shakes out as it is taken up
    tl.animation("Empty2", *EMPTY2)
    tl.keys("item2", "rotation", [(EMPTY2[0], 0, "sineInOut"), (EMPTY2[0] + 5, -8, "sineInOut"),
                                  (EMPTY2[0] + 10, 8, "sineInOut"), (EMPTY2[1], 0)])

    due(3, CUTTER_ANI, False)
    # the clipper goes along the ten nails; at each a snip, the long tip gone, a rough edge left
    a, b = CUTTER_WORKING
    tl.animation("NailCutterWorking", a, b)

    def snip(i, f):
        tl.keys("tip%d" % i, "visible", [(a, True), (f + 14, False)])
        tl.keys("rough%d" % i, "visible", [(a, False), (f + 14, True)])

    def squeeze(f0, f1):
        tl.keys("item3", "rotation", [(f0, 0), (f0 + 10, -10, "quadIn"), (f0 + 14, 0), (f1, 0)])

    visit_nails(tl, "item3", a, 37, L.CLIPPER_HOME, TOOL_SCALE, offset=(-6, -4), on_arrive=snip, work=squeeze)
    tl.animation("itemAni3", *ITEM_ANI3)
    M.wiggle(tl, "item4", *ITEM_ANI3, base=TOOL_SCALE)
    pause_pose(tl, "Lifted4", FIRST_PAUSES[4], "item4", TOOL_SCALE * 1.12)

    # the file goes along them too, to and fro at each, and the rough edges are smooth again
    a, b = FILER_WORKING
    tl.animation("NailFillerWorking", a, b)

    def smooth(i, f):
        tl.keys("rough%d" % i, "visible", [(FILER_WORKING[0], True), (f + 12, False)])

    def rub(f0, f1):
        tl.keys("item4", "rotation", [(f0, 0, "sineInOut"), (f0 + 4, -12, "sineInOut"), (f0 + 8, 12, "sineInOut"),
                                      (f0 + 12, -12, "sineInOut"), (f1, 0)])

    visit_nails(tl, "item4", a, 22, L.FILE_HOME, TOOL_SCALE, offset=(-8, -6), on_arrive=smooth, work=rub)
    a, b = REMOVE_BUTTON
    tl.animation("RemoveButton", a, b)
    for i, (x, y) in enumerate(FIRST_HOMES):
        tl.keys(tray.path(i), "position", [(a + 3 * i, (x, y), "backIn"), (a + 3 * i + 26, (L.AWAY_X, y))])
    out.scene("scenes/HandspaWorking1.csb", sc)


# --- the second panel -------------------------------------------------------------------------------

def build_second(out):
    sc = Scene("HandspaWorking2", anchor=(0, 0))
    r, tl = sc.root, sc.timeline
    tl.fps = FPS
    homes = (L.BOWL_HOME, L.REMOVER_HOME, L.BRUSH_HOME)
    tray = Act.Tray(tl, homes, below=L.BELOW)
    tools = tray.sprites([ART + n + ".png" for n in ("bubbleBowl", "remover", "brush")], scale=TOOL_SCALE)
    tools[2].set(anchor=(0.5, 0.12), scale=BRUSH_SCALE)
    tools[2].add(sprite("shine", ART + "shine.png", position=(25, 30), opacity=0, z=1))
    r.add(*tools)
    cotton = r.add(sprite("cotton", ART + "cotton.png", position=(L.COTTON_HOME[0], L.BELOW + 29), scale=0.55, z=1))
    cotton.add(sprite("wet", ART + "cottonWet.png", position=(45, 45), opacity=0))
    r.add(sprite("ripples", ART + "ripple.png", position=(L.BOWL_AT[0], L.BELOW), z=2))
    for i, at in enumerate(BUBBLES):
        r.add(sprite("bubble%d" % i, ART + "bubble.png", position=at, scale=0, z=2))
    clock = r.add(sprite("clock", ART + "clock.png", position=L.CLOCK_AT, scale=0, z=3))
    clock.add(sprite("clockHand", ART + "clockHand.png", position=(60, 64), anchor=(0.5, 0.12)))
    grid = r.add(sprite("NailColourGrid", ART + "colourCard.png", position=(L.GRID_AT[0], L.GRID_BELOW), z=4))
    for k in range(5):
        grid.add(sprite("Colour%d" % k, ART + "bottle%d.png" % (k + 1), position=(70 + 100 * k, 84), scale=0.9))

    a, b = BOWL_COME
    tl.animation("BowalCome", a, b)
    water = (L.BOWL_AT[0], L.BOWL_AT[1] + 110)
    tl.keys("ripples", "position", [(a, (water[0], L.BELOW - 40), "backOut"), (b, water)])
    a, b = S_ITEM_COME
    tl.animation("itemCome", a, b)
    tray.rise(0, a, frames=22).rise(1, a + 6, frames=22)
    tl.keys("cotton", "position", [(a + 6, (L.COTTON_HOME[0], L.BELOW + 29), "backOut"), (a + 28, L.COTTON_HOME)])
    tl.animation("itemAni0", *S_ITEM_ANI0)
    M.wiggle(tl, "item0", *S_ITEM_ANI0, base=TOOL_SCALE)
    pause_pose(tl, "Lifted0", SECOND_PAUSES[0], "item0", TOOL_SCALE * 1.12)

    # the bubble bath is poured into the bowl and the bubbles heap up over the fingers
    a, b = SHAMPOO_WORKING
    over = (L.BOWL_AT[0] + 60, L.BOWL_AT[1] + 230)
    tl.animation("ShampooWorking", a, b)
    tl.keys("item0", "position", [(a, L.BOWL_HOME, "sineInOut"), (a + 20, over), (b - 16, over, "sineIn"),
                                  (b, (L.AWAY_X, over[1]))])
    tl.keys("item0", "rotation", [(a + 20, 0, "sineInOut"), (a + 32, -110), (b - 22, -110, "sineInOut"), (b - 14, 0)])
    tl.keys("item0", "scale", [(a, TOOL_SCALE, "sineOut"), (a + 20, 1.0), (b, 1.0)])
    for i, at in enumerate(BUBBLES):
        f = a + 34 + 6 * i
        tl.keys("bubble%d" % i, "scale", [(a, 0), (f, 0, "backOut"), (f + 10, 1.0)])
        tl.keys("bubble%d" % i, "opacity", [(a, 255)])
    # the clock: the hands soak while its hand goes round twice
    a, b = CLOCK_WORKING
    tl.animation("ClockWorking", a, b)
    tl.keys("clock", "scale", [(a, 0, "backOut"), (a + 14, 1.0), (b - 14, 1.0, "backIn"), (b, 0)])
    tl.keys("clock/clockHand", "rotation", [(a + 14, 0), (b - 16, 720)])
    for i in range(len(BUBBLES)):
        x, y = BUBBLES[i]
        tl.keys("bubble%d" % i, "position", [(a + 4 * i, (x, y), "sineInOut"), (a + 60 + 4 * i, (x + 6, y + 8), "sineInOut"),
                                             (a + 120 + 4 * i, (x, y))])
    a, b = REMOVE_BOWL
    tl.animation("RemoveBowal", a, b)
    tl.keys("ripples", "position", [(a, water, "backIn"), (b, (water[0], L.BELOW - 40))])
    for i in range(len(BUBBLES)):
        tl.keys("bubble%d" % i, "opacity", [(a, 255), (a + 16, 0)])

    # the remover: it hops, wets its pad as it is taken up
    tl.animation("itemAni1", *S_ITEM_ANI1)
    M.bounce(tl, "item1", *S_ITEM_ANI1, base=TOOL_SCALE)
    M.bounce(tl, "cotton", *S_ITEM_ANI1, base=0.55)
    pause_pose(tl, "Lifted1", SECOND_PAUSES[1], "item1", TOOL_SCALE)
    tl.animation("Empty", *S_EMPTY)
    tl.keys("cotton/wet", "opacity", [(S_EMPTY[0], 0), (S_EMPTY[1], 255)])
    # done with it: the bottle and the pad fade away and the colours come up
    a, b = S_REMOVE_BUTTON
    tl.animation("RemoveButton", a, b)
    tl.keys("item1", "opacity", [(a, 255), (a + 16, 0)])
    tl.keys("cotton", "opacity", [(a, 255), (a + 16, 0)])
    tl.keys("NailColourGrid", "position", [(a + 10, (L.GRID_AT[0], L.GRID_BELOW), "backOut"), (b, L.GRID_AT)])
    a, b = REMOVE_GRID
    tl.animation("RemoveColourGrid", a, b)
    tl.keys("NailColourGrid", "position", [(a, L.GRID_AT, "backIn"), (a + 20, (L.GRID_AT[0], L.GRID_BELOW))])
    tray.rise(2, a + 14, frames=24)
    tl.animation("itemAni2", *S_ITEM_ANI2)
    M.bounce(tl, "item2", *S_ITEM_ANI2, base=BRUSH_SCALE)
    pause_pose(tl, "Lifted2", SECOND_PAUSES[2], "item2", BRUSH_SCALE)
    tl.animation("Empty2", *S_EMPTY2)
    tl.keys("item2/shine", "opacity", [(S_EMPTY2[0], 0), (S_EMPTY2[1], 255)])
    a, b = REMOVE_BRUSH
    tl.animation("RemoveBrush", a, b)
    tl.keys("item2", "position", [(a, L.BRUSH_HOME, "backIn"), (b, (L.AWAY_X, L.BRUSH_HOME[1]))])
    out.scene("scenes/HandspaWorking2.csb", sc)


# --- pictures ----------------------------------------------------------------------------------------

def images(out):
    kit.add_art(out)
    kit.add_variant(out, ART + "robe.png", "bride", "torso", dress=A.ROBE, sash=P.WHITE)
    for name, draw in (("hand", A.hand), ("cream", A.cream), ("wet", A.wet), ("oldPolish", A.old_polish),
                       ("tip", A.long_tip), ("rough", A.rough_edge), ("sleeve", A.sleeve),
                       ("towelSpread", A.towel_spread), ("shelf", A.tool_shelf), ("fishbowl", A.fishbowl),
                       ("fish", A.fish), ("bubble", A.bubble), ("soakBowl", A.soak_bowl), ("ripple", A.ripple),
                       ("clockHand", A.clock_hand), ("colourCard", A.colour_card), ("spray", A.spray),
                       ("ledge", A.ledge), ("cheek", A.cheek), ("dollop", A.dollop), ("shine", A.shine),
                       ("cottonWet", A.cotton_wet), ("happyEye", A.happy_eye)):
        out.image(ART + name + ".png", *draw())
    out.image(ART + "smallBubble.png", *A.bubble(6))
    out.image(ART + "wall.png", *A.wall(), edge="backdrop")
    out.image(ART + "table.png", *A.table(), edge="backdrop")
    for k, colour in enumerate(A.POLISH, start=1):
        out.image("HandSpa/%d.png" % k, *A.polish(colour))
        out.image(ART + "bottle%d.png" % k, *props.polish_bottle(colour))
    svg, (w, h) = props.cream_tube(P.MINT, cap=P.ROSE)
    out.image(ART + "creamTube.png", svg, (round(w * 2.4), round(h * 2.4)))
    svg, (w, h) = props.towel(P.ROSE, fringe=True)
    out.image(ART + "towelTool.png", svg, (round(w * 2.7), round(h * 2.7)))
    out.image(ART + "shower.png", *props.shower_head(drops=False))
    out.image(ART + "clipper.png", *props.nail_clipper(P.LILAC, angle=-35))
    out.image(ART + "file.png", *props.nail_file(angle=-45))
    out.image(ART + "bubbleBowl.png", *props.bowl(P.SKY, filling=P.lighter(P.SKY, 0.5), foam=True))
    out.image(ART + "remover.png", *props.bottle(P.LAVENDER, cap=P.WHITE, label="drop", pump=True))
    out.image(ART + "cotton.png", *props.cotton_pad())
    out.image(ART + "brush.png", *props.polish_brush(cap=P.darker(P.LAVENDER, 0.35), tip=P.mix(P.ROSE, P.WHITE, 0.25)))
    out.image(ART + "clock.png", *props.clock(hands=False))


def build(out):
    images(out)
    build_girl(out)
    build_back(out)
    build_main(out)
    build_first(out)
    build_second(out)
