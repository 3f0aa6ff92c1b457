"""Our studio's jingle for the splash: a bright rising chime and a cheerful voice saying the
studio's name, all in about 1.6 s (the splash waits 1.66 s after starting it)."""

from lib import sound as snd
from lib.sound import Sound, notes, tone, voice


def jingle():
    chime = notes("G5:0.5 C6:0.5 E6:0.5 G6:0.5 C7:2", tempo=300, instrument=snd.BELL,
                  effects="reverb 35")
    twinkle = tone(0.35, ("sine", "2400:4200"), effects="fade q 0.01 0.35 0.3")
    return (Sound("voice").add(chime, gain=-4).add(twinkle, at=0.45, gain=-18)
            .add(voice("Vexa!"), at=0.62, gain=2))


def build(out):
    out.sound("allPubSounds/vexa.mp3", jingle())
