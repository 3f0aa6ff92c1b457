"""The start sounds of the ten activities: a chime and a short spoken invitation that names what
is about to happen."""

from lib import sound as snd
from lib.sound import Sound, notes, voice

STARTS = (
    ("sounds/istscestart.mp3", "Let's grow some flowers!"),
    ("sounds/Shoppingstart.mp3", "Let's go shopping!"),
    ("sounds/spastart.mp3", "Time for a face spa!"),
    ("sounds/hairwasstart.mp3", "Let's wash her hair!"),
    ("sounds/Hairstylingstart.mp3", "Let's style her hair!"),
    ("sounds/HairColouringstart.mp3", "Let's colour her hair!"),
    ("sounds/handspastart.mp3", "Time for a hand spa!"),
    ("sounds/MakeUpStarr.mp3", "Let's do her make-up!"),
    ("sounds/dressUpstart.mp3", "Let's pick a wedding dress!"),
    ("sounds/partyScnestart.mp3", "Let's have a wedding party!"),
)


def start_sound(text):
    chime = notes("C5:0.5 E5:0.5 G5:0.5 C6:1.5", tempo=200, instrument=snd.BELL, effects="reverb 30")
    return Sound("voice").add(chime, gain=-6).add(voice(text), at=0.75)


def build(out):
    for path, text in STARTS:
        out.sound(path, start_sound(text))
