#!/bin/bash
# A real window on Windows: form1.exe or sdl2-app.exe under Wine on a private Xvfb, driven by
# the same scenario as on Linux (form1_interaction.sh, sdl2_app.sh), with the Linux build's
# helpers (they only read dumps and pixels). It runs in a copy of the build's Wine prefix, with a Wine server of its
# own: a server the other tests started has its desktop on no display, and a window made there
# cannot open. The copy's screen density (LogPixels) is 96 x scale, so the window takes its
# scale from the monitor's DPI as on Windows.
#
#   wine_window.sh form1|sdl2-app SCALE WINE_RUN EXE LINUX_E2E_DIR
#
# Exits 77 (skipped) when the Linux helpers are not built (make test builds them first).
set -u
scenario=$1
scale=$2
wine_run=$3
exe=$4
tools=$5

for helper in zel_e2e_locate zel_e2e_frames zel_x_grab; do
  if [ ! -x "$tools/$helper" ]; then
    echo "the Linux build's $helper is missing (build the default preset first)"
    exit 77
  fi
done

work=$(mktemp -d)
prefix=
cleanup() {
  # The copied prefix's wine server would otherwise outlive the test.
  [ -n "$prefix" ] && WINEPREFIX=$prefix wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

prefix=$work/wine
cp -a "${WINEPREFIX:-$(dirname "$wine_run")/wine}" "$prefix" || exit 1
export ZEL_WINEPREFIX=$prefix
DISPLAY= "$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
  /d $((96 * scale)) /f >/dev/null || exit 1
# The server that ran reg has its desktop on no display; the window needs a fresh one.
WINEPREFIX=$prefix wineserver -k 2>/dev/null
WINEPREFIX=$prefix wineserver -w

# The program as the scenario runs it. Its headless runs leave a server behind whose desktop has no
# display; the real window waits for that server to end, so that it starts one on the display.
cat >"$work/program" <<EOF
#!/bin/bash
case " \$* " in
  *" --headless "*) ;;
  *) WINEPREFIX="$prefix" wineserver -w ;;
esac
exec "$wine_run" "$exe" "\$@"
EOF
chmod +x "$work/program"

export ZEL_XVFB_SCREEN=$((1024 * scale))x$((768 * scale))x24
here=$(dirname "$0")
case "$scenario" in
  form1)
    ZEL_E2E_SCALE=$scale ZEL_E2E_QUIT=alt-f4 bash "$here/form1_interaction.sh" xvfb \
      "$work/program" "$tools/zel_e2e_locate" "$tools/zel_e2e_frames" "$tools/zel_x_grab"
    ;;
  sdl2-app) bash "$here/sdl2_app.sh" "$work/program" "$tools/zel_e2e_frames" "$tools/zel_x_grab" ;;
  *)
    echo "unknown scenario '$scenario'"
    exit 2
    ;;
esac
