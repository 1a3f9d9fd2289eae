# Shared set-up of the desktop tests, sourced by each: a work folder that is
# removed at the end, every started process ended, and a virtual screen with
# a window manager.
#   desktop_need TOOL...        exit 77 (skipped) when a tool is missing
#   desktop_start [WxH]         Xvfb on a free display, then openbox
#   geom ID, desktop_screen FILE  a window's place; a picture of the screen
#   fail MESSAGE                 FAIL, the program's log, exit 1 (a script may
#                               define its own after sourcing this file)
# Leaves $work, $pids (add started processes to it) and $DISPLAY.

desktop_need() {
  local t
  for t in "$@"; do
    if ! command -v "$t" >/dev/null 2>&1; then echo "skipped: $t not installed"; exit 77; fi
  done
}

work=$(mktemp -d)
pids=()
desktop_cleanup() {
  local i
  # A stopped process (a test may stop one) is woken so it can end.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; kill -CONT "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap desktop_cleanup EXIT

fail() { echo "FAIL: $*"; [ -f "$work/app.log" ] && cat "$work/app.log"; exit 1; }

desktop_start() {
  local size=${1:-1280x1024}
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  local _
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=:$(head -n1 "$work/display")
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  sleep 0.5
}

# desktop_program PROG: starts the program with a fresh home ($work/home,
# also its HOME) and leaves its process id in $app.
desktop_program() {
  mkdir -p "$work/home"
  HOME="$work/home" MALVORIN_HOME="$work/home" XDG_RUNTIME_DIR="$work" "$1" >"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
}

# wait_for PATTERN [TENTHS]: id of a visible window whose name matches,
# waiting up to 15 s (or TENTHS tenths of a second); the script's fail runs
# when the program ends meanwhile.
wait_for() {
  local ids _
  for _ in $(seq "${2:-150}"); do
    ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$ids" ] && { echo "$ids"; return 0; }
    kill -0 "$app" 2>/dev/null || fail "program ended"
    sleep 0.1
  done
  return 1
}
# wait_gone PATTERN: until no visible window's name matches (up to 15 s).
wait_gone() {
  local _
  for _ in $(seq 150); do
    [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  return 1
}

# geom ID: "x y w h" of a window's contents on the screen.
geom() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    / Width:/ {w=$2} / Height:/ {h=$2} END {print x, y, w, h}'
}

# desktop_screen FILE: a picture of the whole screen. Each of the window
# manager's client windows is laid over a root capture from its own
# contents, bottom to top: a root capture alone shows some of the
# program's top-level windows (stickers, dialogs) as black plates here.
desktop_screen() {
  local args=() id x y
  xwd -root -silent | convert xwd:- "$work/screen.png" || return 1
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
    xwininfo -id "$id" 2>/dev/null | grep -q IsViewable || continue
    read -r x y _ _ < <(geom "$id")
    xwd -id "$id" -silent 2>/dev/null | convert xwd:- "$work/win-$id.png" 2>/dev/null || continue
    args+=("$work/win-$id.png" -geometry "+$x+$y" -composite)
  done
  convert "$work/screen.png" "${args[@]}" "$1"
}

# origin WINDOW: its upper-left corner on the screen, "x y".
origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}'
}
# click_at WINDOW X Y: a left click at pixels inside the window.
click_at() {
  local ox oy
  read -r ox oy < <(origin "$1")
  xdotool mousemove $((ox + $2)) $((oy + $3)) sleep 0.2 click 1
  sleep 0.3
}
# answer_file_dialog PATTERN PATH: types the full path into a file dialog's
# name box and accepts it.
answer_file_dialog() {
  local dlg
  dlg=$(wait_for "$1") || fail "no dialog \"$1\""
  xdotool windowactivate --sync "$dlg" 2>/dev/null
  sleep 0.5
  xdotool key --window "$dlg" ctrl+a
  xdotool type --delay 20 "$2"
  sleep 0.3
  xdotool key Return
  wait_gone "$1" || fail "dialog \"$1\" stayed open"
}
