"""The main menu: the wedding salon with the title, the couple, the big play button and the
more-games button.

"Play" and "moreFun" are direct children of the root, unrotated and as big as their buttons,
because the menu hit-tests their bounding boxes in root space (screen space). The menu pauses at
frame 0 until "itemCome", so frame 0 has the couple off the sides and the buttons shrunk to
nothing; the title comes by its own "TitleCome".
"""

from lib.scene import Scene, sprite, instance

from scenes.menu import _art as A

TITLE_AT = (320, 728)
PLAY_AT = (320, 492)
MORE_AT = (566, 886)
GROOM_AT, BRIDE_AT = (140, 52), (506, 52)     # apart, with room for the app strip between
FIGURE_SCALE = 0.8
COME_END = 80


def build(out):
    out.image("MainMenu/bg.png", A.background(), (640, 960), edge="backdrop")
    sc = Scene("MainMenu")
    root = sc.root
    root.add(sprite("bg", "MainMenu/bg.png", position=(320, 480)))
    root.add(instance("Ch1", "MainCh1.csb", position=GROOM_AT, scale=FIGURE_SCALE, z=2))
    root.add(instance("Ch2", "MainCh2.csb", position=BRIDE_AT, scale=FIGURE_SCALE, z=2))
    root.add(instance("Title", "MainTitle.csb", position=TITLE_AT, z=3))
    root.add(instance("Play", "MainPlay.csb", position=PLAY_AT, z=3))
    root.add(instance("moreFun", "MoreFun.csb", position=MORE_AT, z=4))

    tl = sc.timeline
    tl.animation("itemCome", 0, COME_END)
    for name, at, off, t in (("Ch1", GROOM_AT, -260, 0), ("Ch2", BRIDE_AT, 900, 8)):
        tl.keys(name, "position", [(0, (off, at[1])), (t, (off, at[1]), "backOut"),
                                   (t + 36, at), (COME_END, at)])
    tl.keys("Play", "scale", [(0, 0), (24, 0, "elasticOut"), (70, 1), (COME_END, 1)])
    tl.keys("moreFun", "scale", [(0, 0), (40, 0, "backOut"), (60, 1), (COME_END, 1)])
    out.scene("scenes/MainMenu.csb", sc)
