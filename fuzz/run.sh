#!/bin/sh
# Runs every fuzz target for a bounded time: FUZZ_SECONDS each (60 by default). New inputs
# grow a working corpus in the build folder; the seeds under fuzz/corpus/ are only read.
# A crash input is written to build-fuzz/artifacts/ and the run fails.
set -eu
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build=build-fuzz
status=0
mkdir -p "$build/artifacts"
for target in picture png svg decoder_protocol properties ribbon_file ribbon text; do
  work="$build/corpus/$target"
  log="$build/fuzz_$target.log"
  mkdir -p "$work"
  if "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$target-" "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
    result="no crash"
  else
    result="CRASH (see $log)"
    status=1
    tail -n 60 "$log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz_$target: ${runs:-?} executions in ${seconds} s, $result"
done
exit $status
