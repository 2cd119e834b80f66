# What the real-window tests share: the tools check, a private X server (start_xvfb, from
# start_xvfb.sh), the window a program opens and the real pointer. Source it from a test that
# defines $dir (its scratch folder), the array pids (processes ended at exit) and fail MESSAGE.
. "$(dirname "${BASH_SOURCE[0]}")/start_xvfb.sh"

# Exits 77 (skipped) when the tools for a real display are missing.
need_x_tools() {
  if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
    echo "Xvfb or xdotool is not installed"
    exit 77
  fi
}

# Waits for the first visible window whose name matches the pattern $1 and sets wid to it and
# win_x, win_y to where its client area is on the screen.
find_window() {
  wid=$(timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -n1)
  [ -n "$wid" ] || fail "no window named '$1' appeared"
  local geometry
  geometry=$(timeout 5 xdotool getwindowgeometry --shell "$wid") || fail "window geometry"
  win_x=$(sed -n 's/^X=//p' <<<"$geometry")
  win_y=$(sed -n 's/^Y=//p' <<<"$geometry")
}

# The real pointer to client pixel ($1, $2) of the window find_window found.
pointer_to() {
  timeout 5 xdotool mousemove $((win_x + $1)) $((win_y + $2)) || fail "xdotool mousemove"
}

click() {
  timeout 5 xdotool click 1 || fail "xdotool click"
}
