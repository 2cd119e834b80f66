#!/bin/bash
# Start-up figures of the demo: `form1 --headless` run 20 times (median wall time and peak
# resident memory), and under Xvfb the time from process start to the first presented frame
# of the real window, beside a bare SDL2 program that opens a window of the same size and
# presents one frame the same way. Each window process exits right after its first present,
# so its lifetime is start to first frame plus the same short tear-down for both.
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

# Taken in turns, so that a change in the machine's load meets both alike.
"$form1" --exit-after-first-frame >/dev/null 2>&1
"$floor" >/dev/null 2>&1
for _ in $(seq "$runs"); do
  time_ms "$form1" --exit-after-first-frame >>"$dir/window"
  time_ms "$floor" >>"$dir/floor"
done
window_ms=$(median <"$dir/window")
floor_ms=$(median <"$dir/floor")
window_ratio=$(ratio "$window_ms" "$floor_ms")
printf 'window first frame  median %7.2f ms  (%d runs)   SDL2 floor %.2f ms  ratio %s (budget %s)  %s\n' \
  "$window_ms" "$runs" "$floor_ms" "$window_ratio" "$window_budget_ratio" \
  "$(verdict "$window_ratio" "$window_budget_ratio")"

# Whole or not at all: written beside its place, then renamed over it.
json=$build/startup.json
printf '{"runs": %d, "headless_ms": %s, "rss_mb": %s, "window_ms": {"1": %s}, "floor_ms": %s}\n' \
  "$runs" "$headless_ms" "$rss_mb" "$window_ms" "$floor_ms" >"$json.part" && mv "$json.part" "$json"
