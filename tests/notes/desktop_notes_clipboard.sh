#!/usr/bin/env bash
# Another program owns the clipboard and stops answering (xclip, stopped by
# SIGSTOP after it took the clipboard): a click in the Notes editor and three
# keystrokes must land at once, as in any text box; the note is then saved
# through the real dialog and must hold the typed letters. The real program
# runs with an empty MALVORIN_HOME on a virtual screen with a window manager.
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool xclip

desktop_start 1280x1024
desktop_program "$prog"

hub=$(wait_for '^Malvorin$') || fail "hub not shown"
click_at "$hub" 300 172          # the Notes launcher
notes=$(wait_for '^Notes$') || fail "Notes window not shown"
click_at "$notes" 150 300        # into the editor
xdotool type --delay 20 "ab"
sleep 0.3

# steps LETTERS: a click, End, three letters and the Save picture, timed
# until the Save As dialog shows (it shows only when the events before it
# are done); prints the milliseconds.
steps() {
  local start
  start=$(date +%s%N)
  click_at "$notes" 150 300
  xdotool key End
  xdotool type --delay 50 "$1"
  click_at "$notes" 128 20
  wait_for '^Save As$' >/dev/null || fail "the window did not answer (no Save As dialog)"
  echo $(( ($(date +%s%N) - start) / 1000000 ))
}
# The same steps with the owner still answering: what they cost on this
# machine now, however busy it is.
base=$(steps "pq")
dlg=$(wait_for '^Save As$')
xdotool windowactivate --sync "$dlg" 2>/dev/null
xdotool key --window "$dlg" Escape
wait_gone '^Save As$' || fail "the Save As dialog did not close"

# The clipboard's owner: answers while it runs, then stops answering.
printf 'from another program' | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
owner=$!
pids+=($owner)
owned() { [ "$(timeout 5 xclip -selection clipboard -o 2>/dev/null)" = "from another program" ]; }
wait_until owned || fail "xclip did not take the clipboard"
kill -0 "$owner" 2>/dev/null || fail "xclip did not keep the clipboard"
kill -STOP "$owner"   # the clean-up at the end wakes and ends it

took=$(steps "xyz")
echo "click, three keys and Save answered in $took ms ($base ms with the owner answering)"
# Waiting on the stopped owner costs Qt's 5 s for each question asked.
[ "$took" -le $((base + 4000)) ] || fail "click and keys took $took ms with the clipboard's owner stopped, $base ms without"

answer_file_dialog '^Save As$' "$work/typed.rtf"
for _ in $(seq 600); do [ -s "$work/typed.rtf" ] && break; sleep 0.1; done
[ -s "$work/typed.rtf" ] || fail "nothing saved"
grep -q 'abpqxyz' "$work/typed.rtf" || { cat "$work/typed.rtf"; fail "the typed letters are not in the note"; }
echo "PASS"
