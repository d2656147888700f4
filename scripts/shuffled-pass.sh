#!/usr/bin/env bash
# Runs each test executable of a build folder once more as one process with its tests in shuffled
# order, so state one test leaves behind for the next shows up (ctest starts every test on its own).
#   shuffled-pass.sh BUILD_DIR JOBS
#   CV_SHUFFLE_SEED  the order's seed (default: taken from the commit, so a rerun repeats the order)
# The seed is printed first: `test_<layer> --gtest_shuffle --gtest_random_seed=SEED` repeats a failure.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
jobs=$2

seed=${CV_SHUFFLE_SEED:-}
if [[ -z "$seed" ]]; then
  commit=$(git -C "$(dirname "${BASH_SOURCE[0]}")" rev-parse --short=7 HEAD 2>/dev/null || echo 1)
  seed=$(( 16#${commit} % 99991 + 1 ))
fi
echo "== shuffled pass: --gtest_shuffle --gtest_random_seed=$seed =="

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# Each executable runs in a folder of its own, as a fresh clone's tests must not rely on where they run.
run_one() {
  local binary=$1 seed=$2 logs=$3
  local name work status=0
  name=$(basename "$binary")
  work=$(mktemp -d "$logs/$name.XXXX")
  (cd "$work" && "$binary" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1) >"$logs/$name.log" 2>&1 || status=$?
  if [[ $status -eq 0 ]]; then
    echo "   $name: passed"
  else
    echo "   $name: FAILED (exit $status)"
    cat "$logs/$name.log"
  fi
  return "$status"
}
export -f run_one
# WindowRunTest is a script around the game, not a test executable: only test_<layer> runs here.
find "$build_dir/tests" -maxdepth 2 -type f -name 'test_*' -perm -u+x | sort |
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seed" "$logs"
