"""Level 2's sounds: a thing landing in the wire trolley, a thing packed into the paper bag, and
seven short happy exclamations for a thing bought or packed (one is picked at random)."""

from lib import sound as snd
from lib.sound import Sound, noise, notes, tone, voice

CHEERS = ("Yay!", "Wow!", "Lovely!", "So pretty!", "Hooray!", "Yippee!", "Super!")


def in_the_basket():
    # a soft clink on the wire and a rising twinkle: "it's in!"
    return (Sound("effect", loudness=-21)
            .add(tone(0.18, ("triangle", 1560), ("sine", 2340), effects="fade q 0.002 0.18 0.14"), gain=-6)
            .add(noise(0.08, "pinknoise", effects="bandpass 3000 1500 fade q 0.002 0.08 0.06"), gain=-14)
            .add(notes("C6:0.25 G6:0.5", tempo=260, instrument=snd.BELL), at=0.12, gain=-4))


def into_the_bag():
    # a paper rustle and a soft round plop as the thing settles in the bag
    return (Sound("effect", loudness=-21)
            .add(noise(0.3, "whitenoise", effects="bandpass 4200 2500 tremolo 30 70 fade q 0.003 0.3 0.2"),
                 gain=-12)
            .add(tone(0.14, ("sine", "380:170"), effects="fade q 0.002 0.14 0.1"), at=0.18)
            .add(notes("E6:0.25 A6:0.5", tempo=260, instrument=snd.BELL), at=0.3, gain=-7))


def cheer(text):
    return (Sound("voice").add(voice(text))
            .add(notes("G6:0.25 C7:0.5", tempo=300, instrument=snd.BELL), at=0.05, gain=-16))


def build(out):
    out.sound("sounds/item-gone-in-basket.mp3", in_the_basket())
    out.sound("sounds/payment-drag.mp3", into_the_bag())
    for n, text in enumerate(CHEERS):
        out.sound("sounds/Shoppingexp/%d.mp3" % n, cheer(text))
