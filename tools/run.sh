#!/usr/bin/env bash
# Installs what the program needs and is missing, builds the program (no
# tests, benchmarks or galleries) and starts it. The data files and settings
# live in the per-user data folder, ~/.local/share/Malvorin (or
# $MALVORIN_HOME when set), where no rebuild or clean of the build reaches.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MALVORIN_BUILD_DIR:-$root/build}
"$root/tools/deps.sh"
MALVORIN_BUILD_TARGETS=malvorin "$root/tools/build.sh"
if [[ -z ${MALVORIN_HOME:-} ]]; then
  export MALVORIN_HOME=${XDG_DATA_HOME:-$HOME/.local/share}/Malvorin
  mkdir -p "$MALVORIN_HOME"
  # Earlier, run.sh kept the data in the build's program folder and the
  # settings in ~/.config: copied over once, into a folder that has none
  # yet (the old files stay where they are).
  files=(tmp1.brf tmp2.brf Vazno.rtf weekly.rtf Msg.txt address1.dat address1tmp.dat)
  fresh=true
  for f in "${files[@]}" settings.ini; do [[ -e $MALVORIN_HOME/$f ]] && fresh=false; done
  if $fresh; then
    copied=()
    for f in "${files[@]}"; do
      [[ -f $build/src/app/$f ]] && cp -p "$build/src/app/$f" "$MALVORIN_HOME/$f" && copied+=("$f")
    done
    old_settings=${XDG_CONFIG_HOME:-$HOME/.config}/Malvorin/Malvorin.ini
    ((${#copied[@]})) && [[ -f $old_settings ]] && cp -p "$old_settings" "$MALVORIN_HOME/settings.ini" && copied+=(settings)
    ((${#copied[@]})) && echo "Copied your earlier data (${copied[*]}) into $MALVORIN_HOME"
  fi
fi
exec "$build/src/app/malvorin"
