"""Level 8, make-up: "MakeUp.csb" (the stage: the curtained back with the bride, the category
buttons and the item grid), "MakeUpBack.csb" (the wall and its swaying curtains) and
"MakeUpGirl.csb" (the bride, close up, with her five make-up sprites and her closed lips).

The bride is seen close, her face large and left of the grid's place, so that a child sees the
make-up go on. Her make-up sprites hang on her face bone (the lipstick on her lip bone) and start
hidden; her closed lips "lip2" lie over her smile and take its place only when she presses her
lips together, near the end of each breath.
"""

from lib import kit
from lib import activity as Act
from lib import motion as M
from lib.scene import Scene, instance, sprite

from scenes import _wardrobe as Wd
from scenes.level8 import _art as A

ART = "level8/"
FOLDERS = ["makeUp/Appleditem%d/" % (c + 1) for c in range(5)]
CLOSED = "makeUp/closelips/"
SLOTS = ((97.27, 479), (97.27, 300.87), (97.27, 122.53))
GRID_OUT = (727.56, 489.59)
GIRL_AT, GIRL_S = (262, -212), 2.0
BREATHING = (0, 180)
PRESS = (132, 138, 156, 162)   # the lips press together and part again
TARGET_Z = (0, 1, 0, 1, 1)

STAGE = Wd.Stage(art=ART, grid_size=(176, 650), slots=SLOTS, grid_out=GRID_OUT, thumb=A.THUMB, tint=A.TINTS[1])


def images(out):
    for c in range(5):
        for n in range(12):
            out.image(FOLDERS[c] + "%d.png" % (n + 1), *A.item(c, n))
            out.image(FOLDERS[c] + "Small/%d.png" % (n + 1), *A.thumbnail(c, n))
    for n in range(12):
        out.image(CLOSED + "%d.png" % (n + 1), *A.closed_lips(n))
    out.image(ART + "lips.png", *A.natural_lips(False))
    out.image(ART + "closedLips.png", *A.natural_lips(True))
    STAGE.images(out, A.pictograms())


def girl():
    face = [sprite("MakeUpitem%d" % c, FOLDERS[c] + "1.png", position=A.SPOTS[c][0], z=TARGET_Z[c], visible=False)
            for c in (0, 2, 3, 4)]
    mouth = [sprite("MakeUpitem1", FOLDERS[1] + "1.png", z=1, visible=False),
             sprite("lip2", ART + "closedLips.png", z=2, opacity=0)]
    return kit.bride("Girl", costume={"lips": ART + "lips.png"}, extras={"faceBone": face, "lipBone": mouth})


def build_girl(out):
    sc = Scene("MakeUpGirl")
    g = girl()
    Act.character_file(sc, g)
    tl = sc.timeline
    M.breathing(tl, g, *BREATHING)
    # The closed lips take the smile's place while she presses her lips together: the smile (the
    # bare one and the lipstick over it) fades out as they fade in, so neither peeks out.
    a, b, c, d = PRESS
    lips = g.path("lipBone")
    for part, shut, open_ in (("lip2", 255, 0), ("lips", 0, 255), ("MakeUpitem1", 0, 255)):
        tl.keys(lips + "/" + part, "opacity", [(BREATHING[0], open_), (a, open_, "sineOut"), (b, shut),
                                               (c, shut, "sineIn"), (d, open_), (BREATHING[1], open_)])
    out.scene("Armatures/MakeUpGirl.csb", sc)


def build(out):
    kit.add_art(out)
    images(out)
    out.scene("scenes/MakeUpBack.csb", STAGE.back("MakeUpBack"))
    bride = instance("Girl", "MakeUpGirl.csb", position=GIRL_AT, scale=GIRL_S, z=2)
    build_girl(out)
    out.scene("scenes/MakeUp.csb", STAGE.main("MakeUp", "MakeUpBack.csb", bride))
