"""The menu's title: "Pellavine" with its little ribbon and two hearts.

The main menu pauses this file at frame 0, so frame 0 has the lettering above the screen and
the ribbon rolled up; "TitleCome" drops the lettering in with a bounce and unrolls the ribbon,
"TitleAni" then lets it sway and the hearts beat.
"""

from lib.scene import Scene, sprite

from scenes.menu import _art as A

SIZE = (572, 270)
LOGO_AT = (286, 170)
RIBBON_AT = (286, 44)
HEARTS = (("heartL", (44, 72)), ("heartR", (528, 76)))
COME_END = 80
IDLE_START, IDLE_LEN = 90, 160


def build(out):
    out.image("MainMenu/title.png", A.title(), A.TITLE)
    out.image("MainMenu/titleRibbon.png", A.ribbon(), A.RIBBON)
    out.image("MainMenu/heart.png", A.heart(), (60, 60))

    sc = Scene("MainTitle", size=SIZE)
    sc.root.add(sprite("ribbon", "MainMenu/titleRibbon.png", position=RIBBON_AT))
    sc.root.add(sprite("logo", "MainMenu/title.png", position=LOGO_AT, z=1))
    for name, at in HEARTS:
        sc.root.add(sprite(name, "MainMenu/heart.png", position=at, z=2))

    tl = sc.timeline
    tl.animation("TitleCome", 0, COME_END)
    above = (LOGO_AT[0], LOGO_AT[1] + 760)
    tl.keys("logo", "position", [(0, above, "bounceOut"), (44, LOGO_AT), (COME_END, LOGO_AT)])
    tl.keys("logo", "scale", [(0, (1, 1)), (40, (1, 1)), (44, (1.08, 0.9), "quadOut"),
                              (54, (1, 1)), (COME_END, (1, 1))])
    tl.keys("ribbon", "scale", [(0, (0, 1)), (40, (0, 1), "backOut"), (62, (1, 1)),
                                (COME_END, (1, 1))])
    for i, (name, _) in enumerate(HEARTS):
        t = 56 + i * 8
        tl.keys(name, "scale", [(0, 0), (t, 0, "backOut"), (t + 16, 1), (COME_END, 1)])

    end = IDLE_START + IDLE_LEN
    q = IDLE_LEN // 4
    tl.animation("TitleAni", IDLE_START, end)
    tl.keys("logo", "rotation", [(IDLE_START, 0, "sineInOut"), (IDLE_START + q, 2, "sineInOut"),
                                 (IDLE_START + 3 * q, -2, "sineInOut"), (end, 0)])
    tl.keys("logo", "scale", [(IDLE_START, (1, 1), "sineInOut"),
                              (IDLE_START + 2 * q, (1.03, 1.03), "sineInOut"), (end, (1, 1))])
    for i, (name, _) in enumerate(HEARTS):
        # two quick beats, then a rest; the second heart beats half a round later
        b = IDLE_START + (i * IDLE_LEN // 2)
        beat = [(b, 1, "quadOut"), (b + 8, 1.25, "quadIn"), (b + 16, 1, "quadOut"),
                (b + 24, 1.2, "quadIn"), (b + 34, 1)]
        keys = [(IDLE_START, 1)] + beat + [(end, 1)]
        tl.keys(name, "scale", sorted({k[0]: k for k in keys}.values()))
    out.scene("scenes/MainTitle.csb", sc)
