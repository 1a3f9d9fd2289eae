# Shared set-up of the desktop tests, sourced by each: a work folder that is
# removed at the end, every started process ended, and a virtual screen with
# a window manager.
#   desktop_need TOOL...        exit 77 (skipped) when a tool is missing
#   desktop_start [WxH]         Xvfb on a free display, then openbox
#   geom ID, desktop_screen FILE  a window's place (fails for no or a gone
#                               window); a picture of the screen
#   wait_until CMD..., settled ID  wait for a condition; for a window at rest
#   fail MESSAGE                 FAIL, the program's log, exit 1 (a script may
#                               define its own after sourcing this file); from
#                               inside $(...) or <(...) it ends the script too
#   refused_copy PID             a second copy's "Malvorin Warning" answered OK;
#                               the copy must end (1 when it does not)
#   open_reminder HUB           the Reminder window from the hub's launcher
# Leaves $work, $pids (add started processes to it) and $DISPLAY. Every
# program the script starts gets a home of its own inside $work (HOME and
# the XDG folders), so nothing is written into the caller's.

# The user's own toolkit settings would change sizes, pictures and clicks:
# the program runs without them; a script about scaling sets its own.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME \
  QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY QT_USE_PHYSICAL_DPI \
  QT_DEVICE_PIXEL_RATIO XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION KDE_SESSION_VERSION \
  GNOME_DESKTOP_SESSION_ID GTK_THEME

desktop_need() {
  local t
  for t in "$@"; do
    if ! command -v "$t" >/dev/null 2>&1; then echo "skipped: $t not installed"; exit 77; fi
  done
}

work=$(mktemp -d)
pids=()
# The window manager, the panel and the other tools write their caches and
# settings under HOME: a throwaway one. A script gives the program its own
# (desktop_program: $work/home).
export HOME="$work/tools-home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share" \
  XDG_STATE_HOME="$HOME/.local/state" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
desktop_main=$BASHPID
# desktop_own PID: the process still is one this script started, its
# child. An id goes to other processes once its own has ended and been
# reaped; while it names a child of this script, it is the script's.
desktop_own() {
  local stat ppid
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  # Fields after the name (which may hold blanks): state, parent, ...
  read -r _ ppid _ <<<"${stat##*) }"
  [ "$ppid" = "$desktop_main" ]
}
desktop_cleanup() {
  local i
  # A stopped process (a test may stop one) is woken so it can end.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    desktop_own "${pids[i]}" || continue
    kill "${pids[i]}" 2>/dev/null
    kill -CONT "${pids[i]}" 2>/dev/null
  done
  wait 2>/dev/null
  rm -rf "$work"
}
trap desktop_cleanup EXIT
# A helper's fail inside $(...) ends the script through this.
trap 'exit 1' TERM

# desktop_failed: the end of every fail, whether it runs in the script or
# in a subshell.
desktop_failed() {
  [ "$BASHPID" != "$desktop_main" ] && kill -TERM "$desktop_main"
  exit 1
}
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/app.log" ] && cat "$work/app.log" >&2
  desktop_failed
}

desktop_start() {
  local size=${1:-1280x1024}
  # start_server: a new virtual screen; returns once it takes connections.
  # -noreset: else the server resets whenever its last client leaves (a
  # check such as xprop -root before the manager is up) and drops a client
  # that connects meanwhile: the manager or a panel then "cannot open
  # display" although the server runs on.
  start_server() {
    : >"$work/display"
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    pids+=($xvfb)
    exec 3>&-
    local _
    for _ in $(seq 600); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start: $(tr '\n' ' ' <"$work/xvfb.log")"; exit 1; }
    export DISPLAY=:$(head -n1 "$work/display")
  }
  start_server
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  # Until the window manager runs: it says so on the root window. A window
  # mapped before it would go unmanaged (a panel's strip not reserved). A
  # manager that ended before it did is started once more (what it said is
  # shown); should the screen itself have gone, a new one is started first.
  # A test that needs the manager fails on its own checks when it never says
  # so; the others go on as on a bare server.
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  local wm try _
  for try in 1 2 3; do
    if ! kill -0 "$xvfb" 2>/dev/null; then
      echo "note: the virtual screen ended: $(tr '\n' ' ' <"$work/xvfb.log")"
      start_server
    fi
    openbox >"$work/openbox.log" 2>&1 &
    wm=$!
    pids+=($wm)
    for _ in $(seq 600); do
      wm_running && return 0
      kill -0 "$wm" 2>/dev/null || break
      sleep 0.1
    done
    echo "note: the window manager did not announce itself ($(kill -0 "$wm" 2>/dev/null && echo "still running" || echo "it ended")): $(tr '\n' ' ' <"$work/openbox.log")"
    kill -0 "$wm" 2>/dev/null && return 0
  done
}

# desktop_program PROG: starts the program with a fresh home ($work/home,
# also its HOME) and leaves its process id in $app.
desktop_program() {
  mkdir -p "$work/home"
  HOME="$work/home" MALVORIN_HOME="$work/home" XDG_RUNTIME_DIR="$work" "$1" >"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
}

# app_running: the program ($app) has not ended. kill -0 alone is not
# enough: a crashed child stays as a zombie until the script reaps it.
app_running() {
  local stat
  stat=$(cat "/proc/$app/stat" 2>/dev/null) || return 1
  read -r stat _ <<<"${stat##*) }"
  [ "$stat" != Z ]
}
# wait_for PATTERN [TENTHS]: id of a visible window whose name matches,
# waiting up to 60 s (or TENTHS tenths of a second): a start on a loaded
# machine can take long, and the wait ends as soon as the window shows; the
# script's fail runs when the program ends meanwhile.
wait_for() {
  local ids _
  for _ in $(seq "${2:-600}"); do
    ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$ids" ] && { echo "$ids"; return 0; }
    app_running || fail "program ended"
    sleep 0.1
  done
  return 1
}
# wait_until COMMAND...: until the command succeeds, up to 30 s.
wait_until() {
  local _
  for _ in $(seq 300); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# settled ID: the window is on the screen and stood still over the last
# 0.2 s (the window manager has placed it).
settled() {
  local a b
  a=$(window_geom "$1")
  sleep 0.2
  b=$(window_geom "$1")
  [ -n "$a" ] && [ "$a" = "$b" ] && xwininfo -id "$1" 2>/dev/null | grep -q IsViewable
}
# shown_count: how many of the program's windows ($app) are visible (menus
# included); more_shown N: more than N are (a menu opened).
shown_count() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
more_shown() { [ "$(shown_count)" -gt "$1" ]; }
# wait_gone PATTERN: until no visible window's name matches (up to 60 s).
wait_gone() {
  local _
  for _ in $(seq 600); do
    [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  return 1
}

# need_id ID WHAT: fails unless ID names a window (xwininfo with no id
# would wait for a click on the screen).
need_id() {
  [ -n "$1" ] || fail "no window id for ${2:-a window}"
  xwininfo -id "$1" >/dev/null 2>&1 || fail "window $1 (${2:-a window}) is gone"
}
# geom ID: "x y w h" of a window's contents on the screen.
geom() {
  need_id "$1"
  window_geom "$1"
}
# window_geom ID: the same, or nothing when the window is gone.
window_geom() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    / Width:/ {w=$2} / Height:/ {h=$2} END {if (w != "") print x, y, w, h}'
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
    read -r x y _ _ < <(window_geom "$id") || continue
    xwd -id "$id" -silent 2>/dev/null | convert xwd:- "$work/win-$id.png" 2>/dev/null || continue
    args+=("$work/win-$id.png" -geometry "+$x+$y" -composite)
  done
  convert "$work/screen.png" "${args[@]}" "$1"
}

# origin WINDOW: its upper-left corner on the screen, "x y".
origin() {
  need_id "$1"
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

# refused_copy PID: waits for "Malvorin Warning", answers OK (again should
# the first press land before the box takes keys) and waits for the copy to
# end; 1 when no warning came or the copy goes on.
refused_copy() {
  local warn _
  wait_for '^Malvorin Warning$' >/dev/null || return 1
  for _ in $(seq 20); do
    warn=$(xdotool search --onlyvisible --name '^Malvorin Warning$' 2>/dev/null | head -n1)
    [ -n "$warn" ] || break
    xdotool windowactivate --sync "$warn" 2>/dev/null
    xdotool key Return 2>/dev/null
    sleep 0.5
  done
  for _ in $(seq 600); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}

# open_reminder HUB: clicks the hub's Reminder launcher until the window
# shows; prints its id.
open_reminder() {
  local hx hy rem _
  read -r hx hy _ _ < <(geom "$1")
  for _ in 1 2 3; do
    xdotool mousemove $((hx + 300)) $((hy + 76)) click 1
    rem=$(wait_for '^Reminder$') && { echo "$rem"; return 0; }
  done
  return 1
}
