#!/bin/bash
# The tools as a screen reader meets them, over a private accessibility bus.
#
#   a11y_atspi.sh walk FORM1 RIBBON_VIEW RIBBON_FILE
#       form1 and ribbon-view on a private Xvfb, a private session bus and the accessibility
#       bus on it; the AT-SPI client in a11y_client.py walks the demo's tree, clicks SALIDA,
#       follows the keyboard focus, and clicks the third tab of RIBBON_FILE (three tabs)
#   a11y_atspi.sh no-bus FORM1
#       form1 with no session bus, then on a session bus with no accessibility bus: it opens
#       its window and starts neither bus
#
# Runs itself again under dbus-run-session with a private XDG_RUNTIME_DIR. Every step is
# bounded in time; exit 77 means a tool for the test is missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
mode=$1

if [ -z "${ZEL_A11Y_INNER:-}" ]; then
  for tool in Xvfb xdotool xprop dbus-run-session dbus-send; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "$tool is not installed"
      exit 77
    fi
  done
  if [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
    ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "at-spi2-core or python3-pyatspi is not installed"
    exit 77
  fi
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  XDG_RUNTIME_DIR=$runtime ZEL_A11Y_INNER=1 timeout 100 dbus-run-session -- bash "$0" "$@"
  status=$?
  rm -rf "$runtime"
  exit $status
fi

logs="events err launcher.log xvfb.log"
source "$(dirname "$0")/scratch.sh"
. "$here/start_xvfb.sh"

a11y_bus_owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

start_a11y_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$dir/launcher.log" 2>&1 &
  pids+=($!)
  local i=0
  # Asked without activation, which would start a second launcher while the first comes up.
  until a11y_bus_owned; do
    i=$((i + 1))
    [ $i -gt 100 ] && fail "the accessibility bus did not start"
    sleep 0.1
  done
}

# Starts a program in the background with its events in $dir/events; sets $program_pid.
start_program() {
  : >"$dir/events"
  timeout 60 "$@" --events >"$dir/events" 2>>"$dir/err" &
  program_pid=$!
  pids+=($program_pid)
}

# SDL turns SIGTERM into a quit request; one delivered before SDL's handler is in place ends
# the program by the signal (143), as good an end here.
stop_program() {
  kill -TERM "$program_pid"
  wait "$program_pid"
  local status=$?
  [ $status -eq 0 ] || [ $status -eq 143 ] || fail "$1 exited with status $status"
  if grep -q 'error in an event handler' "$dir/err"; then fail "a handler failed"; fi
}

client() {
  timeout 60 /usr/bin/python3 "$here/a11y_client.py" "$@" || fail "the AT-SPI client: $*"
}

run_walk() {
  local form1=$1 ribbon_view=$2 ribbon_file=$3
  start_xvfb
  start_a11y_bus
  start_program "$form1"
  client form1 "$dir/events"
  stop_program form1
  start_program "$ribbon_view" "$ribbon_file"
  client ribbon-view "$dir/events" "ribbon-view - $ribbon_file"
  stop_program ribbon-view
}

# Nothing of either bus may come up for the accessibility bridge: no session bus autolaunched
# (dbus-launch runs no more often than with the bridge turned off: the window system library
# tries a session bus of its own for its screensaver support), no accessibility bus (its
# address would be on the X root window, and its name on the session bus).
run_no_bus() {
  local form1=$1
  start_xvfb
  # Both GLib's and libdbus's autolaunch run the dbus-launch found on the PATH.
  mkdir "$dir/bin"
  printf '#!/bin/sh\necho "$*" >>"%s/launched.$ZEL_RUN"\nexit 1\n' "$dir" >"$dir/bin/dbus-launch"
  chmod +x "$dir/bin/dbus-launch"
  local run
  for run in off on; do
    : >"$dir/launched.$run"
    local off=()
    [ $run = off ] && off=(NO_AT_BRIDGE=1)
    PATH=$dir/bin:$PATH ZEL_RUN=$run timeout 20 env -u DBUS_SESSION_BUS_ADDRESS \
      -u AT_SPI_BUS_ADDRESS "${off[@]}" "$form1" --exit-after-first-frame 2>>"$dir/err" ||
      fail "form1 with no session bus (bridge $run)"
  done
  [ "$(wc -l <"$dir/launched.on")" -le "$(wc -l <"$dir/launched.off")" ] ||
    fail "the accessibility bridge ran dbus-launch"
  xprop -root >"$dir/root" || fail "xprop -root"
  grep -q '^AT_SPI_BUS' "$dir/root" && fail "an accessibility bus was started"
  a11y_bus_owned && fail "the accessibility bus is up before the test"
  timeout 20 "$form1" --exit-after-first-frame 2>>"$dir/err" ||
    fail "form1 on a session bus with no accessibility bus"
  a11y_bus_owned && fail "form1 started the accessibility bus"
  return 0
}

case "$mode" in
  walk) run_walk "$2" "$3" "$4" ;;
  no-bus) run_no_bus "$2" ;;
  *) fail "unknown mode '$mode'" ;;
esac
echo "PASS"
