# Reads a window of the process given through the desktop's accessibility
# service, as a screen reader would, for the GTK back end's accessibility
# test: prints the window's tree (role, name, chosen states, place in
# window coordinates), the button's action and the edit's description,
# presses the button, then waits for the edit to take the focus.
#
#   atk_tree.py PID TITLE
#
# Exits 77 without pyatspi, 1 when the window or the focus never came;
# every wait is bounded.
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("no pyatspi")
    sys.exit(77)

# The states printed, by the names the test compares.
SHOWN_STATES = [("enabled", "STATE_ENABLED"), ("focusable", "STATE_FOCUSABLE"), ("focused", "STATE_FOCUSED"),
                ("editable", "STATE_EDITABLE"), ("showing", "STATE_SHOWING"), ("default", "STATE_IS_DEFAULT")]


def find_window(pid, title, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            for app in pyatspi.Registry.getDesktop(0):
                if app is None or app.get_process_id() != pid:
                    continue
                for window in app:
                    if window is not None and window.name == title:
                        return window
        except Exception:
            pass
        time.sleep(0.2)
    return None


def describe(node, depth):
    states = node.getState()
    shown = [label for label, state in SHOWN_STATES if states.contains(getattr(pyatspi, state))]
    extents = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS if depth else pyatspi.DESKTOP_COORDS)
    print("%s%s '%s' [%s] @%d,%d %dx%d" % ("  " * depth, node.getRoleName(), node.name, " ".join(shown),
                                            extents.x, extents.y, extents.width, extents.height))
    for child in node:
        describe(child, depth + 1)


def find(node, role):
    if node.getRoleName() == role:
        return node
    for child in node:
        found = find(child, role)
        if found is not None:
            return found
    return None


def main():
    pid, title = int(sys.argv[1]), sys.argv[2]
    window = find_window(pid, title, 20)
    if window is None:
        print("no window")
        return 1
    describe(window, 0)

    button = find(window, "push button")
    action = button.queryAction()
    print("action %d '%s'" % (action.nActions, action.getName(0)))
    print("description '%s'" % find(window, "entry").description)
    action.doAction(0)

    seen = []

    def on_focus(event):
        if event.detail1 == 1 and event.source.name == "User name":
            seen.append("focus %s '%s'" % (event.source.getRoleName(), event.source.name))
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    print("listening", flush=True)
    GLib.timeout_add(10000, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    if not seen:
        print("no focus")
        return 1
    print(seen[0])
    return 0


sys.exit(main())
