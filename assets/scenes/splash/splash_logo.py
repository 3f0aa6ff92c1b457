"""Our studio's animated logo for the splash screen ("timeLineSN", 2.75 s).

A lavender badge pops up, two vines grow around it and flower, the smiling star spins in
between them, the letters of "Vexa" hop in one by one, and the star winks. The splash pauses at
frame 0, so frame 0 shows only the backdrop; the tree at rest is the finished logo.
"""

from lib.scene import Scene, sprite

from scenes.splash import _art as A

CENTRE = (320, 610)
VINE_FEET = ((228, 500), (412, 500))
BUDS = ((206, 736), (434, 736))
LETTERS_Y = 372
LETTER_XS = (224, 292, 352, 418)
END = 165


def image(name):
    return "Splash/%s.png" % name


def build(out):
    out.image(image("bg"), A.background(), (640, 960), edge="backdrop")
    out.image(image("disc"), A.disc(), (A.DISC, A.DISC))
    out.image(image("vine"), A.vine(), A.VINE, edge="strip")     # rises from behind the logo
    out.image(image("bud"), A.bud(), (40, 40))
    out.image(image("star"), A.star(), (A.STAR, A.STAR))
    out.image(image("starWink"), A.star(wink=True), (A.STAR, A.STAR))
    out.image(image("games"), A.games(), (240, 40))
    out.image(image("shine"), A.shine(), (60, 60))
    for ch in "Vexa":
        out.image(image("letter_" + ch), A.letter(ch), A.LETTER)

    sc = Scene("splashPortVEXA")
    root = sc.root
    root.add(sprite("bg", image("bg"), position=(320, 480)))
    root.add(sprite("disc", image("disc"), position=CENTRE, z=1))
    for i, (x, y) in enumerate(VINE_FEET):
        root.add(sprite("vine%d" % i, image("vine"), position=(x, y), anchor=(0.5, 0),
                        flip=(i == 1, False), scale=1.25, z=2))
    for i, at in enumerate(BUDS):
        root.add(sprite("bud%d" % i, image("bud"), position=at, z=3))
    root.add(sprite("star", image("star"), position=(CENTRE[0], CENTRE[1] + 4), z=4))
    root.add(sprite("shine", image("shine"), position=(CENTRE[0] + 14, CENTRE[1] + 96), z=5,
                    scale=0))
    letters = []
    for ch, x in zip("Vexa", LETTER_XS):
        letters.append(root.add(sprite("letter_" + ch, image("letter_" + ch),
                                       position=(x, LETTERS_Y), z=4)))
    root.add(sprite("games", image("games"), position=(320, 292), z=4))

    tl = sc.timeline
    tl.animation("timeLineSN", 0, END)
    tl.keys("disc", "scale", [(0, 0), (4, 0, "backOut"), (30, 1), (END, 1)])
    for i in range(2):
        turn = -35 if i == 0 else 35
        tl.keys("vine%d" % i, "scale", [(0, 0), (18, 0, "backOut"), (50, 1.25), (END, 1.25)])
        tl.keys("vine%d" % i, "rotation", [(0, turn), (18, turn, "backOut"), (50, 0), (END, 0)])
        tl.keys("bud%d" % i, "scale", [(0, 0), (46 + 6 * i, 0, "backOut"), (62 + 6 * i, 1),
                                       (END, 1)])
    tl.keys("star", "scale", [(0, 0), (40, 0, "elasticOut"), (84, 1), (END, 1)])
    tl.keys("star", "rotation", [(0, -144), (40, -144, "backOut"), (72, 0), (END, 0)])
    tl.keys("star", "image", [(0, image("star")), (138, image("starWink")),
                              (150, image("star"))])
    for i, spr in enumerate(letters):
        t = 78 + 8 * i
        x, y = spr.fields["position"]
        tl.keys(spr.name, "scale", [(0, 0), (t, 0, "backOut"), (t + 16, 1), (END, 1)])
        tl.keys(spr.name, "position", [(0, (x, y - 50)), (t, (x, y - 50), "backOut"),
                                       (t + 12, (x, y + 14), "bounceOut"), (t + 26, (x, y)),
                                       (END, (x, y))])
    tl.keys("games", "opacity", [(0, 0), (116, 0, "sineOut"), (136, 255), (END, 255)])
    tl.keys("shine", "scale", [(0, 0), (132, 0, "quadOut"), (142, 1.3, "quadIn"), (154, 0),
                               (END, 0)])
    tl.keys("shine", "rotation", [(0, 0), (132, 0), (154, 90), (END, 90)])
    out.scene("scenes/splashPortVEXA.csb", sc)
