#!/usr/bin/env bash
# Makes the model windows' screenshots of the README with the real programs, on a
# virtual X server of 1280 x 800: each program started with --model and a preset,
# pictured once its run has gone far enough to show what the model shows.
#   docs/models/shoot.sh [BUILD_DIR]      (build by default; needs xvfb, xdotool,
#                                          x11-apps and imagemagick)
# Only the spectrograph's and the cyclotron's windows are made here.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(cd "${1:-build}" && pwd)
out=docs/models

shoot() {
  local program=$1 seconds=$2 png=$3
  shift 3
  xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    set -euo pipefail
    "$0" --model "${@:3}" &
    pid=$!
    for _ in $(seq 100); do
      window=$(xdotool search --pid "$pid" --onlyvisible --name . 2>/dev/null | tail -1 || true)
      [ -n "$window" ] && break
      sleep 0.1
    done
    sleep "$1"
    xwd -id "$window" -silent > "$2.xwd"
    kill "$pid"
  ' "$build/$program/$program" "$seconds" "$png" "$@"
  # A small picture: the window has few colours.
  convert "$png.xwd" -colors 64 -strip "PNG8:$png"
  rm -f "$png.xwd"
}

export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
shoot spectrographe 6 "$out/spectrographe.png" --preset neon
shoot cyclotron 8 "$out/cyclotron.png" --preset detuned
