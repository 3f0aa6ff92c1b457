"""The end effect of the activities: five star fireworks spread over the screen."""

from lib.scene import Scene, particle

SPOTS = ((320, 560), (150, 760), (500, 740), (130, 330), (510, 320))


def build(out):
    sc = Scene("CompletionEffect")
    for i, pos in enumerate(SPOTS, 1):
        sc.root.add(particle("Star%d" % i, "particles/completionStar%d.plist" % i, position=pos))
    out.scene("scenes/CompletionEffect.csb", sc)
