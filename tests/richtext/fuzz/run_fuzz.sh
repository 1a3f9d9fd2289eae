#!/bin/sh
# Runs the RTF reader's fuzzer through the shared run (tests/support/
# run_fuzz.sh): its corpus and the inputs that once failed (regressions/)
# are copied as seeds before the seed folders and fuzzer options it is given.
# usage: run_fuzz.sh FUZZER WORKDIR [SEEDDIR...] [-- FUZZER-ARGUMENT...]
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$1; work=$2; shift 2
MALVORIN_FUZZ_RUNS=${MALVORIN_FUZZ_RUNS:-8000}
export MALVORIN_FUZZ_RUNS
exec sh "$here/../../support/run_fuzz.sh" "$fuzzer" "$work" "$here/corpus" "$here/regressions" "$@"
