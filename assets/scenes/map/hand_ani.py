"""The cartoon pointing hand of the map, tapping at whatever its node's origin is on.

The root has no size, so the node that carries this file is the fingertip: the hand itself
hangs below and right of it, tipped to point up and left at the stop.
"""

from lib import palette as P, svg as S, widgets as W
from lib.scene import Scene, sprite

HAND_PX = (128, 166)
# The fingertip, as the sprite's anchor (y up). The activities' idle hint shows this picture too,
# turned about this same point, so it stays where it is.
TIP = (0.38, 0.962)
TILT = -40                           # pointing up and to the left, at the badge's centre
TAP_LEN = 60                         # "HandAni": one tap a second
BACK = (16, -20)                     # where the hand draws back to between taps


def hand():
    """The game's one pointing hand (lib.widgets), its fingertip at TIP."""
    w, h = HAND_PX
    tip = (TIP[0] * w, (1 - TIP[1]) * h)
    return W.hand_doc(w, h, tip_at=tip, scale=tip[0] / (W.HAND_SIZE[0] / 2))


def ripple():
    """The ring that spreads from the fingertip on each tap."""
    return S.doc(100, 100, S.circle(50, 50, 40, fill="none", stroke=P.WHITE, width=8),
                 S.circle(50, 50, 40, fill="none", stroke=P.SUN, width=4))


def build(out):
    out.image("Selection/hand.png", hand(), HAND_PX)
    out.image("Selection/ripple.png", ripple(), (80, 80))

    sc = Scene("HandAni1", size=(0, 0))
    sc.root.add(sprite("ripple", "Selection/ripple.png", opacity=0, scale=0.3, z=-1))
    sc.root.add(sprite("hand", "Selection/hand.png", anchor=TIP, rotation=TILT, position=BACK))

    tl = sc.timeline
    tl.animation("HandAni", 0, TAP_LEN)
    press, lift = 18, 26
    tl.keys("hand", "position", [(0, BACK, "sineIn"), (press, (0, 0)), (lift, (0, 0), "sineInOut"),
                                 (TAP_LEN, BACK)])
    tl.keys("hand", "scale", [(0, (1, 1)), (press, (1, 1), "quadOut"), (press + 4, (1.06, 0.92),
                              "quadOut"), (lift, (1, 1)), (TAP_LEN, (1, 1))])
    tl.keys("ripple", "scale", [(0, 0.3), (press, 0.3, "quadOut"), (press + 30, 1.3),
                                (TAP_LEN, 1.3)])
    tl.keys("ripple", "opacity", [(0, 0), (press, 0), (press + 2, 255, "quadIn"), (press + 30, 0),
                                  (TAP_LEN, 0)])
    out.scene("scenes/HandAni1.csb", sc)
