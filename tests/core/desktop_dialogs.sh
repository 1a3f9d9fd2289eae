#!/usr/bin/env bash
# The keys of the program's dialogs on a real desktop (Xvfb, openbox), with
# the real program started as a new user would:
# - the Options dialog is open and being used when a stored reminder fires:
#   the reminder's note shows, the dialog keeps the keyboard, and Esc
#   closes it;
# - in the alarm dialog, Enter in the time boxes sets the alarm;
# - in the alarm dialog's message, Ctrl+Tab goes on to the next control
#   instead of typing a tab.
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool xwininfo

desktop_start 1280x1024
mkdir -p "$work/home"
: >"$work/home/address1.dat" # an address book in use: no first-start question

# A reminder for the next whole minute, with time to open the dialog first.
now=$(date +%s)
at=$(( (now / 60 + 1) * 60 ))
[ $((at - now)) -lt 20 ] && at=$((at + 60))
key=$(LC_ALL=C date -d "@$at" +"%A, %B %d, %Y/%H:%M:00")
printf ' 3  1 \r\n\r\n%s\r\n%s\r\n' "$key" "Call the plumber" >"$work/home/tmp2.brf"
echo "reminder at $key"
LC_ALL=C HOME="$work/home" MALVORIN_HOME="$work/home" XDG_RUNTIME_DIR="$work" "$prog" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)

active_is() { [ "$(($(xdotool getactivewindow 2>/dev/null || echo 0)))" = "$(($1))" ]; }
wait_active() { # id: until it is the active window (up to 10 s)
  for _ in $(seq 600); do active_is "$1" && return 0; sleep 0.1; done
  return 1
}

hub=$(wait_for '^Malvorin$') || fail "hub not shown"
wait_until settled "$hub" || fail "the hub did not come to rest"
# Options from the hub's help picture and its menu.
options=
for _ in 1 2 3; do
  before=$(shown_count)
  click_at "$hub" 302 16
  wait_until more_shown "$before" || continue # the help picture's menu
  xdotool key o
  options=$(wait_for '^Malvorin Options$') && break
done
[ -n "$options" ] || fail "Options did not open"
wait_active "$options" || fail "Options is not the active window"
echo "Options $options open at $(date +%T)"

note=$(wait_for '^Sticker No' 900) || fail "the reminder did not fire" # the rest of the minute
echo "note $note shown at $(date +%T)"
# The window manager gives the keyboard to a new window as it maps it, if
# at all: once the note is mapped and at rest, the keyboard is where it
# stays.
wait_until settled "$note" || fail "the note did not come to rest"
active_is "$options" || fail "the note took the keyboard from Options (active: $(xdotool getactivewindow))"
xdotool key Escape
wait_gone '^Malvorin Options$' || fail "Esc did not close Options"
[ -n "$(xdotool search --onlyvisible --name '^Sticker No' 2>/dev/null)" ] || fail "the note went too"

# The alarm dialog from the hub's alarm picture. While an alarm is set, the
# hub shows its STOP picture in that place: the first click there disarms
# it, and only the next one opens the dialog. So each try waits ten seconds
# or so, not a minute.
open_alarm() {
  local dlg
  for _ in 1 2 3; do
    click_at "$hub" 54 447
    dlg=$(wait_for '^Alarm Time Set' 100) && break
  done
  [ -n "$dlg" ] || fail "the alarm dialog did not open"
  wait_active "$dlg" || xdotool windowactivate --sync "$dlg" 2>/dev/null
  wait_active "$dlg" || fail "the alarm dialog is not the active window"
  # Pacing before typing (the dialog puts the caret in its first box as it
  # activates; nothing is checked here).
  sleep 0.3
  echo "$dlg"
}
msg() { tr -d '\r' <"$work/home/Msg.txt" 2>/dev/null | tr '\n\t' '|~'; }

# Enter in the minute box: the alarm is set, the dialog goes.
dlg=$(open_alarm)
xdotool key ctrl+a
xdotool type --delay 30 "7"
xdotool key Tab
xdotool type --delay 30 "5"
xdotool key Return
wait_gone '^Alarm Time Set' || fail "Enter did not accept the alarm dialog"
for _ in $(seq 600); do [ "$(msg)" = "Alarm time: 07:05:00|Message not set" ] && break; sleep 0.1; done
[ "$(msg)" = "Alarm time: 07:05:00|Message not set" ] || fail "Msg.txt reads \"$(msg)\""
echo "Enter set the alarm: $(msg)"

# The message, then Ctrl+Tab out of it, Tab to OK and Space on it.
dlg=$(open_alarm)
xdotool key ctrl+a
xdotool type --delay 30 "8"
xdotool key Tab Tab
xdotool type --delay 30 "Tea"
xdotool key ctrl+Tab
xdotool key Tab
xdotool key space
wait_gone '^Alarm Time Set' || fail "Ctrl+Tab did not leave the message (the dialog is still open)"
for _ in $(seq 600); do [ "$(msg)" = "Alarm time: 08:00:00|Tea" ] && break; sleep 0.1; done
[ "$(msg)" = "Alarm time: 08:00:00|Tea" ] || fail "Msg.txt reads \"$(msg)\""
echo "Ctrl+Tab left the message: $(msg)"
echo "PASS"
