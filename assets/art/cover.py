"""The black cover the screens lay over the band above the design frame (scaled 9.8 × 10)."""

from lib import svg as S


def build(out):
    out.image("black.png", S.doc(64, 96, S.rect(0, 0, 64, 96, fill="#000000", stroke=None)), (64, 96), edge="backdrop")
