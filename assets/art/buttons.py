"""The round buttons every screen shares: home, next, camera, replay and the sound switch."""

from lib import widgets as W

# The idle hint's hand: pointing straight down, its fingertip at the bottom centre, so that the
# code can set the picture's anchor (0.5, 0) just above the tool it points at.
HINT_HAND = (90, 110)

# The activities set home, sound and next 70 units apart, so a button stays just under that.
SIZE = (68, 68)


def build(out):
    out.image("misc/home.png", W.round_button("orange", W.house()), SIZE)
    out.image("misc/next.png", W.round_button("green", W.arrow_right()), SIZE)
    out.image("misc/camera.png", W.round_button("blue", W.camera()), SIZE)
    out.image("misc/replay.png", W.round_button("purple", W.replay()), SIZE)
    out.image("misc/soundOn.png", W.round_button("pink", W.speaker(True)), SIZE)
    out.image("misc/soundOff.png", W.round_button("pink", W.speaker(False)), SIZE)
    out.image("misc/hintHand.png", W.hand_doc(*HINT_HAND, angle=180), HINT_HAND)
