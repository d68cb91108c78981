#!/usr/bin/env bash
# Regenerates the Earth pictures into a temporary folder and compares them,
# byte for byte, with the ones committed in globerond/pictures/.
# Exit status 0 when every file is identical, 1 otherwise.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
committed="$root/globerond/pictures"

# Exit status 77 (reported as skipped by CTest) when the npm registry cannot be
# reached to install the generator's dependencies: the pictures are not at fault.
if [ ! -d "$here/node_modules" ]; then
    echo "check.sh: installing the generator's dependencies (npm ci)"
    if ! (cd "$here" && npm ci --no-audit --no-fund); then
        rm -rf "$here/node_modules"
        echo "check.sh: could not install the generator's dependencies; not checked" >&2
        exit 77
    fi
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

node "$here/generate.mjs" "$tmp"

names=(glyph.bmp map.bmp)
for k in $(seq 1 16); do names+=("W$k.bmp"); done

status=0
for name in "${names[@]}"; do
    if [ ! -f "$committed/$name" ]; then
        echo "check.sh: MISSING globerond/pictures/$name (the generator makes it)" >&2
        status=1
    elif ! cmp -s "$tmp/$name" "$committed/$name"; then
        echo "check.sh: DIFFERS globerond/pictures/$name is not what generate.mjs makes" >&2
        status=1
    fi
done

# Any other .bmp in the folder is not made by the generator.
for f in "$committed"/*.bmp; do
    [ -e "$f" ] || continue
    name="$(basename "$f")"
    if [ ! -f "$tmp/$name" ]; then
        echo "check.sh: EXTRA globerond/pictures/$name is not made by generate.mjs" >&2
        status=1
    fi
done

if [ "$status" -eq 0 ]; then
    echo "check.sh: all ${#names[@]} pictures in globerond/pictures/ match the generator"
else
    echo "check.sh: regenerate with: node tools/earth/generate.mjs" >&2
fi
exit "$status"
