#!/usr/bin/env python3
"""How clearly the game's voice lines are understood: each line the sources say is made twice,
as the plain synthetic voice (Festival's HTS voice at the game's rate, nothing else) and as the
game's recipe (lib/sound.py `voice`), and each is read back by a speech recogniser
(pocketsphinx, Debian's pocketsphinx and pocketsphinx-en-us). The word accuracy of a reading is
1 - (substitutions + deletions + insertions) / words of the line, at least 0.

    tools/voice_clarity.py [--sources assets] [--jobs 8] [--only TEXT]

--sources may name another checkout's assets/ folder, to measure its recipe (the lines said are
always this checkout's). Prints a table of every line and the mean of each column. A measuring
tool for choosing the recipe by, not a test: the recogniser is not the ear of a child.
"""

import argparse
import concurrent.futures
import importlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PLAIN = ["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)",
         "-eval", '(set! hts_engine_params (append hts_engine_params (list (list "-r" 1.08))))']


def voice_lines(sources):
    """Every distinct text the sources' sounds say, in the order first met."""
    sys.path.insert(0, sources)
    build = importlib.import_module("build")
    lines = []
    for item in build.collect(sources).values():
        if item.kind != "sound":
            continue
        for cmd in item.inputs["recipe"]:
            if cmd and cmd[0] == "@write" and cmd[1].endswith("line.txt") and cmd[2] not in lines:
                lines.append(cmd[2])
    sys.path.remove(sources)
    for name in [m for m in sys.modules if m == "build" or m == "lib" or m.startswith("lib.")]:
        del sys.modules[name]        # so that --sources may bring a library of its own
    return lines


def words(text):
    return re.findall(r"[a-z']+", text.lower().replace("’", "'"))


def accuracy(ref, hyp):
    """1 - word error rate, by the edit distance between the word lists; at least 0."""
    r, h = words(ref), words(hyp)
    d = list(range(len(h) + 1))
    for i, rw in enumerate(r, 1):
        prev, d[0] = d[0], i
        for j, hw in enumerate(h, 1):
            prev, d[j] = d[j], min(d[j] + 1, d[j - 1] + 1, prev + (rw != hw))
    return max(0.0, 1 - d[len(h)] / max(1, len(r)))


def recognise(wav, tmp):
    small = os.path.join(tmp, "16k.wav")
    # the recogniser's own silence detection wants a moment of quiet round the words, which
    # the game's lines trim away (they start at once)
    subprocess.run(["sox", wav, "-r", "16000", "-c", "1", "-b", "16", small, "pad", "0.3", "0.3"],
                   check=True)
    r = subprocess.run(["pocketsphinx_continuous", "-infile", small, "-logfn", os.devnull],
                       capture_output=True, text=True, check=True)
    return " ".join(r.stdout.split())


def measure(text, sound):
    tmp = tempfile.mkdtemp(prefix="clarity-")
    try:
        line = os.path.join(tmp, "line.txt")
        with open(line, "w", encoding="utf-8") as f:
            f.write(text)
        plain = os.path.join(tmp, "plain.wav")
        subprocess.run(PLAIN + ["-o", plain, line], check=True, capture_output=True)
        game = os.path.join(tmp, "game.wav")
        sound.run_recipe(sound.voice(text).commands(game, os.path.join(tmp, "v-")), tmp, game)
        heard = {k: recognise(p, tmp) for k, p in (("plain", plain), ("game", game))}
        return text, heard
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sources", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--jobs", type=int, default=8)
    ap.add_argument("--only", help="measure only the lines holding this text")
    args = ap.parse_args(argv)
    for tool in ("text2wave", "sox", "pocketsphinx_continuous"):
        if shutil.which(tool) is None:
            print("voice clarity: %s is not installed (apt-get install pocketsphinx "
                  "pocketsphinx-en-us festival sox)" % tool)
            return 2
    lines = [t for t in voice_lines(os.path.join(ROOT, "assets"))
             if args.only is None or args.only.lower() in t.lower()]
    sys.path.insert(0, os.path.abspath(args.sources))
    from lib import sound
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        results = list(pool.map(lambda t: measure(t, sound), lines))
    print("| line | plain voice | heard | game voice | heard |")
    print("|---|---|---|---|---|")
    total = {"plain": 0.0, "game": 0.0}
    for text, heard in results:
        acc = {k: accuracy(text, heard[k]) for k in heard}
        for k in total:
            total[k] += acc[k]
        print("| %s | %.2f | %s | %.2f | %s |" % (text, acc["plain"], heard["plain"] or "-",
                                                   acc["game"], heard["game"] or "-"))
    n = max(1, len(results))
    print("| **mean of %d lines** | **%.2f** | | **%.2f** | |" % (len(results), total["plain"] / n,
                                                                total["game"] / n))
    return 0


if __name__ == "__main__":
    sys.exit(main())
