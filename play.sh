#!/usr/bin/env bash
# Builds the game and starts it; arguments go to the game. Without a display it runs headless.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

./scripts/install-deps.sh

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DCV_BENCHMARKS=OFF -DCV_TESTS=OFF
cmake --build build-release -j "$(nproc)" --target cindervault

game=build-release/app/cindervault
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "play.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), running headless for 600 frames"
  exec env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --frames 600 --report "$@"
fi
exec "$game" "$@"
