"""The generator's incremental build and the asset check, on small trees made here."""

import array
import contextlib
import io
import json
import math
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import build  # noqa: E402
import check  # noqa: E402
from lib import pcm, sound  # noqa: E402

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
        return run(check.main, ["--assets", self.tmp.name, "--names", self.names,
                                "--sources", self.names])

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


BORDER_MODULE = '''
from lib import svg as S
def build(out):
    out.image("misc/inside.png", S.doc(20, 20, S.circle(10, 10, 7)), (20, 20))
    out.image("misc/grazed.png", S.doc(20, 20, S.circle(10, 10, 9.6, stroke=None, opacity=0.1)),
              (20, 20))
    out.image("misc/cut.png", S.doc(20, 20, S.circle(16, 10, 7)), (20, 20))
    out.image("misc/wall.png", S.doc(20, 20, S.rect(0, 0, 20, 20)), (20, 20), edge="backdrop")
    out.image("misc/bar.png", S.doc(20, 6, S.rect(0, 0, 20, 6)), (20, 6), edge="strip")
'''


class BorderCheck(unittest.TestCase):
    """A drawing that reaches its picture's border is cut, unless it is meant to be."""

    def test_only_a_cut_sprite_fails_and_a_backdrop_or_strip_may_fill_its_picture(self):
        with tempfile.TemporaryDirectory() as root:
            src, out, names = (os.path.join(root, d) for d in ("src", "out", "names"))
            os.makedirs(os.path.join(src, "art"))
            os.makedirs(names)
            with open(os.path.join(src, "art", "a.py"), "w") as f:
                f.write(BORDER_MODULE)
            self.assertEqual(run(build.main, ["--out", out, "--sources", src])[0], 0)
            rc, text = run(check.main, ["--assets", out, "--sources", src, "--names", names])
        self.assertEqual(rc, 1)
        self.assertIn("'misc/cut.png' is cut by its border at the right", text)
        for fine in ("inside", "grazed", "wall", "bar"):
            self.assertNotIn("misc/%s.png" % fine, text)
        self.assertIn("1 problems", text)

    def test_an_unknown_kind_of_edge_is_refused(self):
        with self.assertRaisesRegex(ValueError, "edge must be one of backdrop, strip"):
            build.outputs_mod.Outputs().image("a.png", "<svg/>", (4, 4), edge="frame")


SOUND_MODULE = '''
from lib.sound import Sound, noise, tone
def build(out):
    out.sound("sounds/beep.mp3", Sound("effect").add(tone(0.3, ("sine", "A5"))))
    out.sound("sounds/late.mp3", Sound("effect").add(tone(0.3, ("sine", "A5")), at=0.05))
    out.sound("sounds/hum.mp3", Sound("music", length=0.5).add(tone(0.6, ("sine", 440))))
    out.sound("sounds/round.mp3", Sound("music", length=0.5).add(tone(0.6, ("sine", 441.7))))
    out.sound("sounds/loud.mp3", Sound("voice").add(noise(0.5)))
    out.sound("sounds/gone.mp3", Sound("effect").add(tone(0.2, ("sine", "C5"))))
'''


class SoundCheck(unittest.TestCase):
    """Sounds built by real recipes, some then spoilt, measured by the check."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        root = cls.tmp.name
        cls.src, cls.out = os.path.join(root, "src"), os.path.join(root, "out")
        os.makedirs(os.path.join(cls.src, "sounds"))
        with open(os.path.join(cls.src, "sounds", "s.py"), "w") as f:
            f.write(SOUND_MODULE)
        rc, text = run(build.main, ["--out", cls.out, "--sources", cls.src])
        assert rc == 0, text
        spoil = [("sounds/loud.mp3", ["synth", "0.5", "square", "300", "gain", "-0.1"]),
                 ("sounds/hum.mp3", ["synth", "0.45", "sine", "441.7"])]
        for path, synth in spoil:
            wav = os.path.join(root, "bad.wav")
            subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", wav] + synth,
                           check=True)
            subprocess.run(["lame", "--quiet", wav, os.path.join(cls.out, path)], check=True)
        os.remove(os.path.join(cls.out, "sounds", "gone.mp3"))
        os.makedirs(os.path.join(root, "names"))
        cls.rc, cls.text = run(check.main, ["--assets", cls.out, "--sources", cls.src, "--sounds",
                                            "--names", os.path.join(root, "names")])

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_each_broken_rule_is_reported_and_a_good_sound_passes(self):
        self.assertEqual(self.rc, 1)
        for needle in ("'sounds/late.mp3' starts 50 ms late", "'sounds/loud.mp3' peaks at",
                       "'sounds/loud.mp3' is voice at", "'sounds/hum.mp3' clicks at its loop's seam",
                       "'sounds/hum.mp3' loops in", "'sounds/gone.mp3' is missing"):
            self.assertIn(needle, self.text)
        for good in ("beep", "round"):
            self.assertNotIn("sound 'sounds/%s.mp3'" % good, self.text)
        self.assertRegex(self.text, r"sounds/beep.mp3 +0.30 s +-21.0 LUFS")


class VoiceLift(unittest.TestCase):
    """A voice lifted in pitch keeps its length and its formant; the soft trim starts it at once."""
    RATE = 16000

    def voice(self, period=80, formant=1000.0, seconds=0.5):
        """A pulse train (200 Hz) through one resonance: a vowel with one formant."""
        n = int(seconds * self.RATE)
        ring = [math.exp(-t / 40.0) * math.sin(2 * math.pi * formant * t / self.RATE) for t in range(200)]
        x = [0.0] * n
        for p in range(0, n - 200, period):
            for t, v in enumerate(ring):
                x[p + t] += 0.5 * v
        return array.array("d", x)

    @staticmethod
    def energy(x, freq, rate):
        w = 2 * math.pi * freq / rate
        re = sum(v * math.cos(w * i) for i, v in enumerate(x))
        im = sum(v * math.sin(w * i) for i, v in enumerate(x))
        return re * re + im * im

    def test_the_pitch_rises_and_the_formant_stays(self):
        x = self.voice()
        y = pcm.lift_pitch(x, self.RATE, 250)
        self.assertEqual(len(y), len(x))
        mid = y[2000:6000]
        lag = max(range(50, 100), key=lambda k: sum(a * b for a, b in zip(mid, mid[k:])))
        self.assertAlmostEqual(lag, 80 / 2 ** (250 / 1200), delta=1.5)      # 200 Hz -> 231 Hz
        f0 = self.RATE / lag
        # the harmonic nearest the 1000 Hz formant stays the strongest: a shift that moved the
        # formant with the pitch would make the next one up stronger
        self.assertGreater(self.energy(mid, 4 * f0, self.RATE), self.energy(mid, 5 * f0, self.RATE))

    def test_the_soft_trim_keeps_a_little_onset_before_the_line_is_loud(self):
        quiet = [0.0] * 800 + [0.001] * 800 + [0.5] * 100
        trimmed = pcm.trim_lead([array.array("d", quiet)], self.RATE, 0.005)[0]
        self.assertEqual(len(trimmed), 80 + 100)
        self.assertAlmostEqual(pcm.start([trimmed], self.RATE), 0.005, places=3)


class Meter(unittest.TestCase):
    RATE = 44100

    def sine(self, seconds, amplitude, hz=997):
        n = round(seconds * self.RATE)
        return array.array("d", (amplitude * math.sin(2 * math.pi * hz * i / self.RATE)
                                 for i in range(n)))

    def test_a_full_scale_997_hz_tone_reads_minus_3_lufs_and_silence_is_gated_out(self):
        tone = self.sine(3.0, 1.0)
        self.assertAlmostEqual(pcm.loudness([tone], self.RATE), -3.01, delta=0.05)
        # ten seconds of silence would read 10 dB lower ungated; only the blocks that straddle
        # the tone's start take a little off
        padded = array.array("d", bytes(8 * self.RATE * 10)) + tone
        self.assertAlmostEqual(pcm.loudness([padded], self.RATE), -3.01, delta=0.3)
        self.assertAlmostEqual(pcm.loudness([self.sine(0.1, 0.1)], self.RATE), -23.0, delta=0.2)

    def test_levelling_meets_the_loudness_under_the_ceiling_without_a_step(self):
        x = self.sine(1.0, 0.05)
        for i in range(20000, 21000):
            x[i] *= 12     # a burst far over what the target allows
        y = pcm.level([x], self.RATE, -12.0, -2.0)[0]
        self.assertLessEqual(pcm.db(pcm.peak([y])), -2.0 + 1e-6)
        self.assertAlmostEqual(pcm.loudness([y], self.RATE), -12.0, delta=0.1)
        gain = [b / a if abs(a) > 0.02 else None for a, b in zip(x, y)]
        steps = [abs(q - p) for p, q in zip(gain, gain[1:]) if p is not None and q is not None]
        self.assertLess(max(steps) / max(g for g in gain if g is not None), 0.01)

    def test_a_closed_loop_runs_round_its_seam_and_keeps_or_fades_its_start(self):
        x = self.sine(0.6, 0.5, hz=441.7)        # not a whole number of periods in 0.5 s
        n, xfade = round(0.5 * self.RATE), round(0.05 * self.RATE)
        self.assertGreater(pcm.seam_jump([x[:n]], self.RATE), 2)
        looped = pcm.close_loop([x], n, xfade)
        self.assertLess(pcm.seam_jump(looped, self.RATE), 1.2)
        event = array.array("d", [0.5] * 10) + array.array("d", bytes(8 * (n + xfade - 10)))
        self.assertEqual(pcm.close_loop([event], n, xfade, fade_in=False)[0][0], 0.5)
        self.assertLess(pcm.close_loop([event], n, xfade)[0][0], 0.01)


if __name__ == "__main__":
    unittest.main()
