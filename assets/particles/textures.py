"""Particle pictures: white shapes with a soft outline, so that each effect tints them its own way."""

from lib import palette as P, svg as S

SIZE = (64, 64)
EDGE = P.mix(P.OUTLINE, P.WHITE, 0.45)


def star():
    return S.doc(64, 64, S.polygon(S.star_points(32, 34, 29, 13), fill=P.WHITE, stroke=EDGE, width=3),
                 S.circle(26, 26, 4, fill=P.WHITE, stroke=None))


def heart():
    return S.doc(64, 64, S.path(S.heart_path(32, 32, 26), fill=P.WHITE, stroke=EDGE, width=3))


def dot():
    return S.doc(64, 64, S.circle(32, 32, 28, fill="url(#g)", stroke=None),
                 defs=S.radial("g", "#ffffff", "#ffffff00"))


def sparkle():
    d = "M 32 2 Q 36 28 62 32 Q 36 36 32 62 Q 28 36 2 32 Q 28 28 32 2 Z"
    return S.doc(64, 64, S.circle(32, 32, 14, fill="url(#g)", stroke=None),
                 S.path(d, fill=P.WHITE, stroke=None), defs=S.radial("g", "#ffffffcc", "#ffffff00"))


def note():
    return S.doc(64, 64, S.ellipse(22, 48, 12, 9, fill=P.WHITE, stroke=EDGE, width=3,
                                   transform="rotate(-20 22 48)"),
                 S.path("M 32 46 L 32 8 Q 46 12 54 24", fill="none", stroke=P.WHITE, width=6),
                 S.path("M 35 46 L 35 8", fill="none", stroke=EDGE, width=1.5))


def build(out):
    for name, draw in (("star", star), ("heart", heart), ("dot", dot), ("sparkle", sparkle),
                       ("note", note)):
        out.image("particles/%s.png" % name, draw(), SIZE)
