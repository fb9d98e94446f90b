# Reads a window of the process given through the desktop's accessibility
# service, as a screen reader would, for the GTK back end's accessibility
# test: prints the window's tree (role, name, chosen states, place in
# window coordinates), the button's action, the edit's description and
# text, the progress bar's value and the password field's text, presses the button, then waits for the
# edit to take the focus and get a new text.
#
#   atk_tree.py PID TITLE
#
# Exits 77 without pyatspi, 1 when the window or the events never came;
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
    entry = find(window, "entry")
    print("description '%s'" % entry.description)
    print("text '%s'" % entry.queryText().getText(0, -1))
    print("value %.1f" % find(window, "progress bar").queryValue().currentValue)
    print("hidden '%s'" % find(window, "password text").queryText().getText(0, -1))
    action.doAction(0)

    heard = {}

    def on_event(event):
        if event.source.name != "User name":
            return
        if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            heard.setdefault("focus", "focus %s '%s'" % (event.source.getRoleName(), event.source.name))
        if event.type.startswith("object:text-changed:insert"):
            heard.setdefault("inserted", "inserted '%s'" % event.any_data)
        if len(heard) == 2:
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused", "object:text-changed:insert")
    print("listening", flush=True)
    GLib.timeout_add(10000, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    for kind in ("focus", "inserted"):
        print(heard.get(kind, "no " + kind))
    return 0 if len(heard) == 2 else 1


sys.exit(main())
