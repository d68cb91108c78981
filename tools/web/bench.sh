#!/usr/bin/env bash
# The processor that the suite's pages take in a headless Chromium, animating and
# idle, each beside a plain canvas page that draws the same figures at the same rate
# (tools/web/bench/): figures for bench/README.md, printed as Markdown tables.
#   tools/web/bench.sh [BUILD_DIR] [SECONDS] [ROUNDS]
# BUILD_DIR (build-web by default) holds the site that tools/web/build.sh wrote.
# About 3 minutes with the defaults (5 seconds a measure, one round). It judges
# nothing: run it on a quiet machine, and say when the machine was not.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build-web}" && pwd)
seconds=${2:-5}
rounds=${3:-1}
cache=${ORVIK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvik-web}
[ -f "$build/site/index.html" ] || { echo "bench: no site in $build/site; run tools/web/build.sh" >&2; exit 1; }

# The tests' packages (puppeteer-core), from the npm registry as the lock file pins them.
lock_hash=$(cat "$here/package.json" "$here/package-lock.json" | sha256sum | cut -c1-12)
modules=$cache/npm-$lock_hash
if [ ! -f "$modules/complete" ]; then
  rm -rf "$modules" && mkdir -p "$modules"
  cp "$here/package.json" "$here/package-lock.json" "$modules/"
  (cd "$modules" && npm ci --no-audit --no-fund --silent)
  touch "$modules/complete"
fi

# The site and the plain pages from one server of the machine's own.
mkdir -p "$build/bench" "$build/logs"
cp "$here/bench/plain.html" "$build/bench/plain.html"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build" >"$build/logs/bench-server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/bench/plain.html')" 2>/dev/null && break
  sleep 0.1
done

echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
cp "$here/bench/bench.mjs" "$modules/bench.mjs"
node "$modules/bench.mjs" "http://127.0.0.1:$port" "$seconds" "$rounds"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
