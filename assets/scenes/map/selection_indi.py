"""The map's pointer: the tapping hand ("indication") and ten flights that bring it to a stop.

The root is screen-sized and carried at the screen's centre by "selection.csb", so positions
here are the stops' own. At rest and at frame 0 the hand waits off the board, bottom right;
"point<n>" flies it in to rest its fingertip on stop No<n>.
"""

from lib.scene import Scene, instance

from scenes.map import _layout as L

OFF = (760, -140)
FLIGHT = 48          # frames of one flight
GAP = 12             # frames between two animations' ranges


def build(out):
    sc = Scene("Selectionindi")
    sc.root.add(instance("indication", "HandAni1.csb", position=OFF, opacity=0))
    tl = sc.timeline
    for n, (x, y) in enumerate(L.STOPS):
        start = n * (FLIGHT + GAP)
        end = start + FLIGHT
        dx, dy = L.FINGER_OFFSET
        tl.animation("point%d" % n, start, end)
        tl.keys("indication", "position", [(start, OFF, "cubicOut"), (end - 8, (x + dx, y + dy),
                                           "sineInOut"), (end, (x + dx, y + dy))])
        tl.keys("indication", "opacity", [(start, 0), (start + 10, 255), (end, 255)])
        tl.keys("indication", "scale", [(start, 0.7), (end - 10, 0.7, "backOut"), (end, 1)])
    out.scene("scenes/Selectionindi.csb", sc)
