"""Level 9's sounds: a swish of fabric when a category opens, and the bride's five happy lines
when something new is on."""

from lib.sound import Sound, noise, tone, voice

LINES = ("I love this dress!", "How beautiful!", "Do I look pretty?", "It's perfect!", "Wow, so sparkly!")


def fabric_swish():
    # a soft swish of satin, and a bright little tick as the grid opens
    return (Sound("effect", loudness=-22)
            .add(noise(0.28, "pinknoise", effects="bandpass 3000 2500 fade q 0.01 0.28 0.2"))
            .add(tone(0.05, ("sine", "1800:2400"), effects="fade q 0.001 0.05 0.04"), at=0.0, gain=-10))


def build(out):
    out.sound("sounds/dressselection.mp3", fabric_swish())
    for n, text in enumerate(LINES):
        out.sound("sounds/dressUpexp/%d.mp3" % n, Sound("voice").add(voice(text)))
