#!/usr/bin/env python3
"""The asset check: every file, child, bone chain and animation the game names must be in the
generated tree, and every named animation must move something.

    check.py --assets DIR [--names DIR]

The names come from names/*.json, one file per screen or level:
  {"files": ["sounds/bg.mp3", ...],
   "scenes": {"CompletionEffect.csb": {"children": ["Star1", "Girl/eye"],
                                       "chains": [["Ch2", "MainBone", "BodyBone"]],
                                       "animations": ["Breathing"]}}}
A scene's entry may also list the frames the game jumps or pauses to, each with the animation it
must lie inside ("frames": {"Working0": [110]}), and, per tool, the animations that play while
the tool is in the finger or lies where it was dropped, which must never key the tool's position
("hands_off": {"tools": ["item0"], "animations": ["itemAni0", "Drop0"]}, or a list of such
groups): the player sets every track keyed inside the
range it plays, so such a key would tear the tool out of the finger.

Names are looked up as the game does: at the asset root, then in the search folders. Besides the
names, every image, particle definition and sub-file that a generated scene or particle file
refers to must resolve, and every scene file must parse.

Every sound the sources declare is decoded as the game decodes it and measured: its peak must be
at or under -1 dBFS, it must be heard within 10 ms, its integrated loudness (BS.1770) must be the
one its kind is given (lib/sound.py), and a loop must keep its exact length and play round its seam
without a click. `--sounds` prints the measurements.

Every picture the sources declare must keep its drawing inside its border: a pixel on the
outermost row or column that is at least EDGE_ALPHA opaque is a shape cut off by its canvas, and
fails the picture unless it is declared a backdrop or a strip (`out.image(..., edge=...)`).
Exits 1 listing each problem.
"""

import argparse
import glob
import json
import os
import sys
import xml.etree.ElementTree as ET
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from lib import pcm, render, sound  # noqa: E402

SEARCH_PATHS = ("", "Armatures", "misc", "scenes", "sounds", "starsPop", "promotion")
HELD = {"visible", "image", "z"}


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


class Assets:
    def __init__(self, root):
        self.root = root
        self._docs = {}         # path -> parsed JSON: the name and reference checks share a read

    def load(self, path):
        """The parsed JSON file at path, or raises ValueError."""
        path = os.path.normpath(path)
        if path not in self._docs:
            self._docs[path] = load_json(path)
        return self._docs[path]

    def find(self, name):
        for folder in SEARCH_PATHS:
            p = os.path.join(self.root, folder, name)
            if os.path.isfile(p):
                return p
        return None

    def scene(self, name):
        """The parsed scene file, or raises ValueError."""
        p = self.find(name)
        if p is None:
            raise ValueError("scene file %r is missing" % name)
        try:
            doc = self.load(p)
        except ValueError as e:
            raise ValueError("scene file %r is not JSON: %s" % (name, e))
        if doc.get("format") != "pellavine-scene" or "root" not in doc:
            raise ValueError("scene file %r is not a scene" % name)
        return doc

    def tree(self, name, seen=()):
        """The root node with instances expanded (their sub-file's children become theirs)."""
        if name in seen:
            raise ValueError("scene file %r includes itself" % name)
        return self._expand(self.scene(name)["root"], seen + (name,))

    def _expand(self, n, seen):
        n = dict(n)
        kids = [self._expand(c, seen) for c in n.get("children", [])]
        if n.get("kind") == "instance" and "file" in n:
            try:
                kids = self.tree(n["file"], seen).get("children", []) + kids
            except ValueError:
                pass  # reported by the reference check
        n["children"] = kids
        return n


def child(n, name):
    for c in n.get("children", []):
        if c.get("name") == name:
            return c
    return None


def walk_path(root, parts):
    """(node, "") when found, else (None, the part that is missing)."""
    n = root
    for part in parts:
        n = child(n, part)
        if n is None:
            return None, part
    return n, ""


def value_at(keys, frame):
    """A track's value at a frame, interpolated linearly: enough to tell "changes" from "still"."""
    if frame <= keys[0]["frame"]:
        return keys[0]["value"]
    for a, b in zip(keys, keys[1:]):
        if a["frame"] <= frame < b["frame"]:
            if isinstance(a["value"], (bool, str)) or isinstance(b["value"], (bool, str)):
                return a["value"]
            t = (frame - a["frame"]) / (b["frame"] - a["frame"])
            if isinstance(a["value"], list):
                return [x + (y - x) * t for x, y in zip(a["value"], b["value"])]
            return a["value"] + (b["value"] - a["value"]) * t
    return keys[-1]["value"]


def animation_moves(doc, tree, anim):
    """True when some track keyed inside the animation's range, on a node the tree has, takes
    different values between its start and end or at its keyframes within the range."""
    start, end = anim["start"], anim["end"]
    for tr in doc.get("timeline", {}).get("tracks", []):
        keys = tr.get("keyframes", [])
        inside = [k for k in keys if start <= k["frame"] <= end]
        if not inside:
            continue
        path = [p for p in tr.get("node", "").split("/") if p]
        if walk_path(tree, path)[0] is None:
            continue
        seen = [value_at(keys, start), value_at(keys, end)] + [k["value"] for k in inside]
        if any(v != seen[0] for v in seen):
            return True
    return False


def check_references(assets, problems):
    """Every image, particle definition and sub-file named inside the generated files exists."""
    for p in sorted(glob.glob(os.path.join(assets.root, "**", "*"), recursive=True)):
        rel = os.path.relpath(p, assets.root)
        if p.endswith(".csb"):
            try:
                doc = assets.load(p)
            except ValueError as e:
                problems.append("%s: not JSON: %s" % (rel, e))
                continue
            if not isinstance(doc, dict) or doc.get("format") != "pellavine-scene":
                continue
            refs = []
            stack = [doc["root"]]
            while stack:
                n = stack.pop()
                stack += n.get("children", [])
                for field in ("image", "particle", "file"):
                    if field in n:
                        refs.append(n[field])
            for tr in doc.get("timeline", {}).get("tracks", []):
                if tr.get("property") == "image":
                    refs += [k["value"] for k in tr.get("keyframes", [])]
            for r in sorted(set(refs)):
                if assets.find(r) is None:
                    problems.append("%s: names %r, which is missing" % (rel, r))
        elif p.endswith(".plist"):
            try:
                d = ET.parse(p).getroot().find("dict")
                items = list(d)
                keys = {items[i].text: items[i + 1] for i in range(0, len(items) - 1, 2)}
            except (ET.ParseError, AttributeError) as e:
                problems.append("%s: not a property list: %s" % (rel, e))
                continue
            tex = keys.get("texture")
            name = tex.text if tex is not None else "particles/dot.png"
            if assets.find(name) is None:
                problems.append("%s: texture %r is missing" % (rel, name))


def check_names(assets, names, origin, problems):
    for f in names.get("files", []):
        if assets.find(f) is None:
            problems.append("%s: file %r is missing" % (origin, f))
    for scene_name, want in names.get("scenes", {}).items():
        try:
            doc = assets.scene(scene_name)
            tree = assets.tree(scene_name)
        except ValueError as e:
            problems.append("%s: %s" % (origin, e))
            continue
        for c in want.get("children", []):
            found, missing = walk_path(tree, [p for p in c.split("/") if p])
            if found is None:
                problems.append("%s: %s lacks child %r (no %r)" % (origin, scene_name, c, missing))
        for chain in want.get("chains", []):
            found, missing = walk_path(tree, chain)
            if found is None:
                problems.append("%s: %s lacks the chain %s (stops before %r)" % (
                    origin, scene_name, " > ".join(chain), missing))
        anims = {a["name"]: a for a in doc.get("timeline", {}).get("animations", [])}
        for a in want.get("animations", []):
            if a not in anims:
                problems.append("%s: %s lacks animation %r" % (origin, scene_name, a))
            elif not animation_moves(doc, tree, anims[a]):
                problems.append("%s: %s animation %r changes nothing" % (origin, scene_name, a))
        check_frames(doc, anims, want.get("frames", {}), "%s: %s" % (origin, scene_name), problems)
        check_hands_off(doc, anims, want.get("hands_off", {}), "%s: %s" % (origin, scene_name),
                        problems)


def check_frames(doc, anims, frames, where, problems):
    """Each frame the game jumps to lies inside the animation that shows it."""
    for name, listed in frames.items():
        anim = anims.get(name)
        if anim is None:
            problems.append("%s lacks animation %r for its frames" % (where, name))
            continue
        for f in listed if isinstance(listed, list) else [listed]:
            if not anim["start"] <= f <= anim["end"]:
                problems.append("%s: frame %d lies outside %r (%d-%d)" % (
                    where, f, name, anim["start"], anim["end"]))


def check_hands_off(doc, anims, rules, where, problems):
    """No animation that plays while a tool is held (or lies where it was dropped) keys the
    tool's position."""
    tracks = {(t.get("node"), t.get("property")): t.get("keyframes", [])
              for t in doc.get("timeline", {}).get("tracks", [])}
    groups = rules if isinstance(rules, list) else [rules] if rules else []
    pairs = [(tool, name) for g in groups for tool in g.get("tools", [])
             for name in g.get("animations", [])]
    for tool, name in pairs:
        anim = anims.get(name)
        if anim is None:
            problems.append("%s lacks animation %r (hands off %r)" % (where, name, tool))
            continue
        inside = [k["frame"] for k in tracks.get((tool, "position"), [])
                  if anim["start"] <= k["frame"] <= anim["end"]]
        if inside:
            problems.append("%s: %r keys the position of %r, which may be in the finger "
                            "(frame %d)" % (where, name, tool, inside[0]))


# An eighth opaque: the faint rim of a glow or the last smoothed pixel of a curve that grazes
# the border stays under it; a cut shape, its outline or its shadow is well over it.
EDGE_ALPHA = 32


def border_alphas(path):
    """The alpha values of a PNG's four borders: {"top": bytes, "bottom": …, "left": …, "right": …}."""
    with open(path, "rb") as f:
        found = render.rgba_rows(f.read())
    if found is None:
        raise ValueError("not the 8-bit RGB or RGBA the generator stores")
    _, _, rows = found
    return {"top": rows[0][3::4], "bottom": rows[-1][3::4],
            "left": bytes(r[3] for r in rows), "right": bytes(r[-1] for r in rows)}


def check_borders(assets, images, problems):
    """No declared picture is cut by its canvas unless it is a backdrop or a strip."""
    for path in sorted(images):
        if images[path].get("edge"):
            continue
        full = os.path.join(assets.root, path)
        if not os.path.isfile(full):
            problems.append("image %r is missing" % path)
            continue
        try:
            sides = border_alphas(full)
        except (OSError, ValueError, zlib.error) as e:
            problems.append("image %r cannot be read: %s" % (path, e))
            continue
        cut = ["%s (%d px)" % (side, sum(a >= EDGE_ALPHA for a in alphas))
               for side, alphas in sides.items() if max(alphas, default=0) >= EDGE_ALPHA]
        if cut:
            problems.append("image %r is cut by its border at the %s: draw it inside, or declare "
                            "it edge=\"backdrop\" or \"strip\"" % (path, ", ".join(cut)))


SEAM_LIMIT = 1.5      # a seam's step may exceed the largest step beside it by this much


def measure(chans, rate):
    if len(chans) == 2 and chans[0] == chans[1]:
        chans = chans[:1]   # a mono file, played on both sides: measured as the file
    return {"length": len(chans[0]) / rate, "samples": len(chans[0]),
            "loudness": pcm.loudness(chans, rate), "peak": pcm.db(pcm.peak(chans)),
            "start": pcm.start(chans, rate), "seam": pcm.seam_jump(chans, rate)}


def sound_problems(path, declared, m):
    """What is wrong with a measured sound, against the rules for its kind."""
    found = []
    if m["peak"] > sound.PEAK_LIMIT:
        found.append("peaks at %.2f dBFS, over %.1f" % (m["peak"], sound.PEAK_LIMIT))
    if m["start"] > sound.START_LIMIT:
        found.append("starts %.0f ms late" % (1000 * m["start"]))
    lufs = m["loudness"]
    if declared["kind"] == "effect":
        low, high = sound.EFFECT_RANGE
        if not low <= lufs <= high:
            found.append("is an effect at %.1f LUFS, outside %.1f to %.1f" % (lufs, low, high))
    elif abs(lufs - sound.LOUDNESS[declared["kind"]]) > sound.LOUDNESS_TOLERANCE:
        found.append("is %s at %.1f LUFS, not %.1f +- %.1f" % (
            declared["kind"], lufs, sound.LOUDNESS[declared["kind"]], sound.LOUDNESS_TOLERANCE))
    if declared.get("loop") is not None:
        if m["samples"] != declared["loop"]:
            found.append("loops in %d samples, not %d" % (m["samples"], declared["loop"]))
        if m["seam"] > SEAM_LIMIT:
            found.append("clicks at its loop's seam (a step %.1f times those beside it)" % m["seam"])
    return ["sound %r %s" % (path, f) for f in found]


def check_sounds(assets, declared, problems, table):
    from lib import game_decoder
    decoder = game_decoder.GameDecoder()
    try:
        for path in sorted(declared):
            full = os.path.join(assets.root, path)
            if not os.path.isfile(full):
                problems.append("sound %r is missing" % path)
                continue
            try:
                m = measure(decoder.decode(full), game_decoder.RATE)
            except ValueError as e:
                problems.append(str(e))
                continue
            problems += sound_problems(path, declared[path], m)
            table.append("%-40s %6.2f s %7.1f LUFS %6.1f dBFS %5.1f ms  %s" % (
                path, m["length"], m["loudness"], m["peak"], 1000 * m["start"],
                declared[path]["kind"] + (" loop" if declared[path].get("loop") else "")))
    finally:
        decoder.close()


def main(argv=None):
    here = HERE
    ap = argparse.ArgumentParser(description="Checks the generated asset tree.")
    ap.add_argument("--assets", required=True)
    ap.add_argument("--names", default=os.path.join(here, "names"))
    ap.add_argument("--sources", default=here, help="the sources whose sounds are measured")
    ap.add_argument("--sounds", action="store_true", help="print every sound's measurements")
    args = ap.parse_args(argv)
    if not os.path.isdir(args.assets):
        print("asset check: no asset tree at %s" % args.assets)
        return 1
    assets = Assets(args.assets)
    problems = []
    files = sorted(glob.glob(os.path.join(args.names, "*.json")))
    for nf in files:
        origin = os.path.basename(nf)
        try:
            names = load_json(nf)
        except ValueError as e:
            problems.append("%s: not JSON: %s" % (origin, e))
            continue
        check_names(assets, names, origin, problems)
    check_references(assets, problems)
    import build
    items = build.collect(args.sources)
    table = []
    check_borders(assets, {p: it.inputs for p, it in items.items() if it.kind == "image"},
                  problems)
    check_sounds(assets, {p: it.inputs for p, it in items.items() if it.kind == "sound"},
                 problems, table)
    if args.sounds:
        for line in table:
            print("asset check: " + line)
    for p in problems:
        print("asset check: " + p)
    print("asset check: %d names files, %d problems" % (len(files), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
