#!/usr/bin/env bash
# ./run on a machine without a display records the demonstration of an animation
# program into recordings/ beside it, and says where in one line. Checked on an
# already-built tree: a scratch folder holds a copy of ./run and its package check,
# with build/ standing for the real build folder, so that nothing is built and
# nothing is written into the clone.
#   tests/run_without_display.sh [BUILD_DIR]   (build/ by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)

fail() {
  echo "run_without_display: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tools"
cp "$root/run" "$scratch/run"
cp "$root/tools/ensure-packages.sh" "$scratch/tools/"
ln -s "$build" "$scratch/build"

said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$scratch/run" cyclotron 2>&1) \
  || fail "./run cyclotron failed: $said"
[ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] || fail "more than one line: $said"
case "$said" in
  *recordings/cyclotron.gif*recordings/cyclotron.png*) ;;
  *) fail "the line does not say where the files are: $said" ;;
esac
for file in cyclotron.gif cyclotron.png; do
  [ -s "$scratch/recordings/$file" ] || fail "recordings/$file is missing or empty"
done

# The whole demonstration: 50 steps and the tick that shows the count of 50.
frames=$(python3 - "$scratch/recordings/cyclotron.gif" <<'PY'
import sys

data = open(sys.argv[1], "rb").read()
if data[:6] not in (b"GIF87a", b"GIF89a"):
    sys.exit("not a GIF")
at = 13
if data[10] & 0x80:
    at += 3 << ((data[10] & 7) + 1)

def skip_blocks(at):
    while data[at]:
        at += data[at] + 1
    return at + 1

frames = 0
while data[at] != 0x3B:
    if data[at] == 0x21:
        at = skip_blocks(at + 2)
    elif data[at] == 0x2C:
        frames += 1
        flags = data[at + 9]
        at += 10
        if flags & 0x80:
            at += 3 << ((flags & 7) + 1)
        at = skip_blocks(at + 1)
    else:
        sys.exit("bad block at %d" % at)
print(frames)
PY
) || fail "recordings/cyclotron.gif does not decode: $frames"
[ "$frames" -eq 51 ] || fail "recordings/cyclotron.gif has $frames frames, not 51"
echo "run_without_display: ./run cyclotron recorded 51 frames and said so in one line"
