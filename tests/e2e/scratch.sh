# What every real-window test script starts with: a scratch folder ($dir) removed at exit with
# the processes listed in the array pids, and fail MESSAGE, which prints the logs of $dir that
# the test names in $logs (words) and exits 1. Source it after setting logs.
dir=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $1"
  for f in $logs; do
    if [ -s "$dir/$f" ]; then
      echo "--- $f"
      cat "$dir/$f"
    fi
  done
  exit 1
}
