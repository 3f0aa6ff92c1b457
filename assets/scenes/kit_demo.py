"""The kit demo: the bride and the groom side by side, breathing, blinking and cheering."""

from lib import kit, svg as S, palette as P
from lib.scene import Scene, sprite


def backdrop():
    hearts = [S.path(S.heart_path(x, y, s), fill=c, stroke=None, opacity=0.7)
              for x, y, s, c in ((90, 140, 26, P.BLUSH), (540, 210, 32, P.LAVENDER),
                                 (120, 420, 18, P.LAVENDER), (560, 520, 22, P.BLUSH),
                                 (470, 90, 16, P.ROSE), (60, 620, 14, P.ROSE))]
    return S.doc(640, 960,
                 S.rect(0, 0, 640, 960, fill="url(#sky)", stroke=None),
                 S.path("M 110 760 L 110 330 C 110 170 530 170 530 330 L 530 760", fill="none",
                        stroke=P.lighter(P.ROSE, 0.4), width=36),
                 S.path("M 110 760 L 110 330 C 110 170 530 170 530 330 L 530 760", fill="none",
                        stroke=P.WHITE, width=10, stroke_dasharray="2 26"),
                 S.ellipse(320, 800, 360, 90, fill=P.MINT, stroke=None),
                 S.rect(0, 800, 640, 160, fill=P.MINT, stroke=None),
                 *hearts,
                 defs=S.linear("sky", P.lighter(P.SKY, 0.4), P.CREAM))


def build(out):
    kit.add_art(out)
    out.image("Armatures/kitDemo/backdrop.png", backdrop(), (640, 960), edge="backdrop")
    sc = Scene("KitDemo")
    sc.root.add(sprite("backdrop", "Armatures/kitDemo/backdrop.png", position=(320, 480)))
    boy = sc.root.add(kit.groom("Boy", position=(200, 150)))
    girl = sc.root.add(kit.bride("Girl", position=(440, 150)))
    tl = sc.timeline
    for ch in (boy, girl):
        kit.breathing(tl, ch, 0, 120, name="Breathing")
    kit.blink(tl, girl, 130, 160)
    kit.happy(tl, girl, 170, 240)
    kit.happy(tl, boy, 250, 320, name="BoyHappy")
    out.scene("Armatures/KitDemo.csb", sc)
