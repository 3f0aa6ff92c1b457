"""What a source module declares: the files it wants in the runtime tree.

Every module under assets/art, assets/scenes, assets/particles and assets/sounds defines
`build(out)` and calls these methods; the generator hashes each declaration and makes only what
changed. Paths are relative to the asset root ("misc/home.png", "sounds/bg.mp3").
"""

import hashlib
import json
import posixpath

from . import particles as particles_mod


EDGES = (None, "backdrop", "strip")     # what a picture may be that meets its border


class Output:
    """One file to make: `inputs` is everything it depends on, `tools` the tools that make it."""

    def __init__(self, path, kind, inputs, tools, origin):
        self.path, self.kind, self.inputs, self.tools, self.origin = path, kind, inputs, tools, origin

    def key(self, tool_versions):
        blob = json.dumps([self.kind, self.inputs, [tool_versions[t] for t in self.tools]],
                          sort_keys=True)
        return hashlib.sha256(blob.encode("utf-8")).hexdigest()


class Outputs:
    def __init__(self):
        self.items = {}
        self.origin = "?"

    def _put(self, path, kind, inputs, tools=()):
        norm = posixpath.normpath(path)
        if norm != path or path.startswith(("/", "../")) or path in (".", ""):
            raise ValueError("%s: output path %r must be a plain relative path" % (self.origin, path))
        if path in self.items:
            old = self.items[path]
            if old.kind == kind and old.inputs == inputs:
                return          # shared art declared again by another file: one output
            raise ValueError("%s: %r is already made by %s" % (self.origin, path,
                                                                self.items[path].origin))
        self.items[path] = Output(path, kind, inputs, tuple(tools), self.origin)

    def image(self, path, svg_text, size, edge=None):
        """A PNG rendered from SVG text at size (w, h) pixels.

        A drawing must lie inside its picture: the asset check fails one whose opaque pixels
        reach the border, since that is a shape cut off by its canvas. Only a picture meant to
        meet its edges says so with `edge`: "backdrop" (a wall, a floor, a shade, a card that
        fills its place on the screen) or "strip" (a piece that runs on into another one or
        off the screen: a bar, a ribbon, a neck, a stream)."""
        w, h = size
        if not path.endswith(".png") or w <= 0 or h <= 0:
            raise ValueError("%s: image %r needs a .png name and a positive size" % (self.origin, path))
        if edge not in EDGES:
            raise ValueError("%s: image %r: edge must be one of %s" % (
                self.origin, path, ", ".join(e for e in EDGES if e)))
        inputs = {"svg": svg_text, "w": int(w), "h": int(h)}
        if edge:
            inputs["edge"] = edge
        self._put(path, "image", inputs, ["rsvg-convert"])

    def scene(self, path, sc):
        """A scene file from a lib.scene.Scene."""
        missing = sc.check_tracks()
        if missing:
            raise ValueError("%s: %s has tracks on nodes it lacks: %s" % (self.origin, path, missing))
        self.text(path, sc.text())

    def particle(self, path, em):
        """A particle definition from lib.particles.emitter(...)."""
        if not isinstance(em, particles_mod.Emitter):
            raise TypeError("%s: %r needs an emitter" % (self.origin, path))
        self.text(path, em.text())

    def sound(self, path, snd):
        """An mp3 made by a lib.sound.Sound recipe; its kind, loudness and loop length are kept
        for the asset check, which measures the sound against them."""
        from . import sound as sound_mod
        recipe = snd.recipe()
        self._put(path, "sound", {"recipe": recipe, "kind": snd.kind, "loudness": snd.loudness,
                                  "loop": snd.loop_samples()}, sound_mod.tools(recipe))

    def text(self, path, text):
        self._put(path, "text", {"text": text})
