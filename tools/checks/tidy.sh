#!/usr/bin/env bash
# Runs clang-tidy, as .clang-tidy says, over every source of the suite that a build
# folder compiles (its compile_commands.json), two at a time; any finding fails.
#   tools/checks/tidy.sh [BUILD_DIR]   (build-san by default)
# The build folder must have been built: the forms include headers that uic makes.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=$(cd "${1:-build-san}" && pwd)

[ -f "$build/compile_commands.json" ] || {
  echo "tidy: no $build/compile_commands.json; configure and build there first" >&2
  exit 1
}

# Only the suite's own sources: not what moc, uic and rcc write into the build folder.
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
mapfile -t own < <(tools/checks/sources.sh)
python3 - "$build/compile_commands.json" "$workdir/compile_commands.json" "$root" "${own[@]}" <<'PY'
import json, os, sys
source, target, root, own = sys.argv[1], sys.argv[2], sys.argv[3], set(sys.argv[4:])
entries = json.load(open(source))
kept = []
for entry in entries:
    path = os.path.join(entry["directory"], entry["file"])
    if os.path.relpath(os.path.realpath(path), os.path.realpath(root)) in own:
        kept.append(entry)
json.dump(kept, open(target, "w"), indent=1)
print(f"tidy: {len({e['file'] for e in kept})} sources")
PY

# Findings in the suite's own headers count too; Qt's and the generated ones do not.
dirs=$(tools/checks/sources.sh | grep / | cut -d/ -f1 | sort -u | paste -sd'|')
run-clang-tidy -p "$workdir" -j 2 -quiet -header-filter="^$root/($dirs)/" >"$workdir/out" 2>&1 \
  && status=0 || status=$?
# Keep the findings, drop the per-file command lines and the count of suppressed warnings.
grep -vE '^(clang-tidy|\[[0-9]+/[0-9]+\]|[0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed [0-9]+ warnings|Use -header-filter|Running clang-tidy|Error while processing)' \
  "$workdir/out" || true
if [ "$status" -ne 0 ] || grep -qE '(warning|error): ' "$workdir/out"; then
  echo "tidy: findings above" >&2
  exit 1
fi
echo "tidy: clean"
