"""Level 1's sounds: the garden's digging, sowing and watering, the flowers' magic, the
reception's plops and sparkles, the three reminders, the phone and the contract."""

from lib import sound as snd
from lib.sound import Sound, noise, notes, speech, tone

VOICE = dict(voice="en-us+f3", speed=145, pitch=70)
CHIME = dict(tempo=220, instrument=snd.BELL, effects="reverb 30")


def said(text, chime="C6:0.5 E6:0.5 G6:1", at=0.45):
    """A little chime and then the line, in the game's friendly voice."""
    return (Sound().add(notes(chime, **CHIME), gain=-8)
            .add(speech(text, **VOICE), at=at))


def digging():
    # two spade strokes a loop: a crunchy push into the soil, then the dull thump of the earth
    s = Sound(length=1.2)
    for t in (0.0, 0.6):
        s.add(noise(0.22, "brownnoise", effects="lowpass 900 fade q 0.01 0.22 0.16"), at=t + 0.02)
        s.add(noise(0.12, "pinknoise", effects="bandpass 1500 800 fade q 0.005 0.12 0.09"), at=t + 0.03,
              gain=-9)
        s.add(tone(0.14, ("sine", "90:55"), effects="fade q 0.005 0.14 0.1"), at=t + 0.2, gain=-3)
    return s


def pouring():
    # seeds pattering out of the packet: a gritty trickle that swells and settles
    return (Sound(length=1.0)
            .add(noise(1.0, "whitenoise", effects="highpass 3000 tremolo 23 90 gain -6"))
            .add(noise(1.0, "pinknoise", effects="bandpass 5000 2000 tremolo 37 80 gain -10")))


def shower():
    # a gentle shower from the watering can's rose
    return (Sound(length=1.5)
            .add(noise(1.5, "whitenoise", effects="bandpass 2600 1800 tremolo 6 20"))
            .add(noise(1.5, "pinknoise", effects="lowpass 1200 gain -8")))


def crops():
    # magic: a harp-like run up and a shimmer as the flowers open
    run = notes("C5:0.25 E5:0.25 G5:0.25 C6:0.25 E6:0.25 G6:0.25 C7:1.5", tempo=200,
                instrument=snd.BELL, effects="reverb 50")
    return (Sound().add(run)
            .add(tone(1.6, ("sine", "1200:2400"), effects="tremolo 12 60 fade q 0.2 1.6 0.8"),
                 at=0.3, gain=-20))


def plop():
    # a dish set down: a soft round plop and a twinkle
    return (Sound().add(tone(0.12, ("sine", "420:180"), effects="fade q 0.002 0.12 0.08"))
            .add(notes("E6:0.25 B6:0.5", tempo=240, instrument=snd.BELL), at=0.1, gain=-6))


def decoration():
    # a sparkly swish for a bouquet picked
    return (Sound().add(notes("G5:0.2 B5:0.2 D6:0.2 G6:0.2 B6:0.8", tempo=300, instrument=snd.BELL,
                              effects="reverb 40"))
            .add(noise(0.35, "whitenoise", effects="highpass 5000 fade q 0.05 0.35 0.25"), gain=-18))


def key_beep():
    # a phone key: two tones at once, as phones do
    return Sound().add(tone(0.16, ("sine", 770), ("sine", 1336), effects="fade q 0.004 0.16 0.03"))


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
