#!/usr/bin/env bash
# Builds the game and its tests for Linux on arm64 with Debian's cross compiler, against a sysroot of
# Debian's arm64 -dev packages, and prints the arm64 executable's path as its last line.
#   scripts/cross-arm64.sh [BUILD_DIR]    (default: build-arm64)
# Installs what is missing (the cross compiler, mmdebstrap, qemu-user-static). The build runs no arm64
# program: the sound generator is built for this machine first, and the tests are listed when they run.
# Run the game with scripts/run-arm64.sh, the tests with `ctest --test-dir BUILD_DIR` (through qemu).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build_dir="$(realpath -m "${1:-build-arm64}")"
sysroot="$root/.deps/sysroot-arm64"
jobs=$(nproc)

./scripts/install-deps.sh --tests >/dev/null
cross_packages=(g++-aarch64-linux-gnu mmdebstrap qemu-user-static)
missing=()
for package in "${cross_packages[@]}"; do
  if [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)" != "install ok installed" ]]; then
    missing+=("$package")
  fi
done
if [[ ${#missing[@]} -gt 0 ]]; then
  as_root=()
  [[ $(id -u) -ne 0 ]] && as_root=(sudo)
  echo "cross-arm64: installing ${missing[*]}" >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# The sysroot: the arm64 -dev packages (and what they depend on) unpacked, nothing installed or run.
# mmdebstrap checks the archive's signature and every package's hash.
if [[ ! -f "$sysroot/.complete" ]]; then
  echo "cross-arm64: making the arm64 sysroot in $sysroot" >&2
  rm -rf "$sysroot.partial"
  mmdebstrap --quiet --variant=extract --architectures=arm64 \
    --include=libc6-dev,libstdc++-12-dev,libgcc-12-dev,libsdl2-dev,libsdl2-image-dev,libsdl2-ttf-dev,libsdl2-mixer-dev,libvorbis-dev,nlohmann-json3-dev,libstb-dev,libgtest-dev,libgmock-dev \
    bookworm "$sysroot.partial" http://deb.debian.org/debian >&2
  touch "$sysroot.partial/.complete"
  rm -rf "$sysroot"
  mv "$sysroot.partial" "$sysroot"
fi

# The sound generator, for this machine.
host_dir="$build_dir-host"
cmake -S . -B "$host_dir" -DCMAKE_BUILD_TYPE=Release -DCV_TESTS=OFF -DCV_BENCHMARKS=OFF >/dev/null
cmake --build "$host_dir" -j "$jobs" --target cv_audiogen >/dev/null

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCV_BENCHMARKS=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-aarch64-linux-gnu.cmake" \
  -DCMAKE_SYSROOT="$sysroot" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=qemu-aarch64-static;-L;$sysroot" \
  -DCV_AUDIOGEN="$host_dir/game/content/cv_audiogen" \
  ${CV_CMAKE_ARGS:-} >&2
cmake --build "$build_dir" -j "$jobs" >&2
echo "$build_dir/app/cindervault"
