"""The two exit dialogs: "exitMenu.csb", the plain one (the question, leave and stay), and
"exitMenuPort.csb", which adds two of the maker's apps and a rate button.

Both are a full-screen shade and the card "text"; the game hit-tests the card's children in the
card's own space, so the buttons are direct children of it, unrotated and as big as their
pictures. At frame 0 (where the game pauses the file) the dialog is closed and hidden; "exitIn"
pops the card in over a darkening screen, "exitOut" takes it away again. Neither moves
"Sprite_1": the plain dialog's question is drawn 80 lower than it shows, and the game raises it
into the room that the apps take in the other dialog.
"""

from lib.scene import Scene, sprite

from scenes.exit import _art as A

PLAIN_CARD = (520, 420)
APPS_CARD = (560, 740)
IN_END, OUT_START, OUT_END = 14, 20, 32


def image(name):
    return "exitMenu/%s.png" % name


def dialog(name, card_image, card_size, place):
    sc = Scene(name)
    root = sc.root
    root.add(sprite("shade", image("shade"), position=(320, 480), scale=(82, 122), opacity=0,
                    visible=False))
    card = root.add(sprite("text", card_image, position=(320, 480), scale=0, visible=False, z=1))
    place(card, card_size)

    tl = sc.timeline
    tl.animation("exitIn", 0, IN_END)
    tl.keys("shade", "visible", [(0, True)])
    tl.keys("text", "visible", [(0, True)])
    tl.keys("shade", "opacity", [(0, 0), (8, 160), (IN_END, 160)])
    tl.keys("text", "scale", [(0, 0, "backOut"), (IN_END, 1)])
    tl.animation("exitOut", OUT_START, OUT_END)
    tl.keys("text", "scale", [(OUT_START, 1, "backIn"), (OUT_END - 2, 0), (OUT_END, 0)])
    tl.keys("shade", "opacity", [(OUT_START, 160), (OUT_END, 0)])
    tl.keys("shade", "visible", [(OUT_START, True), (OUT_END, False)])
    tl.keys("text", "visible", [(OUT_START, True), (OUT_END, False)])
    return sc


def plain(card, size):
    w, _ = size
    card.add(sprite("Sprite_1", image("question"), position=(w / 2, 290 - 80)))
    card.add(sprite("yes", image("leave"), position=(w / 2 - 110, 112)))
    card.add(sprite("no", image("stay"), position=(w / 2 + 110, 112)))


def with_apps(card, size):
    w, h = size
    card.add(sprite("Sprite_1", image("question"), position=(w / 2, h - 104)))
    for i, x in enumerate((w / 2 - 118, w / 2 + 118)):
        card.add(sprite("exitAd_%d" % i, image("slot"), position=(x, 430), scale=0.96))
    card.add(sprite("rateus", image("rate"), position=(w / 2, 250), scale=0.8))
    card.add(sprite("yes", image("leave"), position=(w / 2 - 130, 108)))
    card.add(sprite("no", image("stay"), position=(w / 2 + 130, 108)))


def build(out):
    out.image(image("shade"), A.shade(), (8, 8), edge="backdrop")
    out.image(image("card"), A.card(*PLAIN_CARD), PLAIN_CARD)
    out.image(image("cardApps"), A.card(*APPS_CARD), APPS_CARD)
    out.image(image("question"), A.question(), A.QUESTION)
    out.image(image("leave"), A.leave_button(), (A.BUTTON, A.BUTTON))
    out.image(image("stay"), A.stay_button(), (A.BUTTON, A.BUTTON))
    out.image(image("rate"), A.rate_button(), (A.BUTTON, A.BUTTON))
    out.image(image("slot"), A.slot(), (A.SLOT, A.SLOT))
    out.scene("scenes/exitMenu.csb", dialog("exitMenu", image("card"), PLAIN_CARD, plain))
    out.scene("scenes/exitMenuPort.csb", dialog("exitMenuPort", image("cardApps"), APPS_CARD, with_apps))
