#!/bin/sh
# Runs the RTF reader's fuzzer for a bounded time with the fixtures as seeds.
# usage: run_fuzz.sh FUZZER WORKDIR SEEDDIR... ; passes (skipped) without libFuzzer.
# Inputs that once failed are kept in fuzz/regressions and replayed as seeds.
fuzzer=$1; work=$2; shift 2
if [ ! -x "$fuzzer" ]; then
  echo "skipped: no libFuzzer toolchain (clang with -fsanitize=fuzzer) on this machine"
  exit 0
fi
mkdir -p "$work/corpus"
cd "$work" || exit 1
exec "$fuzzer" -max_total_time="${MALVORIN_FUZZ_SECONDS:-60}" -rss_limit_mb=2048 -timeout=10 \
  -max_len=65536 -print_final_stats=1 "$work/corpus" "$@"
