"""Level 1's sounds: the garden's digging, sowing and watering, the flowers' magic, the
reception's dishes and bouquets, the three reminders, the phone and the contract."""

from lib import sound as snd
from lib.sound import LOOP_XFADE, Sound, noise, notes, said, tone


def looped(length, loudness, attack=False):
    """A loop, and how long its parts must last to run on across the seam."""
    return Sound("effect", length=length, loudness=loudness, attack=attack), length + LOOP_XFADE


def digging():
    # two spade strokes a loop: the blade biting and scraping into the soil, the earth thrown with a dull
    # thump, and crumbs pattering down after it
    s, _ = looped(1.2, -21, attack=True)
    for t in (0.0, 0.6):
        s.add(noise(0.02, "pinknoise", effects="bandpass 2500 2000 fade q 0.0005 0.02 0.015"), at=t,
              gain=8)
        s.add(noise(0.16, "pinknoise", effects="bandpass 2200 1600 tremolo 70 60 "
                                               "fade q 0.001 0.16 0.1"), at=t, gain=4)
        s.add(noise(0.2, "brownnoise", effects="lowpass 500 fade q 0.005 0.2 0.15"), at=t + 0.14,
              gain=3)
        s.add(tone(0.12, ("sine", "110:55"), effects="fade q 0.003 0.12 0.09"), at=t + 0.14,
              gain=-2)
        s.add(noise(0.22, "whitenoise", effects="bandpass 3500 2500 lowpass 7000 tremolo 41 100 "
                                                "tremolo 17 90 fade q 0.01 0.22 0.2"),
              at=t + 0.3, gain=-10)
    return s


def pouring():
    # seeds pattering out of the packet onto the soil: a gritty, uneven rattle of tiny grains
    s, run = looped(1.0, -23)
    return (s.add(noise(run, "whitenoise", effects="highpass 3500 tremolo 23 90 tremolo 37 80 "
                                                   "tremolo 53 70"))
            .add(noise(run, "pinknoise", effects="bandpass 1800 900 tremolo 29 95 tremolo 11 60"),
                 gain=-8))


def shower():
    # water running from the watering can's rose: a rushing hiss whose colour sways, over the
    # lower splash of water on the soil
    s, run = looped(1.5, -21)
    return (s.add(noise(run, "whitenoise", effects="bandpass 3200 2400 lowpass 8000 "
                                                   "phaser 0.8 0.74 3 0.4 0.5 -t tremolo 7 25"))
            .add(noise(run, "pinknoise", effects="bandpass 1200 800 tremolo 19 70 tremolo 31 60"),
                 gain=-3)
            .add(noise(run, "brownnoise", effects="lowpass 250"), gain=-10))


def crops():
    # magic: a harp-like run up and a shimmer as the flowers open
    run = notes("C5:0.25 E5:0.25 G5:0.25 C6:0.25 E6:0.25 G6:0.25 C7:1.5", tempo=200,
                instrument=snd.BELL, effects="reverb 50")
    return (Sound("effect", loudness=-19).add(run)
            .add(tone(1.6, ("sine", "1200:2400"), effects="tremolo 12 60 fade q 0.2 1.6 0.8"),
                 at=0.3, gain=-20))


def plop():
    # a dish set down on the table: a soft thump, the china's bright clink, a little twinkle
    clink = tone(0.3, ("sine", 2350), ("sine", 3720), ("sine", 5480),
                 effects="fade q 0.001 0.3 0.29")
    return (Sound("effect", loudness=-21)
            .add(tone(0.09, ("sine", "240:110"), effects="fade q 0.001 0.09 0.07"))
            .add(clink, at=0.005, gain=-10)
            .add(notes("E6:0.25 B6:0.5", tempo=240, instrument=snd.BELL), at=0.15, gain=-10))


def decoration():
    # a sparkly swish for a bouquet picked
    return (Sound("effect", loudness=-20)
            .add(notes("G5:0.2 B5:0.2 D6:0.2 G6:0.2 B6:0.8", tempo=300, instrument=snd.BELL,
                       effects="reverb 40"))
            .add(noise(0.35, "whitenoise", effects="highpass 5000 fade q 0.05 0.35 0.25"), gain=-18))


def key_beep():
    # a phone key: the key's little click, then its two tones at once, as phones do
    return (Sound("effect", loudness=-22)
            .add(noise(0.008, effects="highpass 3000 fade q 0.001 0.008 0.006"), gain=-6)
            .add(tone(0.16, ("sine", 770), ("sine", 1336), effects="fade q 0.003 0.16 0.03")))


def build(out):
    out.sound("sounds/mud-digging.mp3", digging())
    out.sound("sounds/seed-pouring.mp3", pouring())
    out.sound("sounds/showerrun.mp3", shower())
    out.sound("sounds/show-crops.mp3", crops())
    out.sound("sounds/when flowers-grown.mp3", said("Wow! The flowers have grown!"))
    out.sound("sounds/put-items-on-place.mp3", plop())
    out.sound("sounds/decorationss.mp3", decoration())
    out.sound("sounds/when-flowers-give-to-girl.mp3",
              said("Flowers for you!", chime="E5:0.5 G5:0.5 C6:0.5 E6:1.5", at=0.9))
    out.sound("sounds/popups1.mp3", said("Invite the guests!", chime="G5:0.5 C6:1", at=0.3))
    out.sound("sounds/popups2.mp3", said("Book the band!", chime="G5:0.5 C6:1", at=0.3))
    out.sound("sounds/popups3.mp3", said("Call the planner!", chime="G5:0.5 C6:1", at=0.3))
    out.sound("sounds/contractor-call.mp3", said("Let's call the wedding planner!"))
    out.sound("sounds/cell-phone-button-pressed.mp3", key_beep())
    out.sound("sounds/sign-here.mp3", said("Sign here!", chime="E6:0.5 C6:1"))
