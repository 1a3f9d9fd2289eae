#!/bin/sh
# Runs the RTF reader's fuzzer the same way on every machine: a fixed seed,
# a fixed number of runs, and the seeds kept in the repository (corpus/,
# the inputs that once failed in regressions/, the reader's fixtures).
# usage: run_fuzz.sh FUZZER WORKDIR SEEDDIR...
# The seeds are copied into WORKDIR, which alone is written to (new inputs,
# crash files). Exit 77 (skipped) without a libFuzzer toolchain.
fuzzer=$1; work=$2; shift 2
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -x "$fuzzer" ]; then
  echo "skipped: no libFuzzer toolchain (clang with -fsanitize=fuzzer) on this machine"
  exit 77
fi
rm -rf "$work/corpus"
mkdir -p "$work/corpus" || exit 1
cp "$here"/corpus/* "$here"/regressions/* "$work/corpus/" || exit 1
cd "$work" || exit 1
# The time limit only stops a run on a machine far slower than usual.
exec "$fuzzer" -seed="${MALVORIN_FUZZ_SEED:-20260514}" -runs="${MALVORIN_FUZZ_RUNS:-8000}" \
  -max_total_time=200 -rss_limit_mb=2048 -timeout=10 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/corpus" "$@"
