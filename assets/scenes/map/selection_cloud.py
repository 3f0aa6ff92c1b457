"""Soft clouds drifting across the map ("cloudMove", a 40 s loop).

Each cloud crosses the whole board a whole number of times in one round and jumps back while
out of sight, so the loop has no seam. They pass behind the stops.
"""

from lib import palette as P, svg as S
from lib.scene import Scene, sprite

LOOP = 2400
LEFT, RIGHT = -160, 800            # beyond both edges for the widest cloud
EDGE = P.mix(P.LAVENDER, P.WHITE, 0.2)

# (height on screen, scale, where in its crossing it starts, crossings per round); clouds are
# opaque: the board's trees and chapel must never show through them
CLOUDS = ((880, 1.0, 0.15, 1), (700, 0.7, 0.7, 2), (480, 0.85, 0.45, 1), (250, 0.6, 0.9, 2))


def cloud():
    puffs = ((60, 70, 36), (100, 50, 44), (148, 58, 38), (186, 76, 28))
    body = "".join(S.circle(x, y, r, fill=P.WHITE, stroke=EDGE, width=6) for x, y, r in puffs)
    fill = "".join(S.circle(x, y, r - 3, fill=P.WHITE, stroke=None) for x, y, r in puffs)
    return S.doc(240, 120, S.rect(30, 60, 180, 44, r=22, fill=P.WHITE, stroke=EDGE, width=6),
                 body, fill, S.rect(33, 63, 174, 38, r=19, fill=P.WHITE, stroke=None),
                 S.ellipse(92, 40, 16, 8, fill=P.lighter(P.SKY, 0.6), stroke=None, opacity=0.5))


def drift_keys(start, crossings):
    """Keyframes of x over one round: linear runs, with a one-frame jump at each wrap."""
    span = RIGHT - LEFT
    keys = [(0, LEFT + start * span)]
    for c in range(crossings):
        # the moment (0-1 of the round) the cloud reaches the right edge for the c-th time
        t = (c + 1 - start) / crossings
        f = round(t * LOOP)
        if 0 < f < LOOP:
            keys += [(f, RIGHT), (f + 1, LEFT)]
    keys.append((LOOP, LEFT + start * span))
    return keys


def build(out):
    out.image("Selection/cloud.png", cloud(), (240, 120))
    sc = Scene("selectioncloud")
    tl = sc.timeline
    tl.animation("cloudMove", 0, LOOP)
    for i, (y, scale, start, crossings) in enumerate(CLOUDS):
        name = "cloud%d" % i
        x0 = LEFT + start * (RIGHT - LEFT)
        sc.root.add(sprite(name, "Selection/cloud.png", position=(x0, y), scale=scale))
        tl.keys(name, "position", [(f, (x, y)) for f, x in drift_keys(start, crossings)])
    out.scene("scenes/selectioncloud.csb", sc)
