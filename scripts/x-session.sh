# Sourced by the checks that run the programs on Xvfb under a window
# manager: the tools they need, a scratch folder and the processes they
# start (ended on exit), the X server and the window manager, and the
# windows' frames.

# need_tools <tool...>: exits 77 (skipped) when one is missing.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
  done
}

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

start_x() {  # start_x <width>x<height>; the previous server, if any, ends
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  last_check=""
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
  for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
}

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

# A visible window of process $1 named $2 (a pattern), waited for up to
# $3 tenths of a second (20 seconds).
window_of() {
  local id
  for _ in $(seq "${3:-200}"); do
    id="$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Prints "left top width height" of window $1's frame and "width height" of
# its client, once the window manager has framed it and it has stopped
# moving or growing.
frame_and_client_of() {
  local id="$1" last="" now="" extents left right top bottom x y w h
  for _ in $(seq 40); do
    extents="$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')"
    if [ -n "$extents" ]; then
      IFS=, read -r left right top bottom <<<"$extents"
      read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
      now="$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom)) $w $h"
      [ "$now" = "$last" ] && { echo "$now"; return 0; }
      last="$now"
    fi
    sleep 0.15
  done
  echo "$last"
}
