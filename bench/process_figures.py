#!/usr/bin/env python3
"""Start-up, idle and memory figures of a game executable, side by side with a
peer program, in interleaved runs under one Xvfb server.

For each run and program: the time from the spawn to its window being mapped
(polled with xwininfo every few milliseconds), for our game also to the log
line of its first gameplay frame; the CPU ticks (user + system, all threads)
used until one second after that; the CPU ticks of the next five idle
seconds; resident and private memory (smaps_rollup) at that point. With
--play SECONDS our game is then played through xdotool (letters, Ctrl + wheel
zooms, drags) and its memory read again.

    bench/process_figures.py build/release/app/ZorvikCrosswords --runs 5 --peer /usr/games/sgt-solo
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")


def ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime, every thread


def memory(pid):
    rss = private = 0
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            name, value = line.split(":", 1)
            kb = int(value.split()[0]) if value.split() and value.split()[0].isdigit() else 0
            if name == "Rss":
                rss = kb
            elif name in ("Private_Clean", "Private_Dirty"):
                private += kb
    return rss / 1024.0, private / 1024.0


def window_ids(env):
    out = subprocess.run(["xwininfo", "-root", "-children"], env=env, capture_output=True, text=True).stdout
    return set(re.findall(r"(0x[0-9a-f]+) ", out))


def mapped_window(env, before):
    for wid in window_ids(env) - before:
        info = subprocess.run(["xwininfo", "-id", wid], env=env, capture_output=True, text=True).stdout
        if "IsViewable" in info:
            return wid
    return None


def run_once(command, env, first_line=None, settle=1.0, idle=5.0):
    before = window_ids(env)
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    figures = {}
    os.set_blocking(process.stderr.fileno(), False)
    log = ""
    while "map" not in figures or (first_line and "first frame" not in figures):
        now = time.perf_counter() - start
        if now > 20:
            break
        if "map" not in figures and mapped_window(env, before):
            figures["map"] = now * 1000.0
        if first_line:
            try:
                log += os.read(process.stderr.fileno(), 65536).decode(errors="replace")
            except BlockingIOError:
                pass
            if first_line in log and "first frame" not in figures:
                figures["first frame"] = (time.perf_counter() - start) * 1000.0
        time.sleep(0.002)
    time.sleep(settle)
    figures["start ticks"] = ticks(process.pid)
    figures["rss MiB"], figures["private MiB"] = memory(process.pid)
    idle_from = ticks(process.pid)
    time.sleep(idle)
    figures["idle ticks"] = ticks(process.pid) - idle_from
    return process, figures


def play(process, env, seconds):
    wid = None
    deadline = time.perf_counter() + seconds
    letters = "CROSSWORDPUZZLE"
    step = 0
    while time.perf_counter() < deadline:
        if step % 40 == 39:
            subprocess.run(["xdotool", "keydown", "ctrl", "click", "4", "click", "4", "click", "5", "keyup", "ctrl"], env=env)
        elif step % 25 == 24:
            subprocess.run(["xdotool", "mousemove", "270", "400", "mousedown", "1", "mousemove", "200", "330",
                            "mouseup", "1"], env=env)
        else:
            subprocess.run(["xdotool", "key", letters[step % len(letters)]], env=env)
        step += 1
        time.sleep(0.25)
    return memory(process.pid)


def summary(name, values):
    if not values:
        return f"{name}: -"
    return f"{name}: min {min(values):.1f}  median {statistics.median(values):.1f}  max {max(values):.1f}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--peer")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--play", type=float, default=0.0)
    parser.add_argument("--difficulty", default="Difficult")
    parser.add_argument("--game-args", default="", help="more arguments for our game, e.g. --accelerated")
    args = parser.parse_args()

    home = tempfile.mkdtemp(prefix="cw-figures-")
    display = ":" + str(70 + os.getpid() % 200)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    env = dict(os.environ, DISPLAY=display, HOME=home)
    env.pop("SDL_VIDEODRIVER", None)
    env.pop("SDL_AUDIODRIVER", None)
    ours = [args.game, "--difficulty", args.difficulty, "--data-dir", os.path.join(home, "data")] + args.game_args.split()
    results = {"ours": [], "peer": []}
    try:
        # Warm the data folder and the caches once.
        process, _ = run_once(ours, env, "First frame of the Main scene", settle=0.2, idle=0.1)
        process.kill()
        process.wait()
        for run in range(args.runs):
            order = ["ours", "peer"] if run % 2 == 0 else ["peer", "ours"]
            for who in order:
                if who == "peer" and not args.peer:
                    continue
                command = ours if who == "ours" else [args.peer]
                line = "First frame of the Main scene" if who == "ours" else None
                process, figures = run_once(command, env, line)
                if who == "ours" and run == args.runs - 1 and args.play > 0:
                    figures["rss after play MiB"], figures["private after play MiB"] = play(process, env, args.play)
                process.kill()
                process.wait()
                results[who].append(figures)
                print(who, {k: round(v, 1) for k, v in figures.items()}, flush=True)
    finally:
        xvfb.kill()
        shutil.rmtree(home, ignore_errors=True)
    for who, runs in results.items():
        if not runs:
            continue
        print(f"== {who} ({len(runs)} runs)")
        for key in runs[0]:
            print("  " + summary(key, [r[key] for r in runs if key in r]))
    if results["peer"]:
        print("== ours / peer, per run")
        for key in ("map", "start ticks", "idle ticks", "rss MiB", "private MiB"):
            ratios = [o[key] / p[key] for o, p in zip(results["ours"], results["peer"]) if p.get(key)]
            print("  " + summary(key, ratios))


if __name__ == "__main__":
    sys.exit(main())
