#!/usr/bin/env bash
# Where windows open, on a real desktop (Xvfb, openbox) with the real
# program. Usage: desktop_placement.sh PROGRAM MODE, MODE one of
#   help      a small screen (1366 x 768) scaled by one and a half
#             (QT_SCALE_FACTOR, set here) with a 60-pixel panel along its
#             bottom edge (trayer, which reserves its strip): the help
#             window lies wholly within the area the panel leaves free,
#             frame included, and about its middle;
#   monitors  a screen shown as two monitors side by side: the Reminder
#             window dragged onto the right one opens a sticker there, and
#             a section not shown before opens there too.
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
mode=$2
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool xwininfo xprop

# work_area: "x y w h" of the area the panels leave free.
work_area() { xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}'; }
# outer ID: "x y w h" of a window with the window manager's frame.
outer() {
  local x y w h l r t b ext
  read -r x y w h < <(geom "$1")
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r l r t b <<<"${ext:-0,0,0,0}"
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}
start_program() { # ENV...: a fresh start
  rm -rf "$work/home"
  mkdir -p "$work/home"
  : >"$work/home/address1.dat" # an address book in use: no first-start question
  env "$@" HOME="$work/home" MALVORIN_HOME="$work/home" XDG_RUNTIME_DIR="$work" "$prog" >"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
}
px() { awk -v v="$1" -v f="$2" 'BEGIN { printf "%d", v * f + 0.5 }'; } # logical -> screen pixels

if [ "$mode" = monitors ]; then
  desktop_need xrandr
  desktop_start 2560x1024
  xrandr --setmonitor left 1280/338x1024/270+0+0 none >/dev/null 2>&1 &&
    xrandr --setmonitor right 1280/338x1024/270+1280+0 none >/dev/null 2>&1 ||
    { echo "skipped: the X server takes no monitors"; exit 77; }
  # The pointer on the left monitor, where the program starts.
  xdotool mousemove 200 200
  start_program
  hub=$(wait_for '^Malvorin$') || fail "hub not shown"
  read -r hx hy _ _ < <(geom "$hub")
  [ "$hx" -lt 1280 ] || { echo "skipped: the program sees one screen (hub at $hx)"; exit 77; }
  rem=
  for _ in 1 2 3; do
    xdotool mousemove $((hx + 300)) $((hy + 76)) click 1 # the Reminder launcher
    rem=$(wait_for '^Reminder$') && break
  done
  [ -n "$rem" ] || fail "Reminder window not shown"
  sleep 0.5
  read -r rx ry _ _ < <(geom "$rem")
  [ "$rx" -lt 1280 ] || fail "the Reminder window opened on the right monitor ($rx)"
  # Dragged by its strip onto the right monitor.
  xdotool mousemove $((rx + 120)) $((ry + 440)) mousedown 1
  for i in $(seq 16); do xdotool mousemove $((rx + 120 + 80 * i)) $((ry + 440)); sleep 0.05; done
  xdotool mouseup 1
  sleep 0.5
  read -r rx ry _ _ < <(geom "$rem")
  echo "Reminder window dragged to $rx,$ry"
  [ "$rx" -ge 1280 ] || fail "the drag did not carry the Reminder window to the right monitor"
  stickers() { xdotool search --onlyvisible --name '^Sticker No' 2>/dev/null; }
  for spot in "370 20" "265 21"; do
    set -- $spot
    xdotool mousemove $((rx + $1)) $((ry + $2)) click 1
    for _ in $(seq 20); do [ -n "$(stickers)" ] && break 2; sleep 0.1; done
  done
  s=$(stickers | head -n1)
  [ -n "$s" ] || fail "no sticker from the Reminder window"
  read -r sx sy _ _ < <(geom "$s")
  echo "sticker at $sx,$sy"
  [ "$sx" -ge 1280 ] || fail "the sticker opened on the other monitor"
  xdotool mousemove $((rx + 502)) $((ry + 14)) click 1 # "Notes"
  notes=$(wait_for '^Notes$') || fail "Notes window not shown"
  sleep 0.5
  read -r nx ny _ _ < <(geom "$notes")
  echo "Notes window at $nx,$ny"
  [ "$nx" -ge 1280 ] || fail "the Notes window opened on the other monitor"
  echo "PASS"
  exit 0
fi

desktop_need trayer
desktop_start 1366x768
trayer --edge bottom --height 60 --widthtype request --transparent false >"$work/trayer.log" 2>&1 &
pids+=($!)
area=
for _ in $(seq 100); do
  area=$(work_area)
  [ "$(echo "$area" | awk '{print $4}')" = 708 ] && break
  sleep 0.1
done
[ "$(echo "$area" | awk '{print $4}')" = 708 ] || fail "the panel did not reserve its strip (work area $area)"
read -r ax ay aw ah <<<"$area"
echo "work area $ax,$ay ${aw}x$ah"

start_program QT_SCALE_FACTOR=1.5
hub=$(wait_for '^Malvorin$') || fail "hub not shown"
sleep 0.5
help=
for _ in 1 2 3; do
  read -r hx hy _ _ < <(geom "$hub")
  xdotool mousemove $((hx + $(px 302 1.5))) $((hy + $(px 16 1.5))) click 1
  sleep 0.5
  xdotool key c
  help=$(wait_for '^Malvorin Help$') && break
done
[ -n "$help" ] || fail "the help window did not open"
# Until the window manager has framed it and it has settled.
prev=
for _ in $(seq 50); do
  cur=$(outer "$help")
  [ "$cur" = "$prev" ] && [ -n "$(xprop -id "$help" _NET_FRAME_EXTENTS 2>/dev/null | grep '=')" ] && break
  prev=$cur
  sleep 0.2
done
read -r x y w h < <(outer "$help")
echo "help window ${w}x$h at $x,$y"
[ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] && [ $((y + h)) -le $((ay + ah)) ] \
  || fail "the help window is not within the work area"
cx=$((x + w / 2 - ax - aw / 2)) cy=$((y + h / 2 - ay - ah / 2))
[ "${cx#-}" -le 20 ] && [ "${cy#-}" -le 20 ] || fail "the help window is not about the work area's middle ($cx,$cy off)"
echo "PASS"
