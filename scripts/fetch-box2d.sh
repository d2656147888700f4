#!/usr/bin/env bash
# Fetches Box2D 2.4.1 as Debian's source package and unpacks it, patches applied, into DEST (default:
# .deps/box2d-2.4.1 in this clone), for the build to compile with the game's own flags: a library built
# elsewhere may fuse multiply-adds, and then the same seed plays a different game on another processor.
#
# apt does the download and the checks: the archive's Release file must carry a valid signature of the
# Debian archive key, and every file must match the hash that signed index gives. It runs with a sources
# file, package lists and cache of its own in a throwaway folder, so the machine's apt setup is not changed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dest="${1:-$root/.deps/box2d-2.4.1}"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
suite=bookworm

if [[ -f "$dest/CMakeLists.txt" && -f "$dest/debian/changelog" ]]; then
  exit 0
fi
for tool in apt-get apt-cache dpkg-source; do
  if ! command -v "$tool" >/dev/null; then
    echo "fetch-box2d: $tool is missing (this needs Debian's apt and dpkg-dev)" >&2
    exit 1
  fi
done
if [[ ! -r "$keyring" ]]; then
  echo "fetch-box2d: $keyring is missing (install debian-archive-keyring)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/parts" "$work/lists/partial" "$work/cache/archives/partial" "$work/download"
cat >"$work/parts/box2d-source.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite
Components: main
Signed-By: $keyring
SOURCES
apt_options=(
  -o Dir::Etc::SourceList=/dev/null
  -o "Dir::Etc::SourceParts=$work/parts"
  -o "Dir::State::Lists=$work/lists"
  -o "Dir::Cache=$work/cache"
  -o Debug::NoLocking=1
  -o APT::Sandbox::User=root
)

echo "fetch-box2d: fetching Debian's box2d 2.4.1 source package into $dest"
apt-get "${apt_options[@]}" -qq update
# The newest Debian revision of upstream 2.4.1.
version=$(apt-cache "${apt_options[@]}" showsrc box2d | sed -n 's/^Version: \(2\.4\.1-[0-9][0-9.a-z+~]*\)$/\1/p' |
  sort -V | tail -n 1)
if [[ -z "$version" ]]; then
  echo "fetch-box2d: Debian's $suite has no box2d 2.4.1 source package" >&2
  exit 1
fi
(cd "$work/download" && apt-get "${apt_options[@]}" -qq source --download-only "box2d=$version" >/dev/null)
# dpkg-source checks each file against the hashes of the .dsc that apt has just checked.
dsc=("$work"/download/box2d_*.dsc)
mkdir -p "$(dirname "$dest")"
rm -rf "$dest.partial"
if ! unpacked=$(dpkg-source --no-copy -x "${dsc[0]}" "$dest.partial" 2>&1); then
  echo "$unpacked" >&2
  exit 1
fi
rm -rf "$dest"
mv "$dest.partial" "$dest"
echo "fetch-box2d: box2d $version unpacked"
