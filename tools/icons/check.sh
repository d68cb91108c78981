#!/usr/bin/env bash
# Makes every program's icon again and compares it byte for byte with the one
# committed in the program's folder.
#   check.sh ICONGEN SOURCE_DIR
set -euo pipefail
icongen=$1
source_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for program in $("$icongen" --list); do
  "$icongen" "$program" "$scratch/$program.ico"
  if ! cmp -s "$scratch/$program.ico" "$source_dir/$program/MAINICON.ico"; then
    echo "$program/MAINICON.ico differs from what tools/icons makes; run:" >&2
    echo "  build/tools/icons/icongen $program $program/MAINICON.ico" >&2
    status=1
  fi
done
exit $status
