"""The main menu's more-apps panel, "mainAdPort.csb": the promotion popup "ad" (the downloaded
poster takes its picture; "cross" at its top right), the thumbnail strip "newImg" (one 120 x 120
cell of the downloaded sheet; "newAppImages" is its "NEW" frame), the privacy button
"privacyBtn", and the privacy notice "modal" with "cross", "link" and "btnOk".

The game hit-tests every one of these in its parent's space, so they are unrotated and as big as
their pictures. Frame 0, where the game pauses the file, shows none of the popup, the notice or
the privacy button; the game shows the strip and the button itself. The popup is up exactly
while its opacity is full, which is how the game tells. "adIncoming"/"adOutGoing"
bring the popup in and out, "policyInComing"/"policyOutGoing" the notice.
"""

from lib import palette as P, svg as S, widgets as W
from lib.scene import Scene, sprite

from scenes.popup import _art as PA

POSTER = (480, 640)       # the size of the promotion picture the local server hands out
POSTER_SCALE = 0.8
NOTICE = (540, 600)
THUMB = 120
STRIP_AT = (320, 140)      # low between the groom and the bride (the menu keeps them apart)
PRIVACY_AT = (52, 52)

NOTICE_LINES = (
    "Pellavine collects nothing",
    "about you or your child.",
    "",
    "It keeps only its own settings",
    "and the photos you take,",
    "here on this device.",
    "",
    "Adverts come only from the app",
    "that hosts the game.",
)


def image(name):
    return "mainAd/%s.png" % name


def poster_placeholder():
    w, h = POSTER
    return S.doc(w, h, S.rect(4, 4, w - 8, h - 8, r=34, fill=P.lighter(P.SKY, 0.5), width=6))


def close_button():
    cross = W.outlined_stroke("M 36 33 L 64 61", 9) + W.outlined_stroke("M 64 33 L 36 61", 9)
    return W.round_button("pink", cross)


def strip_frame():
    """A rounded frame around the 120 x 120 thumbnail with a "NEW" tab on top."""
    return S.doc(150, 170,
                 S.rect(6, 26, 138, 138, r=24, fill="none", stroke=P.OUTLINE, width=10),
                 S.rect(6, 26, 138, 138, r=24, fill="none", stroke=P.SUN, width=5),
                 S.rect(38, 4, 74, 34, r=16, fill=P.ROSE, width=4),
                 S.text(75, 30, "NEW", size=22, fill=P.WHITE))


def privacy_button():
    """A small blue button with a shield: what the game keeps."""
    shield = (S.path("M 50 20 L 74 30 Q 74 62 50 78 Q 26 62 26 30 Z", fill=P.WHITE, width=4) +
              S.path("M 39 48 L 47 56 L 62 40", fill="none", stroke=P.LEAF, width=6))
    return W.round_button("blue", shield)


def notice_card():
    w, h = NOTICE
    lines = "".join(S.text(w / 2, 160 + 34 * i, line, size=27, fill=P.OUTLINE)
                    for i, line in enumerate(NOTICE_LINES) if line)
    return S.doc(w, h, W.card(w, h, fill=P.CREAM, r=40),
                 S.rect(24, 22, w - 48, h - 58, r=28, fill="none", stroke=P.lighter(P.SKY, 0.2),
                        width=4, stroke_dasharray="12 10"),
                 W.sticker_lettering(w / 2, 110, "Your privacy", 50, face="url(#t)", edge=P.BLUE,
                                     edge_width=5, outline_width=13, drop=4),
                 lines, defs=S.linear("t", P.WHITE, P.SKY))


def read_more():
    return S.doc(220, 70, S.rect(4, 8, 212, 58, r=29, fill=P.BUTTON_COLORS["blue"][1], width=4),
                 S.rect(4, 4, 212, 56, r=28, fill=P.BUTTON_COLORS["blue"][0], width=4),
                 S.text(110, 42, "Read more", size=28, fill=P.WHITE))


def ok_button():
    return W.round_button("green", S.path("M 30 48 L 44 62 L 70 34", fill="none", stroke=P.OUTLINE,
                                           width=14) +
                          S.path("M 30 48 L 44 62 L 70 34", fill="none", stroke=P.WHITE, width=8))


def shade():
    return S.doc(8, 8, S.rect(0, 0, 8, 8, fill=P.OUTLINE, stroke=None))


def sparkle():
    return S.doc(60, 60, S.polygon(S.star_points(30, 30, 26, 10, n=4), fill=P.LEMON, width=3.5),
                 S.circle(30, 30, 5, fill=P.WHITE, stroke=None))


# What stands round the poster while it is up, in the poster's own space (it scales and shows
# with it): warm rays behind, the "New game!" lettering over its top, sparkles at its corners.
POSTER_DECOR = (("rays", (240, 330), 2.3, -1), ("banner", (240, 690), 0.9, 1),
                ("sparkle", (-20, 560), 1.1, 1), ("sparkle", (500, 120), 0.9, 1),
                ("sparkle", (-10, 90), 0.7, 1), ("sparkle", (490, 470), 0.6, 1))


def build(out):
    out.image(image("poster"), poster_placeholder(), POSTER)
    out.image(image("close"), close_button(), (84, 84))
    out.image(image("slot"), S.doc(THUMB, THUMB, S.rect(4, 4, 112, 112, r=20, fill=P.LAVENDER, width=4)),
              (THUMB, THUMB))
    out.image(image("newFrame"), strip_frame(), (150, 170))
    out.image(image("privacy"), privacy_button(), (84, 84))
    out.image(image("notice"), notice_card(), NOTICE)
    out.image(image("readMore"), read_more(), (220, 70))
    out.image(image("ok"), ok_button(), (110, 110))
    out.image(image("rays"), PA.rays(), (PA.RAYS, PA.RAYS))
    out.image(image("banner"), PA.lettering("New game!"), PA.TEXT)
    out.image(image("sparkle"), sparkle(), (60, 60))
    out.image(image("shade"), shade(), (8, 8), edge="backdrop")

    sc = Scene("mainAdPort")
    root = sc.root
    # The shade lies over the strip and the privacy button too, so that the popup or the notice
    # is the one thing to look at while it is up.
    root.add(sprite("shade", image("shade"), position=(320, 480), scale=(82, 122), opacity=0,
                    visible=False, z=1))
    pw, ph = POSTER
    ad = root.add(sprite("ad", image("poster"), position=(320, 500), scale=0, visible=False, z=1))
    for k, (name, at, scale, z) in enumerate(POSTER_DECOR):
        ad.add(sprite("%s%d" % (name, k), image(name), position=at, scale=scale, z=z))
    ad.add(sprite("cross", image("close"), position=(pw - 30, ph - 30), scale=1.2, z=2))
    strip = root.add(sprite("newImg", image("slot"), position=STRIP_AT))
    strip.add(sprite("newAppImages", image("newFrame"), position=(60.22, 67.58)))
    root.add(sprite("privacyBtn", image("privacy"), position=PRIVACY_AT, visible=False))
    nw, nh = NOTICE
    modal = root.add(sprite("modal", image("notice"), position=(320, 480), scale=0, visible=False, z=2))
    modal.add(sprite("cross", image("close"), position=(nw - 44, nh - 60)))
    modal.add(sprite("link", image("readMore"), position=(170, 82)))
    modal.add(sprite("btnOk", image("ok"), position=(nw - 120, 86)))

    tl = sc.timeline
    for name, target, start in (("adIncoming", "ad", 0), ("policyInComing", "modal", 40)):
        end = start + 14
        scale = POSTER_SCALE if target == "ad" else 1
        tl.animation(name, start, end)
        tl.keys("shade", "visible", [(start, True)])
        tl.keys(target, "visible", [(start, True)])
        tl.keys("shade", "opacity", [(start, 0), (start + 8, 120), (end, 120)])
        tl.keys(target, "scale", [(start, 0, "backOut"), (end, scale)])
        tl.keys(target, "opacity", [(start, 0), (start + 4, 255), (end, 255)])
    for name, target, start in (("adOutGoing", "ad", 20), ("policyOutGoing", "modal", 60)):
        end = start + 12
        scale = POSTER_SCALE if target == "ad" else 1
        tl.animation(name, start, end)
        tl.keys(target, "scale", [(start, scale, "backIn"), (end - 2, 0), (end, 0)])
        tl.keys(target, "opacity", [(start, 255), (end - 2, 255), (end, 0)])
        tl.keys("shade", "opacity", [(start, 120), (end, 0)])
        tl.keys("shade", "visible", [(start, True), (end, False)])
        tl.keys(target, "visible", [(start, True), (end, False)])
    out.scene("scenes/mainAdPort.csb", sc)
