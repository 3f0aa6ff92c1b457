"""The character kit: a bride and a groom built from parts hung on the bones the activities walk.

    girl = kit.bride("Girl", position=(320, 200),
                     extras={"RightArmBone3": [sprite("flower", "bouqetselection/1.png")]})
    sc.root.add(girl)
    kit.breathing(sc.timeline, girl, 0, 120)            # "Breathing"
    kit.blink(sc.timeline, girl, 130, 160)               # "Blink"
    kit.happy(sc.timeline, girl, 170, 230)               # "Happy"
    kit.add_art(out)

The bones (plain nodes at the joints, so rotating one swings what hangs below it):

    Girl ─ MainBone (hips) ─┬─ DownDressBone ─ skirt / legs, shoes
                            └─ BodyBone ─┬─ UpperDressBone ─ torso
                                         ├─ leftArmBone1 ─ leftArmBone2 ─ leftArmBone3 (hand)
                                         ├─ RightArmBone1 ─ RightArmBone2 ─ RightArmBone3
                                         └─ faceBone ─┬─ veil, hairBack, neck, head
                                                      ├─ EarBone ─ earLeft, earRight
                                                      ├─ eyes ─ eyeLeft, eyeRight
                                                      ├─ EyeBrowBone ─ browLeft, browRight
                                                      ├─ lipBone ─ lips
                                                      └─ hairBone ─ hair

"left" is the arm on the screen's left. Positions are design units, the character's origin at
its feet; it stands about 470 units tall. `rename` changes any node's name ({"hairBone":
"HairBone", "hair": "Hair"}), `costume` swaps or drops part pictures ({"hair": "my/hair.png",
"veil": None}), `extras` hangs more nodes under any named node of the kit.
"""

from . import kit_art as A
from . import palette as P
from .motion import breathing  # noqa: F401  (the idle loop, kit.breathing for short)
from .scene import Node, node, sprite

ART = "Armatures/kit/"


class Character(Node):
    """The character's root node; remembers its bones' rest pose and names for the animations."""

    def __init__(self, name, **fields):
        super().__init__(name, "node", (), **fields)
        self.rest = {}          # kit bone name -> {"position": …, "rotation": …}
        self.names = {}         # kit bone name -> name in this tree
        self.bone_paths = {}    # kit bone name -> path below the character

    def path(self, bone, root=None):
        """Path of a bone from the scene root: root (default: this node's name) + the chain."""
        base = self.name if root is None else root
        rel = self.bone_paths[bone]
        return "/".join(p for p in (base, rel) if p)


# Part pictures: (drawing, its keyword colours) per figure; names are the image files' stems.
PARTS = {
    "bride": {"head": A.head, "eye": A.eye, "brow": A.brow, "lips": A.lips, "ear": A.ear, "neck": A.neck,
              "hair": A.hair_front_bride, "hairBack": A.hair_back_bride, "veil": A.veil,
              "torso": A.bodice, "skirt": A.gown_skirt, "shoes": A.bride_shoes,
              "upperArm": A.upper_arm_bride, "forearm": A.forearm_bride, "hand": A.hand,
              "closedEye": A.closed_eye},
    "groom": {"head": A.head, "eye": lambda: A.eye(lashes=False),
              "brow": lambda: A.brow(P.HAIR_DARK, thick=True), "lips": lambda: A.lips(smile_only=True),
              "ear": A.ear, "neck": A.neck, "hair": A.hair_front_groom,
              "torso": A.jacket, "legs": A.trousers, "upperArm": A.upper_arm_groom,
              "forearm": A.forearm_groom, "hand": A.hand,
              "closedEye": lambda: A.closed_eye(lashes=False)},
}

# Where each figure's parts sit. Sprite positions are their centres in the bone's space;
# "anchor" puts a limb's joint on its bone.
LAYOUT = {
    "bride": {"main": (0, 190), "face": (0, 100), "shoulder": (46, 56), "rest_arm": 14,
              "elbow": 52, "wrist": 46, "torso": (0, 52), "low": ("skirt", (0, -90)),
              "shoes": (0, -186), "hair": (0, 38), "hairBack": (0, 44), "veil": (0, 36),
              "arm_anchor": A.joint_anchor(A.UPPER_ARM), "fore_anchor": A.joint_anchor(A.FOREARM)},
    "groom": {"main": (0, 184), "face": (0, 108), "shoulder": (50, 66), "rest_arm": 8,
              "elbow": 52, "wrist": 46, "torso": (0, 52), "low": ("legs", (0, -88)),
              "shoes": None, "hair": (0, 42), "hairBack": None, "veil": None,
              "arm_anchor": A.joint_anchor(A.UPPER_ARM), "fore_anchor": A.joint_anchor(A.FOREARM)},
}
# Parts meant to meet their picture's border (the asset check's edge rule): the neck runs on
# under the chin and into the collar.
EDGE = {"neck": "strip"}
HEAD_Y = 86        # centre of the head in faceBone space; the features below are relative to it
EYES_Y, EYE_DX = 74, 38
BROWS_Y = 110
LIPS_Y = 34
EARS_Y, EAR_DX = 76, 93


def image(who, part):
    return ART + "%s_%s.png" % (who, part)


def add_art(out):
    """Declares the kit's default part pictures (calling it from many files makes them once)."""
    for who, parts in PARTS.items():
        for part, draw in parts.items():
            svg_text, size = draw()
            out.image(image(who, part), svg_text, size, edge=EDGE.get(part))


def add_variant(out, path, who, part, **colors):
    """A part redrawn in other colours, e.g. add_variant(out, "Hair/gold.png", "bride", "hair",
    hair=P.HAIR_GOLD); returns the path, to use in a costume."""
    draw = {"hair": A.hair_front_bride if who == "bride" else A.hair_front_groom,
            "hairBack": A.hair_back_bride if who == "bride" else A.hair_back_groom,
            "torso": A.bodice if who == "bride" else A.jacket,
            "skirt": A.gown_skirt, "legs": A.trousers, "veil": A.veil, "lips": A.lips,
            "eye": A.eye, "brow": A.brow, "head": A.head}[part]
    svg_text, size = draw(**colors)
    out.image(path, svg_text, size)
    return path


def bride(name="Girl", costume=None, extras=None, rename=None, **fields):
    return _figure("bride", name, costume, extras, rename, fields)


def groom(name="Boy", costume=None, extras=None, rename=None, **fields):
    return _figure("groom", name, costume, extras, rename, fields)


def closed_eyes(who, name="eye", opacity=0):
    """A node of two shut eyes laid over the open ones, hidden until faded in: for the blink of
    Animations::eyeBlink. Hang it under "faceBone" (extras={"faceBone": [kit.closed_eyes(…)]})."""
    img = image(who, "closedEye")
    return node(name, sprite("closedLeft", img, position=(-EYE_DX, 0)),
                sprite("closedRight", img, position=(EYE_DX, 0), flip=(True, False)),
                position=(0, EYES_Y), opacity=opacity, z=4)


def _figure(who, name, costume, extras, rename, fields):
    lay = LAYOUT[who]
    pics = {part: image(who, part) for part in PARTS[who]}
    pics.update(costume or {})
    rename = rename or {}
    ch = Character(name, **fields)

    def n(kit_name):
        return rename.get(kit_name, kit_name)

    def pic(part, kit_name=None, **f):
        """A part sprite, or None when the costume drops it."""
        if not pics.get(part):
            return None
        return sprite(n(kit_name or part), pics[part], **f)

    def add(parent, *kids):
        for k in kids:
            if k is not None:
                parent.add(k)

    main = ch.add(node(n("MainBone"), position=lay["main"]))
    low = main.add(node(n("DownDressBone"), z=0))
    part, pos = lay["low"]
    add(low, pic("shoes", position=lay["shoes"], z=-1) if lay["shoes"] else None,
        pic(part, position=pos))
    body = main.add(node(n("BodyBone"), z=1))
    upper = body.add(node(n("UpperDressBone"), z=0))
    add(upper, pic("torso", position=lay["torso"]))

    sx, sy = lay["shoulder"]
    for side, sign in (("left", -1), ("Right", 1)):
        flip = (True, False) if sign > 0 else None
        b1 = body.add(node(n(side + "ArmBone1"), position=(sign * sx, sy),
                           rotation=-sign * lay["rest_arm"], z=1))
        add(b1, pic("upperArm", side + "UpperArm", anchor=lay["arm_anchor"], flip=flip))
        b2 = b1.add(node(n(side + "ArmBone2"), position=(0, -lay["elbow"]), rotation=sign * 6))
        add(b2, pic("forearm", side + "Forearm", anchor=lay["fore_anchor"], flip=flip))
        b3 = b2.add(node(n(side + "ArmBone3"), position=(0, -lay["wrist"])))
        add(b3, pic("hand", side + "Hand", anchor=(0.5, 0.833), flip=flip))
        for bone, nd in ((side + "ArmBone1", b1), (side + "ArmBone2", b2), (side + "ArmBone3", b3)):
            ch.rest[bone] = {"rotation": nd.fields.get("rotation", 0)}

    # The head goes behind the torso and arms: the chin stands clear of the collar, and so the
    # long hair and the veil behind the head fall behind the shoulders too.
    face = body.add(node(n("faceBone"), position=lay["face"], z=-1))
    if lay["veil"]:
        add(face, pic("veil", position=lay["veil"], z=-3))
    if lay["hairBack"]:
        add(face, pic("hairBack", position=lay["hairBack"], z=-2))
    add(face, pic("neck", position=(0, -8), z=-1))
    ears = face.add(node(n("EarBone"), position=(0, EARS_Y), z=-1))
    add(ears, pic("ear", "earLeft", position=(-EAR_DX, 0)),
        pic("ear", "earRight", position=(EAR_DX, 0), flip=(True, False)))
    add(face, pic("head", position=(0, HEAD_Y)))
    eyes = face.add(node(n("eyes"), position=(0, EYES_Y), z=1))
    add(eyes, pic("eye", "eyeLeft", position=(-EYE_DX, 0)),
        pic("eye", "eyeRight", position=(EYE_DX, 0), flip=(True, False)))
    brows = face.add(node(n("EyeBrowBone"), position=(0, BROWS_Y), z=1))
    add(brows, pic("brow", "browLeft", position=(-EYE_DX, 0)),
        pic("brow", "browRight", position=(EYE_DX, 0), flip=(True, False)))
    lip = face.add(node(n("lipBone"), position=(0, LIPS_Y), z=1))
    add(lip, pic("lips"))
    hair = face.add(node(n("hairBone"), position=(0, HEAD_Y), z=2))
    add(hair, pic("hair", position=lay["hair"]))

    ch.rest.update({"MainBone": {"position": lay["main"]}, "faceBone": {"position": lay["face"]},
                    "BodyBone": {"scale": [1, 1]}, "eyes": {"scale": [1, 1]}})
    _index(ch, ch, "", {v: k for k, v in rename.items()})
    for target, kids in (extras or {}).items():
        where = _find_named(ch, target)
        if where is None:
            raise ValueError("%s: no node %r to hang extras on" % (name, target))
        for k in kids:
            where.add(k)
    return ch


def _index(ch, nd, path, back):
    for c in nd.children:
        p = c.name if not path else path + "/" + c.name
        ch.bone_paths[back.get(c.name, c.name)] = p
        ch.names[back.get(c.name, c.name)] = c.name
        _index(ch, c, p, back)


def _find_named(nd, name):
    for c in nd.children:
        if c.name == name:
            return c
        f = _find_named(c, name)
        if f is not None:
            return f
    return None


# --- reusable animations -----------------------------------------------------------------------

def blink(tl, ch, start, end, name="Blink", root=None):
    """Open eyes until just before the end, a quick squeeze shut, open again."""
    if end - start < 12:
        raise ValueError("a blink needs at least 12 frames")
    eyes = ch.path("eyes", root)
    tl.animation(name, start, end)
    tl.keys(eyes, "scale", [(start, (1, 1)), (end - 10, (1, 1)), (end - 6, (1, 0.08)),
                            (end - 2, (1, 1)), (end, (1, 1))], ease="sineInOut")
    return tl


def happy(tl, ch, start, end, name="Happy", root=None):
    """Joy: a little hop, both arms thrown up, the head tilting one way and the other, then back
    to rest."""
    span = end - start
    f = [start + round(span * t) for t in (0.0, 0.2, 0.45, 0.7, 1.0)]
    mx, my = ch.rest["MainBone"]["position"]
    tl.animation(name, start, end)
    tl.keys(ch.path("MainBone", root), "position",
            [(f[0], (mx, my), "quadOut"), (f[1], (mx, my + 22), "quadIn"), (f[2], (mx, my), "quadOut"),
             (f[3], (mx, my + 12), "bounceOut"), (f[4], (mx, my))])
    for bone, sign in (("leftArmBone1", 1), ("RightArmBone1", -1)):
        r = ch.rest[bone]["rotation"]
        tl.keys(ch.path(bone, root), "rotation",
                [(f[0], r, "backOut"), (f[1], sign * 150), (f[3], sign * 150, "sineInOut"), (f[4], r)])
    for bone, sign in (("leftArmBone2", -1), ("RightArmBone2", 1)):
        r = ch.rest[bone]["rotation"]
        tl.keys(ch.path(bone, root), "rotation",
                [(f[0], r, "sineOut"), (f[1], sign * 25), (f[3], sign * 25, "sineInOut"), (f[4], r)])
    face = ch.path("faceBone", root)
    tl.keys(face, "rotation", [(f[0], 0, "sineInOut"), (f[1], -9, "sineInOut"),
                               (f[3], 9, "sineInOut"), (f[4], 0)])
    return tl


def portrait(who="bride", cx=0, cy=0, scale=1.0, bust=True, leave_out=()):
    """The character's head (and with `bust` the shoulders) drawn from the kit's own part
    pictures, as SVG centred on the face at (cx, cy) of a y-down drawing: for adverts and
    banners, which are pictures, not scenes. `leave_out` names parts not drawn ("hair", "veil"),
    for a picture that puts its own there."""
    lay = LAYOUT[who]
    torso_y = lay["torso"][1] - lay["face"][1]
    parts = [("veil", lay["veil"], False), ("hairBack", lay["hairBack"], False),
             ("neck", (0, -8), False), ("ear", (-EAR_DX, EARS_Y), False),
             ("ear", (EAR_DX, EARS_Y), True), ("head", (0, HEAD_Y), False),
             ("eye", (-EYE_DX, EYES_Y), False), ("eye", (EYE_DX, EYES_Y), True),
             ("brow", (-EYE_DX, BROWS_Y), False), ("brow", (EYE_DX, BROWS_Y), True),
             ("lips", (0, LIPS_Y), False),
             ("hair", (lay["hair"][0], HEAD_Y + lay["hair"][1]), False)]
    if bust:
        parts.append(("torso", (0, torso_y), False))
    out = []
    for part, at, flip in parts:
        if at is None or part not in PARTS[who] or part in leave_out:
            continue
        svg_text, (w, h) = PARTS[who][part]()
        x, y = cx + at[0] * scale, cy - (at[1] - HEAD_Y) * scale
        sx = -scale if flip else scale
        out.append('<g transform="translate(%g %g) scale(%g %g) translate(%g %g)">%s</g>' % (
            x, y, sx, scale, -w / 2, -h / 2, svg_text.split("?>")[-1]))
    return "".join(out)
