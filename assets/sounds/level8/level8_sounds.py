"""Level 8's sounds: a compact clicking open when a category is chosen, and the bride's four
happy lines when her make-up is on."""

from lib.sound import Sound, noise, tone, voice

LINES = ("So pretty!", "I look lovely!", "What a nice colour!", "Let's try another!")


def compact_click():
    # the snap of a compact's lid, then a small airy puff of powder
    return (Sound("effect", loudness=-22)
            .add(noise(0.025, effects="highpass 3000 fade q 0.001 0.025 0.02"))
            .add(tone(0.05, ("sine", "1400:1100"), effects="fade q 0.001 0.05 0.04"), at=0.005, gain=-8)
            .add(noise(0.18, "pinknoise", effects="bandpass 5000 3000 fade q 0.01 0.18 0.12"), at=0.06, gain=-14))


def build(out):
    out.sound("sounds/makeselection.mp3", compact_click())
    for n, text in enumerate(LINES):
        out.sound("sounds/MakeUpApply/%d.mp3" % n, Sound("voice").add(voice(text)))
