#!/usr/bin/env bash
# Starts a program with no display in its environment, and with platforms and
# displays that cannot start, and checks that it says what failed in one
# Polish line and ends with status 1 (not Qt's abort); then that a platform
# named on the command line or in QT_QPA_PLATFORM, and a live display named
# with -display, still start it.
#   no_display_check.sh <program>
set -uo pipefail

program="$1"
name="$(basename "$program")"
problems=0
fail() {
  echo "no-display-check: FAIL: $*" >&2
  problems=$((problems + 1))
}
out="$(mktemp)"
xvfb=""
cleanup() {
  rm -f "$out" "$out.display"
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; fi
}
trap cleanup EXIT

# Only what a login shell without a desktop would have.
bare=(env -i PATH=/usr/bin:/bin HOME="${TMPDIR:-/tmp}" XDG_RUNTIME_DIR="${TMPDIR:-/tmp}")

# No display at all, and a named display that cannot be opened.
for display in "" ":987"; do
  "${bare[@]}" ${display:+DISPLAY=$display} "$program" >"$out" 2>&1 </dev/null
  status=$?
  [ "$status" -eq 1 ] || fail "DISPLAY='$display': exit status $status, expected 1"
  lines="$(wc -l <"$out")"
  [ "$lines" -eq 1 ] || fail "DISPLAY='$display': $lines lines of output, expected 1:"$'\n'"$(cat "$out")"
  grep -q "^$name: nie można otworzyć ekranu.*DISPLAY" "$out" ||
    fail "DISPLAY='$display': not the expected line: $(cat "$out")"
  if [ -n "$display" ]; then
    grep -qF "„$display”" "$out" || fail "the line does not name the display $display"
  fi
done

# expect_line <label> <regex of the one line> <command…>: status 1, one line.
expect_line() {
  local label="$1" pattern="$2"
  shift 2
  "$@" >"$out" 2>&1 </dev/null
  local status=$?
  [ "$status" -eq 1 ] || fail "$label: exit status $status, expected 1:"$'\n'"$(cat "$out")"
  local lines
  lines="$(wc -l <"$out")"
  [ "$lines" -eq 1 ] || fail "$label: $lines lines of output, expected 1:"$'\n'"$(cat "$out")"
  grep -q "^$name: $pattern" "$out" || fail "$label: not the expected line: $(cat "$out")"
}

# Platforms that cannot start, each named in its line.
expect_line "-platform nosuch" "nie można uruchomić platformy „nosuch” (opcja -platform): Qt nie ma takiej wtyczki" \
  "${bare[@]}" "$program" -platform nosuch
expect_line "-platform ''" "nie można uruchomić platformy (opcja -platform): nie podano jej nazwy" \
  "${bare[@]}" "$program" -platform ""
expect_line "QT_QPA_PLATFORM=nosuch" "nie można uruchomić platformy „nosuch” (zmienna QT_QPA_PLATFORM)" \
  "${bare[@]}" QT_QPA_PLATFORM=nosuch "$program"
expect_line "-display :977" "nie można otworzyć ekranu „:977” podanego w opcji -display" \
  "${bare[@]}" "$program" -display :977
expect_line "-display beside DISPLAY" "nie można otworzyć ekranu „:977” podanego w opcji -display" \
  "${bare[@]}" DISPLAY=:978 "$program" -display :977
expect_line "-platform xcb:display=:979" "nie można otworzyć ekranu „:979” podanego w -platform xcb:display=" \
  "${bare[@]}" "$program" -platform xcb:display=:979
expect_line "QT_QPA_PLATFORM=wayland" "nie można połączyć się z serwerem Wayland „no-such-wayland”" \
  "${bare[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-wayland "$program"
expect_line "a Wayland session" "nie można połączyć się z serwerem Wayland „no-such-wayland”" \
  "${bare[@]}" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=no-such-wayland "$program"
# A frame buffer platform that finds no frame buffer starts with no screen.
if [ ! -e /dev/fb0 ]; then
  expect_line "-platform linuxfb" "nie można uruchomić platformy „linuxfb”: nie ma na niej żadnego ekranu" \
    "${bare[@]}" "$program" -platform linuxfb
fi

# A live X server named with -display alone starts the program.
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$out.display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$out.display" ] && break; sleep 0.05; done
  if [ -s "$out.display" ]; then
    "${bare[@]}" timeout 3 "$program" -display ":$(cat "$out.display")" >"$out" 2>&1 </dev/null
    status=$?
    [ "$status" -eq 124 ] || fail "-display of a live server: the program ended by itself (status $status):"$'\n'"$(cat "$out")"
  else
    fail "Xvfb did not start"
  fi
fi

# A platform named the two ways Qt knows: the program starts and keeps running
# until it is stopped.
for start in "-platform offscreen" "QT_QPA_PLATFORM=offscreen"; do
  if [[ "$start" == -* ]]; then
    "${bare[@]}" timeout 3 "$program" $start >"$out" 2>&1 </dev/null
  else
    "${bare[@]}" "$start" timeout 3 "$program" >"$out" 2>&1 </dev/null
  fi
  status=$?
  [ "$status" -eq 124 ] || fail "$start: the program ended by itself (status $status):"$'\n'"$(cat "$out")"
done

[ "$problems" -eq 0 ] || exit 1
echo "no-display-check: OK ($name)"
