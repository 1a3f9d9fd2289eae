#!/bin/sh
# Runs a libFuzzer target the same way on every machine: a fixed seed, a
# fixed number of runs, the seeds kept in the repository.
# usage: run_fuzz.sh FUZZER WORKDIR SEEDDIR... [-- FUZZER-ARGUMENT...]
# The seeds are copied into a folder of this run's own under WORKDIR, which
# alone is written to (new inputs, crash files); arguments after "--" are
# options for the fuzzer or further folders it reads seeds from. Exit 77 (skipped) without
# a libFuzzer toolchain. MALVORIN_FUZZ_RUNS and MALVORIN_FUZZ_SECONDS make a
# longer run.
fuzzer=$1; work=$2; shift 2
if [ ! -x "$fuzzer" ]; then
  echo "skipped: no libFuzzer toolchain (clang with -fsanitize=fuzzer) on this machine"
  exit 77
fi
mkdir -p "$work" || exit 1
run=$(mktemp -d "$work/run.XXXXXX") || exit 1
mkdir "$run/corpus" || exit 1
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  cp "$1"/* "$run/corpus/" || exit 1
  shift
done
[ "$1" = "--" ] && shift
cd "$run" || exit 1
# The leak check at exit is left out: its tracer thread was seen to die
# after all runs had passed, with Qt's threads about. Crashes, memory errors
# and undefined behaviour are still caught during the runs.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export ASAN_OPTIONS
# The time limit only stops a run on a machine far slower than usual.
"$fuzzer" -seed="${MALVORIN_FUZZ_SEED:-20260514}" -runs="${MALVORIN_FUZZ_RUNS:-20000}" \
  -max_total_time="${MALVORIN_FUZZ_SECONDS:-200}" -rss_limit_mb=2048 -timeout=10 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$run/" "$run/corpus" "$@"
status=$?
if [ "$status" -eq 0 ]; then
  cd "$work" && rm -rf "$run"
else
  echo "fuzz run failed ($status): inputs and any crash file kept in $run"
fi
exit "$status"
