"""Motion verbs for timelines: how characters and things move, keyed in a few words.

    from lib import motion as M
    M.breathing(tl, girl, 0, 150, arms=False)          # "Breathing", the chest and the head only
    M.walk(tl, "Girl", 200, 260, 120, 300, y=262)       # little bouncing steps
    M.hop(tl, "Girl", 260, 300, (300, 262))             # a happy jump on the spot
    M.wave(tl, boy, "Right", 300, 380)                  # arm up, forearm waving, arm down
    M.pop(tl, "clock", 400)                             # scales in with a bounce
    M.fly(tl, "seed0", [(410, (100, 300)), (424, (120, 240))])   # seen only while it flies
    M.key_pose(tl, girl, 500, {"RightArmBone1": {"rotation": -40}})
    x, y = M.world_point(girl, "RightArmBone3", pose, (0, -18), origin=(300, 262), scale=0.9)

Paths are node paths from the timeline's root ("Girl", "flowergrowing/item0"); `ch` is a kit
character (lib.kit), whose rest pose and bone paths the verbs read. `root=` prefixes a
character's bone paths when the character is not a child of the file's root. Rotations are
degrees, positive clockwise; space is y up.
"""

import math


def rot(x, y, deg):
    """(x, y) turned clockwise by deg in a y-up space (the format's positive rotation)."""
    r = math.radians(deg)
    return x * math.cos(r) + y * math.sin(r), -x * math.sin(r) + y * math.cos(r)


# --- where a bone is ---------------------------------------------------------------------------

def world_point(ch, bone, pose=None, local=(0, 0), origin=(0, 0), scale=1.0):
    """Where a point of a bone lands in the space of the character's parent, for a pose
    {kit bone name: {"rotation": r, "position": (x, y)}} over the rest pose. `origin` and `scale`
    are the character node's own position and scale. Keeps held things in hands and aims the
    things a hand pours or throws."""
    pose = pose or {}
    back = {v: k for k, v in ch.names.items()}
    chain, n = [], ch
    for part in ch.bone_paths[bone].split("/"):
        n = n.child(part)
        chain.append(n)
    x, y = local
    for nd in reversed(chain):
        over = pose.get(back.get(nd.name, nd.name), {})
        r = over.get("rotation", nd.fields.get("rotation", 0))
        px, py = over.get("position", nd.fields.get("position", (0, 0)))
        x, y = rot(x, y, r)
        x, y = x + px, y + py
    return origin[0] + x * scale, origin[1] + y * scale


def key_pose(tl, ch, frame, pose, root=None, ease="sineInOut"):
    """Keys every bone of a pose ({kit bone name: {property: value}}) at a frame."""
    for bone, props in pose.items():
        for prop, value in props.items():
            tl.key(ch.path(bone, root), prop, frame, value, ease=ease)


def rotations(bones):
    """A pose of rotations only: {bone: r} -> {bone: {"rotation": r}}."""
    return {b: {"rotation": r} for b, r in bones.items()}


# --- idle --------------------------------------------------------------------------------------

def breathing(tl, ch, start, end, name="Breathing", root=None, depth=1.0, arms=True):
    """A gentle idle loop: the chest swells, the head bobs and (with `arms`) the arms sway.
    Starts and ends at the rest pose, so it loops without a jump. Leave the arms out when a
    second player of the same file swings them in reactions while this loop runs: two players
    must never key one bone."""
    mid = (start + end) // 2
    body, face = ch.path("BodyBone", root), ch.path("faceBone", root)
    fx, fy = ch.rest["faceBone"]["position"]
    tl.animation(name, start, end)
    tl.keys(body, "scale", [(start, (1, 1)), (mid, (1 + 0.012 * depth, 1 + 0.028 * depth)),
                            (end, (1, 1))], ease="sineInOut")
    tl.keys(face, "position", [(start, (fx, fy)), (mid, (fx, fy + 4 * depth)), (end, (fx, fy))],
            ease="sineInOut")
    if arms:
        for bone, sign in (("leftArmBone1", 1), ("RightArmBone1", -1)):
            r = ch.rest[bone]["rotation"]
            tl.keys(ch.path(bone, root), "rotation",
                    [(start, r), (mid, r + sign * 3 * depth), (end, r)], ease="sineInOut")
    return tl


# --- getting about -----------------------------------------------------------------------------

def walk(tl, path, start, end, x0, x1, y, steps=None, stride=40, bounce=8, sway=3, settle=False):
    """Little bouncing steps of the node at `path` from x0 to x1 along the ground at y: up on
    every other step, leaning into the walk by `sway` degrees (0: no lean keyed), down on the
    ground at the end. `settle` slows the last steps, for someone arriving at their place."""
    steps = steps or max(2, round(abs(x1 - x0) / stride))
    lean = sway if x1 > x0 else -sway
    for i in range(steps + 1):
        t = i / steps
        f = start + (end - start) * t
        x = x0 + (x1 - x0) * ((1 - (1 - t) ** 2) if settle else t)
        up = i % 2 == 1 and i != steps
        tl.key(path, "position", f, (x, y + (bounce if up else 0)), ease="sineInOut")
        if sway:
            tl.key(path, "rotation", f, lean if up else 0, ease="sineInOut")
    return tl


def stand(tl, path, frame, at):
    """Stands the node upright at `at` from this frame (a walk's start or a jump's landing)."""
    tl.key(path, "position", frame, at)
    tl.key(path, "rotation", frame, 0)
    return tl


def hop(tl, path, start, end, at, height=24):
    """A happy little jump on the spot at `at`: done!"""
    x, y = at
    m = (start + end) // 2
    tl.keys(path, "position", [(start, (x, y), "quadOut"), (m, (x, y + height), "quadIn"),
                               (end, (x, y))])
    return tl


def wave(tl, ch, side, start, end, lift=150, flaps=6, root=None):
    """Waves one arm ("left" or "Right"): the arm swings up, the forearm waves to and fro
    `flaps` times, the arm comes down to rest by `end`."""
    sign = 1 if side == "left" else -1
    arm1, arm2 = ch.path(side + "ArmBone1", root), ch.path(side + "ArmBone2", root)
    r1, r2 = ch.rest[side + "ArmBone1"]["rotation"], ch.rest[side + "ArmBone2"]["rotation"]
    span = end - start
    tl.keys(arm1, "rotation", [(start, r1, "backOut"), (start + span * 0.2, sign * lift),
                               (end - span * 0.15, sign * lift, "sineInOut"), (end, r1)])
    tl.keys(arm2, "rotation", [(start, r2)] +
            [(start + span * (0.2 + 0.65 / max(1, flaps - 1) * i), sign * (30 if i % 2 else -20),
              "sineInOut") for i in range(flaps)] + [(end, r2)])
    return tl


# --- things ------------------------------------------------------------------------------------

def sway_curtains(tl, start, end, name="CurtinMove", parts=("curtainLeft", "curtainRight")):
    """Stage curtains hanging from their tops, swaying a little towards the middle and back:
    the left one (the first of `parts`) turns one way, the right one the other. A loop."""
    m = (start + end) // 2
    tl.animation(name, start, end)
    for part, sign in zip(parts, (1, -1)):
        tl.keys(part, "rotation", [(start, 0, "sineInOut"), (m, sign * 1.6, "sineInOut"), (end, 0)])
        tl.keys(part, "scale", [(start, (1, 1), "sineInOut"), (m, (0.96, 1), "sineInOut"), (end, (1, 1))])
    return tl


def pop(tl, path, frame, to=1.0, frames=14, from_=0.0, ease="backOut"):
    """Scales a thing in (or out, with from_ > to) with a bounce."""
    tl.keys(path, "scale", [(frame, from_, ease), (frame + frames, to)])
    return tl


def fly(tl, path, frames):
    """A thing thrown along [(frame, (x, y)), …], seen only while it flies."""
    f0, f1 = frames[0][0], frames[-1][0]
    tl.keys(path, "visible", [(f0 - 1, False), (f0, True), (f1, False)])
    tl.keys(path, "position", list(frames))
    return tl


def wiggle(tl, path, start, end, turn=7, grow=1.1, base=1):
    """A tap tool asking to be tapped: it rocks one way and the other and swells a little.
    Ends as it began, for a loop. `base` is the scale the tool rests at."""
    m = (start + end) // 2
    tl.keys(path, "rotation", [(start, 0, "sineInOut"), (start + (m - start) // 2, -turn, "sineInOut"),
                               (m, 0, "sineInOut"), (m + (end - m) // 2, turn, "sineInOut"),
                               (end, 0)])
    tl.keys(path, "scale", [(start, base, "sineInOut"), (m, grow * base, "sineInOut"), (end, base)])
    return tl


def bounce(tl, path, start, end, turn=6, base=1):
    """A drag tool hopping on its spot, "pick me": squash, stretch, a tilt, back at rest (at
    the scale `base`)."""
    m = (start + end) // 2
    b = base
    tl.keys(path, "scale", [(start, (b, b), "sineOut"), (start + 8, (1.1 * b, 0.9 * b), "sineOut"),
                            (m, (0.95 * b, 1.12 * b), "sineInOut"), (end - 6, (b, b)), (end, (b, b))])
    tl.keys(path, "rotation", [(start, 0, "sineInOut"), (m, -turn, "sineInOut"), (end, 0)])
    return tl
