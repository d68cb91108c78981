#!/usr/bin/env bash
# The four animation programs in a web browser, built on a Debian machine:
#   1. installs what it needs from Debian's archive (Emscripten, Binaryen, Qt's
#      source package);
#   2. builds Qt's base module for WebAssembly once, into a cache folder outside the
#      repository, reused while Qt's version, Emscripten's and the options below
#      are unchanged;
#   3. builds the four animation programs against it (the launchers start programs
#      on the computer, which a page cannot do: they are left out);
#   4. writes the site into build-web/site/: index.html, a page per program, and a
#      single file per program that opens offline (tools/web/pack.py);
#   5. tests the pages and the single files in Chromium, Firefox and WebKitGTK
#      (tools/web/test.sh, which installs the browsers).
#
#   tools/web/build.sh [--no-test] [--qt-only]
#
# Environment: ORVIK_WEB_CACHE (default ~/.cache/orvik-web) holds Qt; ORVIK_WEB_BUILD
# (default build-web in the checkout) the suite's build and the site.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=SCRIPTDIR/../lib.sh
. "$root/tools/lib.sh"
build_options "$@"
jobs=${ORVIK_JOBS:-2}

# --- 1. Packages -------------------------------------------------------------
packages=(
  cmake ninja-build dpkg-dev python3     # the builds; dpkg-source unpacks Qt's source
  patch                                  # the patch to Qt's WebAssembly plugin (qt-patches/)
  qt6-base-dev qt6-base-dev-tools        # this machine's Qt: its moc, rcc and uic serve the web build
  qt6-l10n-tools qt6-tools-dev           # lrelease, for the translations built into the programs
  qt6-translations-l10n                  # Qt's own texts in French
  emscripten binaryen                    # the WebAssembly compiler and wasm-opt
  fonts-liberation2                      # the faces embedded in the programs
)
step "Packages"
install_packages "${packages[@]}"

# Debian's Emscripten runs its JavaScript tools with the machine's node, which does
# not search Debian's own module folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
em_version=$(emcc --version | sed -n 's/.* \([0-9]\+\.[0-9]\+\.[0-9]\+\).*/\1/p' | head -1)
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# --- 2. Qt for WebAssembly, built once ---------------------------------------
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_options=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
  -DBUILD_SHARED_LIBS=OFF -DFEATURE_rpath=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  # One thread: a page served without cross-origin isolation has no shared memory.
  -DFEATURE_thread=OFF
  # Only Core, Gui and Widgets (with the OpenGL that the web platform draws with).
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF
  # Picture formats the programs never read; PNG and BMP stay.
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
)
# Qt's WebAssembly plugin, patched: it composes again only what changed on the
# canvas since its last frame (tools/web/qt-patches/).
export ORVIK_QT_PATCHES="$here/qt-patches/wasm-compose-damage-only.patch"
options_hash=$( (printf '%s\n' "${qt_options[@]}" "emscripten $em_version"; cat $ORVIK_QT_PATCHES) |
  sha256sum | cut -c1-12)
cache=${ORVIK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvik-web}
qt_dir=$cache/qt-${qt_version//[:+~]/_}-$options_hash
qt_prefix=$qt_dir/install

# Qt's CMake finds Emscripten through an SDK folder named by EMSDK: a settings file
# naming the compiler's folder, and there the compiler. Debian's is laid out
# otherwise, so a small folder of links stands in for the SDK.
emsdk=$cache/emsdk
mkdir -p "$emsdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
for tool in emcc em++ emar emranlib; do ln -sfn "/usr/bin/$tool" "$emsdk/upstream/emscripten/$tool"; done
ln -sfn /usr/share/emscripten/cmake "$emsdk/upstream/emscripten/cmake"
export EMSDK=$emsdk

step "Qt $qt_version for WebAssembly (Emscripten $em_version) in $qt_dir"
"$root/tools/qt-build.sh" "$qt_dir" "$qt_version" "$toolchain" "$jobs" "${qt_options[@]}"
[ "$qt_only" = 1 ] && exit 0

# --- 3. The programs ----------------------------------------------------------
build=${ORVIK_WEB_BUILD:-$root/build-web}
step "The programs, in $build"
logs=$build/logs
mkdir -p "$logs"
host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
# A build folder configured against another Qt (its options or its patch changed)
# starts again from a fresh configuration.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "$qt_prefix" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
# Qt's own toolchain file chains Emscripten's and finds the host's tools.
"$qt_prefix/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
  >"$logs/configure.log" 2>&1 || { cat "$logs/configure.log"; exit 1; }
cmake --build "$build" --parallel "$jobs" --target globerond orbites spectrographe cyclotron \
  >"$logs/build.log" 2>&1 || { tail -60 "$logs/build.log"; exit 1; }

# --- 4. The site --------------------------------------------------------------
step "The site, in $build/site"
python3 "$here/site.py" "$build" "$root" "$build/site"
for program in globerond orbites spectrographe cyclotron; do
  printf '%-14s single file %6.2f MiB; served: .wasm %6.2f MiB (gzip %5.2f MiB), .js %4.0f kB (gzip %3.0f kB)\n' \
    "$program" \
    "$(stat -c %s "$build/site/$program-hors-ligne.html" | awk '{print $1/1048576}')" \
    "$(stat -c %s "$build/site/$program.wasm" | awk '{print $1/1048576}')" \
    "$(gzip -9c "$build/site/$program.wasm" | wc -c | awk '{print $1/1048576}')" \
    "$(stat -c %s "$build/site/$program.js" | awk '{print $1/1000}')" \
    "$(gzip -9c "$build/site/$program.js" | wc -c | awk '{print $1/1000}')"
done
printf 'the site as a server sends it (gzip): %.2f MiB\n' \
  "$(for f in "$build"/site/*.html "$build"/site/*.js "$build"/site/*.wasm; do gzip -9c "$f" | wc -c; done |
     awk '{s += $1} END {print s/1048576}')"

# --- 5. The tests in a browser ------------------------------------------------
if [ "$run_tests" = 1 ]; then
  step "Tests in Chromium, Firefox and WebKitGTK"
  "$here/test.sh" "$build"
fi
step "Done"
