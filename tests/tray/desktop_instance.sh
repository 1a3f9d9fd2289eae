#!/usr/bin/env bash
# One copy of the real program per data folder, on a virtual screen with a
# window manager, in the ways a second copy slipped through:
#   users: a shared data folder (mode 1777); a copy started by another user
#          is refused with "Malvorin Warning". Once the first copy ended,
#          the other user's copy starts on the lock file the first made
#          (readable by all), and a copy of the first user is then refused.
#          Needs root (to make and become the other user); else skipped.
#   lock:  the lock file is removed while the first copy runs (a cleaner of
#          hidden files): the copy takes it back, and a copy started then is
#          refused.
# Exit 77 (skipped) when a needed tool is missing.
set -u
prog=$1
mode=$2
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool xwininfo

fail() { echo "FAIL: $*"; [ -f "$work/app.log" ] && tail -20 "$work/app.log"; exit 1; }

other=malvorin-other
if [ "$mode" = users ]; then
  [ "$(id -u)" = 0 ] || { echo "skipped: another user needs root"; exit 77; }
  desktop_need runuser useradd
  id "$other" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$other" \
    || { echo "skipped: cannot make user $other"; exit 77; }
  # The other user must reach the program: a copy in the open work folder
  # when the build folder is closed to others.
  chmod 755 "$work"
  if ! runuser -u "$other" -- test -x "$prog"; then
    mkdir -m 755 "$work/bin"
    cp "$prog" "$work/bin/malvorin"
    prog=$work/bin/malvorin
  fi
fi

desktop_start 1280x1024
# The shared folder, as a group or a team keeps one.
shared=$work/shared
mkdir -m 1777 "$shared"

# start_first: the first copy on the shared folder, as this user.
mkdir -m 700 "$work/run1"
start_first() {
  mkdir -p "$work/home"
  HOME="$work/home" MALVORIN_HOME="$shared" XDG_RUNTIME_DIR="$work/run1" "$prog" >"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
  wait_for '^Malvorin$' >/dev/null || fail "hub not shown"
}

# refused CMD...: the command starts a second copy; it must show "Malvorin
# Warning", end after OK, and leave the first copy running.
refused() {
  "$@" >"$work/second.log" 2>&1 &
  local second=$!
  pids+=($second)
  refused_copy "$second" || { cat "$work/second.log"; fail "not refused, or did not end: $*"; }
  kill -0 "$app" 2>/dev/null || fail "the first copy ended"
}

case "$mode" in
users)
  start_first
  mkdir -m 700 "$work/other-home" "$work/other-run"
  chown "$other" "$work/other-home" "$work/other-run"
  as_other() {
    runuser -u "$other" -- env DISPLAY="$DISPLAY" HOME="$work/other-home" MALVORIN_HOME="$shared" \
      XDG_RUNTIME_DIR="$work/other-run" "$prog"
  }
  refused as_other
  echo "ok: a copy of another user on the shared folder was refused"
  # Even with a closed umask the lock file stays readable by the others.
  [ -n "$(find "$shared/.malvorin.lock" -perm -044)" ] || fail "the lock file is not readable by others"
  echo "ok: the lock file is readable by others"
  # The first copy ends; the other user's copy now starts, on that file.
  kill "$app"
  for _ in $(seq 600); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "the first copy did not end"
  wait_gone '^Malvorin$' || fail "the first copy's hub stayed"
  as_other >"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
  wait_for '^Malvorin$' >/dev/null || fail "the other user's copy did not start after the first ended"
  echo "ok: the other user's copy started once the first had ended"
  first_user() { HOME="$work/home" MALVORIN_HOME="$shared" XDG_RUNTIME_DIR="$work/run1" "$prog"; }
  refused first_user
  echo "ok: a copy of the first user was refused while the other user's runs"
  ;;
lock)
  start_first
  lock=$shared/.malvorin.lock
  [ -e "$lock" ] || fail "no lock file in the data folder"
  old=$(stat -c %i "$lock")
  rm -f "$lock"
  # The running copy makes and locks it again within its check.
  for _ in $(seq 600); do [ -e "$lock" ] && break; sleep 0.1; done
  [ -e "$lock" ] || fail "the running copy did not take the lock back"
  echo "ok: the lock file was made again (inode $old -> $(stat -c %i "$lock"))"
  second() { HOME="$work/home" MALVORIN_HOME="$shared" XDG_RUNTIME_DIR="$work/run2" "$prog"; }
  mkdir -m 700 "$work/run2"
  refused second
  echo "ok: a copy started after the lock file was removed was refused"
  ;;
*) fail "unknown mode $mode" ;;
esac
echo "PASS"
