"""The desktop host's house advertisements: adverts for this game itself, shown where a phone
shows the host's banner and full-screen advertisements.

host/house_banner.png  a wide strip, stretched over the banner band at the top of the frame
host/house_ad.png      the full-screen advertisement (640 x 960)
host/house_close.png   its close button
"""

from lib import palette as P
from lib import svg as S
from lib import widgets as W


def _sparkles(points, size=9, fill=P.SUN):
    return "".join(S.polygon(S.star_points(x, y, size, size * 0.45), fill=fill, width=2) for x, y in points)


def banner():
    w, h = 640, 100
    bride, clip = W.portrait_medallion("bride", 62, 44, 0.27)
    return S.doc(w, h,
                 S.rect(0, 0, w, h, fill="url(#band)", stroke=None),
                 S.rect(3, 3, w - 6, h - 6, r=18, fill="none", stroke=P.OUTLINE, width=4),
                 bride,
                 S.text(300, 46, "Pellavine", size=40, font="Leckerli One", weight="normal",
                        fill=P.WHITE, stroke=P.OUTLINE, width=6),
                 S.text(300, 80, "The wedding-day salon", size=22, fill=P.OUTLINE),
                 S.rect(478, 26, 140, 50, r=25, fill=P.BUTTON_COLORS["green"][0], width=4),
                 S.text(548, 60, "Play!", size=26, fill=P.WHITE, stroke=P.OUTLINE, width=4),
                 _sparkles([(150, 20), (440, 24), (430, 82)], size=8),
                 defs=S.linear("band", P.BLUSH, P.LAVENDER) + clip)


def advert():
    w, h = 640, 960
    bride, clip = W.portrait_medallion("bride", 320, 600, 1.05)
    hearts = "".join(S.path(S.heart_path(x, y, s), fill=P.ROSE, width=3, opacity=0.55)
                     for x, y, s in [(80, 200, 22), (560, 260, 18), (110, 700, 16), (540, 640, 24), (320, 90, 14)])
    return S.doc(w, h,
                 S.rect(0, 0, w, h, fill="url(#sky)", stroke=None),
                 hearts,
                 S.group(W.card(560, 330), transform="translate(40 110)"),
                 S.text(320, 210, "Pellavine", size=96, font="Leckerli One", weight="normal",
                        fill=P.ROSE, stroke=P.OUTLINE, width=8),
                 S.text(320, 290, "Get the bride ready", size=36, fill=P.OUTLINE),
                 S.text(320, 340, "for her big day!", size=36, fill=P.OUTLINE),
                 S.text(320, 395, "Ten happy salon games", size=26, fill=P.darker(P.LILAC, 0.3)),
                 bride,
                 _sparkles([(150, 480), (500, 470), (180, 760), (470, 760), (320, 440)], size=14),
                 S.rect(170, 800, 300, 96, r=48, fill=P.BUTTON_COLORS["green"][1], width=5),
                 S.rect(170, 794, 300, 90, r=45, fill=P.BUTTON_COLORS["green"][0], stroke=None),
                 S.gloss(260, 812, 60, 10, opacity=0.45),
                 S.text(320, 856, "Play now", size=44, fill=P.WHITE, stroke=P.OUTLINE, width=6),
                 defs=S.linear("sky", P.SKY, P.BLUSH) + clip)


def close_button():
    cross = (W.outlined_stroke("M 34 33 L 66 65", 9) + W.outlined_stroke("M 66 33 L 34 65", 9))
    return W.round_button("pink", cross)


def build(out):
    out.image("host/house_banner.png", banner(), (640, 100), edge="backdrop")
    out.image("host/house_ad.png", advert(), (640, 960), edge="backdrop")
    out.image("host/house_close.png", close_button(), (88, 88))
