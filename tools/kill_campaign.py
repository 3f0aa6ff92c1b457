#!/usr/bin/env python3
"""The kill campaign: the game is killed (SIGKILL) at random moments, over and over, on one
install, and after every kill the stored settings are checked as the next launch finds them.

  tools/kill_campaign.py                  the short campaign CI runs (60 kills)
  tools/kill_campaign.py --kills 1000     the long one

Half of the runs are a monkey playing (the game writes its own keys as it goes), half a storm
of settings writes of every type and of sizes up to tens of kilobytes. The trace of a run is
written through before each setting is stored, so the harness knows for every key the value
the file held before the run's last write of it and the value of that write: after the kill
each key must hold one of the two — never anything else, never lost — and SQLite's integrity
check must pass. Before each relaunch a cut-off download's temporary file is left in the data
folder, as a killed download leaves it: the relaunch must remove it. Exits 1 on any fault.
"""
import argparse
import concurrent.futures
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STORM_KEYS = dict([("HandPointerPosition", "int"), ("soundState", "bool"), ("rulesMetaResponce", "string")] +
                  [("killKey%d" % i, ("bool", "int", "string")[i % 3]) for i in range(12)])
PART_NAME = "exitImage.png.part-0123456789abcdef"


def storm_script(rng):
    lines = []
    for _ in range(rng.randint(200, 3000)):
        key = rng.choice(sorted(STORM_KEYS))
        if STORM_KEYS[key] == "bool":
            lines.append("set %s bool %s" % (key, rng.choice(["true", "false"])))
        elif STORM_KEYS[key] == "int":
            lines.append("set %s int %d" % (key, rng.randint(-2**31, 2**31 - 1)))
        else:
            size = rng.choice([0, 1, 10, 100, 1000, 5000, 30000])
            text = "".join(rng.choice("abcdefghij|<>'\" ") for _ in range(size)).strip() or "x"
            lines.append("set %s string %s" % (key, text))
    return "\n".join(lines) + "\n"


def read_table(path):
    """Integrity check and every row, as the next launch opens the file (WAL recovery included)."""
    if not os.path.exists(path):
        return "ok", {}
    db = sqlite3.connect(path)
    try:
        integrity = db.execute("PRAGMA integrity_check").fetchone()[0]
        # Killed between making the file and making its table: an empty table, as the game reads it.
        if not db.execute("SELECT name FROM sqlite_master WHERE name = 'settings'").fetchone():
            return integrity, {}
        rows = {key: value for key, _, value in db.execute("SELECT key, type, value FROM settings")}
    except sqlite3.DatabaseError as error:
        return "unreadable: %s" % error, {}
    finally:
        db.close()
    return integrity, rows


def traced_writes(trace_path):
    """Every key's traced values in order, and the warnings or errors the settings logged."""
    writes, complaints = {}, []
    if not os.path.exists(trace_path):
        return writes, complaints
    with open(trace_path, errors="replace") as f:
        for line in f:
            try:
                event = json.loads(line)
            except ValueError:
                continue  # the last line, cut by the kill
            if event.get("ev") == "setting":
                writes.setdefault(event["key"], []).append(event["value"])
            elif event.get("ev") == "log" and event.get("level") in ("warn", "error") and \
                    event.get("tag") in ("settings", "runner"):
                complaints.append(event.get("text", ""))
    return writes, complaints


def one_install(args, worker, kills):
    """Kills one install over and over; answers (kills survived, faults)."""
    rng = random.Random(args.seed * 1000 + worker)
    work = tempfile.mkdtemp(prefix="pellavine-kill-")
    data = os.path.join(work, "data")
    os.makedirs(data)
    settings = os.path.join(data, "settings.sqlite")
    known = {}  # every key's value as the previous check found it
    faults, survived, checked = [], 0, 0
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    for kill in range(kills):
        trace = os.path.join(work, "trace.jsonl")
        if os.path.exists(trace):  # a run killed before it opens its trace must not be read by the last one's
            os.remove(trace)
        part = os.path.join(data, PART_NAME)
        with open(part, "w") as f:
            f.write("half a picture")
        command = [args.binary, "--headless", "--data-dir", data, "--trace", trace,
                   "--host-mode", rng.choice(["normal", "silent", "no-ads"])]
        storm = rng.random() < 0.5
        if storm:
            script = os.path.join(work, "storm.pvs")
            with open(script, "w") as f:
                f.write(storm_script(rng))
            command += ["--start", "GamePlaySceneSelection", "--script", script]
            moment = rng.uniform(0.05, 1.5)
        else:
            command += ["--monkey", str(rng.randrange(1 << 30)), "--events", "1000000",
                        "--record", os.path.join(work, "record.pvs")]
            moment = rng.uniform(0.05, 2.5)
        game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=work, env=env)
        time.sleep(moment)
        if game.poll() is None:
            game.send_signal(signal.SIGKILL)
        game.wait()

        what = "kill %d of worker %d (%s, %.2f s)" % (kill, worker, "writes" if storm else "play", moment)
        writes, complaints = traced_writes(trace)
        integrity, table = read_table(settings)
        if integrity != "ok":
            faults.append("%s: integrity check: %s" % (what, integrity))
        for key in set(known) | set(writes):
            values = writes.get(key, [])
            before = values[-2] if len(values) >= 2 else known.get(key)
            allowed = {before, values[-1]} if values else {known.get(key)}
            checked += len(values)
            if table.get(key) not in allowed:
                faults.append("%s: %r holds %r, not one of %r" % (
                    what, key, (table.get(key) or "(lost)")[:60], [str(v)[:60] for v in allowed]))
        faults += ["%s: the settings said: %s" % (what, text) for text in complaints]
        started = os.path.exists(trace) and any('"ev":"scene"' in line for line in open(trace, errors="replace"))
        if started and os.path.exists(part):
            faults.append("%s: a cut-off download's temporary file outlived the start" % what)
        known = table
        survived += 1
        if faults:
            break
    return survived, checked, faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "game", "pellavine"))
    parser.add_argument("--kills", type=int, default=60)
    parser.add_argument("--jobs", type=int, default=min(os.cpu_count() or 2, 6))
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    args.binary = os.path.abspath(args.binary)

    began = time.monotonic()
    shares = [args.kills // args.jobs + (1 if i < args.kills % args.jobs else 0) for i in range(args.jobs)]
    survived, checked, faults = 0, 0, []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for done, writes, found in pool.map(lambda w: one_install(args, w, shares[w]), range(args.jobs)):
            survived += done
            checked += writes
            faults += found
    for fault in faults:
        print("FAULT " + fault)
    print("kill campaign: %d kills survived of %d, %d traced writes checked, %d faults, %.0f s" % (
        survived - (1 if faults else 0), args.kills, checked, len(faults), time.monotonic() - began))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
