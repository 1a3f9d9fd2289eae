#!/usr/bin/env bash
# A new user's data folder holds "tmp2.brf" with a reminder for the next
# minute, written by an earlier run. The real program starts on a virtual
# screen with a window manager; within the minute a note window shows
# "REMINDER:" and the message, and the file no longer holds the entry.
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool xclip

desktop_start 1280x1024

# The next whole minute, as the program writes its keys (English names).
now=$(date +%s)
at=$(( (now / 60 + 1) * 60 ))
key=$(LC_ALL=C date -d "@$at" +"%A, %B %d, %Y/%H:%M:00")
msg="Water the plants $$"
other_key=$(LC_ALL=C date -d "@$((at + 86400))" +"%A, %B %d, %Y/%H:%M:00")
mkdir -p "$work/home"
printf ' 5  1 \r\n\r\n%s\r\n%s\r\n%s\r\n%s\r\n' "$key" "$msg" "$other_key" "Tomorrow" >"$work/home/tmp2.brf"
echo "reminder: $key / $msg"

LC_ALL=C MALVORIN_HOME="$work/home" XDG_RUNTIME_DIR="$work" "$prog" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)

note=""
for _ in $(seq 900); do   # up to 90 s: the minute, plus start-up
  note=$(xdotool search --onlyvisible --name '^Sticker No' 2>/dev/null | head -n1)
  [ -n "$note" ] && break
  kill -0 "$app" 2>/dev/null || fail "program ended"
  sleep 0.1
done
[ -n "$note" ] || fail "no reminder note within the minute"
[ "$(date +%s)" -ge "$at" ] || fail "the note came before its minute"
echo "note window $note shown at $(date +%T)"

# The note's text, through the clipboard: a click into the note's text box
# (below the title line), select all, copy.
xdotool windowactivate --sync "$note" 2>/dev/null || xdotool windowfocus --sync "$note"
text=""
for _ in $(seq 30); do
  xdotool mousemove --window "$note" 90 60 click 1
  sleep 0.2
  xdotool key --window "$note" ctrl+a ctrl+c
  sleep 0.2
  text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
  case "$text" in *REMINDER:*) break ;; esac
done
echo "note text: $(echo "$text" | tr '\n' '|')"
case "$text" in
  "REMINDER:"*"$msg"*) ;;
  *) fail "note does not read REMINDER: and the message" ;;
esac

# The fired entry left the file; the other one stays.
for _ in $(seq 600); do grep -q "$msg" "$work/home/tmp2.brf" || break; sleep 0.1; done
grep -q "$msg" "$work/home/tmp2.brf" && fail "tmp2.brf still holds the entry"
grep -q "Tomorrow" "$work/home/tmp2.brf" || fail "tmp2.brf lost the other entry"
head -c 6 "$work/home/tmp2.brf" | grep -q '^ 3  1 $' || fail "tmp2.brf does not declare 3 rows"
echo "PASS"
