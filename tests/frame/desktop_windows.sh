#!/usr/bin/env bash
# Windows above and beside each other, on a virtual screen with a window
# manager and the real program started as a new user would:
# - two stickers opened one after the other stand at different places;
# - with a sticker open, the Reminder window's "Save changes before you
#   quit?" question is stacked above the sticker;
# - a click without a move on the Reminder window's drag strip, and a
#   right-button click on a sticker's clock, leave the window in place
#   after the pointer moves on; a left drag of the strip moves it, and a
#   right-button drag of a sticker's clock ends at the release.
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool xwininfo xprop

desktop_start 1280x1024
# An address book in use: a first start would ask about the missing one.
mkdir -p "$work/home"
: >"$work/home/address1.dat"
desktop_program "$prog"

stickers() { xdotool search --onlyvisible --name '^Sticker No' 2>/dev/null | sort; }
# stacking: the program's windows from bottom to top, as the window manager keeps them.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, / /g'; }
# index_of ID: place of a window in the stacking order (bottom 0), empty when not there.
index_of() {
  local i=0 w
  for w in $(stacking); do
    [ $((w)) = $(($1)) ] && { echo $i; return; }
    i=$((i + 1))
  done
}

hub=$(wait_for '^Malvorin$') || fail "hub not shown"
rem=$(open_reminder "$hub") || fail "Reminder window not shown"
wait_until settled "$rem" || fail "the Reminder window did not come to rest"
read -r rx ry _ _ < <(geom "$rem")

# The toolbar's "Create Sticker" picture (imgNot, 249,5 32x32 in the
# Reminder window's layout): a click at its middle.
new_sticker() {
  local before
  before=$(stickers | wc -l)
  xdotool mousemove $((rx + 265)) $((ry + 21)) click 1
  more_stickers() { [ "$(stickers | wc -l)" -gt "$before" ]; }
  wait_until more_stickers
}
new_sticker || fail "no sticker from the Reminder window"
new_sticker || fail "no second sticker"
s1=$(stickers | head -n1)
s2=$(stickers | tail -n1)
read -r s1x s1y _ _ < <(geom "$s1")
read -r s2x s2y _ _ < <(geom "$s2")
echo "stickers at $s1x,$s1y and $s2x,$s2y"
[ "$s1x,$s1y" != "$s2x,$s2y" ] || fail "two stickers share one place"

# drag_case WINDOW X Y BUTTON STEPS: the button goes down at X,Y of the
# window, the pointer moves STEPS times by 10,10 with it held (0: a tap),
# the button comes up, and the pointer moves on far away. The window must
# have moved by exactly what the pointer moved while the button was held.
drag_case() {
  local id=$1 px=$2 py=$3 b=$4 n=$5 x y i nx ny
  read -r x y _ _ < <(geom "$id")
  xdotool mousemove $((x + px)) $((y + py)) mousedown "$b"
  for ((i = 1; i <= n; i++)); do xdotool mousemove $((x + px + 10 * i)) $((y + py + 10 * i)); sleep 0.1; done
  xdotool mouseup "$b"
  sleep 0.3
  xdotool mousemove $((x + px + 300)) $((y + py - 150))
  sleep 0.2
  xdotool mousemove $((x + px + 200)) $((y + py - 250))
  # A window left on the pointer moves in answer to the motions above; no
  # event marks one that does not, so the program gets time to answer them.
  sleep 0.5
  read -r nx ny _ _ < <(geom "$id")
  echo "button $b, $n moves: $x,$y -> $nx,$ny"
  [ "$nx,$ny" = "$((x + 10 * n)),$((y + 10 * n))" ]
}
drag_case "$rem" 120 440 1 0 || fail "a tap on the drag strip left the window on the pointer"
drag_case "$rem" 120 440 1 4 || fail "a left drag of the strip did not follow the pointer only while held"
drag_case "$s2" 80 138 3 0 || fail "a right-button tap on the clock left the sticker on the pointer"
drag_case "$s2" 80 138 3 3 || fail "the right-button drag of the clock did not end at the release"
drag_case "$s2" 80 138 1 0 || fail "a tap on the clock left the sticker on the pointer"
read -r rx ry _ _ < <(geom "$rem")

# Unsaved text in the Reminder window's message, then its Close: the
# question must stand above the stickers.
xdotool mousemove $((rx + 150)) $((ry + 140)) click 1
sleep 0.3
xdotool type --delay 20 "Call the plumber"
sleep 0.3
xdotool mousemove $((rx + 656)) $((ry + 413)) click 1
question=
for _ in $(seq 600); do
  question=$(xdotool search --onlyvisible --name '^Malvorin$' 2>/dev/null | while read -r id; do
    read -r _ _ w h < <(geom "$id"); [ "$w,$h" != "320,480" ] && echo "$id"; done | head -n1)
  [ -n "$question" ] && break
  sleep 0.1
done
[ -n "$question" ] || fail "no question on Close with unsaved text"
# The window manager stacks a new window once it has mapped it.
question_on_top() {
  qi=$(index_of "$question")
  s1i=$(index_of "$s1")
  s2i=$(index_of "$s2")
  [ -n "$qi" ] && [ -n "$s1i" ] && [ -n "$s2i" ] && [ "$qi" -gt "$s1i" ] && [ "$qi" -gt "$s2i" ]
}
wait_until question_on_top
echo "stacking (bottom to top): $(stacking); question $question at $qi, stickers at $s1i and $s2i"
[ -n "$qi" ] && [ -n "$s1i" ] && [ -n "$s2i" ] || fail "a window is missing from the stacking order"
[ "$qi" -gt "$s1i" ] && [ "$qi" -gt "$s2i" ] || fail "the question is below a sticker"
if [ -n "${MALVORIN_SHOT:-}" ]; then
  sleep 2 # a picture for people, not a check: let the screen settle
  desktop_screen "$MALVORIN_SHOT" && echo "saved $MALVORIN_SHOT"
fi
xdotool key Escape
echo "PASS"
