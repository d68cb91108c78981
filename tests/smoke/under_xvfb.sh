#!/usr/bin/env bash
# Runs a command on a private Xvfb server, with Qt on its X11 platform, so that a
# widget test meets a real X server: real mapping, focus and activation.
# Usage: under_xvfb.sh COMMAND [ARGS...]
set -euo pipefail

workdir=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

# Let Xvfb pick a free display number and tell us which, then wait until it answers
# (-noreset: the server would otherwise reset when that first client leaves, and
# refuse the next connections while it does).
# With several servers starting side by side (CTest runs tests in parallel), one may
# lose its display to another or stop before answering: start again then.
start_xvfb() {
  rm -f "$workdir/display"
  exec 3>"$workdir/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$workdir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do
    [ -s "$workdir/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  [ -s "$workdir/display" ] || return 1
  export DISPLAY=":$(head -n1 "$workdir/display")"
  for _ in $(seq 50); do
    xwininfo -root >/dev/null 2>&1 && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
started=""
for _ in 1 2 3; do
  if start_xvfb; then
    started=yes
    break
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
done
[ -n "$started" ] || { echo "Xvfb did not start"; cat "$workdir/xvfb.log"; exit 1; }
export QT_QPA_PLATFORM=xcb

"$@"
