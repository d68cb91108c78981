#!/usr/bin/env bash
# Starts a program's real executable on a private Xvfb server and checks that its
# window appears with the given caption and client size.
# Usage: window_appears.sh EXECUTABLE CAPTION WIDTH HEIGHT
set -euo pipefail

exe=$1 caption=$2 width=$3 height=$4
workdir=$(mktemp -d)
xvfb_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

# Let Xvfb pick a free display number and tell us which.
exec 3>"$workdir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$workdir/display" ] && break
  sleep 0.1
done
[ -s "$workdir/display" ] || { echo "Xvfb did not start"; cat "$workdir/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$workdir/display")"
unset QT_QPA_PLATFORM

"$exe" >"$workdir/app.log" 2>&1 &
app_pid=$!

# xwininfo lists every window as: id "name": ("instance" "class")  WxH+X+Y  +X+Y
line=""
for _ in $(seq 100); do
  line=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$caption\":" || true)
  [ -n "$line" ] && break
  kill -0 "$app_pid" 2>/dev/null || { echo "the program ended early"; cat "$workdir/app.log"; exit 1; }
  sleep 0.1
done
if [ -z "$line" ]; then
  echo "no window captioned \"$caption\" appeared"
  xwininfo -root -tree | head -n 20
  exit 1
fi

size=$(sed -E 's/.*\)[[:space:]]+([0-9]+x[0-9]+)\+.*/\1/' <<<"$line")
echo "window: $line"
if [ "$size" != "${width}x${height}" ]; then
  echo "client size is $size, expected ${width}x${height}"
  exit 1
fi
echo "ok: \"$caption\" at ${size}"
