"""The hair-removal panel ("spaHairRemove1.csb"), laid over the screen as "HairRemoveWorikng1": a
pink mat rises along the bottom with four tools — the wax strip ("item0", dragged onto her
face), tweezers ("item1"), a tube of pimple cream ("item2") and a powder puff ("item3", rubbed).
The clock counts while the wax sets; the strip rips off with the hairs in it; the tweezers pluck
the stray hairs round each brow; the cream dabs each pimple ("Pimple0" to "Pimple2", shown by
the game over the face's own pimples while the cream works).

The game jumps this timeline to 125 (the wax taken), 510, 820 (the tweezers, the cream) and
pauses it at 1080 while the puff is in the finger; a jump sets every track, so every track is
keyed at frame 0 to the start and the story runs forward through those frames. The wax lies
where it was dropped while its animations play, so they key its scale and turn only, and the
strip that flies off is a child of it."""

from lib import activity as Act, motion as M, svg as S
from lib.scene import Scene, node, sprite

from scenes.level3 import _layout as L
from scenes.level3 import _room_art as A

ART = "level3/hairRemoval/"

ITEM_COME = (0, 60)
ITEM_ANI0 = (65, 113)
EMPTY = (123, 135)               # the wax in the finger; the game jumps to 125
WAX_DROP = (140, 190)
CLOCK_COME = (195, 420)
REMOVE_WAX = (425, 505)
REMOVE_BROW_HAIR = (510, 780)
REMOVE_ITEM = (785, 815)
PIMPLE_WORKING = (820, 1030)
ITEM_ANI3 = (1035, 1075)
LIFTED3 = 1080
ITEM_ANI1 = (1100, 1150)
ITEM_ANI2 = (1160, 1210)

STRIP = (130, 54)
CLOCK_AT = (548, 676)
MAT_AT = (320, 100)
TWEEZER_TIP = 64                 # from the tweezers' centre to their tips
TUBE_TIP = 61
LEFT_BROW_TIPS = ((226, 630), (242, 612), (258, 636), (280, 614), (292, 630))
RIGHT_BROW_TIPS = tuple((640 - x, y) for x, y in reversed(LEFT_BROW_TIPS))


def images(out):
    for name, draw in (("mat", A.mat), ("waxStrip", A.wax_strip), ("usedStrip", A.used_strip),
                       ("tweezers", A.tweezers), ("creamTube", A.cream_tube), ("creamDab", A.cream_dab),
                       ("powderPuff", A.powder_puff), ("clock", A.clock), ("clockHand", A.clock_hand)):
        if name == "mat":         # the mat lies along the screen's foot
            out.image(ART + name + ".png", *draw(), edge="backdrop")
        else:
            out.image(ART + name + ".png", *(S.padded(draw(), 3) if name == "clock" else draw()))
    from scenes.level3 import _girl_art as G
    out.image(ART + "pimple.png", *G.pimple(size=38))


def centre_for_tip(tip, length, rotation):
    """Where a tool's centre goes for its tip (straight up from the centre when unturned) to
    touch `tip` while it leans by `rotation` degrees."""
    dx, dy = M.rot(0, length, rotation)
    return tip[0] - dx, tip[1] - dy


def tree(sc, tray):
    root = sc.root
    root.add(sprite("mat", ART + "mat.png", position=(MAT_AT[0], -120), z=1))
    wax = node("item0", size=STRIP, anchor=(0.5, 0.5), position=(tray.homes[0][0], tray.below), z=10)
    wax.add(sprite("strip", ART + "waxStrip.png", position=(STRIP[0] / 2, STRIP[1] / 2)))
    wax.add(sprite("usedStrip", ART + "usedStrip.png", position=(STRIP[0] / 2, STRIP[1] / 2), visible=False))
    root.add(wax)
    for i, img in ((1, "tweezers.png"), (2, "creamTube.png"), (3, "powderPuff.png")):
        root.add(sprite(tray.path(i), ART + img, position=(tray.homes[i][0], tray.below), z=10))
    for m, p in enumerate(L.PIMPLES):
        pim = root.add(sprite("Pimple%d" % m, ART + "pimple.png", position=L.on_screen(*p), visible=False, z=6))
        pim.add(sprite("cream", ART + "creamDab.png", position=(19, 22), scale=0))
    clock = root.add(sprite("clock", ART + "clock.png", position=CLOCK_AT, scale=0, visible=False, z=12))
    clock.add(sprite("hand", ART + "clockHand.png", position=(65, 65), anchor=(0.5, 0.12)))


def rest_keys(tl):
    """How everything stands at the start, for the jumps to later frames."""
    for path in ("item0", "item1", "item2", "item3"):
        tl.key(path, "scale", 0, 1)
        tl.key(path, "rotation", 0, 0)
        tl.key(path, "visible", 0, True)
    tl.key("item0/strip", "visible", 0, True)
    used = "item0/usedStrip"
    tl.key(used, "visible", 0, False)
    tl.key(used, "position", 0, (STRIP[0] / 2, STRIP[1] / 2))
    tl.key(used, "rotation", 0, 0)
    tl.key(used, "opacity", 0, 255)
    tl.key("clock", "visible", 0, False)
    tl.key("clock", "scale", 0, 0)
    tl.key("clock/hand", "rotation", 0, 0)
    for m in range(3):
        tl.key("Pimple%d/cream" % m, "scale", 0, 0)


def wax(tl):
    a, b = EMPTY
    tl.animation("Empty", a, b)
    tl.hold("item0", "scale", a, b, 1.15)
    tl.keys("item0", "rotation", [(a, 0, "sineInOut"), (a + 2, 0, "sineInOut"), (a + 7, -5, "sineInOut"), (b, 0)])
    # laid on her face and pressed down flat
    a, b = WAX_DROP
    tl.animation("WaxDropOnGirl", a, b)
    tl.keys("item0", "scale", [(a, 1.15, "sineIn"), (a + 12, (1.08, 0.82), "sineOut"), (a + 24, (1, 1), "sineInOut"),
                               (a + 34, (1.03, 0.92), "sineInOut"), (b, (1, 1))])
    tl.keys("item0", "rotation", [(a, 0), (b, 0)])
    # the clock pops up and its hand goes round while the wax sets
    a, b = CLOCK_COME
    tl.animation("clockCome", a, b)
    tl.keys("clock", "visible", [(a, True)])
    tl.keys("clock", "scale", [(a, 0, "backOut"), (a + 16, 1)])
    tl.keys("clock/hand", "rotation", [(a + 16, 0), (b, 360)])
    # rip! the strip flies off curling, the hairs in it; the clock goes
    a, b = REMOVE_WAX
    tl.animation("RemoveWax", a, b)
    used = "item0/usedStrip"
    tl.keys("item0/strip", "visible", [(a + 4, True), (a + 5, False)])
    tl.keys(used, "visible", [(a + 4, False), (a + 5, True), (a + 56, False)])
    cx, cy = STRIP[0] / 2, STRIP[1] / 2
    tl.keys(used, "position", [(a + 5, (cx, cy), "quadOut"), (a + 40, (cx + 170, cy + 150))])
    tl.keys(used, "rotation", [(a + 5, 0, "quadOut"), (a + 40, 50)])
    tl.keys(used, "opacity", [(a + 28, 255), (a + 52, 0)])
    tl.keys("item0", "visible", [(a + 56, True), (b, False)])
    tl.keys("clock", "scale", [(a + 10, 1, "backIn"), (a + 30, 0)])
    tl.keys("clock", "visible", [(a + 31, False)])


def tip_path(tl, path, length, frames):
    """The tool moved so that its tip follows [(frame, tip, lean), …]; tips None mean its home."""
    for f, tip, lean in frames:
        tl.key(path, "position", f, centre_for_tip(tip, length, lean), ease="sineInOut")
        tl.key(path, "rotation", f, lean, ease="sineInOut")


def tweezers(tl, home):
    a, b = REMOVE_BROW_HAIR
    tl.animation("RemoveEyeBrowHair", a, b)
    up = (home[0], home[1] + TWEEZER_TIP)
    frames = [(a, up, 0)]
    # over to the left brow, then a pluck at each stray hair: in, a little tug out
    f = a + 40
    for tips, lean in ((LEFT_BROW_TIPS, 30), (RIGHT_BROW_TIPS, -30)):
        for k, (x, y) in enumerate(tips):
            away = (x - 10 if lean > 0 else x + 10, y + 12)
            frames += [(f, (x, y), lean), (f + 5, away, lean)]
            f += 10
        f += 40
    frames.append((b - 30, up, 0))
    frames.append((b, up, 0))
    tip_path(tl, "item1", TWEEZER_TIP, frames)
    a, b = REMOVE_ITEM
    tl.animation("Removeitem", a, b)
    tl.keys("item1", "position", [(a, home, "backIn"), (b - 2, (home[0], -120))])
    tl.keys("item1", "visible", [(b, False)])
    return f


def cream(tl, home):
    a, b = PIMPLE_WORKING
    tl.animation("PimpleRemoveWorking", a, b)
    up = (home[0], home[1] + TUBE_TIP)
    frames = [(a, up, 0)]
    f = a + 40
    for m, p in enumerate(L.PIMPLES):
        tip = L.on_screen(*p)
        frames += [(f, tip, -25), (f + 20, tip, -25)]
        tl.keys("item2", "scale", [(f, (1, 1), "sineOut"), (f + 6, (1.08, 0.9), "sineIn"), (f + 12, (1, 1))])
        tl.keys("Pimple%d/cream" % m, "scale", [(f + 10, 0, "backOut"), (f + 18, 1)])
        f += 50
    frames += [(b - 22, up, 0)]
    tip_path(tl, "item2", TUBE_TIP, frames)
    tl.keys("item2", "position", [(b - 22, home, "backIn"), (b - 2, (home[0], -120))])
    tl.keys("item2", "visible", [(b, False)])


def build(out):
    images(out)
    sc = Scene("spaHairRemove1", anchor=(0, 0))
    tl = sc.timeline
    tray = Act.Tray(tl, L.HAIR_TOOL_HOMES)
    tree(sc, tray)
    rest_keys(tl)

    a, b = ITEM_COME
    tl.animation("itemcome", a, b)
    tl.keys("mat", "position", [(a, (MAT_AT[0], -120), "backOut"), (a + 24, MAT_AT)])
    for i in range(4):
        tray.rise(i, a + 10 + 8 * i, frames=22)
    tl.animation("itemAni0", *ITEM_ANI0)
    tray.bounce(0, *ITEM_ANI0)
    wax(tl)
    tweezers(tl, tray.homes[1])
    cream(tl, tray.homes[2])
    tl.animation("itemAni3", *ITEM_ANI3)
    tray.bounce(3, *ITEM_ANI3)
    tray.lifted("Lifted3", LIFTED3, 3, scale=1.15)
    tl.key("item3", "scale", LIFTED3 + 3, 1)
    tl.key("item3", "rotation", LIFTED3 + 3, 0)
    tl.animation("itemAni1", *ITEM_ANI1)
    tray.wiggle(1, *ITEM_ANI1)
    tl.animation("itemAni2", *ITEM_ANI2)
    tray.wiggle(2, *ITEM_ANI2)
    out.scene("scenes/spaHairRemove1.csb", sc)
