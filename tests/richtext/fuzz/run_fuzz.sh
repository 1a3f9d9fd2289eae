#!/bin/sh
# Runs the RTF reader's fuzzer through the shared run (tests/support/
# run_fuzz.sh): its corpus and the inputs that once failed (regressions/)
# are copied as seeds; the folders given after the two first arguments (the
# reader's fixtures) are read as further seeds.
# usage: run_fuzz.sh FUZZER WORKDIR [SEEDDIR...]
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$1; work=$2; shift 2
MALVORIN_FUZZ_RUNS=${MALVORIN_FUZZ_RUNS:-8000}
export MALVORIN_FUZZ_RUNS
exec sh "$here/../../support/run_fuzz.sh" "$fuzzer" "$work" "$here/corpus" "$here/regressions" -- "$@"
