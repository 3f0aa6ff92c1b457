"""The level map's particle effects: the tap burst, a small end burst, falling hearts and the
sparkle swirl of a change. The map places them at the screen's centre and keeps all but the tap
burst stopped, so each is a one-shot that reads well wherever it is started."""

from lib import palette as P
from lib.particles import emitter


c = P.rgba_hex            # a palette colour with its alpha, as the definitions write it


EFFECTS = {
    # a quick little pop of sparkles and dots right under the finger
    "click": emitter(texture="particles/sparkle.png", capacity=24, duration=0.08, rate=300,
                     life=0.45, lifeVariance=0.12, angleVariance=180, speed=150,
                     speedVariance=50, radialAccel=-220, sizeStart=26, sizeStartVariance=8,
                     sizeEnd=6, colorStart=c(P.WHITE), colorStartVariance="#00404000",
                     colorEnd=c(P.SUN, 0), spinEnd=180, spinEndVariance=90, additive=True),
    # the end-of-scene star burst in small: a handful of stars thrown up and tumbling down
    "sceneEndMini": emitter(texture="particles/star.png", capacity=60, duration=0.3, rate=200,
                            life=1.4, lifeVariance=0.3, angle=90, angleVariance=70, speed=330,
                            speedVariance=90, gravityY=-420, sizeStart=30, sizeStartVariance=8,
                            sizeEnd=16, colorStart=c(P.SUN), colorStartVariance="#30606000",
                            colorEnd=c(P.ROSE, 0), spinEnd=300, spinEndVariance=120,
                            spreadX=30, spreadY=10),
    # hearts tossed high over the whole screen that flutter down again, swaying as they spin
    "heartFall": emitter(texture="particles/heart.png", capacity=90, duration=1.0, rate=85,
                         life=2.8, lifeVariance=0.5, angle=90, angleVariance=28, speed=640,
                         speedVariance=120, gravityY=-520, spreadX=240, spreadY=20,
                         sizeStart=30, sizeStartVariance=10, sizeEnd=38, sizeEndVariance=8,
                         colorStart=c(P.ROSE), colorStartVariance="#20405000",
                         colorEnd=c(P.BLUSH, 0), spinStart=-20, spinStartVariance=20,
                         spinEnd=20, spinEndVariance=40),
    # a ring of sparkles that swirls out from the centre as the screen changes
    "change": emitter(kind="radial", texture="particles/sparkle.png", capacity=90, duration=0.4,
                      rate=225, life=1.0, lifeVariance=0.2, radiusStart=20, radiusEnd=260,
                      radiusEndVariance=40, angleVariance=180, spinRate=160, spinRateVariance=40,
                      sizeStart=34, sizeStartVariance=10, sizeEnd=8,
                      colorStart=c(P.LAVENDER), colorStartVariance="#30303000",
                      colorEnd=c(P.SKY, 0), additive=True),
}


def build(out):
    for name, em in EFFECTS.items():
        out.particle("particles/%s.plist" % name, em)
