"""Level 5's sounds: the scissors' snipping, the spray's hiss, the curler's whirr, the iron's
sizzle, and the bride's four happy lines when a lock has its new look."""

from lib import sound as snd
from lib.sound import Sound, noise, speech, tone

VOICE = dict(voice="en-us+f3", speed=145, pitch=70)
LINES = ("I love it!", "So pretty!", "Wow, look at my hair!", "That's lovely!")


def spoken(text):
    """The game's voice recipe where the library has one, else the plain speech voice."""
    voice = getattr(snd, "voice", None)
    return Sound().add(voice(text) if voice else speech(text, **VOICE))


def snipping():
    # the blades close twice a loop: a bright metallic snick and a tiny rasp of cut hair
    s = Sound(length=0.6)
    for t in (0.0, 0.3):
        s.add(noise(0.05, "whitenoise", effects="highpass 4000 fade q 0.002 0.05 0.04"), at=t + 0.01)
        s.add(tone(0.06, ("sine", "3200:2600"), effects="fade q 0.002 0.06 0.05"), at=t + 0.02, gain=-10)
        s.add(noise(0.08, "pinknoise", effects="bandpass 6000 3000 fade q 0.005 0.08 0.06"), at=t + 0.05, gain=-12)
    return s


def spraying():
    # two quick pumps of fine mist
    s = Sound()
    for t in (0.0, 0.45):
        s.add(noise(0.32, "whitenoise", effects="highpass 3500 fade q 0.01 0.32 0.2"), at=t)
    return s


def whirring():
    # the curler turning the hair round it, with a warm crackle
    return (Sound().add(tone(1.2, ("sine", "180:240"), effects="tremolo 9 40 fade q 0.05 1.2 0.3"), gain=-6)
            .add(noise(1.2, "pinknoise", effects="bandpass 2500 1500 tremolo 14 60 fade q 0.05 1.2 0.3"), gain=-10))


def sizzling():
    # the hot plates gliding down the lock: a soft steamy sizzle
    return Sound().add(noise(1.2, "whitenoise", effects="bandpass 5000 3000 tremolo 31 50 fade q 0.1 1.2 0.4"))


def build(out):
    out.sound("sounds/scissor-loop.mp3", snipping())
    out.sound("sounds/spray.mp3", spraying())
    out.sound("sounds/hair-roller.mp3", whirring())
    out.sound("sounds/staitner.mp3", sizzling())
    for n, text in enumerate(LINES):
        out.sound("sounds/HairstylingExp/%d.mp3" % n, spoken(text))
