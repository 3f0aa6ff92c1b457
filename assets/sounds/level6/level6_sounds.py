"""Level 6's sounds: the sparkle of a new hair style, the dryer's long warm blow and the voice
asking for a colour, then praising the new colour."""

from lib.sound import Sound, noise, notes, said, tone, voice, BELL

LINES = ("What a beautiful colour!", "I love my new hair!", "So shiny and bright!", "Wow, look at that!")


def style_change():
    # a new style pops into place: a quick rising glissando of bells over a soft whoosh
    return (Sound("effect", loudness=-21)
            .add(notes("C6:0.5 E6:0.5 G6:0.5 C7:1", tempo=480, instrument=BELL))
            .add(noise(0.35, "pinknoise", effects="bandpass 3000 2000 fade q 0.01 0.35 0.25"), gain=-12))


def dryer():
    # a hair dryer switched on, blowing for the six seconds of its turn and switched off: the
    # motor's hum rising to speed, the airy rush it blows, and the hum winding down
    run = 6.0
    return (Sound("effect", loudness=-23)
            .add(noise(run, "pinknoise", effects="bandpass 1600 1400 tremolo 3 15 fade q 0.15 %g 0.5" % run))
            .add(tone(run, ("sawtooth", "90:130"), effects="lowpass 600 tremolo 30 10 fade q 0.005 %g 0.6" % run),
                 gain=-14)
            .add(noise(run, "whitenoise", effects="highpass 6000 fade q 0.3 %g 0.5" % run), gain=-14))


def build(out):
    out.sound("sounds/hairstylechange.mp3", style_change())
    out.sound("sounds/dryer.mp3", dryer())
    out.sound("sounds/when-colour.mp3", said("Now pick a colour for her hair!"))
    for n, line in enumerate(LINES):
        out.sound("sounds/HairColouringEndExp/%d.mp3" % n, Sound("voice").add(voice(line)))
