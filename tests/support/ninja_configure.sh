#!/usr/bin/env bash
# The project configured with Ninja, as a developer with clang installed
# would: a throwaway build folder, configured, and Ninja reading what was
# written (it refuses a manifest where two rules make one file). Nothing is
# built. Exit 77 (skipped) when Ninja is not installed.
# Usage: ninja_configure.sh SOURCE_DIR
set -u
src=${1:?source folder}
command -v ninja >/dev/null 2>&1 || { echo "skipped: ninja not installed"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
if ! cmake -G Ninja -S "$src" -B "$dir" >"$dir/configure.log" 2>&1; then
  echo "FAIL: cmake -G Ninja did not configure"
  tail -30 "$dir/configure.log"
  exit 1
fi
if ! ninja -C "$dir" -t targets all >/dev/null 2>"$dir/ninja.log"; then
  echo "FAIL: Ninja does not take the configured build:"
  cat "$dir/ninja.log"
  exit 1
fi
echo "ok: configured with Ninja ($(command -v clang++ >/dev/null && echo "clang installed" || echo "no clang"))"
