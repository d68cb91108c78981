#!/usr/bin/env bash
# Tests the web site that tools/web/build.sh wrote, in Debian's Chromium, headless:
#   tools/web/test.sh [BUILD_DIR]     (build-web by default)
# It builds the desktop recorder beside it (BUILD_DIR/host) for the pictures that a
# complete run must end on, serves the site on 127.0.0.1, and drives the pages and
# the single files with puppeteer-core (tools/web/test.mjs), which uses the
# machine's Chromium and downloads no browser.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build-web}" && pwd)
site=$build/site
cache=${ORVIK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvik-web}
[ -f "$site/index.html" ] || { echo "test: no site in $site; run tools/web/build.sh" >&2; exit 1; }

# The test's own packages, from the npm registry as the lock file pins them.
lock_hash=$(cat "$here/package.json" "$here/package-lock.json" | sha256sum | cut -c1-12)
modules=$cache/npm-$lock_hash
if [ ! -f "$modules/complete" ]; then
  rm -rf "$modules" && mkdir -p "$modules"
  cp "$here/package.json" "$here/package-lock.json" "$modules/"
  (cd "$modules" && npm ci --no-audit --no-fund --silent)
  touch "$modules/complete"
fi

# The desktop recorder's final pictures, on Qt's offscreen platform.
host=$build/host
echo "The desktop recorder's pictures"
cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVIK_TOOLS=ON >"$build/logs/host.log" 2>&1
cmake --build "$host" --target record >>"$build/logs/host.log" 2>&1 || { tail -40 "$build/logs/host.log"; exit 1; }
reference=$build/reference
mkdir -p "$reference"
for program in globerond orbites spectrographe cyclotron; do
  QT_QPA_PLATFORM=offscreen "$host/tools/record/record" "$program" --lang fr --out "$reference" >/dev/null
done

# The site on a web server of the machine's own, on a free port of 127.0.0.1.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" >"$build/logs/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
  sleep 0.1
done

downloads=$build/downloads
mkdir -p "$downloads"
cp "$here/test.mjs" "$modules/test.mjs"
node "$modules/test.mjs" "$site" "http://127.0.0.1:$port" "$reference" "$downloads"
