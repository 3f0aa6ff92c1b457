"""The parental gate's card: a heading for grown-ups with a padlock, the number words to read,
digit keys and a cross. Made in code by the gate itself from these pictures."""

from lib import palette as P, svg as S, widgets as W

WORDS = ("zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine")
CARD = (540, 600)
KEY = 112
WORD = (150, 74)


def padlock():
    return (S.path("M 36 46 L 36 34 Q 36 18 50 18 Q 64 18 64 34 L 64 46", fill="none",
                   stroke=P.OUTLINE, width=12) +
            S.path("M 36 46 L 36 34 Q 36 18 50 18 Q 64 18 64 34 L 64 46", fill="none",
                   stroke=P.GREY, width=6) +
            S.rect(26, 44, 48, 38, r=8, fill=P.SUN, width=4) +
            S.circle(50, 60, 5, fill=P.OUTLINE, stroke=None) +
            S.rect(48, 60, 4, 12, fill=P.OUTLINE, stroke=None))


def card():
    w, h = CARD
    return S.doc(w, h, W.card(w, h, fill=P.CREAM, r=40),
                 S.rect(24, 22, w - 48, h - 58, r=28, fill="none", stroke=P.lighter(P.LILAC, 0.3),
                        width=4, stroke_dasharray="12 10"),
                 S.text(w / 2, 148, "Tap these numbers in this order:", size=24, fill=P.OUTLINE))


def heading():
    return S.doc(420, 96, S.group(padlock(), transform="translate(0 4) scale(0.88)"),
                 W.sticker_lettering(250, 66, "For grown-ups", 46, face="url(#t)", edge=P.LILAC,
                                     edge_width=5, outline_width=13, drop=4),
                 defs=S.linear("t", P.WHITE, P.LAVENDER))


def word(n):
    w, h = WORD
    return S.doc(w, h, S.rect(4, 4, w - 8, h - 8, r=20, fill=P.WHITE, stroke=P.LILAC, width=4),
                 S.text(w / 2, h / 2 + 12, WORDS[n], size=34, fill=P.OUTLINE))


def key(n):
    return W.round_button("purple", S.text(50, 64, str(n), size=46, fill=P.WHITE, stroke=P.OUTLINE,
                                           width=6))


def close():
    cross = (W.outlined_stroke("M 36 33 L 64 61", 9) + W.outlined_stroke("M 64 33 L 36 61", 9))
    return W.round_button("pink", cross)


def shade():
    return S.doc(8, 8, S.rect(0, 0, 8, 8, fill=P.OUTLINE, stroke=None))


def build(out):
    out.image("gate/shade.png", shade(), (8, 8), edge="backdrop")
    out.image("gate/card.png", card(), CARD)
    out.image("gate/heading.png", heading(), (420, 96))
    out.image("gate/close.png", close(), (84, 84))
    for n in range(1, 10):
        out.image("gate/word%d.png" % n, word(n), WORD)
        out.image("gate/key%d.png" % n, key(n), (KEY, KEY))
