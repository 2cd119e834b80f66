#!/bin/bash
# The demo window by keyboard alone: Alt shows the KeyTips, E (the tab EMPRESA) and I (the
# button INGRESO) click them; F10, Down, Right and Return reach and click SALIDA; Alt, E and
# two Escapes back out raising nothing. Checks that form1 --events prints exactly the three
# events, in order.
#
#   form1_keyboard.sh headless FORM1    the keys as a --script of a headless run
#   form1_keyboard.sh xvfb FORM1        a real window on a private Xvfb, real key presses
#                                       sent by xdotool
#
# Every step is bounded in time; exit 77 means the tools for a real display are missing.
set -u
mode=$1
form1=$2

logs="events err xvfb.log"
source "$(dirname "$0")/scratch.sh"
source "$(dirname "$0")/x_session.sh"

expected=$'TabClick\t1\tEMPRESA\nButtonClick\t0\tINGRESO\nButtonClick\t1\tSALIDA'
# One line per key as scripts name them; groups end where an event is awaited.
keys_tab=(Alt E)
keys_ingreso=(I)
keys_salida=(F10 Down Right Return)
keys_back_out=(Alt E Escape Escape Escape)

check_events() {
  [ "$(cat "$dir/events")" = "$expected" ] || fail "the events differ from the expected three"
  if grep -q 'error in an event handler' "$dir/err"; then fail "a handler failed"; fi
}

run_headless() {
  for k in "${keys_tab[@]}" "${keys_ingreso[@]}" "${keys_salida[@]}"; do echo "key $k"; done \
    >"$dir/keys.script"
  timeout 20 "$form1" --headless "$dir/end.png" --script "$dir/keys.script" --events \
    >"$dir/events" 2>>"$dir/err" || fail "form1 --headless --script --events"
  check_events
  # Backing out raises nothing more and leaves keyboard access.
  for k in "${keys_back_out[@]}"; do echo "key $k"; done >"$dir/back.script"
  timeout 20 "$form1" --headless "$dir/back.png" --script "$dir/back.script" --events \
    --dump "$dir/back.json" >"$dir/back.events" 2>>"$dir/err" || fail "form1 (backing out)"
  [ "$(cat "$dir/back.events")" = $'TabClick\t1\tEMPRESA' ] || fail "backing out raised more"
  grep -q '"mode": "none"' "$dir/back.json" || fail "keyboard access still on after Escape"
}

# --- the real window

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

# X key names of the script names used here.
press() {
  local k
  for k in "$@"; do
    case "$k" in
      Alt) k=Alt_L ;;
      Down | Right | Return | Escape | F10) ;;
      *) k=${k,,} ;;
    esac
    timeout 5 xdotool key --clearmodifiers "$k" || fail "xdotool key $k"
  done
}

run_xvfb() {
  need_x_tools
  start_xvfb
  timeout 50 "$form1" --events >"$dir/events" 2>>"$dir/err" &
  form1_pid=$!
  pids+=($form1_pid)
  find_window '^Form1$'
  # No window manager gives the focus here: the keys go where the focus is set by hand.
  timeout 5 xdotool windowfocus --sync "$wid" || fail "xdotool windowfocus"
  sleep 0.3

  press "${keys_tab[@]}"
  wait_for_event 1
  press "${keys_ingreso[@]}"
  wait_for_event 2
  press "${keys_salida[@]}"
  wait_for_event 3

  # SDL turns SIGTERM into a quit request; a loaded machine may deliver it before SDL's own
  # handler is in place, and the default end by the signal (143) is as good an end here: the
  # events, checked next, are what this test is about.
  kill -TERM "$form1_pid"
  local i=0
  while kill -0 "$form1_pid" 2>/dev/null; do
    i=$((i + 1))
    [ $i -gt 100 ] && fail "form1 did not close"
    sleep 0.1
  done
  wait "$form1_pid"
  local status=$?
  [ $status -eq 0 ] || [ $status -eq 143 ] || fail "form1 exited with status $status"
  check_events
}

case "$mode" in
  headless) run_headless ;;
  xvfb) run_xvfb ;;
  *) fail "unknown mode '$mode'" ;;
esac
echo "form1 raised, in order:"
cat "$dir/events"
