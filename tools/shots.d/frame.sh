#!/usr/bin/env bash
# Pictures of the hub, each section window's frame and the about box, taken
# from the real program on a virtual screen. Args: <build dir> <out dir>.
set -euo pipefail
source "$(dirname "$0")/../shots-lib.sh"
# An address book in use: a first start would ask about the missing one.
: >"$work/home/address1.dat"
shots_start

hub=$(window Malvorin)
xdotool mousemove 5 5
shoot "$hub" frame-hub.png
press "$hub" 300 76                      # Reminder launcher
rem=$(window Reminder)
xdotool mousemove 5 5
shoot "$rem" frame-reminder.png
press "$rem" 502 14                      # "Notes"
notes=$(window Notes)
xdotool mousemove 5 5
shoot "$notes" frame-notes.png
press "$notes" 566 13                    # "Address"
addr=$(window Address)
xdotool mousemove 5 5
shoot "$addr" frame-address.png
press "$addr" 620 13                     # "Password"
pass=$(window Password)
xdotool mousemove 5 5
shoot "$pass" frame-password.png
press "$pass" 673 414                    # help picture: the help menu
xdotool key a                            # "&About..."
sleep 0.8
about=$(xdotool search --onlyvisible --class malvorin 2>/dev/null | while read -r id; do
  read -r _ _ w h < <(geom "$id"); [ "$w" = "$(sc 379)" ] && [ "$h" = "$(sc 137)" ] && echo "$id"; done | head -n1)
if [ -n "$about" ]; then
  # The window's own contents: some window managers leave a plain plate
  # over a dialog in a root capture.
  sleep 0.5
  xwd -id "$about" -silent | convert xwd:- -bordercolor '#5a6b78' -border 12 "$out/frame-about.png"
  echo "saved $out/frame-about.png"
else
  echo "frame shots: the about box did not show" >&2
fi
xdotool key Escape
