"""The menu's big play button, breathing with a warm glow ("playAni"), with the star burst
("star") that the menu fires when it is pressed. The root is as big as the button, since the
menu hit-tests the "Play" node's bounding box; the pulse moves only the pictures inside it."""

from lib.scene import Scene, sprite, particle

from scenes.menu import _art as A

SIZE = A.PLAY
PULSE = 90


def build(out):
    out.image("MainMenu/play.png", A.play_button(), (SIZE, SIZE))
    out.image("MainMenu/playGlow.png", A.play_glow(), (120, 120))

    c = SIZE / 2
    sc = Scene("MainPlay", size=(SIZE, SIZE))
    sc.root.add(sprite("glow", "MainMenu/playGlow.png", position=(c, c), scale=2.4, opacity=120))
    sc.root.add(sprite("button", "MainMenu/play.png", position=(c, c), z=1))
    sc.root.add(particle("star", "particles/starsExplosion.plist", position=(c, c), z=2))

    tl = sc.timeline
    tl.animation("playAni", 0, PULSE)
    tl.keys("button", "scale", [(0, (1, 1), "sineInOut"), (30, (1.08, 1.08), "sineInOut"),
                                (42, (1.02, 1.02), "sineInOut"), (54, (1.06, 1.06), "sineInOut"),
                                (PULSE, (1, 1))])
    tl.keys("glow", "scale", [(0, 2.4, "sineInOut"), (36, 2.9, "sineInOut"), (PULSE, 2.4)])
    tl.keys("glow", "opacity", [(0, 120, "sineInOut"), (36, 230, "sineInOut"), (PULSE, 120)])
    out.scene("scenes/MainPlay.csb", sc)
