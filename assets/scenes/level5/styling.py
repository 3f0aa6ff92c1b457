"""Level 5, the styling table: "StylingHair.csb" (the stage, the tools on the table and the six
regions around the head), "StylingHairBack.csb" (the salon wall and its swaying curtains),
"StylingHairGirl.csb" (the bride in a salon cape, her hair in six locks, and the curler and
straightener that work on them) and "StylingHairWorking.csb" (the scissors snipping and the
spray misting).

The game loads the girl's file twice: one player loops "Breathing" (the body and the head), the
other plays the curler and straightener (only their own sprites), so the two never key one node.
Every working animation is over within the 1.5 s before the game changes the lock's picture.
"""

from lib import activity as Act, kit, motion as M, svg as S
from lib.scene import Scene, instance, node, sprite

from scenes.level5 import _art as A

ART = "level5/"
LOCK_ART = "hairStyling/"
LOCK_NAMES = (("leftHair1", "leftHair2", "leftHair3"), ("RightHair1", "RightHair2", "RightHair3"))

GIRL_AT, GIRL_S = (320, 95), 1.35
# Where each lock of the left side hangs from in the hair bone's space (the head's middle), and
# how far it swings out, outer to inner; the right side is the mirror image.
LOCK_TOPS = ((-124, 40), (-104, 30), (-86, 18))
LOCK_TURN = (14, 6, -2)
LOCK_Z = (-3, -2, -1)
HEAD_WORLD = (GIRL_AT[0], GIRL_AT[1] + GIRL_S * 376)

TOOL_HOMES = ((96.98, 46.49), (274.57, 111.79), (412.45, 67.18), (548.2, 95.46))
TOOLS = (("scissors", 0.85, 0), ("spray", 0.8, 0), ("curler", 0.7, -35), ("straightener", 0.7, 35))

# frames (60 a second): each working animation ends inside 1.5 s
BREATHING = (0, 180)
CURTAIN = (0, 240)
WORK = 80
LEFT_CURL, RIGHT_CURL = (200, 200 + WORK), (300, 300 + WORK)
LEFT_IRON, RIGHT_IRON = (400, 400 + WORK), (500, 500 + WORK)
SCISSOR_RIGHT, SCISSOR_LEFT, SPRAY = (10, 10 + WORK), (100, 100 + WORK), (200, 200 + WORK)
REST = 0   # the frame both players rest at: every working thing hidden


def lock_picture(side, k, curled, short):
    style = "Cural/" if curled else "SimpleHair/"
    return LOCK_ART + style + ("short/" if short else "long/") + LOCK_NAMES[side][k] + ".png"


def region_centre(side, k):
    """The middle of lock k's long look on the screen: the regions the tools are dropped on."""
    sign = -1 if side == 0 else 1
    x, y = LOCK_TOPS[k]
    bx, by = M.rot(0, -150, -sign * LOCK_TURN[k])
    return (HEAD_WORLD[0] + GIRL_S * (sign * abs(x) + bx * 1), HEAD_WORLD[1] + GIRL_S * (y + by))


def images(out):
    for side in (0, 1):
        for k in range(3):
            for curled in (False, True):
                for short in (False, True):
                    out.image(lock_picture(side, k, curled, short), *A.lock(k, curled, short, right=side == 1))
    # the salon's wall, its curtains and the dressing table frame the screen
    out.image(ART + "wall.png", A.wall(), (640, 960), edge="backdrop")
    out.image(ART + "curtainLeft.png", *A.curtain(), edge="backdrop")
    out.image(ART + "curtainRight.png", *A.curtain(flip=True), edge="backdrop")
    out.image(ART + "valance.png", *A.valance(), edge="backdrop")
    out.image(ART + "table.png", *A.table(), edge="backdrop")
    out.image(ART + "scissors.png", *A.scissors())
    out.image(ART + "scissorsShut.png", *A.scissors(opened=2))
    out.image(ART + "spray.png", *A.spray())
    out.image(ART + "curler.png", *A.curler())
    out.image(ART + "straightener.png", *A.straightener())
    out.image(ART + "mat.png", *A.tool_mat())
    for name, draw in (("snip", A.snip), ("mist", A.mist), ("steam", A.steam), ("sparkle", A.sparkle)):
        out.image(ART + name + ".png", *(S.padded(draw(), 3) if name == "steam" else draw()))


# --- the back: the salon wall and its curtains ---------------------------------------------------

def build_back(out):
    sc = Scene("StylingHairBack", anchor=(0, 0))
    sc.root.add(sprite("wall", ART + "wall.png", position=(320, 480)))
    sc.root.add(sprite("curtainLeft", ART + "curtainLeft.png", position=(0, 968), anchor=(0, 1), z=2))
    sc.root.add(sprite("curtainRight", ART + "curtainRight.png", position=(640, 968), anchor=(1, 1), z=2))
    sc.root.add(sprite("valance", ART + "valance.png", position=(320, 900), z=3))
    M.sway_curtains(sc.timeline, *CURTAIN)
    out.scene("scenes/StylingHairBack.csb", sc)


# --- the bride: six locks, and the hot tools that work on them ---------------------------------------

def hot_tool(name, image, x, turn):
    return sprite(name, image, position=(x, -40), rotation=turn, scale=0.8, visible=False, z=3)


def girl():
    locks = []
    for side, sign in ((0, -1), (1, 1)):
        for k in range(3):
            x, y = LOCK_TOPS[k]
            locks.append(sprite(LOCK_NAMES[side][k], lock_picture(side, k, False, False),
                                position=(sign * abs(x), y), anchor=(0.5, 1), rotation=-sign * LOCK_TURN[k],
                                z=LOCK_Z[k]))
    tools = [hot_tool("curlerLeft", ART + "curler.png", -150, 0), hot_tool("curlerRight", ART + "curler.png", 150, 0),
             hot_tool("ironLeft", ART + "straightener.png", -140, 0),
             hot_tool("ironRight", ART + "straightener.png", 140, 0)]
    steam = [sprite("steam%d" % i, ART + "steam.png", position=(x, 40), opacity=0, z=4)
             for i, x in enumerate((-150, 150))]
    return kit.bride("Girl", costume={"hairBack": None, "veil": None}, extras={"hairBone": locks + tools + steam})


def hot_tool_work(tl, ch, name, steam, span, curl):
    """The tool appears at the top of the side's locks, works its way down them (the curler
    twirling, the iron gliding) with a puff of steam, and is gone again."""
    a, b = span
    path = ch.path("hairBone") + "/" + name
    x = -150 if "Left" in name else 150
    tl.animation(curl, a, b)
    tl.keys(path, "visible", [(REST, False), (a, True), (b, False)])
    tl.keys(path, "position", [(a, (x, 30), "sineInOut"), (a + 60, (x, -200), "sineIn"), (b, (x, -200))])
    if "curler" in name:
        tl.keys(path, "rotation", [(a + 10 * i, 24 if i % 2 else -24, "sineInOut") for i in range(8)] + [(b, 0)])
    else:
        tl.keys(path, "scale", [(a, 0.8, "sineInOut"), (a + 30, 0.86, "sineInOut"), (a + 60, 0.8)])
    sp = ch.path("hairBone") + "/" + steam
    tl.keys(sp, "opacity", [(REST, 0), (a + 10, 0), (a + 30, 230, "sineOut"), (b, 0)])
    tl.keys(sp, "position", [(a + 10, (x, 40)), (b, (x + (20 if x > 0 else -20), 110))])


def build_girl(out):
    sc = Scene("StylingHairGirl")
    g = girl()
    Act.character_file(sc, g)
    tl = sc.timeline
    M.breathing(tl, g, *BREATHING)
    hot_tool_work(tl, g, "curlerLeft", "steam0", LEFT_CURL, "leftcurWorking")
    hot_tool_work(tl, g, "curlerRight", "steam1", RIGHT_CURL, "RightcurWorking")
    hot_tool_work(tl, g, "ironLeft", "steam0", LEFT_IRON, "leftStWorking")
    hot_tool_work(tl, g, "ironRight", "steam1", RIGHT_IRON, "RightStWorking")
    out.scene("Armatures/StylingHairGirl.csb", sc)


# --- the scissors and the spray --------------------------------------------------------------------

def build_working(out):
    sc = Scene("StylingHairWorking", anchor=(0, 0))
    root = sc.root
    left, right = region_centre(0, 1), region_centre(1, 1)
    for name, at in (("scissorsLeft", left), ("scissorsRight", right)):
        root.add(sprite(name, ART + "scissors.png", position=(at[0], at[1] - 40), visible=False, z=2))
        for i in range(3):
            root.add(sprite("%sSnip%d" % (name, i), ART + "snip.png", position=at, opacity=0, z=1))
    root.add(sprite("spray", ART + "spray.png", position=(540, 760), rotation=-30, visible=False, z=2))
    for i in range(4):
        root.add(sprite("mist%d" % i, ART + "mist.png", position=(470, 740), opacity=0, scale=0.4, z=1))
    tl = sc.timeline
    for span, name, side in ((SCISSOR_RIGHT, "scissorsRight", "ScissorWorking0"),
                             (SCISSOR_LEFT, "scissorsLeft", "ScissorWorking1")):
        a, b = span
        tl.animation(side, a, b)
        tl.keys(name, "visible", [(REST, False), (a, True), (b, False)])
        # three snips: the blades open and shut, and cut ends tumble down
        tl.keys(name, "image", [(a + 20 * i, ART + ("scissors.png" if i % 2 == 0 else "scissorsShut.png"))
                                for i in range(4)])
        tl.keys(name, "rotation", [(a, -10, "sineInOut"), (a + 40, 10, "sineInOut"), (b, -10)])
        x, y = (left if "Left" in name else right)
        for i in range(3):
            snip = "%sSnip%d" % (name, i)
            f = a + 10 + 20 * i
            tl.keys(snip, "opacity", [(REST, 0), (f - 1, 0), (f, 255), (f + 40, 0)])
            tl.keys(snip, "position", [(f, (x + 10 * i - 10, y - 30), "quadIn"), (min(b, f + 40), (x + 14 * i - 14, y - 160))])
            tl.keys(snip, "rotation", [(f, 0), (min(b, f + 40), 180)])
    # the spray is the same for every lock: it mists the locks down both sides of her face, left
    # then right, and leaves the crown alone
    a, b = SPRAY
    tl.animation("SprayWorking", a, b)
    aims = [region_centre(side, 1) for side in (0, 1)]
    at = [(x + (90 if side else -90), y + 60) for side, (x, y) in enumerate(aims)]
    swap = a + 40           # hidden for a moment while it goes over to the right side
    tl.keys("spray", "visible", [(REST, False), (a, True), (swap - 4, False), (swap, True), (b, False)])
    tl.keys("spray", "position", [(a, at[0]), (swap - 4, at[0]), (swap, at[1]), (b, at[1])])
    # on the left it is mirrored, its nozzle to the right, aiming down at the locks
    tl.keys("spray", "scale", [(a, (-1, 1)), (swap - 4, (-1, 1)), (swap, (1, 1)), (b, (1, 1))])
    tl.keys("spray", "rotation", [(a, 30, "sineInOut"), (a + 12, 42, "sineInOut"), (a + 24, 30, "sineInOut"),
                                  (swap - 4, 30), (swap, -30, "sineInOut"), (swap + 12, -42, "sineInOut"),
                                  (swap + 24, -30), (b, -30)])
    for i in range(4):
        m = "mist%d" % i
        side = i // 2
        f = a + 4 + 16 * (i % 2) + (swap - a) * side
        x, y = aims[side]
        start = (at[side][0] + (40 if side == 0 else -40), at[side][1] - 10)
        to = (x, y + (40 if i % 2 else -50))
        tl.keys(m, "opacity", [(REST, 0), (f, 0), (f + 6, 220, "sineOut"), (min(b, f + 30), 0), (b, 0)])
        tl.keys(m, "position", [(f, start, "sineOut"), (min(b, f + 30), to)])
        tl.keys(m, "scale", [(f, 0.5, "sineOut"), (min(b, f + 30), 1.8)])
    out.scene("scenes/StylingHairWorking.csb", sc)


# --- the stage ---------------------------------------------------------------------------------------

def build_main(out):
    sc = Scene("StylingHair")
    root = sc.root
    root.add(Act.panel("BackBg", "StylingHairBack.csb", z=0))
    root.add(instance("Girl", "StylingHairGirl.csb", position=GIRL_AT, scale=GIRL_S, z=2))
    root.add(sprite("table", ART + "table.png", position=(320, 120), z=3))
    root.add(Act.panel("workingBg", "StylingHairWorking.csb", z=6))
    for i, (home, (name, scale, turn)) in enumerate(zip(TOOL_HOMES, TOOLS)):
        root.add(sprite("mat%d" % i, ART + "mat.png", position=(home[0], home[1] - 10), z=4))
        root.add(sprite("item%d" % i, ART + name + ".png", position=home, anchor=(0.5, 0.3), scale=scale,
                        rotation=turn, z=8))
    for side, prefix in ((0, "dummleft"), (1, "dummRight")):
        for k in range(3):
            root.add(node(prefix + str(k), position=region_centre(side, k), size=(54, 200), anchor=(0.5, 0.5),
                          z=9))
    out.scene("scenes/StylingHair.csb", sc)


def build(out):
    kit.add_art(out)
    images(out)
    build_back(out)
    build_girl(out)
    build_working(out)
    build_main(out)
