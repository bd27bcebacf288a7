#!/usr/bin/env bash
# What a screen reader hears of a program: on a private X server (Xvfb) and
# a private session bus, with the accessibility bus started by it, runs
# atspi_results.py, which starts the program, presses its keys and checks
# the AT-SPI events that carry each result.
#   atspi_results_check.sh <program>
# Exits 77 (skipped) when Xvfb, dbus-run-session, xdotool, the AT-SPI bus
# (at-spi2-core) or Python's AT-SPI bindings (python3-gi, gir1.2-atspi-2.0)
# are missing.
set -uo pipefail

program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
skip() { echo "skipped: $* is missing"; exit 77; }
for tool in Xvfb dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || skip "$tool"
done
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || skip "the AT-SPI bus (at-spi2-core)"
# Debian's own Python holds the bindings; a python3 earlier on PATH may not.
python=""
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
      >/dev/null 2>&1; then
    python="$candidate"
    break
  fi
done
[ -n "$python" ] || skip "Python's AT-SPI bindings (python3-gi, gir1.2-atspi-2.0)"

work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
cleanup() {
  kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 600); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# The accessibility bus keeps its socket here, apart from other sessions'.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The bus daemons' notes (fd limits, services started) go to a log shown
# only on failure.
dbus-run-session -- "$python" "$here/atspi_results.py" "$program" 2>"$work/bus.log"
status=$?
[ "$status" -eq 0 ] || { echo "--- session log:"; cat "$work/bus.log"; }
exit "$status"
