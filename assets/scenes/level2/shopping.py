"""Level 2's main file ("Shopping.csb"), the shop behind it ("ShoppingBack.csb") and the wish
bubble ("ShoppingPopUp.csb").

The root is the screen (640 × 960, y up): the shop, the seven things on the shelf with a ring
under each, the girl with her trolley, the glowing box over the basket that a dragged thing must
touch ("dummyitem"), the bubble, and the checkout and packing panels waiting to come in.

The main timeline: "itemAni" + i wiggles the wanted thing and pulses its ring; "Empty" + i is
the thing taken off the shelf (a sparkle where it stood, the basket glowing "in here"; the
thing itself is in the finger, so no track moves it); "PaymentBgCome" slides the checkout up
and then hides the shop it covers.
Rings are shown and hidden by the game only.
"""

from lib import activity as Act, motion as M
from lib.scene import Scene, instance, sprite

from scenes.level2 import _items as I
from scenes.level2 import _layout as L
from scenes.level2 import _shop_art as SA

ART = "level2/shop/"
WISH = "Shopping/popUpitem/%d.png"

PAYMENT_COME = (1500, 1545)
POP_COME = (0, 40)
POP_OUT = (50, 74)


def idle_range(i):
    return 200 * i + 10, 200 * i + 70


def empty_range(i):
    return 200 * i + 80, 200 * i + 190


def images(out):
    out.image(ART + "room.png", *SA.shop_room(), edge="backdrop")
    out.image(ART + "ring.png", *SA.ring())
    out.image(ART + "glow.png", *SA.basket_glow())
    out.image(ART + "sparkle.png", *SA.sparkle())
    out.image(ART + "bubble.png", *SA.bubble())
    out.image(ART + "puffSmall.png", *SA.puff(9))
    out.image(ART + "puffBig.png", *SA.puff(15))
    for i in range(7):
        out.image(ART + "item%d.png" % i, *I.item(i, L.ITEM_PX))
        out.image(WISH % (i + 1), *I.item(i, L.BUBBLE_ITEM_PX))


def back(out):
    sc = Scene("ShoppingBack", anchor=(0, 0))
    sc.root.add(sprite("room", ART + "room.png", position=(320, 480)))
    out.scene("scenes/ShoppingBack.csb", sc)


def pop_up(out):
    sc = Scene("ShoppingPopUp", size=(0, 0), anchor=(0, 0))
    root = sc.root
    pop = root.add(sprite("pop", ART + "bubble.png", scale=0, z=2))
    pop.add(sprite("item", WISH % 1, position=(120, 106)))
    root.add(sprite("puffSmall", ART + "puffSmall.png", position=(-196, -64), scale=0, z=0))
    root.add(sprite("puffBig", ART + "puffBig.png", position=(-160, -42), scale=0, z=1))
    tl = sc.timeline
    a, b = POP_COME
    tl.animation("PopUpCome", a, b)
    tl.keys("puffSmall", "scale", [(a, 0, "backOut"), (a + 8, 1)])
    tl.keys("puffBig", "scale", [(a + 5, 0, "backOut"), (a + 13, 1)])
    tl.keys("pop", "scale", [(a + 10, 0, "backOut"), (a + 28, 1), (b, 1)])
    tl.keys("pop/item", "rotation", [(a + 20, -12, "sineInOut"), (a + 30, 8, "sineInOut"), (b, 0)])
    a, b = POP_OUT
    tl.animation("PopUpOut", a, b)
    tl.keys("pop", "scale", [(a, 1, "backIn"), (a + 16, 0)])
    tl.keys("puffBig", "scale", [(a + 10, 1, "sineIn"), (a + 18, 0)])
    tl.keys("puffSmall", "scale", [(a + 14, 1, "sineIn"), (b, 0)])
    tl.key("pop/item", "rotation", a, 0)
    out.scene("scenes/ShoppingPopUp.csb", sc)


def tree(sc):
    root = sc.root
    root.add(Act.panel("BackBg", "ShoppingBack.csb", z=0))
    for i, at in enumerate(L.SHELF):
        root.add(sprite("circle%d" % i, ART + "ring.png", position=at, visible=False, z=1))
        root.add(sprite("spark%d" % i, ART + "sparkle.png", position=at, scale=0, z=2))
    root.add(instance("Girl", "ShoppingGirl.csb", position=L.GIRL_AT, scale=L.GIRL_S, anchor=(0, 0),
                      z=3))
    root.add(sprite("dummyitem", ART + "glow.png", position=L.TARGET, opacity=0, z=4))
    for i, at in enumerate(L.SHELF):
        root.add(sprite("item%d" % i, ART + "item%d.png" % i, position=at, z=6))
    root.add(instance("PopUpBg", "ShoppingPopUp.csb", position=L.BUBBLE, anchor=(0, 0), z=7))
    root.add(instance("PaymentBg", "ShoppingPayment.csb", position=(0, -960), anchor=(0, 0),
                      size=(640, 960), z=10))
    # transparent, and hidden too until the game fades it in: a see-through screen would still
    # cost every pixel of it in each frame
    root.add(Act.panel("paymentDoneBg", "ShoppingPaymentDone.csb", z=11, opacity=0, visible=False))


def build(out):
    images(out)
    back(out)
    pop_up(out)
    sc = Scene("Shopping")
    tree(sc)
    tl = sc.timeline
    for i in range(7):
        item, ring, spark = "item%d" % i, "circle%d" % i, "spark%d" % i
        a, b = idle_range(i)
        m = (a + b) // 2
        tl.animation("itemAni%d" % i, a, b)
        # "pick me": a hop and a wobble, the ring breathing under it
        M.bounce(tl, item, a, b)
        tl.keys(ring, "scale", [(a, 1, "sineInOut"), (m, 1.12, "sineInOut"), (b, 1)])
        tl.keys("dummyitem", "opacity", [(a, 0), (b, 0)])
        a, b = empty_range(i)
        tl.animation("Empty%d" % i, a, b)
        tl.keys(item, "scale", [(a, 1.15), (b, 1.15)])
        tl.keys(item, "rotation", [(a, 0), (b, 0)])
        tl.keys(spark, "scale", [(a, 0, "backOut"), (a + 10, 0.9, "sineIn"), (a + 24, 0)])
        tl.keys(spark, "rotation", [(a, 0), (a + 24, 90)])
        pulses = [(a, 0, "sineInOut")]
        for k in range(4):
            pulses += [(a + 10 + 24 * k, 200, "sineInOut"), (a + 22 + 24 * k, 90, "sineInOut")]
        pulses += [(b, 0)]
        tl.keys("dummyitem", "opacity", pulses)
        tl.keys("dummyitem", "scale", [(a, 1), (b, 1)])

    a, b = PAYMENT_COME
    tl.animation("PaymentBgCome", a, b)
    tl.keys("PaymentBg", "position", [(a, (0, -960), "backOut"), (b, (0, 0))])
    # the checkout covers the whole shop once it is up: the shop need not be drawn behind it
    for covered in ("BackBg", "Girl"):
        tl.keys(covered, "visible", [(a, True), (b, False)])
    out.scene("scenes/Shopping.csb", sc)
