"""The sounds every screen shares: the tap, the shutter, cheers, the welcome and the music."""

import re

from lib import sound as snd
from lib.sound import Sound, noise, notes, tone, tune, voice

FANFARE = """X:1
L:1/8
Q:1/4=150
K:C
V:1
%%MIDI program 56
G G/G/ c2 z/ G/ c4 |
V:2
%%MIDI program 48
%%MIDI beat 60 55 50 4
z4 [CEGc]4 |
"""


def selection():
    # a round, bright "pop" from the first sample: a quick upward sweep with a sparkle on top
    return (Sound("effect", loudness=-22)
            .add(tone(0.09, ("sine", "700:1600"), effects="fade q 0.001 0.09 0.06"))
            .add(tone(0.06, ("sine", "C7"), effects="fade q 0.001 0.06 0.05"), at=0.02, gain=-12))


def camera():
    # the shutter: a sharp click, the whirr of the blades, a second click
    return (Sound("effect", loudness=-21)
            .add(noise(0.03, effects="highpass 2500 fade q 0.001 0.03 0.02"))
            .add(noise(0.12, "pinknoise", effects="bandpass 1800 600 fade q 0.01 0.12 0.05"),
                 at=0.03, gain=-10)
            .add(noise(0.04, effects="highpass 2000 fade q 0.001 0.04 0.03"), at=0.16))


def completion():
    # a rising chime arpeggio ending on a bright chord
    return Sound("effect", loudness=-19).add(notes("C5:0.5 E5:0.5 G5:0.5 C6:0.5 E6+G5+C6:3",
                                                   tempo=180, instrument=snd.BELL,
                                                   effects="reverb 40"))


def congratulation():
    # a trumpet fanfare over strings, a sparkle, and the cheer
    sparkle = notes("C6:0.25 E6:0.25 G6:0.25 C7:1", tempo=240, instrument=snd.BELL)
    return (Sound("voice").add(tune(FANFARE)).add(sparkle, at=1.55, gain=-10)
            .add(voice("Well done!"), at=1.9, gain=6))


def welcome():
    chime = notes("G5:0.5 C6:0.5 E6:0.5 G6:1.5", tempo=200, instrument=snd.BELL,
                  effects="reverb 30")
    return Sound("voice").add(chime, gain=-6).add(voice("Welcome to Pellavine!"), at=0.55)


# The background tune, written as notes: a bouncy marimba melody with a glockenspiel an octave
# above it, nylon-guitar chords and a plucked bass on the off-beats, and a soft shaker. 16 bars of
# 4/4 at 120 beats a minute = exactly 32 s, so the loop closes on the bar line; it is written out
# twice so that the second time round, with the first one's last notes still ringing into it, is
# there to close the loop with.
TEMPO = 120
BARS = 16
TUNE = """
|"C" cB cG E2G2 | "Am" Ac ea e4 | "F" fe dc A2c2 | "G" dB GA B4 |
|"C" cB cG E2G2 | "Am" Ac ea g2e2 | "Dm" fa "G" gf ed Bd | "C" c2 G2 c4 |
|"F" A2 cA f2 c2 | "G" B2 dB g2 d2 | "Em" e2 ge b2 g2 | "Am" a2 ge c4 |
|"F" ag fe "G" gf ed | "Em" ed cB "Am" cB AG | "Dm" FA df "G" ed cB | "G7" d2 B2 G2 B2 |
"""
HEADER = """X:1
T:Pellavine
M:4/4
L:1/8
Q:1/4=%d
K:C
""" % TEMPO
MELODY = """V:1
%%MIDI program 12
%%MIDI beat 90 80 70 4
%%MIDI chordprog 24
%%MIDI chordvol 55
%%MIDI bassprog 32
%%MIDI bassvol 75
%%MIDI gchord fzczfzcz
%%MIDI drum dddddddd 70 70 70 70 70 70 70 70 50 25 40 25 50 25 40 25
%%MIDI drumon
"""
SPARKLE = """V:2
%%MIDI program 9
%%MIDI transpose 12
%%MIDI beat 40 35 30 4
"""


def music():
    # a blank line would end the tune
    melody = TUNE.strip() + "\n"
    abc = HEADER + MELODY + melody * 2 + SPARKLE + re.sub(r'"[^"]*"', "", melody) * 2
    return Sound("music", length=BARS * 4 * 60.0 / TEMPO).add(tune(abc))


def build(out):
    out.sound("sounds/selection.mp3", selection())
    out.sound("sounds/camera.mp3", camera())
    out.sound("sounds/completion.mp3", completion())
    out.sound("sounds/congradulation.mp3", congratulation())
    out.sound("sounds/welcome.mp3", welcome())
    out.sound("sounds/bg.mp3", music())
