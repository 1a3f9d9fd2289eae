#!/usr/bin/env bash
# Configures and builds into build/ (or $MALVORIN_BUILD_DIR): everything, or
# only the targets named in $MALVORIN_BUILD_TARGETS (with what they need).
# Arguments go to the configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MALVORIN_BUILD_DIR:-$root/build}
jobs=$(nproc 2>/dev/null || echo 2)
targets=()
for t in ${MALVORIN_BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"$jobs" "${targets[@]}"
