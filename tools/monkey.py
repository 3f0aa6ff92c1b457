#!/usr/bin/env python3
"""A monkey campaign: the game binary's seeded hostile player (--monkey) run from the real
launch, from every screen and from the places a lead script brings the game to (the party's
completion menu), in every host mode, over a range of seeds, several at a time.

  tools/monkey.py                                  the short campaign CI runs
  tools/monkey.py --seeds 1-400 --events 3000      a long one (about 1,000,000 events)
  tools/monkey.py --hostile ...                    each run on a stale or edited settings file

With --hostile, each run's data folder is first given a stored-settings profile (picked by the
seed) such as a stale or edited file would hold: banner flags without a usable height, a progress
pointer out of range, values of the wrong type, odd promotion texts.

A run that crashes, reports a sanitizer error, hangs (no progress in --timeout seconds), logs an
error, or gets stuck is a fault: its record (a script of every touch) is shrunk to the shortest
that still fails the same way, and kept with the seed and the command that replays it in
OUT/fault-START-MODE-SEED/. Prints the events run per start screen and host mode; exits 1 on
any fault.
"""
import argparse
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MODES = ["normal", "silent", "no-ads"]
LAUNCH = "launch"  # no --start: the real launch, policy and splash first
FIRST_SCREEN = "Policy"  # where the launch starts: a start on it would play the launch again


def screens_of(binary):
    # A screen that does not exist is refused with the list of those that do.
    refusal = subprocess.run([binary, "--headless", "--start", "?"], capture_output=True, text=True).stderr
    match = re.search(r"The screens: (.*)\.", refusal)
    return match.group(1).split(", ") if match else []


def seeds_from(text):
    seeds = []
    for part in text.split(","):
        low, _, high = part.partition("-")
        seeds.extend(range(int(low), int(high or low) + 1))
    return seeds


EXTRA = []  # --game-args

# Stored settings as a stale or edited file holds them (KEY TYPE VALUE); profile 0 is a fresh
# install. A run's profile is its seed modulo their number.
HOSTILE = [
    [],
    ["scaleY bool true", "adData int 0", "bannerAllowed bool true"],
    ["scaleY bool true", "adData int 99999", "HandPointerPosition int 99999"],
    ["scaleY bool true", "adData int -100", "HandPointerPosition int -7", "soundState string loud",
     "touchState int 3"],
    ["useCase int 9", "load int 0", "show int -3", "isOnLoading bool true", "isOnMain string yes",
     "rulesMetaResponce string |||", "rulesExitMetaResponce string <ids>,,</ids><img></img>",
     "exitImagePath string /nonexistent/exit.png", "downloadExitImageComplete bool true",
     "adImagePath string /nonexistent/ad.png", "downloadAdImageComplete bool true"],
    ["HandPointerPosition string 3", "adData string 100", "scaleY int 1", "load int -1", "show int 1000"],
]
HOSTILE_ON = [False]  # --hostile
# A lead is a fixed script that a house advert in its way would stop: a lead's start keeps the
# advert timing of a launch.
ADVERT_TIMING = ("useCase", "load", "show")


# Starts that are no screen of their own: a screen, and a script that leads the game from it to
# where the monkey starts (its lines open the record, so the record alone replays the run).
LEADS = {"completion-menu": ("GamePlaySceneLast", os.path.join(ROOT, "tools", "monkey-leads", "completion-menu.pvs"))}


def base_command(binary, start, mode, data_dir, lead=True):
    command = [binary, "--headless", "--host-mode", mode, "--data-dir", data_dir] + EXTRA
    if start in LEADS:
        screen, script = LEADS[start]
        command += ["--start", screen] + (["--script", script] if lead else [])
    elif start != LAUNCH:
        command += ["--start", start]
    return command


def environment():
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    # Leak detection stays off: the frames the monkey draws go through Mesa's GL driver, whose own
    # allocations LeakSanitizer reports as leaks (the frame-drawing tests run the same way); every
    # other sanitizer check stays on.
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    return env


def classify(returncode, stderr, timed_out):
    """The kind of fault a run ended in, with its first telling line; None when there was none."""
    if timed_out:
        return "hang", "no progress within the time limit"
    for pattern, kind in ((r"ERROR: (Address|Leak)Sanitizer.*", "sanitizer"),
                          (r".*runtime error:.*", "sanitizer"),
                          (r"the watchdog: (stuck|game time).*", "watchdog"),
                          (r"the game logged an error: .*", "error")):
        match = re.search(pattern, stderr)
        if match:
            return kind, match.group(0).strip()  # without the script's name and line
    if returncode < 0 or returncode > 2:
        return "crash", "ended with status %d" % returncode
    if returncode != 0:
        return "failed", (stderr.strip().splitlines() or ["status %d" % returncode])[-1]
    return None


def run(command, timeout, cwd):
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=timeout, cwd=cwd,
                              env=environment(), errors="replace")
        return done.returncode, done.stderr, False
    except subprocess.TimeoutExpired as expired:
        err = expired.stderr or b""
        return -9, err.decode("utf-8", "replace") if isinstance(err, bytes) else err, True


def same_fault(fault, other):
    """Shrinking keeps a cut only if it fails the same way: same kind, and for logged errors and
    sanitizer reports the same line (minus addresses and times)."""
    if other is None or other[0] != fault[0]:
        return False
    if fault[0] in ("error", "sanitizer"):
        def strip(text):
            return re.sub(r"0x[0-9a-f]+|\d+(\.\d+)?", "#", text)
        return strip(fault[1]) == strip(other[1])
    return True


def profile_of(seed):
    return HOSTILE[seed % len(HOSTILE)] if HOSTILE_ON[0] else []


# Screens that show what an earlier screen left in the data folder: the snapshot screen shows the
# party's photo, which a start straight on it finds taken beforehand (a shot of the main menu).
LEFT_BEFORE = {"GamePlaySceneSnapShot": ["wait 1", "shot {data}/GalleryImageName.png"]}


def seed_settings(binary, data_dir, seed, timeout, start=LAUNCH):
    """Writes the seed's hostile profile into the data folder's stored settings, and what the
    start screen finds left by earlier screens, with a run of its own before the monkey's; True
    when there is nothing to write or it was written."""
    lines = ["set %s" % line for line in profile_of(seed)
             if not (start in LEADS and line.split()[0] in ADVERT_TIMING)]
    lines += [line.format(data=os.path.abspath(data_dir)) for line in LEFT_BEFORE.get(start, [])]
    if not lines:
        return True
    os.makedirs(data_dir, exist_ok=True)
    script = os.path.join(data_dir, "before.pvs")
    with open(script, "w") as f:
        f.write("".join(line + "\n" for line in lines))
    done = subprocess.run([binary, "--headless", "--host-mode", "silent", "--data-dir", data_dir,
                           "--start", "MainMenu", "--script", script] + EXTRA,
                          capture_output=True, text=True, timeout=timeout, env=environment(), errors="replace")
    os.unlink(script)
    return done.returncode == 0


def replay(binary, start, mode, lines, timeout, work, seed):
    fd, script = tempfile.mkstemp(suffix=".pvs", dir=work)
    with os.fdopen(fd, "w") as f:
        f.write("".join(lines))
    data_dir = tempfile.mkdtemp(dir=work)
    seed_settings(binary, data_dir, seed, timeout, start)
    command = base_command(binary, start, mode, data_dir, lead=False) + ["--script", script, "--watch"]
    returncode, stderr, timed_out = run(command, timeout, work)
    shutil.rmtree(data_dir, ignore_errors=True)
    os.unlink(script)
    return classify(returncode, stderr, timed_out)


def shrink(binary, start, mode, lines, fault, timeout, work, budget_seconds, seed):
    """Delta debugging over the record's lines: drop ever smaller chunks while it still fails."""
    deadline = time.monotonic() + budget_seconds
    if not same_fault(fault, replay(binary, start, mode, lines, timeout, work, seed)):
        return lines, False
    chunk = max(1, len(lines) // 2)
    while chunk >= 1 and time.monotonic() < deadline:
        i, cut = 0, False
        while i < len(lines) and time.monotonic() < deadline:
            candidate = lines[:i] + lines[i + chunk:]
            if candidate and same_fault(fault, replay(binary, start, mode, candidate, timeout, work, seed)):
                lines, cut = candidate, True
            else:
                i += chunk
        if not cut:
            chunk //= 2
    return lines, True


def one_run(args, start, mode, seed):
    work = tempfile.mkdtemp(prefix="pellavine-monkey-")
    record = os.path.join(work, "record.pvs")
    if not seed_settings(args.binary, os.path.join(work, "data"), seed, args.timeout, start):
        fault = ("failed", "the data folder could not be prepared")
        shutil.rmtree(work, ignore_errors=True)
        return {"start": start, "mode": mode, "seed": seed, "events": 0, "fault": fault, "dir": "-"}
    command = base_command(args.binary, start, mode, os.path.join(work, "data")) + [
        "--monkey", str(seed), "--events", str(args.events), "--record", record]
    returncode, stderr, timed_out = run(command, args.timeout, work)
    fault = classify(returncode, stderr, timed_out)
    match = re.search(r"monkey: (\d+) events", stderr)
    events = int(match.group(1)) if match else 0
    if events == 0 and os.path.exists(record):
        with open(record) as f:
            events = sum(1 for line in f if not line.startswith(("#", "wait", "up", "move", "cancel")))
    result = {"start": start, "mode": mode, "seed": seed, "events": events, "fault": fault}
    if fault:
        result["dir"] = keep_fault(args, start, mode, seed, command, stderr, record, fault, work)
    shutil.rmtree(work, ignore_errors=True)
    return result


def keep_fault(args, start, mode, seed, command, stderr, record, fault, work):
    out = os.path.join(args.out, "fault-%s-%s-%d" % (start, mode, seed))
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "stderr.txt"), "w") as f:
        f.write(stderr)
    lines = []
    if os.path.exists(record):
        shutil.copy(record, os.path.join(out, "record.pvs"))
        with open(record) as f:
            lines = [line for line in f if line.strip() and not line.startswith("#")]
    shrunk, replayed = shrink(args.binary, start, mode, lines, fault, args.timeout, work, args.shrink_seconds, seed)
    with open(os.path.join(out, "shrunk.pvs"), "w") as f:
        f.write("# %s: %s\n" % fault)
        f.write("# monkey seed %d, start %s, host mode %s%s\n" % (
            seed, start, mode, "" if replayed else " (the replay did not fail the same way: not shrunk)"))
        for line in profile_of(seed):
            if not (start in LEADS and line.split()[0] in ADVERT_TIMING):
                f.write("# stored before the run: set %s\n" % line)
        for line in LEFT_BEFORE.get(start, []):
            f.write("# left before the run: %s\n" % line)
        f.writelines(shrunk)
    replay_command = base_command(args.binary, start, mode, "DATA", lead=False) + [
        "--script", os.path.join(out, "shrunk.pvs"), "--watch"]
    with open(os.path.join(out, "seed.txt"), "w") as f:
        f.write("seed %d\nmonkey: %s\nreplay: %s\n" % (seed, " ".join(command), " ".join(replay_command)))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build-asan", "game", "pellavine"))
    parser.add_argument("--seeds", default="1", help="seeds, as 1-20 or 1,5,9 (default 1)")
    parser.add_argument("--events", type=int, default=250, help="events a run (default 250)")
    parser.add_argument("--starts", default="",
                        help="start screens (default: the launch, every screen and every lead: %s)" % ", ".join(LEADS))
    parser.add_argument("--modes", default=",".join(MODES))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--timeout", type=float, default=600, help="seconds a run may take (a hang)")
    parser.add_argument("--shrink-seconds", type=float, default=300, help="time to shrink one fault")
    parser.add_argument("--out", default=os.path.join(ROOT, "build-monkey"))
    parser.add_argument("--game-args", default="", help="more flags for the game, as one string")
    parser.add_argument("--hostile", action="store_true", help="hostile stored settings before each run")
    args = parser.parse_args()
    HOSTILE_ON[0] = args.hostile
    args.binary = os.path.abspath(args.binary)
    EXTRA.extend(args.game_args.split())

    screens = [screen for screen in screens_of(args.binary) if screen != FIRST_SCREEN]
    starts = args.starts.split(",") if args.starts else [LAUNCH] + screens + sorted(LEADS)
    runs = [(start, mode, seed) for seed in seeds_from(args.seeds) for start in starts
            for mode in args.modes.split(",")]
    os.makedirs(args.out, exist_ok=True)
    began = time.monotonic()
    events = collections.Counter()
    faults = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for result in pool.map(lambda r: one_run(args, *r), runs):
            events[(result["start"], result["mode"])] += result["events"]
            if result["fault"]:
                faults.append(result)
                print("FAULT %s %s seed %d: %s: %s (%s)" % (result["start"], result["mode"], result["seed"],
                                                           result["fault"][0], result["fault"][1], result["dir"]),
                      flush=True)

    print("monkey campaign: %d runs, %d events, %d faults, %.0f s" % (
        len(runs), sum(events.values()), len(faults), time.monotonic() - began))
    for start in starts:
        print("  %-28s %s" % (start, "  ".join("%s %d" % (mode, events[(start, mode)])
                                               for mode in args.modes.split(","))))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
