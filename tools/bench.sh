#!/usr/bin/env bash
# Runs every benchmark (built under bench/) and prints one table: measure,
# Malvorin, reference, ratio, target, verdict. Each benchmark measures its
# reference in the same run; rows that depend on the machine's load repeat
# until their medians settle, and say "noisy" when they do not. The full logs
# stay in $build/bench-logs. A benchmark executable that is built but not
# run here is reported as a failure, so none is left out.
#   tools/bench.sh            (after tools/build.sh; needs Xvfb for start-up)
# Exit 1 when a target is not met.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MALVORIN_BUILD_DIR:-$root/build}
logs=$build/bench-logs
data=$build/bench-data
mkdir -p "$logs" "$data"
rows=$logs/rows
: >"$rows"
export QT_QPA_PLATFORM=offscreen

# A document LibreOffice wrote: a long letter of formatted paragraphs,
# converted from HTML once and kept.
office=$data/office.rtf
if [ ! -s "$office" ] && command -v soffice >/dev/null; then
  html=$data/office.html
  {
    echo '<html><body>'
    for i in $(seq 1 12000); do
      echo "<p>Paragraph $i of the letter: <b>bold words</b>, <i>italic ones</i>, <span style=\"color:#c00000\">a red phrase</span>, café crème brûlée and a plain end.</p>"
      [ $((i % 9)) -eq 0 ] && echo "<ul><li>an item of a list $i</li><li>another item</li></ul>"
    done
    echo '</body></html>'
  } >"$html"
  HOME="$data/lohome" XDG_CONFIG_HOME="$data/lohome/.config" XDG_CACHE_HOME="$data/lohome/.cache" \
    XDG_DATA_HOME="$data/lohome/.local/share" XDG_STATE_HOME="$data/lohome/.local/state" timeout 600 soffice --headless --norestore --infilter="HTML (StarWriter)" \
    --convert-to 'rtf:Rich Text Format' --outdir "$data" "$html" >"$logs/soffice.log" 2>&1
  rm -f "$html"
fi
officeArgs=()
[ -s "$office" ] && officeArgs=(--office "$office")

status=0
ran=() # the benchmark executables run, under $build/bench/
run() { # name, command...
  local name=$1 arg
  shift
  for arg in "$@"; do
    case $arg in "$build/bench/"*) ran+=("${arg#"$build/bench/"}") ;; esac
  done
  echo "running $name: $*" >&2
  "$@" >"$logs/$name.log" 2>&1 || status=1
  grep '^ROW|' "$logs/$name.log" >>"$rows"
  grep -q '^ROW|' "$logs/$name.log" || { echo "ROW|$name|no result (see $logs/$name.log)|-|-|-|NOT MET" >>"$rows"; status=1; }
}

run rtf-screen "$build/bench/rtf/bench_rtf" screen "${officeArgs[@]}"
run rtf-scaling "$build/bench/rtf/bench_rtf" 50 --runs 3
run notes-editor "$build/bench/notes/bench_notes_editor"
run notes-find "$build/bench/notes/bench_notes_find"
# 5, 20 and 50 MB notes in the narrow editor (MALVORIN_BENCH_SKIP_50MB=1: no 50 MB).
run notes-bignote "$build/bench/notes/bench_notes_bignote"
run notes-longline "$build/bench/notes/bench_notes_longline"
run address "$build/bench/address/bench_address_scaling"
run address-load "$build/bench/address/bench_address_load"
run reminder-check "$build/bench/reminder_check/reminder_check" 10000
run reminder-check-100k "$build/bench/reminder_check/reminder_check" 100000
run check "$build/bench/check/bench_check"
run settings-lock "$build/bench/settings/bench_settings_lock"
if [ -x "$build/bench/startup/startup" ]; then
  # -noreset: a start right after the last one ended would meet the server
  # resetting (dropped, or timed with the reset).
  run startup env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$build/bench/startup/startup" 5
fi
# The startup benchmark's yardstick is run by it, not on its own.
ran+=(startup/bare_window)

# Every executable built under bench/ must have been run above.
while IFS= read -r exe; do
  rel=${exe#"$build/bench/"}
  case " ${ran[*]} " in
    *" $rel "*) ;;
    *) echo "ROW|$rel|not run by tools/bench.sh|-|-|-|NOT MET" >>"$rows"; status=1 ;;
  esac
done < <(find "$build/bench" -type f -executable -not -path '*/CMakeFiles/*' -not -path '*_autogen/*' -not -name '*.so*' | sort)

echo
{
  echo "measure|Malvorin|reference|ratio|target|verdict"
  cut -d'|' -f2- "$rows"
} | column -t -s'|'
grep -q 'NOT MET' "$rows" && status=1
exit $status
