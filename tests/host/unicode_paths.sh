#!/bin/bash
# The Windows tools with "Ñ", "ü" and CJK in every path they read or write: the ribbon file, its
# icon, the script, the design, the PNG and the dump. A write the tools refuse (over their own
# input) keeps the old file whole, and no pending or temporary file is left behind.
#
#   unicode_paths.sh SOURCE_DIR WINE_RUN FORM1_EXE RIBBON_VIEW_EXE WORK_DIR WINE_PREFIX
set -u
source_dir=$1 wine_run=$2 form1_exe=$3 view_exe=$4 work=$5 wine_prefix=$6
dir="$work/Ñü 漢字"
rm -rf "$work" && mkdir -p "$dir/icônes ü" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cp "$source_dir/tests/host/fixtures/icons/leaf.png" "$dir/icônes ü/hoja ñ 葉.png"
cat >"$dir/cinta Ñ.json" <<'JSON'
{"tabs": [{"id": "t", "caption": "Ñandú"}],
 "categories": [{"id": "c", "tab": "t", "caption": "Über"}],
 "buttons": [{"id": "b", "category": "c", "caption": "漢字", "icon": "icônes ü/hoja ñ 葉.png"}]}
JSON
printf 'click 30 10\n' >"$dir/guion ü.txt"
cp "$source_dir/host/form1.design.json" "$dir/diseño 設計.json"

lrp_before=$(find "$wine_prefix"/drive_c/users/*/Temp -maxdepth 1 -name 'LRP*' 2>/dev/null)

# Each output as a PNG, a JSON dump or a line of events, non-empty.
"$wine_run" "$view_exe" "$dir/cinta Ñ.json" --headless "$dir/salida 出力.png" \
  --dump "$dir/volcado ü.json" --script "$dir/guion ü.txt" --events \
  >"$dir/eventos.txt" 2>"$work/view.err" || fail "ribbon-view: $(head -c 300 "$work/view.err")"
[ -s "$work/view.err" ] && fail "ribbon-view warned: $(head -c 300 "$work/view.err")"
"$wine_run" "$form1_exe" --design "$dir/diseño 設計.json" --headless "$dir/form1 Ñ.png" \
  --dump "$dir/form1 ü.json" 2>"$work/form1.err" || fail "form1: $(head -c 300 "$work/form1.err")"
for out in "salida 出力.png" "form1 Ñ.png"; do
  [ "$(head -c 4 "$dir/$out" | tail -c 3)" = PNG ] || fail "$out is no PNG"
done
for out in "volcado ü.json" "form1 ü.json"; do
  grep -q '"families"' "$dir/$out" || fail "$out is no dump"
done
grep -q 'Ñandú' "$dir/volcado ü.json" || fail "the dump lost the captions' characters"

# A refused write over the ribbon file itself leaves it as it was.
cp "$dir/cinta Ñ.json" "$work/before.json"
if "$wine_run" "$view_exe" "$dir/cinta Ñ.json" --dump "$dir/cinta Ñ.json" 2>/dev/null; then
  fail "a dump over its own input was written"
fi
cmp -s "$dir/cinta Ñ.json" "$work/before.json" || fail "the refused write changed its input"

# Nothing pending beside the outputs, no skin picture left in the temporary folder.
left=$(find "$dir" -name '*.~zel*' -o -name '*.tmp')
[ -z "$left" ] || fail "pending files left: $left"
lrp_files() { find "$wine_prefix"/drive_c/users/*/Temp -maxdepth 1 -name 'LRP*' 2>/dev/null; }
[ "$(lrp_files)" = "$lrp_before" ] || fail "temporary files left: $(lrp_files)"

[ "$failures" -eq 0 ] || exit 1
echo "every path with Ñ, ü and CJK read and written"
