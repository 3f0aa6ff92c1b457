#!/usr/bin/env python3
"""Prints the Markdown tables of tools/perf_figures.sh from the files it wrote in OUT_DIR."""

import glob
import json
import os
import re
import statistics
import sys

VARIANTS = ("before", "after")


def load(path):
    try:
        with open(path) as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


# The benchmark prints counters with a unit prefix: 5.34m is 0.00534.
PREFIXES = {"": 1.0, "k": 1e3, "M": 1e6, "m": 1e-3, "u": 1e-6, "n": 1e-9}


def counter(text, name):
    m = re.search(name + r"=([\d.]+)([kMmun]?)", text)
    return float(m.group(1)) * PREFIXES[m.group(2)] if m else None


def bench(path):
    text = open(path).read() if os.path.exists(path) else ""
    values = [counter(text, name) for name in ("engine_ms", "raw_ms", "engine_over_raw")]
    return tuple(values) if None not in values else None


def screen(stats, name):
    return next(s for s in stats["screens"] if s["screen"] == name)


def table(out, tag, label):
    load_file = os.path.join(out, "load-%s.txt" % tag)
    load_avg = open(load_file).read().split("load average:")[1].split(",")[0].strip() if os.path.exists(load_file) else "?"
    win = {v: load(os.path.join(out, "win-%s-%s.json" % (tag, v))) for v in VARIANTS}
    drawn = {v: load(os.path.join(out, "draw-%s-%s.json" % (tag, v))) for v in VARIANTS}
    menu = {v: load(os.path.join(out, "menu-%s-%s.json" % (tag, v))) for v in VARIANTS}
    sprites = {v: bench(os.path.join(out, "bench-%s-%s.txt" % (tag, v))) for v in VARIANTS}
    first = {v: [s["first_frame_ms"] for s in map(load, sorted(glob.glob(os.path.join(out, "first-%s-%s-*.json" % (tag, v))))) if s]
             for v in VARIANTS}
    floor = {v: [float(open(f).read()) for f in glob.glob(os.path.join(out, "floor-%s-%s-*.txt" % (tag, v)))
                 if open(f).read().strip()]
             for v in VARIANTS}

    def work(v):
        w = win[v]["overall"]["work_ms"]
        return " / ".join(str(w[k]) for k in ("p50", "p90", "p99", "max"))

    def builds(v):
        return ", ".join("%s %s" % (s["screen"], " / ".join(str(b) for b in s["build_ms"]))
                         for s in drawn[v]["screens"] if s["build_ms"])

    rows = [
        ("window e2e: frames (drawn)", lambda v: "%d (%d)" % (win[v]["overall"]["frames"], win[v]["overall"]["drawn_frames"])),
        ("window e2e: work p50 / p90 / p99 / max, ms", work),
        ("window e2e: frames over 33 ms outside screen builds", lambda v: win[v]["overall"]["over_33ms_outside_builds"]),
        ("window e2e: frames over 16 ms", lambda v: win[v]["overall"]["over_16ms"]),
        ("window e2e: pixels covered per drawn frame", lambda v: "%.2f M" % (win[v]["overall"]["pixels_per_frame"] / 1e6)),
        ("window, level 1: pixels per drawn frame", lambda v: "%.2f M" % (screen(win[v], "GamePlayScene1st")["pixels_per_frame"] / 1e6)),
        ("window e2e: CPU per wall second, all threads (cores)", lambda v: win[v]["overall"]["cpu_per_wall_s"]),
        ("window, main menu left alone 20 s: CPU per wall second (cores)",
         lambda v: screen(menu[v], "MainMenu")["cpu_per_wall_s"]),
        ("window, main menu left alone: pixels per drawn frame",
         lambda v: "%.2f M" % (screen(menu[v], "MainMenu")["pixels_per_frame"] / 1e6)),
        ("window e2e: draw calls per frame", lambda v: win[v]["overall"]["draw_calls_per_frame"]),
        ("screen builds, main-thread CPU ms (headless --draw e2e)", builds),
        ("first frame after exec, ms: median / max of %d launches" % len(first["after"]),
         lambda v: "%g / %g" % (statistics.median(first[v]), max(first[v]))),
        ("bare SDL GL window's first present (the floor), ms: median / max",
         lambda v: "%g / %g" % (statistics.median(floor[v]), max(floor[v]))),
        ("peak private memory, window e2e / headless --draw e2e, MiB",
         lambda v: "%s / %s" % (win[v]["peak_private_mib"], drawn[v]["peak_private_mib"])),
        ("peak RSS, window e2e, MiB", lambda v: win[v]["peak_rss_mib"]),
        ("sprite benchmark, 500 sprites: engine / raw SDL ms (ratio)",
         lambda v: "%.1f / %.1f (%.3f)" % sprites[v]),
    ]
    lines = ["%s, load average %s at the start:" % (label, load_avg), "", "| | before | after |", "|---|---|---|"]
    for name, cell in rows:
        values = []
        for v in VARIANTS:
            try:
                values.append(str(cell(v)))
            except (TypeError, KeyError, StopIteration, IndexError, ValueError, statistics.StatisticsError):
                values.append("?")
        lines.append("| %s | %s | %s |" % (name, values[0], values[1]))
    return "\n".join(lines)


def main():
    out = sys.argv[1]
    print(table(out, "all", "All 15 cores"))
    print()
    print(table(out, "0-1", "Two cores (`taskset -c 0,1`)"))


if __name__ == "__main__":
    main()
