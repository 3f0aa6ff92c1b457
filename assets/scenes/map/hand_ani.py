"""The cartoon pointing hand of the map, tapping at whatever its node's origin is on.

The root has no size, so the node that carries this file is the fingertip: the hand itself
hangs below and right of it, tipped to point up and left at the stop.
"""

from lib import palette as P, svg as S
from lib.scene import Scene, sprite

HAND_PX = (128, 166)                 # drawn in a 100 × 130 space
TIP = (38 / 100, 1 - 5 / 130)        # the fingertip, as the sprite's anchor (y up)
TILT = -28                           # pointing up and to the left
TAP_LEN = 60                         # "HandAni": one tap a second
BACK = (16, -20)                     # where the hand draws back to between taps


def hand():
    """A pointing hand in a frilly pink cuff: the index finger up, the thumb folded across the
    curled fingers."""
    curled = "".join(S.rect(52, y, 34, 18, r=9, fill=P.SKIN, width=4) for y in (50, 66, 82))
    cuff_dots = "".join(S.circle(x, 117, 3.2, fill=P.WHITE, stroke=None) for x in (34, 50, 66))
    return S.doc(100, 130,
                 S.rect(20, 48, 60, 58, r=22, fill=P.SKIN, width=4.5),
                 curled,
                 S.rect(27, 4, 24, 66, r=12, fill=P.SKIN, width=4.5),
                 S.rect(29.5, 54, 19, 18, fill=P.SKIN, stroke=None),
                 S.ellipse(37, 14, 5, 4, fill=P.WHITE, stroke=None, opacity=0.7),
                 S.rect(16, 66, 46, 19, r=9.5, fill=P.SKIN, width=4.5),
                 S.ellipse(30, 95, 7, 4, fill=P.CHEEK, stroke=None, opacity=0.5),
                 S.rect(18, 102, 68, 26, r=8, fill=P.ROSE, width=4.5),
                 S.path("M 18 106 Q 26 98 34 106 Q 42 98 50 106 Q 58 98 66 106 Q 74 98 86 106",
                        fill=P.WHITE, width=3.5),
                 cuff_dots)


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
