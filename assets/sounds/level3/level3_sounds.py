"""Level 3's sounds: a mask rubbed on, a towel rubbed dry, the wax pressed on and the strip
pulled, a puff of powder, and the game's voice after the cucumber mask, the wax and the brows."""

from lib import sound as snd
from lib.sound import Sound, noise, notes, said, tone


def rubbing():
    # fingertips spreading cream: two soft, slippery strokes, to and fro
    s = Sound("effect", loudness=-22)
    for t in (0.0, 0.32):
        s.add(noise(0.3, "pinknoise", effects="bandpass 1800 1200 fade q 0.08 0.3 0.14"), at=t)
        s.add(noise(0.3, "whitenoise", effects="highpass 6000 fade q 0.1 0.3 0.12"), at=t, gain=-14)
    return s


def towel_rub():
    # a fluffy towel patting the face dry: lower, rougher strokes than the cream
    s = Sound("effect", loudness=-22)
    for t in (0.0, 0.24, 0.48):
        s.add(noise(0.22, "brownnoise", effects="bandpass 700 500 tremolo 30 40 fade q 0.03 0.22 0.12"), at=t)
        s.add(noise(0.2, "pinknoise", effects="bandpass 2400 1400 fade q 0.04 0.2 0.12"), at=t + 0.01, gain=-10)
    return s


def mask_drop():
    # the wax strip pressed on: a soft sticky pat and a squish
    return (Sound("effect", loudness=-21)
            .add(tone(0.14, ("sine", "260:120"), effects="fade q 0.003 0.14 0.1"))
            .add(noise(0.18, "pinknoise", effects="lowpass 1500 fade q 0.005 0.18 0.14"), at=0.02, gain=-6)
            .add(noise(0.25, "brownnoise", effects="bandpass 900 600 tremolo 18 70 fade q 0.02 0.25 0.2"),
                 at=0.12, gain=-8))


def strip():
    # zzip! a quick tearing rip that rises, and a little pop at its end
    return (Sound("effect", loudness=-19)
            .add(noise(0.28, "whitenoise", effects="sinc 1500-9000 tremolo 80 80 fade q 0.005 0.28 0.06"))
            .add(tone(0.28, ("sawtooth", "300:1400"), effects="fade q 0.005 0.28 0.05"), gain=-18)
            .add(tone(0.08, ("sine", "900:500"), effects="fade q 0.002 0.08 0.05"), at=0.27, gain=-6))


def puff():
    # a powder puff patted on: a breathy poof and a twinkle of powder
    return (Sound("effect", loudness=-21)
            .add(noise(0.35, "pinknoise", effects="lowpass 1200 fade q 0.01 0.35 0.3"))
            .add(notes("E6:0.25 G6:0.25 C7:0.75", tempo=240, instrument=snd.BELL, effects="reverb 40"), at=0.2,
                 gain=-8))


def build(out):
    out.sound("sounds/rubbing-sound.mp3", rubbing())
    out.sound("sounds/towelrub.mp3", towel_rub())
    out.sound("sounds/2nd-mask-apply.mp3", said("A cool cucumber mask!"))
    out.sound("sounds/mask-drop.mp3", mask_drop())
    out.sound("sounds/strip.mp3", strip())
    out.sound("sounds/when-eye brows-hairs-remove.mp3", said("So smooth!", chime="G5:0.5 C6:1", at=0.3))
    out.sound("sounds/ when-eye brows-hairs-remove.mp3",
              said("Perfect eyebrows!", chime="E6:0.5 G6:0.5 C7:1", at=0.4))
    out.sound("sounds/face-powder-apply.mp3", puff())
