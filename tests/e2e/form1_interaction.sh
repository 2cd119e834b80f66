#!/bin/bash
# Drives the demo window as a user would: a click on the tab EMPRESA, the pointer resting on the
# button INGRESO (its hover frame must show), a click on INGRESO, then one on SALIDA. Checks
# that form1 --events prints exactly the three events, in order.
#
#   form1_interaction.sh headless FORM1 LOCATE FRAMES [GRAB]
#       the scenario as a --script of a headless run
#   form1_interaction.sh xvfb FORM1 LOCATE FRAMES GRAB
#       a real window on a private Xvfb, the real pointer moved by xdotool; GRAB (or "-" when
#       it could not be built) reads the window's pixels
#
# Positions come from a first headless run's dump, so nothing here knows the layout. Every
# step is bounded in time; exit 77 means the tools for a real display are missing.
#
# ZEL_E2E_SCALE (default 1) is the scale the real window opens at: the headless runs use it
# too. ZEL_E2E_QUIT says how the real window is closed at the end: "signal" (default; SDL turns
# SIGTERM into a quit request) or "alt-f4" (the key, for a Windows program under Wine, where a
# signal ends the process instead).
set -u
mode=$1
form1=$2
locate=$3
frames=$4
grab=${5:--}

logs="events err xvfb.log"
source "$(dirname "$0")/scratch.sh"
source "$(dirname "$0")/x_session.sh"

expected=$'TabClick\t1\tEMPRESA\nButtonClick\t0\tINGRESO\nButtonClick\t1\tSALIDA'
hover_wait_ms=1000  # past the tooltip delay, so both runs show the tooltip too
scale=${ZEL_E2E_SCALE:-1}
quit=${ZEL_E2E_QUIT:-signal}

# --- where the targets are: "X Y X0 Y0 X1 Y1" in client pixels
timeout 20 "$form1" --scale "$scale" --headless "$dir/rest.png" --dump "$dir/dump.json" \
  2>"$dir/err" ||
  fail "form1 --headless --dump"
locate_in_dump() { "$locate" "$dir/dump.json" "$1" "$2" "$scale"; }
tab=($(locate_in_dump tab EMPRESA)) || fail "no tab EMPRESA in the dump"
ingreso=($(locate_in_dump button INGRESO)) || fail "no button INGRESO in the dump"
salida=($(locate_in_dump button SALIDA)) || fail "no button SALIDA in the dump"

# The hover frame shows on INGRESO: the part of its hit area above the pointer (clear of the
# tooltip, which opens below it) differs from the resting frame.
check_hover_frame() {
  "$frames" differ "$1" "$dir/rest.png" "${ingreso[2]}" "${ingreso[3]}" "${ingreso[4]}" \
    "${ingreso[1]}" || fail "no hover frame on INGRESO in $(basename "$1")"
}

check_events() {
  [ "$(cat "$dir/events")" = "$expected" ] || fail "the events differ from the expected three"
  if grep -q 'error in an event handler' "$dir/err"; then fail "a handler failed"; fi
}

# The hovered frame as the headless window draws it after the same pointer path.
render_hover() {
  printf 'click %d %d\nmove %d %d\nwait %d\n' "${tab[0]}" "${tab[1]}" "${ingreso[0]}" \
    "${ingreso[1]}" "$hover_wait_ms" >"$dir/hover.script"
  timeout 20 "$form1" --scale "$scale" --headless "$dir/hover.png" --script "$dir/hover.script" \
    >/dev/null 2>>"$dir/err" || fail "form1 --headless --script (hover frame)"
}

run_headless() {
  cat >"$dir/scenario.script" <<EOF
click ${tab[0]} ${tab[1]}
move ${ingreso[0]} ${ingreso[1]}
shot $dir/hover.png
click ${ingreso[0]} ${ingreso[1]}
click ${salida[0]} ${salida[1]}
EOF
  timeout 20 "$form1" --scale "$scale" --headless "$dir/end.png" --script "$dir/scenario.script" \
    --events \
    >"$dir/events" 2>>"$dir/err" || fail "form1 --headless --script --events"
  check_events
  check_hover_frame "$dir/hover.png"
}

# --- the real window

# Waits until form1 has printed line $1 of the expected events.
wait_for_event() {
  local want i=0
  want=$(sed -n "$1p" <<<"$expected")
  until [ "$(sed -n "$1p" "$dir/events")" = "$want" ]; do
    i=$((i + 1))
    [ $i -gt 100 ] && fail "no line '$want' from form1"
    kill -0 "$form1_pid" 2>/dev/null || fail "form1 exited early"
    sleep 0.1
  done
}

# Closes the real window as its user would, so that form1 ends normally.
close_window() {
  case "$quit" in
    signal) kill -TERM "$form1_pid" ;;
    alt-f4) timeout 5 xdotool key alt+F4 || fail "xdotool key alt+F4" ;;
    *) fail "unknown way to close the window '$quit'" ;;
  esac
}

run_xvfb() {
  need_x_tools
  render_hover
  start_xvfb
  timeout 50 "$form1" --events >"$dir/events" 2>>"$dir/err" &
  form1_pid=$!
  pids+=($form1_pid)

  find_window '^Form1$'

  pointer_to "${tab[0]}" "${tab[1]}"
  click
  wait_for_event 1

  pointer_to "${ingreso[0]}" "${ingreso[1]}"
  sleep $((hover_wait_ms / 1000)).5
  if [ "$grab" = "-" ]; then
    echo "no window grabber was built: the hover frame is not checked on the real window"
  else
    timeout 10 "$grab" "$wid" "$dir/shot.png" || fail "reading the window's pixels"
    "$frames" same "$dir/shot.png" "$dir/hover.png" 8 ||
      fail "the real window differs from the headless frame of the same hover"
    check_hover_frame "$dir/shot.png"
  fi
  click
  wait_for_event 2

  pointer_to "${salida[0]}" "${salida[1]}"
  click
  wait_for_event 3

  close_window
  local i=0
  while kill -0 "$form1_pid" 2>/dev/null; do
    i=$((i + 1))
    [ $i -gt 100 ] && fail "form1 did not close"
    sleep 0.1
  done
  wait "$form1_pid" || fail "form1 exited with status $?"
  check_events
}

case "$mode" in
  headless) run_headless ;;
  xvfb) run_xvfb ;;
  *) fail "unknown mode '$mode'" ;;
esac
echo "form1 raised, in order:"
cat "$dir/events"
