"""Level 6, the colour salon: "HairColouring.csb" (the stage: the salon, the bride and the groom in
a close view of the head, the two panels and the target over the hair), "HairColouringBack.csb"
(the wall, the counter and the swaying curtains), "HairColouringGirl.csb" and
"HairColouringBoy.csb" (the bride and the groom, each with a plain and a coloured hair picture),
"HairColouringGirlButton.csb" (the bride's style panel on two pages, Done, the six colour bowls,
the powder, the water, the mixing bowl that gives the brush, and the dryer) and
"HairColouringBoyButton.csb" (the groom's six styles, Done, his brush and dryer).

The panels' timelines run at 30 frames a second and tell the story in order, so that the frame
the game jumps to when a tool is used shows the stage as it is then: what was used is gone, what
comes later waits below the screen. The brushes are held in the finger while "Empty0"/"Empty"
play and rest at home while their idle loops play: no animation keys their position after they
have risen (names/level6.json, "hands_off").

The hair pictures and their opacity are the game's: no track keys them.
"""

from lib import activity as Act, kit, motion as M, palette as P
from lib.scene import Scene, instance, node, sprite

from scenes.level6 import _art as A, _hair as H

ART = "level6/"
GIRL_HAIR = "HairColouring/girlhairs/"
BOY_HAIR = "HairColouring/Boy/hair/"

# The close view: the head fills the upper half of the screen, the panels the lower part.
FIG_S = 1.7
HEAD_AT = (320, 575)
FIG_AT = (HEAD_AT[0], HEAD_AT[1] - FIG_S * 376)
BOY_AWAY = (980, FIG_AT[1])
GIRL_AWAY = (-360, FIG_AT[1])
BELOW = -140

# main timeline (30 a second)
REMOVE_GIRL, BOY_COME = (0, 30), (40, 70)

# the bride's panel (30 a second); the game jumps to POWDER, WATER, MIXING, BRUSH, DRYER
GRID_COME, GRID_OUT, COLOUR_SEL, REMOVE_COLOUR = (0, 30), (40, 100), (110, 170), (180, 210)
MIXING_COME, ITEM_ANI0 = (220, 270), (280, 340)
POWDER, ITEM_ANI1, WATER, ITEM_ANI2, MIXING = (470, 560), (570, 630), (680, 770), (780, 840), (890, 980)
BRUSH_ANI, EMPTY0, REMOVE_BOWL, DRYER_ANI, DRYER_WORK = (1000, 1060), (1170, 1200), (1210, 1250), (1255, 1295), \
    (1300, 1495)

# the groom's panel
B_GRID_COME, B_GRID_OUT, B_BRUSH_ANI, B_EMPTY, B_REMOVE, B_DRYER_ANI, B_DRYER_WORK = \
    (0, 30), (40, 100), (110, 170), (250, 280), (290, 330), (340, 380), (385, 580)

# the figures' timelines (30 a second)
BREATHING, GIRL_EXP, DRYER_REACT = (0, 90), (100, 160), (170, 370)

GRID_Y = 120
GRID_AWAY = (0, BELOW * 2.4)
GIRL_SLOTS = [(120 + 100 * i, GRID_Y) for i in range(5)]
BOY_SLOTS = [(70 + 100 * i, GRID_Y) for i in range(6)]
PAGE_AT = ((38, GRID_Y), (602, GRID_Y))
DONE_AT = (572, 300)
BOWL_HOMES = [(70 + 100 * i, 100) for i in range(6)]
MIX_HOMES = ((130, 120), (520, 130), (319.83, 108.98), (500, 150))
BOY_BRUSH_HOME = (311.07, 79.12)
BOY_DRYER_HOME = (500, 150)
HAIR_BOX = (400, 380)
DRYER_BLOW = (540, 650)


def girl_picture(style, look):
    return GIRL_HAIR + "%d/%s.png" % (style, look)


def boy_picture(style, coloured):
    return BOY_HAIR + ("colour%d.png" if coloured else "%d.png") % style


# --- pictures ----------------------------------------------------------------------------------------

def images(out):
    kit.add_art(out)
    for s, style in enumerate(H.GIRL_STYLES, start=1):
        out.image(girl_picture(s, "1"), *H.hair_picture("bride", style, H.PLAIN))
        for k, colour in enumerate(H.COLOURS, start=1):
            out.image(girl_picture(s, "col%d" % k), *H.hair_picture("bride", style, colour))
        out.image(ART + "girlStyle%d.png" % s, *H.thumbnail("bride", style, H.PLAIN))
    for s, style in enumerate(H.BOY_STYLES, start=1):
        out.image(boy_picture(s, False), *H.hair_picture("groom", style, H.PLAIN))
        out.image(boy_picture(s, True), *H.hair_picture("groom", style, H.COLOURS[s - 1]))
        out.image(ART + "boyStyle%d.png" % s, *H.thumbnail("groom", style, H.COLOURS[s - 1]))
    for k, colour in enumerate(H.COLOURS):
        out.image(ART + "bowl%d.png" % k, *A.colour_bowl(colour))
    kit.add_variant(out, ART + "cape.png", "bride", "torso", dress=P.LILAC, sash=P.WHITE)
    out.image(ART + "wall.png", *A.wall(), edge="backdrop")
    out.image(ART + "counter.png", *A.counter(), edge="backdrop")
    out.image(ART + "gridCard.png", *A.grid_card())
    out.image(ART + "pageLeft.png", *A.page_button(left=True))
    out.image(ART + "pageRight.png", *A.page_button())
    out.image(ART + "done.png", *A.done_button())
    out.image(ART + "mixingBowl.png", *A.mixing_bowl())
    out.image(ART + "powderFill.png", *A.fill(A.POWDER, lumps=True))
    out.image(ART + "waterFill.png", *A.fill(P.mix(P.BLUE, P.WHITE, 0.3)))
    out.image(ART + "pasteFill.png", *A.fill(A.PASTE, lumps=True))
    out.image(ART + "stream.png", *A.stream(), edge="strip")
    for name, draw in (("powder", A.powder_jar), ("jug", A.water_jug), ("stick", A.stick), ("brush", A.tint_brush),
                       ("puff", A.powder_puff), ("air", A.air), ("dryer", A.dryer),
                       ("sparkle", A.sparkle)):
        out.image(ART + name + ".png", *draw())


# --- the back ------------------------------------------------------------------------------------------

def build_back(out):
    sc = Scene("HairColouringBack", anchor=(0, 0))
    r, tl = sc.root, sc.timeline
    tl.fps = 30
    r.add(sprite("wall", ART + "wall.png", position=(320, 480), z=-10))
    r.add(sprite("curtainLeft", "level5/curtainLeft.png", position=(-60, 968), anchor=(0, 1), z=2))
    r.add(sprite("curtainRight", "level5/curtainRight.png", position=(700, 968), anchor=(1, 1), z=2))
    r.add(sprite("valance", "level5/valance.png", position=(320, 900), z=3))
    M.sway_curtains(tl, 0, 120)
    out.scene("scenes/HairColouringBack.csb", sc)


# --- the figures -----------------------------------------------------------------------------------------

def hair_sprites(names, plain, coloured, at):
    """The plain hair (opaque) and the coloured hair over it (transparent until brushed), over an
    opaque copy of the plain hair that the game gives the same style: while the brush fades one
    picture into the other, the room never shows through the hair."""
    return [sprite("HairUnder", plain, position=at, scale=1 / H.PIXELS, z=-1),
            sprite(names[0], plain, position=at, scale=1 / H.PIXELS, z=0),
            sprite(names[1], coloured, position=at, scale=1 / H.PIXELS, opacity=0, z=1)]


def figure_file(out, who, file, ch, hair_bone, hair_names):
    sc = Scene(file)
    Act.character_file(sc, ch)
    tl = sc.timeline
    tl.fps = 30
    M.breathing(tl, ch, *BREATHING, arms=False)
    face, eyes, lips = ch.path("faceBone"), ch.path("eyes"), ch.path("lipBone")
    shut = face + "/closedEyes"
    # joy: the head tilts one way and the other, the eyes open wide, a big smile
    a, b = GIRL_EXP
    tl.animation("GirlExp", a, b)
    tl.keys(face, "rotation", [(a, 0, "sineInOut"), (a + 14, -7, "sineInOut"), (a + 34, 7, "sineInOut"), (b, 0)])
    tl.keys(eyes, "scale", [(a, (1, 1), "sineOut"), (a + 10, (1.1, 1.14), "sineInOut"), (b, (1, 1))])
    tl.keys(lips, "scale", [(a, (1, 1), "backOut"), (a + 12, (1.3, 1.3)), (b - 14, (1.25, 1.25), "sineInOut"),
                            (b, (1, 1))])
    tl.keys(shut, "opacity", [(a, 0), (b, 0)])
    # warm air: eyes shut with pleasure, the head sways slowly, the hair lifts and flutters
    a, b = DRYER_REACT
    tl.animation("DryerAni", a, b)
    tl.keys(shut, "opacity", [(a, 0), (a + 8, 255), (b - 10, 255), (b, 0)])
    tl.keys(eyes, "scale", [(a, (1, 1), "sineIn"), (a + 8, (1, 0.08)), (b - 10, (1, 0.08), "sineOut"), (b, (1, 1))])
    tl.keys(face, "rotation", [(a, 0, "sineInOut")] + [(a + 25 + 30 * i, 3 if i % 2 else -3, "sineInOut")
                                                        for i in range(6)] + [(b, 0)])
    for name in hair_names:
        path = ch.path(hair_bone) + "/" + name
        base = 1 / H.PIXELS
        tl.keys(path, "scale", [(a, base, "sineInOut")] + [(a + 12 + 12 * i, (base * (1.03 if i % 2 else 0.99),
                                                                              base * (0.98 if i % 2 else 1.03)),
                                                             "sineInOut") for i in range(15)] + [(b, base)])
    out.scene("Armatures/%s.csb" % file, sc)
    return ch


def girl_figure():
    # the game's first style (5) until a style is chosen
    hair = hair_sprites(("Hair", "ColourHair"), girl_picture(5, "1"), girl_picture(5, "1"), H.offset("bride"))
    return kit.bride("Girl", costume={"veil": None, "hairBack": None, "hair": None, "torso": ART + "cape.png"},
                     extras={"hairBone": hair, "faceBone": [kit.closed_eyes("bride", "closedEyes")]})


def boy_figure():
    # his first style carries its colour even when Done is pressed before any choice
    hair = hair_sprites(("Hair1", "Hair2"), boy_picture(1, False), boy_picture(1, True), H.offset("groom"))
    return kit.groom("Boy", costume={"hair": None}, rename={"hairBone": "HairBone"},
                     extras={"HairBone": hair, "faceBone": [kit.closed_eyes("groom", "closedEyes")]})


# --- the bride's panel -----------------------------------------------------------------------------------

def grid_node(slots, pictures, hidden_from=None):
    grid = node("grid", position=GRID_AWAY, z=2)
    grid.add(sprite("gridCard", ART + "gridCard.png", position=(320, GRID_Y), z=0))
    for i, picture in enumerate(pictures):
        grid.add(sprite("style%d" % i, picture, position=slots[i % len(slots)], z=1,
                        visible=hidden_from is None or i < hidden_from))
    return grid


def grid_in_and_out(tl, come, out):
    """The style grid rises in with a bounce ("styleGridCome") and sinks away ("StyleGridOut",
    whose rest brings up what comes next)."""
    tl.animation("styleGridCome", *come)
    tl.keys("grid", "position", [(come[0], GRID_AWAY, "backOut"), (come[1], (0, 0))])
    tl.animation("StyleGridOut", *out)
    tl.keys("grid", "position", [(out[0], (0, 0), "backIn"), (out[0] + 20, GRID_AWAY)])


def rise(tl, path, home, frame, frames=20, ease="backOut"):
    tl.keys(path, "position", [(frame, (home[0], BELOW), ease), (frame + frames, home)])


def sink(tl, path, home, frame, frames=16):
    tl.keys(path, "position", [(frame, home, "backIn"), (frame + frames, (home[0], BELOW))])


def pour(tl, path, home, over, turn, span, away):
    """A tool goes over the bowl, tips to pour, rights itself and leaves."""
    a, b = span
    tl.keys(path, "position", [(a, home, "sineInOut"), (a + 18, over), (b - 26, over, "sineIn"), (b, away)])
    tl.keys(path, "rotation", [(a + 18, 0, "sineInOut"), (a + 28, turn), (b - 34, turn, "sineInOut"), (b - 26, 0)])


def build_girl_panel(out):
    sc = Scene("HairColouringGirlButton", anchor=(0, 0))
    r, tl = sc.root, sc.timeline
    tl.fps = 30
    grid = r.add(grid_node(GIRL_SLOTS, [ART + "girlStyle%d.png" % s for s in range(1, 11)], hidden_from=5))
    grid.add(sprite("gridbtn0", ART + "pageLeft.png", position=PAGE_AT[0], scale=0.7, opacity=110, z=1))
    grid.add(sprite("gridbtn1", ART + "pageRight.png", position=PAGE_AT[1], scale=0.7, z=1))
    r.add(sprite("Donebutton", ART + "done.png", position=DONE_AT, visible=False, z=8))
    for k, home in enumerate(BOWL_HOMES):
        r.add(sprite("Bowal%d" % k, ART + "bowl%d.png" % k, position=(home[0], BELOW), z=3))
    bowl_at = MIX_HOMES[2]
    r.add(sprite("pasteBowl", ART + "mixingBowl.png", position=bowl_at, visible=False, z=3))
    names = ("powder", "jug", "mixingBowl", "dryer")
    for i, name in enumerate(names):
        r.add(sprite("mixingitem%d" % i, ART + name + ".png", position=(MIX_HOMES[i][0], BELOW), z=5))
    r.find("mixingitem3").add(sprite("air", ART + "air.png", position=(-30, 60), visible=False, z=-1))
    surface = (bowl_at[0], bowl_at[1] + 14)
    for name in ("powderFill", "waterFill", "pasteFill"):
        r.add(sprite(name, ART + name + ".png", position=surface, opacity=0, z=6))
    r.add(sprite("stick", ART + "stick.png", position=(bowl_at[0], bowl_at[1] + 60), visible=False, z=7))
    over = (bowl_at[0], bowl_at[1] + 170)
    for i in range(3):
        r.add(sprite("puff%d" % i, ART + "puff.png", position=over, opacity=0, z=7))
    r.add(sprite("stream", ART + "stream.png", position=(bowl_at[0] - 40, bowl_at[1] + 110), visible=False, z=7))

    grid_in_and_out(tl, GRID_COME, GRID_OUT)
    a, b = GRID_OUT
    for k, home in enumerate(BOWL_HOMES):
        rise(tl, "Bowal%d" % k, home, a + 24 + 3 * k)

    a, b = COLOUR_SEL
    tl.animation("ColourSelection", a, b)
    for k in range(6):
        tl.keys("Bowal%d" % k, "scale", [(a, 1, "sineInOut"), (a + 10 + 5 * k, 1.08, "sineInOut"),
                                         (a + 30 + 5 * k, 1, "sineInOut"), (b, 1)])
        tl.keys("Bowal%d" % k, "rotation", [(a, 0, "sineInOut"), (a + 10 + 5 * k, 5 if k % 2 else -5, "sineInOut"),
                                            (a + 30 + 5 * k, 0), (b, 0)])

    a, b = REMOVE_COLOUR
    tl.animation("RemoveColour", a, b)
    for k, home in enumerate(BOWL_HOMES):
        sink(tl, "Bowal%d" % k, home, a + 2 * k)

    a, b = MIXING_COME
    tl.animation("MixingItemCome", a, b)
    for i, f in ((2, a), (0, a + 8), (1, a + 16)):
        rise(tl, "mixingitem%d" % i, MIX_HOMES[i], f, frames=24)

    def due(i, span):
        tl.animation("itemAni%d" % i, *span)
        M.wiggle(tl, "mixingitem%d" % i, *span)

    due(0, ITEM_ANI0)
    # the powder: the jar tips over the bowl and puffs of powder fall in
    a, b = POWDER
    tl.animation("powderdropinBowal", a, b)
    pour(tl, "mixingitem0", MIX_HOMES[0], (bowl_at[0] - 30, bowl_at[1] + 190), 130, POWDER, (-120, 300))
    for i in range(3):
        f = a + 30 + 8 * i
        p = "puff%d" % i
        tl.keys(p, "opacity", [(a, 0), (f, 0), (f + 2, 255), (f + 18, 255), (f + 22, 0)])
        tl.keys(p, "position", [(f, (bowl_at[0] - 36 + 16 * i, bowl_at[1] + 150), "quadIn"), (f + 20, surface)])
    tl.keys("powderFill", "opacity", [(a + 36, 0, "sineOut"), (a + 60, 255)])

    due(1, ITEM_ANI1)
    a, b = WATER
    tl.animation("waterDropinBowal", a, b)
    pour(tl, "mixingitem1", MIX_HOMES[1], (bowl_at[0] + 70, bowl_at[1] + 190), -80, WATER, (760, 300))
    tl.keys("stream", "visible", [(a, False), (a + 30, True), (b - 34, False)])
    tl.keys("stream", "scale", [(a + 30, (1, 0.2), "quadOut"), (a + 40, (1, 1))] +
            [(a + 44 + 4 * i, (0.85 if i % 2 else 1.05, 1)) for i in range(6)])
    tl.keys("waterFill", "opacity", [(a + 32, 0, "sineOut"), (a + 60, 255)])
    tl.keys("powderFill", "opacity", [(a + 32, 255, "sineIn"), (a + 60, 140)])

    due(2, ITEM_ANI2)
    # the stir: the stick goes round and round and the powder and water turn into a smooth paste;
    # then a brush stands in the bowl of paste
    a, b = MIXING
    tl.animation("mixingPaste", a, b)
    tl.keys("stick", "visible", [(a, False), (a + 2, True), (b - 12, False)])
    cx, cy = bowl_at[0], bowl_at[1] + 60
    tl.keys("stick", "position", [(a + 4 + 8 * i, (cx + (24 if i % 4 == 0 else -24 if i % 4 == 2 else 0),
                                                    cy + (6 if i % 4 == 1 else -6 if i % 4 == 3 else 0)), "sineInOut")
                                  for i in range(9)])
    tl.keys("stick", "rotation", [(a + 4 + 8 * i, 10 if i % 2 else -10, "sineInOut") for i in range(9)])
    tl.keys("powderFill", "opacity", [(a + 10, 140, "sineInOut"), (a + 60, 0)])
    tl.keys("waterFill", "opacity", [(a + 10, 255, "sineInOut"), (a + 60, 0)])
    tl.keys("pasteFill", "opacity", [(a + 10, 0, "sineInOut"), (a + 60, 255)])
    tl.keys("mixingitem2", "image", [(a, ART + "mixingBowl.png"), (b - 8, ART + "brush.png")])
    tl.keys("pasteBowl", "visible", [(a, False), (b - 8, True)])

    brush_turn(tl, "mixingitem2", ("BrushAni", "Empty0", "RemoveBowal"), (BRUSH_ANI, EMPTY0, REMOVE_BOWL),
               bowl_at, surface, "mixingitem3", MIX_HOMES[3])

    a, b = DRYER_ANI
    tl.animation("DryerAni", a, b)
    M.wiggle(tl, "mixingitem3", a, b)

    a, b = DRYER_WORK
    tl.animation("DryerWorking", a, b)
    blow(tl, "mixingitem3", MIX_HOMES[3], DRYER_WORK)
    out.scene("scenes/HairColouringGirlButton.csb", sc)


def brush_turn(tl, brush, names, spans, bowl_at, surface, dryer, dryer_home):
    """A brush's turn on a panel: it rocks in its bowl of paste while it is due (its rest scale
    is the game's, so only its rotation is keyed), stands straight while it is held and the
    paste goes down, and once the hair is coloured it is put away with the bowl and the dryer
    comes up."""
    (idle, empty, remove), ((a, b), (c, d), (e, f)) = names, spans
    tl.animation(idle, a, b)
    tl.keys(brush, "rotation", [(a, 0, "sineInOut"), (a + (b - a) // 4, -7, "sineInOut"),
                                (a + 3 * (b - a) // 4, 7, "sineInOut"), (b, 0)])
    tl.animation(empty, c, d)
    tl.hold(brush, "rotation", c, d, 0)
    tl.keys("pasteFill", "scale", [(c, 1, "sineOut"), (d, (0.9, 0.7))])
    tl.animation(remove, e, f)
    tl.keys(brush, "visible", [(e, True), (e + 1, False)])
    sink(tl, "pasteBowl", bowl_at, e + 2)
    sink(tl, "pasteFill", surface, e + 2)
    rise(tl, dryer, dryer_home, e + 16, frames=24)


def blow(tl, path, home, span):
    """The dryer comes up beside the head, blows warm air over the hair as it sweeps up and
    down, and goes off to the right."""
    a, b = span
    x, y = DRYER_BLOW
    tl.keys(path, "position", [(a, home, "sineInOut"), (a + 20, (x, y))] +
            [(a + 36 + 26 * i, (x + (8 if i % 2 else -8), y + (-70 if i % 2 else 50)), "sineInOut") for i in range(6)] +
            [(b - 24, (x, y), "backIn"), (b, (780, y))])
    tl.keys(path, "rotation", [(a, 0, "sineInOut"), (a + 20, -10)] +
            [(a + 36 + 26 * i, -10 + (8 if i % 2 else -8), "sineInOut") for i in range(6)] + [(b - 24, -10), (b, 0)])
    tl.keys(path + "/air", "visible", [(a, False), (a + 22, True), (b - 26, False)])
    tl.keys(path + "/air", "scale", [(a + 22, (0.3, 0.8), "quadOut"), (a + 34, (1, 1))] +
            [(a + 40 + 8 * i, (1.12, 0.92) if i % 2 else (0.94, 1.06)) for i in range(16)] + [(b - 26, (1, 1))])


# --- the groom's panel -------------------------------------------------------------------------------------

def build_boy_panel(out):
    sc = Scene("HairColouringBoyButton", anchor=(0, 0))
    r, tl = sc.root, sc.timeline
    tl.fps = 30
    r.add(grid_node(BOY_SLOTS, [ART + "boyStyle%d.png" % s for s in range(1, 7)]))
    r.add(sprite("Donebutton", ART + "done.png", position=DONE_AT, visible=False, z=8))
    bowl_at = (BOY_BRUSH_HOME[0], BOY_BRUSH_HOME[1] + 10)
    r.add(sprite("pasteBowl", ART + "mixingBowl.png", position=(bowl_at[0], BELOW), z=3))
    surface = (bowl_at[0], bowl_at[1] + 14)
    r.add(sprite("pasteFill", ART + "pasteFill.png", position=(surface[0], BELOW), z=6))
    r.add(sprite("mixingitem0", ART + "brush.png", position=(BOY_BRUSH_HOME[0], BELOW), scale=0.68, z=5))
    r.add(sprite("mixingitem1", ART + "dryer.png", position=(BOY_DRYER_HOME[0], BELOW), z=5))
    r.find("mixingitem1").add(sprite("air", ART + "air.png", position=(-30, 60), visible=False, z=-1))

    grid_in_and_out(tl, B_GRID_COME, B_GRID_OUT)
    a, b = B_GRID_OUT
    rise(tl, "pasteBowl", bowl_at, a + 24, frames=24)
    rise(tl, "pasteFill", surface, a + 24, frames=24)
    rise(tl, "mixingitem0", BOY_BRUSH_HOME, a + 30, frames=24)

    brush_turn(tl, "mixingitem0", ("BrushAni", "Empty", "RemoveBrush"), (B_BRUSH_ANI, B_EMPTY, B_REMOVE),
               bowl_at, surface, "mixingitem1", BOY_DRYER_HOME)
    a, b = B_DRYER_ANI
    tl.animation("DryerAni", a, b)
    M.wiggle(tl, "mixingitem1", a, b)
    tl.animation("DryerWorking", *B_DRYER_WORK)
    blow(tl, "mixingitem1", BOY_DRYER_HOME, B_DRYER_WORK)
    out.scene("scenes/HairColouringBoyButton.csb", sc)


# --- the stage ---------------------------------------------------------------------------------------------

def build_main(out):
    sc = Scene("HairColouring", anchor=(0, 0))
    r, tl = sc.root, sc.timeline
    tl.fps = 30
    r.add(Act.panel("BackBg", "HairColouringBack.csb", z=0))
    r.add(instance("Girl", "HairColouringGirl.csb", position=FIG_AT, scale=FIG_S, z=2))
    r.add(instance("Boy", "HairColouringBoy.csb", position=BOY_AWAY, scale=FIG_S, z=2))
    r.add(sprite("counter", ART + "counter.png", position=(320, 100), z=3))
    r.add(Act.panel("GirlButtonBg", "HairColouringGirlButton.csb", z=5))
    r.add(Act.panel("BoyButtonBg", "HairColouringBoyButton.csb", z=5))
    r.add(node("dummyitem", position=(HEAD_AT[0], HEAD_AT[1] + 20), size=HAIR_BOX, anchor=(0.5, 0.5), z=9))
    # the bride glides off to the left with a little hop, the groom in from the right
    a, b = REMOVE_GIRL
    tl.animation("RemoveGirl", a, b)
    tl.keys("Girl", "position", [(a, FIG_AT, "sineIn"), (b, GIRL_AWAY)])
    tl.keys("Girl", "rotation", [(a, 0, "sineInOut"), (a + 8, 4, "sineIn"), (b, -6)])
    a, b = BOY_COME
    tl.animation("BoyCome", a, b)
    tl.keys("Boy", "position", [(REMOVE_GIRL[0], BOY_AWAY), (a, BOY_AWAY, "sineOut"), (b, FIG_AT)])
    tl.keys("Boy", "rotation", [(a, 6, "sineOut"), (b - 6, -3, "sineInOut"), (b, 0)])
    out.scene("scenes/HairColouring.csb", sc)


def build(out):
    images(out)
    build_back(out)
    figure_file(out, "bride", "HairColouringGirl", girl_figure(), "hairBone", ("HairUnder", "Hair", "ColourHair"))
    figure_file(out, "groom", "HairColouringBoy", boy_figure(), "hairBone", ("HairUnder", "Hair1", "Hair2"))
    build_girl_panel(out)
    build_boy_panel(out)
    build_main(out)
