#!/usr/bin/env bash
# Runs clang-tidy, as .clang-tidy says, over every source of the suite that a build
# folder compiles (its compile_commands.json), two at a time; any finding fails.
#   tools/checks/tidy.sh [BUILD_DIR]   (build-san by default)
# The build folder must have been built: the forms include headers that uic makes.
# Sources compiled alike are checked together as one translation unit, so that Qt's
# headers are read and walked once per bundle rather than once per source; see
# tidy_bundles.py.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=$(cd "${1:-build-san}" && pwd)

[ -f "$build/compile_commands.json" ] || {
  echo "tidy: no $build/compile_commands.json; configure and build there first" >&2
  exit 1
}

# Findings in the suite's own files count; Qt's, the standard library's and the
# generated ones do not.
dirs=$(tools/checks/sources.sh | grep / | cut -d/ -f1 | sort -u | paste -sd'|')
tools/checks/sources.sh \
  | python3 tools/checks/tidy_bundles.py "$build/compile_commands.json" "$root" "^$root/($dirs)/"
