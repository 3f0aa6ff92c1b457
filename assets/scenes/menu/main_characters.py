"""The couple of the main menu: the groom ("MainCh1.csb") and the bride ("MainCh2.csb"), each
breathing ("Breathing", the kit's) and greeting the player ("MainAni0": a wave towards the play
button, a head tilt and blinks).

The menu plays both animations at once on two players of one file, and a player sets every
track keyed inside its range. So the waving arm's upper bone is left out of the breathing, and
the greeting keys only bones the breathing does not touch.
"""

from lib import kit
from lib.scene import Scene, sprite

from scenes.menu import _art as A

SIZE = (300, 500)                  # the figure stands at the bottom centre, feet on the edge
BREATH = (0, 120)
GREET_START, GREET_END = 130, 370  # a 4 s loop


def blinks(tl, ch, frames):
    eyes = ch.path("eyes")
    keys = [(GREET_START, (1, 1))]
    for f in frames:
        keys += [(f, (1, 1), "sineInOut"), (f + 4, (1, 0.08), "sineInOut"), (f + 8, (1, 1))]
    keys.append((GREET_END, (1, 1)))
    tl.keys(eyes, "scale", keys)


def wave(tl, ch, side, start, tilt):
    """Arm up (the upper bone), three waves of the forearm, arm down again; the head tilts."""
    sign = 1 if side == "left" else -1
    upper, fore = ch.path(side + "ArmBone1"), ch.path(side + "ArmBone2")
    rest_up = ch.rest[side + "ArmBone1"]["rotation"]
    rest_fore = ch.rest[side + "ArmBone2"]["rotation"]
    up, down = start + 22, start + 118
    tl.keys(upper, "rotation", [(GREET_START, rest_up), (start, rest_up, "backOut"),
                                (up, sign * 140), (down, sign * 140, "sineInOut"),
                                (down + 24, rest_up), (GREET_END, rest_up)])
    fore_keys = [(GREET_START, rest_fore), (up, rest_fore, "sineInOut")]
    for k in range(6):
        fore_keys.append((up + 8 + k * 14, sign * (28 if k % 2 == 0 else -14), "sineInOut"))
    fore_keys += [(down, rest_fore), (GREET_END, rest_fore)]
    tl.keys(fore, "rotation", fore_keys)
    tl.keys(ch.path("faceBone"), "rotation", [(GREET_START, 0), (start, 0, "sineInOut"),
                                              (up, tilt, "sineInOut"), (down, tilt, "sineInOut"),
                                              (down + 24, 0), (GREET_END, 0)])


def figure(out, path, scene_name, make, side, greet_at, blink_frames, tilt, **figure_args):
    sc = Scene(scene_name, size=SIZE, anchor=(0.5, 0))
    ch = sc.root.add(make(position=(SIZE[0] / 2, 0), **figure_args))
    tl = sc.timeline
    kit.breathing(tl, ch, *BREATH)
    # the waving arm breathes with the greeting instead
    del tl.tracks[(ch.path(side + "ArmBone1"), "rotation")]
    tl.animation("MainAni0", GREET_START, GREET_END)
    wave(tl, ch, side, greet_at, tilt)
    blinks(tl, ch, blink_frames)
    out.scene(path, sc)


def build(out):
    kit.add_art(out)
    out.image("MainMenu/bouquet.png", A.bouquet(), (60, 70))
    # the groom on the left waves with his arm on the screen's right, towards the play button;
    # the bride on the right waves with her other arm and holds her posy in the first
    figure(out, "scenes/MainCh1.csb", "MainCh1", kit.groom, "Right", GREET_START + 6,
           (GREET_START + 170, GREET_START + 210), tilt=7, name="Boy")
    figure(out, "scenes/MainCh2.csb", "MainCh2", kit.bride, "left", GREET_START + 96,
           (GREET_START + 30, GREET_START + 60), tilt=-7, name="Girl",
           extras={"RightArmBone3": [sprite("bouquet", "MainMenu/bouquet.png",
                                            position=(-2, -14), z=2)]})
