"""Level 10's sounds: a decoration going up, the rings' little fanfare and their click onto the
finger, three happy munches, and the guests' delighted lines when the hall gets prettier."""

from lib import sound as snd
from lib.sound import Sound, noise, notes, tone, voice

LINES = ("How pretty!", "Oh, I love it!", "What a beautiful hall!", "So festive!", "Wonderful!")


def decorating():
    # a bright rising glissando of plucks with a soft whoosh: something goes up on the wall
    return (Sound("effect", loudness=-21)
            .add(notes("C5:0.25 E5:0.25 G5:0.25 C6:0.25 E6:1", tempo=300, instrument=snd.PLUCK))
            .add(noise(0.3, "pinknoise", effects="bandpass 3000 2000 fade q 0.01 0.3 0.25"), gain=-14))


def exchanging():
    # a warm little bell fanfare: here come the rings
    return Sound("effect", loudness=-20).add(notes("G5:0.5 C6:0.5 E6:0.5 G6:0.5 C7+E6:2", tempo=220,
                                                   instrument=snd.BELL, effects="reverb 35"))


def ring_on():
    # the ring slips onto the finger: a tiny metallic click and a sparkle
    return (Sound("effect", loudness=-22)
            .add(tone(0.05, ("sine", "3800:3000"), effects="fade q 0.001 0.05 0.04"))
            .add(notes("E7:0.25 B7:1", tempo=300, instrument=snd.BELL), at=0.04, gain=-6))


def munch(k):
    # crunchy bites: short bursts of filtered noise, a little lower each time
    s = Sound("effect", loudness=-21)
    for i, t in enumerate((0.0, 0.22, 0.44)[: 2 + k % 2]):
        s.add(noise(0.09, "brownnoise", effects="bandpass %d 700 fade q 0.003 0.09 0.06" % (900 - 120 * k - 60 * i)),
              at=t)
    return s.add(tone(0.18, ("sine", "520:700"), effects="fade q 0.005 0.18 0.1"), at=0.6, gain=-8)


def build(out):
    out.sound("sounds/decoration-apply.mp3", decorating())
    out.sound("sounds/exchange-rings.mp3", exchanging())
    out.sound("sounds/ring-apply.mp3", ring_on())
    for k in range(3):
        out.sound("sounds/eatsound/%d.mp3" % k, munch(k))
    for r, text in enumerate(LINES):
        out.sound("sounds/lastScneExp/%d.mp3" % r, Sound("voice").add(voice(text)))
