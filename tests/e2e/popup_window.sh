#!/bin/bash
# A split button's menu in the real window: a click on its lower part opens the menu as a
# window of its own (a borderless popup-menu window beside the ribbon's), and a click on an
# item there raises MenuItemClick, which ribbon-view --events prints.
#
#   popup_window.sh RIBBON_VIEW LOCATE
#
# Where the button and the menu's items are comes from a headless run's dump; every step is
# bounded in time; exit 77 means the tools for a real display are missing.
set -u
ribbon_view=$1
locate=$2

logs="events err xvfb.log"
source "$(dirname "$0")/scratch.sh"
source "$(dirname "$0")/x_session.sh"
need_x_tools
for tool in python3 xwininfo; do
  command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done

cat >"$dir/menu.json" <<'EOF_RIBBON'
{
  "tabs": [{"id": "home", "caption": "Home"}],
  "categories": [{"id": "edit", "tab": "home", "caption": "Editing"}],
  "buttons": [
    {"id": "find", "category": "edit", "caption": "Find", "icon": 6, "more": true,
     "split": true, "menu": [{"id": "next", "caption": "Find Next"},
                             {"id": "all", "caption": "Find All"}]}
  ]
}
EOF_RIBBON

# --- where things are, in client pixels: the lower part of Find, then the item "all" in the
# menu's own pixels and the menu's size
timeout 20 "$ribbon_view" "$dir/menu.json" --headless "$dir/rest.png" --dump "$dir/rest.json" \
  2>"$dir/err" || fail "ribbon-view --headless --dump"
find=($("$locate" "$dir/rest.json" button Find)) || fail "no button Find in the dump"
lower=("${find[0]}" $((find[5] - 3)))
printf 'click %d %d\n' "${lower[@]}" >"$dir/open.script"
timeout 20 "$ribbon_view" "$dir/menu.json" --headless "$dir/open.png" --script "$dir/open.script" \
  --dump "$dir/open.json" >/dev/null 2>>"$dir/err" || fail "ribbon-view --script (open)"
menu=($(python3 - "$dir/open.json" <<'EOF_PY'
import json, sys
popup = json.load(open(sys.argv[1]))["popups"][0]
left, top, width, height = popup["rect"]
item = next(i for i in popup["items"] if i["id"] == "all")
x, y, w, h = item["rect"]
# The item's centre in the popup's pixels, and the popup's size.
print(int((x + w / 2 - left) / 15), int((y + h / 2 - top) / 15), int(width / 15), int(height / 15))
EOF_PY
)) || fail "no open menu in the dump"

# --- the real window
start_xvfb
timeout 50 "$ribbon_view" "$dir/menu.json" --events >"$dir/events" 2>>"$dir/err" &
view_pid=$!
pids+=($view_pid)
find_window '^ribbon-view - '
main=$wid
pointer_to "${lower[@]}"
click

# The popup is a top-level window of the same program (its class), other than the ribbon's,
# as large as the menu: "ID NAME: ("ribbon-view" "ribbon-view")  WxH+X+Y  +X+Y".
popup=""
for _ in $(seq 50); do
  line=$(xwininfo -root -children 2>/dev/null | grep -F '("ribbon-view" "ribbon-view")' |
    grep -v "^ *$(printf '0x%x' "$main") " | grep -E " ${menu[2]}x${menu[3]}\+" | head -n1)
  if [ -n "$line" ]; then
    popup=$(awk '{print $1}' <<<"$line")
    popup_x=$(sed -E 's/.* [0-9]+x[0-9]+\+(-?[0-9]+)\+(-?[0-9]+) .*/\1/' <<<"$line")
    popup_y=$(sed -E 's/.* [0-9]+x[0-9]+\+(-?[0-9]+)\+(-?[0-9]+) .*/\2/' <<<"$line")
    break
  fi
  sleep 0.1
done
if [ -z "$popup" ]; then
  xwininfo -root -tree >"$dir/windows" 2>&1
  logs="$logs windows"
  fail "no popup window of ${menu[2]}x${menu[3]} opened"
fi
# It hangs under the button: its top is the lower part's bottom on the screen.
[ "$popup_y" = $((win_y + find[5])) ] ||
  fail "the popup's top is at $popup_y, not under the button at $((win_y + find[5]))"

timeout 5 xdotool mousemove $((popup_x + menu[0])) $((popup_y + menu[1])) ||
  fail "xdotool mousemove"
click

want=$'MenuItemClick\tfind\tall\tFind All'
for i in $(seq 100); do
  grep -qxF "$want" "$dir/events" && break
  kill -0 "$view_pid" 2>/dev/null || fail "ribbon-view exited early"
  [ "$i" = 100 ] && fail "no line '$want' from ribbon-view"
  sleep 0.1
done
# Chosen, the menu's window goes.
for i in $(seq 50); do
  xwininfo -root -children 2>/dev/null | grep -q "^ *$popup " || break
  [ "$i" = 50 ] && fail "the popup window stayed after the choice"
  sleep 0.1
done
kill -TERM "$view_pid"
wait "$view_pid" || fail "ribbon-view exited with status $?"
echo "ribbon-view raised:"
cat "$dir/events"
