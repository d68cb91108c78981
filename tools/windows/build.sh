#!/usr/bin/env bash
# The suite for 64-bit Windows, cross-built on a Debian machine:
#   1. installs what it needs from Debian's archive (MinGW-w64, Wine, NSIS, a
#      virtual X server, Qt's source package);
#   2. builds Qt's base module for Windows once, into a cache folder outside the
#      repository, reused while Qt's version and the options below are unchanged;
#   3. cross-builds the six programs against it (the icon generator, which runs
#      during the build, is built for this machine);
#   4. packages them: build-windows/orvik-suite-VERSION-win64.zip, which runs from
#      any folder, build-windows/orvik-suite-VERSION-win64.exe, an installer for
#      the current user or for everyone with Start-menu shortcuts and an
#      uninstaller, and build-windows/orvik-suite-VERSION-win64.msi, the same for
#      everyone as a Windows Installer package; their checksums go into
#      build-windows/SHA256SUMS;
#   5. tests the packages under Wine on a virtual X server (tools/windows/test.sh).
#
#   tools/windows/build.sh [--no-test] [--qt-only]
#
# Environment: ORVIK_WINDOWS_CACHE (default ~/.cache/orvik-windows) holds Qt;
# ORVIK_WINDOWS_BUILD (default build-windows in the checkout) the suite's build.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=SCRIPTDIR/../lib.sh
. "$root/tools/lib.sh"
build_options "$@"
jobs=${ORVIK_JOBS:-2}

# --- 1. Packages -------------------------------------------------------------
packages=(
  cmake ninja-build g++ dpkg-dev     # the builds; dpkg-source unpacks Qt's source
  qt6-base-dev qt6-base-dev-tools    # this machine's Qt: its moc, rcc and uic serve the Windows build
  qt6-l10n-tools qt6-tools-dev       # lrelease, for the translations built into the programs
  qt6-translations-l10n              # Qt's own texts in French, shipped with the programs
  g++-mingw-w64-x86-64-posix         # the Windows compiler, linker and resource compiler
  nsis                               # the installer, made by CPack
  wixl                               # the MSI package (msitools' wixl and wixl-heat)
  wine wine64                        # running the Windows programs for the tests
  xvfb xauth                         # a virtual X server for the tests
  imagemagick                        # screenshots of the tested windows
)
step "Packages"
install_packages "${packages[@]}"

# --- 2. Qt for Windows, built once --------------------------------------------
# The host's moc, rcc and uic serve the cross build, so both are the same version.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_options=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  # Debian's source leaves out the tablet header wintab.h.
  -DFEATURE_tabletevent=OFF
  # Only Core, Gui and Widgets, with the windows platform plugin and the styles.
  # OpenGL stays on (dynamic, loaded at run time): without it the platform plugin
  # does not compile.
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF
  # The third-party libraries bundled with Qt's source: MinGW has none of them.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
)
options_hash=$( (printf '%s\n' "${qt_options[@]}"; cat "$here/mingw-w64.cmake") | sha256sum | cut -c1-12)
cache=${ORVIK_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvik-windows}
qt_dir=$cache/qt-${qt_version//[:+~]/_}-$options_hash
qt_prefix=$qt_dir/install
step "Qt $qt_version for Windows in $qt_dir"
"$root/tools/qt-build.sh" "$qt_dir" "$qt_version" "$here/mingw-w64.cmake" "$jobs" "${qt_options[@]}"
[ "$qt_only" = 1 ] && exit 0

# --- 3. The programs ----------------------------------------------------------
build=${ORVIK_WINDOWS_BUILD:-$root/build-windows}
step "The programs, in $build"
host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
logs=$build/logs
mkdir -p "$logs"
# Qt's own toolchain file chains MinGW's and finds the host's tools (lrelease).
"$qt_prefix/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
  >"$logs/configure.log" 2>&1 || { cat "$logs/configure.log"; exit 1; }
cmake --build "$build" --parallel "$jobs" >"$logs/build.log" 2>&1 || { tail -60 "$logs/build.log"; exit 1; }

# --- 4. The packages ----------------------------------------------------------
step "The zip, the installer and the MSI package"
rm -f "$build"/orvik-suite-*-win64.* "$build/SHA256SUMS"
(cd "$build" && cpack >"$logs/cpack.log" 2>&1) || { tail -40 "$logs/cpack.log"; exit 1; }
# CPack's own description of the staged install, written beside the MSI, is of no
# use to anyone installing it.
rm -f "$build"/orvik-suite-*-win64.json
(cd "$build" && sha256sum orvik-suite-*-win64.zip orvik-suite-*-win64.exe orvik-suite-*-win64.msi >SHA256SUMS)
ls -l "$build"/orvik-suite-*-win64.* && cat "$build/SHA256SUMS"

# --- 5. The tests under Wine --------------------------------------------------
if [ "$run_tests" = 1 ]; then
  step "Tests under Wine"
  "$here/test.sh" "$build"
fi
step "Done"
