"""The menu's more-games button: a round button of bright tiles that wiggles now and then
("moreAni") to be noticed. The root is as big as the button; only the picture inside wiggles."""

from lib.scene import Scene, sprite

from scenes.menu import _art as A

SIZE = A.MORE
LOOP = 180


def build(out):
    out.image("MainMenu/more.png", A.more_button(), (SIZE, SIZE))
    c = SIZE / 2
    sc = Scene("MoreFun", size=(SIZE, SIZE))
    sc.root.add(sprite("button", "MainMenu/more.png", position=(c, c)))
    tl = sc.timeline
    tl.animation("moreAni", 0, LOOP)
    wiggle = [(0, 0), (6, -12), (14, 12), (22, -9), (30, 8), (38, -4), (44, 0), (LOOP, 0)]
    tl.keys("button", "rotation", [(f, r, "sineInOut") for f, r in wiggle])
    tl.keys("button", "scale", [(0, 1, "quadOut"), (8, 1.12, "sineInOut"), (44, 1), (LOOP, 1)])
    out.scene("scenes/MoreFun.csb", sc)
