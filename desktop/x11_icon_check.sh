#!/usr/bin/env bash
# Starts a program on a private X server (Xvfb) and checks that its main window
# carries an icon the window manager can show (_NET_WM_ICON).
#   x11_icon_check.sh <program>
set -uo pipefail

program="$1"
for tool in Xvfb xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "x11-icon-check: $tool is missing (xvfb, x11-utils)" >&2; exit 1; }
done
log="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$log.display" >"$log" 2>&1 &
server=$!
cleanup() {
  [ -n "${client:-}" ] && kill "$client" 2>/dev/null
  kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -f "$log" "$log.display"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$log.display" ] && break; sleep 0.05; done
[ -s "$log.display" ] || { echo "x11-icon-check: Xvfb did not start:" >&2; cat "$log" >&2; exit 1; }
export DISPLAY=":$(cat "$log.display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

"$program" >/dev/null 2>&1 &
client=$!
# The main window is the one the program maps with its fixed size; its
# properties may come a moment after it appears.
window=""
for _ in $(seq 600); do
  window="$(xwininfo -root -children 2>/dev/null | awk '/"[^"]+": \("/ && $0 !~ / 1x1\+/ { print $1; exit }')"
  if [ -n "$window" ] && xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q '_NET_WM_ICON(CARDINAL) = '; then
    echo "x11-icon-check: OK ($(basename "$program"), window $window)"
    exit 0
  fi
  sleep 0.05
done
if [ -z "$window" ]; then
  echo "x11-icon-check: FAIL: $(basename "$program") opened no window" >&2
else
  echo "x11-icon-check: FAIL: window $window of $(basename "$program") has no _NET_WM_ICON" >&2
fi
exit 1
