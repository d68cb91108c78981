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
#     entry, the installed programs start, and the silent uninstaller removes them;
#   - the installer for the current user alone (/S /CurrentUser): into the user's
#     profile, shortcuts and uninstall entry the user's own, nothing written under
#     Program Files or for all users; its uninstaller leaves the disk and the
#     registry as they were, but for a file the user left in the folder; and for
#     everyone (/S /AllUsers) into Program Files;
#   - the MSI package (msiexec /i /qn): into Program Files with its Start-menu
#     shortcuts and uninstall entry, the installed programs start, a newer version
#     replaces it, and msiexec /x /qn leaves the disk and the registry as they were;
#   - display scaling at 125, 150 and 200 %: each program's client area is its
#     size times the scale and stands where it does at 100 %, scaled, the window
#     on the screen; each animation animates after its start click at the scaled
#     position; and its picture is the 100 % one, within what the hinting of text
#     drawn at each size changes.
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
msi=$(ls "$build"/orvik-suite-*-win64.msi)
suite_version=$(basename "$zip" | sed 's/^orvik-suite-\(.*\)-win64\.zip$/\1/')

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

# A virtual X server, and a Wine prefix on it. The screen is a 1440p one, such as
# schools' laptops and large monitors have, big enough for every window at 200 %.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 2560x1440x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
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

all_programs="globerond orbites spectrographe cyclotron lanceval lanceval_tuto"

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

click_and_watch() { # click_and_watch PROGRAM X Y SHOT: the window's picture twice after a click
  probe click "${part[$1]}" "$2" "$3"
  # The spectrograph's whole run takes about two seconds, the globe turns every
  # 300 ms: look early, and twice.
  sleep 0.3
  local after
  after=$(probe picture "${part[$1]}")
  sleep 0.5
  echo "$after $(probe picture "${part[$1]}")"
  shot "$4"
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
  read -r after later <<<"$(click_and_watch "$program" ${start_click[$program]} "$program-animated")"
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
  for program in $all_programs; do
    # The entry's own name, not its actions'.
    grep -m1 '^Name=' "$root/$(folder_of $program)/$program.desktop" | cut -d= -f2-
  done
}

installs_silently() {
  local menu program
  mkdir -p "$downloads"
  cp "$installer" "$downloads/"
  # /D= comes last and unquoted, blanks and all, as NSIS wants it.
  probe run "\"$(windows_path "$downloads/${installer##*/}")\" /S /D=$(windows_path "$target")" ||
    { echo "      the installer failed"; return 1; }
  for program in $all_programs; do
    [ -f "$target/$program.exe" ] || { echo "      $program.exe not installed"; return 1; }
  done
  [ -f "$target/Uninstall.exe" ] || { echo "      no uninstaller"; return 1; }
  menu=$(find "$drive" -path '*Start Menu/Programs/*' -name 'Satellite terrestre.lnk' -printf '%h\n' | head -1)
  [ -n "$menu" ] || { echo "      no Start-menu folder"; return 1; }
  echo "      Start-menu folder: ${menu##*/}"
  shortcuts_in "$menu" || return 1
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

# --- Installing for the current user, for everyone, and by MSI ----------------
program_files="$drive/Program Files"
menu_name="Orvik - physique et chimie"
all_menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/$menu_name"
profile="$drive/users/$(id -un)"
user_menu="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$menu_name"
user_dir="$profile/AppData/Local/Programs/Orvik"
machine_dir="$program_files/Orvik"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall'

# Everything on drive C: but for the temporary folders, where Wine and the NSIS
# uninstaller (which copies itself there to delete its folder) come and go.
disk_state() {
  (cd "$drive" && find . \( -ipath './windows/temp' -o -ipath './users/*/temp' \
    -o -ipath './users/*/AppData/Local/Temp' \) -prune -o -print) | LC_ALL=C sort
}
# The files and folders for all users: Program Files, the shared Start menu.
machine_state() {
  (cd "$drive" && find "Program Files" "Program Files (x86)" ProgramData 2>/dev/null) | LC_ALL=C sort
}
same_disk() { # same_disk BEFORE: the disk is as it was
  local now
  now=$(disk_state)
  [ "$1" = "$now" ] && return 0
  echo "      the disk differs:"
  diff <(echo "$1") <(echo "$now") | sed -n '2,12s/^/      /p'
  return 1
}
registry() { wine reg query "$@" 2>/dev/null | tr -d '\r'; }
has_key() { wine reg query "$1" >/dev/null 2>&1; }
value_of() { # value_of KEY NAME
  registry "$1" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p" | head -1
}
all_installed() { # all_installed FOLDER
  local program
  for program in $all_programs; do
    [ -f "$1/$program.exe" ] || { echo "      $program.exe not in $1"; return 1; }
  done
  [ -f "$1/plugins/platforms/qwindows.dll" ] || { echo "      no platform plugin in $1"; return 1; }
}
shortcuts_in() { # shortcuts_in FOLDER
  local name
  [ -d "$1" ] || { echo "      no Start-menu folder $1"; return 1; }
  while read -r name; do
    [ -f "$1/$name.lnk" ] || { echo "      no shortcut \"$name\" in $1"; return 1; }
  done < <(shortcut_names)
}
gone() { # gone PATH...: waits a little for an uninstaller, then checks
  local path
  for _ in $(seq 100); do
    for path in "$@"; do [ -e "$path" ] && break; done
    [ -e "$path" ] || return 0
    sleep 0.2
  done
  echo "      still there: $path"
  return 1
}

# Nothing of the suite starts with Windows or with a session: no Run entry, no
# shortcut in a Startup folder.
nothing_at_startup() {
  local run
  run=$(registry 'HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
        registry 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run')
  ! grep -qi 'orvik' <<<"$run" || { echo "      a Run entry: $run"; return 1; }
  [ -z "$(find "$drive" -ipath '*/Start Menu/Programs/Startup/*')" ] ||
    { echo "      something in a Startup folder"; return 1; }
}

entry_checked() { # entry_checked KEY [ICON]: the uninstall entry names the suite
  local icon=${2:-$(value_of "$1" DisplayIcon)}
  nothing_at_startup &&
  same "$menu_name" "$(value_of "$1" DisplayName)" &&
    same "Orvik" "$(value_of "$1" Publisher)" &&
    same "$suite_version" "$(value_of "$1" DisplayVersion)" &&
    { [ -f "$(unix_path "${icon%,*}")" ] || { echo "      no icon for $1: [$icon]"; false; }; }
}
unix_path() { # the Unix path of a C:\ path, quoted or not
  local inside=${1//\"/}
  inside=${inside#[Cc]:\\}
  echo "$drive/${inside//\\//}"
}

installs_for_me() {
  local key="HKCU\\$uninstall_key\\Orvik"
  disk_before_user=$(disk_state)
  local machine_before
  machine_before=$(machine_state)
  probe run "\"$(windows_path "$downloads/${installer##*/}")\" /S /CurrentUser" ||
    { echo "      the installer failed"; return 1; }
  all_installed "$user_dir" && [ -f "$user_dir/Uninstall.exe" ] &&
    shortcuts_in "$user_menu" && entry_checked "$key" || return 1
  has_key "HKLM\\$uninstall_key\\Orvik" && { echo "      an entry for all users"; return 1; }
  same "$machine_before" "$(machine_state)" ||
    { echo "      written under Program Files or for all users"; return 1; }
  echo "      into $(windows_path "$user_dir")"
}

uninstalls_for_me() {
  local key="HKCU\\$uninstall_key\\Orvik" command note="$user_dir/mes notes.txt"
  command=$(value_of "$key" QuietUninstallString)
  [ -n "$command" ] || { echo "      no QuietUninstallString"; return 1; }
  echo "      $command"
  # A file of the user's own, left in the folder, stays there with its folder.
  echo "à garder" >"$note"
  probe run "$command"
  gone "$user_dir/lanceval.exe" "$user_dir/Uninstall.exe" "$user_menu" || return 1
  same "mes notes.txt" "$(ls "$user_dir")" || return 1
  rm -f "$note"
  rmdir "$user_dir"
  ! has_key "$key" && ! has_key 'HKCU\Software\Orvik' || { echo "      registry keys left"; return 1; }
  # %LOCALAPPDATA%\Programs is Windows' own folder for programs installed per user,
  # made by the first of them and shared by all: it stays, as Program Files does.
  same_disk "$(LC_ALL=C sort -u <<<"$disk_before_user"$'\n'"./users/$(id -un)/AppData/Local/Programs" | LC_ALL=C sort)"
}

installs_for_everyone() {
  local key="HKLM\\$uninstall_key\\Orvik"
  disk_before_machine=$(disk_state)
  probe run "\"$(windows_path "$downloads/${installer##*/}")\" /S /AllUsers" ||
    { echo "      the installer failed"; return 1; }
  all_installed "$machine_dir" && shortcuts_in "$all_menu" && entry_checked "$key" || return 1
  has_key "HKCU\\$uninstall_key\\Orvik" && { echo "      an entry for this user alone"; return 1; }
  probe run "$(value_of "$key" QuietUninstallString)"
  gone "$machine_dir" "$all_menu" || return 1
  ! has_key "$key" && ! has_key 'HKLM\Software\Orvik' || { echo "      registry keys left"; return 1; }
  same_disk "$disk_before_machine"
}

msi_entry() { # the MSI's uninstall entry: the key whose DisplayName is the suite's
  registry "HKLM\\$uninstall_key" /s |
    awk -v name="$menu_name" 'BEGIN { RS = "" } index($0, "DisplayName") && index($0, name) { print $1 }'
}

msi_installs() {
  local keys
  cp "$msi" "$downloads/"
  disk_before_msi=$(disk_state)
  wine msiexec /i "$(windows_path "$downloads/${msi##*/}")" /qn >/dev/null 2>&1 ||
    { echo "      msiexec /i failed"; return 1; }
  # Windows Installer puts a package for everyone's shortcuts into the shared
  # Start menu; Wine's puts them into the installing user's, whatever the package
  # says.
  local menu=$all_menu
  [ -d "$menu" ] || { menu=$user_menu; echo "      shortcuts in the user's Start menu, as Wine does"; }
  all_installed "$machine_dir" && shortcuts_in "$menu" || return 1
  keys=$(msi_entry)
  # Windows Installer keeps the package's icon with its own records of the product,
  # not in the entry.
  local icon
  icon=$(registry 'HKLM\Software\Classes\Installer\Products' /s |
    awk -v name="$menu_name" 'BEGIN { RS = "" } index($0, name)' |
    sed -n 's/^ *ProductIcon *REG_[A-Z_]* *//p')
  same 1 "$(grep -c . <<<"$keys")" && entry_checked "$keys" "$icon" || return 1
  [ "$(value_of "$keys" WindowsInstaller)" = 0x1 ] || { echo "      not a Windows Installer entry"; return 1; }
  echo "      entry $keys"
}

msi_upgrades() { # a newer package replaces the installed one; an older one is refused
  local newer=$work/newer keys
  mkdir -p "$newer"
  (cd "$build" && cpack -G External -R "$suite_version.1" -B "$newer" >"$newer/cpack.log" 2>&1) ||
    { tail -5 "$newer/cpack.log"; return 1; }
  cp "$newer"/orvik-suite-*-win64.msi "$downloads/newer.msi"
  wine msiexec /i "$(windows_path "$downloads/newer.msi")" /qn >/dev/null 2>&1 ||
    { echo "      the newer package failed"; return 1; }
  keys=$(msi_entry)
  same 1 "$(grep -c . <<<"$keys")" && same "$suite_version.1" "$(value_of "$keys" DisplayVersion)" &&
    all_installed "$machine_dir" || return 1
  # The older package, again: refused, the newer one stays.
  wine msiexec /i "$(windows_path "$downloads/${msi##*/}")" /qn >/dev/null 2>&1 &&
    { echo "      the older package installed over the newer"; return 1; }
  keys=$(msi_entry)
  same 1 "$(grep -c . <<<"$keys")" && same "$suite_version.1" "$(value_of "$keys" DisplayVersion)"
}

msi_uninstalls() {
  wine msiexec /x "$(windows_path "$downloads/newer.msi")" /qn >/dev/null 2>&1 ||
    { echo "      msiexec /x failed"; return 1; }
  gone "$machine_dir" "$all_menu" "$user_menu" || return 1
  [ -z "$(msi_entry)" ] || { echo "      the uninstall entry is left"; return 1; }
  rm -f "$downloads/newer.msi"
  # C:\Windows\Installer, where Windows Installer keeps the packages it installed, is
  # there on every Windows; Wine makes it at its first install.
  same_disk "$(LC_ALL=C sort -u <<<"$disk_before_msi"$'\n'"./windows/Installer" | LC_ALL=C sort)"
}

# --- Display scaling ------------------------------------------------------------
# Windows' scale of 125 %, 150 %, 200 % is Wine's LogPixels of 120, 144, 192: the
# programs, aware of the scale, draw everything at that many pixels per inch.
set_scale() { # set_scale PERCENT
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $(($1 * 96 / 100)) /f >/dev/null 2>&1
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
}
scaled() { # scaled VALUE PERCENT: VALUE at the scale, to the nearest pixel
  echo $((($1 * $2 + 50) / 100))
}
near() { # near EXPECTED-TIMES-100 ACTUAL: within a pixel
  within "$1" "$2" 99
}
within() { # within EXPECTED-TIMES-100 ACTUAL MARGIN-TIMES-100
  local difference=$(($2 * 100 - $1))
  [ ${difference#-} -le "$3" ]
}

# The client area of a window, cut out of a picture of the screen.
client_picture() { # client_picture INFO FILE
  local client origin
  client=$(field client "$1")
  origin=$(field origin "$1")
  import -display "$DISPLAY" -window root -crop "${client% *}x${client#* }+${origin% *}+${origin#* }" \
    +repage "$2" 2>/dev/null
}

# How far a picture at a scale is from the 100 % one: both brought to the 100 %
# size and softened a little, the root mean square error over the colours, 0 (the
# same) to 1. Text, drawn anew at each size with its own hinting, keeps it near
# 0.01-0.04; controls moved by a few pixels or a label cut take it to 0.04-0.2,
# and a drawing left at the 100 % size in the larger window far higher.
distance_to_reference() { # distance_to_reference PROGRAM PERCENT
  local shots=$work/shots size
  size=$(identify -format '%wx%h' "$shots/$1-100.png")
  convert "$shots/$1-100.png" -blur 0x1.5 "$work/reference.png"
  convert "$shots/$1-$2.png" -filter Triangle -resize "$size!" -blur 0x1.5 "$work/reduced.png"
  compare -metric RMSE "$work/reference.png" "$work/reduced.png" null: 2>&1 |
    sed 's/.*(\(.*\)).*/\1/'
}

declare -A position
scaled_window() { # scaled_window PROGRAM PERCENT
  local program=$1 percent=$2 info client outer screen width height x y result=0
  start "$suite_dir" "$program"
  info=$(probe window "${part[$program]}" 60) || { stop "$program"; return 1; }
  sleep 1.5
  client=$(field client "$info")
  read -r width height <<<"$(client_of "$(folder_of "$program")")"
  echo "      client $client at dpi $(field dpi "$info")"
  near $((width * percent)) "${client% *}" && near $((height * percent)) "${client#* }" ||
    { echo "      expected about $((width * percent / 100)) x $((height * percent / 100))"; result=1; }
  # Where it is at 100 %, scaled: the frame's corner, within the frame's border,
  # which Windows widens in steps of its own; and on the screen as far as at 100 %.
  read -r -a outer <<<"$(field outer "$info")"
  read -r -a screen <<<"$(field screen "$info")"
  if [ "$percent" = 100 ]; then
    position[$program]="${outer[0]} ${outer[1]}"
  else
    read -r x y <<<"${position[$program]}"
    within $((x * percent)) "${outer[0]}" $((4 * percent)) &&
      within $((y * percent)) "${outer[1]}" $((4 * percent)) ||
      { echo "      frame at ${outer[0]} ${outer[1]}, expected $x $y scaled"; result=1; }
  fi
  [ "${outer[2]}" -le "${screen[0]}" ] && [ "${outer[3]}" -le "${screen[1]}" ] ||
    { echo "      window at ${outer[*]}, past the ${screen[*]} screen"; result=1; }
  client_picture "$info" "$work/shots/$program-$percent.png"
  if [ "$percent" != 100 ]; then
    local distance
    distance=$(distance_to_reference "$program" "$percent")
    echo "      distance to the 100 % picture: $distance"
    awk -v d="$distance" -v limit="$picture_limit" 'BEGIN { exit !(d < limit) }' || result=1
  fi
  if [ -n "${start_click[$program]:-}" ]; then
    local before after later
    read -r x y <<<"${start_click[$program]}"
    before=$(probe picture "${part[$program]}")
    read -r after later <<<"$(click_and_watch "$program" "$(scaled "$x" "$percent")" \
      "$(scaled "$y" "$percent")" "$program-$percent-animated")"
    [ "$after" != "$before" ] && [ "$later" != "$after" ] || { echo "      no animation after the click"; result=1; }
  fi
  stop "$program" || result=1
  return $result
}

echo "== Each program shows its window"
for program in $all_programs; do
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
for program in $all_programs; do
  check "installed $program starts" window_shown "$target" "$program"
done
check "uninstalls silently" uninstalls_silently

echo "== The installer, for me only and for everyone"
check "/S /CurrentUser installs into the profile, nothing for all users" installs_for_me
for program in $all_programs; do
  check "installed for me, $program starts" window_shown "$user_dir" "$program"
done
check "the uninstaller leaves the profile as it was, but for the user's file" uninstalls_for_me
check "/S /AllUsers installs into Program Files, and uninstalls" installs_for_everyone

echo "== The MSI package"
check "msiexec /i /qn installs into Program Files, with shortcuts and entry" msi_installs
for program in $all_programs; do
  check "installed by MSI, $program starts" window_shown "$machine_dir" "$program"
done
check "a newer package replaces it, an older one is refused" msi_upgrades
check "msiexec /x /qn leaves the disk and the registry as they were" msi_uninstalls

echo "== Display scaling"
picture_limit=0.05
for percent in 100 125 150 200; do
  set_scale "$percent"
  for program in $all_programs; do
    check "$percent %: $program" scaled_window "$program" "$percent"
  done
done
set_scale 100

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
