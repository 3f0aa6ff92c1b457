"""The main menu's burst: a shower of bright stars flung out of the play button when it is
pressed, tumbling down as the screen fades to the map."""

from lib import palette as P
from lib.particles import emitter


def build(out):
    out.particle("particles/starsExplosion.plist", emitter(
        texture="particles/star.png", capacity=90, duration=0.3, rate=300, life=1.2,
        lifeVariance=0.3, angleVariance=180, speed=380, speedVariance=110, gravityY=-380,
        radialAccel=-80, sizeStart=36, sizeStartVariance=12, sizeEnd=14,
        colorStart=P.rgba_hex(P.SUN), colorStartVariance="#30606000",
        colorEnd=P.rgba_hex(P.ROSE, 0), spinEnd=320, spinEndVariance=140, spreadX=20,
        spreadY=20))
