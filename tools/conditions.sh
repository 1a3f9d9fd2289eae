#!/usr/bin/env bash
# Runs the built suite (ctest in a build folder) several times in a row
# under each condition a machine may bring: one job, many jobs, one core, a
# German locale, the user's own Qt scaling, a user other than root.
# Prints one count line per condition; the logs stay in a folder it names.
# Usage: tools/conditions.sh [BUILD_DIR] [ROUNDS] [CTEST ARGS...]
#   (default build/, 3 rounds; e.g. -R desktop_ to run only some tests)
# Needs root for the last condition (it adds the user "malvorin-test").
# CONDITIONS=REGEX runs only the conditions whose names match (e.g. "j1|core").
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-${MALVORIN_BUILD_DIR:-$root/build}}" && pwd) || { echo "no build folder" >&2; exit 2; }
rounds=${2:-3}
shift $(($# < 2 ? $# : 2))
extra=("$@")
cores=$(nproc 2>/dev/null || echo 2)
user=malvorin-test
logs=$(mktemp -d /tmp/malvorin-conditions.XXXXXX)
chmod 755 "$logs"
[ -f "$build/CTestTestfile.cmake" ] || { echo "$build holds no tests: build first" >&2; exit 2; }

# condition NAME BUILD COMMAND...: ROUNDS runs of COMMAND followed by the
# ctest arguments; one line with the counts.
condition() {
  local name=$1 dir=$2 i log total=0 failed=0 names=()
  shift 2
  [[ -n "${CONDITIONS:-}" && ! "$name" =~ $CONDITIONS ]] && return 0
  for ((i = 1; i <= rounds; i++)); do
    log="$logs/$name-$i.log"
    "$@" ctest --test-dir "$dir" --timeout 600 --output-on-failure "${extra[@]}" >"$log" 2>&1
    local line n m
    line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n1)
    if [ -z "$line" ]; then
      echo "$name: round $i did not finish (see $log)"
      failed=$((failed + 1))
      names+=("(round $i: no result)")
      continue
    fi
    n=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    m=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
    total=$((total + m))
    failed=$((failed + n))
    while read -r t; do [ -n "$t" ] && names+=("$t"); done \
      < <(sed -n '/The following tests FAILED:/,$p' "$log" | sed -nE 's/^[[:space:]]*[0-9]+ - ([^ ]+) .*/\1/p')
  done
  printf '%-22s %d passed, %d failed of %d runs (%d rounds)%s\n' "$name:" $((total - failed)) "$failed" "$total" \
    "$rounds" "${names[*]:+; failed: $(printf '%s\n' "${names[@]}" | sort | uniq -c | awk '{printf "%s%s x%s", (NR > 1 ? ", " : ""), $2, $1}')}"
}

export QT_QPA_PLATFORM=offscreen
echo "logs in $logs"
condition "-j1" "$build" env CTEST_PARALLEL_LEVEL=1
condition "-j$((2 * cores))" "$build" env CTEST_PARALLEL_LEVEL=$((2 * cores))
condition "one core" "$build" taskset -c 0 env CTEST_PARALLEL_LEVEL=1
condition "de_DE.UTF-8" "$build" env LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 CTEST_PARALLEL_LEVEL="$cores"
condition "Qt scaled" "$build" env QT_SCALE_FACTOR=1.25 QT_FONT_DPI=120 CTEST_PARALLEL_LEVEL="$cores"

# Another user: a copy of the sources and the build that the user owns,
# with the build's test files pointing at the copy.
[[ -n "${CONDITIONS:-}" && ! "as $user" =~ $CONDITIONS ]] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "as $user: not run (needs root to add the user and hand it a copy)"
  exit 0
fi
id "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user" || { echo "as $user: could not add the user"; exit 1; }
copy=$(mktemp -d /tmp/malvorin-as-user.XXXXXX)
mkdir -p "$copy/src" "$copy/build"
tar -C "$root" --exclude=./.git --exclude="./${build#"$root"/}" --exclude=./build -cf - . | tar -C "$copy/src" -xf -
# The objects are not needed to run the tests.
tar -C "$build" --exclude=CMakeFiles --exclude='*.o' --exclude=Testing -cf - . | tar -C "$copy/build" -xf -
find "$copy/build" -name CTestTestfile.cmake -exec sed -i -e "s|$build|$copy/build|g" -e "s|$root|$copy/src|g" {} +
chown -R "$user:" "$copy"
chmod 755 "$copy"
condition "as $user" "$copy/build" runuser -u "$user" -- env HOME="/home/$user" CTEST_PARALLEL_LEVEL="$cores"
rm -rf "$copy"
