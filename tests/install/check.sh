#!/usr/bin/env bash
# Installs the build into a scratch folder as a desktop gets it (stripped, as the
# package holds it), checks every file, then makes the Debian package with CPack and checks that it installs the
# very same files, with its dependencies.
#   check.sh BUILD_DIR SOURCE_DIR ICONGEN
set -euo pipefail
build=$1
source=$2
icongen=$3

programs=(globerond orbites spectrographe cyclotron lanceval lanceval_tuto)
# The icon each desktop entry names; globerond has none of its own.
declare -A icon_of=([globerond]=application-x-executable [orbites]=orbites
  [spectrographe]=spectrographe [cyclotron]=cyclotron [lanceval]=lanceval
  [lanceval_tuto]=lanceval)
icons=(orbites spectrographe cyclotron lanceval)
sizes=(16 22 24 32 48 64 128 256)

for tool in cmake cpack desktop-file-validate dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing; tools/ensure-packages.sh installs it" >&2
    exit 1
  fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The width and height stored in a PNG file's header, or nothing if it is none.
png_size() {
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || return 0
  od -An -j16 -N8 --endian=big -tu4 "$1" | awk '{print $1 "x" $2}'
}

# What a key of a desktop entry's main group holds.
entry_value() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

root=$scratch/root
if ! DESTDIR=$root cmake --install "$build" --prefix /usr --strip >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log" >&2
  fail "cmake --install failed"
  exit 1
fi

expected=()
for program in "${programs[@]}"; do
  executable=usr/bin/$program
  entry=usr/share/applications/$program.desktop
  expected+=("$executable" "$entry")
  [ -f "$root/$executable" ] && [ -x "$root/$executable" ] || fail "$executable is not an installed executable"
  if [ ! -f "$root/$entry" ]; then
    fail "$entry is missing"
    continue
  fi
  if ! report=$(desktop-file-validate "$root/$entry" 2>&1) || [ -n "$report" ]; then
    fail "desktop-file-validate does not accept $entry: $report"
  fi
  [ "$(entry_value "$root/$entry" Exec)" = "$program" ] || fail "$entry does not start $program"
  # Qt names the window's class after the executable; docks match it to the entry.
  [ "$(entry_value "$root/$entry" StartupWMClass)" = "$program" ] || fail "$entry does not name the window class $program"
  [ "$(entry_value "$root/$entry" Icon)" = "${icon_of[$program]}" ] || fail "$entry does not show the icon ${icon_of[$program]}"
  for key in Name Comment; do
    [ -n "$(entry_value "$root/$entry" $key)" ] || fail "$entry has no $key"
  done
  # The projector's action: the same program, started in full screen.
  [ "$(entry_value "$root/$entry" Actions)" = "plein-ecran;" ] || fail "$entry offers no full-screen action"
  action=$(sed -n '/^\[Desktop Action plein-ecran\]$/,/^\[/p' "$root/$entry")
  grep -qx 'Name=Plein écran (vidéoprojecteur)' <<<"$action" || fail "$entry: the full-screen action is not named \"Plein écran (vidéoprojecteur)\""
  grep -qx "Exec=$program --fullscreen" <<<"$action" || fail "$entry: the full-screen action does not start $program --fullscreen"
done

for icon in "${icons[@]}"; do
  for size in "${sizes[@]}"; do
    picture=usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    expected+=("$picture")
    if [ ! -f "$root/$picture" ]; then
      fail "$picture is missing"
      continue
    fi
    actual=$(png_size "$root/$picture")
    [ "$actual" = "${size}x${size}" ] || fail "$picture is ${actual:-not a PNG picture}, not ${size}x${size}"
    # Every size shows the drawing of the window's icon, whole and in place.
    if ! distance=$("$icongen" --resembles "$root/$picture" "$source/$icon/MAINICON.ico" 2>/dev/null); then
      fail "$picture does not show the drawing of $icon/MAINICON.ico (distance ${distance:-unreadable})"
    fi
  done
  # The 32-pixel picture is the program's window icon itself.
  "$icongen" --same "$root/usr/share/icons/hicolor/32x32/apps/$icon.png" "$source/$icon/MAINICON.ico" ||
    fail "the 32 x 32 icon of $icon is not the picture of $icon/MAINICON.ico"
done

# Nothing more than these files.
printf '%s\n' "${expected[@]}" | sort >"$scratch/expected"
(cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$scratch/installed"
if ! diff -u "$scratch/expected" "$scratch/installed" >"$scratch/difference"; then
  fail "cmake --install does not install exactly the expected files:"
  cat "$scratch/difference" >&2
fi

# The package: the same files, owned by root, with their modes, and its fields.
if ! cpack -G DEB -B "$scratch/package" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  fail "cpack could not make the Debian package"
  exit 1
fi
debs=("$scratch"/package/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "cpack did not leave exactly one .deb: ${debs[*]}"
  exit 1
fi
deb=${debs[0]}

dpkg-deb -I "$deb" >"$scratch/info"
field() { sed -n "s/^ $1: //p" "$scratch/info"; }
[ "$(field Package)" = orvik-suite ] || fail "the package is named '$(field Package)'"
[ "$(field Section)" = education ] || fail "the package's section is '$(field Section)'"
[[ "$(field Maintainer)" == *"<orvik@example.org>"* ]] || fail "the package's maintainer is '$(field Maintainer)'"
[ -n "$(field Version)" ] || fail "the package has no version"
[ -n "$(field Description)" ] || fail "the package has no description"
depends=$(field Depends)
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
  [[ ", $depends," == *", $dependency "* || ", $depends," == *", $dependency,"* ]] ||
    fail "the package's Depends line lacks $dependency: '$depends'"
done

# The programs prefer X11 wherever an X display is reachable and work natively on
# Wayland too; Qt's Wayland plugin is the desktop's to bring, never the package's.
for field_name in Depends Recommends Suggests; do
  [[ "$(field "$field_name")" != *wayland* ]] ||
    fail "the package's $field_name line names a Wayland package: '$(field "$field_name")'"
done

dpkg-deb -c "$deb" >"$scratch/contents"
awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' "$scratch/contents" | sort >"$scratch/packaged"
if ! diff -u "$scratch/expected" "$scratch/packaged" >"$scratch/difference"; then
  fail "the package does not hold exactly the installed files:"
  cat "$scratch/difference" >&2
fi
while read -r mode owner _ _ _ path _; do
  [ "$owner" = root/root ] || fail "$path belongs to $owner in the package"
  case $mode in
  d*) want=drwxr-xr-x ;;
  *) [[ $path == ./usr/bin/* ]] && want=-rwxr-xr-x || want=-rw-r--r-- ;;
  esac
  [ "$mode" = "$want" ] || fail "$path has the mode $mode in the package, not $want"
done <"$scratch/contents"

dpkg-deb -x "$deb" "$scratch/unpacked"
diff -r "$root" "$scratch/unpacked" >"$scratch/difference" ||
  { fail "the package's files differ from the installed ones:"; cat "$scratch/difference" >&2; }

# The packaged executables start on their own, away from the build tree: each is
# still running a second later on Qt's offscreen platform.
for program in "${programs[@]}"; do
  executable=$scratch/unpacked/usr/bin/$program
  [ -x "$executable" ] || continue
  QT_QPA_PLATFORM=offscreen "$executable" >"$scratch/$program.log" 2>&1 &
  pid=$!
  sleep 1
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  else
    wait "$pid" && status=0 || status=$?
    fail "the packaged $program ended at once (status $status): $(cat "$scratch/$program.log")"
  fi
done

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed and packaged: ${#programs[@]} programs, ${#programs[@]} desktop entries, ${#icons[@]} icons in ${#sizes[@]} sizes; $(basename "$deb")"
