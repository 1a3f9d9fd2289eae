#!/usr/bin/env bash
# A data folder on a slow network share, or one whose server stopped
# answering: every metadata call on it (stat, lstat, fstat, statx, access,
# open) waits a second (a library loaded into the program, slow_folder).
# The idle program keeps looking at its folder's lock once a second; its
# window must still answer within 100 ms (measured from outside by
# event_loop_probe, the window manager's ping), and no wait on the folder
# may fall on the user-interface thread. With every call on the folder
# hanging for good, the program still ends at once on a termination signal.
# The real program runs on a virtual screen with a window manager. Exit 77
# (skipped) only when a needed tool is missing.
set -u
prog=$1
probe_prog=$2
shim=$3
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool
[ -x "$probe_prog" ] || { echo "skipped: no event loop probe"; exit 77; }
[ -f "$shim" ] || { echo "skipped: no slow folder library"; exit 77; }
limit_ms=100

share=$work/share
mkdir -p "$share/home"
switch=$work/slow-ms   # the wait of every call on the share, in ms
calls=$work/slow.log   # one line per call that waited, its wait last
slow() { echo "$1" >"$switch"; }
# waited_on THREAD: how many calls waited on that thread ("main" or "other").
waited_on() { [ -f "$calls" ] && awk -v t="$1" '$2 == t' "$calls" | wc -l || echo 0; }

desktop_start 1280x1024
HOME="$work" MALVORIN_HOME="$share/home" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" \
  LD_PRELOAD="$shim" SLOW_FOLDER="$share" SLOW_FOLDER_SWITCH="$switch" SLOW_FOLDER_LOG="$calls" \
  "$prog" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)
hub=$(wait_for '^Malvorin$') || fail "hub not shown"

# One measure: the probe answers once the window does; from then on the
# share is slow, until the lock's watch has waited on it in five more
# calls. Leaves the longest stall in $stall.
measure() {
  slow 0
  "$probe_prog" "$hub" >"$work/probe.out" 2>&1 &
  probe=$!
  pids+=($probe)
  wait_until grep -q '^probing' "$work/probe.out" || fail "the window did not answer the probe: $(cat "$work/probe.out")"
  local goal=$(($(waited_on other) + 5)) _
  slow 1000
  for _ in $(seq 1200); do
    [ "$(waited_on other)" -ge "$goal" ] && break
    [ "$(waited_on main)" -gt 0 ] && break
    kill -0 "$app" 2>/dev/null || fail "program ended"
    sleep 0.1
  done
  kill -TERM "$probe" 2>/dev/null
  wait "$probe"
  stall=$(sed -n 's/^longest \([0-9]*\) ms.*/\1/p' "$work/probe.out")
  [ -n "$stall" ] || fail "the probe measured nothing: $(cat "$work/probe.out")"
  echo "idle on a folder whose every call takes a second: the window stalled $stall ms at the longest" \
    "(limit $limit_ms ms; $(sed -n 's/^longest [0-9]* ms, //p' "$work/probe.out")); calls that waited:" \
    "$(waited_on other) on other threads, $(waited_on main) on the user-interface thread"
  [ "$(waited_on main)" -eq 0 ] || fail "the user-interface thread waited on the folder: $(awk '$2 == "main"' "$calls" | head -5)"
  [ "$(waited_on other)" -ge "$goal" ] || fail "the lock was not looked at on the slow folder"
}
# A loaded machine may stall any program now and then: a stall over the
# limit is measured again, up to three times. A wait on the folder on the
# user-interface thread stalls every measure by a second.
for attempt in 1 2 3; do
  measure
  [ "$stall" -lt "$limit_ms" ] && break
done
# Still over: the same window is measured as long on a folder that answers
# at once. What the machine's load stalls there it may stall here too; the
# slow folder may add no more than the limit to it.
if [ "$stall" -ge "$limit_ms" ]; then
  slow 0
  "$probe_prog" "$hub" >"$work/control.out" 2>&1 &
  probe=$!
  pids+=($probe)
  wait_until grep -q '^probing' "$work/control.out" || fail "the window did not answer the probe: $(cat "$work/control.out")"
  # As many looks at the lock as one slow measure, each call waiting a
  # millisecond only, so that they are counted.
  goal=$(($(waited_on other) + 5))
  slow 1
  looked_enough() { [ "$(waited_on other)" -ge "$goal" ]; }
  wait_until looked_enough || fail "the lock was not looked at on the quick folder"
  slow 0
  kill -TERM "$probe" 2>/dev/null
  wait "$probe"
  control=$(sed -n 's/^longest \([0-9]*\) ms.*/\1/p' "$work/control.out")
  [ -n "$control" ] || fail "the probe measured nothing: $(cat "$work/control.out")"
  echo "the same window on a folder that answers at once stalled $control ms at the longest"
  [ "$stall" -lt $((control + limit_ms)) ] ||
    fail "the idle window stalled $stall ms on the slow folder, $control ms on a quick one (limit $limit_ms ms more)"
fi

# The server stops answering: every call hangs. The program still ends on
# SIGTERM, without waiting for the look under way.
# Lines are counted from before the switch (a call that began between the
# switch and the count would hang there uncounted), and only a call that
# began with the hang's wait counts (one begun just before waits a second).
before=$(wc -l <"$calls")
slow 3600000
hung() { tail -n +$((before + 1)) "$calls" | grep -q ' 3600000$'; }
for _ in $(seq 600); do
  hung && break
  sleep 0.1
done
hung || fail "no look at the lock began on the hung folder"
kill -TERM "$app"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$app" 2>/dev/null || fail "the program did not end within 10 s while a look at the hung folder went on"
echo "PASS"
