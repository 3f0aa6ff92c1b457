"""Sound recipes: voices (Festival), tunes written as notes (abcmidi + FluidSynth), synthesised
tones and noises (sox), levelled by our own loudness meter and encoded by lame.

A Sound is a mix of parts, each placed at a time offset, and says what kind of sound it is, which
sets its loudness (`LOUDNESS`; an effect gives its own, below the voices):

    s = Sound("voice")
    s.add(notes("C5:0.5 E5:0.5 G5:1", tempo=150, instrument=BELL), gain=-8)
    s.add(voice("Well done!"), at=0.4)
    out.sound("sounds/congradulation.mp3", s)

A recipe is only a list of command lines, so its text is what the generator hashes: a sound is
rebuilt when its recipe or a tool's version changes, never otherwise (sounds are the slow part).
Command arguments may hold "{tmp}" (a scratch folder) and "{out}" (the mp3 to write). A command
whose first word starts with "@" is a step of our own (`STEPS`), run in this process.
"""

import math
import os
import re
import shlex
import subprocess
import sys

from . import pcm

RATE = 44100
SOX_WAV = ["-r", str(RATE), "-c", "1", "-b", "16"]
# sox dithers and makes noise from a random seed unless repeatable: the same recipe must make
# the same bytes, so that a build can be compared with the one before it
SOX = ["sox", "-R"]
NOTE_RE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

# One loudness for what carries the game (integrated, BS.1770); effects sit below it by ear.
LOUDNESS = {"voice": -16.0, "music": -16.0}
EFFECT_LOUDNESS = -21.0
EFFECT_RANGE = (-30.0, -17.5)      # an effect's own loudness must lie in here
LOUDNESS_TOLERANCE = 1.5
# The decoded mp3 must peak at or under PEAK_LIMIT; the encoder overshoots a little, so the
# levelled wav is held lower.
PEAK_LIMIT = -1.0
PEAK_CEILING = -2.0
ENCODER_LOSS = 0.45                # dB of loudness that lame at 128 kbps takes away
START_LIMIT = 0.010                # seconds before a sound is heard
LOOP_XFADE = 0.05                  # seconds a loop's end is crossfaded into its start
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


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


def voice(text):
    """The game's voice saying the text: Festival's HTS voice, a little quicker (by the voice's
    own rate, which keeps it natural) and lifted two and a half semitones for a bright, friendly
    tone (by pitch-synchronous overlap-add, which keeps the vowels' formants: a plain pitch shift
    moves them too and the words blur), with a soft, small-room reverb; the silence before and
    after the words trimmed, so the line starts at once. Every voice line of the game is made
    here; tools/voice_clarity.py measures how well each is understood."""
    raw, line = "{pfx}raw.wav", "{pfx}line.txt"
    trimmed, lifted = "{pfx}trimmed.wav", "{pfx}lifted.wav"
    return Part([["@write", line, text],
                 ["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)",
                  "-eval", '(set! hts_engine_params (append hts_engine_params (list (list "-r" 1.08))))',
                  "-o", raw, line],
                 # only silence is trimmed here: a trim at a loud sound's level clips the first
                 # sound of "how" or "flowers"; the lift keeps VOICE_LEAD of what comes before the
                 # line is loud, so it is still heard within the check's 10 ms
                 SOX + [raw, trimmed, "silence", "1", "0.002", "-60d", "reverse", "silence", "1", "0.02",
                        "-60d", "reverse", "highpass", "90"],
                 ["@lift", trimmed, lifted, _f(VOICE_LIFT), _f(VOICE_LEAD)],
                 SOX + [lifted] + SOX_WAV + ["{dst}",
                        "equalizer", "3200", "1.2q", "2", "treble", "2", "8000",
                        "compand", "0.003,0.15", "6:-50,-50,-30,-22,-12,-10,0,-5", "-4", "-90",
                        "0.002",
                        "pad", "0", "0.35", "reverb", "22", "60", "30", "100", "0", "-7"]])


VOICE_LIFT = 250      # cents
VOICE_LEAD = 0.003    # seconds of onset kept before the line first comes within 30 dB of its peak


CHIME = dict(tempo=220, instrument=BELL, effects="reverb 30")


def said(text, chime="C6:0.5 E6:0.5 G6:1", at=0.45):
    """A little chime and then the line, in the game's voice: how the activities speak."""
    return Sound("voice").add(notes(chime, **CHIME), gain=-8).add(voice(text), at=at)


def tune(abc):
    """A tune written in ABC notation, played by the General MIDI instruments it names
    ("%%MIDI program ..."), in mono at the common rate."""
    return Part([["@write", "{pfx}tune.abc", abc],
                 ["abc2midi", "{pfx}tune.abc", "-o", "{pfx}tune.mid"],
                 ["fluidsynth", "-ni", "-q", "-g", "0.6", "-r", str(RATE), "-F", "{pfx}render.wav",
                  SOUNDFONT, "{pfx}tune.mid"],
                 # the synthesiser renders on for seconds after the last note has died away
                 SOX + ["{pfx}render.wav"] + SOX_WAV + ["{dst}", "reverse", "silence", "1",
                                                         "0.01", "-65d", "reverse"]])


class Sound:
    """A mix of parts, of a kind: "voice", "music" or "effect" (which may give its `loudness`).

    `length` makes a loop of exactly that many seconds: the mix runs on past it by LOOP_XFADE
    (parts that go on across the seam should last that much longer) and that run-on is faded
    into the start, so the loop plays round without a gap or a click; `attack` keeps the start's
    own attack instead of fading it in under the run-on (pcm.close_loop). Other sounds have their
    ends faded by `edge` seconds, so that they start and stop at silence."""

    def __init__(self, kind, length=None, loudness=None, attack=False, edge=0.003, bitrate=128):
        if kind not in ("voice", "music", "effect"):
            raise ValueError("a sound is a voice, music or an effect, not %r" % (kind,))
        if loudness is not None and kind != "effect":
            raise ValueError("voices and music share one loudness")
        if loudness is not None and not EFFECT_RANGE[0] <= loudness <= EFFECT_RANGE[1]:
            raise ValueError("an effect sits between %g and %g LUFS, not %g" % (EFFECT_RANGE + (loudness,)))
        self.kind, self.parts, self.length, self.edge = kind, [], length, edge
        self.attack = attack
        self.loudness = LOUDNESS.get(kind, EFFECT_LOUDNESS if loudness is None else loudness)
        self.bitrate = bitrate

    def add(self, part, at=0.0, gain=0.0):
        self.parts.append((part, at, gain))
        return self

    def loop_samples(self):
        return None if self.length is None else round(self.length * RATE)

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
        # sox's -m divides by the number of inputs; the levelling below sets the level anyway
        loop = self.loop_samples()
        if loop is None:
            cmds.append(mix + SOX_WAV + ["{tmp}/mix.wav", "fade", "q", _f(self.edge), "-0",
                                          _f(self.edge)])
        else:
            xfade = round(LOOP_XFADE * RATE)
            cmds.append(mix + SOX_WAV + ["{tmp}/long.wav", "pad", "0", _f(self.length + LOOP_XFADE),
                                          "trim", "0", "%ds" % (loop + xfade)])
            cmds.append(["@loop", "{tmp}/long.wav", "{tmp}/mix.wav", str(loop), str(xfade),
                         "attack" if self.attack else "fade-in"])
        cmds.append(["@encode", "{tmp}/mix.wav", "{out}", str(self.bitrate), _f(self.loudness),
                     "loop" if loop else "once"])
        return cmds


def _write_step(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")


def _loop_step(src, dst, samples, xfade, start):
    rate, chans = pcm.read(src)
    pcm.write(dst, rate, pcm.close_loop(chans, int(samples), int(xfade), start == "fade-in"))


def _encode_step(src, dst, bitrate, target, mode, rounds=3):
    """The mix levelled and encoded, measured again as decoded and mended where it missed: the
    encoder takes a little level away (ENCODER_LOSS) and its peaks overshoot the wav's."""
    rate, chans = pcm.read(src)
    wav, back = dst + ".wav", dst + ".back.wav"
    aim, ceiling = float(target) + ENCODER_LOSS, PEAK_CEILING
    try:
        for _ in range(rounds):
            pcm.write(wav, rate, pcm.level(chans, rate, aim, ceiling, mode == "loop"))
            for argv in (["lame", "--quiet", "-b", bitrate, "--resample", "44.1", wav, dst],
                         ["lame", "--quiet", "--decode", dst, back]):
                _run(argv)
            _, heard = pcm.read(back)
            miss = float(target) - pcm.loudness(heard, rate)
            over = pcm.db(pcm.peak(heard)) - (PEAK_LIMIT - 0.2)
            if abs(miss) < 0.2 and over <= 0:
                return
            aim += miss
            ceiling -= max(0.0, over)
        raise ValueError("the encoded sound stays %.1f LU from its loudness" % miss)
    finally:
        for f in (wav, back):
            if os.path.exists(f):
                os.remove(f)


def _lift_step(src, dst, cents, lead):
    rate, chans = pcm.read(src)
    chans = [pcm.lift_pitch(c, rate, float(cents)) for c in chans]
    pcm.write(dst, rate, pcm.trim_lead(chans, rate, float(lead)))


STEPS = {"@write": _write_step, "@loop": _loop_step, "@encode": _encode_step, "@lift": _lift_step}


def tools(cmds):
    """The programs and data a recipe uses ("pcm" for the steps of our own; encoding runs lame)."""
    found = {"pcm" if c[0] in STEPS else c[0] for c in cmds}
    if any(c[0] == "@encode" for c in cmds):
        found.add("lame")
    if "fluidsynth" in found:
        found.add("soundfont")      # its instruments are part of what the tune sounds like
    return sorted(found)


def pcm_version():
    """What the steps of our own are: a change to the meter or the levelling remakes the sounds."""
    import hashlib
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "pcm.py"), "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()[:16]


def _run(argv):
    r = subprocess.run(argv, capture_output=True)
    if r.returncode != 0:
        raise RuntimeError("%s failed: %s" % (" ".join(shlex.quote(a) for a in argv),
                                              r.stderr.decode(errors="replace").strip()))


# Our own steps run in a process of their own, as the tools do: the generator makes its outputs
# on threads, which Python's lock would otherwise hold to one core for the samples' work.
_STEP_MAIN = ("import sys; sys.path.insert(0, %r); from lib import sound; sound.run_step(sys.argv[1:])"
              % os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def run_step(argv):
    """The entry of a step's process: exits 1 with the reason when the step fails."""
    try:
        STEPS[argv[0]](*argv[1:])
    except (OSError, ValueError, RuntimeError) as e:
        sys.exit("%s: %s" % (argv[0], e))


def run_recipe(cmds, tmp, out):
    for c in cmds:
        argv = [a.replace("{tmp}", tmp).replace("{out}", out) for a in c]
        _run([sys.executable, "-c", _STEP_MAIN] + argv if argv[0] in STEPS else argv)


assert math.isclose(freq("A4"), 440.0) and round(freq("C4"), 2) == 261.63
