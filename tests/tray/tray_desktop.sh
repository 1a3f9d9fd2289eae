#!/usr/bin/env bash
# The tray on a real desktop: an X server (Xvfb) with a window manager
# (openbox) and a notification area (trayer). The real program starts as a
# new user would (empty data folder); its hub goes to the tray, the icon
# shows in the tray, the icon's "Show Malvorin" brings the hub back and the
# icon goes, a second right click on the icon within the double-click time
# opens its menu again, and the icon's "Exit" ends the program. With a sticker open,
# Alt+F4 on the hub sends it to the tray; when the tray goes away the hub
# comes back minimised, and the icon returns with a new tray. Then, with "Start" set
# to 1 and no notification area yet, the program starts minimised and its
# icon shows once a tray turns up.
#
# Usage: tray_desktop.sh PATH/TO/malvorin
set -uo pipefail

program=${1:?program path}
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox trayer xdotool xwininfo xprop

fail() {
  echo "FAIL: $*"
  for f in "$work"/*.log; do
    [[ -s $f ]] && { echo "--- $f"; tail -20 "$f"; }
  done
  desktop_failed
}

# No X tool may hang the test (xwininfo without a window waits for a click).
xwininfo_bin=$(type -P xwininfo)
xdotool_bin=$(type -P xdotool)
xprop_bin=$(type -P xprop)
xwininfo() { timeout 5 "$xwininfo_bin" "$@" </dev/null; }
xdotool() { timeout 10 "$xdotool_bin" "$@" </dev/null; }
xprop() { timeout 5 "$xprop_bin" "$@" </dev/null; }

# within SECONDS COMMAND...: retries the command until it succeeds.
within() {
  local limit=$1
  shift
  local end=$((SECONDS + limit))
  while ((SECONDS < end)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  return 1
}

desktop_start 1024x768
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

start_tray() {
  trayer --edge top --align right --widthtype request --height 24 --transparent false \
    >"$work/trayer.log" 2>&1 &
  tray_pid=$!
  pids+=($tray_pid)
  within 10 panel || fail "the tray did not start"
}
panel() { xdotool search --classname '^panel$' | head -1 | grep .; }
# The program's icon in the tray: "X Y" of its top left corner.
icon_at() {
  local p
  p=$(panel) || return 1
  xwininfo -tree -id "$p" | awk '/\("malvorin" "Malvorin"\)/ { split($NF, a, "+"); print a[2], a[3]; found=1 } END { exit !found }'
}
no_icon() { ! icon_at; }
# The hub: the program's 320 x 480 window.
hub() {
  local w info
  for w in $(xdotool search --classname '^malvorin$'); do
    info=$(xwininfo -id "$w") || continue
    grep -q 'Width: 320' <<<"$info" && grep -q 'Height: 480' <<<"$info" && { echo "$w"; return 0; }
  done
  return 1
}
hub_viewable() {
  local w
  w=$(hub) || return 1
  xwininfo -id "$w" | grep -q 'IsViewable'
}
hub_hidden() { hub >/dev/null && ! hub_viewable; }
hub_minimised() {
  local w
  w=$(hub) || return 1
  xprop -id "$w" WM_STATE | grep -q 'Iconic'
}
running() { kill -0 "$prog_pid" 2>/dev/null; }
ended() { ! running; }

start_program() {
  mkdir -p "$work/home"
  HOME="$work/home" MALVORIN_HOME="$work/data" QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
  prog_pid=$!
  pids+=($prog_pid)
}

# The program's visible windows, menus included.
ours() { xdotool search --onlyvisible --class malvorin 2>/dev/null | sort; }
# Its popup menus on the screen: windows the window manager does not frame,
# taller than a line (the icon's tip is such a window too, one line tall).
our_menus() {
  local w
  for w in $(ours); do
    xwininfo -id "$w" 2>/dev/null | awk '/Override Redirect State: yes/ {o=1} / Height:/ {h=$2} END {exit !(o && h >= 50)}' \
      && echo "$w"
  done
}
menu_open() { [ -n "$(our_menus)" ]; }
menu_closed() { ! menu_open; }
# Chooses a line of the icon's menu: "first", "sticker" (Create Sticker) or "last".
choose_from_icon_menu() {
  local xy x y
  xy=$(icon_at) || fail "no icon to click"
  read -r x y <<<"$xy"
  xdotool mousemove $((x + 11)) $((y + 11)) click 3
  # The keys go to the menu once it shows.
  within 10 menu_open || fail "the icon's menu did not open"
  case $1 in
    first) xdotool key Down Return ;;
    sticker) xdotool key Down Down Return ;;
    *) xdotool key Up Return ;;
  esac
}

# The hub's "Minimize to Tray" picture, in the hub's own coordinates.
mini_x=${MALVORIN_HUB_MINI_X:-302}
mini_y=${MALVORIN_HUB_MINI_Y:-429}

# ---- a new user: the hub opens; to the tray and back; Exit
start_tray
mkdir -p "$work/data"
start_program
within 20 hub_viewable || fail "the hub did not open"
no_icon || fail "an icon before going to the tray"
sleep 0.5
xdotool mousemove --window "$(hub)" "$mini_x" "$mini_y" click 1
within 10 icon_at || fail "no icon in the tray after Minimize to Tray"
within 5 hub_hidden || fail "the hub stayed on screen"
echo "ok: the hub went to the tray"

choose_from_icon_menu first
within 10 hub_viewable || fail "Show Malvorin did not bring the hub back"
within 5 no_icon || fail "the icon stayed after Show Malvorin"
echo "ok: Show Malvorin brought the hub back and the icon went"

xdotool mousemove --window "$(hub)" "$mini_x" "$mini_y" click 1
within 10 icon_at || fail "no icon the second time"

# A second right click soon after the first, within the double-click time
# (400 ms), opens the menu again: a right click, Esc on its menu, another
# right click, from one xdotool run (its steps take some 100 ms each on top
# of the pauses given). The menu is opened and closed once before, so that
# it opens at its usual speed; a machine so slow that it is not up for the
# Esc meets the second click with the first menu still open.
read -r ix iy <<<"$(icon_at)"
xdotool mousemove $((ix + 11)) $((iy + 11)) click 3
within 10 menu_open || fail "the icon's menu did not open"
xdotool key Escape
within 10 menu_closed || fail "Esc did not close the icon's menu"
sleep 0.5 # so that the next right click is a first one again
xdotool click 3 sleep 0.15 key Escape sleep 0.02 click 3
within 10 menu_open || fail "a second right click on the icon within the double-click time opened no menu"
for _ in 1 2 3; do
  menu_closed && break
  xdotool key Escape
  within 5 menu_closed
done
menu_closed || fail "Esc did not close the icon's menu"
echo "ok: a second right click within the double-click time opened the menu"

choose_from_icon_menu last
within 10 ended || fail "Exit did not end the program"
wait "$prog_pid"
code=$?
((code == 0)) || fail "the program ended with code $code"
echo "ok: Exit ended the program"

# ---- with a sticker open, Alt+F4 on the hub goes to the tray; a tray that
# goes away brings the hub back minimised, and the icon returns with a tray
# A sticker on the screen (the icon is a window of the program's too).
sticker_shown() { xdotool search --onlyvisible --name '^Sticker No' | grep -q .; }
start_program
within 20 hub_viewable || fail "the hub did not open"
sleep 0.5
xdotool mousemove --window "$(hub)" "$mini_x" "$mini_y" click 1
within 10 icon_at || fail "no icon in the tray after Minimize to Tray"
choose_from_icon_menu sticker
within 10 sticker_shown || fail "Create Sticker showed no sticker"
choose_from_icon_menu first
within 10 hub_viewable || fail "Show Malvorin did not bring the hub back"
sleep 0.5
xdotool windowactivate --sync "$(hub)" 2>/dev/null
sleep 0.3
xdotool key alt+F4
within 10 hub_hidden || fail "Alt+F4 on the hub with a sticker open did not send it to the tray"
within 10 icon_at || fail "no icon after Alt+F4 with a sticker open"
running || fail "Alt+F4 on the hub with a sticker open ended the program"
sticker_shown || fail "the sticker went"
echo "ok: with a sticker open, Alt+F4 on the hub went to the tray"

kill "$tray_pid"
wait "$tray_pid" 2>/dev/null
within 10 hub_minimised || fail "the tray went away and the hub stayed hidden"
running || fail "the program ended with the tray"
echo "ok: the tray went away and the hub came back minimised"
start_tray
within 15 icon_at || fail "the icon did not return with a new tray"
echo "ok: the icon returned with a new tray"
choose_from_icon_menu last
stickers_question() { xdotool search --onlyvisible --name '^Exit Malvorin$' | head -1 | grep .; }
within 10 stickers_question || fail "Exit with a sticker open did not ask"
q=$(stickers_question)
xdotool windowactivate --sync "$q" 2>/dev/null
sleep 0.3
xdotool key Return
within 10 ended || fail "Yes on the sticker question did not end the program"
wait "$prog_pid"
code=$?
((code == 0)) || fail "the program ended with code $code"
echo "ok: Exit with a sticker open asked, Yes ended the program"

# ---- Start 1 on a desktop whose tray comes later
kill "$tray_pid"
wait "$tray_pid" 2>/dev/null
within 5 no_icon || fail "an icon stayed after the tray ended"
mkdir -p "$work/data"
printf '[SOFTWARE]\nMalvorin\\Reg\\Start=1\n' >"$work/data/settings.ini"
start_program
within 20 hub || fail "the hub was not made"
within 10 hub_minimised || fail "without a tray the hub did not start minimised"
echo "ok: without a tray, Start 1 starts minimised"
start_tray
within 15 icon_at || fail "the icon did not show when the tray turned up"
echo "ok: the icon showed when the tray turned up"
choose_from_icon_menu last
within 10 ended || fail "Exit did not end the program"
echo "ok: Exit ended it"
echo "11 passed, 0 failed"
exit 0
