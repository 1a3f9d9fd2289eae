#!/usr/bin/env bash
# Pictures of the Address window taken from the real program on a virtual
# screen: an entry on show, and the toolbar's hover look. Args: <build dir>
# <out dir>.
set -euo pipefail
build=$1
out=$2
prog=$build/src/app/malvorin
for t in Xvfb openbox xdotool xwininfo xwd convert; do
  command -v "$t" >/dev/null 2>&1 || { echo "address shots skipped: $t not installed"; exit 0; }
done
[ -x "$prog" ] || { echo "address shots skipped: $prog not built"; exit 0; }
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
field() { printf '"%s"\r\n' "$1"; }
{
  field "Ann"; field "Lee"; field "Friends"; printf '"12 High Street\r\nSpringfield 4021"\r\n'
  field "Town"; field "Pin"; field "District"; field "State"; field "Country"
  field "+1 555 0100"; field "+1 555 0101"; field "ann.lee@example.org"; field "http://www.example.org"
  printf '"Birthday: 4 May\r\nLikes jazz and long walks."\r\n'; field ""
  field "Bob"; field "Kay"; field "Co-Workers"; field ""; field ""; field ""; field ""; field ""; field ""
  field ""; field ""; field ""; field ""; field ""; field ""
} >"$work/home/address1.dat"
MALVORIN_HOME="$work/home" XDG_RUNTIME_DIR="$work" "$prog" >"$work/app.log" 2>&1 &
pids+=($!)

window() { # name -> id of the visible window, waiting for it
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "address shots: window $1 did not show" >&2
  return 1
}
geom() { # id -> "x y w h"
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    / Width:/ {w=$2} / Height:/ {h=$2} END {print x, y, w, h}'
}
shoot() { # id file
  sleep 1.2 # let the clock tick once
  read -r x y w h < <(geom "$1")
  xwd -root -silent | convert xwd:- -crop "${w}x${h}+$x+$y" +repage "$out/$2"
  echo "saved $out/$2"
}

hub=$(window Malvorin)
read -r hx hy _ _ < <(geom "$hub")
xdotool mousemove $((hx + 300)) $((hy + 264)) click 1   # the Address launcher
addr=$(window Address)
xdotool mousemove 5 5
shoot "$addr" address-window.png
read -r ax ay _ _ < <(geom "$addr")
xdotool mousemove $((ax + 70)) $((ay + 66))              # onto "Add Item"
sleep 0.2
xdotool mousemove $((ax + 75)) $((ay + 68))
# The window's own contents: the tooltip is a window of its own and stays out.
sleep 0.3
xwd -id "$addr" -silent | convert xwd:- "$out/address-hover.png"
echo "saved $out/address-hover.png"
