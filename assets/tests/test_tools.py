"""The generator's incremental build and the asset check, on small trees made here."""

import contextlib
import io
import json
import os
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import build  # noqa: E402
import check  # noqa: E402

IMAGE_MODULE = '''
from lib import svg as S
def build(out):
    out.image("misc/a.png", S.doc(10, 10, S.circle(5, 5, {r})), (10, 10))
    out.text("x.txt", "x")
'''


def write_json(path, value):
    with open(path, "w") as f:
        json.dump(value, f)


def run(fn, argv):
    buf = io.StringIO()
    with contextlib.redirect_stdout(buf), contextlib.redirect_stderr(buf):
        rc = fn(argv)
    return rc, buf.getvalue()


class IncrementalBuild(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.tmp.name, "src")
        self.out = os.path.join(self.tmp.name, "out")
        os.makedirs(os.path.join(self.src, "art"))

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, rel, text):
        with open(os.path.join(self.src, rel), "w") as f:
            f.write(textwrap.dedent(text))

    def build(self):
        return run(build.main, ["--out", self.out, "--sources", self.src, "--jobs", "2"])

    def test_only_changed_outputs_are_remade_and_dropped_ones_removed(self):
        self.write("art/a.py", IMAGE_MODULE.format(r=3))
        self.assertEqual(self.build(), (0, "assets: 2 generated, 0 up to date\n"))
        self.assertEqual(self.build(), (0, "assets: 0 generated, 2 up to date\n"))
        self.write("art/a.py", IMAGE_MODULE.format(r=4))
        self.assertEqual(self.build(), (0, "assets: 1 generated, 1 up to date\n"))
        os.remove(os.path.join(self.out, "x.txt"))
        self.assertEqual(self.build(), (0, "assets: 1 generated, 1 up to date\n"))
        os.remove(os.path.join(self.src, "art/a.py"))
        self.assertEqual(self.build(), (0, "assets: 0 generated, 0 up to date\n"))
        self.assertFalse(os.path.exists(os.path.join(self.out, "misc/a.png")))

    def test_conflicting_and_broken_sources_fail_with_their_names(self):
        self.write("art/a.py", 'def build(out):\n    out.text("x.txt", "a")\n')
        self.write("art/b.py", 'def build(out):\n    out.text("x.txt", "b")\n')
        rc, text = self.build()
        self.assertEqual(rc, 1)
        self.assertIn("art/a.py", text)
        self.write("art/b.py", 'def build(out):\n    out.text("../x.txt", "b")\n')
        rc, text = self.build()
        self.assertEqual(rc, 1)
        self.assertIn("plain relative path", text)


class AssetCheck(unittest.TestCase):
    SCENE = {
        "format": "pellavine-scene", "version": 1,
        "root": {"name": "S", "children": [
            {"name": "Girl", "children": [{"name": "MainBone", "children": [
                {"name": "pic", "kind": "sprite", "image": "misc/a.png"}]}]},
            {"name": "sub", "kind": "instance", "file": "Sub.csb"}]},
        "timeline": {"fps": 60, "duration": 60, "animations": [
            {"name": "Moves", "start": 0, "end": 30}, {"name": "Still", "start": 31, "end": 39},
            {"name": "Elsewhere", "start": 40, "end": 60}],
            "tracks": [{"node": "Girl/MainBone", "property": "rotation", "keyframes": [
                {"frame": 0, "value": 0}, {"frame": 15, "value": 10}, {"frame": 30, "value": 0}]},
                {"node": "Girl", "property": "opacity", "keyframes": [
                    {"frame": 32, "value": 255}, {"frame": 38, "value": 255}]},
                {"node": "Gone", "property": "rotation", "keyframes": [
                    {"frame": 40, "value": 0}, {"frame": 60, "value": 90}]}]}}
    SUB = {"format": "pellavine-scene", "version": 1,
           "root": {"name": "Sub", "children": [{"name": "eye"}]}}

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        root = self.tmp.name
        os.makedirs(os.path.join(root, "scenes"))
        os.makedirs(os.path.join(root, "misc"))
        write_json(os.path.join(root, "scenes", "S.csb"), self.SCENE)
        write_json(os.path.join(root, "Sub.csb"), self.SUB)
        open(os.path.join(root, "misc", "a.png"), "wb").close()
        self.names = os.path.join(root, "names")
        os.makedirs(self.names)

    def tearDown(self):
        self.tmp.cleanup()

    def check(self, names):
        write_json(os.path.join(self.names, "t.json"), names)
        return run(check.main, ["--assets", self.tmp.name, "--names", self.names])

    def test_names_that_are_present_pass(self):
        rc, text = self.check({"files": ["a.png", "S.csb"], "scenes": {"S.csb": {
            "children": ["Girl/MainBone/pic", "sub/eye"], "chains": [["Girl", "MainBone"]],
            "animations": ["Moves"]}}})
        self.assertEqual(rc, 0, text)

    def test_each_kind_of_missing_name_is_reported(self):
        rc, text = self.check({"files": ["b.png"], "scenes": {
            "S.csb": {"children": ["sub/nose"], "chains": [["Girl", "BodyBone"]],
                      "animations": ["Still", "Elsewhere", "Absent"]},
            "Nope.csb": {}}})
        self.assertEqual(rc, 1)
        for needle in ("'b.png' is missing", "lacks child 'sub/nose'", "stops before 'BodyBone'",
                       "'Still' changes nothing", "'Elsewhere' changes nothing",
                       "lacks animation 'Absent'", "'Nope.csb' is missing"):
            self.assertIn(needle, text)

    def test_jump_frames_lie_inside_their_animations(self):
        ok = {"S.csb": {"frames": {"Moves": [0, 30], "Still": 35}}}
        self.assertEqual(self.check({"scenes": ok})[0], 0)
        rc, text = self.check({"scenes": {"S.csb": {"frames": {"Moves": [31], "Absent": [1]}}}})
        self.assertEqual(rc, 1)
        self.assertIn("frame 31 lies outside 'Moves' (0-30)", text)
        self.assertIn("lacks animation 'Absent' for its frames", text)

    def test_an_animation_playing_while_a_tool_is_held_never_keys_its_position(self):
        # "Girl" is keyed (opacity) inside "Still" but not moved; "Girl/MainBone" only turns
        still = {"tools": ["Girl", "Girl/MainBone"], "animations": ["Still", "Moves"]}
        self.assertEqual(self.check({"scenes": {"S.csb": {"hands_off": still}}})[0], 0)
        scene = json.loads(json.dumps(self.SCENE))
        scene["timeline"]["tracks"].append({"node": "Girl", "property": "position", "keyframes": [
            {"frame": 20, "value": [0, 0]}, {"frame": 50, "value": [9, 9]}]})
        write_json(os.path.join(self.tmp.name, "scenes", "S.csb"), scene)
        rc, text = self.check({"scenes": {"S.csb": {"hands_off": [still]}}})
        self.assertEqual(rc, 1)
        self.assertIn("'Moves' keys the position of 'Girl', which may be in the finger (frame 20)",
                      text)
        self.assertNotIn("'Still' keys", text)

    def test_a_scene_naming_a_missing_picture_fails(self):
        os.remove(os.path.join(self.tmp.name, "misc", "a.png"))
        rc, text = self.check({})
        self.assertEqual(rc, 1)
        self.assertIn("names 'misc/a.png', which is missing", text)


if __name__ == "__main__":
    unittest.main()
