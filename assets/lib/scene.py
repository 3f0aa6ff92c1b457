"""Writing scene files (docs/scene-format.md): a node tree plus a timeline of keyed tracks.

    sc = Scene("MainMenu")                          # root 640 × 960
    title = sc.root.add(sprite("Title", "misc/title.png", position=(320, 800)))
    sc.timeline.animation("itemCome", 0, 40)
    sc.timeline.key("Title", "position", 0, (320, 1100), ease="backOut")
    sc.timeline.key("Title", "position", 40, (320, 800))
    out.scene("MainMenu.csb", sc)
"""

import json
import re

EASINGS = {"linear"} | {f + s for f in ("sine", "quad", "cubic", "quart", "expo", "circ", "back",
                                          "bounce", "elastic") for s in ("In", "Out", "InOut")}
KINDS = ("node", "sprite", "particle", "instance")
FIELDS = ("position", "anchor", "size", "scale", "rotation", "skew", "visible", "opacity", "color",
          "z", "image", "rect", "flip", "particle", "file")
TRACK_PROPERTIES = ("position", "scale", "rotation", "skew", "opacity", "color", "visible", "image",
                    "z")


class Node:
    """One node of a scene tree. Fields are those of the format; None means absent (default)."""

    def __init__(self, name, kind="node", children=(), **fields):
        if kind not in KINDS:
            raise ValueError("node %r: unknown kind %r" % (name, kind))
        unknown = set(fields) - set(FIELDS)
        if unknown:
            raise ValueError("node %r: unknown fields %s" % (name, sorted(unknown)))
        self.name = name
        self.kind = kind
        self.fields = {k: v for k, v in fields.items() if v is not None}
        self.children = []
        for c in children:
            self.add(c)

    def add(self, *nodes):
        """Adds children in order; returns the last one, so `bone = parent.add(node("Bone"))`."""
        for n in nodes:
            if not isinstance(n, Node):
                raise TypeError("child of %r is not a Node" % self.name)
            self.children.append(n)
        return nodes[-1] if nodes else None

    def child(self, name):
        for c in self.children:
            if c.name == name:
                return c
        return None

    def find(self, path):
        """The node at a "/"-separated path of child names below this one, or None."""
        n = self
        for part in [p for p in path.split("/") if p]:
            n = n.child(part)
            if n is None:
                return None
        return n

    def set(self, **fields):
        unknown = set(fields) - set(FIELDS)
        if unknown:
            raise ValueError("node %r: unknown fields %s" % (self.name, sorted(unknown)))
        for k, v in fields.items():
            if v is None:
                self.fields.pop(k, None)
            else:
                self.fields[k] = v
        return self

    def to_json(self):
        d = {"name": self.name}
        if self.kind != "node":
            d["kind"] = self.kind
        for k in FIELDS:
            if k in self.fields:
                d[k] = _value(k, self.fields[k])
        if self.children:
            d["children"] = [c.to_json() for c in self.children]
        return d


def node(name, *children, **fields):
    """A plain node (a bone, a group)."""
    return Node(name, "node", children, **fields)


def sprite(name, image, *children, **fields):
    return Node(name, "sprite", children, image=image, **fields)


def particle(name, definition, **fields):
    return Node(name, "particle", (), particle=definition, **fields)


def instance(name, file, **fields):
    """A node whose children come from another scene file."""
    return Node(name, "instance", (), file=file, **fields)


class Timeline:
    def __init__(self, fps=60):
        self.fps = fps
        self.duration = None
        self.animations = []
        self.tracks = {}           # (node path, property) -> {frame: (value, ease)}

    def animation(self, name, start, end):
        if end < start:
            raise ValueError("animation %r ends before it starts" % name)
        same = [a for a in self.animations if a["name"] == name]
        if same:
            if (same[0]["start"], same[0]["end"]) != (int(start), int(end)):
                raise ValueError("animation %r defined twice with different frames" % name)
            return self         # several characters keyed into one animation
        self.animations.append({"name": name, "start": int(start), "end": int(end)})
        return self

    def key(self, node_path, prop, frame, value, ease="linear"):
        """Keys a property of a node at a frame; `ease` shapes the way to the next keyframe."""
        if prop not in TRACK_PROPERTIES:
            raise ValueError("track %r: unknown property %r" % (node_path, prop))
        if ease not in EASINGS:
            raise ValueError("track %r: unknown ease %r" % (node_path, ease))
        self.tracks.setdefault((node_path, prop), {})[int(frame)] = (_value(prop, value), ease)
        return self

    def keys(self, node_path, prop, frames, ease="linear"):
        """Several keyframes at once: [(frame, value), …] or [(frame, value, ease), …]."""
        for k in frames:
            self.key(node_path, prop, k[0], k[1], k[2] if len(k) > 2 else ease)
        return self

    def hold(self, node_path, prop, start, end, value):
        """Keeps a property at one value over a range (a track the range still "owns")."""
        return self.key(node_path, prop, start, value).key(node_path, prop, end, value)

    def last_frame(self):
        frames = [a["end"] for a in self.animations]
        frames += [f for t in self.tracks.values() for f in t]
        return max(frames, default=0)

    def to_json(self):
        tracks = []
        for (path, prop), keys in self.tracks.items():
            kfs = []
            for f in sorted(keys):
                v, ease = keys[f]
                kf = {"frame": f, "value": v}
                if ease != "linear":
                    kf["ease"] = ease
                kfs.append(kf)
            tracks.append({"node": path, "property": prop, "keyframes": kfs})
        return {"fps": self.fps, "duration": self.duration if self.duration is not None
                else self.last_frame(), "animations": list(self.animations), "tracks": tracks}


class Scene:
    """A scene file: a root node (640 × 960 unless told) and its timeline."""

    def __init__(self, name, size=(640, 960), fps=60, **root_fields):
        self.root = Node(name, "node", (), size=size, **root_fields)
        self.timeline = Timeline(fps)

    def check_tracks(self):
        """Track paths that the tree lacks (the engine skips them; usually a typo)."""
        return sorted({p for p, _ in self.timeline.tracks if self.root.find(p) is None})

    def to_json(self):
        return {"format": "pellavine-scene", "version": 1, "root": self.root.to_json(),
                "timeline": self.timeline.to_json()}

    def text(self):
        # one node field per line, short arrays kept on one line: easy to read and to diff
        t = json.dumps(self.to_json(), indent=1)
        return re.sub(r"\[\n\s*([^\[\]{}]*?)\n\s*\]",
                      lambda m: "[" + re.sub(r",\n\s*", ", ", m.group(1)) + "]", t) + "\n"


def _num(v):
    v = float(v)
    r = round(v, 3)
    return int(r) if r == int(r) else r


def _value(prop, v):
    if prop in ("position", "anchor", "size", "skew"):
        return [_num(x) for x in v]
    if prop == "scale":
        return [_num(v), _num(v)] if isinstance(v, (int, float)) else [_num(x) for x in v]
    if prop in ("rotation", "opacity"):
        return _num(v)
    if prop in ("color", "rect"):
        return [int(round(x)) for x in v]
    if prop == "z":
        return int(v)
    if prop in ("visible",):
        return bool(v)
    if prop == "flip":
        return [bool(x) for x in v]
    return v
