#!/usr/bin/env bash
# A program that took the clipboard and the X11 selection and never answers
# (it hung): every step through the program's sections, boxes and windows
# leaves the program answering at once (opening and switching windows,
# Create Sticker, the alarm dialog, the options, the Letters, Print and Find
# windows, every box's right-click menu, another owner's arrival), and every
# paste (Ctrl+V, Shift+Insert, the menu's Paste, the toolbar's Paste, the
# middle button) gives up after a short wait, in the Notes editor and find
# boxes, the Reminder title, message, To-Do list and find box, the sticker,
# the alarm dialog, the Address fields, the Print window and its Find
# dialog, the Password boxes and the password.
#
# How long the program's event loop stood still is measured from outside by
# event_loop_probe: over each step it pings one of the program's windows
# (the window manager's ping, answered by the event loop) and reports the
# longest time a ping waited. The step ends on its outcome: a right-click
# menu of the window the step is about shown (a menu shows only once the
# event loop has handled what came before it). Opening a window is measured
# against the same opening with nobody holding the clipboard, in a first run
# of the program: building a window is the program's own work, and on a
# loaded machine that alone may take near a second. The real program runs
# with its own MALVORIN_HOME on a virtual screen with a window manager.
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
owner_prog=$2
probe_prog=$3
. "$(dirname "$0")/../support/desktop.sh"
. "$(dirname "$0")/../support/clipboard.sh"
desktop_need Xvfb openbox xdotool xwininfo xclip
[ -x "$owner_prog" ] || { echo "skipped: no clipboard owner helper"; exit 77; }
[ -x "$probe_prog" ] || { echo "skipped: no event loop probe"; exit 77; }
# Any wait on the silent owner is a second (a paste's own limit) or Qt's
# 5 s; a step that does not wait on it stalls far less than a second.
stall_limit=1000
# A paste waits for the owner by design, up to this long, then gives up: its
# step may stall that long on top of the same limit as any other step.
paste_wait_ms=1000
paste_limit=$((stall_limit + paste_wait_ms))

# probe_start: the probe pings the hub (hidden, never gone) from here on;
# returns once it answered the first ping.
probe_start() {
  local _
  "$probe_prog" "$hub" >"$work/probe.out" 2>&1 &
  probe=$!
  pids+=($probe)
  for _ in $(seq 600); do
    grep -q '^probing' "$work/probe.out" && return 0
    kill -0 "$probe" 2>/dev/null || fail "the probe ended: $(cat "$work/probe.out")"
    sleep 0.1
  done
  fail "the window did not answer the probe within a minute"
}
# probe_stop STEP: ends the probe; the longest stall it saw is left in $stall.
probe_stop() {
  kill -TERM "$probe" 2>/dev/null
  wait "$probe"
  stall=$(sed -n 's/^longest \([0-9]*\) ms.*/\1/p' "$work/probe.out")
  [ -n "$stall" ] || fail "$1: the probe measured nothing: $(cat "$work/probe.out")"
}
# answer_in WINDOW X Y: where a right click shows a menu (a text box's) in
# the window the next steps are about; answered STEP uses it: the menu must
# show (the event loop has run past the step), and Escape closes it.
answer_in() { ans=("$@"); }
answered() {
  menu_item "${ans[@]}" Escape
  menu_gone
  alive "$1"
}
# step KIND STEP COMMAND...: runs the command with the probe on, until the
# window answers. KIND open: a window opened (measured in both runs, held to
# its opening with nobody holding the clipboard); menu: held to the plain
# limit; paste: a paste that may wait on the owner, held to the paste limit.
# In the first run only the openings run.
declare -A base
step() {
  local kind=$1 what=$2 limit
  shift 2
  [ "$run" = base ] && [ "$kind" != open ] && return 0
  probe_start
  "$@"
  answered "$what"
  probe_stop "$what"
  if [ "$run" = base ]; then
    base[$what]=$stall
    echo "$what, nobody holding the clipboard: the event loop stalled $stall ms at the longest"
    return 0
  fi
  case $kind in
    open)
      # Under a second; on a loaded machine, where the opening alone comes
      # near that, half a second over its opening in the first run: still
      # well under Qt's 5 s wait on the owner.
      limit=$((${base[$what]} + 500))
      [ "$limit" -gt "$stall_limit" ] || limit=$stall_limit ;;
    menu) limit=$stall_limit ;;
    paste) limit=$paste_limit ;;
  esac
  echo "$what: the event loop stalled $stall ms at the longest (limit $limit ms)"
  [ "$stall" -lt "$limit" ] || fail "$what: the event loop stalled $stall ms (limit $limit ms)"
}
# The steps' own commands.
# click WINDOW X Y [WAIT]: a left click there; WAIT: until a window of that
# name shows (its id in $shown_id).
click() {
  press_at "$1" "$2" "$3" 1
  [ -z "${4:-}" ] || shown_id=$(wait_for "$4" 1200) || fail "no window \"$4\" within two minutes"
}
# menu WINDOW X Y: the right-click menu there shows; Escape closes it.
menu() { menu_item "$1" "$2" "$3" Escape; menu_gone; }
# keys WINDOW X Y KEY: a click into the box there, then KEY (a paste key).
keys() { press_at "$1" "$2" "$3" 1; xdotool key "$4"; }
# menu_paste WINDOW X Y: the right-click menu's Paste (its letter): with
# somebody holding the clipboard it is enabled; the paste gives up.
menu_paste() { menu_item "$1" "$2" "$3" p; menu_gone; }
middle() { press_at "$1" "$2" "$3" 2; }
# owner_arrives: another silent program takes the clipboard.
owner_arrives() { kill "$clip_owner"; take_clipboard; clip_owner=$owner; }
# close_window ID: the window manager's close (Alt+F4) on it.
close_window() {
  xdotool windowactivate --sync "$1" 2>/dev/null
  xdotool key alt+F4
  local _
  for _ in $(seq 600); do xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0; sleep 0.1; done
  fail "window $1 did not close"
}

# walk: through every section; opening steps only in the first run.
walk() {
  # Notes: the editor, its toolbar, the find panel, the Letters and Options
  # windows.
  answer_in "$hub" 300 172   # (replaced once Notes shows)
  step open "opening Notes" eval 'click "$hub" 300 172 "^Notes$"; notes=$shown_id; answer_in "$notes" 150 200'
  step menu "the Notes editor's menu" menu "$notes" 150 200
  step menu "a new owner's arrival" owner_arrives
  step paste "Ctrl+V in the Notes editor" keys "$notes" 150 200 ctrl+v
  step paste "Shift+Insert in the Notes editor" keys "$notes" 150 200 shift+Insert
  step paste "the Notes editor menu's Paste" menu_paste "$notes" 150 200
  step paste "the Notes toolbar's Paste" click "$notes" 238 383
  step paste "the middle button in the Notes editor" middle "$notes" 150 200
  click "$notes" 147 406        # Find on the lower toolbar
  step menu "the \"Find what:\" box's menu" menu "$notes" 556 237
  step menu "the \"Replace with:\" box's menu" menu "$notes" 556 262
  step paste "Ctrl+V in the \"Find what:\" box" keys "$notes" 556 237 ctrl+v
  step paste "the middle button in the \"Find what:\" box" middle "$notes" 556 237
  step open "opening the Letters Templates window" eval \
    'click "$notes" 236 20 "^Letters Templates$"; letters=$shown_id; answer_in "$letters" 145 245'
  step menu "the Letters Templates text's menu" menu "$letters" 145 245
  close_window "$letters"
  answer_in "$notes" 150 200
  step open "opening the options" eval \
    'menu_item "$notes" 672 414 o 1; options=$(wait_for "^Malvorin Options$" 1200) || fail "no options window"
     answer_in "$options" 145 278'
  step menu "the options' time format box's menu" menu "$options" 145 278
  step paste "Ctrl+V in the options' time format box" keys "$options" 145 278 ctrl+v
  close_window "$options"

  # Reminder: the title, the message, the To-Do list and its find box, a
  # sticker, the alarm dialog.
  step open "switching Notes -> Reminder" eval 'click "$notes" 410 15 "^Reminder$"; rem=$shown_id; answer_in "$rem" 150 150'
  step menu "the Reminder title's menu" menu "$rem" 150 60
  step paste "Ctrl+V in the Reminder title" keys "$rem" 150 60 ctrl+v
  step paste "the middle button in the Reminder title" middle "$rem" 150 60
  step paste "the Reminder title menu's Paste" menu_paste "$rem" 150 60
  step menu "the Reminder message's menu" menu "$rem" 150 150
  step paste "Ctrl+V in the Reminder message" keys "$rem" 150 150 ctrl+v
  click "$rem" 428 62           # the To-Do tab
  step paste "Ctrl+V in the To-Do list" keys "$rem" 530 200 ctrl+v
  step paste "the middle button in the To-Do list" middle "$rem" 530 200
  click "$rem" 213 20           # Find in To-Do List
  answer_in "$rem" 150 127
  step menu "the To-Do find box's menu" menu "$rem" 150 127
  step paste "Ctrl+V in the To-Do find box" keys "$rem" 150 127 ctrl+v
  step open "Create Sticker" eval 'click "$rem" 265 20 "^Sticker No"; sticker=$shown_id; answer_in "$sticker" 97 70'
  step menu "the sticker title's menu" menu "$sticker" 100 12
  step paste "Ctrl+V in the sticker title" keys "$sticker" 100 12 ctrl+v
  step menu "the sticker text's menu" menu "$sticker" 97 70
  step paste "Ctrl+V in the sticker text" keys "$sticker" 97 70 ctrl+v
  click "$sticker" 186 8        # its Close
  wait_until eval '! xwininfo -id "$sticker" 2>/dev/null | grep -q IsViewable' || fail "the sticker did not close"
  step open "opening the alarm dialog" eval \
    'click "$rem" 419 407 "^Alarm Time Set"; alarm=$shown_id; answer_in "$alarm" 171 203'
  step menu "the alarm hour box's menu" menu "$alarm" 61 70
  step paste "Ctrl+V in the alarm hour box" keys "$alarm" 61 70 ctrl+v
  step paste "Ctrl+V in the alarm message" keys "$alarm" 171 203 ctrl+v
  xdotool key Escape
  wait_gone '^Alarm Time Set' || fail "the alarm dialog did not close"

  # Address: the fields, the Print window and its Find dialog.
  step open "switching Reminder -> Address" eval 'click "$rem" 575 17 "^Address$"; addr=$shown_id; answer_in "$addr" 145 190'
  step menu "the Address first name's menu" menu "$addr" 150 107
  step paste "Ctrl+V in the Address first name" keys "$addr" 150 107 ctrl+v
  step paste "the middle button in the Address first name" middle "$addr" 150 107
  step menu "the Address area's menu" menu "$addr" 150 155
  step paste "Ctrl+V in the Address area" keys "$addr" 150 155 ctrl+v
  step menu "the Address address's menu" menu "$addr" 145 190
  step paste "Ctrl+V in the Address address" keys "$addr" 145 190 ctrl+v
  step open "opening the Address Print window" eval \
    'menu_item "$addr" 190 68 c 1; print=$(wait_for "^Address Print$" 1200) || fail "no Print window"
     answer_in "$print" 200 300'
  step paste "Ctrl+V in the Print window's text" keys "$print" 200 300 ctrl+v
  step open "opening the Print window's Find dialog" eval \
    'click "$print" 166 15 "^Find$"; find=$shown_id; answer_in "$find" 150 25'
  step menu "the Find dialog's box's menu" menu "$find" 150 25
  step paste "Ctrl+V in the Find dialog's box" keys "$find" 150 25 ctrl+v
  close_window "$find"
  close_window "$print"
  answer_in "$addr" 145 190
  step open "switching Address -> Reminder" eval 'click "$addr" 410 14 "^Reminder$"; answer_in "$rem" 150 127'

  # Password: both boxes and the password.
  step open "switching Reminder -> Password" eval 'click "$rem" 630 17 "^Password$"; pw=$shown_id; answer_in "$pw" 150 150'
  step menu "the Password left box's menu" menu "$pw" 150 150
  step paste "Ctrl+V in the Password left box" keys "$pw" 150 150 ctrl+v
  step paste "Ctrl+V in the Password right box" keys "$pw" 480 150 ctrl+v
  step paste "the Password right box menu's Paste" menu_paste "$pw" 480 150
  step paste "the middle button in the Password left box" middle "$pw" 150 150
  step paste "Ctrl+V in the password box" keys "$pw" 473 314 ctrl+v
}

# The places clicked are the windows' design pixels: no scaling.
unset QT_SCALE_FACTOR
desktop_start 1280x1024
walk_home

# The first run: nobody holds the clipboard; the openings measured.
run=base
desktop_program "$prog"
hub=$(wait_for '^Malvorin$' 1200) || fail "hub not shown"
walk
# The program ends (its own road for a termination signal) and starts anew.
kill -TERM "$app"
for _ in $(seq 600); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$app" 2>/dev/null || fail "the program did not end on SIGTERM"
wait "$app" 2>/dev/null

# The second run: silent programs hold the clipboard and the X11 selection.
run=silent
take_clipboard PRIMARY
take_clipboard
clip_owner=$owner
desktop_program "$prog"
hub=$(wait_for '^Malvorin$' 1200) || fail "hub not shown on the second start"
walk
echo "PASS"
