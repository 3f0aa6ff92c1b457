"""The checkout ("ShoppingPayment.csb"): a counter with a till and a card reader, and four tools.

    item0  the tag printer (tapped): "TagComeFromMachine" prints a price tag, which glides out to
           (310.73, 232.08), where the cashier's hand holds it up
    item1  the price tag (dragged onto "ShoppingBag"): "HandEmpty" is the hand letting go and
           leaving; "TagApplyOnBag" slaps the tag onto the bag
    item2  the barcode scanner (tapped): "BarCodeReaderWorking" aims it at the bag's tag, a red
           beam flickers and the till shows a happy tick
    item3  the card (tapped): "Empty" slides it into the reader, a green tick pops, and the
           counter empties (the bag, the printer and the scanner go)

"BagCome" brings the bag; "itemAni" + 0 to 3 wiggle the tool whose turn it is. The game jumps to
frames 110, 320 and 460 before "TagComeFromMachine", "BarCodeReaderWorking" and "Empty", and a
jump sets every track: the story runs forward through the file, so each of those frames shows
the counter as it is by then. Only "TagComeFromMachine" moves the tag; the game puts it back
itself, and nothing plays a move of it while it is in the finger.
"""

from lib import kit, motion as M
from lib.scene import Scene, sprite

from scenes.level2 import _checkout_art as C
from scenes.level2 import _layout as L

ART = "level2/checkout/"
GIRL_ART = "level2/girl/"
CUSTOMER_AT, CUSTOMER_S = (286, 198), 1.05     # her hips just behind the counter's top

BAG_COME = (10, 60)
TAG_COME = (110, 200)
HAND_EMPTY = (210, 240)
TAG_APPLY = (250, 300)
READING = (320, 420)
EMPTY = (460, 560)
IDLE = {0: (600, 640), 1: (650, 690), 2: (700, 740), 3: (750, 790)}

OFF_RIGHT = (840, L.BAG[1])
IN_SLOT = (L.SLOT[0] - 44, L.SLOT[1])
OUT_OF_SLOT = (L.SLOT[0] + 44, L.SLOT[1] + 6)
HAND_HOLD = (L.TAG_REST[0], L.TAG_REST[1] - 30)
HAND_AWAY = (L.TAG_REST[0], -100)
BAG_TAG = (100, 150)            # in the bag's picture, y up
SCANNER_AIM = (300, 300)
BEAM_AT = (378, 296)


def images(out):
    out.image(ART + "counter.png", *C.counter_room(L.COUNTER_TOP), edge="backdrop")
    out.image(ART + "desk.png", *C.desk(L.COUNTER_TOP), edge="backdrop")
    # the price fills the till's screen; the beam runs from the scanner's window to the tag
    edges = {"tillPrice": "backdrop", "beam": "strip"}
    for name, draw in (("till", C.till), ("tillPrice", C.till_price), ("reader", C.reader),
                       ("tick", C.tick), ("printer", C.tag_printer), ("tag", C.price_tag),
                       ("scanner", C.scanner), ("beam", C.beam), ("card", C.card),
                       ("bag", C.shopping_bag)):
        out.image(ART + name + ".png", *draw(), edge=edges.get(name))
    # the cashier's arm reaches up from below the screen
    out.image(ART + "hand.png", *C.hand(), edge="strip")
    out.image(ART + "handOpen.png", *C.hand(open_=True), edge="strip")


def customer():
    """The bride at the till, across the counter from the cashier (the player): the counter hides
    her below the waist."""
    costume = {"veil": None, "torso": GIRL_ART + "top.png", "skirt": GIRL_ART + "skirt.png",
               "upperArm": GIRL_ART + "sleeve.png"}
    return kit.bride("Customer", costume=costume, position=CUSTOMER_AT, scale=CUSTOMER_S, z=0)


def tree(sc):
    root = sc.root
    wall_h = 960 - L.COUNTER_TOP + 20
    root.add(sprite("counter", ART + "counter.png", position=(320, 960 - wall_h / 2), z=-1))
    root.add(customer())
    root.add(sprite("desk", ART + "desk.png", position=(320, (L.COUNTER_TOP + 14) / 2), z=0))
    till = root.add(sprite("till", ART + "till.png", position=L.TILL, z=1))
    till.add(sprite("tillPrice", ART + "tillPrice.png", position=(100, 157), opacity=0))
    root.add(sprite("reader", ART + "reader.png", position=L.READER, z=1))
    root.add(sprite("tick", ART + "tick.png", position=(L.READER[0], L.READER[1] + 100), scale=0, z=6))
    root.add(sprite("hand", ART + "hand.png", position=HAND_AWAY, anchor=(0.5, 1 - 16 / 170), z=2))
    root.add(sprite("item1", ART + "tag.png", position=IN_SLOT, z=3))
    root.add(sprite("item0", ART + "printer.png", position=L.MACHINE, z=4))
    bag = root.add(sprite("ShoppingBag", ART + "bag.png", position=OFF_RIGHT, z=2))
    bag.add(sprite("bagTag", ART + "tag.png", position=BAG_TAG, rotation=-8, scale=0))
    root.add(sprite("beam", ART + "beam.png", position=BEAM_AT, anchor=(0, 0.5), scale=(0.62, 1),
                    opacity=0, z=5))
    root.add(sprite("item2", ART + "scanner.png", position=L.SCANNER, z=6))
    root.add(sprite("item3", ART + "card.png", position=L.CARD, z=7))


def build(out):
    images(out)
    sc = Scene("ShoppingPayment", anchor=(0, 0))
    tree(sc)
    tl = sc.timeline
    girl = sc.root.find("Customer")
    for name, span in (("BagCome", BAG_COME), ("TagComeFromMachine", TAG_COME), ("HandEmpty", HAND_EMPTY),
                       ("TagApplyOnBag", TAG_APPLY), ("BarCodeReaderWorking", READING), ("Empty", EMPTY)):
        tl.animation(name, *span)
    for k, span in IDLE.items():
        tl.animation("itemAni%d" % k, *span)
        # the tag is dragged, so it hops; the others are tapped, so they rock
        (M.bounce if k == 1 else M.wiggle)(tl, "item%d" % k, *span)
        # the bride waits at the till, breathing, while the cashier works
        M.breathing(tl, girl, *span, name="customerWaits%d" % k, arms=False)

    # the bag is set on the counter
    a, b = BAG_COME
    tl.keys("ShoppingBag", "position", [(a, OFF_RIGHT, "backOut"), (b - 14, L.BAG), (b, L.BAG)])
    tl.keys("ShoppingBag", "rotation", [(a, 14, "sineOut"), (b - 14, -4, "sineInOut"), (b, 0)])

    # the printer hums twice, the tag glides out, and the cashier's hand comes up to hold it
    a, b = TAG_COME
    tl.keys("item0", "scale", [(a, (1, 1), "sineInOut"), (a + 8, (1.08, 0.92), "sineInOut"),
                               (a + 16, (1, 1), "sineInOut"), (a + 24, (1.08, 0.92), "sineInOut"),
                               (a + 32, (1, 1))])
    tl.keys("item0", "rotation", [(a, 0), (a + 32, 0)])
    tl.keys("item1", "position", [(a + 20, IN_SLOT, "sineOut"), (a + 40, OUT_OF_SLOT, "sineInOut"),
                                  (a + 60, (L.TAG_REST[0] + 10, L.TAG_REST[1] + 90), "sineInOut"),
                                  (a + 76, L.TAG_REST)])
    tl.keys("item1", "rotation", [(a + 40, 0, "sineInOut"), (a + 60, 12, "sineInOut"), (a + 76, 0)])
    tl.keys("item1", "z", [(a, 3), (a + 40, 7)])
    tl.keys("hand", "position", [(a + 46, HAND_AWAY, "backOut"), (a + 76, HAND_HOLD), (b, HAND_HOLD)])
    tl.keys("hand", "image", [(a, ART + "hand.png")])

    # the tag is taken: the hand opens and goes
    a, b = HAND_EMPTY
    tl.keys("hand", "image", [(a, ART + "handOpen.png")])
    tl.keys("hand", "position", [(a, HAND_HOLD, "sineIn"), (b, HAND_AWAY)])
    tl.keys("item1", "scale", [(a, 1.12)])
    tl.keys("item1", "rotation", [(a, 0)])

    # slap: the tag sticks on the bag, which jumps a little
    a, b = TAG_APPLY
    tl.keys("ShoppingBag/bagTag", "scale", [(a, 0, "backOut"), (a + 8, 1.4, "sineIn"), (a + 18, 1)])
    tl.keys("ShoppingBag", "scale", [(a + 8, (1, 1), "sineOut"), (a + 14, (1.06, 0.94), "sineInOut"),
                                     (a + 26, (0.98, 1.03), "sineInOut"), (b, (1, 1))])

    # beep: the scanner points at the tag, the beam flickers, the till shows the tick
    a, b = READING
    tl.keys("item2", "position", [(a, L.SCANNER, "sineInOut"), (a + 20, SCANNER_AIM), (b - 24, SCANNER_AIM, "sineInOut"),
                                  (b, L.SCANNER)])
    tl.keys("item2", "rotation", [(a, 0, "sineInOut"), (a + 20, 6), (b - 24, 6, "sineInOut"), (b, 0)])
    flicker = [(a + 22, 0)] + [(a + 26 + 8 * k, 255 if k % 2 == 0 else 110) for k in range(7)]
    tl.keys("beam", "opacity", flicker + [(b - 24, 0)])
    tl.keys("till/tillPrice", "opacity", [(a + 50, 0), (a + 60, 255)])
    tl.keys("till", "scale", [(a + 56, (1, 1), "sineOut"), (a + 62, (1.05, 0.96), "sineInOut"), (a + 72, (1, 1))])

    # pay: the card goes into the reader, the tick pops, and the counter is cleared
    a, b = EMPTY
    slot = (L.READER[0], L.READER[1] + 52)
    tl.keys("item3", "position", [(a, L.CARD, "sineInOut"), (a + 20, (slot[0] + 60, slot[1] + 80), "sineInOut"),
                                  (a + 36, slot)])
    tl.keys("item3", "rotation", [(a, 0, "sineInOut"), (a + 20, -60), (a + 36, -90)])
    tl.keys("item3", "opacity", [(a + 30, 255), (a + 40, 0)])
    tl.keys("tick", "scale", [(a + 40, 0, "backOut"), (a + 52, 1.1, "sineInOut"), (a + 58, 1)])
    kit.happy(tl, girl, a + 44, b - 4, name="customerPaid")      # paid: she hops for joy
    for path, home, off in (("ShoppingBag", L.BAG, OFF_RIGHT), ("item0", L.MACHINE, (-160, L.MACHINE[1])),
                            ("item2", L.SCANNER, (-160, L.SCANNER[1]))):
        tl.keys(path, "position", [(a + 60, home, "backIn"), (b - 4, off), (b, off)])
    out.scene("scenes/ShoppingPayment.csb", sc)
