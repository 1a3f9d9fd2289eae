#!/usr/bin/env bash
# The Letters Templates window in the real program on a virtual screen with
# a window manager: opened from the Notes toolbar it stands above other
# windows, its right edge on the Notes window's right edge; a click in the
# tree sets its caption; Cancel closes it, and so does switching the Notes
# window to another section.
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool xprop xwininfo

desktop_start 1280x1024
desktop_program "$prog"

info() { # window id, field ("Absolute upper-left X:", "Width:" ...)
  xwininfo -id "$1" | awk -v f="$2" 'index($0, f) { print $NF; exit }'
}

hub=$(wait_for '^Malvorin$') || fail "hub not shown"
click_at "$hub" 300 172                  # the Notes launcher
notes=$(wait_for '^Notes$') || fail "Notes window not shown"
click_at "$notes" 236 20                 # the letters template picture
letters=$(wait_for '^Letters Templates$') || fail "Letters Templates window not shown"
above() { xprop -id "$letters" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
wait_until above || fail "not above other windows"
wait_until settled "$letters" || fail "the Letters Templates window did not come to rest"
# Right edges in line, the frame's included.
read -r _ right top _ < <(xprop -id "$letters" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
notes_right=$(($(info "$notes" "Absolute upper-left X:") + $(info "$notes" "Width:")))
letters_right=$(($(info "$letters" "Absolute upper-left X:") + $(info "$letters" "Width:") + ${right:-0}))
[ "$letters_right" -eq "$notes_right" ] || fail "right edge $letters_right, Notes window's $notes_right"
letters_top=$(($(info "$letters" "Absolute upper-left Y:") - ${top:-0}))
notes_top=$(info "$notes" "Absolute upper-left Y:")
offset=$((letters_top - notes_top))
[ "$offset" -gt 9 ] && [ "$offset" -lt 40 ] || fail "top edge $offset pixels below the Notes window's top"
echo "placed: right edge $letters_right, top $offset below the Notes window's top"

click_at "$letters" 49 23                # the first node, "Cover Letter"
wait_for '^Cover Letter$' >/dev/null || fail "a click in the tree left the caption"
click_at "$letters" 249 374              # Cancel
wait_gone '^Cover Letter$' || fail "Cancel left the window open"

click_at "$notes" 236 20
wait_for '^Letters Templates$' >/dev/null || fail "not opened again"
click_at "$notes" 405 15                 # "Reminder"
wait_gone '^Letters Templates$' || fail "still open after the Notes window went to another section"
echo "PASS"
