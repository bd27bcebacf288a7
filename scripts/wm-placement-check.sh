#!/usr/bin/env bash
# Where the windows stand under a real window manager: starts Xvfb
# (1280 x 1024) with metacity, which frames windows as GNOME does, runs the
# programs on it and checks their frames (title bar included): Tarsil's and
# Wendor's at their fixed places, Mureth's centred on the desktop, a field's
# message centred on the desktop and the about box centred over Mureth.
# Objaśnienia (Shift+F1) opens beside Tarsil, inside the desktop, and
# neither window manager frame, resize borders metacity leaves unpainted
# included, reaches over the other window's drawn frame.
# Then, under openbox, which shows title-bar buttons anyway, a close request
# from the window manager ends a program and leaves the about box open.
#   wm-placement-check.sh <folder of Tarsil, Wendor and Mureth>
# Exits 77 (skipped) when Xvfb, metacity, openbox or xdotool is missing.
set -euo pipefail
bin="$(cd "$1" && pwd)"
for tool in Xvfb metacity openbox xdotool xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

# The window manager frames windows in its own time; on a loaded machine a
# frame is now and then measured before it settles. A second full run must
# then pass: a real misplacement fails both.
if [ -z "${WM_CHECK_ATTEMPT:-}" ]; then
  WM_CHECK_ATTEMPT=1 "$0" "$@" && exit 0
  status=$?
  [ "$status" -eq 77 ] && exit 77
  echo "wm-placement-check: failed once; running it again"
  WM_CHECK_ATTEMPT=2 exec "$0" "$@"
fi

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start_wm() {  # start_wm <manager>; the previous one is replaced
  "$1" --replace >"$work/$1.log" 2>&1 &
  wm_pid=$!
  pids+=("$wm_pid")
  local check=""
  for _ in $(seq 200); do
    check="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*# //p')"
    # The check window of this manager, not of the one it replaces.
    [ -n "$check" ] && [ "$check" != "${last_check:-}" ] && break
    sleep 0.1
  done
  last_check="$check"
  sleep 0.5
}

# A visible window of process $1 named $2 (a pattern), waited for.
window_of() {
  local id
  for _ in $(seq 200); do
    id="$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Prints "left top width height" of window $1's frame, once the window
# manager has framed it and it has stopped moving.
frame_of() {
  local id="$1" last="" now="" extents left right top bottom x y w h
  for _ in $(seq 40); do
    extents="$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')"
    if [ -n "$extents" ]; then
      IFS=, read -r left right top bottom <<<"$extents"
      x="$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')"
      y="$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')"
      w="$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')"
      h="$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')"
      now="$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
      [ "$now" = "$last" ] && { echo "$now"; return 0; }
      last="$now"
    fi
    sleep 0.15
  done
  echo "$last"
}

# check_place <what> <frame> <left> <top>: the frame's top left, exactly.
check_place() {
  read -r fx fy _ _ <<<"$2"
  echo "$1: frame at $fx,$fy (${2#* * })"
  [ "$fx" = "$3" ] && [ "$fy" = "$4" ] || fail "$1 frame at $fx,$fy, expected $3,$4"
}

# check_centre <what> <frame> <cx> <cy>: the frame's centre within 4 pixels
# of cx, cy (all in half pixels, so that odd sizes have exact centres).
# (metacity sometimes settles its frame a few pixels after the program has
# centred it; the fault this catches is half a title bar, 18 pixels.)
check_centre() {
  read -r fx fy fw fh <<<"$2"
  local dx=$((2 * fx + fw - $3)) dy=$((2 * fy + fh - $4))
  echo "$1: frame $fw x $fh at $fx,$fy, centre off by $(awk -v x="$dx" -v y="$dy" 'BEGIN { printf "%.1f, %.1f", x / 2, y / 2 }')"
  [ "${dx#-}" -le 8 ] && [ "${dy#-}" -le 8 ] || fail "$1 is not centred"
}

# Prints "left top width height" of the window manager's whole window
# around window $1 (the root's child that holds it).
outer_of() {
  local id="$1" parent
  for _ in $(seq 10); do
    parent="$(xwininfo -children -id "$id" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')"
    xwininfo -id "$parent" | grep -q '(the root window)' && break
    id="$parent"
  done
  xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# overlap <a> <b>: whether two "left top width height" rectangles overlap.
overlap() {
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  [ "$ax" -lt $((bx + bw)) ] && [ "$bx" -lt $((ax + aw)) ] && [ "$ay" -lt $((by + bh)) ] && [ "$by" -lt $((ay + ah)) ]
}

# check_beside <what> <main window> <window>: the window's frame inside the
# desktop, and each window's whole frame off the other's drawn one.
check_beside() {
  local main_frame frame main_outer outer
  main_frame="$(frame_of "$2")" frame="$(frame_of "$3")"
  main_outer="$(outer_of "$2")" outer="$(outer_of "$3")"
  echo "$1: frame $frame (whole $outer), main window's $main_frame (whole $main_outer)"
  read -r fx fy fw fh <<<"$frame"
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le 1280 ] && [ $((fy + fh)) -le 1024 ] \
    || fail "$1 reaches off the desktop"
  ! overlap "$outer" "$main_frame" || fail "$1's window manager frame covers the main window"
  ! overlap "$main_outer" "$frame" || fail "the main window's window manager frame covers $1"
}

click_at() {  # click_at <window> <x> <y> in the window's client area
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# ---- metacity: placement
start_wm metacity
centre_x=1280 centre_y=1024  # the desktop's centre, in half pixels

"$bin/Tarsil" >"$work/tarsil.log" 2>&1 &
pid=$!; pids+=("$pid")
tarsil="$(window_of "$pid" 'Perceptron')"
check_place "Tarsil" "$(frame_of "$tarsil")" 296 136
xdotool key --clearmodifiers shift+F1
check_beside "Objaśnienia" "$tarsil" "$(window_of "$pid" 'Objaśnienia')"
kill "$pid"

"$bin/Wendor" >"$work/wendor.log" 2>&1 &
pid=$!; pids+=("$pid")
check_place "Wendor" "$(frame_of "$(window_of "$pid" '.')")" 223 146
kill "$pid"

"$bin/Mureth" >"$work/mureth.log" 2>&1 &
pid=$!; pids+=("$pid")
mureth="$(window_of "$pid" 'Kohonen')"
mureth_frame="$(frame_of "$mureth")"
check_centre "Mureth" "$mureth_frame" "$centre_x" "$centre_y"

# A bad epoch size brings up the integer message.
click_at "$mureth" 40 338
xdotool key --clearmodifiers ctrl+a x Return
box="$(window_of "$pid" '^Mureth$')"
check_centre "message box" "$(frame_of "$box")" "$centre_x" "$centre_y"
xdotool key --window "$box" Return 2>/dev/null || xdotool key Return
for _ in $(seq 50); do xdotool search --all --onlyvisible --pid "$pid" --name '^Mureth$' >/dev/null 2>&1 || break; sleep 0.1; done

# The about box, over Mureth's frame.
read -r mx my mw mh <<<"$mureth_frame"
click_at "$mureth" 570 333
about="$(window_of "$pid" 'Learning Vector')"
check_centre "about box" "$(frame_of "$about")" $((2 * mx + mw)) $((2 * my + mh))
kill "$pid"

# ---- openbox: a close request ends a program, not the about box
start_wm openbox
"$bin/Tarsil" >"$work/tarsil-openbox.log" 2>&1 &
pid=$!; pids+=("$pid")
tarsil="$(window_of "$pid" 'Perceptron')"
frame_of "$tarsil" >/dev/null
click_at "$tarsil" 261 333  # the info button
about="$(window_of "$pid" 'Według')"
xdotool windowactivate --sync "$about" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
sleep 0.5
xdotool search --all --onlyvisible --pid "$pid" --name 'Według' >/dev/null 2>&1 \
  && echo "openbox: Alt+F4 leaves the about box open" || fail "Alt+F4 closed the about box"
for _ in $(seq 60); do xdotool search --all --onlyvisible --pid "$pid" --name 'Według' >/dev/null 2>&1 || break; sleep 0.1; done
xdotool windowactivate --sync "$tarsil" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  fail "Alt+F4 on Tarsil's window did not end the program"
else
  wait "$pid" && echo "openbox: Alt+F4 on the main window ends Tarsil (exit 0)" \
    || fail "Tarsil ended with an error after Alt+F4"
fi

[ "$failures" -eq 0 ]
