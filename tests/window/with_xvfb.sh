#!/bin/sh
# Runs a command on a private X server of its own and exits with the command's status (77,
# "skipped", when there is no Xvfb).
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed"
  exit 77
fi
dir=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
# -displayfd picks a free display and reports it once the server accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb_pid=$!
i=0
while [ ! -s "$dir/display" ]; do
  i=$((i + 1))
  if [ $i -gt 100 ]; then
    echo "Xvfb did not start"
    cat "$dir/xvfb.log"
    exit 1
  fi
  sleep 0.1
done
DISPLAY=":$(head -n1 "$dir/display")"
export DISPLAY
unset WAYLAND_DISPLAY
"$@"
