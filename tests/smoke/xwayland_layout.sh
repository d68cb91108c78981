#!/usr/bin/env bash
# In a Wayland session with XWayland (WAYLAND_DISPLAY and DISPLAY both set, no
# platform chosen, Qt's Wayland plugin installed or not), starts each program in
# turn and checks that it runs on X11, not natively on Wayland: its window is an X
# window with its caption and client size, which asks the window manager for its
# stored position (the outer corner, "user specified location" with north-west
# gravity), and the program prints nothing, no line of Qt's about plugins.
# Usage: xwayland_layout.sh EXECUTABLE LEFT TOP WIDTH HEIGHT CAPTION [...]
#
# Where the window manager then puts the window is shown, not judged: weston's
# XWayland window manager, unlike mutter's, honours a window's position only when
# it has not seen a configure request of the client's overtake the map request,
# which happens or not from one start to the next.
set -euo pipefail

[ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ] || { echo "needs WAYLAND_DISPLAY and DISPLAY"; exit 1; }
workdir=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

count=0
# One program at a time, so that the two launchers' windows, both "Form1", are not
# taken for each other.
while [ $# -ge 6 ]; do
  exe=$1 left=$2 top=$3 width=$4 height=$5 caption=$6
  shift 6
  name=$(basename "$exe")
  count=$((count + 1))
  "$exe" >"$workdir/$name.log" 2>&1 &
  pid=$!
  info=""
  for _ in $(seq 100); do
    info=$(xwininfo -name "$caption" 2>/dev/null || true)
    grep -q 'Map State: IsViewable' <<<"$info" && break
    info=""
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ -z "$info" ]; then
    fail "$name: no X11 window captioned \"$caption\" (did it run natively on Wayland?) $(cat "$workdir/$name.log")"
  else
    window=$(sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$info")
    size="$(sed -n 's/.*Width: *//p' <<<"$info")x$(sed -n 's/.*Height: *//p' <<<"$info")"
    [ "$size" = "${width}x${height}" ] || fail "$name: client size $size, not ${width}x${height}"
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    asked=$(sed -n 's/.*user specified location: *//p' <<<"$hints")
    [ "$asked" = "$left, $top" ] || fail "$name asks for the location '${asked:-none}', not $left, $top"
    grep -q 'window gravity: NorthWest' <<<"$hints" || fail "$name's position is not its frame's corner: $hints"
    sleep 0.2
    placed=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left [XY]: *//p' | tr '\n' ' ')
    echo "$name: X11 window ${size}, asks for ($left,$top); the window manager put its client area at ($placed)"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  if [ -s "$workdir/$name.log" ]; then
    fail "$name printed: $(cat "$workdir/$name.log")"
  fi
done
[ $# -eq 0 ] || { echo "usage: $0 EXECUTABLE LEFT TOP WIDTH HEIGHT CAPTION [...]"; exit 2; }
[ "$failures" -eq 0 ] || exit 1
echo "ok: all $count programs on X11, asking for their stored positions, without a line printed"
