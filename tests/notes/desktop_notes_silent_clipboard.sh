#!/usr/bin/env bash
# A program that took the clipboard and never answers (it hung): opening
# Notes, the editor's right-click menu, the find panel's boxes' right-click
# menu and the owner's arrival while Notes is open must each leave the window
# answering at once, and a paste (the paste key, or the middle button from a
# silent owner of the X11 selection) gives up after a short wait. How long the window did not answer is measured from
# outside: after each step the clock's right-click menu is asked for, and the
# time until it shows is taken (a menu shows only once the program's event
# loop runs again). The real program runs with an empty MALVORIN_HOME on a
# virtual screen with a window manager. Exit 77 (skipped) only when a needed
# tool is missing.
set -u
prog=$1
owner_prog=$2
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool xwininfo
[ -x "$owner_prog" ] || { echo "skipped: no clipboard owner helper"; exit 77; }
# Each wait on the hung program is Qt's limit of 5 s at least. The probe and
# the opening take their own time, which grows with the machine's load (the
# probe alone 0.6 s to over 2 s; opening Notes up to 5 s under a heavy load),
# so each step is held against the same step measured in this run with
# nobody holding the clipboard: 3 s over that still tells the two apart.
margin_ms=3000

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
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
# answered STEP START [LIMIT]: the clock's menu is asked for and must show;
# the time from START to its showing is the step's wait (in $took), which must
# stay under LIMIT ms when one is given.
answered() {
  local before
  before=$(shown)
  press_at "$notes" "$clock_x" "$clock_y" 3
  until_shown "$before" || fail "$1: the window did not answer within a minute"
  took=$(( $(now_ms) - $2 ))
  xdotool key Escape
  until_count "$before" || fail "$1: the menu did not close"
  echo "$1: the window answered after $took ms"
  [ -z "${3:-}" ] || [ "$took" -lt "$3" ] || fail "$1: the window did not answer for $took ms (limit $3 ms)"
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

# The places clicked are the windows' design pixels: no scaling.
unset QT_SCALE_FACTOR
desktop_start 1280x1024
desktop_program "$prog"
hub=$(wait_for '^Malvorin$') || fail "hub not shown"
# The clock's place in the Notes window (its right-click menu is the probe).
clock_x=530 clock_y=402
# The lower toolbar's Find button, and the find panel's two boxes.
find_x=147 find_y=406
find_box_x=556 find_what_y=237 replace_with_y=262

# 0. The same steps with nobody holding the clipboard, to measure against:
# Notes opened, then the probe alone, then Notes closed again.
start=$(now_ms)
open_notes
answered "opening Notes, nobody holding the clipboard" "$start"
open_limit=$((took + margin_ms))
answered "the probe alone" "$(now_ms)"
limit_ms=$((took + margin_ms))
# Closing Notes ends the program; it is started afresh for the steps below.
xdotool windowactivate --sync "$notes"
xdotool key alt+F4
for _ in $(seq 600); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$app" 2>/dev/null || fail "the program did not end when Notes was closed"
desktop_program "$prog"
hub=$(wait_for '^Malvorin$') || fail "hub not shown on the second start"

# 1. Notes opened while the silent program holds the clipboard.
take_clipboard
start=$(now_ms)
open_notes
echo "Notes shown after $(( $(now_ms) - start )) ms"
answered "opening Notes" "$start" "$open_limit"

# menu_at WHAT X Y: a right click there in Notes must show a menu within the
# limit; Escape closes it.
menu_at() {
  local before start took
  before=$(shown)
  start=$(now_ms)
  press_at "$notes" "$2" "$3" 3
  until_shown "$before" || fail "$1 did not show within a minute"
  took=$(( $(now_ms) - start ))
  echo "$1: shown after $took ms"
  [ "$took" -lt "$limit_ms" ] || fail "$1 took $took ms (limit $limit_ms ms)"
  xdotool key Escape
  until_count "$before" || fail "$1 did not close"
}

# 2. The editor's right-click menu.
menu_at "the editor's menu" 150 200
answered "editor's menu closed" "$(now_ms)" "$limit_ms"

# 3. Another silent program takes the clipboard while Notes is open.
kill "$owner"
take_clipboard
answered "the owner's arrival" "$(now_ms)" "$limit_ms"

# 4. A paste the owner never answers gives up after a short wait.
press_at "$notes" 150 200 1
start=$(now_ms)
xdotool key ctrl+v
answered "paste (gives up after a second)" "$start" $((limit_ms + 1000))

# 5. The find panel's boxes ("Find what:", "Replace with:"): their own menu.
press_at "$notes" "$find_x" "$find_y" 1   # Find on the lower toolbar
menu_at "the \"Find what:\" box's menu" "$find_box_x" "$find_what_y"
menu_at "the \"Replace with:\" box's menu" "$find_box_x" "$replace_with_y"
answered "find panel menus closed" "$(now_ms)" "$limit_ms"

# 6. The middle button pastes the X11 selection, held by another silent
# program: it gives up after a short wait too.
take_clipboard PRIMARY
start=$(now_ms)
press_at "$notes" 150 200 2
answered "middle-button paste (gives up after a second)" "$start" $((limit_ms + 1000))
echo "PASS"
