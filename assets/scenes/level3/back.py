"""The spa room ("spaBack.csb"), laid over the whole screen as "BackBg": warm tiles, the spa bed
with its pillow, the bride ("Girl", an instance of "spaGirl.csb") under a lavender blanket, a
bowl of water whose ripples and floating flower move ("WaterAni"), tea lights and a plant."""

from lib import svg as S
from lib.scene import Scene, instance, sprite

from scenes.level3 import _layout as L
from scenes.level3 import _room_art as A

ART = "level3/room/"
WATER_ANI = (0, 120)
BOWL = (84, 770)


# The floor is the screen; the blanket runs on off its foot. The little things get a margin.
EDGES = {"floor": "backdrop", "blanket": "strip"}
PAD = {name: (lambda d: S.padded(d, 3)) for name in ("lotus", "candles", "plant")}


def images(out):
    for name, draw in (("floor", A.floor), ("bed", A.bed), ("pillow", A.pillow), ("blanket", A.blanket),
                       ("waterBowl", A.water_bowl), ("ripple", A.ripple), ("lotus", A.lotus),
                       ("candles", A.candles), ("plant", A.plant)):
        out.image(ART + name + ".png", *PAD.get(name, lambda d: d)(draw()), edge=EDGES.get(name))


def build(out):
    images(out)
    sc = Scene("spaBack", anchor=(0, 0))
    root = sc.root
    root.add(sprite("floor", ART + "floor.png", position=(320, 480), z=0))
    root.add(sprite("bed", ART + "bed.png", position=(320, 440), z=1))
    root.add(sprite("pillow", ART + "pillow.png", position=(320, 690), z=2))
    root.add(instance("Girl", "spaGirl.csb", position=L.GIRL_AT, scale=L.GIRL_S, anchor=(0, 0), z=3))
    root.add(sprite("blanket", ART + "blanket.png", position=(320, 150), z=4))
    root.add(sprite("waterBowl", ART + "waterBowl.png", position=BOWL, z=2))
    for k in range(2):
        root.add(sprite("ripple%d" % k, ART + "ripple.png", position=(BOWL[0], BOWL[1] + 6), scale=0.3, z=3))
    root.add(sprite("lotus", ART + "lotus.png", position=(BOWL[0] + 14, BOWL[1] + 8), z=4))
    root.add(sprite("candles", ART + "candles.png", position=(572, 772), z=2))
    root.add(sprite("plant", ART + "plant.png", position=(52, 236), z=2))

    tl = sc.timeline
    a, b = WATER_ANI
    tl.animation("WaterAni", a, b)
    # two rings spread across the water one after the other; the flower bobs on them
    tl.keys("ripple0", "scale", [(a, 0.3, "sineOut"), (b, 1.0)])
    tl.keys("ripple0", "opacity", [(a, 255), (b, 0)])
    half = (a + b) // 2
    tl.keys("ripple1", "scale", [(a, 0.65), (half, 1.0), (half + 1, 0.3, "sineOut"), (b, 0.65)])
    tl.keys("ripple1", "opacity", [(a, 128), (half, 0), (half + 1, 255), (b, 128)])
    lx, ly = BOWL[0] + 14, BOWL[1] + 8
    tl.keys("lotus", "position", [(a, (lx, ly), "sineInOut"), (a + 30, (lx - 4, ly + 3), "sineInOut"),
                                  (a + 60, (lx, ly), "sineInOut"), (a + 90, (lx + 4, ly - 2), "sineInOut"),
                                  (b, (lx, ly))])
    tl.keys("lotus", "rotation", [(a, 0, "sineInOut"), (a + 60, 8, "sineInOut"), (b, 0)])
    out.scene("scenes/spaBack.csb", sc)
