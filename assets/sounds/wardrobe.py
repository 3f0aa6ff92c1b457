"""The sound the make-up and dress-up levels share: an item landing on the bride, a soft
shimmering "ting" with a sparkle above it."""

from lib import sound as snd
from lib.sound import Sound, notes, tone


def putting_on():
    return (Sound("effect", loudness=-21)
            .add(notes("E6:0.5 B6:1.5", tempo=260, instrument=snd.BELL, effects="reverb 25"))
            .add(tone(0.25, ("sine", "2400:3600"), effects="fade q 0.002 0.25 0.2"), at=0.03, gain=-16))


def build(out):
    out.sound("sounds/DressUpselection.mp3", putting_on())
