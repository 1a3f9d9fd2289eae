#!/usr/bin/env bash
# The real program on a virtual screen: the hub's Address launcher opens the
# Address window on the entry that a data file of an earlier run holds; an
# entry typed over it and added with "Add Item" lands in "address1.dat"
# next to the old one, after the "Item added." message.
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool

fail() { echo "FAIL: $*" >&2; [ -f "$work/app.log" ] && cat "$work/app.log"; [ -f "$work/home/address1.dat" ] && cat -A "$work/home/address1.dat"; desktop_failed; }

desktop_start 1280x1024

mkdir -p "$work/home"
{
  printf '"Ann"\r\n"Lee"\r\n"Friends"\r\n"1 Road\r\nSpringfield"\r\n'
  for _ in $(seq 10); do printf '""\r\n'; done
  printf '""\r\n'
} >"$work/home/address1.dat"

LC_ALL=C MALVORIN_HOME="$work/home" XDG_RUNTIME_DIR="$work" "$prog" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)

window() { # name -> id of the visible window, waiting for it
  local id _
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
at() { # id x y: a left click at a place of the window
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

hub=$(window Malvorin) || fail "the hub did not show"
at "$hub" 300 264                       # the Address launcher
addr=$(window Address) || fail "the Address window did not show"
echo "Address window $addr"
xdotool windowactivate --sync "$addr" 2>/dev/null || xdotool windowfocus --sync "$addr"

# First and second name over the shown entry, then Add Item.
at "$addr" 150 107
xdotool key --window "$addr" ctrl+a
xdotool type --window "$addr" --delay 20 "Zed"
at "$addr" 150 131
xdotool key --window "$addr" ctrl+a
xdotool type --window "$addr" --delay 20 "Young"
at "$addr" 75 68                        # imgAdd

# The confirmation carries the program's title; Enter closes it.
msg=""
for _ in $(seq 600); do
  msg=$(xdotool search --onlyvisible --name '^Malvorin$' 2>/dev/null | head -n1)
  [ -n "$msg" ] && break
  sleep 0.1
done
[ -n "$msg" ] || fail "no message after Add Item"
xdotool windowactivate --sync "$msg" 2>/dev/null
xdotool key Return
all_lines() { [ "$(wc -l <"$work/home/address1.dat")" -eq 32 ]; }
wait_until all_lines
lines=$(wc -l <"$work/home/address1.dat")
[ "$lines" -eq 32 ] || fail "address1.dat has $lines lines, not 32"
grep -q '^"Zed"' "$work/home/address1.dat" || fail "the new entry is not in address1.dat"
grep -q '^"Young"' "$work/home/address1.dat" || fail "the second name is not in address1.dat"
grep -q '^"Ann"' "$work/home/address1.dat" || fail "the old entry was lost"
# The new entry took the shown entry's other fields.
[ "$(grep -c '^"1 Road' "$work/home/address1.dat")" -eq 2 ] || fail "the address field was not copied"
echo "PASS"
