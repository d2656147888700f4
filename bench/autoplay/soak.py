#!/usr/bin/env python3
"""The soak run: the built-in player plays 100 simulated days headless (games lost are landed again
from the menu) while the game's resident memory is sampled; the memory must stay flat after the first
day and the log must hold no error line.

    python3 bench/autoplay/soak.py build-autoplay-rel/app/cindervault [--days 100] [--seed 1] [--planet 0]

A day here is 90 s of simulated time (the day's 75 s and roughly its attack). Samples are taken every
0.2 s of real time; a headless run goes at a steady pace, so a sample's share of the run's real time
stands for its share of the simulated days. Exit code 0 when the memory grew by at most --slack MiB
after the first day and no error line was logged, 1 otherwise.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

SECONDS_PER_DAY = 90
FRAMES_PER_SECOND = 60
SAMPLE_SECONDS = 0.2


def resident_kib(pid):
    """VmRSS and VmHWM of the process in KiB, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/status") as status:
            fields = dict(line.split(":", 1) for line in status if ":" in line)
        return int(fields["VmRSS"].split()[0]), int(fields["VmHWM"].split()[0])
    except (FileNotFoundError, KeyError, ProcessLookupError):
        return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game", help="the cindervault executable (a Release build)")
    parser.add_argument("--days", type=int, default=100)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--planet", type=int, default=0)
    parser.add_argument("--slack", type=float, default=4.0, help="MiB the memory may grow after the first day")
    args = parser.parse_args()

    frames = args.days * SECONDS_PER_DAY * FRAMES_PER_SECOND
    with tempfile.TemporaryDirectory() as folder:
        log_path = os.path.join(folder, "log.txt")
        command = [args.game, "--headless", "--scene", "Game", "--autoplay", "--report", "--seed", str(args.seed), "--planet",
                   str(args.planet), "--prefs", os.path.join(folder, "prefs"), "--frames", str(frames)]
        env = dict(os.environ, CINDERVAULT_AD_DELAY_MS="0", SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        samples = []  # (real seconds, rss KiB)
        with open(log_path, "w") as log:
            start = time.monotonic()
            game = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=log, text=True, env=env)
            peak = 0
            while game.poll() is None:
                reading = resident_kib(game.pid)
                if reading:
                    samples.append((time.monotonic() - start, reading[0]))
                    peak = max(peak, reading[1])
                time.sleep(SAMPLE_SECONDS)
            output = game.stdout.read()
            game.wait()
            wall = time.monotonic() - start
        with open(log_path) as log:
            errors = [line.rstrip() for line in log if line.startswith("[error]")]

    report = json.loads(output.strip().splitlines()[-1])
    day_one = wall / args.days
    after = [rss for t, rss in samples if t >= day_one]
    at_day_one = next((rss for t, rss in samples if t >= day_one), samples[-1][1])
    growth_mib = (max(after) - at_day_one) / 1024 if after else 0.0
    print(f"frames {report['frames']} ({report['seconds']:.0f} s simulated, {args.days} days of {SECONDS_PER_DAY} s) "
          f"in {wall:.1f} s real; games {report['scenes'].count('Game')}, last game on day {report.get('day')}")
    print(f"samples {len(samples)}; resident memory after day 1 {at_day_one / 1024:.1f} MiB, highest after it "
          f"{max(after) / 1024 if after else 0:.1f} MiB, at the end {samples[-1][1] / 1024:.1f} MiB; "
          f"peak (VmHWM) {peak / 1024:.1f} MiB; growth after day 1 {growth_mib:.2f} MiB")
    for fraction in (0.01, 0.1, 0.25, 0.5, 0.75, 1.0):
        t, rss = min(samples, key=lambda s: abs(s[0] - fraction * wall))
        print(f"    day {fraction * args.days:5.0f}: {rss / 1024:.1f} MiB")
    print(f"error lines in the log: {len(errors)}")
    for line in errors[:20]:
        print(f"    {line}")
    return 0 if growth_mib <= args.slack and not errors else 1


if __name__ == "__main__":
    sys.exit(main())
