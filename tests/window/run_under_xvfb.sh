#!/bin/sh
# Starts a private X server, opens the probe window on it and drives it with a real pointer
# through xdotool: a move over the label, then a click, which must close the window. Then
# runs a script in the real window, which the real pointer must not disturb.
set -u
probe=$1

if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
  echo "Xvfb or xdotool is not installed"
  exit 77
fi

dir=$(mktemp -d)
xvfb_pid=""
probe_pid=""
cleanup() {
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $1"
  echo "--- probe output"; cat "$dir/out" 2>/dev/null
  echo "--- Xvfb log"; cat "$dir/xvfb.log" 2>/dev/null
  exit 1
}

# -displayfd picks a free display and reports it once the server accepts connections.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb_pid=$!
i=0
while [ ! -s "$dir/display" ]; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "Xvfb did not start"
  sleep 0.1
done
DISPLAY=":$(head -n1 "$dir/display")"
export DISPLAY

timeout 30 "$probe" >"$dir/out" 2>&1 &
probe_pid=$!
i=0
until grep -q '^presented$' "$dir/out"; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "no frame was presented"
  kill -0 "$probe_pid" 2>/dev/null || fail "the probe exited early"
  sleep 0.1
done

wid=$(timeout 10 xdotool search --sync --name '^ZelWindowProbe$' | head -n1)
[ -n "$wid" ] || fail "the window was not found by its caption"
xdotool mousemove --window "$wid" 30 30 || fail "xdotool mousemove"
i=0
until grep -q '^move 30 30$' "$dir/out"; do
  i=$((i + 1)); [ $i -gt 50 ] && fail "the pointer move did not reach the label"
  sleep 0.1
done
xdotool mousemove --window "$wid" 60 40 click 1 || fail "xdotool click"
wait "$probe_pid"
status=$?
probe_pid=""
[ $status -eq 0 ] || fail "the probe exited with $status"
grep -q '^click$' "$dir/out" || fail "the click did not reach the label"
grep -q '^closed$' "$dir/out" || fail "Run() did not return after Close()"
cat "$dir/out"

# A scripted run must see only its own input: the real pointer moves over the label while
# the script waits.
printf 'move 25 25\nwait 1500\nshot %s\nclick 26 26\n' "$dir/shot.png" >"$dir/script"
timeout 30 "$probe" "$dir/script" >"$dir/out" 2>&1 &
probe_pid=$!
i=0
until grep -q '^presented$' "$dir/out"; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "the scripted run presented no frame"
  sleep 0.1
done
wid=$(timeout 10 xdotool search --sync --name '^ZelWindowProbe$' | head -n1)
xdotool mousemove --window "$wid" 70 45 mousemove --window "$wid" 60 40 || fail "xdotool"
wait "$probe_pid"
status=$?
probe_pid=""
[ $status -eq 0 ] || fail "the scripted run exited with $status"
grep -q '^move 25 25$' "$dir/out" || fail "the scripted move did not arrive"
grep -q '^click$' "$dir/out" || fail "the scripted click did not arrive"
grep -Eq '^move (70 45|60 40)$' "$dir/out" && fail "the real pointer leaked into the scripted run"
[ -s "$dir/shot.png" ] || fail "the scripted shot was not written"
cat "$dir/out"
echo "2 passed, 0 failed"
