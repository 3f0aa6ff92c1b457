"""The exit dialog's pictures: the card, the "Leave the salon?" question with a little open
door, the leave (door) and stay (heart) buttons, the rate button and the frame of an app."""

from lib import palette as P, svg as S, widgets as W

QUESTION = (480, 150)
SLOT = 200
BUTTON = 150


def card(w, h):
    """A cream card with a dashed rose seam and small hearts in its corners."""
    hearts = "".join(S.path(S.heart_path(x, y, 10), fill=c, stroke=None, opacity=0.7)
                     for x, y, c in ((52, 56, P.ROSE), (w - 52, 56, P.LILAC),
                                     (52, h - 70, P.LILAC), (w - 52, h - 70, P.ROSE)))
    return S.doc(w, h, W.card(w, h, fill=P.CREAM, r=44),
                 S.rect(26, 24, w - 52, h - 62, r=30, fill="none", stroke=P.lighter(P.ROSE, 0.3),
                        width=4, stroke_dasharray="12 10"),
                 hearts)


def question():
    """The question in sticker lettering, a small open door beside it so that the picture
    says it too."""
    w, h = QUESTION
    door = S.group(W.door_out(), transform="translate(8 22) scale(1.05)")
    return S.doc(w, h, door,
                 W.sticker_lettering(300, 96, "Leave the salon?", 46, face="url(#t)", edge=P.ROSE,
                                     edge_width=5, outline_width=13, drop=4),
                 defs=S.linear("t", P.WHITE, P.LEMON), view="-4 -3 499 156")  # room at the "?"


def leave_button():
    return W.round_button("green", W.door_out())


def stay_button():
    return W.round_button("pink", W.heart())


def rate_button():
    """A yellow button of stars: give the salon stars."""
    small = "".join(S.polygon(S.star_points(x, 78, 8, 3.5), fill=P.WHITE, width=2.5)
                    for x in (32, 50, 68))
    return W.round_button("yellow", S.group(W.star(P.WHITE), transform="translate(12 4) scale(0.76)"),
                          small)


def slot():
    """A rounded frame that an app's icon fills; empty it shows a soft question of where."""
    return S.doc(SLOT, SLOT,
                 S.rect(6, 6, SLOT - 12, SLOT - 12, r=36, fill=P.lighter(P.SKY, 0.5), width=6),
                 S.polygon(S.star_points(100, 100, 40, 18), fill=P.WHITE, stroke=None, opacity=0.8))


def shade():
    return S.doc(8, 8, S.rect(0, 0, 8, 8, fill=P.OUTLINE, stroke=None))
