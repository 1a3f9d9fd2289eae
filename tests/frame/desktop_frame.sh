#!/usr/bin/env bash
# Starts the real program as a new user would (an empty MALVORIN_HOME) on a
# virtual screen with a window manager, and checks that the hub shows at
# 320 x 480 without a title bar, and that pressing the Reminder launcher
# shows the Reminder window and hides the hub.
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool xwininfo xprop

fail() { echo "FAIL: $*" >&2; desktop_failed; }

desktop_start 1280x1024

mkdir -p "$work/home"
MALVORIN_HOME="$work/home" XDG_RUNTIME_DIR="$work" "$prog" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)

wait_for() { # name, visible(1)/gone(0), tries of 0.1 s (default 600)
  for _ in $(seq "${3:-600}"); do
    ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)
    if [ "$2" = 1 ] && [ -n "$ids" ]; then echo "$ids" | head -n1; return 0; fi
    if [ "$2" = 0 ] && [ -z "$ids" ]; then return 0; fi
    kill -0 "$app" 2>/dev/null || { cat "$work/app.log"; fail "program ended"; }
    sleep 0.1
  done
  return 1
}

hub=$(wait_for Malvorin 1) || fail "hub not shown"
info=$(xwininfo -id "$hub")
w=$(echo "$info" | awk '/ Width:/ {print $2}')
h=$(echo "$info" | awk '/ Height:/ {print $2}')
x=$(echo "$info" | awk '/Absolute upper-left X:/ {print $4}')
y=$(echo "$info" | awk '/Absolute upper-left Y:/ {print $4}')
[ "$w" = 320 ] && [ "$h" = 480 ] || fail "hub is ${w}x${h}, not 320x480"
extents=$(xprop -id "$hub" _NET_FRAME_EXTENTS 2>/dev/null)
case "$extents" in
  *"= 0, 0, 0, 0"*|*"not found"*|"") ;;
  *) fail "hub has a frame: $extents" ;;
esac
echo "hub: ${w}x${h} at $x,$y, $extents"

# The Reminder launcher: the tab at the right edge, 288..313 x 32..121.
# A click that lands before the program listens is tried again.
rem=
for _ in 1 2 3; do
  xdotool mousemove $((x + 300)) $((y + 76)) click 1
  rem=$(wait_for Reminder 1 50) && break
done
[ -n "$rem" ] || fail "Reminder window not shown"
wait_for Malvorin 0 || fail "hub still shown"
rinfo=$(xwininfo -id "$rem")
rw=$(echo "$rinfo" | awk '/ Width:/ {print $2}')
rh=$(echo "$rinfo" | awk '/ Height:/ {print $2}')
[ "$rw" = 700 ] && [ "$rh" = 450 ] || fail "Reminder is ${rw}x${rh}"
echo "Reminder shown at ${rw}x${rh}, hub hidden"
echo "PASS"
