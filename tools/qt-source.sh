#!/usr/bin/env bash
# Unpacks Debian's source package of Qt's base module, of the given version, into
# DEST: what the Windows and the web builds build their Qt from.
#   tools/qt-source.sh VERSION DEST
# Nothing is done when DEST already holds it. apt-get source needs the archive's
# source index, which is added to apt's sources when it is missing.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 VERSION DEST" >&2; exit 2; }
version=$1
dest=$2
[ -f "$dest/CMakeLists.txt" ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! apt-get source --print-uris qt6-base="$version" >/dev/null 2>&1; then
  echo "Adding the source index of Debian's archive"
  $sudo tee /etc/apt/sources.list.d/orvik-deb-src.sources >/dev/null <<EOF_SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $(. /etc/os-release && echo "$VERSION_CODENAME $VERSION_CODENAME-updates")
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF_SOURCES
  $sudo apt-get update -qq
fi
mkdir -p "$(dirname "$dest")"
download=$(mktemp -d "$(dirname "$dest")/download.XXXXXX")
trap 'rm -rf "$download"' EXIT
rm -rf "$dest"
(cd "$download" && apt-get source -qq --download-only qt6-base="$version" 2>/dev/null &&
  dpkg-source -x --no-check ./*.dsc "$dest" >/dev/null 2>&1)
# dpkg-source leaves the upstream tarball beside what it unpacked.
rm -f "$(dirname "$dest")"/qt6-base_*.orig.tar.*
