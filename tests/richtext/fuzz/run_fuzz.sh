#!/bin/sh
# Runs the RTF reader's fuzzer the same way on every machine: a fixed seed,
# a fixed number of runs, and the seeds kept in the repository (corpus/,
# the inputs that once failed in regressions/, the reader's fixtures).
# usage: run_fuzz.sh FUZZER WORKDIR SEEDDIR...
# The seeds are copied into a folder of its own under WORKDIR, which alone
# is written to (new inputs, crash files).
# Exit 77 (skipped) without a libFuzzer toolchain.
fuzzer=$1; work=$2; shift 2
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -x "$fuzzer" ]; then
  echo "skipped: no libFuzzer toolchain (clang with -fsanitize=fuzzer) on this machine"
  exit 77
fi
# A folder of this run's own: two runs of the suite on one build must not
# share (or remove) each other's inputs. It is removed unless something failed.
mkdir -p "$work" || exit 1
run=$(mktemp -d "$work/run.XXXXXX") || exit 1
mkdir "$run/corpus" || exit 1
cp "$here"/corpus/* "$here"/regressions/* "$run/corpus/" || exit 1
cd "$run" || exit 1
# The leak check at exit is left out: its tracer thread itself was seen to
# die (signal 11) after all runs had passed, with Qt's threads about, which
# fails the run for nothing the reader did. Crashes, memory errors and
# undefined behaviour are still caught during the runs.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export ASAN_OPTIONS
# The time limit only stops a run on a machine far slower than usual.
"$fuzzer" -seed="${MALVORIN_FUZZ_SEED:-20260514}" -runs="${MALVORIN_FUZZ_RUNS:-8000}" \
  -max_total_time=200 -rss_limit_mb=2048 -timeout=10 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$run/" "$run/corpus" "$@"
status=$?
if [ "$status" -eq 0 ]; then
  cd "$work" && rm -rf "$run"
else
  echo "fuzz run failed ($status): inputs and any crash file kept in $run"
fi
exit "$status"
