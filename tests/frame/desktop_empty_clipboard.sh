#!/usr/bin/env bash
# Nobody holds the clipboard or the X11 selection (the state right after
# log-in): in every kind of text box of the program a paste by Ctrl+V, by
# Shift+Insert, by the right-click menu's Paste and by the middle button
# leaves the program running and the box's text as it was, part of it
# selected. Each box is filled by typing, pasted into, and read back as the
# user would (Select All, Copy, the clipboard); the password box through a
# decryption with it. The real program runs with its own MALVORIN_HOME on a
# virtual screen with a window manager. Exit 77 (skipped) only when a needed
# tool is missing.
set -u
prog=$1
owner_prog=$2
. "$(dirname "$0")/../support/desktop.sh"
. "$(dirname "$0")/../support/clipboard.sh"
desktop_need Xvfb openbox xdotool xwininfo xclip
[ -x "$owner_prog" ] || { echo "skipped: no clipboard owner helper"; exit 77; }

# roads WHAT WINDOW X Y [nomenu]: every paste road into the box there, with
# nothing to paste; the box is read back by the caller. A box whose right
# click pops a menu of its own (the To-Do list's clear menu) or none (the
# password) is spared the edit menu.
roads() {
  local what=$1 win=$2 x=$3 y=$4 menu="the menu's Paste, "
  # Part of the text selected: a paste of nothing must not take it away.
  press_at "$win" "$x" "$y" 1
  xdotool key End shift+Left shift+Left
  nobody_owns
  xdotool key ctrl+v
  alive "$what: Ctrl+V"
  xdotool key shift+Insert
  alive "$what: Shift+Insert"
  if [ "${5:-}" != nomenu ]; then
    # Nothing to paste: the menu's Paste is greyed, its letter chooses
    # nothing and Escape closes the menu.
    menu_item "$win" "$x" "$y" p
    xdotool key Escape
    menu_gone
    alive "$what: the menu's Paste"
  else
    menu=
  fi
  press_at "$win" "$x" "$y" 2
  alive "$what: the middle button"
  echo "$what: Ctrl+V, Shift+Insert, ${menu}the middle button: nothing changed"
}
# box WHAT WINDOW X Y TEXT [nomenu]: filled with TEXT, pasted into, read back.
box() {
  fill_box "$2" "$3" "$4" "$5"
  roads "$1" "$2" "$3" "$4" "${6:-}"
  box_reads "$2" "$3" "$4" "$5"
}
# open_window PATTERN: the program's window of that name, once it shows.
open_window() { wait_for "$1" 1200 || fail "no window \"$1\" within two minutes"; }

# The places clicked are the windows' design pixels: no scaling.
unset QT_SCALE_FACTOR
desktop_start 1280x1024
walk_home
desktop_program "$prog"
hub=$(open_window '^Malvorin$')

# Notes: the editor, the viewer, the toolbar's Paste, the find panel.
press_at "$hub" 300 172 1
notes=$(open_window '^Notes$')
box "the Notes editor" "$notes" 150 200 "editor text"
box "the Notes viewer" "$notes" 520 200 "viewer text"
press_at "$notes" 150 200 1
nobody_owns
press_at "$notes" 238 383 1   # Paste on the lower toolbar
alive "the toolbar's Paste"
box_reads "$notes" 150 200 "editor text"
echo "the Notes toolbar's Paste: nothing changed"
press_at "$notes" 147 406 1   # Find on the lower toolbar
box "the Notes \"Find what:\" box" "$notes" 556 237 "find this"
box "the Notes \"Replace with:\" box" "$notes" 556 262 "put that"

# Reminder: the title, the message, the To-Do list, the find box, a sticker.
press_at "$notes" 410 15 1
rem=$(open_window '^Reminder$')
box "the Reminder title" "$rem" 150 60 "a title"
box "the Reminder message" "$rem" 150 150 "a message"
press_at "$rem" 428 62 1      # the To-Do tab
box "the To-Do list" "$rem" 530 200 "to do" nomenu
press_at "$rem" 213 20 1      # Find in To-Do List
box "the To-Do find box" "$rem" 150 127 "find to do"
press_at "$rem" 265 20 1      # Create Sticker
sticker=$(open_window '^Sticker No1$')
box "the sticker's title" "$sticker" 100 12 "my sticker"
box "the sticker's text" "$sticker" 97 70 "sticker text"
press_at "$sticker" 186 8 1   # its Close
wait_gone '^my sticker$' || fail "the sticker did not close"

# The alarm dialog: the hour box (a combo box one can type into) and the
# message.
press_at "$rem" 419 407 1
alarm=$(open_window '^Alarm Time Set')
box "the alarm's hour box" "$alarm" 61 70 "12"
box "the alarm message" "$alarm" 171 203 "wake up"
xdotool key Escape
wait_gone '^Alarm Time Set' || fail "the alarm dialog did not close"

# Address: one-line fields, the area box (a combo box), the address and the
# notes.
press_at "$rem" 575 17 1
addr=$(open_window '^Address$')
box "the Address first name" "$addr" 150 107 "Zoe"
box "the Address area" "$addr" 150 155 "Work"
box "the Address address" "$addr" 145 190 "2 Lane"
box "the Address notes" "$addr" 415 213 "met at work"

# Password: both text boxes; the password box (no copying out of it) is
# read back by decrypting with it what was encrypted with it before.
press_at "$addr" 635 15 1
pw=$(open_window '^Password$')
box "the Password left box" "$pw" 150 150 "left text"
box "the Password right box" "$pw" 480 150 "abc"
fill_box "$pw" 473 314 "pw"
press_at "$pw" 419 350 1      # Encrypt
roads "the password box" "$pw" 473 314 nomenu
press_at "$pw" 527 350 1      # Decrypt
box_reads "$pw" 480 150 "abc"
echo "the password box: the same password decrypts"
alive "the end"
echo "PASS"
