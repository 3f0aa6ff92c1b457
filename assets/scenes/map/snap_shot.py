"""The photo overlay the map carries: an instant-photo frame ("frame") holding a picture ("pic").

It lies over the map all the time, so it is hidden at rest and at frame 0; "snapShow" pops the
photo in with a tilt, holds it, and lets it fly off and hide again.
"""

from lib import palette as P, svg as S
from lib.scene import Scene, sprite, node

FRAME_PX = (300, 350)
PIC_PX = (256, 246)
CENTRE = (320, 500)


def frame():
    tape = S.rect(-34, -12, 68, 24, r=3, fill=P.lighter(P.SUN, 0.3), stroke=None, opacity=0.85)
    return S.doc(300, 350,
                 S.rect(8, 14, 284, 330, r=10, fill=P.OUTLINE, stroke=None, opacity=0.18),
                 S.rect(8, 6, 284, 330, r=10, fill=P.IVORY, width=5),
                 S.rect(22, 20, 256, 246, r=4, fill=P.lighter(P.SKY, 0.5), width=3),
                 S.path(S.heart_path(150, 300, 16), fill=P.ROSE, width=3.5),
                 S.group(tape, transform="translate(150 16) rotate(-4)"))


def placeholder():
    """What the frame shows until the game puts a photo in: a sunny little picture."""
    return S.doc(256, 246,
                 S.rect(0, 0, 256, 246, fill="url(#s)", stroke=None),
                 S.circle(200, 56, 26, fill=P.SUN, width=4),
                 S.path("M 0 180 Q 70 140 140 176 Q 200 206 256 170 L 256 246 L 0 246 Z",
                        fill=P.LEAF, width=4),
                 S.path(S.heart_path(92, 110, 30), fill=P.ROSE, width=4),
                 S.path(S.heart_path(136, 128, 20), fill=P.LILAC, width=4),
                 defs=S.linear("s", P.lighter(P.SKY, 0.2), P.CREAM))


def build(out):
    out.image("Selection/photoFrame.png", frame(), FRAME_PX)
    out.image("Selection/photo.png", placeholder(), PIC_PX, edge="backdrop")  # fills the frame
    sc = Scene("snapShot")
    fw, fh = FRAME_PX
    shot = sc.root.add(sprite("frame", "Selection/photoFrame.png", position=CENTRE, visible=False))
    # the picture's window is 22 px in from the frame's left and 20 px down from its top
    shot.add(sprite("pic", "Selection/photo.png", position=(22 + PIC_PX[0] / 2,
                                                           fh - 20 - PIC_PX[1] / 2)))
    shot.add(node("flash", sprite("light", "Selection/photoFlash.png", position=(fw / 2, fh / 2)),
                  opacity=0))
    out.image("Selection/photoFlash.png", S.doc(100, 100, S.rect(0, 0, 100, 100, r=6,
                                                              fill=P.WHITE, stroke=None)),
              FRAME_PX, edge="backdrop")     # a flash over the whole frame

    tl = sc.timeline
    tl.animation("snapShow", 0, 100)
    tl.keys("frame", "visible", [(0, False), (1, True), (100, False)])
    tl.keys("frame", "scale", [(0, 0.2, "backOut"), (24, 1.0), (76, 1.0, "backIn"), (98, 0.3),
                               (100, 0.3)])
    tl.keys("frame", "rotation", [(0, -20, "backOut"), (24, -5), (76, -5, "quadIn"), (98, 12),
                                  (100, 12)])
    tl.keys("frame", "position", [(0, CENTRE), (76, CENTRE, "quadIn"), (98, (520, 780)),
                                  (100, (520, 780))])
    tl.keys("frame/flash", "opacity", [(0, 0), (20, 0), (22, 230, "quadOut"), (40, 0), (100, 0)])
    out.scene("scenes/snapShot.csb", sc)
