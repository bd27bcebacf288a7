#!/usr/bin/env bash
# Where the windows stand under real window managers. Starts Xvfb at
# 1280 x 1024 with metacity, which frames windows as GNOME does, runs the
# programs on it and checks their frames (title bar included): Tarsil's and
# Wendor's at their fixed places; Objaśnienia (Shift+F1) beside Tarsil,
# inside the desktop, neither window manager frame, resize borders metacity
# leaves unpainted included, reaching over the other window's drawn frame;
# a long run's progress box off Tarsil's plot.
# Then, under metacity and under openbox, $ROUNDS times each (30 unless
# WM_CHECK_ROUNDS says otherwise), a fresh Mureth: its window centred on the
# desktop, a field's message centred on the desktop and the about box
# centred over Mureth, each where it first appeared (no window moves once
# mapped), so that a frame measured too early fails the check. Under
# openbox, which shows title-bar buttons anyway, a close request from the
# window manager ends a program and leaves the about box open. At 1024 x 768
# (metacity), where no side of Wendor's or Mureth's window has room for
# Objaśnienia, it stands whole on the desktop, above the main window, at
# least its smallest readable size, over as little of the plots as it can.
#   wm-placement-check.sh <folder of Tarsil, Wendor and Mureth>
# Exits 77 (skipped) when Xvfb, metacity, openbox or xdotool is missing.
set -euo pipefail
bin="$(cd "$1" && pwd)"
rounds="${WM_CHECK_ROUNDS:-30}"
# shellcheck source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
need_tools Xvfb metacity openbox xdotool xwininfo xprop

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Prints "left top width height" of window $1's frame, once the window
# manager has framed it and it has stopped moving.
frame_of() {
  local frame
  frame="$(frame_and_client_of "$1")"
  echo "${frame% * *}"
}

# Prints "x y", where window $1's client area stands on the screen now.
client_at() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

# settled_frame <what> <window>: sets $settled to the window's frame once
# it has settled, and fails when the window has moved since it was first
# seen (a window placed by a frame that was not yet its own jumps once the
# manager has framed it).
settled_frame() {
  local first now
  first="$(client_at "$2")"
  settled="$(frame_of "$2")"
  now="$(client_at "$2")"
  [ "$first" = "$now" ] || fail "$1 moved from $first to $now after it appeared"
}

# check_place <what> <frame> <left> <top>: the frame's top left, exactly.
check_place() {
  read -r fx fy _ _ <<<"$2"
  echo "$1: frame at $fx,$fy (${2#* * })"
  [ "$fx" = "$3" ] && [ "$fy" = "$4" ] || fail "$1 frame at $fx,$fy, expected $3,$4"
}

# check_centre <what> <frame> <cx> <cy>: the frame's centre on cx, cy
# (both in half pixels, so that odd sizes have exact centres), to the half
# pixel an odd difference of sizes leaves.
check_centre() {
  read -r fx fy fw fh <<<"$2"
  local dx=$((2 * fx + fw - $3)) dy=$((2 * fy + fh - $4)) said
  said="$1: frame $fw x $fh at $fx,$fy, centre off by $(awk -v x="$dx" -v y="$dy" 'BEGIN { printf "%.1f, %.1f", x / 2, y / 2 }')"
  echo "$said"
  [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "$said: not centred"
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
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$desktop_w" ] && [ $((fy + fh)) -le "$desktop_h" ] \
    || fail "$1 reaches off the desktop"
  ! overlap "$outer" "$main_frame" || fail "$1's window manager frame covers the main window"
  ! overlap "$main_outer" "$frame" || fail "the main window's window manager frame covers $1"
}

click_at() {  # click_at <window> <x> <y> in the window's client area
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# centre_rounds <manager>: $rounds fresh Mureths, each with its window,
# a message box and the about box centred where they first appear.
centre_rounds() {
  local round what pid mureth mureth_frame box="" about failed_before=$failures
  for round in $(seq "$rounds"); do
    what="$1 round $round:"
    box=""
    "$bin/Mureth" >"$work/mureth-$1.log" 2>&1 &
    pid=$!; pids+=("$pid")
    mureth="$(window_of "$pid" 'Kohonen')" || { fail "$what no Mureth window"; continue; }
    settled_frame "$what Mureth" "$mureth"
    mureth_frame="$settled"
    check_centre "$what Mureth" "$mureth_frame" "$desktop_w" "$desktop_h" >/dev/null

    # A bad epoch size brings up the integer message, typed once the click
    # has given the window the keyboard. Now and then the keys of a window
    # just mapped go astray: they are typed again (the box that comes up
    # is checked all the same).
    for _ in 1 2 3; do
      click_at "$mureth" 40 338
      for _ in $(seq 50); do [ "$(xdotool getwindowfocus 2>/dev/null)" = "$mureth" ] && break; sleep 0.1; done
      xdotool key --clearmodifiers ctrl+a x Return
      box="$(window_of "$pid" '^Mureth$' 30)" && break
    done
    if [ -n "$box" ]; then
      settled_frame "$what message box" "$box"
      check_centre "$what message box" "$settled" "$desktop_w" "$desktop_h" >/dev/null
      xdotool key --window "$box" Return 2>/dev/null || xdotool key Return
      for _ in $(seq 50); do xdotool search --all --onlyvisible --pid "$pid" --name '^Mureth$' >/dev/null 2>&1 || break; sleep 0.1; done
    else
      fail "$what no message box"
    fi

    # The about box, over Mureth's frame.
    read -r mx my mw mh <<<"$mureth_frame"
    click_at "$mureth" 570 333
    if about="$(window_of "$pid" 'Learning Vector')"; then
      settled_frame "$what about box" "$about"
      check_centre "$what about box" "$settled" $((2 * mx + mw)) $((2 * my + mh)) >/dev/null
    else
      fail "$what no about box"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  done
  if [ "$failures" -eq "$failed_before" ]; then
    echo "$1: $rounds rounds: Mureth, its message box and its about box centred where they appeared"
  fi
}

# ---- 1280 x 1024, metacity: placement
start_x 1280x1024
desktop_w=1280 desktop_h=1024  # in pixels; in half pixels, the desktop's centre
start_wm metacity

"$bin/Tarsil" >"$work/tarsil.log" 2>&1 &
pid=$!; pids+=("$pid")
tarsil="$(window_of "$pid" 'Perceptron')"
check_place "Tarsil" "$(frame_of "$tarsil")" 296 136
xdotool key --clearmodifiers shift+F1
check_beside "Objaśnienia" "$tarsil" "$(window_of "$pid" 'Objaśnienia')"
# A long run's box, framed, off the plot (a 304-pixel panel 6, 7 into the client).
click_at "$tarsil" 40 338
xdotool key --clearmodifiers ctrl+a
xdotool type 2147483647
xdotool key F5
if box="$(window_of "$pid" '^Tarsil$' 50)"; then
  box_frame="$(frame_of "$box")"
  read -r tx ty <<<"$(client_at "$tarsil")"
  echo "progress box: frame $box_frame, Tarsil's plot $((tx + 6)) $((ty + 7)) 304 304"
  ! overlap "$box_frame" "$((tx + 6)) $((ty + 7)) 304 304" || fail "the progress box covers Tarsil's plot"
  xdotool key --window "$box" Escape 2>/dev/null || true
else
  fail "no progress box"
fi
kill "$pid"

"$bin/Wendor" >"$work/wendor.log" 2>&1 &
pid=$!; pids+=("$pid")
check_place "Wendor" "$(frame_of "$(window_of "$pid" '.')")" 223 146
kill "$pid"

centre_rounds metacity

# ---- openbox: centring, and a close request ends a program, not the about box
start_wm openbox
centre_rounds openbox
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

# ---- 1024 x 768, metacity: Objaśnienia where no side has room for it
start_x 1024x768
desktop_w=1024 desktop_h=768
start_wm metacity

# check_over <what> <main window> <window> <plot panels' left edges...>:
# the window whole on the desktop, above the main window, at least its
# smallest size (280 x 300), and over no more of the plots (304-pixel
# panels 7 pixels below the client's top) than its smallest frame covers in
# the best corner of the desktop.
check_over() {
  local what="$1" main="$2" window="$3" frame mx my px1 px2 py1 py2 fx fy fw fh stacking cover least
  shift 3
  frame="$(frame_of "$window")"
  read -r fx fy fw fh <<<"$frame"
  read -r mx my <<<"$(client_at "$main")"
  px1=$((mx + $1)) px2=$((mx + ${!#} + 304)) py1=$((my + 7)) py2=$((my + 7 + 304))  # right and bottom exclusive
  # Covered pixels of the plots' bounds by a rectangle "left top width height".
  covered() {
    local x y w h ox oy
    read -r x y w h <<<"$1"
    ox=$(( (x + w < px2 ? x + w : px2) - (x > px1 ? x : px1) ))
    oy=$(( (y + h < py2 ? y + h : py2) - (y > py1 ? y : py1) ))
    [ "$ox" -gt 0 ] && [ "$oy" -gt 0 ] && echo $((ox * oy)) || echo 0
  }
  cover="$(covered "$frame")"
  least=""
  for corner in "0 0" "$((desktop_w - 280)) 0" "0 $((desktop_h - 300))" "$((desktop_w - 280)) $((desktop_h - 300))"; do
    local c
    c="$(covered "$corner 280 300")"
    [ -z "$least" ] || [ "$c" -lt "$least" ] && least="$c"
  done
  echo "$what: frame $frame, over $cover pixels of the plots (the smallest frame's best corner: $least)"
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$desktop_w" ] && [ $((fy + fh)) -le "$desktop_h" ] \
    || fail "$what reaches off the desktop"
  [ "$fw" -ge 280 ] && [ "$fh" -ge 300 ] || fail "$what is smaller than 280 x 300"
  [ "$cover" -le "$least" ] || fail "$what covers $cover pixels of the plots, more than $least"
  stacking="$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')"
  local below above
  below="$(printf '0x%x' "$main")" above="$(printf '0x%x' "$window")"
  # Listed bottom to top.
  awk -v b="$below" -v a="$above" '{ for (i = 1; i <= NF; ++i) { if ($i == b) pb = i; if ($i == a) pa = i } }
    END { exit !(pb && pa && pa > pb) }' <<<"$stacking" || fail "$what lies behind the main window"
}

# explanations_over <program> <part of its title> <plot panels' left edges...>:
# the program's Objaśnienia, opened with its key, checked by check_over.
explanations_over() {
  local program="$1" title="$2" pid main
  shift 2
  "$bin/$program" >"$work/${program,,}-768.log" 2>&1 &
  pid=$!; pids+=("$pid")
  main="$(window_of "$pid" "$title")"
  frame_of "$main" >/dev/null
  xdotool key --clearmodifiers shift+F1
  check_over "$program's Objaśnienia at 1024 x 768" "$main" "$(window_of "$pid" 'Objaśnienia')" "$@"
  kill "$pid"
}
explanations_over Wendor 'propagacji' 6 315
explanations_over Mureth 'Kohonen' 6 316

[ "$failures" -eq 0 ]
