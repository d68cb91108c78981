#!/usr/bin/env bash
# Tests the web site that tools/web/build.sh wrote, in three engines from Debian's
# archive: Chromium (headless, every check), Firefox ESR and WebKitGTK (under Xvfb,
# the checks that tell whether the programs work there at all):
#   tools/web/test.sh [BUILD_DIR]     (build-web by default)
# It installs the browsers when missing, builds the desktop recorder beside the
# site (BUILD_DIR/host) for the pictures that a complete run must end on, serves the
# site on 127.0.0.1, and drives the pages and the single files: Chromium and Firefox
# with puppeteer-core (tools/web/test.mjs), which uses the machine's browsers and
# downloads none, WebKitGTK with Selenium and WebKitWebDriver
# (tools/web/test_webkit.py). Each engine ends on its own count; the last line adds
# them up, and the exit status is non-zero if any check failed.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build-web}" && pwd)
site=$build/site
cache=${ORVIK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvik-web}
[ -f "$site/index.html" ] || { echo "test: no site in $site; run tools/web/build.sh" >&2; exit 1; }

# The browsers, their drivers and a display for those that need one, from Debian's
# archive when missing.
packages=(
  chromium                                # headless, with every check
  firefox-esr                             # driven by puppeteer-core through WebDriver BiDi
  webkit2gtk-driver python3-selenium      # WebKitWebDriver and its client
  python3-pil                             # the WebKit run's screenshots, compared
  xvfb xauth                              # the display of Firefox and WebKitGTK
  nodejs npm                              # puppeteer-core
  libgif-dev                              # giflib, which the desktop recorder of the reference pictures links
)
missing=()
for p in "${packages[@]}"; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
if command -v node >/dev/null && command -v npm >/dev/null; then
  missing=("${missing[@]/nodejs}"); missing=("${missing[@]/npm}")
  read -r -a missing <<<"${missing[*]}"
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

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

# Each engine in turn, its output kept; its count is its last "N passed, N failed"
# line, and an engine that ended in error with no failed check counts one.
total_passed=0
total_failed=0
summary=()
engine() {
  local name=$1; shift
  local log=$build/logs/test-$name.log started=$SECONDS
  echo
  echo "== $name"
  { "$@" 2>&1 || echo "$name: ended with status $?"; } | tee "$log"
  local count
  count=$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$log" | tail -1)
  [ -n "$count" ] || count="0 passed, 0 failed"
  local p=${count%% passed*} f=${count#*, }
  f=${f%% failed*}
  if [ "$f" -eq 0 ] && grep -q "^$name: ended with status" "$log"; then
    f=1
    count="$p passed, $f failed"
  fi
  total_passed=$((total_passed + p))
  total_failed=$((total_failed + f))
  summary+=("$name: $count ($((SECONDS - started)) s)")
}
# Firefox and WebKitGTK draw with WebGL only on a display: each has an Xvfb of its own.
display=(xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp")
engine chromium node "$modules/test.mjs" "$site" "http://127.0.0.1:$port" "$reference" "$downloads" chromium
engine firefox "${display[@]}" node "$modules/test.mjs" "$site" "http://127.0.0.1:$port" "$reference" "$downloads" firefox
engine webkit "${display[@]}" /usr/bin/python3 "$here/test_webkit.py" "$site" "$reference" "$build/webkit"

echo
printf '%s\n' "${summary[@]}"
echo "$total_passed passed, $total_failed failed"
[ "$total_failed" -eq 0 ]
