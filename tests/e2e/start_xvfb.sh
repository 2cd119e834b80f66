# Sourced by the real-window tests: start_xvfb starts a private X server on a free display
# and exports DISPLAY. Needs $dir (a scratch directory), the array pids (what the test kills
# at its end) and fail MESSAGE from the caller. ZEL_XVFB_SCREEN sets the screen's size and depth
# (a window at 2x needs more room than the default).
start_xvfb() {
  # -displayfd picks a free display and reports it once the server accepts connections.
  Xvfb -displayfd 3 -screen 0 "${ZEL_XVFB_SCREEN:-1024x768x24}" -nolisten tcp \
    3>"$dir/display" 2>"$dir/xvfb.log" &
  pids+=($!)
  local i=0
  while [ ! -s "$dir/display" ]; do
    i=$((i + 1))
    [ $i -gt 100 ] && fail "Xvfb did not start"
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$dir/display")"
}
