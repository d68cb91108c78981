#!/usr/bin/env bash
# Lists the suite's own C++ sources and headers, one a line, relative to the top of
# the tree: what git tracks or would track, never build folders or generated files.
set -euo pipefail
cd "$(dirname "$0")/../.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h'
else
  find . \( -name 'build*' -o -name node_modules -o -name '.*' ! -name . \) -prune -o \
       -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort
fi
