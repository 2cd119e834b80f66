#!/bin/sh
# form1 --headless under valgrind's memory checker, driven by a pointer script. Exits 77 (the
# test's skip code) when valgrind is not installed.
#   run_valgrind.sh FORM1 SCRIPT SUPPRESSIONS WORK_DIR
set -eu
form1=$1 script=$2 suppressions=$3 work=$4
if ! command -v valgrind >/dev/null 2>&1; then
  echo "valgrind is not installed; skipped"
  exit 77
fi
mkdir -p "$work"
cd "$work"
export TMPDIR="$work"
valgrind --error-exitcode=1 --leak-check=full --show-leak-kinds=definite,indirect,possible \
  --errors-for-leak-kinds=definite,indirect,possible --track-origins=yes \
  --suppressions="$suppressions" \
  "$form1" --headless "$work/form1.png" --script "$script" --events >"$work/events.txt"
# The clicks must have reached the host: the tab twice and the buttons three times.
grep -c "TabClick" "$work/events.txt" | grep -qx 2 || { cat "$work/events.txt"; exit 1; }
grep -c "ButtonClick" "$work/events.txt" | grep -qx 3 || { cat "$work/events.txt"; exit 1; }
if ls "$work"/LRP* >/dev/null 2>&1; then
  echo "temporary files left behind:" "$work"/LRP*
  exit 1
fi
