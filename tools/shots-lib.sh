# Shared part of the desktop screenshot scripts in tools/shots.d, sourced
# by each with the build and output folders as $1 and $2: the virtual
# screen of the desktop tests, the program started on it with a fresh home
# ($work/home, which a script may fill first through shots_before_start),
# and helpers to find, measure, click and capture windows.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$1
out=$2
prog=$build/src/app/malvorin
shots_name=$(basename "$0" .sh)
for t in Xvfb openbox xdotool xwininfo xwd convert; do
  command -v "$t" >/dev/null 2>&1 || { echo "$shots_name shots skipped: $t not installed"; exit 0; }
done
[ -x "$prog" ] || { echo "$shots_name shots skipped: $prog not built"; exit 0; }
mkdir -p "$out"
# shellcheck source=../tests/support/desktop.sh
source "$root/tests/support/desktop.sh"

# MALVORIN_SHOTS_SCALE=2: a 200 % desktop (Xft.dpi 192 on a screen twice
# as large); sc turns the design's pixels into the screen's.
# MALVORIN_SHOTS_DPI overrides the Xft.dpi written (96 with a Qt factor).
# MALVORIN_SHOTS_QT_SCALE: the QT_SCALE_FACTOR the program runs with; the
# caller's own QT_SCALE_FACTOR is cleared with the rest of its toolkit
# settings above, so the plain shots stay at 100 %.
scale=${MALVORIN_SHOTS_SCALE:-1}
dpi=${MALVORIN_SHOTS_DPI:-$((96 * scale))}
qt_scale=${MALVORIN_SHOTS_QT_SCALE:-}
sc() { echo $(($1 * scale)); }

shots_start() { # starts the program on a fresh virtual screen
  desktop_start "$((1280 * scale))x$((1024 * scale))"
  xsetroot -solid '#5a6b78' 2>/dev/null || true
  # What a desktop's settings write for the toolkits to read.
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
  env ${qt_scale:+QT_SCALE_FACTOR="$qt_scale"} MALVORIN_HOME="$work/home" XDG_RUNTIME_DIR="$work" "$prog" \
    >"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
}
mkdir -p "$work/home"

window() { # name -> id of the visible window, waiting for it as the desktop tests do
  wait_for "^$1\$" && return 0
  echo "$shots_name shots: window $1 did not show" >&2
  return 1
}
shoot() { # id file [margin]
  sleep 1.2 # let the clock tick once
  read -r x y w h < <(geom "$1")
  m=${3:-0}
  xwd -root -silent | convert xwd:- -crop "$((w + 2 * m))x$((h + 2 * m))+$((x - m))+$((y - m))" +repage "$out/$2"
  echo "saved $out/$2"
}
press() { # id x y: a left click at a place of the window (design pixels)
  read -r x y _ _ < <(geom "$1")
  xdotool mousemove $((x + $(sc "$2"))) $((y + $(sc "$3"))) click 1
  sleep 0.3
}
shoot_framed() { # id file: the window with the window manager's frame
  sleep 0.8
  xwd -id "$1" -frame -silent | convert xwd:- "$out/$2"
  echo "saved $out/$2"
}
