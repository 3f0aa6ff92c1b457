"""The level-complete popup's bursts: hearts thrown up on both sides of the card, and a spray of
stars from its middle (kept stopped by the popup, ready for a bigger cheer)."""

from lib import palette as P
from lib.particles import emitter


c = P.rgba_hex            # a palette colour with its alpha, as the definitions write it


EFFECTS = {
    "levelUpHearts": emitter(texture="particles/heart.png", capacity=40, duration=0.25, rate=160,
                             life=1.6, lifeVariance=0.3, angle=90, angleVariance=55, speed=360,
                             speedVariance=110, gravityY=-460, sizeStart=40, sizeStartVariance=12,
                             sizeEnd=24, colorStart=c(P.ROSE), colorStartVariance="#20304000",
                             colorEnd=c(P.LAVENDER, 0), spinStart=-20, spinStartVariance=20,
                             spinEnd=25, spinEndVariance=40),
    "levelUpStars": emitter(texture="particles/star.png", capacity=70, duration=0.3, rate=230,
                            life=1.3, lifeVariance=0.3, angleVariance=180, speed=320,
                            speedVariance=90, gravityY=-200, radialAccel=-100, sizeStart=34,
                            sizeStartVariance=10, sizeEnd=12, colorStart=c(P.SUN),
                            colorStartVariance="#20404000", colorEnd=c(P.WHITE, 0),
                            spinEnd=270, spinEndVariance=120),
}


def build(out):
    for name, em in EFFECTS.items():
        out.particle("particles/%s.plist" % name, em)
