#!/usr/bin/env bash
# Installs, from Debian's archive, what a task needs and the machine lacks. Quiet
# when everything is already there.
#   tools/ensure-packages.sh run     building and running the programs
#   tools/ensure-packages.sh record  the same, and the recording tool
#   tools/ensure-packages.sh test    everything ./test builds, runs and checks
set -euo pipefail

run=(
  cmake ninja-build g++              # the build
  qt6-base-dev qt6-base-dev-tools    # Qt 6 Widgets, Gui, Test, the platform plugins, moc/uic/rcc
  qt6-translations-l10n              # Qt's own texts (the file dialog's) in the programs' languages
  qt6-l10n-tools qt6-tools-dev       # lupdate and lrelease, and CMake's commands for them
  fonts-liberation2                  # free faces standing in for the layouts' fonts
)
record=(
  libgif-dev                         # giflib, with which the recording tool writes its GIFs
)
test=(
  xvfb xauth x11-utils               # a virtual X server and xwininfo for the smoke tests
  weston xwayland qt6-wayland        # a Wayland desktop for the smoke tests: compositor, XWayland, Qt's plugin
  nodejs npm                         # the Earth picture generator and its check
  desktop-file-utils dpkg-dev        # checking the desktop entries; the package's Qt dependencies
  clang libclang-rt-14-dev           # the sanitized build and the fuzzer (their runtimes)
  clang-format clang-tidy            # the formatting and static checks
  python3                            # bundling the sources that clang-tidy checks
)

case "${1:-}" in
  run) packages=("${run[@]}") ;;
  record) packages=("${run[@]}" "${record[@]}") ;;
  test) packages=("${run[@]}" "${record[@]}" "${test[@]}") ;;
  *) echo "usage: $0 run|record|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
    missing+=("$p")
  fi
done
# Node may come from elsewhere than Debian's package; what counts is that it runs.
if command -v node >/dev/null && command -v npm >/dev/null; then
  missing=("${missing[@]/nodejs}"); missing=("${missing[@]/npm}")
  read -r -a missing <<<"${missing[*]}"
fi
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
