#!/usr/bin/env bash
# Runs a command under a private weston compositor on its headless backend, whose
# screen lives in memory (drawn by the pixman renderer) and may be captured with
# weston-screenshooter. The command finds WAYLAND_DISPLAY set, no QT_QPA_PLATFORM,
# and, with --xwayland, DISPLAY naming weston's own X server (XWayland), as in a
# Wayland desktop session; without it, no DISPLAY. Ends with status 77 and says why
# where weston cannot start here, so that CTest counts the test as skipped.
# Usage: under_weston.sh [--xwayland] COMMAND [ARGS...]
set -euo pipefail

xwayland=""
if [ "${1:-}" = --xwayland ]; then
  xwayland=--xwayland
  shift
fi
skip() {
  echo "SKIPPED: $*"
  exit 77
}
command -v weston >/dev/null || skip "weston is not installed (tools/ensure-packages.sh test installs it)"
if [ -n "$xwayland" ] && ! command -v Xwayland >/dev/null; then
  skip "Xwayland is not installed (tools/ensure-packages.sh test installs it)"
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=""
cleanup() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT

# A plain background and no panel: nothing on the screen changes but the windows.
cat >"$runtime/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff204060
INI
socket=wayland-orvik
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --width=1024 \
  --height=768 --socket="$socket" --config="$runtime/weston.ini" --debug $xwayland \
  >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
  tail -n 5 "$runtime/weston.log"
  skip "weston could not start here (its log above)"
fi
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket
unset QT_QPA_PLATFORM DISPLAY
if [ -n "$xwayland" ]; then
  display=""
  for _ in $(seq 100); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log")
    [ -n "$display" ] && break
    sleep 0.05
  done
  [ -n "$display" ] || skip "weston started no X server (its log: $(tail -n 3 "$runtime/weston.log"))"
  export DISPLAY=$display
fi

# UNDER_WESTON_PRELOAD: libraries preloaded into the command alone, not the compositor.
if [ -n "${UNDER_WESTON_PRELOAD:-}" ]; then
  LD_PRELOAD="$UNDER_WESTON_PRELOAD${LD_PRELOAD:+ $LD_PRELOAD}" "$@"
else
  "$@"
fi
