# Reads a window of the process given through the desktop's accessibility
# service, as a screen reader would, for the accessibility tests of the GTK
# back end: prints the window's tree (role, name, chosen states, place in
# window coordinates, then the action, description, text and value of the
# elements that have them), does the action of one element, then waits for
# another to take the focus (and, when named, for one to get new text).
#
#   atk_tree.py PID TITLE ACT FOCUS [TEXT]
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

# The states printed, by the names the tests compare.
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


def details(node):
    out = []
    interfaces = pyatspi.listInterfaces(node)
    if "Action" in interfaces and node.queryAction().nActions > 0:
        out.append("action '%s'" % node.queryAction().getName(0))
    if node.description:
        out.append("description '%s'" % node.description)
    if "Text" in interfaces:
        out.append("text '%s'" % node.queryText().getText(0, -1))
    if "Value" in interfaces:
        out.append("value %.1f" % node.queryValue().currentValue)
    return "".join(" " + item for item in out)


def describe(node, depth):
    states = node.getState()
    shown = [label for label, state in SHOWN_STATES if states.contains(getattr(pyatspi, state))]
    extents = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS if depth else pyatspi.DESKTOP_COORDS)
    print("%s%s '%s' [%s] @%d,%d %dx%d%s" % ("  " * depth, node.getRoleName(), node.name, " ".join(shown),
                                              extents.x, extents.y, extents.width, extents.height, details(node)))
    for child in node:
        describe(child, depth + 1)


def find(node, name):
    if node.name == name:
        return node
    for child in node:
        found = find(child, name)
        if found is not None:
            return found
    return None


def main():
    pid, title, act, focus = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    text = sys.argv[5] if len(sys.argv) > 5 else None
    window = find_window(pid, title, 20)
    if window is None:
        print("no window")
        return 1
    describe(window, 0)
    find(window, act).queryAction().doAction(0)

    wanted = ["focus"] + (["inserted"] if text else [])
    heard = {}

    def on_event(event):
        name = event.source.name
        if event.type.startswith("object:state-changed:focused") and event.detail1 == 1 and name == focus:
            heard.setdefault("focus", "focus %s '%s'" % (event.source.getRoleName(), name))
        if event.type.startswith("object:text-changed:insert") and name == text:
            heard.setdefault("inserted", "inserted '%s'" % event.any_data)
        if len(heard) == len(wanted):
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused", "object:text-changed:insert")
    print("listening", flush=True)
    GLib.timeout_add(10000, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    for kind in wanted:
        print(heard.get(kind, "no " + kind))
    return 0 if len(heard) == len(wanted) else 1


sys.exit(main())
