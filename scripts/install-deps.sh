#!/usr/bin/env bash
# Installs the Debian packages that building and playing the game need, and fetches Box2D's source
# package. Quiet when nothing is missing.
#   scripts/install-deps.sh           what a player needs (./play.sh)
#   scripts/install-deps.sh --tests   and what the tests, benchmarks and checks need too (./test.sh, CI)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

# Box2D is built from its source package with the game's flags (scripts/fetch-box2d.sh), not taken
# from libbox2d-dev; dpkg-dev unpacks the source package.
packages=(
  build-essential cmake pkg-config dpkg-dev debian-archive-keyring
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
  nlohmann-json3-dev libstb-dev
  fonts-dejavu-core fonts-noto-cjk
)
case "${1:-}" in
  "") ;;
  --tests)
    packages+=(
      libgtest-dev libgmock-dev libbenchmark-dev
      clang libclang-rt-14-dev
      xvfb xauth xdotool imagemagick
      valgrind
    )
    ;;
  *)
    echo "usage: scripts/install-deps.sh [--tests]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$package")
  fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
  ./fetch-box2d.sh
  echo "all dependencies present"
  exit 0
fi

echo "installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: not root and sudo is not available; install these packages: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
./fetch-box2d.sh
