"""The sounds every screen shares: clicks, the shutter, cheers, the welcome and the music."""

from lib import sound as snd
from lib.sound import Sound, Instrument, notes, tone, noise, speech

BRASS = Instrument((("sawtooth", 1.0), ("square", 1.0)), attack=0.02, release=0.12, gain=-8,
                   effects="lowpass 2200")
BASS = Instrument((("triangle", 1.0), ("sine", 0.5)), attack=0.005, release=0.15)
UKE = Instrument((("pluck", 1.0),), attack=0.002, release=0.15, gain=-3)
VOICE = dict(voice="en-us+f3", speed=145, pitch=70)


def selection():
    # a round, bright "pop": a quick upward sweep with a tiny sparkle on top
    return (Sound().add(tone(0.09, ("sine", "700:1600"), effects="fade q 0.002 0.09 0.06"))
            .add(tone(0.06, ("sine", "C7"), effects="fade q 0.001 0.06 0.05"), at=0.03, gain=-12))


def camera():
    # the shutter: a sharp click, a whirr of filtered noise, a second click
    return (Sound().add(noise(0.03, effects="highpass 2500 fade q 0.001 0.03 0.02"))
            .add(noise(0.12, "pinknoise", effects="bandpass 1800 600 fade q 0.01 0.12 0.05"),
                 at=0.03, gain=-10)
            .add(noise(0.04, effects="highpass 2000 fade q 0.001 0.04 0.03"), at=0.16))


def completion():
    # a rising chime arpeggio ending on a bright chord
    return Sound().add(notes("C5:0.5 E5:0.5 G5:0.5 C6:0.5 E6+G5+C6:3", tempo=180,
                             instrument=snd.BELL, effects="reverb 40"))


def congratulation():
    fanfare = notes("G4:0.5 G4:0.25 G4:0.25 C5:1 -:0.25 G4:0.25 C5:2", tempo=150, instrument=BRASS)
    chords = notes("-:2.25 C4+E4+G4:2.25", tempo=150, instrument=snd.SOFT)
    sparkle = notes("C6:0.25 E6:0.25 G6:0.25 C7:1", tempo=240, instrument=snd.BELL)
    return (Sound().add(fanfare).add(chords, gain=-8).add(sparkle, at=1.55, gain=-10)
            .add(speech("Well done!", **VOICE), at=1.9, gain=2))


def welcome():
    chime = notes("G5:0.5 C6:0.5 E6:0.5 G6:1.5", tempo=200, instrument=snd.BELL,
                  effects="reverb 30")
    return Sound().add(chime, gain=-6).add(speech("Welcome to Pellavine!", **VOICE), at=0.55)


# The background tune: 16 bars of 4/4 at 120 beats a minute = exactly 32 s, so the loop closes on
# the bar line; every voice spans the same 64 beats.
CHORDS = "C Am F G C Am F G F G Em Am F G C G".split()
TRIADS = {"C": ("C4", "E4", "G4"), "Am": ("A3", "C4", "E4"), "F": ("F3", "A3", "C4"),
          "G": ("G3", "B3", "D4"), "Em": ("E3", "G3", "B3")}
ROOTS = {"C": ("C3", "G2"), "Am": ("A2", "E3"), "F": ("F2", "C3"), "G": ("G2", "D3"),
         "Em": ("E2", "B2")}
MELODY = """
E5:1 G5:1 E5:1 C5:1   A4:1 C5:1 E5:2        F5:1 E5:1 D5:1 C5:1   D5:1 B4:1 G4:2
E5:1 G5:1 C6:1 G5:1   A5:1 G5:1 E5:2        F5:1 A5:1 G5:1 F5:1   D5:0.5 E5:0.5 D5:1 B4:2
A4:1 C5:1 F5:1 A5:1   G5:1 F5:1 D5:2        E5:1 G5:1 B5:1 G5:1   A5:2 E5:2
F5:1 E5:1 F5:1 A5:1   G5:1 B5:1 D6:2        C6:1 G5:1 E5:1 G5:1   F5:1 D5:1 B4:1 G4:1
"""
TEMPO = 120
BARS = len(CHORDS)


def music():
    stabs = " ".join("-:0.5 %s:0.5" % "+".join(TRIADS[c]) for c in CHORDS for _ in range(4))
    bass = " ".join("%s:1 -:1 %s:1 -:1" % ROOTS[c] for c in CHORDS)
    length = BARS * 4 * 60.0 / TEMPO
    return (Sound(length=length, edge=0.004, level=-5.0)
            .add(notes(MELODY, TEMPO, snd.PIANO))
            .add(notes(stabs, TEMPO, UKE), gain=-7)
            .add(notes(bass, TEMPO, BASS), gain=-4))


def build(out):
    out.sound("sounds/selection.mp3", selection())
    out.sound("sounds/camera.mp3", camera())
    out.sound("sounds/completion.mp3", completion())
    out.sound("sounds/congradulation.mp3", congratulation())
    out.sound("sounds/welcome.mp3", welcome())
    out.sound("sounds/bg.mp3", music())
