"""The level-complete popup: a reward card with a smiling star medal, "Well done!" lettering on its
ribbon, and three big buttons below (home, replay, next; the camera button waits hidden in next's
place until the game swaps them).

The buttons are direct children of the root, unrotated at rest and as big as their pictures,
since the popup hit-tests their bounding boxes in root space (screen space). The tree at rest is
the finished card; "ToyRewardGiven" builds it up from nothing.
"""

from lib.scene import Scene, sprite, particle

from scenes.popup import _art as A

CARD_AT = (320, 560)
BUTTONS_Y = 262
HOME_AT, REPLAY_AT, NEXT_AT = (150, BUTTONS_Y), (320, BUTTONS_Y - 14), (490, BUTTONS_Y)
PRIZE = 76
PRIZES = ((170, 96), (260, 84), (350, 96))     # three stars in a smile along the frame's foot
# the medal is a rosette pinned on the frame's corner, out of the way of the finished look
MEDAL_AT, MEDAL_S = (62, 160), 0.46
ARRIVE_END = 96
SHADE = 90          # a light shade: the finished look stays bright through the frame
PULSE_START, PULSE_LEN = ARRIVE_END + 10, 120


def image(name):
    return "LevelUpReward/%s.png" % name


def build(out):
    out.image(image("card"), A.card(), A.CARD)
    out.image(image("text1"), A.lettering("Well done!"), A.TEXT)
    out.image(image("text2"), A.lettering("Say cheese!"), A.TEXT)
    out.image(image("medal"), A.medal(), (A.MEDAL, A.MEDAL))
    out.image(image("rays"), A.rays(), (A.RAYS, A.RAYS))
    out.image(image("shade"), A.shade(), (8, 8), edge="backdrop")
    out.image(image("prize"), A.prize_star(), (PRIZE, PRIZE))
    for name in A.BUTTONS:
        size = A.BIG_BUTTON if name in ("next", "capture") else A.BUTTON
        out.image(image(name), A.button(name), (size, size))

    sc = Scene("levelUpMenu")
    root = sc.root
    cw, ch = A.CARD
    root.add(sprite("shade", image("shade"), position=(320, 480), scale=(82, 122), opacity=SHADE))
    card = root.add(sprite("popup", image("card"), position=CARD_AT, z=1))
    card.add(sprite("rays", image("rays"), position=MEDAL_AT, scale=MEDAL_S * 1.3, opacity=230, z=1))
    card.add(sprite("medal", image("medal"), position=MEDAL_AT, scale=MEDAL_S, z=1))
    for i, (x, y) in enumerate(PRIZES):
        card.add(sprite("prize%d" % i, image("prize"), position=(x, y), z=1))
    card.add(sprite("Text", image("text1"), position=(cw / 2, ch - 56), z=2))
    root.add(sprite("home", image("home"), position=HOME_AT, z=3))
    root.add(sprite("replay", image("replay"), position=REPLAY_AT, z=3))
    root.add(sprite("next_btn", image("next"), position=NEXT_AT, z=3))
    root.add(sprite("capture", image("capture"), position=NEXT_AT, z=3, visible=False))
    root.add(particle("heart0", "particles/levelUpHearts.plist", position=(120, 720), z=4))
    root.add(particle("heart1", "particles/levelUpHearts.plist", position=(520, 720), z=4))
    root.add(particle("star", "particles/levelUpStars.plist", position=(320, 560), z=4))

    tl = sc.timeline
    tl.animation("ToyRewardGiven", 0, ARRIVE_END)
    tl.keys("shade", "opacity", [(0, 0), (16, SHADE), (ARRIVE_END, SHADE)])
    tl.keys("popup", "scale", [(0, 0, "backOut"), (26, 1), (ARRIVE_END, 1)])
    tl.keys("popup", "position", [(0, (320, 760), "backOut"), (26, CARD_AT), (ARRIVE_END, CARD_AT)])
    tl.keys("popup/medal", "scale", [(0, 0), (18, 0, "elasticOut"), (56, MEDAL_S), (ARRIVE_END, MEDAL_S)])
    tl.keys("popup/medal", "rotation", [(0, -200), (18, -200, "backOut"), (48, 0),
                                        (ARRIVE_END, 0)])
    tl.keys("popup/rays", "opacity", [(0, 0), (34, 0), (56, 230), (ARRIVE_END, 230)])
    tl.keys("popup/Text", "scale", [(0, 0), (26, 0, "backOut"), (46, 1), (ARRIVE_END, 1)])
    for i in range(3):
        t = 40 + i * 9
        tl.keys("popup/prize%d" % i, "scale", [(0, 0), (t, 0, "backOut"), (t + 16, 1),
                                               (ARRIVE_END, 1)])
    for i, name in enumerate(("home", "replay", "next_btn", "capture")):
        t = 48 + min(i, 2) * 8
        tl.keys(name, "scale", [(0, 0), (t, 0, "backOut"), (t + 20, 1), (ARRIVE_END, 1)])

    # the lettering breathes, the rays turn by one ray's step (the picture repeats every
    # 30 degrees) and the medal sways a little
    end = PULSE_START + PULSE_LEN
    tl.animation("TextAni", PULSE_START, end)
    tl.keys("popup/Text", "scale", [(PULSE_START, 1, "sineInOut"), (PULSE_START + PULSE_LEN // 2,
                                                                     1.08, "sineInOut"), (end, 1)])
    tl.keys("popup/rays", "rotation", [(PULSE_START, 0), (end, 30)])
    tl.keys("popup/medal", "rotation", [(PULSE_START, 0, "sineInOut"),
                                        (PULSE_START + PULSE_LEN // 4, 5, "sineInOut"),
                                        (PULSE_START + 3 * PULSE_LEN // 4, -5, "sineInOut"),
                                        (end, 0)])
    out.scene("scenes/levelUpMenu.csb", sc)
