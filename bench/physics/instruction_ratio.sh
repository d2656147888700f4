#!/usr/bin/env bash
# Counts the instructions of bench_physics's two cases under callgrind, for machines whose processor
# counters are out of reach (containers), and prints them with their ratio, mine / baseline.
# Usage: bench/physics/instruction_ratio.sh [path to bench_physics]   (needs valgrind)
set -euo pipefail
bench=${1:-build/bench/physics/bench_physics}
out=$(mktemp)
trap 'rm -f "$out"' EXIT

valgrind --tool=callgrind --callgrind-out-file="$out" "$bench" >/dev/null 2>&1
# Inclusive instructions of the two turn functions, which run the same number of steps each.
callgrind_annotate --inclusive=yes "$out" | awk '
  /TurnOfTheBaseline/ { gsub(",", "", $1); base = $1 }
  /TurnOfTheMine/     { gsub(",", "", $1); mine = $1 }
  END {
    if (base == 0 || mine == 0) { print "the turn functions were not found" > "/dev/stderr"; exit 1 }
    printf "instructions exposed only: %.0f\ninstructions with hidden:  %.0f\ninstruction_ratio: %.4f\n", base, mine, mine / base
  }'
