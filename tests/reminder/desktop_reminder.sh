#!/usr/bin/env bash
# A new user's data folder holds "tmp2.brf" with a reminder for the next
# minute, written by an earlier run. The real program starts on a virtual
# screen with a window manager; within the minute a note window shows
# "REMINDER:" and the message, and the file no longer holds the entry.
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
for t in Xvfb openbox xdotool xclip; do
  if ! command -v "$t" >/dev/null 2>&1; then echo "skipped: $t not installed"; exit 77; fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/app.log" ] && cat "$work/app.log"; exit 1; }

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 0.5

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
for _ in $(seq 50); do grep -q "$msg" "$work/home/tmp2.brf" || break; sleep 0.1; done
grep -q "$msg" "$work/home/tmp2.brf" && fail "tmp2.brf still holds the entry"
grep -q "Tomorrow" "$work/home/tmp2.brf" || fail "tmp2.brf lost the other entry"
head -c 6 "$work/home/tmp2.brf" | grep -q '^ 3  1 $' || fail "tmp2.brf does not declare 3 rows"
echo "PASS"
