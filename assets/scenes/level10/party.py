"""Level 10, the wedding party: "Eating.csb" (the stage: the couple walking in, the gramophone and its
notes, and the four panels), "EatingBack.csb" (the hall, its twinkling lights and the two wall
decorations), "EatingGirl.csb" and "EatingBoy.csb" (the couple, their mouths opening for a bite and
chewing), "EatingDecoButton.csb" (the category buttons, done and the thumbnail grid),
"EatingWearingRing.csb" (the two ring boxes and the close views of the hands the rings go onto) and
"EatingItem.csb" (the banquet table and the six dishes).

Each panel's timeline tells its stage's story in frame order, and every track is keyed so that
any frame shows the story as it stands there: the game jumps the ring timeline to 140 and 340,
the food timeline to each dish's pick frame and the main timeline to 170. The dishes are never
moved by the food timeline (they are in the finger or at the mouth while it plays): they pop in,
swell while lifted and shrink into the mouth by their scale alone.
"""

import math

from lib import activity as Act, kit, motion as M, palette as P
from lib.scene import Scene, instance, node, sprite

from scenes.level1 import _buffet_art as B
from scenes.level10 import _art as A

ART = "Eating/"
DECO = "Eatingdeco/Appleditem%d/"

# The couple's places behind the banquet table, and where their mouths come to.
BOY_AT, GIRL_AT, COUPLE_S = (210, 205), (430, 205), 1.1
BOY_MOUTH = (BOY_AT[0], BOY_AT[1] + COUPLE_S * (184 + 108 + kit.LIPS_Y))
GIRL_MOUTH = (GIRL_AT[0], GIRL_AT[1] + COUPLE_S * (190 + 100 + kit.LIPS_Y))

# The decorations' places: 0 and 1 on the back wall, 2 and 3 in the room.
DECO_AT = ((320, 800), (320, 684), (566, 520), (74, 300))

# --- main timeline (frames at 60 a second) -----------------------------------------------------
CHARACTER_COME = (0, 90)
MUSIC_COME = (100, 130)
MUSIC_IDLE = (135, 165)
MUSIC_ON = (170, 410)
MUSIC_AT = (548, 100)

# --- ring timeline: boxes, the bride's hand (0) and the groom's (1) ------------------------------
BOX_AT = ((160, 120), (350, 120))
BOX_COLORS = (P.ROSE, P.BLUE)
CARD_AT = (320, 580)
FINGER_AT = (CARD_AT[0] - 200 + 200 + A.RING_FINGER[0], CARD_AT[1] + 200 - A.HAND_Y - A.RING_FINGER[1])
RING_FRAMES = (140, 340)      # "WearingRing0", "WearingRing1" start here (the game jumps there)

# --- food timeline ----------------------------------------------------------------------------------
BOY_HOMES = ((215.8, 421.52), (331.48, 310.46), (545.78, 344.24))
GIRL_HOMES = ((173.53, 407.54), (420.99, 404.51), (335.46, 331.63))
BOY_DISHES = (("sandwiches", B.sandwiches), ("fruit", B.fruit_bowl), ("cake", B.cake))
GIRL_DISHES = (("cupcakes", B.cupcakes), ("drinks", B.drinks), ("macarons", A.macarons))
PICK = {"Boy": (170, 290, 410), "Girl": (590, 720, 850)}
TABLE_AT = (330, 280)
DISH_S = 1.3   # the dishes drawn bigger than at the reception, beside the couple's faces


def images(out):
    out.image(ART + "wall.png", *A.wall(), edge="backdrop")
    out.image(ART + "curtainLeft.png", *A.curtain())
    out.image(ART + "curtainRight.png", *A.curtain(flip=True))
    for k, color in enumerate((P.SUN, P.ROSE, P.SKY, P.MINT)):
        out.image(ART + "bulb%d.png" % k, *A.bulb(color))
    out.image(ART + "cakeTable.png", *A.cake_table())
    for k, (name, draw, size) in enumerate(A.DECORATIONS):
        folder = DECO % (k + 1)
        for n in range(6):
            svg_text, wh = draw(n)
            out.image(folder + "%d.png" % (n + 1), svg_text, wh)
            out.image(folder + "Small/%d.png" % (n + 1), *A.thumbnail(draw, size, n, crop=A.THUMB_CROPS.get(name)))
        out.image(ART + "category%d.png" % k, *A.category_button(k))
    out.image(ART + "gridCard.png", *A.grid_card())
    out.image(ART + "pageUp.png", *A.page_button(True))
    out.image(ART + "pageDown.png", *A.page_button(False))
    out.image(ART + "done.png", *A.done_button())
    out.image(ART + "gramophone.png", *A.gramophone())
    out.image(ART + "gramophoneOn.png", *A.gramophone(on=True))
    for k in range(4):
        out.image(ART + "note%d.png" % k, *A.note(k))
    for n, color in enumerate(BOX_COLORS):
        out.image(ART + "box%d.png" % n, *A.ring_box(color, False))
        out.image(ART + "boxOpen%d.png" % n, *A.ring_box(color, True))
    out.image(ART + "ring.png", *A.ring())
    out.image(ART + "sparkle.png", *A.sparkle())
    out.image(ART + "handBride.png", *A.hand_card("bride"))
    out.image(ART + "handGroom.png", *A.hand_card("groom"))
    out.image(ART + "table.png", *A.banquet_table())
    out.image(ART + "spot.png", *B.spot())
    for name, draw in BOY_DISHES + GIRL_DISHES:
        out.image(ART + name + ".png", *A.scaled(draw(), DISH_S))
    for who in ("bride", "groom"):
        out.image(ART + "mouth_%s.png" % who, *A.mouth(who))
        out.image(ART + "chewing_%s.png" % who, *A.chewing(who))


# --- the hall -------------------------------------------------------------------------------------

# The fairy lights around the window's arch.
BULBS = [(320 - 150 * math.cos(t * math.pi / 7), 560 + 210 * math.sin(t * math.pi / 7)) for t in range(8)]


def build_back(out):
    sc = Scene("EatingBack", anchor=(0, 0))
    root = sc.root
    root.add(sprite("wall", ART + "wall.png", position=(320, 480)))
    root.add(sprite("curtainLeft", ART + "curtainLeft.png", position=(0, 962), anchor=(0, 1), z=2))
    root.add(sprite("curtainRight", ART + "curtainRight.png", position=(640, 962), anchor=(1, 1), z=2))
    for k, (x, y) in enumerate(BULBS):
        root.add(sprite("bulb%d" % k, ART + "bulb%d.png" % (k % 4), position=(x, y), z=3))
    root.add(sprite("cakeTable", ART + "cakeTable.png", position=(320, 330), z=1))
    for i in (0, 1):
        root.add(sprite("DressUpitem%d" % i, (DECO % (i + 1)) + "1.png", position=DECO_AT[i], visible=False,
                        z=4 + i))
    tl = sc.timeline
    a, b = 0, 120
    tl.animation("BackAni", a, b)
    for k in range(len(BULBS)):
        off = (k % 2) * 60
        tl.keys("bulb%d" % k, "opacity", [(a, 255 if off else 140, "sineInOut"), (a + 60, 140 if off else 255,
                                                                                    "sineInOut"), (b, 255 if off else 140)])
    for name, sign in (("curtainLeft", 1), ("curtainRight", -1)):
        tl.keys(name, "rotation", [(a, 0, "sineInOut"), (a + 60, sign * 1.2, "sineInOut"), (b, 0)])
    out.scene("scenes/EatingBack.csb", sc)


# --- the couple --------------------------------------------------------------------------------------

def build_character(out, who):
    file = "Eating" + ("Girl" if who == "bride" else "Boy")
    sc = Scene(file)
    ch = (kit.bride if who == "bride" else kit.groom)("Girl" if who == "bride" else "Boy")
    Act.character_file(sc, ch)
    tl = sc.timeline
    M.breathing(tl, ch, 0, 180)
    lips, brows, eyes = ch.path("lips"), ch.path("EyeBrowBone"), ch.path("eyes")
    rest_lips = kit.image(who, "lips")
    open_mouth, chew = ART + "mouth_%s.png" % who, ART + "chewing_%s.png" % who
    by = kit.BROWS_Y
    # "OpenMouth": a big "aah", brows up, waiting for the bite.
    a, b = 200, 230
    tl.animation("OpenMouth", a, b)
    tl.keys(lips, "image", [(0, rest_lips), (a, open_mouth)])
    tl.keys(lips, "scale", [(0, 1), (a, 0.6, "backOut"), (a + 14, 1.3), (b, 1.3)])
    tl.keys(brows, "position", [(0, (0, by)), (a, (0, by), "sineOut"), (a + 12, (0, by + 8)), (b, (0, by + 8))])
    # "EatingAni": the mouth closes on the bite and chews four times, the eyes squeezed happily.
    a, b = 240, 360
    tl.animation("EatingAni", a, b)
    tl.keys(lips, "image", [(a, chew), (b - 6, rest_lips)])
    tl.keys(lips, "scale", [(a, 1)] + [(a + 12 + 22 * i + d, (1.15, 0.75) if d else (1, 1.1), "sineInOut")
                                       for i in range(4) for d in (0, 11)] + [(b, 1)])
    tl.keys(brows, "position", [(a, (0, by + 8), "sineInOut"), (a + 20, (0, by)), (b, (0, by))])
    tl.keys(eyes, "scale", [(0, (1, 1)), (a, (1, 1), "sineInOut"), (a + 14, (1, 0.35)), (b - 20, (1, 0.35), "sineInOut"),
                            (b, (1, 1))])
    kit.add_art(out)
    out.scene("Armatures/%s.csb" % file, sc)


# --- the decoration panel ------------------------------------------------------------------------------

BUTTONS_Y = 78
BUTTON_X = (72, 186, 300, 414)
DONE_AT = (566, BUTTONS_Y)
GRID_OUT = (727.56, 491.85)
GRID_SIZE = (200, 660)


def build_deco(out):
    sc = Scene("EatingDecoButton", anchor=(0, 0))
    root = sc.root
    for k, x in enumerate(BUTTON_X):
        root.add(sprite("btn%d" % k, ART + "category%d.png" % k, position=(x, -90), z=2))
    root.add(sprite("Donebutton", ART + "done.png", position=DONE_AT, visible=False, z=2))
    grid = root.add(node("grid", position=GRID_OUT, size=GRID_SIZE, anchor=(0.5, 0.5), z=3))
    grid.add(sprite("gridBg", ART + "gridCard.png", position=(100, 330), z=0))
    grid.add(sprite("gridbtn2", ART + "pageUp.png", position=(100, 614), z=3))
    grid.add(sprite("gridbtn1", ART + "pageDown.png", position=(100, 38), z=3))
    tl = sc.timeline
    tl.animation("ButtonCome", 0, 40)
    for k, x in enumerate(BUTTON_X):
        f = 4 * k
        tl.keys("btn%d" % k, "position", [(0, (x, -90)), (f, (x, -90), "backOut"), (f + 26, (x, BUTTONS_Y)),
                                          (40, (x, BUTTONS_Y))])
    tl.animation("ButtonAni", 50, 170)
    for k in range(4):
        f = 50 + 15 * k
        tl.keys("btn%d" % k, "scale", [(0, 1), (50, 1), (f, 1, "sineInOut"), (f + 20, 1.1, "sineInOut"),
                                       (f + 40, 1), (170, 1)])
    tl.animation("ButtonOut", 180, 220)
    for k, x in enumerate(BUTTON_X):
        f = 180 + 4 * k
        tl.keys("btn%d" % k, "position", [(180, (x, BUTTONS_Y)), (f, (x, BUTTONS_Y), "backIn"), (f + 24, (x, -90)),
                                          (220, (x, -90))])
    out.scene("scenes/EatingDecoButton.csb", sc)


# --- the rings -----------------------------------------------------------------------------------------

def build_rings(out):
    sc = Scene("EatingWearingRing", anchor=(0, 0))
    root = sc.root
    for n in (0, 1):
        x, y = BOX_AT[n]
        root.add(sprite("Box%d" % (n + 1), ART + "box%d.png" % n, position=(x, -110), z=2))
        root.add(sprite("ringBg%d" % n, ART + ("handBride.png" if n == 0 else "handGroom.png"), position=CARD_AT,
                        scale=0, z=4))
        root.add(sprite("ring%d" % n, ART + "ring.png", position=(x, y + 6), scale=0.8, visible=False, z=5))
        root.add(sprite("sparkle%d" % n, ART + "sparkle.png", position=(FINGER_AT[0] + 34, FINGER_AT[1] + 30),
                        scale=0, z=6))
    tl = sc.timeline
    tl.animation("BoxCome", 0, 40)
    for n in (0, 1):
        x, y = BOX_AT[n]
        tl.keys("Box%d" % (n + 1), "position", [(0, (x, -110)), (6 * n, (x, -110), "backOut"), (30 + 6 * n, (x, y))])
    for n, loop in ((0, (50, 130)), (1, (250, 330))):
        tl.animation("itemAni%d" % n, *loop)
        M.wiggle(tl, "Box%d" % (n + 1), *loop)
    for n, start in enumerate(RING_FRAMES):
        box, card, ring, spark = "Box%d" % (n + 1), "ringBg%d" % n, "ring%d" % n, "sparkle%d" % n
        x, y = BOX_AT[n]
        tl.animation("WearingRing%d" % n, start, start + 60)
        tl.keys(box, "image", [(0, ART + "box%d.png" % n), (start, ART + "boxOpen%d.png" % n)])
        tl.keys(card, "scale", [(0, 0), (start, 0, "backOut"), (start + 18, 1)])
        # the ring jumps out of its box and flies onto the finger, turning to slip over it
        tl.keys(ring, "visible", [(0, False), (start - 1, False), (start, True)])
        tl.keys(ring, "position", [(start, (x, y + 6)), (start + 15, (x, y + 30), "sineOut"), (start + 30, (x + (FINGER_AT[0] - x) * 0.4, 760),
                                                                          "sineIn"), (start + 46, FINGER_AT)])
        tl.keys(ring, "scale", [(start, 0.8), (start + 15, 0.8), (start + 30, 1.1, "sineIn"), (start + 46, 0.62)])
        tl.keys(ring, "rotation", [(start + 15, 0), (start + 46, 360)])
        tl.keys(spark, "scale", [(0, 0), (start + 46, 0, "backOut"), (start + 54, 0.9), (start + 60, 0.7)])
        tl.keys(spark, "rotation", [(start + 46, 0), (start + 60, 45)])
        a = start + 70
        tl.animation("RemoveBg%d" % n, a, a + 30)
        for path in (card, spark):
            tl.keys(path, "scale", [(a, 1 if path == card else 0.7, "backIn"), (a + 24, 0)])
        tl.keys(ring, "visible", [(a + 23, True), (a + 24, False)])
        tl.keys(box, "scale", [(a, 1, "backIn"), (a + 24, 0)])
    out.scene("scenes/EatingWearingRing.csb", sc)


# --- the banquet --------------------------------------------------------------------------------------

def food_story():
    """(who, j, home, picture) of the six dishes, the groom's first."""
    for who, homes, dishes in (("Boy", BOY_HOMES, BOY_DISHES), ("Girl", GIRL_HOMES, GIRL_DISHES)):
        for j in range(3):
            yield who, j, homes[j], ART + dishes[j][0] + ".png"


def build_food(out):
    sc = Scene("EatingItem", anchor=(0, 0))
    root = sc.root
    root.add(sprite("table", ART + "table.png", position=(TABLE_AT[0], -200), z=0))
    for who, j, home, picture in food_story():
        root.add(sprite("%sspot%d" % (who.lower(), j), ART + "spot.png", position=(home[0], home[1] - 6), opacity=0,
                        scale=0.9, z=0))
    for who, j, home, picture in food_story():
        root.add(sprite("%sitem%d" % (who.lower(), j), picture, position=home, scale=0, z=0))
    root.add(node("BoyDummy", position=BOY_MOUTH, size=(110, 100), anchor=(0.5, 0.5)))
    root.add(node("GirlDummy", position=GIRL_MOUTH, size=(110, 100), anchor=(0.5, 0.5)))

    tl = sc.timeline
    tl.animation("itemcome", 0, 100)
    tl.keys("table", "position", [(0, (TABLE_AT[0], -200), "backOut"), (40, TABLE_AT)])
    for who, j, home, picture in food_story():
        dish, spot = "%sitem%d" % (who.lower(), j), "%sspot%d" % (who.lower(), j)
        pick = PICK[who][j]
        idle = (pick - 60, pick - 10)
        eat = pick + 20
        tl.animation("%sitemAni%d" % (who, j), *idle)
        tl.animation("%sEmpty%d" % (who, j), pick, pick + 10)
        tl.animation("%sEat%d" % (who, j), eat, eat + (90 if (who, j) == ("Boy", 2) else 40))
        arrive = 50 + 12 * j if who == "Boy" else PICK["Boy"][2] + 70 + 10 * j
        wobble = [(idle[0], 1, "sineInOut"), (idle[0] + 25, 1.08, "sineInOut"), (idle[1], 1)]
        tl.keys(dish, "scale", [(0, 0), (arrive, 0, "backOut"), (arrive + 16, 1)] + wobble +
                [(pick, 1, "backOut"), (pick + 10, 1.15), (eat, 1.15, "sineIn"), (eat + 20, 0)])
        tl.keys(dish, "rotation", [(idle[0], 0, "sineInOut"), (idle[0] + 12, -6, "sineInOut"),
                                   (idle[0] + 37, 6, "sineInOut"), (idle[1], 0), (eat, 0), (eat + 20, 40)])
        # where a lifted dish came from: a dashed ring, gone again when the dish is back or eaten
        tl.keys(spot, "opacity", [(0, 0), (idle[1], 0), (pick, 0), (pick + 8, 220), (eat, 220), (eat + 10, 0)])
    out.scene("scenes/EatingItem.csb", sc)


# --- the stage ----------------------------------------------------------------------------------------

NOTES = 6


def build_main(out):
    sc = Scene("Eating")
    root = sc.root
    root.add(Act.panel("BackBg", "EatingBack.csb", z=0))
    for i in (2, 3):
        root.add(sprite("DressUpitem%d" % i, (DECO % (i + 1)) + "1.png", position=DECO_AT[i], visible=False, z=1))
    root.add(instance("Boy", "EatingBoy.csb", position=(-150, BOY_AT[1]), scale=COUPLE_S, z=3))
    root.add(instance("Girl", "EatingGirl.csb", position=(790, GIRL_AT[1]), scale=COUPLE_S, z=3))
    root.add(sprite("item0", ART + "gramophone.png", position=(MUSIC_AT[0], -120), z=4))
    for k in range(NOTES):
        root.add(sprite("note%d" % k, ART + "note%d.png" % (k % 4), position=MUSIC_AT, visible=False, z=4))
    root.add(Act.panel("EatingitemBg", "EatingItem.csb", z=5))
    root.add(Act.panel("RingWearingbg", "EatingWearingRing.csb", z=6))
    root.add(Act.panel("DecoButtonBg", "EatingDecoButton.csb", z=7))

    tl = sc.timeline
    a, b = CHARACTER_COME
    tl.animation("CharacterCome", a, b)
    M.walk(tl, "Boy", a, b, -150, BOY_AT[0], BOY_AT[1], settle=True)
    M.walk(tl, "Girl", a, b, 790, GIRL_AT[0], GIRL_AT[1], settle=True)
    a, b = MUSIC_COME
    tl.animation("MusicitemCome", a, b)
    tl.keys("item0", "position", [(0, (MUSIC_AT[0], -120)), (a, (MUSIC_AT[0], -120), "backOut"), (b, MUSIC_AT)])
    a, b = MUSIC_IDLE
    tl.animation("itemAni0", a, b)
    M.wiggle(tl, "item0", a, b)
    a, b = MUSIC_ON
    tl.animation("MusiceON", a, b)
    tl.keys("item0", "image", [(0, ART + "gramophone.png"), (a, ART + "gramophoneOn.png")])
    tl.keys("item0", "scale", [(a, 1, "backOut"), (a + 12, 1.12, "sineInOut"), (a + 30, 1)])
    horn = (MUSIC_AT[0] + 60, MUSIC_AT[1] + 50)
    for k in range(NOTES):
        f = a + 6 + 28 * k
        drift = (-1) ** k * 40
        M.fly(tl, "note%d" % k, [(f, horn), (f + 40, (horn[0] - 50 + drift, horn[1] + 170)),
                                 (f + 80, (horn[0] - 90 - drift, horn[1] + 330))])
        tl.keys("note%d" % k, "scale", [(f, 0.4, "sineOut"), (f + 40, 1.1), (f + 80, 0.9)])
    out.scene("scenes/Eating.csb", sc)


def build(out):
    images(out)
    build_back(out)
    build_character(out, "bride")
    build_character(out, "groom")
    build_deco(out)
    build_rings(out)
    build_food(out)
    build_main(out)
