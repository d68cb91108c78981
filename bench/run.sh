#!/usr/bin/env bash
# Runs every benchmark of the suite and prints the figures as Markdown tables.
# Called by the build's `bench` target:
#   run.sh BENCH_DIR BASELINE NAME=EXECUTABLE...
# Knobs (environment): BENCH_TICKS (timed ticks per program and repeat, 3000),
# BENCH_REPEATS (3), BENCH_CPU_SECONDS (4), BENCH_STARTUP_ROUNDS (15),
# BENCH_ENDURANCE_TICKS (1000000), BENCH_CALLGRIND_TICKS (500; 0 skips it),
# BENCH_MODEL_TICKS (0: the model's whole run, about two minutes).
set -uo pipefail

bench_dir=$1 baseline=$2
shift 2
programs=()
for pair in "$@"; do programs+=("$pair"); done

ticks=${BENCH_TICKS:-3000}
repeats=${BENCH_REPEATS:-3}
cpu_seconds=${BENCH_CPU_SECONDS:-4}
rounds=${BENCH_STARTUP_ROUNDS:-15}
endurance_ticks=${BENCH_ENDURANCE_TICKS:-1000000}
callgrind_ticks=${BENCH_CALLGRIND_TICKS:-500}
status=0

# The offscreen platform's notes about window features it lacks are left out.
quiet() {
  "$@" 2> >(grep -v -e 'This plugin does not support' -e 'XDG_RUNTIME_DIR not set' >&2)
}

echo "## Machine"
echo
echo "- $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
echo "- build type: ${BENCH_BUILD_TYPE:-unknown}; Qt platform: ${QT_QPA_PLATFORM:-default}"
echo "- load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

echo "## Tick cost (microseconds; handler, drawing and repaint of the changed rectangles)"
echo
echo "| Program | Scale | Ticks | Runs | Paint events per tick | Wall median | Wall 99th percentile | Wall worst, later ticks | CPU median | CPU worst, later ticks | The process's first tick | First tick of a run, median |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
for pair in "${programs[@]}"; do
  name=${pair%%=*}
  for _ in $(seq "$repeats"); do
    quiet "$bench_dir/bench_animation" "$name" tick "$ticks" || status=1
  done
done
echo

if [ "$callgrind_ticks" -gt 0 ] && command -v valgrind >/dev/null; then
  echo "## Instructions per tick (callgrind, $callgrind_ticks ticks each; independent of the machine's load)"
  echo
  echo "| Program | Instructions per tick |"
  echo "|---|---|"
  out=$(mktemp -d)
  for pair in "${programs[@]}"; do
    name=${pair%%=*}
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect=bench_measured_tick \
      --callgrind-out-file="$out/$name.out" "$bench_dir/bench_animation" "$name" tick "$callgrind_ticks" \
      >/dev/null 2>&1 || status=1
    total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$out/$name.out" 2>/dev/null | head -1)
    [ -n "$total" ] || total=$(sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$out/$name.out" | head -1)
    echo "| $name | $(( ${total:-0} / callgrind_ticks )) |"
  done
  rm -rf "$out"
  echo
fi

echo "## Processor share and the timer's real period (${cpu_seconds} s each, real clock and loop)"
echo
echo "| Program | Interval (ms) | Ticks | CPU (% of one core) | Floor: a bare timer of that interval (%) | Period median (ms) | 10th percentile | 90th percentile | Shortest | Longest |"
echo "|---|---|---|---|---|---|---|---|---|---|"
for pair in "${programs[@]}"; do
  name=${pair%%=*}
  quiet "$bench_dir/bench_animation" "$name" cpu "$cpu_seconds" || status=1
done
echo

echo "## Start-up to the first painted frame and peak memory ($rounds rounds)"
echo
exes=()
for pair in "${programs[@]}"; do exes+=("$pair"); done
quiet "$bench_dir/bench_startup" "$rounds" "$baseline" "${exes[@]}" || status=1
echo

echo "## Each model window against its demonstration (a process each)"
echo
echo "| Run | Interval (ms) | Wall (s) | Ticks | CPU (% of one core) | Floor: a bare timer of that interval (%) | Asked to first frame (ms) | Peak memory (MiB) | Resident at the end (MiB) |"
echo "|---|---|---|---|---|---|---|---|---|"
for pair in "${programs[@]}"; do
  name=${pair%%=*}
  quiet "$bench_dir/bench_model" "$name" demonstration || status=1
  quiet "$bench_dir/bench_model" "$name" model || status=1
done
echo

echo "## Endurance ($endurance_ticks ticks each, no window shown; memory in KiB)"
echo
echo "| Program | Ticks | Runs | Seconds | RSS after warm-up | Highest later | At the end | Growth | Objects | Drawings kept: after warm-up, most, at the end | Their heap at the end, estimated / measured (KiB) | Redrawn at scale 3 (ms) | State at the end | Verdict |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
for pair in "${programs[@]}"; do
  name=${pair%%=*}
  quiet "$bench_dir/bench_animation" "$name" endurance "$endurance_ticks" || status=1
done
echo
echo "- load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
