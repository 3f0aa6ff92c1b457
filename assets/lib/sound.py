"""Sound recipes: speech (espeak-ng), synthesised tones and tunes (sox), encoded by lame.

A Sound is a mix of parts, each placed at a time offset:

    s = Sound()
    s.add(notes("C5:0.5 E5:0.5 G5:1", tempo=150, wave="pluck"), at=0.0)
    s.add(speech("Well done!", pitch=70), at=0.4)
    out.sound("sounds/congradulation.mp3", s)

A recipe is only a list of command lines, so its text is what the generator hashes: a sound is
rebuilt when its recipe or a tool's version changes, never otherwise (sounds are the slow part).
Command arguments may hold "{tmp}" (a scratch folder) and "{out}" (the mp3 to write).
"""

import math
import re
import shlex
import subprocess

RATE = 44100
SOX_WAV = ["-r", str(RATE), "-c", "1", "-b", "16"]
# sox dithers and makes noise from a random seed unless repeatable: the same recipe must make
# the same bytes, so that a build can be compared with the one before it
SOX = ["sox", "-R"]
NOTE_RE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(note):
    """Frequency of a note name ("A4" = 440, "C#5", "Bb3") or a number."""
    if isinstance(note, (int, float)):
        return float(note)
    m = NOTE_RE.match(note)
    if not m:
        raise ValueError("bad note %r" % note)
    n = SEMITONES[m.group(1).upper()] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    n += (int(m.group(3)) - 4) * 12
    return 440.0 * 2 ** (n / 12.0)


def _f(x):
    return ("%.6f" % x).rstrip("0").rstrip(".")


class Part:
    """Something that writes one mono wav: a list of commands with "{dst}" and "{pfx}" slots."""

    def __init__(self, commands):
        self._commands = commands

    def commands(self, dst, pfx):
        return [[a.replace("{dst}", dst).replace("{pfx}", pfx) for a in c] for c in self._commands]


def tone(duration, *voices, effects=""):
    """A sox synth of several simultaneous voices: tone(0.3, ("sine", "C5"), ("sine", "E5")).
    `effects` is sox effect text appended to the command ("fade q 0 0.3 0.25 gain -6")."""
    argv = SOX + ["-n"] + SOX_WAV + ["{dst}", "synth", _f(duration)]
    for wave, note in voices:
        # a note name, a frequency, or sox's own text such as a sweep "600:1500"
        if isinstance(note, str) and not NOTE_RE.match(note):
            argv += [wave, note]
        else:
            argv += [wave, _f(freq(note)) if note is not None else ""]
    argv = [a for a in argv if a != ""]
    return Part([argv + shlex.split(effects)])


def noise(duration, color="whitenoise", effects=""):
    return Part([SOX + ["-n"] + SOX_WAV + ["{dst}", "synth", _f(duration), color]
                 + shlex.split(effects)])


class Instrument:
    """How one voice of a tune sounds: sox waveforms stacked as harmonics, with an envelope."""

    def __init__(self, waves=(("sine", 1.0),), attack=0.005, release=0.12, gain=0.0, effects=""):
        self.waves, self.attack, self.release = waves, attack, release
        self.gain, self.effects = gain, effects


PIANO = Instrument((("triangle", 1.0), ("sine", 2.0)), attack=0.004, release=0.25)
PLUCK = Instrument((("pluck", 1.0),), attack=0.002, release=0.2)
BELL = Instrument((("sine", 1.0), ("sine", 2.0), ("sine", 3.0)), attack=0.002, release=0.4)
SOFT = Instrument((("sine", 1.0),), attack=0.02, release=0.2)


def notes(seq, tempo=120, instrument=PIANO, effects=""):
    """A line of notes: "C5:1 E5:0.5 -:0.5 C4+E4+G4:2" — note (or "+"-joined chord, or "-" for
    rest) and its length in beats. Lengths are exact at the sample, so tunes stay on their grid."""
    beat = 60.0 / tempo
    made, order, cmds = {}, [], []
    for tok in seq.split():
        name, _, beats = tok.partition(":")
        samples = round(float(beats or 1) * beat * RATE)
        key = (name, samples)
        if key not in made:
            f = "{pfx}n%d.wav" % len(made)
            made[key] = f
            cmds.append(_note_cmd(name, samples, instrument, f))
        order.append(made[key])
    # sox concatenates its inputs in order; a long line is done in chunks to keep argv short
    chunk, parts = 200, []
    for i in range(0, len(order), chunk):
        c = "{pfx}c%d.wav" % (i // chunk)
        cmds.append(SOX + order[i:i + chunk] + SOX_WAV + [c])
        parts.append(c)
    cmds.append(SOX + parts + SOX_WAV + ["{dst}"] + shlex.split(effects))
    return Part(cmds)


def _note_cmd(name, samples, ins, dst):
    dur = samples / RATE
    if name == "-":
        return SOX + ["-n"] + SOX_WAV + [dst, "trim", "0", "%ds" % samples]
    argv = SOX + ["-n"] + SOX_WAV + [dst, "synth", "%ds" % samples]
    for note in name.split("+"):
        for wave, harmonic in ins.waves:
            argv += [wave, _f(freq(note) * harmonic)]
    release = min(ins.release, dur * 0.6)
    argv += ["fade", "q", _f(ins.attack), "%ds" % samples, _f(release)]
    if ins.gain:
        argv += ["gain", _f(ins.gain)]
    return argv + shlex.split(ins.effects)


def speech(text, voice="en-us+f3", speed=150, pitch=60, effects=""):
    """espeak-ng saying the text, brought to the common rate."""
    return Part([["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch), "-w",
                  "{pfx}raw.wav", text],
                 SOX + ["{pfx}raw.wav"] + SOX_WAV + ["{dst}"] + shlex.split(effects)])


class Sound:
    """A mix of parts. `length` cuts the mix to an exact number of seconds (for loops); the ends
    are faded by `edge` seconds so that the sound starts and stops at silence, without a click."""

    def __init__(self, length=None, edge=0.005, bitrate=128, level=-1.0):
        self.parts, self.length, self.edge = [], length, edge
        self.bitrate, self.level = bitrate, level

    def add(self, part, at=0.0, gain=0.0):
        self.parts.append((part, at, gain))
        return self

    def recipe(self):
        if not self.parts:
            raise ValueError("a sound needs at least one part")
        cmds, mixed = [], []
        for i, (part, at, gain) in enumerate(self.parts):
            raw, placed = "{tmp}/p%d.wav" % i, "{tmp}/q%d.wav" % i
            cmds += part.commands(raw, "{tmp}/p%d_" % i)
            cmds.append(SOX + [raw] + SOX_WAV + [placed, "pad", "%ds" % round(at * RATE),
                                                  "gain", _f(gain)])
            mixed.append(placed)
        mix = SOX + ["-m"] + mixed if len(mixed) > 1 else SOX + mixed
        tail = []
        if self.length is not None:
            # pad first so that a short mix still fills the loop exactly
            tail += ["pad", "0", _f(self.length), "trim", "0", "%ds" % round(self.length * RATE)]
        tail += ["norm", _f(self.level), "fade", "q", _f(self.edge), "-0", _f(self.edge)]
        cmds.append(mix + SOX_WAV + ["{tmp}/final.wav"] + tail)
        cmds.append(["lame", "--quiet", "-b", str(self.bitrate), "--resample", "44.1",
                     "{tmp}/final.wav", "{out}"])
        return cmds


def run_recipe(cmds, tmp, out):
    for c in cmds:
        argv = [a.replace("{tmp}", tmp).replace("{out}", out) for a in c]
        r = subprocess.run(argv, capture_output=True)
        if r.returncode != 0:
            raise RuntimeError("%s failed: %s" % (" ".join(shlex.quote(a) for a in argv),
                                                  r.stderr.decode(errors="replace").strip()))


assert math.isclose(freq("A4"), 440.0) and round(freq("C4"), 2) == 261.63
