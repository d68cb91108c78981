#!/usr/bin/env bash
# Builds Qt's base module for another platform, once, from Debian's source of the
# given version, and installs it into QT_DIR/install: what the Windows and the web
# builds build their programs against.
#   tools/qt-build.sh QT_DIR VERSION TOOLCHAIN JOBS [CMAKE_OPTIONS...]
#   (ORVIK_QT_PATCHES="PATCH..." patches the source first)
# The file QT_DIR/complete is written only once the install has finished; while it
# is there nothing is done. A build cut short goes on where it stopped. The logs
# stay in QT_DIR; on a failure their last lines are shown.
set -euo pipefail
[ $# -ge 4 ] || { echo "usage: $0 QT_DIR VERSION TOOLCHAIN JOBS [CMAKE_OPTIONS...]" >&2; exit 2; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
qt_dir=$1
version=$2
toolchain=$3
jobs=$4
shift 4

if [ -f "$qt_dir/complete" ]; then
  echo "Already built."
  exit 0
fi
mkdir -p "$qt_dir"
"$here/qt-source.sh" "$version" "$qt_dir/source"
# ORVIK_QT_PATCHES: patches to Qt's source (paths from its top, as `patch -p1` takes
# them), applied once to the unpacked source; the caller names them in QT_DIR's hash.
for qt_patch in ${ORVIK_QT_PATCHES:-}; do
  stamp=$qt_dir/source/.orvik-$(basename "$qt_patch").applied
  [ -f "$stamp" ] && continue
  patch -d "$qt_dir/source" -p1 --forward --quiet <"$qt_patch" ||
    { echo "$qt_patch does not apply to Qt $version" >&2; exit 1; }
  touch "$stamp"
done
cmake -S "$qt_dir/source" -B "$qt_dir/build" "$@" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt_dir/install" \
  >"$qt_dir/configure.log" 2>&1 || { tail -40 "$qt_dir/configure.log"; exit 1; }
cmake --build "$qt_dir/build" --parallel "$jobs" >"$qt_dir/build.log" 2>&1 ||
  { tail -40 "$qt_dir/build.log"; exit 1; }
cmake --install "$qt_dir/build" >"$qt_dir/install.log" 2>&1
# Only the installed Qt is needed from here on (ORVIK_QT_KEEP_BUILD=1 keeps the source and
# the build, to rebuild a patched plugin without building the rest again).
[ -n "${ORVIK_QT_KEEP_BUILD:-}" ] || rm -rf "$qt_dir/build" "$qt_dir/source"
touch "$qt_dir/complete"
