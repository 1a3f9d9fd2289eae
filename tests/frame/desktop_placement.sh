#!/usr/bin/env bash
# Where windows open on a real desktop (Xvfb, openbox) with the real program,
# on a small screen with a panel along its bottom edge (trayer, which
# reserves its strip): every window lies wholly within the area the panel
# leaves free, frame included. Usage: desktop_placement.sh PROGRAM MODE,
# MODE one of
#   hub    a 1366 x 768 screen with a 60-pixel panel: scaled by one and a
#          half (QT_SCALE_FACTOR), the help window in the middle of the
#          free area; at 144 dots per inch (Xft.dpi), the hub, and the
#          first-start message of the address book (no address file yet),
#          in the middle of the free area too;
#   small  a 1024 x 600 screen with a 40-pixel panel at 120 dots per inch:
#          the hub, the four sections and the Address Print window.
# (Several monitors: tst_screenplace_monitors, on Qt's offscreen screens.)
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
mode=${2:-hub}
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool xwininfo xprop trayer

case "$mode" in
  hub) size=1366x768 panel=60 ;;
  small) size=1024x600 panel=40 ;;
  *) fail "unknown mode $mode" ;;
esac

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
set_dpi() { # what a desktop's settings write for the toolkits to read
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$1")"
}
start_program() { # ENV...: a fresh start with an address book in use
  start_new "$@"
  : >"$work/home/address1.dat" # no first-start question
}
start_new() { # ENV...: a fresh start as a new user, without an address book
  [ -n "${app:-}" ] && { kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; }
  rm -rf "$work/home"
  mkdir -p "$work/home"
  env "$@" HOME="$work/home" MALVORIN_HOME="$work/home" XDG_RUNTIME_DIR="$work" "$prog" >"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
}
px() { awk -v v="$1" -v f="$2" 'BEGIN { printf "%d", v * f + 0.5 }'; } # design -> screen pixels
# settled_outer ID: the window, frame included, stood still over the last
# 0.2 s.
settled_outer() {
  local a b
  a=$(outer "$1")
  sleep 0.2
  b=$(outer "$1")
  [ -n "$a" ] && [ "$a" = "$b" ]
}
# wait_framed ID: until the window manager has framed the window and it
# stands still (up to two minutes).
wait_framed() {
  local prev= cur _
  for _ in $(seq 600); do
    cur=$(outer "$1")
    [ "$cur" = "$prev" ] && [ -n "$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep '=')" ] && return 0
    prev=$cur
    sleep 0.2
  done
}
# inside ID NAME: the window, frame included, lies within the free area.
inside() {
  local x y w h
  wait_until settled_outer "$1" || fail "$2 did not come to rest"
  read -r x y w h < <(outer "$1")
  echo "$2: ${w}x$h at $x,$y"
  [ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] && [ $((y + h)) -le $((ay + ah)) ] \
    || fail "$2 (${w}x$h at $x,$y) is not within the free area ${aw}x$ah at $ax,$ay"
}
# centred ID NAME: its middle is the free area's, within 4 pixels.
centred() {
  local x y w h cx cy
  read -r x y w h < <(outer "$1")
  cx=$((x + w / 2 - ax - aw / 2)) cy=$((y + h / 2 - ay - ah / 2))
  [ "${cx#-}" -le 4 ] && [ "${cy#-}" -le 4 ] || fail "$2 is not about the free area's middle ($cx,$cy off)"
}
# click_design ID X Y DESIGN-WIDTH: a click at a place of the window's
# design, scaled to the window as shown (Qt's scaling, and the window drawn
# smaller to fit).
click_design() {
  local x y w h f
  read -r x y w h < <(geom "$1")
  f=$(awk -v a="$w" -v b="$4" 'BEGIN { print a / b }')
  xdotool mousemove $((x + $(px "$2" "$f"))) $((y + $(px "$3" "$f"))) click 1
}

desktop_start "$size"
sw=${size%x*} sh=${size#*x}
trayer --edge bottom --height "$panel" --widthtype percent --width 100 --SetDockType true --SetPartialStrut true \
  --transparent false >"$work/trayer.log" 2>&1 &
pids+=($!)
area=
for _ in $(seq 600); do # up to 60 s: trayer starts slowly on a loaded machine
  area=$(work_area)
  [ "$(echo "$area" | awk '{print $4}')" = $((sh - panel)) ] && break
  sleep 0.1
done
[ "$(echo "$area" | awk '{print $4}')" = $((sh - panel)) ] || fail "the panel did not reserve its strip (work area $area; panel: $(tr '\n' ' ' <"$work/trayer.log"); manager: $(tr '\n' ' ' <"$work/openbox.log"))"
read -r ax ay aw ah <<<"$area"
echo "work area $ax,$ay ${aw}x$ah"

if [ "$mode" = hub ]; then
  set_dpi 96
  start_program QT_SCALE_FACTOR=1.5
  hub=$(wait_for '^Malvorin$') || fail "hub not shown"
  wait_until settled "$hub" || fail "the hub did not come to rest"
  help=
  for _ in 1 2 3; do
    before=$(shown_count)
    click_design "$hub" 302 16 320
    wait_until more_shown "$before" || continue # the help picture's menu
    xdotool key c
    help=$(wait_for '^Malvorin Help$') && break
  done
  [ -n "$help" ] || fail "the help window did not open"
  # Until the window manager has framed it and it has settled.
  wait_framed "$help"
  inside "$help" "the help window"
  centred "$help" "the help window"

  # At 144 dots per inch the hub's skin is 720 pixels tall, more than the
  # 708 the panel leaves.
  set_dpi 144
  start_new
  hub=$(wait_for '^Malvorin$') || fail "hub not shown"
  inside "$hub" "the hub at 144 dpi"
  centred "$hub" "the hub at 144 dpi"
  # The address book's first start: the message about the missing file,
  # with the hub behind it.
  other() { xdotool search --onlyvisible --name '^Malvorin$' 2>/dev/null | grep -v "^$hub\$" | head -n1 | grep .; }
  msg=
  for _ in 1 2 3; do
    click_design "$hub" 300 264 320 # the Address launcher
    for _ in $(seq 100); do
      msg=$(other) && break 2
      sleep 0.1
    done
  done
  [ -n "$msg" ] || fail "no first-start message from the address book"
  inside "$msg" "the first-start message"
  centred "$msg" "the first-start message"
  xdotool windowactivate --sync "$msg" 2>/dev/null
  xdotool key Return
  wait_for '^Address$' >/dev/null || fail "the Address window did not open after the message"
else
  set_dpi 120
  start_program
  hub=$(wait_for '^Malvorin$') || fail "hub not shown"
  inside "$hub" "the hub"
  rem=
  for _ in 1 2 3; do
    click_design "$hub" 300 76 320 # the Reminder launcher
    rem=$(wait_for '^Reminder$' 100) && break
  done
  [ -n "$rem" ] || fail "the Reminder window did not open"
  inside "$rem" "Reminder"
  # The other sections through their switch labels, and back to Address.
  from=$rem
  for hop in "502 14 Notes" "566 13 Address" "620 13 Password" "540 14 Address"; do
    read -r hx hy name <<<"$hop"
    win=
    for _ in 1 2 3; do
      click_design "$from" "$hx" "$hy" 700
      win=$(wait_for "^$name\$" 100) && break
    done
    [ -n "$win" ] || fail "$name did not open from the switch label"
    inside "$win" "$name"
    from=$win
  done
  # The Address Print window: Print Current from the print picture's menu.
  print=
  for _ in 1 2 3; do
    before=$(shown_count)
    click_design "$from" 190 68 700 # imgPrint
    wait_until more_shown "$before" || continue
    xdotool key c
    print=$(wait_for '^Address Print$' 100) && break
  done
  [ -n "$print" ] || fail "the Address Print window did not open"
  wait_framed "$print"
  inside "$print" "Address Print"
fi
echo "PASS"
