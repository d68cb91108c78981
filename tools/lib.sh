# shellcheck shell=bash
# Sourced by the platform builds, tools/web/build.sh and tools/windows/build.sh:
# their options, their step headings and the packages they install first.

# build_options "$@": --no-test leaves the tests out (run_tests=0), --qt-only stops
# once Qt is built (qt_only=1); anything else ends the script with its usage.
# shellcheck disable=SC2034 # run_tests and qt_only are read by the script that sources this one
build_options() {
  run_tests=1
  qt_only=0
  local arg
  for arg in "$@"; do
    case "$arg" in
      --no-test) run_tests=0 ;;
      --qt-only) qt_only=1 ;;
      *) echo "usage: $0 [--no-test] [--qt-only]" >&2; exit 2 ;;
    esac
  done
}

# step TEXT...: a heading for the next step, with the seconds since the start.
started=$SECONDS
step() { printf '\n== %s (%ds)\n' "$*" $((SECONDS - started)); }

# install_packages PACKAGE...: installs those not installed yet from Debian's
# archive, with sudo unless root, saying which.
install_packages() {
  local missing=() p sudo=""
  for p in "$@"; do
    [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
  done
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}
