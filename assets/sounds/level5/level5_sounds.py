"""Level 5's sounds: the scissors' snipping, the spray's hiss, the curler's whirr, the iron's
sizzle, and the bride's four happy lines when a lock has its new look."""

from lib.sound import LOOP_XFADE, Sound, noise, tone, voice

LINES = ("I love it!", "So pretty!", "Wow, look at my hair!", "That's lovely!")


def snipping():
    # the blades close twice a loop: a bright metallic snick and a tiny rasp of cut hair; the
    # strokes run on past the seam, so the loop goes round without a break
    length = 0.6
    s = Sound("effect", length=length, loudness=-21, attack=True)
    for t in (0.0, 0.3, 0.6):
        if t >= length + LOOP_XFADE:
            break
        s.add(noise(0.05, "whitenoise", effects="highpass 4000 fade q 0.002 0.05 0.04"), at=t)
        s.add(tone(0.06, ("sine", "3200:2600"), effects="fade q 0.002 0.06 0.05"), at=t + 0.005, gain=-10)
        s.add(noise(0.08, "pinknoise", effects="bandpass 6000 3000 fade q 0.005 0.08 0.06"), at=t + 0.04,
              gain=-12)
    return s


def spraying():
    # two quick pumps of fine mist
    s = Sound("effect", loudness=-22)
    for t in (0.0, 0.45):
        s.add(noise(0.32, "whitenoise", effects="highpass 3500 fade q 0.005 0.32 0.2"), at=t)
    return s


def whirring():
    # the curler turning the hair round it, with a warm crackle
    return (Sound("effect", loudness=-22)
            .add(tone(1.2, ("sine", "180:240"), effects="tremolo 9 40 fade q 0.005 1.2 0.3"), gain=-6)
            .add(noise(1.2, "pinknoise", effects="bandpass 2500 1500 tremolo 14 60 fade q 0.005 1.2 0.3"),
                 gain=-10))


def sizzling():
    # the hot plates gliding down the lock: a soft steamy sizzle
    return Sound("effect", loudness=-23).add(
        noise(1.2, "whitenoise", effects="bandpass 5000 3000 tremolo 31 50 fade q 0.005 1.2 0.4"))


def build(out):
    out.sound("sounds/scissor-loop.mp3", snipping())
    out.sound("sounds/spray.mp3", spraying())
    out.sound("sounds/hair-roller.mp3", whirring())
    out.sound("sounds/staitner.mp3", sizzling())
    for n, text in enumerate(LINES):
        out.sound("sounds/HairstylingExp/%d.mp3" % n, Sound("voice").add(voice(text)))
