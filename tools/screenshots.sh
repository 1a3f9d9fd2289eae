#!/usr/bin/env bash
# Saves pictures of the program's windows and controls into screenshots/
# (or $1) for people to look at. Runs every *_gallery program of the build
# with the output folder, then the desktop shots under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MALVORIN_BUILD_DIR:-$root/build}
out=${1:-$root/screenshots}
mkdir -p "$out"
while IFS= read -r g; do
  echo "gallery: $g"
  QT_QPA_PLATFORM=offscreen "$g" "$out"
done < <(find "$build" -type f -perm -u+x -name '*_gallery' | sort)
# The desktop shots at 100 % into the folder, at 200 % into its "200"
# folder under the same names (the desktop's Xft.dpi 192), and scaled by
# Qt alone (QT_SCALE_FACTOR=2 on a 96-dpi desktop) into "qt200".
for s in "$root"/tools/shots.d/*.sh; do
  [ -e "$s" ] || continue
  echo "shots: $s"
  bash "$s" "$build" "$out"
  echo "shots at 200 %: $s"
  MALVORIN_SHOTS_SCALE=2 bash "$s" "$build" "$out/200"
  echo "shots with QT_SCALE_FACTOR=2: $s"
  MALVORIN_SHOTS_QT_SCALE=2 MALVORIN_SHOTS_SCALE=2 MALVORIN_SHOTS_DPI=96 bash "$s" "$build" "$out/qt200"
done
echo "saved in $out"
