"""What every activity's scene files repeat: panels laid over the screen, characters as sub-files,
and a tray of tools that rise in, bob while they are due and show a lifted pose while held.

    from lib import activity as Act
    root.add(Act.panel("flowergrowing", "1stsceneWorking.csb", z=1))      # in the main file

    tray = Act.Tray(tl, homes=[(130, 96), (320, 96)])                     # in a panel's file
    root.add(*tray.sprites([ART + "spade.png", ART + "bag.png"], z=10))   # "item0", "item1" below the screen
    tray.rise(0, 0, frames=36)                      # "item0" comes up to its home
    tl.animation("itemAni0", 52, 100)
    tray.wiggle(0, 52, 100)                         # and asks to be tapped
    tray.lifted("Lifted1", 140, 1)                  # the frame the game pauses at while it is held

The game compares the tools' bounding boxes with screen points, so a panel lies at the root's
origin, untransformed and screen-sized, and the tools are direct children of the panel's root.

The rule the asset check holds every level to (names/*.json, "hands_off"): an animation that
plays while a tool is in the finger, or after a tool was left where it was dropped, never keys
that tool's position, or the tool would jump out of the finger. The tray keys positions only in
`rise`; its idle loops and lifted poses key scale and rotation.
"""

from . import motion as M
from .scene import instance, sprite

SCREEN = (640, 960)
PANEL = dict(position=(0, 0), anchor=(0, 0), size=SCREEN, scale=1, rotation=0)


def panel(name, file, z=0, **fields):
    """A sub-file laid over the whole screen at the root's origin, untransformed."""
    return instance(name, file, z=z, **dict(PANEL, **fields))


def character_file(sc, ch):
    """Makes a kit character the root of its own scene file: its bones move to the file's root,
    so that an instance of the file (or a timeline loaded from it) finds "MainBone" right under
    the node it runs on. Paths made by ch.path(...) then start at the file's root."""
    for c in ch.children:
        sc.root.add(c)
    sc.root.set(size=(0, 0), anchor=(0, 0))
    ch.name = ""
    return ch


class Tray:
    """The tools of a panel: "item0", "item1", … (or `names`), each with its home point."""

    def __init__(self, tl, homes, names="item%d", below=-120):
        self.tl, self.homes, self.below = tl, list(homes), below
        self.names = [names % i for i in range(len(self.homes))] if isinstance(names, str) \
            else list(names)

    def path(self, i):
        return self.names[i]

    def sprites(self, images, **fields):
        """The tool sprites, waiting below the screen under their homes."""
        return [sprite(self.names[i], img, position=(self.homes[i][0], self.below), **fields)
                for i, img in enumerate(images)]

    def rise(self, i, frame, frames=22, ease="backOut"):
        """Tool i comes up from below the screen to its home with a bounce."""
        x, y = self.homes[i]
        self.tl.keys(self.names[i], "position", [(frame, (x, self.below), ease),
                                                 (frame + frames, (x, y))])
        return self

    def wiggle(self, i, start, end, **kw):
        """A tap tool's "tap me": it rocks and swells on its spot (lib.motion.wiggle)."""
        M.wiggle(self.tl, self.names[i], start, end, **kw)
        return self

    def bounce(self, i, start, end, **kw):
        """A drag tool's "pick me": it hops on its spot (lib.motion.bounce)."""
        M.bounce(self.tl, self.names[i], start, end, **kw)
        return self

    def lifted(self, name, frame, i, scale=1.22, span=2):
        """The lifted pose of tool i at the frame the game pauses at while the tool is in the
        finger: a little bigger and upright. Its position is the finger's, so it is not keyed.
        `name` is a short animation around the frame (frame ± span) that names the pose, so that
        the frame can be listed with the names and checked."""
        self.tl.animation(name, frame - span, frame + span)
        self.tl.hold(self.names[i], "scale", frame - span, frame + span, scale)
        self.tl.hold(self.names[i], "rotation", frame - span, frame + span, 0)
        return self
