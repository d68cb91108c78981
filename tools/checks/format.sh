#!/usr/bin/env bash
# Checks that the suite's own C++ files are formatted as .clang-format says:
#   tools/checks/format.sh         lists each file that differs and fails
#   tools/checks/format.sh --fix   formats those files in place
set -euo pipefail
cd "$(dirname "$0")/../.."

mode=check
case "${1:-}" in
  "") ;;
  --fix) mode=fix ;;
  *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac

mapfile -t files < <(tools/checks/sources.sh)
[ ${#files[@]} -gt 0 ] || { echo "format: no sources found" >&2; exit 1; }

if [ "$mode" = fix ]; then
  clang-format -i --style=file -- "${files[@]}"
  echo "format: ${#files[@]} files formatted"
  exit 0
fi

# One file at a time, two at once, so that every file that differs is named.
if ! printf '%s\0' "${files[@]}" \
    | xargs -0 -n 8 -P 2 clang-format --dry-run --Werror --style=file --ferror-limit=3 --; then
  echo "format: the files above differ from .clang-format; tools/checks/format.sh --fix formats them" >&2
  exit 1
fi
echo "format: ${#files[@]} files as .clang-format says"
