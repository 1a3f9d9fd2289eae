#!/usr/bin/env bash
# The button under a real X server and window manager, moved and clicked with
# xdotool: what a hand on a mouse gives, implicit grab and all.
# Exit 77 (skipped) only when a needed tool is missing.
set -u
probe=$1
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool xwininfo

fail() { echo "FAIL: $*" >&2; echo "--- events:"; cat "$work/events"; desktop_failed; }

desktop_start 1024x768

: >"$work/events"
XDG_RUNTIME_DIR="$work" "$probe" "$work/events" "$work/look" >"$work/probe.log" 2>&1 &
app=$!
pids+=($app)

win=""
for _ in $(seq 600); do # up to 60 s: a start on a loaded machine
  win=$(xdotool search --onlyvisible --name '^QvCommand probe$' 2>/dev/null | head -n1)
  [ -n "$win" ] && break
  kill -0 "$app" 2>/dev/null || { cat "$work/probe.log"; echo "FAIL: probe ended"; exit 1; }
  sleep 0.1
done
[ -n "$win" ] || { cat "$work/probe.log"; echo "FAIL: probe window not shown"; exit 1; }
sleep 0.3
info=$(xwininfo -id "$win")
wx=$(echo "$info" | awk '/Absolute upper-left X:/ {print $4}')
wy=$(echo "$info" | awk '/Absolute upper-left Y:/ {print $4}')

at() { xdotool mousemove --sync $((wx + $1)) $((wy + $2)); sleep 0.25; }
settle() { sleep 0.3; }
events() { grep -v '^Move$' "$work/events" | tr '\n' ' ' | sed 's/ $//'; }
expect_look() {
  for _ in $(seq 600); do
    [ "$(cat "$work/look" 2>/dev/null)" = "$1" ] && return 0
    sleep 0.05
  done
  fail "look is $(cat "$work/look" 2>/dev/null), expected $1 ($2)"
}
expect_events() {
  settle
  [ "$(events)" = "$1" ] || fail "events '$(events)', expected '$1' ($2)"
}

at 250 120
expect_events "" "pointer elsewhere"
at 60 35
expect_events "Enter" "enter"
expect_look hover "enter"
xdotool mousedown 1; settle
expect_events "Enter Down1" "press"
expect_look pressed "press"
at 250 120
expect_events "Enter Down1 Exit" "drag off"
expect_look idle "drag off"
at 270 130
xdotool mouseup 1; settle
expect_events "Enter Down1 Exit" "release outside: no click, no button-up"
expect_look idle "release outside"
at 60 35
expect_events "Enter Down1 Exit Enter" "back in"
expect_look hover "back in"
xdotool click 1; settle
expect_events "Enter Down1 Exit Enter Down1 Click Up1" "click"
expect_look hover "after click"
sleep 0.6 # past the double-click time of the click above
xdotool click --repeat 2 --delay 60 1; settle
expect_events "Enter Down1 Exit Enter Down1 Click Up1 Down1 Click Up1 DblClick Up1" "double click"
at 250 120
expect_events "Enter Down1 Exit Enter Down1 Click Up1 Down1 Click Up1 DblClick Up1 Exit" "off again"
expect_look idle "off again"
echo "desktop button: ok"
