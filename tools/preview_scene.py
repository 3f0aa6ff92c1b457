#!/usr/bin/env python3
"""Draws a generated scene file to a PNG without the game, to look at art while composing it.

    preview_scene.py --assets build/runtime-assets SCENE.csb OUT.png [--frame N] [--scale S] [--bg COLOR]

Sprites are drawn with position, anchor, scale, rotation, flip, opacity, z-order and visibility;
sub-files are expanded; particle systems show as their texture with a dashed ring. Tracks are
applied at --frame, eased linearly (enough to see a pose). Colour tints and skew are not drawn.
"""

import argparse
import base64
import math
import os
import struct
import subprocess
import sys

# Files are found, and tracks read, the way the asset check does it.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
from check import Assets, load_json, value_at  # noqa: E402


def png_size(path):
    with open(path, "rb") as f:
        return struct.unpack(">II", f.read(24)[16:24])


def mul(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def local_transform(n, size):
    px, py = n.get("position", [0, 0])
    sc = n.get("scale", [1, 1])
    sx, sy = (sc, sc) if isinstance(sc, (int, float)) else sc
    r = -math.radians(n.get("rotation", 0))   # positive turns clockwise, y up
    ax, ay = n.get("anchor", [0.5, 0.5] if n.get("kind") in ("sprite", "instance") else [0, 0])
    c, s = math.cos(r), math.sin(r)
    m = (c * sx, s * sx, -s * sy, c * sy, px, py)
    return mul(m, (1, 0, 0, 1, -ax * size[0], -ay * size[1]))


class Drawer:
    def __init__(self, root):
        self.assets, self.items, self.cache = Assets(root), [], {}

    def load(self, name):
        p = self.assets.find(name)
        if p is None:
            raise SystemExit("missing scene file %s" % name)
        return load_json(p)

    def expand(self, n, depth=0):
        n = dict(n)
        kids = [self.expand(c, depth) for c in n.get("children", [])]
        if n.get("kind") == "instance" and depth < 8:
            sub = self.load(n["file"])["root"]
            merged = dict(sub)
            merged.update({k: v for k, v in n.items() if k != "children"})
            n = merged
            kids = [self.expand(c, depth + 1) for c in sub.get("children", [])] + kids
        n["children"] = kids
        return n

    def image(self, name):
        if name not in self.cache:
            p = self.assets.find(name)
            self.cache[name] = (None if p is None else
                                (png_size(p), base64.b64encode(open(p, "rb").read()).decode()))
        return self.cache[name]

    def draw(self, n, parent, opacity):
        if not n.get("visible", True):
            return
        op = opacity * n.get("opacity", 255) / 255.0
        img = None
        size = n.get("size", [0, 0])
        if n.get("kind") == "sprite":
            img = self.image(n.get("image", ""))
            if img and "size" not in n:
                size = list(img[0])
        m = mul(parent, local_transform(n, size))
        kids = sorted(n.get("children", []), key=lambda c: c.get("z", 0))
        for c in [c for c in kids if c.get("z", 0) < 0]:
            self.draw(c, m, op)
        if n.get("kind") == "sprite":
            if img is None:
                self.items.append(self._box(m, size, "#ff00ff"))
            else:
                (w, h), data = img
                fx, fy = n.get("flip", [False, False])
                flip = (-1 if fx else 1, 0, 0, 1 if fy else -1, w if fx else 0, 0 if fy else h)
                t = mul(m, flip)
                self.items.append('<image width="%d" height="%d" opacity="%.3f" transform="matrix(%s)" '
                                  'href="data:image/png;base64,%s"/>' % (
                                      w, h, op, " ".join("%.4f" % v for v in t), data))
        elif n.get("kind") == "particle":
            self.items.append('<g transform="matrix(%s)"><circle r="18" fill="none" stroke="#ff4fa0" '
                              'stroke-width="3" stroke-dasharray="6 4"/></g>'
                              % " ".join("%.4f" % v for v in m))
        for c in [c for c in kids if c.get("z", 0) >= 0]:
            self.draw(c, m, op)

    @staticmethod
    def _box(m, size, color):
        return ('<rect width="%g" height="%g" fill="%s" opacity="0.5" transform="matrix(%s)"/>'
                % (max(size[0], 20), max(size[1], 20), color, " ".join("%.4f" % v for v in m)))


def apply_tracks(tree, timeline, frame):
    for tr in timeline.get("tracks", []):
        n = tree
        for part in [p for p in tr["node"].split("/") if p]:
            n = next((c for c in n.get("children", []) if c.get("name") == part), None)
            if n is None:
                break
        if n is not None and tr.get("keyframes"):
            n[tr["property"]] = value_at(tr["keyframes"], frame)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", required=True)
    ap.add_argument("scene")
    ap.add_argument("out")
    ap.add_argument("--frame", type=int)
    ap.add_argument("--scale", type=float, default=0.5)
    ap.add_argument("--bg", default="#e8e4ee")
    a = ap.parse_args()
    d = Drawer(a.assets)
    doc = d.load(a.scene)
    tree = d.expand(doc["root"])
    if a.frame is not None:
        apply_tracks(tree, doc.get("timeline", {}), a.frame)
    w, h = tree.get("size", [640, 960])
    tree = dict(tree, position=[0, 0], anchor=[0, 0])
    d.draw(tree, (1, 0, 0, -1, 0, h), 1.0)        # y up in the scene, y down in SVG
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">'
           '<rect width="%g" height="%g" fill="%s"/>%s</svg>' % (
               w * a.scale, h * a.scale, w, h, w, h, a.bg, "".join(d.items)))
    subprocess.run(["rsvg-convert", "-o", a.out], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
