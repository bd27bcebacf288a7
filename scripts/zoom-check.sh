#!/usr/bin/env bash
# The zoom under a real window manager: on Xvfb at 1024 x 768 and at
# 1920 x 1080 with metacity, each program started with --zoom 1, 2 and 3
# must show its window whole on the screen, at its size times the factor it
# took; a factor it could not take must have been too large for the screen
# (its frame included) and must have brought up a message, itself on the
# screen. --zoom 1 keeps the specified place. Ctrl+plus then grows the
# window by one, or is refused with a message, and Ctrl+0 brings it back to
# its size and place.
#   zoom-check.sh <folder of Tarsil, Wendor and Mureth>
# Exits 77 (skipped) when Xvfb, metacity or xdotool is missing.
set -euo pipefail
bin="$(cd "$1" && pwd)"
# shellcheck source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
need_tools Xvfb metacity xdotool xwininfo xprop

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

frame_of() { frame_and_client_of "$1"; }

# on_screen <what> <frame>: the whole frame inside the screen.
on_screen() {
  read -r fx fy fw fh _ <<<"$2"
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$screen_w" ] && [ $((fy + fh)) -le "$screen_h" ] \
    || fail "$1: frame $fw x $fh at $fx,$fy reaches off the $screen_w x $screen_h screen"
}

# A message box of process $1 (titled with the program's name), checked to
# be on the screen and answered; fails when none comes.
answer_box() {
  local box
  box="$(window_of "$1" "^$2\$" 50)" || { fail "$2: no message box"; return; }
  on_screen "$2's message box" "$(frame_of "$box")"
  xdotool key --window "$box" Return 2>/dev/null || xdotool key Return
  for _ in $(seq 50); do xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" >/dev/null 2>&1 || break; sleep 0.1; done
}

# Whether a factor fits: client size $1 x $2 times $3 with the frame's extra
# $4 x $5 on the screen.
fits() { [ $(($1 * $3 + $4)) -le "$screen_w" ] && [ $(($2 * $3 + $5)) -le "$screen_h" ]; }

# check_program <name> <caption pattern> <width> <height> <place at factor 1: "x y" or "centred">
check_program() {
  local name="$1" caption="$2" w="$3" h="$4" place="$5" asked pid id frame taken
  for asked in 1 2 3; do
    "$bin/$name" --zoom "$asked" >"$work/$name.log" 2>&1 &
    pid=$!; pids+=("$pid")
    id="$(window_of "$pid" "$caption")" || { fail "$name --zoom $asked: no window"; kill "$pid"; continue; }
    frame="$(frame_of "$id")"
    read -r fx fy fw fh cw ch <<<"$frame"
    taken=$((cw / w))
    echo "$name --zoom $asked at $screen_w x $screen_h: ${cw} x ${ch} (factor $taken), frame $fw x $fh at $fx,$fy"
    [ "$cw" -eq $((w * taken)) ] && [ "$ch" -eq $((h * taken)) ] || fail "$name: $cw x $ch is not a whole zoom"
    on_screen "$name --zoom $asked" "$frame"
    if [ "$taken" -lt "$asked" ]; then
      fits "$w" "$h" $((taken + 1)) $((fw - cw)) $((fh - ch)) && fail "$name: factor $((taken + 1)) would have fitted"
      answer_box "$pid" "$name"
    elif [ "$taken" -ne "$asked" ]; then
      fail "$name: factor $taken, asked for $asked"
    fi
    if [ "$asked" -eq 1 ] && [ "$place" != centred ]; then
      [ "$fx $fy" = "$place" ] || fail "$name --zoom 1: frame at $fx,$fy, expected $place"
    fi
    if [ "$asked" -eq 1 ]; then
      # One step up by the keys, then back.
      xdotool key --clearmodifiers ctrl+plus
      sleep 0.5
      if fits "$w" "$h" 2 $((fw - cw)) $((fh - ch)); then
        local grown; grown="$(frame_of "$id")"
        read -r _ _ _ _ gw gh <<<"$grown"
        [ "$gw" -eq $((2 * w)) ] && [ "$gh" -eq $((2 * h)) ] || fail "$name: Ctrl+plus gave $gw x $gh"
        on_screen "$name after Ctrl+plus" "$grown"
      else
        answer_box "$pid" "$name"
      fi
      xdotool key --clearmodifiers ctrl+0
      sleep 0.5
      [ "$(frame_of "$id")" = "$frame" ] || fail "$name: Ctrl+0 gave $(frame_of "$id"), not $frame"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  done
}

for size in 1024x768 1920x1080; do
  screen_w="${size%x*}" screen_h="${size#*x}"
  start_x "$size"
  start_wm metacity
  check_program Tarsil 'Perceptron' 315 443 "296 136"
  check_program Wendor 'Metoda' 625 356 "223 146"
  check_program Mureth 'Kohonen' 625 353 centred
  kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true
  wait "$wm_pid" "$xvfb_pid" 2>/dev/null || true
done

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "zoom check passed"
