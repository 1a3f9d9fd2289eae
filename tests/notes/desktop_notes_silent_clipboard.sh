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
# Each wait on the hung program is Qt's limit of 5 s at least; the probe
# itself takes well under a second even on a busy machine (about 0.6 s with
# every core taken, 1.7 s at most seen), so 4 s still tells the two apart.
limit_ms=4000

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
# answered STEP START: the clock's menu is asked for and must show; the time
# from START to its showing is the step's wait, which must stay under the limit.
answered() {
  local before took
  before=$(shown)
  press_at "$notes" "$clock_x" "$clock_y" 3
  until_shown "$before" || fail "$1: the window did not answer within a minute"
  took=$(( $(now_ms) - $2 ))
  xdotool key Escape
  until_count "$before" || fail "$1: the menu did not close"
  echo "$1: the window answered after $took ms"
  [ "$took" -lt "$limit_ms" ] || fail "$1: the window did not answer for $took ms"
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

# 1. Notes opened while the silent program holds the clipboard.
take_clipboard
start=$(now_ms)
press_at "$hub" 300 172 1          # the Notes launcher
for _ in $(seq 1200); do
  notes=$(xdotool search --onlyvisible --name '^Notes$' 2>/dev/null | head -n1)
  [ -n "$notes" ] && break
  sleep 0.1
done
[ -n "$notes" ] || fail "Notes window not shown within two minutes"
echo "Notes shown after $(( $(now_ms) - start )) ms"
answered "opening Notes" "$start"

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
  [ "$took" -lt "$limit_ms" ] || fail "$1 took $took ms"
  xdotool key Escape
  until_count "$before" || fail "$1 did not close"
}

# 2. The editor's right-click menu.
menu_at "the editor's menu" 150 200
answered "editor's menu closed" "$(now_ms)"

# 3. Another silent program takes the clipboard while Notes is open.
kill "$owner"
take_clipboard
answered "the owner's arrival" "$(now_ms)"

# 4. A paste the owner never answers gives up after a short wait.
press_at "$notes" 150 200 1
start=$(now_ms)
xdotool key ctrl+v
limit_ms=$((limit_ms + 1000)) answered "paste (gives up after a second)" "$start"

# 5. The find panel's boxes ("Find what:", "Replace with:"): their own menu.
press_at "$notes" "$find_x" "$find_y" 1   # Find on the lower toolbar
menu_at "the \"Find what:\" box's menu" "$find_box_x" "$find_what_y"
menu_at "the \"Replace with:\" box's menu" "$find_box_x" "$replace_with_y"
answered "find panel menus closed" "$(now_ms)"

# 6. The middle button pastes the X11 selection, held by another silent
# program: it gives up after a short wait too.
take_clipboard PRIMARY
start=$(now_ms)
press_at "$notes" 150 200 2
limit_ms=$((limit_ms + 1000)) answered "middle-button paste (gives up after a second)" "$start"
echo "PASS"
