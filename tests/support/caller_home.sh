#!/usr/bin/env bash
# The home every test of the suite is given (HOME, the XDG folders under
# it): the folder the caller's home would be. "start" makes it empty before
# the first test; "check", after the last, fails listing whatever a test or
# a program it started wrote there.
# Usage: caller_home.sh start|check FOLDER
set -u
dir=${2:?folder}
case "${1:-}" in
start)
  rm -rf "$dir" && mkdir -p "$dir" || { echo "FAIL: cannot make $dir"; exit 1; }
  echo "ok: the tests' home $dir is empty"
  ;;
check)
  [ -d "$dir" ] || { echo "FAIL: the tests' home $dir is gone"; exit 1; }
  left=$(cd "$dir" && find . -mindepth 1 | sort)
  if [ -n "$left" ]; then
    echo "FAIL: the suite wrote into the caller's home ($dir):"
    echo "$left" | head -50
    exit 1
  fi
  echo "ok: the suite left the caller's home as it was"
  ;;
*) echo "usage: $0 start|check FOLDER"; exit 2 ;;
esac
