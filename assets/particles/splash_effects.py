"""The splash's particles: a spray of sparkles that rises from the letters of the logo as the
jingle plays ("onPodium"), and a fountain of wrapped candies ("candy_0"), kept stopped by the
splash but ready for a sweeter start."""

from lib import palette as P, svg as S
from lib.particles import emitter


c = P.rgba_hex            # a palette colour with its alpha, as the definitions write it


def candy():
    """A wrapped sweet, white so that each particle takes its own tint."""
    edge = P.mix(P.OUTLINE, P.WHITE, 0.45)
    return S.doc(64, 64,
                 S.polygon([(18, 32), (2, 18), (6, 32), (2, 46)], fill=P.WHITE, stroke=edge,
                           width=3),
                 S.polygon([(46, 32), (62, 18), (58, 32), (62, 46)], fill=P.WHITE, stroke=edge,
                           width=3),
                 S.circle(32, 32, 15, fill=P.WHITE, stroke=edge, width=3),
                 S.path("M 24 22 Q 32 32 26 44", fill="none", stroke=edge, width=2.5),
                 view="-3 -3 70 70")    # room for the wrapper's tips


EFFECTS = {
    "onPodium": emitter(texture="particles/sparkle.png", capacity=80, duration=0.45, rate=170,
                        life=1.3, lifeVariance=0.3, angle=90, angleVariance=65, speed=260,
                        speedVariance=90, gravityY=-220, spreadX=150, spreadY=16,
                        sizeStart=34, sizeStartVariance=12, sizeEnd=8, colorStart=c(P.WHITE),
                        colorStartVariance="#00404000", colorEnd=c(P.SUN, 0),
                        spinEnd=200, spinEndVariance=120, additive=True),
    "candy_0": emitter(texture="particles/candy.png", capacity=60, duration=0.4, rate=150,
                       life=2.0, lifeVariance=0.4, angle=90, angleVariance=50, speed=520,
                       speedVariance=140, gravityY=-600, spreadX=40, spreadY=10, sizeStart=40,
                       sizeStartVariance=10, sizeEnd=34, colorStart=c(P.ROSE),
                       colorStartVariance="#60606000", colorEnd=c(P.LAVENDER, 0),
                       spinStartVariance=180, spinEnd=360, spinEndVariance=240),
}


def build(out):
    out.image("particles/candy.png", candy(), (64, 64))
    for name, em in EFFECTS.items():
        out.particle("particles/%s.plist" % name, em)
