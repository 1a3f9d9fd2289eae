#!/usr/bin/env bash
# Where the help window opens, on a real desktop (Xvfb, openbox) with the
# real program: a small screen (1366 x 768) scaled by one and a half
# (QT_SCALE_FACTOR, set here) with a 60-pixel panel along its bottom edge
# (trayer, which reserves its strip). The help window lies wholly within the
# area the panel leaves free, frame included, in its middle.
# (Several monitors: tst_screenplace_monitors, on Qt's offscreen screens.)
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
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

desktop_need trayer
desktop_start 1366x768
trayer --edge bottom --height 60 --widthtype percent --width 100 --SetDockType true --SetPartialStrut true --transparent false >"$work/trayer.log" 2>&1 &
pids+=($!)
area=
for _ in $(seq 600); do # up to 60 s: trayer starts slowly on a loaded machine
  area=$(work_area)
  [ "$(echo "$area" | awk '{print $4}')" = 708 ] && break
  sleep 0.1
done
[ "$(echo "$area" | awk '{print $4}')" = 708 ] || fail "the panel did not reserve its strip (work area $area; panel: $(tr '\n' ' ' <"$work/trayer.log"); manager: $(tr '\n' ' ' <"$work/openbox.log"))"
read -r ax ay aw ah <<<"$area"
echo "work area $ax,$ay ${aw}x$ah"

start_program QT_SCALE_FACTOR=1.5
hub=$(wait_for '^Malvorin$') || fail "hub not shown"
wait_until settled "$hub" || fail "the hub did not come to rest"
help=
for _ in 1 2 3; do
  read -r hx hy _ _ < <(geom "$hub")
  before=$(shown_count)
  xdotool mousemove $((hx + $(px 302 1.5))) $((hy + $(px 16 1.5))) click 1
  wait_until more_shown "$before" || continue # the help picture's menu
  xdotool key c
  help=$(wait_for '^Malvorin Help$') && break
done
[ -n "$help" ] || fail "the help window did not open"
# Until the window manager has framed it and it has settled.
prev=
for _ in $(seq 600); do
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
[ "${cx#-}" -le 4 ] && [ "${cy#-}" -le 4 ] || fail "the help window is not about the work area's middle ($cx,$cy off)"
echo "PASS"
