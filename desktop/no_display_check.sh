#!/usr/bin/env bash
# Starts a program with no display in its environment and checks that it says
# so in one Polish line and ends with status 1 (not Qt's abort); then that a
# platform named on the command line or in QT_QPA_PLATFORM still starts it.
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
trap 'rm -f "$out"' EXIT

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
