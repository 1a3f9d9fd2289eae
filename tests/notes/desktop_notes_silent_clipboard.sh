#!/usr/bin/env bash
# A program that took the clipboard and never answers (it hung): opening
# Notes, the editor's right-click menu, the find panel's boxes' right-click
# menu and the owner's arrival while Notes is open must each leave the window
# answering at once, and a paste (the paste key, or the middle button from a
# silent owner of the X11 selection) gives up after a short wait. How long
# the program's event loop stood still is measured from outside by
# event_loop_probe: over each step it pings one of the program's windows
# (the window manager's ping, answered by the event loop) and reports the
# longest time a ping waited. The step ends on its outcome (the menu shown,
# or the clock's right-click menu shown: a menu shows only once the event
# loop has handled what came before it). The real program runs with an empty
# MALVORIN_HOME on a virtual screen with a window manager. Exit 77 (skipped)
# only when a needed tool is missing.
set -u
prog=$1
owner_prog=$2
probe_prog=$3
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool xwininfo
[ -x "$owner_prog" ] || { echo "skipped: no clipboard owner helper"; exit 77; }
[ -x "$probe_prog" ] || { echo "skipped: no event loop probe"; exit 77; }
# Any wait on the silent owner is a second (the paste's own limit) or Qt's
# 5 s; a step that does not wait on it stalls far less than a second.
stall_limit=1000
# A paste waits for the owner by design, up to this long, then gives up: its
# step may stall that long on top of the same limit as any other step.
paste_wait_ms=1000
paste_limit=$((stall_limit + paste_wait_ms))

# The program's visible windows (menus included).
shown() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
# until_windows TEST N: until the number of the program's visible windows
# passes `[ count TEST N ]` (up to 60 s).
until_windows() {
  local _
  for _ in $(seq 600); do
    [ "$(shown)" "$1" "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
until_shown() { until_windows -gt "$1"; }
until_count() { until_windows -eq "$1"; }
# press_at WINDOW X Y BUTTON: a click at pixels inside the window, at once.
press_at() {
  local ox oy
  read -r ox oy < <(origin "$1")
  xdotool mousemove $((ox + $2)) $((oy + $3)) click "$4"
}
# probe_start WINDOW: the probe pings the window from here on; returns once
# it answered the first ping.
probe_start() {
  local _
  "$probe_prog" "$1" >"$work/probe.out" 2>&1 &
  probe=$!
  pids+=($probe)
  for _ in $(seq 600); do
    grep -q '^probing' "$work/probe.out" && return 0
    kill -0 "$probe" 2>/dev/null || fail "the probe ended: $(cat "$work/probe.out")"
    sleep 0.1
  done
  fail "the window did not answer the probe within a minute"
}
# probe_stop STEP [LIMIT]: ends the probe; the longest stall it saw (in
# $stall) is printed and must stay under LIMIT ms when one is given.
probe_stop() {
  kill -TERM "$probe" 2>/dev/null
  wait "$probe"
  stall=$(sed -n 's/^longest \([0-9]*\) ms.*/\1/p' "$work/probe.out")
  [ -n "$stall" ] || fail "$1: the probe measured nothing: $(cat "$work/probe.out")"
  echo "$1: the event loop stalled $stall ms at the longest (${2:+limit $2 ms, }$(sed -n 's/^longest [0-9]* ms, //p' "$work/probe.out"))"
  [ -z "${2:-}" ] || [ "$stall" -lt "$2" ] || fail "$1: the event loop stalled $stall ms (limit $2 ms)"
}
# answered STEP: the clock's menu is asked for and must show (the event loop
# has run past the step); Escape closes it.
answered() {
  local before
  before=$(shown)
  press_at "$notes" "$clock_x" "$clock_y" 3
  until_shown "$before" || fail "$1: the window did not answer within a minute"
  xdotool key Escape
  until_count "$before" || fail "$1: the menu did not close"
}
# open_notes: clicks the Notes launcher; returns once Notes shows (in $notes).
open_notes() {
  local _
  notes=
  press_at "$hub" 300 172 1
  for _ in $(seq 1200); do
    notes=$(xdotool search --onlyvisible --name '^Notes$' 2>/dev/null | head -n1)
    [ -n "$notes" ] && return 0
    sleep 0.1
  done
  fail "Notes window not shown within two minutes"
}
# take_clipboard [SELECTION]: a new silent owner of the clipboard (or of
# SELECTION); returns once it holds it.
take_clipboard() {
  : >"$work/owner.out"
  "$owner_prog" "${1:-CLIPBOARD}" >"$work/owner.out" 2>&1 &
  owner=$!
  pids+=($owner)
  local _
  for _ in $(seq 600); do grep -q owner "$work/owner.out" && return 0; sleep 0.1; done
  fail "the helper could not take the clipboard: $(cat "$work/owner.out")"
}
# menu_at WHAT X Y: a right click there in Notes must show a menu; Escape
# closes it.
menu_at() {
  local before
  before=$(shown)
  press_at "$notes" "$2" "$3" 3
  until_shown "$before" || fail "$1 did not show within a minute"
  xdotool key Escape
  until_count "$before" || fail "$1 did not close"
}

# The places clicked are the windows' design pixels: no scaling.
unset QT_SCALE_FACTOR
desktop_start 1280x1024
desktop_program "$prog"
hub=$(wait_for '^Malvorin$') || fail "hub not shown"
# The clock's place in the Notes window (its right-click menu tells that the
# window answers again).
clock_x=530 clock_y=402
# The lower toolbar's Find button, and the find panel's two boxes.
find_x=147 find_y=406
find_box_x=556 find_what_y=237 replace_with_y=262

# 0. Notes opened with nobody holding the clipboard, to measure against:
# building the window is the program's own work, and on a loaded machine that
# alone may stall the event loop for over a second.
probe_start "$hub"
open_notes
answered "opening Notes, nobody holding the clipboard"
probe_stop "opening Notes, nobody holding the clipboard"
# Under a second; on a loaded machine, where the opening alone comes near
# that, half a second over this run's own opening: still well under Qt's 5 s
# wait on the owner.
open_limit=$((stall + 500))
[ "$open_limit" -gt "$stall_limit" ] || open_limit=$stall_limit
# Closing Notes ends the program; it is started afresh for the steps below.
xdotool windowactivate --sync "$notes"
xdotool key alt+F4
for _ in $(seq 600); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$app" 2>/dev/null || fail "the program did not end when Notes was closed"
desktop_program "$prog"
hub=$(wait_for '^Malvorin$') || fail "hub not shown on the second start"

# 1. Notes opened while the silent program holds the clipboard.
take_clipboard
probe_start "$hub"
open_notes
answered "opening Notes"
probe_stop "opening Notes" "$open_limit"

# 2. The editor's right-click menu.
probe_start "$notes"
menu_at "the editor's menu" 150 200
probe_stop "the editor's menu" "$stall_limit"

# 3. Another silent program takes the clipboard while Notes is open.
probe_start "$notes"
kill "$owner"
take_clipboard
answered "the owner's arrival"
probe_stop "the owner's arrival" "$stall_limit"

# 4. A paste the owner never answers gives up after a short wait.
probe_start "$notes"
press_at "$notes" 150 200 1
xdotool key ctrl+v
answered "paste (gives up after a second)"
probe_stop "paste (gives up after a second)" "$paste_limit"

# 5. The find panel's boxes ("Find what:", "Replace with:"): their own menu.
probe_start "$notes"
press_at "$notes" "$find_x" "$find_y" 1   # Find on the lower toolbar
menu_at "the \"Find what:\" box's menu" "$find_box_x" "$find_what_y"
menu_at "the \"Replace with:\" box's menu" "$find_box_x" "$replace_with_y"
probe_stop "the find panel's boxes' menus" "$stall_limit"

# 6. The middle button pastes the X11 selection, held by another silent
# program: it gives up after a short wait too.
probe_start "$notes"
take_clipboard PRIMARY
press_at "$notes" 150 200 2
answered "middle-button paste (gives up after a second)"
probe_stop "middle-button paste (gives up after a second)" "$paste_limit"
echo "PASS"
