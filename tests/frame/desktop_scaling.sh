#!/usr/bin/env bash
# The real program on a scaled desktop, against the same program at 96 dots
# per inch. Usage: desktop_scaling.sh PROGRAM MODE, MODE one of
#   dpi192   a 2560 x 1600 screen at Xft.dpi 192 (200 %)
#   scale15  a 1920 x 1200 screen with QT_SCALE_FACTOR=1.5
#   small    a 1280 x 800 screen at 96 dots per inch
# A scaled run checks that the height of a frame label's text (the
# Reminder window's clock) keeps its proportion to the skin's height within
# 10 %. Every run opens the hub, the four sections, two stickers, the
# alarm dialog and the about box, and checks that each window's frame lies
# within the screen.
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
mode=$2
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool xwininfo xprop xwd convert

case "$mode" in
  dpi192) size=2560x1600 dpi=192 factor=2 ;;
  scale15) size=1920x1200 dpi=96 factor=1.5 ;;
  small) size=1280x800 dpi=96 factor=1 ;;
  *) fail "unknown mode $mode" ;;
esac
sw=${size%x*} sh=${size#*x}
desktop_start "$size"

set_dpi() { # what a desktop's settings write for the toolkits to read
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$1")"
}
px() { awk -v v="$1" -v f="$2" 'BEGIN { printf "%d", v * f + 0.5 }'; } # logical -> screen pixels

# run_program SCALE [ENV...]: a fresh start; SCALE turns the design's places
# into screen pixels for the clicks.
run_program() {
  [ -n "${app:-}" ] && { kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; }
  rm -rf "$work/home"
  mkdir -p "$work/home"
  : >"$work/home/address1.dat" # an address book in use: no first-start question
  s=$1
  shift
  env "$@" HOME="$work/home" MALVORIN_HOME="$work/home" XDG_RUNTIME_DIR="$work" "$prog" >"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
}
click_at() { # window id, design x, design y[, button]
  local x y
  read -r x y _ _ < <(geom "$1")
  xdotool mousemove $((x + $(px "$2" "$s"))) $((y + $(px "$3" "$s"))) click "${4:-1}"
}
open_reminder() {
  local hub rem
  hub=$(wait_for '^Malvorin$') || fail "hub not shown"
  for _ in 1 2 3; do
    click_at "$hub" 300 76
    rem=$(wait_for '^Reminder$') && break
  done
  [ -n "$rem" ] || fail "Reminder window not shown"
  # A window mapped but not yet painted still shows what lay beneath it
  # (the hub, dark, with pictures that have ink): first the window's own
  # paint, the light box the clock sits in; then the clock, written at the
  # window's first tick, up to a second after it shows.
  local clock=$work/clock.png
  for _ in $(seq 600); do
    clock_capture "$rem" "$clock"
    [ "$(convert "$clock" -colorspace Gray -format '%[fx:mean>0.6]' info:)" = 1 ] \
      && [ "$(clock_ink "$clock" -format '%[fx:mean>0]' info:)" = 1 ] && { echo "$rem"; return; }
    sleep 0.1
  done
  [ "$(convert "$clock" -colorspace Gray -format '%[fx:mean>0.6]' info:)" = 1 ] \
    || fail "the Reminder window was not painted (its clock's place is dark)"
  fail "the Reminder window's clock stayed empty"
}

# clock_capture ID FILE: the place of the clock (the frame's lblVreme,
# 440,393 157x23 in the section layout) as the window shows it.
clock_capture() {
  need_id "$1" "Reminder"
  xwd -id "$1" -silent | convert xwd:- \
    -crop "$(px 147 "$s")x$(px 21 "$s")+$(px 445 "$s")+$(px 394 "$s")" +repage "$2"
}
# clock_ink FILE CONVERT-ARGS...: the clock's dark ink white on black,
# handed to convert.
clock_ink() {
  local file=$1
  shift
  convert "$file" -colorspace Gray -threshold 35% -negate "$@"
}
# The height of the clock's digits (a frame label, 16 points) and of the
# window, in screen pixels: the rows of the clock's place that hold dark ink.
label_ratio() {
  local rem=$1 x y w h th
  read -r x y w h < <(geom "$rem")
  clock_capture "$rem" "$work/clock.png"
  th=$(clock_ink "$work/clock.png" -trim -format '%h' info:)
  echo "$th $h"
}

on_screen() { # id: "place" of the window's frame; true when it lies on the screen
  local x y w h l r t b ext
  read -r x y w h < <(geom "$1")
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r l r t b <<<"${ext:-0,0,0,0}"
  place="${w}x${h} at $x,$y, frame $l,$r,$t,$b"
  [ $((x - l)) -ge 0 ] && [ $((y - t)) -ge 0 ] && [ $((x + w + r)) -le "$sw" ] && [ $((y + h + b)) -le "$sh" ]
}
within_screen() { # id name: the window's frame lies on the screen once the window manager has placed it
  local _ place
  for _ in $(seq 600); do
    on_screen "$1" && { echo "$2: $place"; return; }
    sleep 0.1
  done
  fail "$2 is not within the $size screen: $place"
}

if [ "$mode" != small ]; then
  # The reference: the same screen at 96 dots per inch, unscaled.
  set_dpi 96
  run_program 1
  rem=$(open_reminder)
  read -r t0 h0 < <(label_ratio "$rem")
  echo "96 dpi: text $t0 of $h0"
fi

case "$mode" in
  dpi192) set_dpi 192; run_program 2 ;;
  scale15) set_dpi 96; run_program 1.5 QT_SCALE_FACTOR=1.5 ;;
  small) set_dpi 96; run_program 1 ;;
esac
hub=$(wait_for '^Malvorin$') || fail "hub not shown"
within_screen "$hub" hub
rem=$(open_reminder)
within_screen "$rem" Reminder
if [ "$mode" != small ]; then
  read -r t1 h1 < <(label_ratio "$rem")
  echo "$mode: text $t1 of $h1"
  awk -v a="$t0" -v b="$h0" -v c="$t1" -v d="$h1" 'BEGIN {
    r = (c / d) / (a / b); printf "proportion kept to %.3f\n", r; exit !(r >= 0.9 && r <= 1.1) }' \
    || fail "the label's text lost its proportion to the skin"
fi

# Two stickers from the toolbar's "Create Sticker" picture (imgNot, 249,5
# 32x32 in the Reminder window's layout): a click at its middle.
stickers() { xdotool search --onlyvisible --name '^Sticker No' 2>/dev/null | sort; }
for n in 1 2; do
  click_at "$rem" 265 21
  for _ in $(seq 600); do [ "$(stickers | wc -l)" -ge "$n" ] && break; sleep 0.1; done
  [ "$(stickers | wc -l)" -ge "$n" ] || fail "sticker $n did not open from the Create Sticker picture"
done
for id in $(stickers); do within_screen "$id" "sticker $id"; done

# The alarm dialog from the Reminder window's alarm picture (imgSet,
# 404,392 32x32 in the section layout).
click_at "$rem" 420 408
alarm=$(wait_for '^Alarm Time Set') || fail "the alarm dialog did not open from the Reminder window"
within_screen "$alarm" "alarm dialog"
xdotool windowactivate --sync "$alarm" key Escape 2>/dev/null
wait_gone '^Alarm Time Set' || fail "the alarm dialog did not close on Escape"

# The other sections, through the switch labels.
for hop in "502 14 Notes" "566 13 Address" "620 13 Password"; do
  set -- $hop
  cur=$(xdotool search --onlyvisible --name '^(Reminder|Notes|Address|Password)$' 2>/dev/null | head -n1)
  click_at "$cur" "$1" "$2"
  id=$(wait_for "^$3\$") || fail "$3 window not shown"
  within_screen "$id" "$3"
done

# The about box from the help picture's menu: "a" once the menu shows.
ours() { xdotool search --onlyvisible --class malvorin 2>/dev/null | sort; }
before=$(ours)
click_at "$id" 673 414
for _ in $(seq 600); do [ -n "$(comm -13 <(echo "$before") <(ours))" ] && break; sleep 0.1; done
[ -n "$(comm -13 <(echo "$before") <(ours))" ] || fail "the help picture's menu did not open"
xdotool key a
about=
for _ in $(seq 30); do
  about=$(xdotool search --onlyvisible --class malvorin 2>/dev/null | while read -r w; do
    read -r _ _ ww wh < <(geom "$w")
    [ "$ww" = "$(px 379 "$s")" ] && [ "$wh" = "$(px 137 "$s")" ] && echo "$w"; done | head -n1)
  [ -n "$about" ] && break
  sleep 0.1
done
[ -n "$about" ] || fail "the about box did not show"
within_screen "$about" "about box"
echo "PASS"
