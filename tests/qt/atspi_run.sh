#!/bin/sh
# Runs atspi_qt_app.py with the example application on a private session bus, whose
# accessibility bus the bus starts on demand, and a private runtime directory; the X server
# is the caller's (tests/window/with_xvfb.sh). Exits 77, "skipped", without the bus or pyatspi.
set -u
app=$1
here=$(dirname "$0")
if ! command -v dbus-run-session >/dev/null 2>&1 || [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
   ! /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
  echo "dbus-run-session, at-spi2-core or python3-pyatspi is not installed"
  exit 77
fi
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- /usr/bin/python3 "$here/atspi_qt_app.py" "$app"
