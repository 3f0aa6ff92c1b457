"""Level 1's main file ("1stscene.csb") and its background ("1stBack.csb").

The root is the screen (640 × 960, y up). It holds the venue, the garden and reception panels
(left at the origin, untransformed: the game compares their tools' boxes with screen points),
the couple, three speech bubbles, the phone, the planner who answers it, the contract and the
pointing hand. The main timeline walks the couple in while the garden fades, brings the phone,
dials four digits, rings the planner, sends him off, brings the contract and signs it.
"""

from lib import activity as Act, motion as M
from lib.scene import Scene, instance, node, sprite

from scenes.level1 import _layout as L
from scenes.level1 import _rig as R
from scenes.level1 import _story_art as A
from scenes.level1 import garden as Garden

ART = "level1/story/"

CHARACTER_COME = (10, 110)
MOBILE_COME = (120, 170)
DIAL = [(180 + 50 * n, 220 + 50 * n) for n in range(4)]
DIALING = (380, 500)
BOY_OUT = (510, 600)
CONTRACT_COME = (610, 680)
WRITING_HAND = (690, 960)
REMOVE_CONTRACT = (970, 1030)

DIGITS = ("3", "5", "7", "0")          # the four keys the finger presses
# the contract comes up small and low, so that the couple's faces stay in sight above it
CONTRACT_AT, CONTRACT_S = (320, 416), 0.74     # the signature line stays where the hand points
BOY_AT = (520, 110)
BOY_S = 0.75
# where the grown flowers stand at the reception, framing the couple: (foot, scale)
FLOWERS_AT = (((42, 222), 1.05), ((602, 226), 1.1), ((560, 190), 0.9))
ARRIVE = 56                # frames the couple take to walk in: they stand in place well before the end
POINTER_TILT = 30          # the hint hand leans, pointing down and left at what it shows
POPUPS = (("PopUp1", "Invite the guests!", A.envelope_icon, 60, (L.BRIDE_X + 55, 690)),
          ("PopUp2", "Book the band!", A.note_icon, 280, (L.GROOM_X - 55, 690)),
          ("PopUp3", "Call the planner!", A.phone_icon, 60, (L.BRIDE_X + 55, 690)))


def phone_point(x, y):
    """A point of the phone picture (y-down) in the phone node's own space (y up)."""
    return x, A.PHONE_H - y


def contract_point(x, y):
    return x, A.CONTRACT_H - y


def images(out):
    out.image(ART + "venue.png", *A.venue(), edge="backdrop")
    for name, text, icon, tail, _ in POPUPS:
        out.image(ART + name + ".png", *A.bubble(text, icon(), tail))
    out.image(ART + "phone.png", *A.phone())
    for d in set(DIGITS):
        out.image(ART + "digit%s.png" % d, *A.digit(d))
    for name, draw in (("keyGlow", A.key_glow), ("callScreen", A.call_screen), ("ring", A.ring_wave),
                       ("pointer", A.pointer), ("finger", A.finger), ("contract", A.contract),
                       ("pen", A.pen_hand), ("stamp", A.stamp)):
        # the call screen is the phone's whole glass
        out.image(ART + name + ".png", *draw(), edge="backdrop" if name == "callScreen" else None)
    for k in range(A.SIGN_PIECES):
        out.image(ART + "sign%d.png" % k, *A.signature_piece(k))
    R.add_planner_art(out)
    out.image(R.ART + "plannerClosedEye.png", *closed_eye())


def closed_eye():
    """A shut eye that covers the open one: a patch of skin under a smiling lid."""
    from lib import palette as P, svg as S
    return S.doc(46, 52, S.ellipse(22, 28, 18, 22, fill=P.SKIN, stroke=None),
                 S.path("M 8 30 Q 22 42 36 30", fill="none", width=4.5)), (46, 52)


def background(out):
    sc = Scene("1stBack", anchor=(0, 0))
    sc.root.add(sprite("venue", ART + "venue.png", position=(320, 480)))
    out.scene("scenes/1stBack.csb", sc)


def phone_node():
    ph = sprite("mobile", ART + "phone.png", position=(L.PHONE[0], -300), z=8)
    sx, sy = phone_point(120, 120)
    ph.add(sprite("callScreen", ART + "callScreen.png", position=(sx, sy), opacity=0, z=2))
    for n, d in enumerate(DIGITS):
        ph.add(sprite("digit%d" % n, ART + "digit%s.png" % d, position=phone_point(66 + 36 * n, 160),
                      scale=0, z=3))
    ph.add(sprite("keyGlow", ART + "keyGlow.png", position=phone_point(*A.key_centre("5")), scale=0,
                  z=1))
    ph.add(sprite("finger", ART + "finger.png", position=phone_point(200, 560), anchor=(0.5, 1 - 2 / A.HAND[1]),
                  visible=False, z=4))
    for side, (x, flip) in enumerate(((-20, True), (260, False))):
        ph.add(sprite("ring%d" % side, ART + "ring.png", position=phone_point(x, 60), flip=(flip, False),
                      scale=0, z=0))
    return ph


def contract_node():
    c = sprite("ContractHand", ART + "contract.png", position=(CONTRACT_AT[0], -320), scale=CONTRACT_S, z=10)
    for k in range(A.SIGN_PIECES):
        c.add(sprite("sign%d" % k, ART + "sign%d.png" % k, position=(A.CONTRACT_W / 2, A.CONTRACT_H / 2),
                     visible=False, z=1))
    c.add(sprite("pen", ART + "pen.png", position=(520, 40), anchor=(10 / 130, 1 - 140 / 150), z=3))
    c.add(sprite("stamp", ART + "stamp.png", position=contract_point(318, 205), scale=0, rotation=-12, z=2))
    return c


def tree(sc):
    root = sc.root
    root.add(Act.panel("BackBg", "1stBack.csb", z=0))
    root.add(Act.panel("flowergrowing", "1stsceneWorking.csb", z=1))
    for k, (bloom, foot, scale) in enumerate(Garden.grown_flowers()):
        f = root.add(node("grownFlower%d" % k, position=foot, scale=scale, opacity=0, z=1))
        f.add(sprite("stem", Garden.ART + "sprout.png", anchor=(0.5, 0)))
        f.add(sprite("bloom", bloom, position=(0, 150), z=1))
    root.add(instance("Ch2", "1stsceneCh2.csb", position=(-220, L.COUPLE_Y), scale=L.COUPLE_S,
                      anchor=(0, 0), z=2))
    root.add(instance("Ch1", "1stsceneCh1.csb", position=(860, L.COUPLE_Y), scale=L.COUPLE_S,
                      anchor=(0, 0), z=2))
    root.add(Act.panel("buffetMakingBg", "1stsceneBuffet.csb", z=3))
    for name, _, _, tail, at in POPUPS:
        root.add(sprite(name, ART + name + ".png", position=at, anchor=(tail / 340, 4 / 140), scale=0, z=7))
    root.add(phone_node())
    boy = R.planner("Boy", position=(860, BOY_AT[1]), scale=BOY_S, z=9)
    boy.child("eye").children[0].set(image=R.ART + "plannerClosedEye.png")
    boy.child("eye").children[1].set(image=R.ART + "plannerClosedEye.png")
    root.add(boy)
    root.add(contract_node())
    # the fingertip rests on the phone's right rim beside its keys, the hand outside the phone
    px, py = phone_point(A.PHONE_W - 4, A.key_centre("6")[1])
    root.add(sprite("HandPointer", ART + "pointer.png",
                    position=(L.PHONE[0] - A.PHONE_W / 2 + px, L.PHONE[1] - A.PHONE_H / 2 + py),
                    anchor=(0.5, 2 / A.HAND[1]), rotation=POINTER_TILT, visible=False, z=12))
    return boy


def build(out):
    images(out)
    background(out)
    sc = Scene("1stscene")
    boy = tree(sc)
    tl = sc.timeline
    for name, span in (("CharacterCome", CHARACTER_COME), ("MobileCome", MOBILE_COME),
                       ("Dialing", DIALING), ("BoyOut", BOY_OUT), ("ContaractCome", CONTRACT_COME),
                       ("writingHand", WRITING_HAND), ("RemoveContract", REMOVE_CONTRACT)):
        tl.animation(name, *span)
    for n, span in enumerate(DIAL):
        tl.animation("DailNo%d" % n, *span)

    # the flowers are grown: the garden fades, but its three flowers stay and step aside to frame
    # the couple, who walk in from both sides
    a, b = CHARACTER_COME
    tl.keys("flowergrowing", "opacity", [(a, 255, "sineInOut"), (a + 40, 0)])
    for k, ((_, foot, scale), (at, to)) in enumerate(zip(Garden.grown_flowers(), FLOWERS_AT)):
        f = "grownFlower%d" % k
        tl.keys(f, "opacity", [(0, 0), (a, 0), (a + 16, 255)])
        t = a + 30 + 8 * k
        tl.keys(f, "position", [(0, foot), (t, foot, "sineInOut"), (t + 40, at)])
        tl.keys(f, "scale", [(0, scale), (t, scale, "sineInOut"), (t + 20, scale * 1.08, "sineInOut"),
                             (t + 40, to)])
    M.walk(tl, "Ch2", a, a + ARRIVE, -220, L.BRIDE_X, L.COUPLE_Y, steps=8, bounce=10, sway=0)
    M.walk(tl, "Ch1", a + 6, a + 6 + ARRIVE, 860, L.GROOM_X, L.COUPLE_Y, steps=8, bounce=10, sway=0)
    tl.key("Ch2", "position", b, (L.BRIDE_X, L.COUPLE_Y))
    tl.key("Ch1", "position", b, (L.GROOM_X, L.COUPLE_Y))

    # the phone slides up to the middle
    a, b = MOBILE_COME
    tl.keys("mobile", "position", [(a, (L.PHONE[0], -300), "backOut"), (b - 10, L.PHONE), (b, L.PHONE)])
    tl.keys("mobile", "rotation", [(a, 12, "sineOut"), (b - 10, 0)])

    # four presses: the finger comes up, pushes a key, the key lights, its digit shows
    finger = "mobile/finger"
    tl.key(finger, "visible", 0, False)        # frame 0 is the rest the game pauses at
    for n, (a, b) in enumerate(DIAL):
        kx, ky = phone_point(*A.key_centre(DIGITS[n]))
        away = (kx + 70, ky - 200)
        tl.keys(finger, "visible", [(a, True), (b, False)])
        tl.keys(finger, "position", [(a, away, "sineOut"), (a + 12, (kx, ky + 6), "sineIn"),
                                     (a + 17, (kx, ky - 2), "sineOut"), (a + 24, (kx, ky + 6), "sineIn"),
                                     (b, away)])
        tl.keys(finger, "scale", [(a + 12, 1, "sineIn"), (a + 17, 0.9, "sineOut"), (a + 24, 1)])
        tl.keys("mobile/keyGlow", "position", [(a, (kx, ky)), (b, (kx, ky))])
        tl.keys("mobile/keyGlow", "scale", [(a + 15, 0, "backOut"), (a + 20, 1.2, "sineIn"), (b, 0)])
        tl.keys("mobile/digit%d" % n, "scale", [(a + 17, 0, "backOut"), (a + 27, 1)])
        tl.keys("mobile", "scale", [(a + 16, 1, "sineOut"), (a + 19, 0.97, "sineIn"), (a + 24, 1)])

    # it calls: the planner's face shows, the phone buzzes and rings, and he pops up to wave
    a, b = DIALING
    tl.keys("mobile/callScreen", "opacity", [(a, 0), (a + 12, 255)])
    for n in range(4):
        tl.keys("mobile/digit%d" % n, "scale", [(a, 1, "sineIn"), (a + 10, 0)])
    buzz = [(a + 10 + 4 * i, (-5 if i % 2 else 5), "sineInOut") for i in range(16)]
    tl.keys("mobile", "rotation", [(a + 6, 0, "sineInOut")] + buzz + [(a + 76, 0)])
    for side in range(2):
        tl.keys("mobile/ring%d" % side, "scale", [(a + 10, 0, "sineOut"), (a + 22, 1.1, "sineIn"), (a + 34, 0.6),
                                                  (a + 46, 1.1, "sineIn"), (a + 58, 0.6), (a + 70, 1.1, "sineIn"),
                                                  (a + 82, 0)])
    tl.keys("Boy", "position", [(a + 70, (860, BOY_AT[1]), "backOut"), (a + 100, BOY_AT)])
    M.wave(tl, boy, "Right", a + 90, b)

    # he waves goodbye and hurries off; the phone goes too
    a, b = BOY_OUT
    M.wave(tl, boy, "Right", a, a + 50)
    tl.keys("Boy", "position", [(a + 40, BOY_AT, "backIn"), (b, (860, BOY_AT[1]))])
    tl.keys("mobile", "position", [(a + 20, L.PHONE, "backIn"), (b, (L.PHONE[0], -320))])
    tl.keys("mobile/callScreen", "opacity", [(b - 1, 255), (b, 0)])

    # the contract slides up for the signature
    a, b = CONTRACT_COME
    tl.keys("ContractHand", "position", [(a, (CONTRACT_AT[0], -320), "backOut"), (b - 16, CONTRACT_AT),
                                         (b, CONTRACT_AT)])
    tl.keys("ContractHand", "rotation", [(a, -10, "sineOut"), (b - 16, 0)])

    # a hand signs along the line, and a heart stamp says yes
    a, b = WRITING_HAND
    pen = "ContractHand/pen"
    start = contract_point(A.SIGN_X0 + 8, A.SIGN_LINE_Y - 14)
    tl.keys(pen, "position", [(a, (520, 40), "sineOut"), (a + 30, start)])
    w0, w1 = a + 40, b - 70
    n = A.SIGN_PIECES
    for k in range(n):
        f = w0 + (w1 - w0) * k / n
        x = A.SIGN_X0 + (A.SIGN_X1 - A.SIGN_X0) * (k + 1) / n
        tl.key("ContractHand/sign%d" % k, "visible", a, False)
        tl.key("ContractHand/sign%d" % k, "visible", f + 6, True)
        for j, dy in enumerate((-30, 6, -18)):
            tl.key(pen, "position", f + (w1 - w0) / n * (j + 1) / 3,
                   contract_point(x - (A.SIGN_X1 - A.SIGN_X0) / n * (2 - j) / 3, A.SIGN_LINE_Y - 16 + dy),
                   ease="sineInOut")
    tl.keys(pen, "position", [(w1 + 10, contract_point(A.SIGN_X1, A.SIGN_LINE_Y - 16), "sineIn"),
                              (w1 + 40, (520, 40))])
    tl.keys("ContractHand/stamp", "scale", [(w1 + 20, 2.2, "bounceOut"), (w1 + 36, 1)])
    tl.keys("ContractHand/stamp", "opacity", [(w1 + 19, 0), (w1 + 20, 255)])
    tl.keys("ContractHand", "scale", [(w1 + 34, CONTRACT_S, "sineOut"), (w1 + 38, 0.97 * CONTRACT_S, "sineIn"),
                                      (w1 + 44, CONTRACT_S)])

    # and off it flies
    a, b = REMOVE_CONTRACT
    tl.keys("ContractHand", "position", [(a, CONTRACT_AT, "backIn"), (b, (CONTRACT_AT[0] + 80, 1300))])
    tl.keys("ContractHand", "rotation", [(a, 0, "sineIn"), (b, 20)])
    tl.keys("ContractHand", "scale", [(a, 1, "sineIn"), (b, 0.6)])
    out.scene("scenes/1stscene.csb", sc)
