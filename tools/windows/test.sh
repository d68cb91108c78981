#!/usr/bin/env bash
# Tests the Windows packages of a build folder (tools/windows/build.sh makes them)
# under Wine, on a virtual X server, in a Wine prefix of its own made afresh:
#   - the zip, unpacked into a folder whose name holds blanks and accents: each of
#     the six programs shows its window with its caption and client size; each
#     animation program animates after its start click (its window's picture,
#     still before, keeps changing after);
#   - the launchers, driven through their French file dialog: a tutorial reaches a
#     stand-in player QUB.EXE beside it as one unchanged argument (blanks, accents),
#     started in the tutorial's folder, and C:\WINDOWS\PIF\QUB.PIF is gone; the
#     tutorial-only launcher hands any name to the player; a batch file whose name
#     holds "&", "^", parentheses, blanks and accents runs, one with "%" (which
#     the command interpreter would expand) does not, and the window moves to the
#     top either way;
#   - the installer, run silently (/S) into a folder: the programs and the
#     uninstaller are there, a Start-menu shortcut per program named as its desktop
#     entry, the installed programs start, and the silent uninstaller removes them.
#
#   tools/windows/test.sh BUILD-FOLDER
#
# Screenshots of the windows are left in BUILD-FOLDER/wine-test/shots.
set -uo pipefail

build=$(cd "${1:?usage: $0 BUILD-FOLDER}" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
zip=$(ls "$build"/orvik-suite-*-win64.zip)
installer=$(ls "$build"/orvik-suite-*-win64.exe)

work=$build/wine-test
rm -rf "$work"
mkdir -p "$work/shots"
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
# No .NET or HTML engine: nothing here needs them, and Wine would offer to fetch them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine reads the Unix file names as UTF-8.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

passed=0
failed=0
check() { # check WHAT COMMAND...: one test
  if "${@:2}"; then
    passed=$((passed + 1)); echo "PASS  $1"
  else
    failed=$((failed + 1)); echo "FAIL  $1"
  fi
}
same() { # same EXPECTED ACTUAL
  [ "$1" = "$2" ] && return 0
  printf '      expected: [%s]\n      actual:   [%s]\n' "$1" "$2"; return 1
}

# A virtual X server, and a Wine prefix on it.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
cleanup() {
  wineserver -k 2>/dev/null
  kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT
wineboot -i >"$work/wineboot.log" 2>&1
drive=$WINEPREFIX/drive_c

# The helpers: the window probe and the stand-in player.
cc=x86_64-w64-mingw32-gcc-posix
$cc -O2 -static -o "$work/probe.exe" "$here/standins/probe.c" -lshell32 -lgdi32 -luser32
$cc -O2 -static -mwindows -o "$work/QUB.exe" "$here/standins/qub.c" -lshell32
probe() { wine "$work/probe.exe" "$@" | tr -d '\r'; }

# The zip runs from any folder: this one has blanks and accents.
suite_dir="$drive/Orvik décompressé/suite"
mkdir -p "$suite_dir"
(cd "$suite_dir" && cmake -E tar xf "$zip")
suite_dir=$(ls -d "$suite_dir"/orvik-suite-*-win64)
echo "Unpacked into $suite_dir"

# What each program's stored layout says: its caption and its client size.
layout() { ls "$root/$1"/*.ui | head -1; }
caption_of() { sed -n '/name="windowTitle"/{n;s:.*<string[^>]*>\(.*\)</string>.*:\1:p;q}' "$(layout "$1")"; }
client_of() { grep -m1 -o '<width>[0-9]*</width><height>[0-9]*</height>' "$(layout "$1")" | sed 's:<width>\([0-9]*\)</width><height>\([0-9]*\)</height>:\1 \2:'; }
folder_of() { case "$1" in lanceval_tuto) echo lanceval ;; *) echo "$1" ;; esac; }
# A part of each caption that finds its window.
declare -A part=([globerond]="Satellite terrestre" [orbites]="orbite" [spectrographe]="champ magn"
  [cyclotron]="Le cyclotron" [lanceval]="Form1" [lanceval_tuto]="Form1")
# Where a start click goes: the globe's button, the window, the window, " Cliquez !".
declare -A start_click=([globerond]="20 262" [orbites]="40 200" [spectrographe]="300 240"
  [cyclotron]="143 105")

started=""
# The programs speak the language of the Windows they run on. This Wine runs in the
# host's C.UTF-8 locale (it needs a UTF-8 locale for the accented names, and the host
# has no French one), so it looks like an English Windows: the programs are told to
# speak French, as on the French Windows at school, and Qt's dialogs follow.
start() { # start FOLDER PROGRAM: runs it with FOLDER as working folder
  (cd "$1" && exec wine "./$2.exe" --lang fr >/dev/null 2>&1) &
  started=$!
}
stop() { # stop PROGRAM: closes its window and waits for it to end
  probe close "${part[$1]}" >/dev/null
  for _ in $(seq 100); do kill -0 "$started" 2>/dev/null || return 0; sleep 0.1; done
  kill "$started" 2>/dev/null
  return 1
}
field() { grep "^$1=" <<<"$2" | head -1 | cut -d= -f2-; }
shot() { import -display "$DISPLAY" -window root "$work/shots/$1.png" 2>/dev/null; }

window_shown() { # window_shown FOLDER PROGRAM
  local program=$2 info
  start "$1" "$program"
  info=$(probe window "${part[$program]}" 60)
  same "$(caption_of "$(folder_of "$program")")" "$(field caption "$info")" &&
    same "$(client_of "$(folder_of "$program")")" "$(field client "$info")"
  local result=$?
  shot "$program"
  stop "$program" || result=1
  return $result
}

animates() { # animates PROGRAM
  local program=$1 before still after later
  start "$suite_dir" "$program"
  probe window "${part[$program]}" 60 >/dev/null || return 1
  sleep 2
  before=$(probe picture "${part[$program]}")
  sleep 1
  still=$(probe picture "${part[$program]}")
  # shellcheck disable=SC2086
  probe click "${part[$program]}" ${start_click[$program]}
  # The spectrograph's whole run takes about two seconds, the globe turns every
  # 300 ms: look early, and twice.
  sleep 0.3
  after=$(probe picture "${part[$program]}")
  sleep 0.5
  later=$(probe picture "${part[$program]}")
  shot "$program-animated"
  stop "$program"
  echo "      pictures: $before $still | $after $later"
  [ "$before" = "$still" ] && [ "$after" != "$before" ] && [ "$later" != "$after" ]
}

choose() { # choose PROGRAM WINDOWS-PATH: clicks " Choisir !" and types the path
  probe window "${part[$1]}" 60 >/dev/null || return 1
  probe click "${part[$1]}" 235 63
  # Qt's own dialog, in French: its title is "Ouvrir".
  probe window "Ouvrir" 20 >/dev/null || { echo "      no dialog titled Ouvrir"; return 1; }
  sleep 0.5
  shot "$1-dialog"
  probe type "$2"
}

windows_path() { # the Windows path of a file under drive_c
  [ "$1" = "$drive" ] && { echo 'C:\'; return; }
  local inside=${1#"$drive"/}
  echo "C:\\${inside//\//\\}"
}

tutorial_reaches_player() { # tutorial_reaches_player PROGRAM UNIX-FOLDER NAME
  local program=$1 folder=$2 name=$3 record
  mkdir -p "$folder" "$drive/windows/PIF"
  cp "$work/QUB.exe" "$folder/QUB.exe"
  rm -f "$folder/QUB.txt"
  touch "$folder/$name" "$drive/windows/PIF/QUB.PIF"
  start "$suite_dir" "$program"
  choose "$program" "$(windows_path "$folder/$name")" || { stop "$program"; return 1; }
  for _ in $(seq 100); do [ -s "$folder/QUB.txt" ] && break; sleep 0.1; done
  sleep 0.5
  stop "$program"
  record=$(cat "$folder/QUB.txt" 2>/dev/null)
  same 1 "$(field count "$record")" &&
    same "$name" "$(field argument "$record")" &&
    same "$(windows_path "$folder")" "$(field folder "$record")" &&
    { [ ! -e "$drive/windows/PIF/QUB.PIF" ] || { echo "      QUB.PIF is still there"; false; }; }
}

batch_file_runs() { # batch_file_runs UNIX-FOLDER NAME [refused]
  local folder=$1 name=$2 refused=${3:-} info
  mkdir -p "$folder"
  rm -f "$folder/ran.txt"
  printf '@echo off\r\necho ran>"%%~dp0ran.txt"\r\n' >"$folder/$name"
  start "$suite_dir" lanceval
  choose lanceval "$(windows_path "$folder/$name")" || { stop lanceval; return 1; }
  for _ in $(seq 100); do [ -s "$folder/ran.txt" ] && break; sleep 0.1; done
  [ -n "$refused" ] && sleep 3
  info=$(probe window "${part[lanceval]}" 5)
  stop lanceval
  if [ -n "$refused" ]; then
    [ ! -e "$folder/ran.txt" ] || { echo "      the batch file ran"; return 1; }
  else
    [ -s "$folder/ran.txt" ] || { echo "      the batch file did not run"; return 1; }
  fi
  # Started or not, the window goes to the top of the screen.
  same 2 "$(field frame "$info" | cut -d' ' -f2)"
}

# The installer in a download folder, and the folder it installs into.
downloads="$drive/téléchargements"
target="$drive/Orvik installé"
shortcut_names() {
  local program
  for program in globerond orbites spectrographe cyclotron lanceval lanceval_tuto; do
    # The entry's own name, not its actions'.
    grep -m1 '^Name=' "$root/$(folder_of $program)/$program.desktop" | cut -d= -f2-
  done
}

installs_silently() {
  local menu name program
  mkdir -p "$downloads"
  cp "$installer" "$downloads/"
  # /D= comes last and unquoted, blanks and all, as NSIS wants it.
  probe run "\"$(windows_path "$downloads/${installer##*/}")\" /S /D=$(windows_path "$target")" ||
    { echo "      the installer failed"; return 1; }
  for program in globerond orbites spectrographe cyclotron lanceval lanceval_tuto; do
    [ -f "$target/$program.exe" ] || { echo "      $program.exe not installed"; return 1; }
  done
  [ -f "$target/Uninstall.exe" ] || { echo "      no uninstaller"; return 1; }
  menu=$(find "$drive" -path '*Start Menu/Programs/*' -name 'Satellite terrestre.lnk' -printf '%h\n' | head -1)
  [ -n "$menu" ] || { echo "      no Start-menu folder"; return 1; }
  echo "      Start-menu folder: ${menu##*/}"
  while read -r name; do
    [ -f "$menu/$name.lnk" ] || { echo "      no shortcut \"$name\" in $menu"; return 1; }
  done < <(shortcut_names)
  [ -f "$menu/Uninstall.lnk" ] || { echo "      no uninstaller shortcut"; return 1; }
}

uninstalls_silently() {
  [ -f "$target/Uninstall.exe" ] || { echo "      nothing to uninstall"; return 1; }
  # The uninstaller copies itself away and goes on from there.
  probe run "\"$(windows_path "$target/Uninstall.exe")\" /S"
  for _ in $(seq 150); do [ -e "$target/lanceval.exe" ] || break; sleep 0.2; done
  [ ! -e "$target/lanceval.exe" ] && [ ! -e "$target/Qt6Core.dll" ] ||
    { echo "      files left in $target"; return 1; }
  [ -z "$(find "$drive" -path '*Start Menu/Programs/*' -name 'Satellite terrestre.lnk')" ] ||
    { echo "      shortcuts left"; return 1; }
}

echo "== Each program shows its window"
for program in globerond orbites spectrographe cyclotron lanceval lanceval_tuto; do
  check "$program: caption and client size" window_shown "$suite_dir" "$program"
done

echo "== The animations run after their start click"
for program in globerond orbites spectrographe cyclotron; do
  check "$program: animates" animates "$program"
done

echo "== The launchers start the player and batch files"
tutos="$drive/tutos orvik"
check "lanceval: a tutorial with blanks and accents reaches QUB" \
  tutorial_reaches_player lanceval "$tutos/chimie été" "Études à l'été 2.QUB"
check "lanceval: a tutorial at a drive's root" \
  tutorial_reaches_player lanceval "$drive" "ALCOOLS.qub"
check "lanceval_tuto: any name goes to the player" \
  tutorial_reaches_player lanceval_tuto "$tutos/révisions" "Cours n°3 (fin).txt"
check "lanceval: a batch file named with & ^ ( ) ! ; blanks and accents runs" \
  batch_file_runs "$tutos/lots & essais (1)" "lot 1 & essai ^x (été) !a! ; b.bat"
# The interpreter would expand %PATH% even inside quotes: such a name is refused.
check "lanceval: a batch file named with % is not started" \
  batch_file_runs "$tutos/lots & essais (1)" "lot 2 %PATH% & b.bat" refused

echo "== The installer"
check "installs silently, with shortcuts and uninstaller" installs_silently
for program in globerond orbites spectrographe cyclotron lanceval lanceval_tuto; do
  check "installed $program starts" window_shown "$target" "$program"
done
check "uninstalls silently" uninstalls_silently

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
