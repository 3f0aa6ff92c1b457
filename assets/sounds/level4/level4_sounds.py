"""Level 4's sounds: shampoo and oil dripping, foam squelching under the sponge, the shower
running, the towel rubbing, the dryer's and the steamer's warm hiss, and the game's voice asking
for the next thing. The mask brush rubs with level 3's "sounds/rubbing-sound.mp3", fingertips
working a cream in."""

from lib.sound import LOOP_XFADE, Sound, noise, said, tone


def drip():
    # thick drops falling one by one into the hair: a round wet "plop" that falls in pitch, with a
    # tiny bright splash on top, three to a loop and never quite evenly spaced
    s = Sound("effect", length=1.2, loudness=-22, attack=True)
    for t, f in ((0.0, 900), (0.42, 780), (0.78, 980)):
        s.add(tone(0.09, ("sine", "%d:%d" % (f, f // 3)), effects="fade q 0.001 0.09 0.07"), at=t)
        s.add(noise(0.05, "pinknoise", effects="bandpass 3000 2000 fade q 0.001 0.05 0.04"), at=t + 0.01, gain=-14)
    return s


def foam_rub():
    # a sponge squishing shampoo into foam: a soft wet squelch and a fizz of bursting bubbles
    s = Sound("effect", loudness=-22)
    for t in (0.0, 0.3):
        s.add(noise(0.26, "pinknoise", effects="bandpass 900 700 tremolo 24 80 fade q 0.03 0.26 0.12"), at=t)
        s.add(noise(0.3, "whitenoise", effects="highpass 5000 tremolo 47 100 fade q 0.02 0.3 0.2"), at=t + 0.04,
              gain=-10)
    for t, f in ((0.1, 1800), (0.22, 2400), (0.45, 2100)):
        s.add(tone(0.03, ("sine", "%d:%d" % (f, f * 2)), effects="fade q 0.001 0.03 0.02"), at=t, gain=-14)
    return s


def running_water():
    # water rushing out of the shower head and splashing into the basin: a full hiss whose colour
    # sways, over the lower patter of the water landing
    s = Sound("effect", length=1.6, loudness=-21)
    run = 1.6 + LOOP_XFADE
    return (s.add(noise(run, "whitenoise", effects="bandpass 2800 2200 lowpass 9000 tremolo 5 20"))
            .add(noise(run, "pinknoise", effects="bandpass 700 500 tremolo 13 60 tremolo 29 50"), gain=-4)
            .add(noise(run, "brownnoise", effects="lowpass 300"), gain=-12))


def towel_rub():
    # a thick towel rubbed over wet hair: three rough, fluffy strokes, to and fro
    s = Sound("effect", loudness=-22)
    for t in (0.0, 0.22, 0.44):
        s.add(noise(0.2, "brownnoise", effects="bandpass 600 400 tremolo 36 50 fade q 0.03 0.2 0.1"), at=t)
        s.add(noise(0.18, "pinknoise", effects="bandpass 2000 1200 fade q 0.03 0.18 0.1"), at=t + 0.01, gain=-9)
    return s


def warm_air():
    # a hair dryer's (and the steamer's) warm breath: the motor's hum and the airy rush it blows
    s = Sound("effect", length=1.5, loudness=-23)
    run = 1.5 + LOOP_XFADE
    return (s.add(noise(run, "pinknoise", effects="bandpass 1600 1400 tremolo 3 15"))
            .add(tone(run, ("sawtooth", 120), ("sine", 240), effects="lowpass 600 tremolo 30 10"), gain=-16)
            .add(noise(run, "whitenoise", effects="highpass 6000"), gain=-14))


def build(out):
    out.sound("sounds/drop.mp3", drip())
    out.sound("sounds/shampoorub.mp3", foam_rub())
    out.sound("sounds/showerrun3.mp3", running_water())
    out.sound("sounds/towelrr.mp3", towel_rub())
    out.sound("sounds/steamer.mp3", warm_air())
    out.sound("sounds/shampo-rubbingstr.mp3", said("Now rub the shampoo into her hair!"))
    out.sound("sounds/dry-hairsstr.mp3", said("Let's dry her hair!"))
    out.sound("sounds/oil-applystr.mp3", said("Pour the oil into the steamer!"))
