#!/usr/bin/env python3
"""The asset generator: turns the text sources of assets/ into the runtime asset tree.

    build.py --out DIR [--jobs N] [--force] [--only SUBSTRING]

Sources, all found by walking their folders (a new file is picked up without touching this one):
  art/, scenes/, particles/, sounds/   Python modules defining build(out) (see lib/outputs.py)
  art/**/NAME.svg                      hand-written SVG, rendered at its own size to NAME.png
                                       at the same relative path ("art/misc/x.svg" -> "misc/x.png")
  particles/**/NAME.plist              hand-written particle definitions, copied to particles/

Every output's inputs (its SVG, recipe or text, plus the versions of the tools that make it) are
hashed into OUT/.manifest.json; an output whose hash is unchanged and whose file exists is left
alone, so a second build makes nothing. Outputs the sources no longer declare are removed.
"""

import argparse
import concurrent.futures
import importlib.util
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from lib import outputs as outputs_mod  # noqa: E402
from lib import render, sound  # noqa: E402

SOURCE_DIRS = ("art", "scenes", "particles", "sounds")
MANIFEST = ".manifest.json"
TOOL_VERSION_COMMANDS = {"rsvg-convert": ["rsvg-convert", "--version"],
                         "sox": ["sox", "--version"], "lame": ["lame", "--version"],
                         "text2wave": ["festival", "--version"], "abc2midi": ["abc2midi", "-ver"],
                         "fluidsynth": ["fluidsynth", "--version"]}


def tool_version(tool):
    if tool == "pcm":
        return sound.pcm_version()
    if tool == "soundfont":
        try:
            return "%d bytes" % os.path.getsize(sound.SOUNDFONT)
        except OSError:
            return "missing"
    try:
        r = subprocess.run(TOOL_VERSION_COMMANDS[tool], capture_output=True, text=True)
        return (r.stdout or r.stderr).strip().splitlines()[0]
    except (OSError, IndexError):
        return "missing"


def load_module(path):
    name = "asset_src_" + os.path.relpath(path, HERE).replace(os.sep, "_").replace(".", "_")
    found = importlib.util.spec_from_file_location(name, path)
    mod = importlib.util.module_from_spec(found)
    found.loader.exec_module(mod)
    return mod


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def svg_size(text, path):
    import xml.etree.ElementTree as ET
    root = ET.fromstring(text)
    try:
        return int(float(root.get("width"))), int(float(root.get("height")))
    except (TypeError, ValueError):
        raise ValueError("%s: hand-written SVG needs numeric width and height" % path)


def collect(src=HERE):
    out = outputs_mod.Outputs()
    for folder in SOURCE_DIRS:
        base = os.path.join(src, folder)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames[:] = sorted(d for d in dirnames if not d.startswith(("_", ".")))
            for fn in sorted(filenames):
                full = os.path.join(dirpath, fn)
                rel = os.path.relpath(full, base).replace(os.sep, "/")
                out.origin = os.path.relpath(full, src)
                if fn.endswith(".py") and not fn.startswith("_"):
                    mod = load_module(full)
                    if not hasattr(mod, "build"):
                        raise ValueError("%s defines no build(out)" % out.origin)
                    mod.build(out)
                elif fn.endswith(".svg") and folder == "art":
                    text = read_text(full)
                    out.image(rel[:-4] + ".png", text, svg_size(text, out.origin))
                elif fn.endswith(".plist") and folder == "particles":
                    out.text("particles/" + rel, read_text(full))
    return out.items


def make(item, dest):
    """Writes one output to dest atomically (a half-written file never looks done)."""
    os.makedirs(os.path.dirname(dest) or ".", exist_ok=True)
    tmp_dir = tempfile.mkdtemp(prefix="asset-", dir=os.path.dirname(dest))
    try:
        tmp_out = os.path.join(tmp_dir, "out" + os.path.splitext(dest)[1])
        if item.kind == "image":
            render.svg_to_png(item.inputs["svg"], tmp_out, item.inputs["w"], item.inputs["h"])
        elif item.kind == "sound":
            sound.run_recipe(item.inputs["recipe"], tmp_dir, tmp_out)
        else:
            with open(tmp_out, "w", encoding="utf-8") as f:
                f.write(item.inputs["text"])
        os.replace(tmp_out, dest)
    finally:
        shutil.rmtree(tmp_dir, ignore_errors=True)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--force", action="store_true", help="remake every output")
    ap.add_argument("--only", help="make only outputs whose path contains this text")
    ap.add_argument("--sources", default=HERE, help=argparse.SUPPRESS)  # for the tools' own tests
    args = ap.parse_args(argv)

    try:
        items = collect(os.path.abspath(args.sources))
    except Exception as e:  # a broken source must stop the build with its name, not a trace dump
        print("assets: error in sources: %s" % e, file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    manifest_path = os.path.join(args.out, MANIFEST)
    try:
        with open(manifest_path, encoding="utf-8") as f:
            manifest = json.load(f)
    except (OSError, ValueError):
        manifest = {}

    tools = sorted({t for it in items.values() for t in it.tools})
    versions = {t: tool_version(t) for t in tools}
    if "rsvg-convert" in versions:  # how the pictures are stored is part of how they are made
        versions["rsvg-convert"] += " " + render.STORED_AS
    keys = {p: it.key(versions) for p, it in items.items()}

    for path in sorted(set(manifest) - set(items)):
        try:
            os.remove(os.path.join(args.out, path))
        except FileNotFoundError:
            pass
        del manifest[path]

    todo = [p for p in sorted(items)
            if (args.only is None or args.only in p)
            and (args.force or manifest.get(p) != keys[p]
                 or not os.path.exists(os.path.join(args.out, p)))]
    skipped = len(items) - len(todo)
    # Sounds first: they are the slow part, so the images fill the pool around them.
    todo.sort(key=lambda p: items[p].kind != "sound")

    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(make, items[p], os.path.join(args.out, p)): p for p in todo}
        for fut in concurrent.futures.as_completed(futures):
            p = futures[fut]
            try:
                fut.result()
                manifest[p] = keys[p]
            except Exception as e:
                manifest.pop(p, None)
                failures.append("%s (from %s): %s" % (p, items[p].origin, e))

    tmp_manifest = manifest_path + ".tmp"
    with open(tmp_manifest, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(manifest.items())), f, indent=0)
    os.replace(tmp_manifest, manifest_path)

    for msg in sorted(failures):
        print("assets: FAILED %s" % msg, file=sys.stderr)
    print("assets: %d generated, %d up to date%s" % (
        len(todo) - len(failures), skipped, ", %d failed" % len(failures) if failures else ""))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
