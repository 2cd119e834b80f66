"""The example Qt application read and driven through Qt's own AT-SPI support, as a screen
reader would: walks frame -> tool bar -> page tab list -> page tab -> panel -> grouping ->
push button, presses a button and a tab, and checks the events the application printed and
the focus event a key press sends; then closes the window through its ribbon.

Run inside a private session bus on a private X server (see atspi_run.sh):
    /usr/bin/python3 atspi_qt_app.py QT6_APP
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "qt6-app"
GROUPING_AS_QT_TELLS_IT = pyatspi.ROLE_PANEL
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def wait_for(find, what, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise SystemExit(f"FAIL {what}")


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP_NAME:
            return app
    return None


def child_named(parent, role, name):
    for i in range(parent.childCount):
        child = parent.getChildAtIndex(i)
        if child is not None and child.getRole() == role and child.name == name:
            return child
    return None


def descendant(parent, role, name):
    return pyatspi.findDescendant(parent, lambda a: a.getRole() == role and a.name == name)


def press(accessible):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return True
    return False


def press_key(window_name, key):
    """A real key press on the window, through the X server's test extension."""
    wid = subprocess.run(["xdotool", "search", "--sync", "--name", f"^{window_name}$"],
                         capture_output=True, text=True, timeout=10).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True, timeout=10)
    subprocess.run(["xdotool", "key", key], check=True, timeout=10)


def focus_after_key(send, seconds=10):
    """The names of what gained the focus after `send`, as the bus told it."""
    gained = []

    def on_focus(event):
        if event.detail1 == 1:
            gained.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    try:
        send()
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and not any(n == "View" for n in gained):
            while context.iteration(False):
                pass
            time.sleep(0.05)
    finally:
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    return gained


def wait_for_line(out_path, line, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        with open(out_path, encoding="utf-8") as out:
            if line in out.read().splitlines():
                return True
        time.sleep(0.1)
    return False


def main():
    app_path = sys.argv[1]
    out_path = os.path.join(os.environ["XDG_RUNTIME_DIR"], "events.txt")
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # The accessibility bus up before the application starts, so that Qt finds it at once and
    # never has to notice it appearing later.
    pyatspi.Registry.getDesktop(0)
    with open(out_path, "w", encoding="utf-8") as out:
        proc = subprocess.Popen([app_path, "--events", "--quit-after", "30000"], stdout=out,
                                stderr=subprocess.STDOUT, env=env)
    try:
        # A sanitizer build of Qt on a loaded machine can take a while to come up.
        app = wait_for(find_app, f"no application named {APP_NAME} on the accessibility bus",
                       seconds=60)
        frame = wait_for(lambda: descendant(app, pyatspi.ROLE_FRAME, "ZelRibbon in Qt"),
                         "no frame 'ZelRibbon in Qt'")
        bar = wait_for(lambda: descendant(frame, pyatspi.ROLE_TOOL_BAR, "ZelRibbon1"),
                       "no tool bar 'ZelRibbon1' in the frame")
        tabs = child_named(bar, pyatspi.ROLE_PAGE_TAB_LIST, "")
        check(tabs is not None, "tool bar -> page tab list")
        home = child_named(tabs, pyatspi.ROLE_PAGE_TAB, "Home")
        view = child_named(tabs, pyatspi.ROLE_PAGE_TAB, "View")
        check(home is not None and view is not None, "page tabs 'Home' and 'View'")
        check(home.getState().contains(pyatspi.STATE_SELECTED), "'Home' is selected")
        check(not view.getState().contains(pyatspi.STATE_SELECTED), "'View' is not")
        panel = home.getChildAtIndex(0)
        check(panel is not None and panel.getRole() == pyatspi.ROLE_PANEL, "'Home' -> panel")
        # The widget says Grouping; Qt's AT-SPI support (6.4) tells every Grouping as a panel.
        clipboard = child_named(panel, GROUPING_AS_QT_TELLS_IT, "Clipboard")
        check(clipboard is not None, "panel -> grouping 'Clipboard'")
        buttons = [clipboard.getChildAtIndex(i).name for i in range(clipboard.childCount)]
        check(buttons == ["Paste", "Cut", "Copy", "Clipboard options"],
              f"'Clipboard' holds its push buttons: {buttons}")
        paste = child_named(clipboard, pyatspi.ROLE_PUSH_BUTTON, "Paste")
        check(paste is not None and paste.description == "Paste from the clipboard",
              "'Paste' is a push button described by its tooltip")
        font = child_named(panel, GROUPING_AS_QT_TELLS_IT, "Font")
        bold = child_named(font, pyatspi.ROLE_PUSH_BUTTON, "Bold") if font else None
        check(bold is not None and press(bold), "'Bold' is pressed through its action")
        check(wait_for_line(out_path, "ButtonClick bold Bold"), "ButtonClick bold Bold raised")
        check(press(view), "'View' is pressed through its action")
        check(wait_for_line(out_path, "TabClick view View"), "TabClick view View raised")
        check(view.getState().contains(pyatspi.STATE_SELECTED), "'View' is selected now")
        focused = focus_after_key(lambda: press_key("ZelRibbon in Qt", "F10"))
        check("View" in focused, f"F10 moves the focus to the selected tab: {focused}")
        press_key("ZelRibbon in Qt", "Escape")
        # The window closes through its own button, and the application ends well, though
        # Qt's accessibility asks about the ribbon as the window goes.
        panel = view.getChildAtIndex(0)
        window = child_named(panel, GROUPING_AS_QT_TELLS_IT, "Window") if panel else None
        close = child_named(window, pyatspi.ROLE_PUSH_BUTTON, "Close") if window else None
        check(close is not None and press(close), "'Close' is pressed through its action")
        try:
            status = proc.wait(15)
        except subprocess.TimeoutExpired:
            status = None
        check(status == 0, f"the application closed and exited 0 (status {status})")
    finally:
        if proc.poll() is None:
            proc.terminate()
            proc.wait(10)
    if failures:
        print("--- application output")
        with open(out_path, encoding="utf-8") as out:
            print(out.read())
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
