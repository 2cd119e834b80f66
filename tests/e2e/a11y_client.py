"""A screen reader's view of the tools, through the AT-SPI client library.

    a11y_client.py form1 EVENTS         walk the demo's tree, click SALIDA, follow the focus
    a11y_client.py ribbon-view EVENTS   click the third tab of a three-tab ribbon

EVENTS is the file the program's --events output goes to. Exits 1 with a message on the
first thing that differs.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT_S = 10


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(what, check, timeout=TIMEOUT_S):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = check()
        if found:
            return found
        time.sleep(0.05)
    fail("timed out waiting for " + what)


def application(name):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        return None

    return wait_for("the application " + name + " on the bus", find)


def only_child(parent, role):
    children = [c for c in parent]
    if len(children) != 1 or children[0].getRoleName() != role:
        fail("%s '%s' should hold one %s, holds %s" % (parent.getRoleName(), parent.name, role,
                                                     [(c.getRoleName(), c.name) for c in children]))
    return children[0]


def child_named(parent, role, name):
    for c in parent:
        if c.getRoleName() == role and c.name == name:
            return c
    fail("no %s '%s' in %s '%s': %s" % (role, name, parent.getRoleName(), parent.name,
                                       [(c.getRoleName(), c.name) for c in parent]))


def has_state(node, state):
    return node.getState().contains(state)


def click(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "click" not in names:
        fail("%s '%s' has no click action: %s" % (node.getRoleName(), node.name, names))
    if not action.doAction(names.index("click")):
        fail("the click on '%s' was refused" % node.name)


def wait_for_line(events_path, line):
    def seen():
        with open(events_path, encoding="utf-8") as f:
            return line in f.read().splitlines()

    wait_for("the line %r from --events" % line, seen)


def tab_list(app, frame_title):
    frame = only_child(app, "frame")
    if frame.name != frame_title:
        fail("the frame is named '%s', not '%s'" % (frame.name, frame_title))
    bar = only_child(frame, "tool bar")
    if bar.name != "ZelRibbon1":
        fail("the tool bar is named '%s'" % bar.name)
    return only_child(bar, "page tab list")


def focus_follows_keys(window_title):
    """Alt then Right move the keyboard focus over the tabs; the focus event must come."""
    focused = []

    def on_focus(event):
        if event.detail1 == 1 and event.source.getRoleName() == "page tab":
            focused.append(event.source.name)
            pyatspi.Registry.stop()

    def press():
        wid = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                              "^" + window_title + "$"], capture_output=True, text=True,
                             timeout=10).stdout.split()
        if not wid:
            fail("no window '%s' for the keys" % window_title)
        subprocess.run(["xdotool", "windowfocus", "--sync", wid[0]], timeout=5, check=True)
        for key in ["Alt_L", "Right"]:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], timeout=5, check=True)
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    # The program learns of the new listener through the registry; let that reach it first.
    GLib.timeout_add(500, press)
    GLib.timeout_add(TIMEOUT_S * 1000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    if not focused:
        fail("no focus event after Alt and Right")
    print("focus event on the page tab '%s'" % focused[0])


def inside_on_screen(node, frame):
    """The node's extents on the screen lie inside its window's, and it has room."""
    screen = pyatspi.DESKTOP_COORDS
    n = node.queryComponent().getExtents(screen)
    f = frame.queryComponent().getExtents(screen)
    if n.width <= 0 or n.height <= 0 or f.width <= 0 or f.height <= 0:
        fail("no room on screen: %s in %s" % (n, f))
    if n.x < f.x or n.y < f.y or n.x + n.width > f.x + f.width or n.y + n.height > f.y + f.height:
        fail("'%s' at %s lies outside its window at %s" % (node.name, n, f))


def check_form1(events_path):
    app = application("form1")
    tabs = tab_list(app, "Form1")
    tab = child_named(tabs, "page tab", "EMPRESA")
    if not has_state(tab, pyatspi.STATE_SELECTED):
        fail("the page tab EMPRESA is not selected")
    panel = only_child(tab, "panel")
    child_named(panel, "grouping", "Usuario             Contraseña    Sucursal")
    group = child_named(panel, "grouping", "USUARIO")
    child_named(group, "push button", "INGRESO")
    salida = child_named(group, "push button", "SALIDA")
    print("walked frame, tool bar, page tab list, EMPRESA, panel, groupings, push buttons")
    inside_on_screen(salida, only_child(app, "frame"))
    click(salida)
    wait_for_line(events_path, "ButtonClick\t1\tSALIDA")
    print("the click on SALIDA raised ButtonClick")
    focus_follows_keys("Form1")


def check_ribbon_view(events_path, title):
    app = application("ribbon-view")
    tabs = tab_list(app, title)
    pages = [c for c in tabs]
    if len(pages) != 3:
        fail("three page tabs expected, found %s" % [c.name for c in pages])
    third = pages[2]
    if has_state(third, pyatspi.STATE_SELECTED):
        fail("the third tab is selected before the click")
    selections = []

    def on_selection(event):
        selections.append(event.source.getRoleName())

    pyatspi.Registry.registerEventListener(on_selection, "object:selection-changed")
    click(third)
    wait_for_line(events_path, "TabClick\tview\tView")
    wait_for("the third tab to be selected", lambda: has_state(third, pyatspi.STATE_SELECTED))
    if has_state(pages[0], pyatspi.STATE_SELECTED):
        fail("the first tab is still selected")
    if tabs.querySelection().getSelectedChild(0).name != third.name:
        fail("the page tab list's selection is not the third tab")
    only_child(third, "panel")
    if len([c for c in pages[0]]) != 0:
        fail("the first tab still holds a panel")

    def heard():
        while GLib.MainContext.default().iteration(False):
            pass
        return "page tab list" in selections

    wait_for("the selection-changed event", heard)
    print("the click on the third tab selected it and raised TabClick")


if __name__ == "__main__":
    if sys.argv[1] == "form1":
        check_form1(sys.argv[2])
    else:
        check_ribbon_view(sys.argv[2], sys.argv[3])
