# Helpers of the desktop scripts about the clipboard, sourced after
# desktop.sh (they use its $work, $pids, $app, fail and window helpers):
#   press_at WINDOW X Y BUTTON   a click at pixels inside the window, at once
#   take_clipboard [SELECTION]   a program that never answers ($owner_prog,
#                                tests/support/silent_clipboard_owner) takes
#                                the clipboard (or SELECTION); its id in $owner
#   nobody_owns                  the clipboard and the X11 selection (what a
#                                middle click pastes) held by nobody, as
#                                right after log-in
#   fill_box WINDOW X Y TEXT     a click into the box there, all of it
#                                selected and TEXT typed over it
#   box_reads WINDOW X Y TEXT    the box there holds TEXT, read back as the
#                                user would: Select All, Copy, the clipboard
#   menu_item WINDOW X Y KEY [BUTTON]  the right-click menu there (or the
#                                menu a click of BUTTON pops), KEY typed in
#                                it (an item's underlined letter)
#   menu_gone                    until the menu has closed (Escape it first
#                                where KEY chose nothing)
#   alive STEP                   the program still runs after STEP
#   walk_home                    the program's home ($work/home) for a walk
#                                through every section: an address book of
#                                one entry, so that Address opens on it

press_at() {
  local ox oy
  read -r ox oy < <(origin "$1")
  xdotool mousemove $((ox + $2)) $((oy + $3)) click "$4"
}

take_clipboard() {
  : >"$work/owner.out"
  "$owner_prog" "${1:-CLIPBOARD}" >"$work/owner.out" 2>&1 &
  owner=$!
  pids+=($owner)
  local _
  for _ in $(seq 600); do grep -q owner "$work/owner.out" && return 0; sleep 0.1; done
  fail "the helper could not take the clipboard: $(cat "$work/owner.out")"
}

# selection_free NAME: nobody holds the selection NAME (clipboard, primary):
# the X server itself answers a request for its formats with none.
selection_free() {
  timeout 10 xclip -o -selection "$1" -t TARGETS >/dev/null 2>&1
  local rc=$?
  [ "$rc" -ne 0 ] && [ "$rc" -ne 124 ]
}

nobody_owns() {
  local sel
  # A program that takes a selection and ends leaves it to nobody.
  for sel in CLIPBOARD PRIMARY; do
    take_clipboard "$sel"
    kill "$owner"
    wait "$owner" 2>/dev/null
  done
  wait_until selection_free clipboard || fail "the clipboard is still held"
  wait_until selection_free primary || fail "the X11 selection is still held"
}

fill_box() {
  press_at "$1" "$2" "$3" 1
  xdotool key ctrl+a
  xdotool type --delay 30 "$4"
}

box_reads() {
  local got= _
  press_at "$1" "$2" "$3" 1
  xdotool key ctrl+a ctrl+c
  for _ in $(seq 300); do
    got=$(timeout 10 xclip -o -selection clipboard 2>/dev/null)
    [ "$got" = "$4" ] && return 0
    kill -0 "$app" 2>/dev/null || fail "the program ended"
    sleep 0.1
  done
  fail "the box at $2,$3 holds \"$got\", not \"$4\""
}

menu_item() {
  menu_base=$(shown_count)
  press_at "$1" "$2" "$3" "${5:-3}"
  wait_until more_shown "$menu_base" || fail "no menu opened at $2,$3"
  xdotool key "$4"
}

menu_gone() {
  local _
  for _ in $(seq 600); do
    [ "$(shown_count)" -le "$menu_base" ] && return 0
    sleep 0.1
  done
  fail "the menu did not close"
}

alive() {
  kill -0 "$app" 2>/dev/null || { wait "$app"; fail "$1: the program ended (exit status $?)"; }
}

walk_home() {
  mkdir -p "$work/home"
  {
    printf '"Ann"\r\n"Lee"\r\n"Friends"\r\n"1 Road\r\nSpringfield"\r\n'
    for _ in $(seq 10); do printf '""\r\n'; done
    printf '""\r\n'
  } >"$work/home/address1.dat"
}
