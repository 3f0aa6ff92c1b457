"""The level map: a picture-book board with ten numbered stops on a winding path.

The stops "No0" … "No9" are direct children of the root, unrotated, each as big as its badge,
because the map hit-tests their bounding boxes in root space (which is screen space). Frame 0
shows the board without its stops: the map pauses there until "itemComing" pops them in.
"""

import math

from lib.scene import Scene, sprite, instance

from scenes.map import _art as A
from scenes.map import _layout as L

POP_START, POP_STEP, POP_LEN = 0, 7, 24       # "itemComing": one stop after the other
COME_END = POP_START + 9 * POP_STEP + POP_LEN + 6
IDLE_START, IDLE_LEN = COME_END + 10, 180     # "BoardAni": a 3 s loop
BOB = 5                                        # how far a stop bobs, in design units


def bob_phase(t, i):
    """The bob's angle for stop i at t (0–1) of a round of "BoardAni"."""
    return 2 * math.pi * (t - i / 10)


def stop_image(i):
    return "Selection/stop%d.png" % i


def build(out):
    out.image("Selection/board.png", A.board(), (640, 960), edge="backdrop")
    for i in range(10):
        size = L.LAST_BADGE if i == 9 else L.BADGE
        out.image(stop_image(i), A.badge(i), (size, size))
    out.image("Selection/glow.png", A.glow(), (100, 100))
    out.image("Selection/shadow.png", A.shadow(), (100, 30))

    sc = Scene("selection")
    root = sc.root
    root.add(sprite("board", "Selection/board.png", position=(320, 480), z=0))
    root.add(instance("cloudBg", "selectioncloud.csb", position=(320, 480), z=1))
    for i, (x, y) in enumerate(L.STOPS):
        size = L.LAST_BADGE if i == 9 else L.BADGE
        half = size / 2
        # the glow and the shadow hang below the badge (z < 0), outside its bounding box
        badge = root.add(sprite("No%d" % i, stop_image(i), position=(x, y), z=2))
        badge.add(sprite("glow", "Selection/glow.png", position=(half, half), scale=size / 68,
                         opacity=0, z=-1))
        badge.add(sprite("shadow", "Selection/shadow.png", position=(half, 6), scale=size / 110,
                         z=-2))
    root.add(instance("indiBg", "Selectionindi.csb", position=(320, 480), z=5))

    tl = sc.timeline
    tl.animation("itemComing", 0, COME_END)
    for i, (x, y) in enumerate(L.STOPS):
        t = POP_START + i * POP_STEP
        name = "No%d" % i
        # each stop lands where its bob starts, so "BoardAni" follows without a jump
        land = (x, y + BOB * math.sin(bob_phase(0, i)))
        tl.keys(name, "scale", [(0, 0), (t, 0, "backOut"), (t + POP_LEN, 1), (COME_END, 1)])
        tl.keys(name, "position", [(0, (x, y - 40)), (t, (x, y - 40), "backOut"),
                                   (t + POP_LEN, land), (COME_END, land)])

    # every stop bobs and glows on a sine, each a tenth of a round behind the one before, so a
    # gentle wave runs along the path
    tl.animation("BoardAni", IDLE_START, IDLE_START + IDLE_LEN)
    steps = 12
    for i, (x, y) in enumerate(L.STOPS):
        name = "No%d" % i
        bob, shine = [], []
        for k in range(steps + 1):
            f = IDLE_START + round(k * IDLE_LEN / steps)
            phase = bob_phase(k / steps, i)
            bob.append((f, (x, y + BOB * math.sin(phase))))
            shine.append((f, 200 * max(0.0, math.sin(phase)) ** 2))
        tl.keys(name, "position", bob)
        tl.keys(name + "/glow", "opacity", shine)
    out.scene("scenes/selection.csb", sc)
