"""The reception panel of level 1 ("1stsceneBuffet.csb") and the five bouquet pictures.

Five dishes wait on a shelf along the bottom; each one dragged onto the table appears on it. Then
the shelf slides away, five bouquet buttons come up with the chosen bouquet shown large, and they
leave again once the player is done.

While a dish is in the finger the game pauses the timeline at frame 140, 240, 340, 440 or 540,
and a pause sets every track: those frames show that dish lifted and the table glowing, and the
story runs forward through the frames so that every other track is as the story has it there.
"""

from lib import activity as Act, motion as M
from lib.scene import Scene, sprite

from scenes.level1 import _buffet_art as B

ART = "level1/buffet/"
BOUQUET = "bouqetselection/%d.png"

HOMES = ((159.7, 86.92), (253.47, 86.92), (353.87, 86.92), (456.9, 86.92), (537.24, 86.92))
TABLE = (320, 262)
# where each dish sits on the table (the cake in the middle) and how big it is there
ON_TABLE = ((320, 340), (248, 332), (392, 332), (182, 328), (458, 328))
TABLE_SCALE = (1.05, 0.9, 0.9, 0.85, 0.85)
BUTTONS = ((66, 92), (168, 92), (270, 92), (372, 92), (474, 92))
DONE = (582, 92)
DISPLAY = (320, 600)

ITEM_COME = (0, 60)
DOWN_GRID_REMOVE = (600, 640)
DECORATION_COME = (650, 710)
REMOVE_DRESSITEM = (720, 770)


def idle_range(i):
    return 100 * i + 100, 100 * i + 136


def lift_frame(i):
    return 100 * i + 140


def drop_range(i):
    return 100 * i + 145, 100 * i + 190


def bouquet_images(out):
    for n in range(1, 6):
        out.image(BOUQUET % n, *B.bouquet(n))


def images(out):
    bouquet_images(out)
    for n in range(1, 6):
        svg_text, _ = B.bouquet(n)
        out.image(ART + "bouquetButton%d.png" % n, *B.bouquet_button(n, svg_text))
    for name, draw in B.DISHES:
        out.image(ART + name + ".png", *draw())
    for name, draw in (("table", B.table), ("tableGlow", B.table_glow), ("tray", B.tray),
                       ("plate", B.plate), ("spot", B.spot), ("done", B.done_button),
                       ("displayCard", B.display_card)):
        # the tray is the shelf along the screen's foot
        out.image(ART + name + ".png", *draw(), edge="backdrop" if name == "tray" else None)


def tree(sc, tray):
    root = sc.root
    root.add(sprite("tray", ART + "tray.png", position=(320, -100), z=0))
    for i, (x, y) in enumerate(HOMES):
        root.add(sprite("plate%d" % i, ART + "plate.png", position=(x, -100), z=1))
    root.add(sprite("tableGlow", ART + "tableGlow.png", position=(TABLE[0], TABLE[1] + 40),
                    visible=False, z=2))
    root.add(sprite("dummyitem", ART + "table.png", position=TABLE, scale=0, z=3))
    for i, (name, _) in enumerate(B.DISHES):
        root.add(sprite("tableDish%d" % i, ART + name + ".png", position=ON_TABLE[i],
                        anchor=(0.5, 0.08), scale=0, z=4 + (1 if i == 0 else 0)))
    root.add(sprite("displayCard", ART + "displayCard.png", position=DISPLAY, scale=0, z=6))
    root.add(sprite("DressUpitem0", BOUQUET % 1, position=DISPLAY, scale=0, z=7))
    for i, (x, y) in enumerate(HOMES):
        root.add(sprite("shadow%d" % i, ART + "spot.png", position=(x, y), visible=False, z=8))
    root.add(*tray.sprites([ART + name + ".png" for name, _ in B.DISHES], z=10))
    for i, (x, y) in enumerate(BUTTONS):
        root.add(sprite("dressitem%d" % i, ART + "bouquetButton%d.png" % (i + 1),
                        position=(x, -100), z=10))
    root.add(sprite("donebutton", ART + "done.png", position=DONE, visible=False, z=10))


def build(out):
    images(out)
    sc = Scene("1stsceneBuffet", anchor=(0, 0))
    tl = sc.timeline
    tray = Act.Tray(tl, HOMES)
    tree(sc, tray)
    tl.animation("itemcome", *ITEM_COME)
    for i in range(5):
        tl.animation("itemAni%d" % i, *idle_range(i))
        tl.animation("Drop%d" % i, *drop_range(i))
    tl.animation("DownGridRemove", *DOWN_GRID_REMOVE)
    tl.animation("DecorationbuttonCome", *DECORATION_COME)
    tl.animation("RemoveDressitem", *REMOVE_DRESSITEM)

    # the table appears and the shelf rises with the dishes on it
    a, b = ITEM_COME
    tl.keys("dummyitem", "scale", [(a, 0, "backOut"), (a + 24, 1)])
    tl.keys("tray", "position", [(a + 10, (320, -100), "backOut"), (a + 36, (320, 70))])
    for i, (x, y) in enumerate(HOMES):
        f = a + 20 + 6 * i
        tl.keys("plate%d" % i, "position", [(a + 10, (x, -100), "backOut"), (a + 36, (x, 50))])
        tray.rise(i, f, frames=22)

    tl.key("tableGlow", "visible", 0, False)
    for i in range(5):
        a, b = idle_range(i)
        tray.bounce(i, a, b)
        tl.key("tableGlow", "visible", a, False)
        # held: a little bigger, and the table shows where it goes
        lift = lift_frame(i)
        tray.lifted("Lifted%d" % i, lift, i)
        tl.key("tableGlow", "visible", lift, True)
        tl.key("tableGlow", "scale", lift, 1)
        # dropped: it lands on the table with a bounce
        a, b = drop_range(i)
        tl.key("tableGlow", "visible", a, False)
        s = TABLE_SCALE[i]
        tl.keys("tableDish%d" % i, "scale", [(a, 0, "backOut"), (a + 18, s * 1.15, "sineInOut"), (a + 30, s)])
        tl.keys("dummyitem", "scale", [(a + 4, (1, 1), "sineOut"), (a + 12, (1.03, 0.96), "sineInOut"),
                                       (a + 24, (1, 1))])
        tl.keys("tableGlow", "scale", [(a, 1)])
        # its plate leaves the shelf: the dish is served
        M.pop(tl, "plate%d" % i, a + 2, to=0, from_=1, frames=12, ease="backIn")

    # the shelf slides away
    a, b = DOWN_GRID_REMOVE
    tl.keys("tray", "position", [(a, (320, 70), "backIn"), (b, (320, -110))])
    for i, (x, y) in enumerate(HOMES):
        tl.keys("plate%d" % i, "position", [(a, (x, 50), "backIn"), (b, (x, -110))])

    # the bouquet buttons come up and the bouquet shows large over the table
    a, b = DECORATION_COME
    for i, (x, y) in enumerate(BUTTONS):
        f = a + 6 * i
        tl.keys("dressitem%d" % i, "position", [(f, (x, -100), "backOut"), (f + 24, (x, y))])
    tl.keys("displayCard", "scale", [(a + 10, 0, "backOut"), (a + 34, 1)])
    tl.keys("displayCard", "rotation", [(a + 10, -90, "sineOut"), (b, 0)])
    tl.keys("DressUpitem0", "scale", [(a + 20, 0, "elasticOut"), (b, 1.5)])

    # and go again once the choice is made
    a, b = REMOVE_DRESSITEM
    for i, (x, y) in enumerate(BUTTONS):
        f = a + 4 * i
        tl.keys("dressitem%d" % i, "position", [(f, (x, y), "backIn"), (f + 24, (x, -110))])
    tl.keys("DressUpitem0", "scale", [(a, 1.5, "backIn"), (a + 24, 0)])
    tl.keys("displayCard", "scale", [(a + 6, 1, "backIn"), (a + 30, 0)])
    tl.keys("displayCard", "rotation", [(a + 6, 0), (a + 30, 90)])
    out.scene("scenes/1stsceneBuffet.csb", sc)
