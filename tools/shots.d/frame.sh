#!/usr/bin/env bash
# Pictures of the hub, each section window's frame and the about box, taken
# from the real program on a virtual screen. Args: <build dir> <out dir>.
set -euo pipefail
build=$1
out=$2
prog=$build/src/app/malvorin
for t in Xvfb openbox xdotool xwininfo xwd convert; do
  command -v "$t" >/dev/null 2>&1 || { echo "frame shots skipped: $t not installed"; exit 0; }
done
[ -x "$prog" ] || { echo "frame shots skipped: $prog not built"; exit 0; }
mkdir -p "$out"

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
xsetroot -solid '#5a6b78' 2>/dev/null || true
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
mkdir -p "$work/home"
MALVORIN_HOME="$work/home" XDG_RUNTIME_DIR="$work" "$prog" >"$work/app.log" 2>&1 &
pids+=($!)

window() { # name -> id of the visible window, waiting for it
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "frame shots: window $1 did not show" >&2
  return 1
}
geom() { # id -> "x y w h"
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    / Width:/ {w=$2} / Height:/ {h=$2} END {print x, y, w, h}'
}
shoot() { # id file [margin]
  sleep 1.2 # let the clock tick once
  read -r x y w h < <(geom "$1")
  m=${3:-0}
  xwd -root -silent | convert xwd:- -crop "$((w + 2 * m))x$((h + 2 * m))+$((x - m))+$((y - m))" +repage "$out/$2"
  echo "saved $out/$2"
}
press() { # id x y: a left click at a place of the window
  read -r x y _ _ < <(geom "$1")
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
  sleep 0.3
}

hub=$(window Malvorin)
xdotool mousemove 5 5
shoot "$hub" frame-hub.png
press "$hub" 300 76                      # Reminder launcher
rem=$(window Reminder)
xdotool mousemove 5 5
shoot "$rem" frame-reminder.png
press "$rem" 502 14                      # "Notes"
notes=$(window Notes)
xdotool mousemove 5 5
shoot "$notes" frame-notes.png
press "$notes" 566 13                    # "Address"
addr=$(window Address)
xdotool mousemove 5 5
shoot "$addr" frame-address.png
press "$addr" 620 13                     # "Password"
pass=$(window Password)
xdotool mousemove 5 5
shoot "$pass" frame-password.png
press "$pass" 673 414                    # help picture: the help menu
xdotool key a                            # "&About..."
sleep 0.8
about=$(xdotool search --onlyvisible --class malvorin 2>/dev/null | while read -r id; do
  read -r _ _ w h < <(geom "$id"); [ "$w" = 379 ] && [ "$h" = 137 ] && echo "$id"; done | head -n1)
if [ -n "$about" ]; then
  # The window's own contents: some window managers leave a plain plate
  # over a dialog in a root capture.
  sleep 0.5
  xwd -id "$about" -silent | convert xwd:- -bordercolor '#5a6b78' -border 12 "$out/frame-about.png"
  echo "saved $out/frame-about.png"
else
  echo "frame shots: the about box did not show" >&2
fi
xdotool key Escape
