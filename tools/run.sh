#!/usr/bin/env bash
# Installs what is missing, builds and starts Malvorin.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh"
"$root/tools/build.sh"
exec "${MALVORIN_BUILD_DIR:-$root/build}/src/app/malvorin"
