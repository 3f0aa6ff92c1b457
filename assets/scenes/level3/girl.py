"""The bride at the spa ("spaGirl.csb"): the kit's bride in a towel turban and wrap, lying on her
back with her arms under the blanket, her face large. Hung on her faceBone: the two masks and
the wet face (transparent until rubbed on or showered), three pimples, ten stray eyebrow hairs,
the fuzz over her lip, and the shut and laughing eyes her reactions fade in.

The game stops this timeline at frame 180, her rest, before each treatment, and fades the face
layers, pimples and hairs itself: no animation here keys them."""

from lib import activity as Act, kit, motion as M
from lib.scene import Scene, node, sprite

from scenes.level3 import _girl_art as A
from scenes.level3 import _layout as L

ART = "level3/girl/"

BREATHING = (0, 170)
REST = (176, 184)                # the frame the game resets her to lies in here
WAX_LIPS_CLOSE = (190, 250)
GIRL_EXP0 = (260, 370)

# stray hairs round each brow, in EyeBrowBone space: (x, y, tilt)
STRAY_HAIRS = ((-64, 6, -30), (-56, -12, 20), (-40, 14, -10), (-22, -11, 25), (-14, 8, 35),
               (14, 8, -35), (22, -11, -25), (40, 14, 10), (56, -12, -20), (64, 6, 30))


def images(out):
    for name, draw in (("turban", A.turban), ("wrap", A.wrap), ("shutEye", A.shut_eye),
                       ("happyEye", A.happy_eye), ("clayMask", A.clay_mask), ("cucumberMask", A.cucumber_mask),
                       ("wetFace", A.wet_face), ("pimple", A.pimple), ("browHair", A.brow_hair),
                       ("lipHair", A.lip_hair), ("cheekGlow", A.cheek_glow)):
        # the towel wrap runs on under the blanket
        out.image(ART + name + ".png", *draw(), edge="strip" if name == "wrap" else None)
    out.image("Shopping/pimpleremove4.png", *A.treated_pimple())


def eyes_overlay(name, image):
    return node(name, sprite("left", image, position=(-kit.EYE_DX, 0)),
                sprite("right", image, position=(kit.EYE_DX, 0), flip=(True, False)),
                position=(0, kit.EYES_Y), opacity=0, z=2)


def face_extras():
    head = (0, kit.HEAD_Y)
    layers = [sprite("spaitem%d" % i, ART + img, position=head, opacity=0, z=4 + i)
              for i, img in enumerate(("clayMask.png", "cucumberMask.png", "wetFace.png"))]
    pimples = [sprite("pimple%d" % i, ART + "pimple.png", position=p, z=3) for i, p in enumerate(L.PIMPLES)]
    cheeks = node("cheeks", sprite("left", ART + "cheekGlow.png", position=(-62, 44)),
                  sprite("right", ART + "cheekGlow.png", position=(62, 44)), opacity=0, z=3)
    return [eyes_overlay("shutEyes", ART + "shutEye.png"), eyes_overlay("happyEyes", ART + "happyEye.png"),
            cheeks, *pimples, *layers]


def spa_girl(name="Girl"):
    costume = {"hair": None, "hairBack": None, "veil": None, "torso": ART + "wrap.png", "skirt": None,
               "shoes": None, "upperArm": None, "forearm": None, "hand": None}
    hairs = [sprite("eyebrowHair%d" % i, ART + "browHair.png", position=(x, y), rotation=r, z=2)
             for i, (x, y, r) in enumerate(STRAY_HAIRS)]
    extras = {"faceBone": face_extras(),
              "hairBone": [sprite("turban", ART + "turban.png", position=(0, 80), z=5)],
              "EyeBrowBone": hairs,
              "lipBone": [sprite("waxhair", ART + "lipHair.png", position=(0, 15), z=2)]}
    g = kit.bride(name, costume=costume, extras=extras)
    # the turban lies over the masks' top edge and the wet face's foam
    g.find(g.path("hairBone", root="")).set(z=8)
    return g


def animate(tl, g):
    M.breathing(tl, g, *BREATHING, arms=False, depth=0.8)
    face, lips, brows = g.path("faceBone"), g.path("lipBone"), g.path("EyeBrowBone")
    shut, happy, cheeks = face + "/shutEyes", face + "/happyEyes", face + "/cheeks"
    fx, fy = g.rest["faceBone"]["position"]
    by = kit.BROWS_Y

    # her rest: every track the reactions key is keyed here too, so that a jump to frame 180
    # puts all of them back
    a, b = REST
    tl.animation("GirlRest", a, b)
    for f in (0, a, b):
        tl.key(face, "position", f, (fx, fy))
        tl.key(face, "rotation", f, 0)
        tl.key(lips, "scale", f, (1, 1))
        tl.key(brows, "position", f, (0, by))
        for overlay in (shut, happy, cheeks):
            tl.key(overlay, "opacity", f, 0)

    # the treatment begins: she shuts her eyes tight and presses her lips together, and keeps
    # them so while the tools work
    a, b = WAX_LIPS_CLOSE
    tl.animation("waxlipsClose", a, b)
    tl.keys(shut, "opacity", [(a, 0, "sineOut"), (a + 14, 255), (b, 255)])
    tl.keys(lips, "scale", [(a, (1, 1), "backOut"), (a + 16, (0.82, 0.6)), (b, (0.82, 0.6))])
    tl.keys(brows, "position", [(a, (0, by), "sineOut"), (a + 14, (0, by - 5)), (b, (0, by - 5))])
    tl.keys(face, "rotation", [(a, 0, "sineInOut"), (a + 20, -3, "sineInOut"), (b, -3)])

    # all done: her eyes open into a laugh, her cheeks glow, her brows lift, her head wiggles
    a, b = GIRL_EXP0
    tl.animation("GirlExp0", a, b)
    tl.keys(shut, "opacity", [(a, 255, "sineIn"), (a + 10, 0), (b, 0)])
    tl.keys(happy, "opacity", [(a, 0), (a + 10, 255), (b - 18, 255, "sineIn"), (b - 6, 0), (b, 0)])
    tl.keys(cheeks, "opacity", [(a, 0, "sineOut"), (a + 16, 255), (b - 18, 255, "sineIn"), (b, 0)])
    tl.keys(lips, "scale", [(a, (0.82, 0.6), "backOut"), (a + 14, (1.12, 1.2)), (b - 18, (1.12, 1.2), "sineInOut"),
                            (b, (1, 1))])
    tl.keys(brows, "position", [(a, (0, by - 5), "backOut"), (a + 14, (0, by + 8)), (b - 18, (0, by + 8), "sineInOut"),
                                (b, (0, by))])
    tl.keys(face, "rotation", [(a, -3, "sineInOut"), (a + 24, 5, "sineInOut"), (a + 48, -5, "sineInOut"),
                               (a + 72, 4, "sineInOut"), (b, 0)])
    tl.keys(face, "position", [(a, (fx, fy), "quadOut"), (a + 20, (fx, fy + 8), "quadIn"), (a + 40, (fx, fy))])


def build(out):
    kit.add_art(out)
    images(out)
    sc = Scene("spaGirl")
    g = spa_girl()
    Act.character_file(sc, g)
    animate(sc.timeline, g)
    out.scene("scenes/spaGirl.csb", sc)
