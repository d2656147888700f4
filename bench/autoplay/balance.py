#!/usr/bin/env python3
"""The balance table: the built-in player plays one game per seed on every planet, without a landing
upgrade and with each one, and the table gives what the games came to; then the curve: per skill,
what the games without an upgrade came to.

    python3 bench/autoplay/balance.py build-autoplay-rel/app/cindervault [--seeds 20] [--days 12] [--jobs 4]
        [--skill novice --skill regular --skill expert] [--upgrades none|all]

Each game runs headless with `--autoplay 1` (the run ends with the first game over) and stops at the
latest after --days days of simulated time (a day is 75 s and an attack about 15 s more; 40 days are
the curve's 60 minutes); games still going then count the days they had survived so far. The
Markdown tables go to standard output.
"""
import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys
import tempfile

PLANETS = [0, 1, 2, 3]
UPGRADES = [-1, 0, 1, 2]  # -1: no landing upgrade
UPGRADE_NAMES = {-1: "none", 0: "0 (faster miner)", 1: "1 (stronger shelter)", 2: "2 (refinery)"}
SECONDS_PER_DAY = 90  # the day's 75 s and roughly its attack
FRAMES_PER_SECOND = 60


def play(game, skill, seed, planet, upgrade, days):
    """One game; its report, and the log lines that were errors."""
    with tempfile.TemporaryDirectory() as prefs:
        command = [game, "--headless", "--scene", "Game", "--autoplay", "1", "--autoplay-skill", skill, "--report", "--seed", str(seed), "--planet", str(planet),
                   "--upgrade", str(upgrade), "--prefs", prefs, "--frames", str(days * SECONDS_PER_DAY * FRAMES_PER_SECOND)]
        env = dict(os.environ, CINDERVAULT_AD_DELAY_MS="0", SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        run = subprocess.run(command, capture_output=True, text=True, env=env, check=True)
    report = json.loads(run.stdout.strip().splitlines()[-1])
    errors = [line for line in run.stderr.splitlines() if line.startswith("[error]")]
    return report, errors


def summary(reports):
    days = [r["daysSurvived"] for r in reports]
    return {
        "days": statistics.mean(days), "minDays": min(days), "maxDays": max(days),
        "lost": sum(1 for r in reports if r["shelter"]["fallen"]),
        "blocks": statistics.mean(r["blocksDestroyed"] for r in reports),
        "converted": statistics.mean(r["resourcesConverted"] for r in reports),
        "bought": statistics.mean(sum(r["improvements"].values()) for r in reports),
    }


def spent(report):
    """The share of all the game converted that it no longer holds."""
    converted = report["resourcesConverted"]
    held = sum(report["wallet"].values())
    return 1.0 if converted == 0 else max(0.0, 1.0 - held / converted)


def curve(skill, reports):
    """One row of the curve: the games of one skill without a landing upgrade."""
    days = [r["daysSurvived"] for r in reports]
    lost = [r for r in reports if r["shelter"]["fallen"]]
    going = [r for r in reports if not r["shelter"]["fallen"]]
    spends = [spent(r) for r in lost]
    return (f"| {skill} | {len(reports)} | {100 * sum(1 for d in days if d >= 1) / len(days):.0f} % | "
            f"{statistics.median(days):.1f} ({min(days)}–{max(days)}) | {100 * len(going) / len(reports):.0f} % |"
            f" {(f'{100 * statistics.median(spends):.0f} %') if spends else '–'} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game", help="the cindervault executable (a Release build)")
    parser.add_argument("--seeds", type=int, default=20, help="games per planet and upgrade, seeds 1..N")
    parser.add_argument("--days", type=int, default=12, help="days of simulated time a game may last at most")
    parser.add_argument("--jobs", type=int, default=4, help="games played at once")
    parser.add_argument("--skill", action="append", choices=["novice", "regular", "expert"],
                        help="the built-in player's skill, once per skill to measure (default: regular)")
    parser.add_argument("--upgrades", choices=["none", "all"], default="all",
                        help="play without a landing upgrade only, or also with each one")
    args = parser.parse_args()
    skills = args.skill or ["regular"]
    upgrades = [-1] if args.upgrades == "none" else UPGRADES

    cases = [(k, s, p, u) for k in skills for p in PLANETS for u in upgrades for s in range(1, args.seeds + 1)]
    results = {}
    errors = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(play, args.game, k, s, p, u, args.days): (k, s, p, u) for k, s, p, u in cases}
        for future in concurrent.futures.as_completed(futures):
            k, s, p, u = futures[future]
            report, lines = future.result()
            results[(k, s, p, u)] = report
            errors += [f"{k} seed {s} planet {p} upgrade {u}: {line}" for line in lines]

    seeds = range(1, args.seeds + 1)
    print(f"{args.seeds} seeds per row, at most {args.days} days ({args.days * SECONDS_PER_DAY} s) per game.\n")
    for k in skills:
        print(f"Skill {k}:\n")
        print("| planet | landing upgrade | days survived: mean (min–max) | games lost | blocks dug | resources converted | improvements bought |")
        print("|---|---|---|---|---|---|---|")
        for p in PLANETS:
            for u in upgrades:
                m = summary([results[(k, s, p, u)] for s in seeds])
                print(f"| {p} | {UPGRADE_NAMES[u]} | {m['days']:.1f} ({m['minDays']}–{m['maxDays']}) | {m['lost']} | "
                      f"{m['blocks']:.0f} | {m['converted']:.0f} | {m['bought']:.1f} |")
        print()
    print(f"The curve, without a landing upgrade: {args.seeds} seeds on each of {len(PLANETS)} planets per skill.\n")
    print("| skill | games | survived day 1 | days survived: median (min–max) | still going at the cap | spent of all converted, median of lost games |")
    print("|---|---|---|---|---|---|")
    for k in skills:
        print(curve(k, [results[(k, s, p, -1)] for p in PLANETS for s in seeds]))
    print(f"\nError lines in the logs: {len(errors)}")
    for line in errors[:20]:
        print(f"    {line}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
