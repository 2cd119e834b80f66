#!/bin/bash
# The Windows tools under Wine against the Linux ones: for the demo and every golden fixture,
# the same dump and the same event lines after the same script, a PNG byte for byte the Linux
# one's, and that PNG within the golden tests' tolerance (6 per channel, for the rounding of
# other FreeType builds) of the committed golden where there is one.
#
#   same_output.sh SOURCE_DIR LINUX_BUILD WINE_RUN FORM1_EXE RIBBON_VIEW_EXE WORK_DIR
#
# Two fixtures draw in fallback faces, so only their events must match: script_thai's Thai comes
# from DirectWrite's choice of face, not fontconfig's, and its metrics move the layout (so it is
# on Windows too); script_marks' colour emoji has no face under Wine (Windows has one), which
# changes the width of its tooltip and its pixels.
# Exit 77 when the Linux build is not there to compare with.
set -u
source_dir=$1 linux=$2 wine_run=$3 form1_exe=$4 view_exe=$5 dir=$6

for tool in host/form1 host/ribbon-view tests/e2e/zel_e2e_frames; do
  [ -x "$linux/$tool" ] || { echo "SKIP: no Linux $tool in $linux (make build)"; exit 77; }
done
rm -rf "$dir" && mkdir -p "$dir" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A tab, a button, the pointer resting past the tooltip delay, a click there.
printf 'move 40 12\nclick 40 12\nmove 60 70\nwait 900\nclick 60 70\n' >"$dir/script.txt"

# run SIDE NAME PROGRAM [ARGS...]: the scripted run (dump, events) and a plain one (the PNG).
run() {
  local side=$1 name=$2
  shift 2
  "$@" --headless "$dir/$side-$name-scripted.png" --dump "$dir/$side-$name.json" --events \
    --script "$dir/script.txt" >"$dir/$side-$name.events" 2>"$dir/$side-$name.err" ||
    fail "$name: the $side scripted run failed: $(head -c 300 "$dir/$side-$name.err")"
  "$@" --headless "$dir/$side-$name.png" 2>>"$dir/$side-$name.err" ||
    fail "$name: the $side run failed"
}

compare() {
  local name=$1 golden=$2
  cmp -s "$dir/linux-$name.events" "$dir/windows-$name.events" ||
    fail "$name: the event lines differ"
  [ "$name" = script_thai ] || [ "$name" = script_marks ] && return
  cmp -s "$dir/linux-$name.json" "$dir/windows-$name.json" || fail "$name: the dumps differ"
  cmp -s "$dir/linux-$name.png" "$dir/windows-$name.png" || fail "$name: the PNGs differ"
  if [ -f "$golden" ]; then
    "$linux/tests/e2e/zel_e2e_frames" same "$dir/windows-$name.png" "$golden" 6 >/dev/null ||
      fail "$name: the PNG is not the golden $(basename "$golden")"
  fi
}

run linux form1 "$linux/host/form1"
run windows form1 "$wine_run" "$form1_exe"
compare form1 ""
for fixture in "$source_dir"/tests/golden/fixtures/*.json; do
  name=$(basename "$fixture" .json)
  run linux "$name" "$linux/host/ribbon-view" "$fixture"
  run windows "$name" "$wine_run" "$view_exe" "$fixture"
  # The ribbon goldens are these fixtures drawn as loaded (the states ones after a script).
  compare "$name" "$source_dir/tests/golden/ribbon_$name.png"
done

[ "$failures" -eq 0 ] || exit 1
echo "same output: form1 and $(ls "$source_dir"/tests/golden/fixtures/*.json | wc -l) fixtures"
