#!/usr/bin/env bash
# Builds everything and runs every test headless.
#   CV_BUILD_DIR   build folder (default: build)
#   CV_CMAKE_ARGS  extra arguments for the CMake configure step (word-split)
#   CV_SHUFFLE_SEED  seed of the shuffled pass (see scripts/shuffled-pass.sh)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

./scripts/install-deps.sh --tests

build_dir=${CV_BUILD_DIR:-build}
read -r -a extra_args <<<"${CV_CMAKE_ARGS:-}"
jobs=$(nproc)

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCV_BENCHMARKS=ON "${extra_args[@]}"
cmake --build "$build_dir" -j "$jobs"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
./scripts/shuffled-pass.sh "$build_dir" "$jobs"
