#!/usr/bin/env bash
# A To-Do list and a weekly planner ("Vazno.rtf", "weekly.rtf") that hold a
# damaged table (merge, cell and row words in a broken order), in a new
# user's data folder. For each such file the real program starts on a
# virtual screen with a window manager, and Reminder is opened from the hub
# with a click: the program goes on, the Reminder window shows its To-Do
# page and, after a click on its tab, the planner, no message box comes,
# and both files still hold their bytes as they were.
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
fixtures=$(cd "$(dirname "$0")/../richtext/fixtures" && pwd)
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool xwininfo xwd cmp md5sum

# A program frozen on a file takes no polite end: it is ended outright,
# so the clean-up does not wait on it.
fail() {
  echo "FAIL: $*" >&2
  [ -n "${app:-}" ] && desktop_own "$app" && kill -KILL "$app" 2>/dev/null
  [ -f "$work/app.log" ] && cat "$work/app.log" >&2
  desktop_failed
}

desktop_start 1280x1024

# shown_names: names of the program's visible windows, one a line.
shown_names() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    xdotool getwindowname "$id" 2>/dev/null
  done
}
# only_hub_and_reminder: the Reminder window is shown and no window of the
# program but it and the hub (a message box carries the program's name, as
# the hub does: its id tells them apart).
only_hub_and_reminder() {
  local id seen=0
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    [ $((id)) = $((rem)) ] && { seen=1; continue; }
    [ $((id)) = $((hub)) ] || return 1
  done
  [ $seen = 1 ]
}
# reminder_or_box: the Reminder window shows, or a box with the program's
# name beside the hub, or the program ended.
reminder_or_box() {
  app_running || return 0
  [ -n "$(xdotool search --onlyvisible --name '^Reminder$' 2>/dev/null)" ] && return 0
  [ -n "$(xdotool search --onlyvisible --name '^Malvorin$' 2>/dev/null | grep -vx "$((hub))")" ]
}
# unchanged: both files hold the fixture's bytes.
unchanged() {
  local f
  for f in Vazno.rtf weekly.rtf; do
    cmp -s "$fixture" "$work/home/$f" || fail "$f changed: $(ls -l "$work/home/$f" 2>&1)"
  done
}
# picture: a sum of the Reminder window's pixels; picture_changed: it
# differs from $before (or the program ended, which the caller tells).
picture() { xwd -id "$rem" -silent >"$work/rem.xwd" 2>/dev/null && md5sum <"$work/rem.xwd"; }
picture_changed() {
  local now
  app_running || return 0
  now=$(picture) && [ "$now" != "$before" ]
}

for name in table-damaged-merges table-damaged-split; do
  fixture=$fixtures/$name.rtf
  echo "== $name"
  rm -rf "$work/home"
  mkdir -p "$work/home"
  # An address book in use: a first start would ask about the missing one.
  : >"$work/home/address1.dat"
  cp "$fixture" "$work/home/Vazno.rtf"
  cp "$fixture" "$work/home/weekly.rtf"
  desktop_program "$prog"

  hub=$(wait_for '^Malvorin$') || fail "hub not shown"
  # The files are read while the window is built: a box about them would
  # stand before it, so once it shows, any such box is up already.
  rem=""
  for _ in 1 2 3; do
    read -r hx hy _ _ < <(geom "$hub")
    xdotool mousemove $((hx + 300)) $((hy + 76)) click 1
    wait_until reminder_or_box && break
  done
  app_running || fail "program ended"
  rem=$(xdotool search --onlyvisible --name '^Reminder$' 2>/dev/null | head -n1)
  [ -n "$rem" ] || fail "Reminder window not shown: $(shown_names | tr '\n' '|')"
  wait_until settled "$rem" || fail "the Reminder window did not come to rest"
  app_running || fail "program ended"
  only_hub_and_reminder || fail "other windows shown: $(shown_names | tr '\n' '|')"
  unchanged

  # The planner's page (its "Weekly" tab, 8880,780 twips in the window's
  # layout): laid out on the screen as well.
  before=$(picture) || fail "no picture of the Reminder window"
  read -r rx ry _ _ < <(geom "$rem")
  xdotool mousemove $((rx + 624)) $((ry + 62)) click 1
  wait_until picture_changed || {
    app_running || fail "program ended"
    fail "the Weekly tab did not change the window"
  }
  app_running || fail "program ended"
  only_hub_and_reminder || fail "other windows shown: $(shown_names | tr '\n' '|')"
  unchanged

  # The next file gets a program of its own.
  kill "$app"
  wait "$app" 2>/dev/null
  echo "$name: opened, kept"
done
echo "PASS"
