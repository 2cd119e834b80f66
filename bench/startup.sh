#!/bin/bash
# Start-up figures of the demo: `form1 --headless` run 20 times (median wall time and peak
# resident memory), and under Xvfb the time from process start to the first presented frame
# of the real window, beside a bare SDL2 program that opens a window of the same size and
# presents one frame the same way, at 1x and at 2x; the 1x window once more with an
# accessibility bus on a private session bus, as on a desktop where assistive technology may
# listen. Each window process exits right after its first present, so its lifetime is start
# to first frame plus the same short tear-down for both.
#
#   bench/startup.sh            # uses build/ (make build first)
#   BUILD_DIR=other bench/startup.sh
#   RUNS=50 bench/startup.sh
#
# The medians are also written to $BUILD_DIR/startup.json, which bench/growth_chart.py plots.
set -u
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
runs=${RUNS:-20}
form1=$build/host/form1
floor=$build/bench/zel_sdl_floor

# The budgets, from the peer's measured figures on this kind of machine.
headless_budget_ms=36.6  # 1/5 of the peer's whole process (183 ms)
rss_budget_mb=31.7       # 1/3 of the peer's peak (95 MB)
window_budget_ratio=1.2  # against the bare SDL2 floor
a11y_budget_ms=5         # what an accessibility bus on the session may add to the first frame

for program in "$form1" "$floor"; do
  if [ ! -x "$program" ]; then
    echo "startup.sh: $program is missing; build first (make build)" >&2
    exit 1
  fi
done
if [ ! -x /usr/bin/time ]; then
  echo "startup.sh: /usr/bin/time is missing (Debian package time)" >&2
  exit 1
fi

dir=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
verdict() { awk -v r="$1" -v limit="$2" 'BEGIN {print (r <= limit) ? "within budget" : "OVER BUDGET"}'; }

# Wall time of one run in milliseconds, taken by the shell itself (no extra process). A run
# that fails is reported and left out of the median.
time_ms() {
  local start=$EPOCHREALTIME
  if ! "$@" >/dev/null 2>&1; then
    echo "startup.sh: a run of '$*' failed; left out" >&2
    return 1
  fi
  local end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN {printf "%.3f\n", (b - a) * 1000}'
}

# The first run of each program warms the page cache and fontconfig's cache; it is not kept.
measure() {
  "$@" >/dev/null 2>&1
  for _ in $(seq "$runs"); do time_ms "$@"; done | median
}

# --- headless
png=$dir/form1.png
headless_ms=$(measure "$form1" --headless "$png")
for _ in $(seq "$runs"); do
  /usr/bin/time -v "$form1" --headless "$png" 2>&1 >/dev/null |
    awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2 / 1024}'
done >"$dir/rss"
rss_mb=$(median <"$dir/rss")
rss_max_mb=$(sort -g "$dir/rss" | tail -n1)

headless_ratio=$(ratio "$headless_ms" "$headless_budget_ms")
rss_ratio=$(ratio "$rss_mb" "$rss_budget_mb")
printf 'headless start-up   median %7.2f ms  (%d runs)   budget %5.1f ms  ratio %s  %s\n' \
  "$headless_ms" "$runs" "$headless_budget_ms" "$headless_ratio" \
  "$(verdict "$headless_ratio" 1)"
printf 'headless peak RSS   median %7.2f MB  (max %.2f)  budget %5.1f MB  ratio %s  %s\n' \
  "$rss_mb" "$rss_max_mb" "$rss_budget_mb" "$rss_ratio" "$(verdict "$rss_ratio" 1)"

# --- real window, under a private X server unless one is given
if [ -z "${DISPLAY:-}" ]; then
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "startup.sh: no DISPLAY and no Xvfb; window figures skipped" >&2
    exit 0
  fi
  # -displayfd picks a free display and reports it once the server accepts connections.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$dir/display" ]; then
    echo "startup.sh: Xvfb did not start" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n1 "$dir/display")"
fi

# Window first frame against the floor, taken in turns so that a change in the machine's
# load meets both alike. $1 names the case in the report and in startup.json; the rest are
# form1's extra arguments, then "--", then the floor's (its window size).
window_vs_floor() {
  local label=$1
  shift
  local form1_args=() floor_args=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do form1_args+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  floor_args=("$@")
  local file=$dir/window.$RANDOM
  "$form1" --exit-after-first-frame "${form1_args[@]}" >/dev/null 2>&1
  "$floor" "${floor_args[@]}" >/dev/null 2>&1
  for _ in $(seq "$runs"); do
    time_ms "$form1" --exit-after-first-frame "${form1_args[@]}" >>"$file.window"
    time_ms "$floor" "${floor_args[@]}" >>"$file.floor"
  done
  local window_ms floor_ms window_ratio
  window_ms=$(median <"$file.window")
  floor_ms=$(median <"$file.floor")
  window_ratio=$(ratio "$window_ms" "$floor_ms")
  printf 'window first frame  median %7.2f ms  (%d runs)   SDL2 floor %.2f ms  ratio %s (budget %s)  %s  [%s]\n' \
    "$window_ms" "$runs" "$floor_ms" "$window_ratio" "$window_budget_ratio" \
    "$(verdict "$window_ratio" "$window_budget_ratio")" "$label"
  window_json+="${window_json:+, }\"$label\": $window_ms"
  last_window_ms=$window_ms
  floor_json+="${floor_json:+, }\"$label\": $floor_ms"
}

window_json=""
floor_json=""
# With no bus in the environment, whatever session this runs in: the case of a machine without
# one, which the run with a private accessibility bus below is compared with.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
window_vs_floor "1x"
window_1x_ms=$last_window_ms
# At twice the density: the demo's denser skins and icons, four times the pixels, against a
# bare window of the same size.
window_vs_floor "2x" --scale 2 -- 1270 404

# The same with an accessibility bus on the session, as on a desktop where assistive
# technology may listen: a private session bus with the accessibility bus launched on it.
if command -v dbus-daemon >/dev/null 2>&1 && command -v dbus-send >/dev/null 2>&1 &&
  [ -x /usr/libexec/at-spi-bus-launcher ]; then
  dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 >"$dir/dbus"
  dbus_pid=$(sed -n 2p "$dir/dbus")
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$dir/dbus")
  export DBUS_SESSION_BUS_ADDRESS
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher_pid=$!
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  window_vs_floor "1x+bus"
  a11y_added=$(awk -v a="$last_window_ms" -v b="$window_1x_ms" 'BEGIN {printf "%.2f", a - b}')
  printf 'accessibility bus   adds    %7.2f ms to the first frame   budget %5.1f ms  %s\n' \
    "$a11y_added" "$a11y_budget_ms" "$(verdict "$a11y_added" "$a11y_budget_ms")"
  kill "$launcher_pid" "$dbus_pid" 2>/dev/null
  unset DBUS_SESSION_BUS_ADDRESS
else
  echo "startup.sh: no dbus-daemon, dbus-send or at-spi-bus-launcher; the run with an" \
    "accessibility bus is skipped (Debian packages dbus and at-spi2-core)" >&2
fi

# Whole or not at all: written beside its place, then renamed over it.
json=$build/startup.json
printf '{"runs": %d, "headless_ms": %s, "rss_mb": %s, "window_ms": {%s}, "floor_ms": {%s}}\n' \
  "$runs" "$headless_ms" "$rss_mb" "$window_json" "$floor_json" >"$json.part" &&
  mv "$json.part" "$json"
