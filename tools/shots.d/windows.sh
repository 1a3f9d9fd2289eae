#!/usr/bin/env bash
# Pictures of the program's other windows taken from the real program on a
# virtual screen: a sticker, the alarm dialog, the options, the help, the
# Letters Templates window, and a question above a sticker. Args: <build
# dir> <out dir>.
set -euo pipefail
source "$(dirname "$0")/../shots-lib.sh"
: >"$work/home/address1.dat"
shots_start

newest() { # name pattern -> the visible window of that name made last
  xdotool search --onlyvisible --name "$1" 2>/dev/null | sort -n | tail -n1 || true
}
wait_new() { # pattern -> id, waiting up to 3 s
  local id
  for _ in $(seq 30); do
    id=$(newest "$1")
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "$shots_name shots: $1 did not show" >&2
  return 1
}

hub=$(window Malvorin)
# The Letters Templates window beside the Notes window.
press "$hub" 300 172                     # Notes launcher
notes=$(window Notes)
press "$notes" 236 20                    # the letters template picture
if letters=$(wait_new '^Letters Templates$'); then
  shoot_framed "$letters" window-letters.png
fi
press "$notes" 405 15                    # "Reminder"
rem=$(window Reminder)
xdotool mousemove 5 5

# A sticker from the toolbar's "Create Sticker" picture, where this build draws it.
for spot in "370 20" "265 21"; do
  press "$rem" $spot
  sticker=$(newest '^Sticker No') && [ -n "$sticker" ] && break
done
if [ -n "${sticker:-}" ]; then
  xdotool mousemove 5 5
  sleep 1.2
  xwd -id "$sticker" -silent | convert xwd:- -bordercolor '#5a6b78' -border 6 "$out/window-sticker.png"
  echo "saved $out/window-sticker.png"
fi

press "$rem" 420 408                     # the alarm picture
if alarm=$(wait_new '^Alarm Time Set'); then
  shoot_framed "$alarm" window-alarm.png
  xdotool key Escape
  sleep 0.3
fi

press "$rem" 672 413                     # help picture: the help menu
xdotool key o                            # "&Options..."
if opts=$(wait_new '^Malvorin Options$'); then
  shoot_framed "$opts" window-options.png
  xdotool key Escape
  sleep 0.3
fi

press "$rem" 672 413
xdotool key c                            # "&Contents..."
if help=$(wait_new '^Malvorin Help$'); then
  shoot_framed "$help" window-help.png
  xdotool windowclose "$help" 2>/dev/null || xdotool key Escape
  sleep 0.3
fi

# Unsaved text in the message, then Close: the question above the sticker.
press "$rem" 150 140
xdotool type --delay 10 "Call the plumber"
press "$rem" 656 413
sleep 1
desktop_screen "$out/window-question-over-sticker.png"
echo "saved $out/window-question-over-sticker.png"
xdotool key n                            # "No": the window goes on without saving
sleep 0.5

