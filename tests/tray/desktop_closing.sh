#!/usr/bin/env bash
# The real program on a virtual screen with a window manager, ended the ways
# a desktop ends programs: Alt+F4 on the hub with nothing unsaved ends the
# process; Alt+F4 on Notes with typed text asks, Cancel keeps the window and
# the text (the same question comes again), OK ends it. A second start on
# the same data folder, through a link to it or with another runtime folder,
# is refused with "Malvorin Warning" and leaves the first copy running.
# Alt+F4 on the Reminder window while a message is being written asks
# "Save changes before you quit?"; Escape on it keeps the program and the
# message (the question comes again), and Yes then saves the message.
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool xwininfo

fail() { echo "FAIL: $*" >&2; [ -f "$work/app.log" ] && tail -20 "$work/app.log"; desktop_failed; }

desktop_start 1280x1024

# Alt+F4 as the user presses it: on the window that has the focus.
alt_f4() {
  xdotool windowactivate --sync "$1" 2>/dev/null
  sleep 0.3
  xdotool key alt+F4
}
ended_within() { # seconds
  local _
  for _ in $(seq $(($1 * 10))); do kill -0 "$app" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}
exit_code() { wait "$app"; echo $?; }

# ---- a second copy on the same data folder is refused
desktop_program "$prog"
hub=$(wait_for '^Malvorin$') || fail "hub not shown"
first=$app
ln -s "$work/home" "$work/homelink"
mkdir -m 700 "$work/run2"
second_start() { # MALVORIN_HOME, XDG_RUNTIME_DIR
  HOME="$work/home" MALVORIN_HOME="$1" XDG_RUNTIME_DIR="$2" "$prog" >"$work/second.log" 2>&1 &
  second=$!
  pids+=($second)
  refused_copy "$second" || fail "the second start ($1, $2) was not refused and ended"
  wait "$second"
  local code=$?
  [ "$code" = 0 ] || fail "the second copy ended with $code"
  kill -0 "$first" 2>/dev/null || fail "the first copy ended"
}
second_start "$work/homelink" "$work"
echo "ok: a start through a link to the data folder was refused"
second_start "$work/home" "$work/run2"
echo "ok: a start with another runtime folder was refused"
second_start "$work/homelink/." "$work/run2"
echo "ok: a start with another spelling and runtime folder was refused"

# ---- Alt+F4 on the hub, nothing unsaved: the program ends
alt_f4 "$hub"
ended_within 10 || fail "Alt+F4 on the hub did not end the program"
code=$(exit_code)
[ "$code" = 0 ] || fail "the program ended with $code"
echo "ok: Alt+F4 on the hub ended the program"

# ---- Alt+F4 on Notes with typed text: the question; Cancel keeps all
desktop_program "$prog"
hub=$(wait_for '^Malvorin$') || fail "hub not shown"
notes=
for _ in 1 2 3; do
  click_at "$hub" 300 172 # the Notes launcher
  notes=$(wait_for '^Notes$') && break
done
[ -n "$notes" ] || fail "Notes window not shown"
click_at "$notes" 150 300
xdotool type --delay 20 "Typed before Alt+F4"
sleep 0.3

alt_f4 "$notes"
ask=$(wait_for '^Save Changes$') || fail "no question after Alt+F4 on Notes with typed text"
# Keys go to the focused question as the user's would; a synthetic event
# sent to one window id can miss the dialog's own client window.
answer() { # window id, key
  xdotool windowactivate --sync "$1" 2>/dev/null
  sleep 0.2
  xdotool key "$2"
}
answer "$ask" Escape
wait_gone '^Save Changes$' || { answer "$ask" Escape; wait_gone '^Save Changes$'; } || fail "the question stayed"
# An end after Cancel would follow the question at once; no event marks
# one that does not come, so the program is given half a second.
sleep 0.5
kill -0 "$app" 2>/dev/null || fail "Cancel ended the program"
[ -n "$(xdotool search --onlyvisible --name '^Notes$')" ] || fail "Cancel did not keep the Notes window"
echo "ok: Cancel kept the Notes window"

# The text is still there, still unsaved: the same question comes again.
alt_f4 "$notes"
ask=$(wait_for '^Save Changes$') || fail "the typed text was lost after Cancel"
answer "$ask" Return
ended_within 5 || { answer "$ask" Return; ended_within 10; } || fail "OK on the question did not end the program"
code=$(exit_code)
[ "$code" = 0 ] || fail "the program ended with $code"
echo "ok: the text was kept and OK ended the program"

# ---- Alt+F4 on the Reminder window while writing a message
desktop_program "$prog"
hub=$(wait_for '^Malvorin$') || fail "hub not shown"
rem=$(open_reminder "$hub") || fail "Reminder window not shown"
sleep 0.5
read -r rx ry _ _ < <(geom "$rem")
xdotool mousemove $((rx + 150)) $((ry + 140)) click 1 # into the message text
sleep 0.3
msg="Call the plumber $$"
xdotool type --delay 20 "$msg"
sleep 0.3
# The question's title is the program's, as the hub's: any other window.
question() {
  local id _
  for _ in $(seq 600); do
    for id in $(xdotool search --onlyvisible --name '^Malvorin$' 2>/dev/null); do
      [ "$id" != "$hub" ] && { echo "$id"; return 0; }
    done
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
question_gone() {
  local _
  for _ in $(seq 600); do
    [ -z "$(xdotool search --onlyvisible --name '^Malvorin$' 2>/dev/null | grep -vx "$hub")" ] && return 0
    sleep 0.1
  done
  return 1
}
alt_f4 "$rem"
ask=$(question) || fail "no question after Alt+F4 on the Reminder window with a message"
answer "$ask" Escape
question_gone || { answer "$ask" Escape; question_gone; } || fail "the question stayed after Escape"
kill -0 "$app" 2>/dev/null || fail "Escape on the question ended the program"
[ -n "$(xdotool search --onlyvisible --name '^Reminder$')" ] || fail "Escape did not keep the Reminder window"
echo "ok: Escape on the question kept the program and the window"

# The message is still there, still unsaved: the question comes again, and
# Yes (the default button) saves it.
alt_f4 "$rem"
ask=$(question) || fail "the message was lost after Escape"
answer "$ask" Return
ended_within 5 || { answer "$ask" Return; ended_within 10; } || fail "Yes on the question did not end the program"
code=$(exit_code)
[ "$code" = 0 ] || fail "the program ended with $code"
grep -q "$msg" "$work/home/Vazno.rtf" || fail "the message was not saved"
echo "ok: the message was kept and Yes saved it"
echo "PASS"
