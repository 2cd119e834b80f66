#!/bin/bash
# The SDL2 example application in a real window on a private Xvfb, driven with the real pointer
# and keys by xdotool: the pointer resting on the button Green shows its tooltip in the window,
# a click on it raises ButtonClick and paints the application's canvas green, a wider window
# takes a wider ribbon, and Alt then D (the KeyTip of the tab Draw) raises TabClick.
#
#   sdl2_app.sh APP FRAMES GRAB
#
# Positions come from the application's own --layout lines, so nothing here knows the layout.
# Every step is bounded in time; exit 77 means the tools for a real display are missing.
set -u
app=$1
frames=$2
grab=$3

logs="out err xvfb.log"
source "$(dirname "$0")/scratch.sh"
source "$(dirname "$0")/x_session.sh"

expected=$'ButtonClick\tgreen\tGreen\nTabClick\tdraw\tDraw'
green=46aa50

# Waits until the application has printed a line matching the pattern $1.
wait_for_line() {
  local i=0
  until grep -qP "$1" "$dir/out"; do
    i=$((i + 1))
    [ $i -gt 100 ] && fail "no line matching '$1' from the application"
    kill -0 "$app_pid" 2>/dev/null || fail "the application exited early"
    sleep 0.1
  done
}

# "X Y" of the last layout line for the button or tab $1 $2.
where() {
  grep -P "^$1\t$2\t" "$dir/out" | tail -n1 | cut -f3
}

shot() {
  timeout 10 "$grab" "$wid" "$dir/$1" || fail "reading the window's pixels"
}

pixel() {
  "$frames" pixel "$dir/$1" "$2" "$3" || fail "reading pixel ($2, $3) of $1"
}

check_tooltip() {
  pointer_to $(where button green)
  wait_for_line $'^Tooltip\tPaint the canvas Green\t'
  sleep 0.3
  local tip=($(grep -P '^Tooltip\t' "$dir/out" | tail -n1 | cut -f3 | tr , ' '))
  shot hover.png
  "$frames" differ "$dir/hover.png" "$dir/rest.png" "${tip[0]}" "${tip[1]}" \
    $((tip[0] + 60)) $((tip[1] + 12)) || fail "no tooltip drawn in the window"
}

check_click() {
  click
  wait_for_line $'^ButtonClick\tgreen\tGreen$'
  sleep 0.3
  shot clicked.png
  [ "$(pixel clicked.png 400 300)" = "$green" ] || fail "the canvas is not green after the click"
  timeout 5 xdotool getwindowname "$wid" | grep -q 'ButtonClick Green' ||
    fail "the title does not name the last event"
}

check_resize() {
  timeout 5 xdotool windowmove --sync "$wid" 0 0 || fail "xdotool windowmove"
  timeout 5 xdotool windowsize --sync "$wid" 1000 300 || fail "xdotool windowsize"
  wait_for_line $'^ribbon\t1000 116$'
  find_window '^sdl2-app'
  sleep 0.3
  shot wide.png
  # The panel's blank background runs to the new right edge.
  [ "$(pixel wide.png 980 60)" = "$(pixel wide.png 700 60)" ] ||
    fail "the ribbon does not reach the right edge of the wider window"
  [ "$(pixel wide.png 980 250)" = "$green" ] || fail "the canvas does not fill the wider window"
}

check_keys() {
  # No window manager gives the focus here: the keys go where the focus is set by hand.
  timeout 5 xdotool windowfocus --sync "$wid" || fail "xdotool windowfocus"
  sleep 0.3
  timeout 5 xdotool key --clearmodifiers Alt_L || fail "xdotool key Alt_L"
  timeout 5 xdotool key --clearmodifiers d || fail "xdotool key d"
  wait_for_line $'^TabClick\tdraw\tDraw$'
}

need_x_tools
start_xvfb
# A private X server has no graphics card: SDL's software renderer on a plain window surface is
# what draws there, rather than OpenGL emulated in software (whose driver also keeps buffers
# to the end, which LeakSanitizer reports).
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 timeout 50 "$app" --layout \
  >"$dir/out" 2>"$dir/err" &
app_pid=$!
pids+=($app_pid)
find_window '^sdl2-app$'
wait_for_line $'^ribbon\t800 116$'
pointer_to 400 300  # over the canvas, clear of the ribbon
sleep 0.3
shot rest.png

check_tooltip
check_click
check_resize
check_keys

# SDL turns SIGTERM into a quit request: the window closes and the loop ends.
kill -TERM "$app_pid"
i=0
while kill -0 "$app_pid" 2>/dev/null; do
  i=$((i + 1))
  [ $i -gt 100 ] && fail "the application did not close"
  sleep 0.1
done
wait "$app_pid"
status=$?
[ $status -eq 0 ] || [ $status -eq 143 ] || fail "the application exited with status $status"
events=$(grep -P '^(TabClick|CatClick|ButtonClick)\t' "$dir/out")
[ "$events" = "$expected" ] || fail "the events differ from the expected two"
echo "sdl2-app raised, in order:"
echo "$events"
