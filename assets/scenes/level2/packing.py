"""The packing ("ShoppingPaymentDone.csb"): a big open bag with the shoes, the ring box and the
perfume on the table before it. While one is in the finger its outline ("shadow" + k, the thing's
own silhouette) shows where in the bag it goes; "Drop" + k shows it packed there.

The game pauses this timeline at frames 60, 160 and 260 while thing 0, 1 or 2 is held: those
frames show it lifted and the bag glowing. A pause sets every track, so the story runs forward
(what was packed before stays packed), and no track moves a thing or shows an outline: the
finger and the game do that.
"""

from lib import activity as Act, motion as M
from lib.scene import Scene, sprite

from scenes.level2 import _checkout_art as C
from scenes.level2 import _items as I
from scenes.level2 import _layout as L

ART = "level2/packing/"
HELD_FRAMES = (60, 160, 260)


def idle_range(k):
    return 100 * k + 5, 100 * k + 50


def drop_range(k):
    return 100 * k + 70, 100 * k + 100


def images(out):
    out.image(ART + "room.png", *C.packing_room(), edge="backdrop")
    out.image(ART + "bagBack.png", *C.open_bag_back())
    out.image(ART + "bagFront.png", *C.open_bag_front())
    out.image(ART + "bagGlow.png", *C.bag_glow())
    for k, i in enumerate(I.PACKED):
        out.image(ART + "item%d.png" % k, *I.item(i, L.PACK_PX))
        out.image(ART + "outline%d.png" % k, *I.outline(i, L.PACK_PX))


def tree(sc):
    root = sc.root
    bx, by = L.PACK_BAG
    root.add(sprite("room", ART + "room.png", position=(320, 480), z=0))
    root.add(sprite("bagGlow", ART + "bagGlow.png", position=L.PACK_BAG, opacity=0, z=1))
    root.add(sprite("bagBack", ART + "bagBack.png", position=L.PACK_BAG, z=2))
    for k, at in enumerate(L.PACK_SPOTS):
        root.add(sprite("shadow%d" % k, ART + "outline%d.png" % k, position=at, visible=False, z=3))
        root.add(sprite("packed%d" % k, ART + "item%d.png" % k, position=at, scale=0, z=4))
    root.add(sprite("bagFront", ART + "bagFront.png", position=(bx, by - 230 + 85), z=5))
    for k, at in enumerate(L.PACK_HOMES):
        root.add(sprite("item%d" % k, ART + "item%d.png" % k, position=at, z=6))


def build(out):
    images(out)
    sc = Scene("ShoppingPaymentDone", anchor=(0, 0))
    tree(sc)
    tl = sc.timeline
    tray = Act.Tray(tl, L.PACK_HOMES)
    for k in range(3):
        a, b = idle_range(k)
        tl.animation("itemAni%d" % k, a, b)
        tray.bounce(k, a, b)
        tl.keys("bagGlow", "opacity", [(a, 0), (b, 0)])
        held = HELD_FRAMES[k]
        tray.lifted("Lifted%d" % k, held, k, scale=1.15)
        tl.keys("bagGlow", "opacity", [(held - 2, 220), (held + 2, 220)])
        a, b = drop_range(k)
        tl.animation("Drop%d" % k, a, b)
        tl.keys("bagGlow", "opacity", [(a, 120), (a + 12, 0)])
        tl.keys("packed%d" % k, "scale", [(a, 0, "backOut"), (a + 14, 1.15, "sineInOut"), (a + 24, 1)])
        for part in ("bagBack", "bagFront"):
            tl.keys(part, "scale", [(a + 6, (1, 1), "sineOut"), (a + 12, (1.04, 0.96), "sineInOut"),
                                    (a + 22, (0.99, 1.02), "sineInOut"), (b, (1, 1))])
    out.scene("scenes/ShoppingPaymentDone.csb", sc)
