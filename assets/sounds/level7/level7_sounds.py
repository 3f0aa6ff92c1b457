"""Level 7's sounds: the shower running over the hands (level 4's water, under the name this
level plays), the clipper's snips, the file's rasp, the remover's damp cotton swishing over the
nails, and the game's voice for the towel and for soft, clean hands. The cream rubs with level
3's "sounds/rubbing-sound.mp3" and the bubble bath pats in with its "sounds/mask-drop.mp3"."""

from lib.sound import LOOP_XFADE, Sound, noise, said, tone

from sounds.level4.level4_sounds import running_water


def clipping():
    # a nail clipper at work: a sharp click as the jaws meet, a tiny crack of nail, a pause as it
    # moves to the next finger; the last click runs past the seam so that the loop never breaks
    length = 1.2
    s = Sound("effect", length=length, loudness=-21, attack=True)
    for t in (0.0, 0.6, 1.2):
        if t >= length + LOOP_XFADE:
            break
        s.add(tone(0.03, ("square", "2400:1800"), effects="lowpass 6000 fade q 0.001 0.03 0.025"), at=t)
        s.add(noise(0.04, "whitenoise", effects="bandpass 5000 3000 fade q 0.001 0.04 0.03"), at=t + 0.005, gain=-6)
        s.add(tone(0.05, ("sine", "900:500"), effects="fade q 0.002 0.05 0.04"), at=t + 0.03, gain=-12)
    return s


def filing():
    # an emery board to and fro over a nail edge: two gritty strokes a loop, the second a touch lower
    length = 0.8
    s = Sound("effect", length=length, loudness=-23)
    for t, band in ((0.0, "bandpass 4200 2500"), (0.4, "bandpass 3600 2200")):
        s.add(noise(0.34, "whitenoise", effects=band + " tremolo 90 60 fade q 0.04 0.34 0.1"), at=t)
        s.add(noise(0.34, "pinknoise", effects="bandpass 1200 800 fade q 0.04 0.34 0.1"), at=t, gain=-12)
    return s


def remover_swish():
    # a damp cotton pad wiped over the nails: a soft wet swish, then a lighter one back
    s = Sound("effect", loudness=-22)
    for t, g in ((0.0, 0), (0.3, -3)):
        s.add(noise(0.26, "pinknoise", effects="bandpass 2600 1800 fade q 0.06 0.26 0.12"), at=t, gain=g)
        s.add(noise(0.2, "whitenoise", effects="highpass 7000 fade q 0.05 0.2 0.1"), at=t + 0.03, gain=g - 14)
    return s


def build(out):
    out.sound("sounds/showerrunn.mp3", running_water())
    out.sound("sounds/Nails-cutter.mp3", clipping())
    out.sound("sounds/nail-foil.mp3", filing())
    out.sound("sounds/polish-remover.mp3", remover_swish())
    out.sound("sounds/towelstrr.mp3", said("Now dry her hands with the towel!"))
    out.sound("sounds/when-1st-time-shower-use.mp3", said("So soft and clean!", chime="G5:0.5 C6:1"))
