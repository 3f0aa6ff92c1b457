"""The shared particle effects: celebrations, finger trails, pops and the sound button's notes."""

from lib import palette as P
from lib.particles import emitter


c = P.rgba_hex            # a palette colour with its alpha, as the definitions write it


PASTEL_SPREAD = "#50505000"        # colour variance that scatters a tint over the pastels

EFFECTS = {
    # a burst of bright stars flung out sideways and down from the middle, spinning as they
    # fall: a celebration under the faces, never over them
    "endScene": emitter(texture="particles/star.png", capacity=150, duration=0.4, rate=380,
                        life=1.6, lifeVariance=0.4, angle=270, angleVariance=72, speed=560,
                        speedVariance=160, gravityY=-420, sizeStart=30, sizeStartVariance=10,
                        sizeEnd=14, colorStart=c(P.SUN), colorStartVariance="#40707000",
                        colorEnd=c(P.ROSE, 0), spinStart=0, spinEnd=360, spinEndVariance=240,
                        spreadX=90, spreadY=10),
    # a ring of hearts bursting out round the bride when something new is on: born well
    # outside her face and body and flying outwards, so that they frame what she has just put
    # on and never hide it
    "DressUpEnd": emitter(kind="radial", texture="particles/heart.png", capacity=90, duration=0.45,
                          rate=190, life=1.3, lifeVariance=0.3, radiusStart=300, radiusStartVariance=20,
                          radiusEnd=470, radiusEndVariance=40, angleVariance=180, spinRate=20,
                          spinRateVariance=10, sizeStart=34, sizeStartVariance=12, sizeEnd=22,
                          colorStart=c(P.ROSE), colorStartVariance="#30506000",
                          colorEnd=c(P.LAVENDER, 0), spinStart=-15, spinStartVariance=15,
                          spinEnd=15, spinEndVariance=20),
    # a soft glittering trail under the finger (never stops; moves with the touch)
    "moveParticle": emitter(texture="particles/sparkle.png", capacity=60, duration=-1, rate=45,
                            life=0.7, lifeVariance=0.25, angleVariance=180, speed=35,
                            speedVariance=20, sizeStart=30, sizeStartVariance=10, sizeEnd=6,
                            colorStart=c(P.WHITE), colorStartVariance="#00303000",
                            colorEnd=c(P.LILAC, 0), additive=True, spreadX=6, spreadY=6),
    # little stars that tumble down from the finger
    "moveParticle1": emitter(texture="particles/star.png", capacity=50, duration=-1, rate=30,
                             life=0.9, lifeVariance=0.3, angle=270, angleVariance=60, speed=60,
                             speedVariance=30, gravityY=-160, sizeStart=22, sizeStartVariance=6,
                             sizeEnd=8, colorStart=c(P.LEMON), colorStartVariance="#00304000",
                             colorEnd=c(P.SUN, 0), spinEnd=180, spinEndVariance=90),
    # a small round pop of light
    "tinyExp": emitter(texture="particles/dot.png", capacity=30, duration=0.12, rate=250,
                       life=0.45, lifeVariance=0.1, angleVariance=180, speed=190,
                       speedVariance=50, radialAccel=-200, sizeStart=22, sizeStartVariance=6,
                       sizeEnd=4, colorStart=c(P.WHITE), colorStartVariance="#30303000",
                       colorEnd=c(P.SKY, 0), additive=True),
    # a sparkly ring bursting outward, twinkling lilac and pink
    "dressExp": emitter(kind="radial", texture="particles/sparkle.png", capacity=70, duration=0.3,
                        rate=230, life=0.9, lifeVariance=0.2, radiusStart=10, radiusEnd=170,
                        radiusEndVariance=30, angleVariance=180, spinRate=90, spinRateVariance=40,
                        sizeStart=34, sizeStartVariance=10, sizeEnd=10,
                        colorStart=c(P.BLUSH), colorStartVariance="#30402000",
                        colorEnd=c(P.LAVENDER, 0), additive=True),
    # musical notes born on the rim of the sound button and floating out and up from it, so
    # that they never hide the speaker
    "tinySound": emitter(kind="radial", texture="particles/note.png", capacity=8, duration=-1,
                         rate=2.5, life=1.8, lifeVariance=0.3, angle=65, angleVariance=40,
                         radiusStart=46, radiusEnd=92, radiusEndVariance=12, spinRate=0,
                         sizeStart=22, sizeStartVariance=5, sizeEnd=16, colorStart=c(P.ROSE),
                         colorStartVariance="#40604000", colorEnd=c(P.BLUE, 0),
                         spinStart=-15, spinStartVariance=10, spinEnd=15, spinEndVariance=10),
}

# the five bursts of the completion effect, each a firework of its own colour
STAR_COLORS = (P.SUN, P.ROSE, P.SKY, P.LEAF, P.LILAC)


def star_burst(color):
    return emitter(texture="particles/star.png", capacity=80, duration=0.25, rate=320,
                   life=1.3, lifeVariance=0.3, angleVariance=180, speed=300, speedVariance=80,
                   gravityY=-240, radialAccel=-120, sizeStart=30, sizeStartVariance=8, sizeEnd=10,
                   colorStart=c(color), colorStartVariance="#20202000", colorEnd=c(P.WHITE, 0),
                   spinEnd=270, spinEndVariance=120)


def build(out):
    for name, em in EFFECTS.items():
        out.particle("particles/%s.plist" % name, em)
    for i, color in enumerate(STAR_COLORS, 1):
        out.particle("particles/completionStar%d.plist" % i, star_burst(color))
