#!/bin/sh
# The committed skin art and demo icons are exactly what the generator draws now, so a change
# to the drawing or to the catalogue's colours cannot land without the files it implies.
#   art_is_fresh.sh GENERATOR SOURCE_DIR
set -eu
generator=$1
source_dir=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$generator" --skins "$out/skins" --dark "$out/dark" --icons "$out/icons"
status=0
diff -r "$out/skins" "$source_dir/skins/art" || status=1
diff -r "$out/dark" "$source_dir/skins/art_dark" || status=1
diff -r "$out/icons" "$source_dir/host/icons" || status=1
if [ "$status" -ne 0 ]; then
  echo "The committed art differs from a fresh run: run 'make art' and commit the result." >&2
fi
exit "$status"
