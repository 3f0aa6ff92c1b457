"""Level 3's main file ("spa.csb") and its pointing hand ("HandAni2.csb").

The root is the screen (640 × 960, y up). It holds the room with the bride ("BackBg"), the face
target over her face ("dummyitem", drawn as nothing), the trolley along the bottom with the
first tools, the shower on its hook, the hair-removal panel and the pointing hand.

The game pauses this timeline at 115 and 500 while a mask is in the finger, at 400 and 800 while
the towel is, and jumps to 150 and 550 before each shower; a jump sets every track. So the story
runs forward through the frames: the clay mask comes in, is used, the shower washes it off and
leaves with it, the towel comes, goes as the cucumber mask comes, and so on, and every track is
keyed at frame 0 to how things stand at the start. Held tools have no position keys in the
animations that play around them: only their scale and turn are keyed there."""

from lib import activity as Act, motion as M, svg as S, widgets as W
from lib.scene import Scene, instance, node, sprite

from scenes.level3 import _layout as L
from scenes.level3 import _room_art as A

ART = "level3/tools/"

ITEM_COME = (0, 50)
ITEM_ANI0 = (55, 105)
LIFTED0 = 115
SHOWER_ANI0 = (120, 146)
SHOWER_RUN = ((150, 372), (550, 772))
ITEM_OUT = ((375, 397), (775, 797))
TOWEL_LIFTED = (400, 800)
TOWEL_ANI = ((405, 453), (805, 853))
TOWEL_OUT = ((455, 496), (855, 896))
LIFTED1 = 500
ITEM_ANI1 = (505, 545)
SHOWER_ANI1 = (900, 926)
HAND_ANI = (0, 60)

TOOLS = ("item0", "item1", "Towal")
OVER_FACE = (340, 780)           # the shower above her face, spraying down over it
SPRAY_SWAY = (280, 380)
HAND_W = HAND_H = 110
HAND_TIP = (8, 8)                # the fingertip in the hand picture (top left: it points up-left)


# The tray lies along the screen's foot; the hose runs into the shower, the water out of it.
STRIPS = {"tray": "backdrop", "hose": "strip", "water": "strip"}


def images(out):
    for name, draw in (("tray", A.tray), ("trolleyThings", A.trolley_things), ("clayBowl", A.clay_bowl), ("cucumberBowl", A.cucumber_bowl),
                       ("towel", A.towel), ("shower", A.shower), ("hose", A.hose), ("water", A.water)):
        if name in STRIPS:
            out.image(ART + name + ".png", *draw(), edge=STRIPS[name])
        else:
            out.image(ART + name + ".png", *(draw() if name == "towel" else S.padded(draw(), 3)))
    out.image(ART + "pointer.png", W.hand_doc(HAND_W, HAND_H, angle=-50, tip_at=HAND_TIP, scale=0.8),
              (HAND_W, HAND_H))


def shower_node():
    """The hand shower on its hook at the bed's side; its spray is a child shown while it runs."""
    sh = sprite("Shower", ART + "shower.png", position=(720, L.SHOWER_HOOK[1]), z=9)
    sh.add(sprite("hose", ART + "hose.png", position=(256, 80), z=-1))
    sh.add(sprite("water", ART + "water.png", position=(70, -72), visible=False, z=-2))
    return sh


def hand_file(out):
    sc = Scene("HandAni2", size=(0, 0), anchor=(0, 0))
    sc.root.add(sprite("hand", ART + "pointer.png", anchor=(HAND_TIP[0] / HAND_W, 1 - HAND_TIP[1] / HAND_H)))
    tl = sc.timeline
    a, b = HAND_ANI
    tl.animation("HandAni", a, b)
    # a rubbing stroke beside her cheek: in towards the face and back, twice
    tl.keys("hand", "position", [(a, (0, 0), "sineInOut"), (a + 15, (-12, 8), "sineInOut"), (a + 30, (0, 0), "sineInOut"),
                                 (a + 45, (-12, 8), "sineInOut"), (b, (0, 0))])
    tl.keys("hand", "rotation", [(a, 0, "sineInOut"), (a + 15, -6, "sineInOut"), (a + 30, 0, "sineInOut"),
                                 (a + 45, -6, "sineInOut"), (b, 0)])
    out.scene("scenes/HandAni2.csb", sc)


def tree(sc, tray):
    root = sc.root
    root.add(Act.panel("BackBg", "spaBack.csb", z=0))
    root.add(node("dummyitem", position=L.FACE_TARGET_AT, size=L.FACE_TARGET, anchor=(0.5, 0.5), z=1))
    root.add(sprite("tray", ART + "tray.png", position=(320, 100), z=5))
    root.add(sprite("trolleyThings", ART + "trolleyThings.png", position=(530, 100), z=6))
    root.add(shower_node())
    root.add(*tray.sprites([ART + n for n in ("clayBowl.png", "cucumberBowl.png", "towel.png")], z=10))
    root.add(Act.panel("HairRemoveWorikng1", "spaHairRemove1.csb", z=8))
    root.add(instance("HandPointer", "HandAni2.csb", position=L.POINTER_AT, size=(0, 0), anchor=(0, 0), z=12))


def sink(tl, tray, i, frame, frames=20):
    """Tool i goes down off the tray, its work done."""
    x, y = tray.homes[i]
    tl.keys(tray.path(i), "position", [(frame, (x, y), "backIn"), (frame + frames, (x, tray.below))])


def lifted(tl, tray, name, frame, i):
    """Tool i a little bigger in the finger at the frame the game pauses at, at rest after it."""
    tray.lifted(name, frame, i, scale=1.15)
    tl.key(tray.path(i), "scale", frame + 3, 1)
    tl.key(tray.path(i), "rotation", frame + 3, 0)


def shower_run(tl, a, b):
    """Off the hook, over her face, a long spray swaying from cheek to cheek, back to the hook."""
    hx, hy = L.SHOWER_HOOK
    ox, oy = OVER_FACE
    left, right = SPRAY_SWAY
    tl.keys("Shower", "position", [(a, (hx, hy), "sineInOut"), (a + 30, (ox, oy), "sineInOut"),
                                   (a + 70, (left, oy), "sineInOut"), (a + 110, (right, oy), "sineInOut"),
                                   (a + 150, (left, oy), "sineInOut"), (a + 190, (ox, oy), "sineInOut"),
                                   (b, (hx, hy))])
    tl.keys("Shower", "rotation", [(a, 0, "sineInOut"), (a + 30, 8, "sineInOut"), (a + 190, 8, "sineInOut"), (b, 0)])
    water = "Shower/water"
    tl.keys(water, "visible", [(a, False), (a + 34, True), (a + 192, False)])
    tl.keys(water, "opacity", [(a + 34, 0), (a + 46, 230), (a + 180, 230), (a + 192, 0)])
    tl.keys(water, "scale", [(a + 34 + 8 * k, (1, 1.06 if k % 2 else 1)) for k in range(20)] + [(a + 192, (1, 1))])


def animate(tl, tray):
    for i in range(3):
        tl.key(tray.path(i), "scale", 0, 1)
        tl.key(tray.path(i), "rotation", 0, 0)
    tl.key("Shower/water", "visible", 0, False)
    tl.key("Shower/water", "opacity", 0, 0)
    tl.key("Shower/water", "scale", 0, (1, 1))
    tl.key("Shower", "rotation", 0, 0)

    a, b = ITEM_COME
    tl.animation("itemCome", a, b)
    tray.rise(0, a, frames=24)
    tl.keys("Shower", "position", [(a, (720, L.SHOWER_HOOK[1])), (a + 10, (720, L.SHOWER_HOOK[1]), "backOut"),
                                   (b - 5, L.SHOWER_HOOK)])
    tl.animation("itemAni0", *ITEM_ANI0)
    tray.bounce(0, *ITEM_ANI0)
    lifted(tl, tray, "Lifted0", LIFTED0, 0)

    for n, (showerAni, (ra, rb), (oa, ob), towel_lifted, (ta, tb), (xa, xb)) in enumerate(zip(
            (SHOWER_ANI0, SHOWER_ANI1), SHOWER_RUN, ITEM_OUT, TOWEL_LIFTED, TOWEL_ANI, TOWEL_OUT)):
        tl.animation("ShowerAni%d" % n, *showerAni)
        M.wiggle(tl, "Shower", *showerAni, turn=6)
        tl.animation("ShowerRun%d" % n, ra, rb)
        shower_run(tl, ra, rb)
        # the used mask goes, the towel comes
        tl.animation("itemout" if n == 0 else "itemout1", oa, ob)
        sink(tl, tray, n, oa)
        tray.rise(2, oa, frames=20)
        lifted(tl, tray, "TowalLifted%d" % n, towel_lifted, 2)
        tl.animation("TowalAni%d" % n, ta, tb)
        tray.bounce(2, ta, tb)
        # the towel goes; after the first, the cucumber mask comes
        tl.animation("TowalOut%d" % n, xa, xb)
        sink(tl, tray, 2, xa)
        if n == 0:
            tray.rise(1, xa + 15, frames=22)

    lifted(tl, tray, "Lifted1", LIFTED1, 1)
    tl.animation("itemAni1", *ITEM_ANI1)
    tray.bounce(1, *ITEM_ANI1)


def build(out):
    images(out)
    hand_file(out)
    sc = Scene("spa")
    tray = Act.Tray(sc.timeline, L.FACE_TOOL_HOMES + (L.TOWEL_HOME,), names=TOOLS)
    tree(sc, tray)
    animate(sc.timeline, tray)
    out.scene("scenes/spa.csb", sc)
