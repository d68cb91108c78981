#!/usr/bin/env bash
# Starts a program's real executable on a private Xvfb server and checks that its
# window appears with the given caption and client size.
# Usage: window_appears.sh EXECUTABLE CAPTION WIDTH HEIGHT
set -euo pipefail

# The check itself runs on a private X server of its own.
if [ -z "${WINDOW_APPEARS_UNDER_XVFB:-}" ]; then
  exec env WINDOW_APPEARS_UNDER_XVFB=1 "$(dirname "$0")/under_xvfb.sh" "$0" "$@"
fi

exe=$1 caption=$2 width=$3 height=$4
workdir=$(mktemp -d)
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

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
