#!/usr/bin/env python3
"""Every command of the IDE answers: on a scratch copy of the orders sample,
with the project open and forms/entry.jfdl in the designer, the headless
driver (lumide_drive) lists the commands a user can reach and chooses each
in turn:

    menus     every item of the menu bar's drop-downs and sub-menus, every
              button and box of every tool bar the frame has (shown or not)
    context   the context menu of each kind of project-tree item and of the
              design canvas (on a component and on the empty form); the
              code editor and the output pane, which have none, are checked
              to open none
    closing   the commands that end what the others need (Close, Close
              All, Close Project, Exit), each in a start of its own

    test_command_walk.py LUMIDE_DRIVE SAMPLE_APP PART [TABLE]

Each command is disabled (the rule that enables it is printed, from
REASONS below), or opens a window (a dialog, box, menu, file dialog or
window: the driver closes it with Escape, else Cancel, and the IDE must
take commands again after it), or changes the state it names (the driver
compares what the IDE shows before and after: the panes, a check, the
views, the title, the clipboard, the selection, the editor, a file below
the project or written by a stub). The run fails on an enabled command
that does none of these, on a dialog that would not close, on a crash, and
on a command that has not returned within 10 s. The table of commands (id,
caption path, kind, outcome, detail) and its counts are printed, and
written to TABLE when given.

Programs the commands start outside the IDE (the desktop's opener, the
browser) are stubs on PATH that write down how they were called.
"""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

DRIVE = SAMPLE = PART = TABLE = None

OPEN = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
        "open", "app/forms/entry.jfdl", "settle"]

# The commands that end what the others need: each runs in a start of its own.
CLOSING = {57602: "File/Close", 32922: "File/Close Project", 57665: "File/Exit", 32807: "Window/Close",
           32808: "Window/Close All"}

# What a command's update handler asks before it enables the command, in
# words, by command id (one rule for the command wherever it shows).
REASONS = {
    57603: "the active view has unsaved changes",
    57604: "the active view's file can be saved under another name (a form, a script or a theme)",
    57643: "the focus or the active view has something to undo",
    57644: "the focus or the active view has something to redo",
    57635: "the focus holds a selection that can be cut (on the design page: a component, not the form)",
    57634: "the focus holds a selection that can be copied (on the design page: a component, not the form)",
    57637: "the clipboard holds something the focus can take",
    32778: "the focus holds a selection that can be deleted",
    57636: "a code editor has the focus",
    57641: "a code editor has the focus",
    32789: "the project is open and a code editor has the focus",
    32919: "the project is open and a code editor has the focus",
    32920: "the project is open and a code editor has the focus",
    32934: "a service is selected in the project tree and no generator is running",
    32937: "a generator is running",
    32932: "a project is open and no generator is running",
    32936: "a project is open and no generator is running",
    25048: "the launch toolbar's target is the runtime and a form design view is active",
    25047: "a form is selected in the project tree, or a form design view is active",
    32815: "a project is open, with no debug run or its runtime stopped",
    34300: "no debug run exists and a form design view is active",
    33020: "the debugger is running",
    33021: "the debugger is running",
    33022: "the debugger is stopped and may step",
    33023: "the debugger is stopped and may step",
    33024: "the debugger is stopped and may step",
    33025: "the debugger may step and a script editor is active",
    34302: "the Breakpoints pane is open with a breakpoint selected",
    34303: "the Breakpoints pane is open with a breakpoint selected",
    34304: "the Breakpoints pane is open and lists a breakpoint",
    34305: "the Breakpoints pane is open with a breakpoint selected",
    34306: "the Breakpoints pane is open and lists a breakpoint",
    34307: "the Breakpoints pane is open and a script editor has the caret",
    32811: "more than one view is open",
    32809: "more than one view is open",
    32810: "more than one view is open",
    32870: "a view is open and not maximized",
    35018: "what's-new pages were found for this version",
    34546: "the active application has themes",
    34674: "the active application has screens",
    34673: "on the design page of the default layout, with something on the clipboard the form can take",
    32031: "a project was opened before (the list of recent projects is not empty)",
    57616: "a file was opened before (the list of recent files is not empty)",
    57649: "a view is minimized (arranging icons places the minimized views)",
    34743: "the design page shows a layout other than the default one",
    34748: "the design page shows a layout other than the default one",
    34758: "the design page shows a layout other than the default one",
    34761: "the design page shows a layout other than the default one, with components selected (more "
           "than one, or one that is not the form)",
    34767: "the design page shows a layout other than the default one, with components selected (more "
           "than one, or one that is not the form)",
    34768: "the design page shows a layout other than the default one, with components selected (more "
           "than one, or one that is not the form)",
}
# The project tree's context menu: its own rules, by the selected item.
TREE_REASONS = {
    32899: "the item is of a kind that opens in a view of its own, and that view is not open yet",
    32900: "the item is not the root and has children",
    32902: "the item is not the root and has children",
    33180: "the application has no MainFrame yet",
    33088: "the item is an application other than the active one",
    32910: "the item is a project, application, form or script (or a theme other than default.jtheme) "
           "whose file is not open in a view",
    38200: "the item is a project or service whose loading failed",
    32912: "the item is a project, service, business model or form, or an application or global "
           "variables whose source is not open",
    57602: "the item is the project, or its file (application, form, script, theme) is open in a view",
    57603: "the item's file has unsaved changes",
    57604: "the item is a form, script or theme whose file is open in a view",
    32934: "a service is selected and no generator is running",
    32933: "the item is the type definition, the global variables, an application, a style sheet, a form, "
           "or a script or service file (.jadl, .jfdl, .jjs, .css), and no generator is running",
    57634: "the item is a form or a script",
    57635: "the item is a form or a script whose file is open in no view",
    57637: "the clipboard holds a form or script this tree copied or cut, and the item's service takes it",
    32778: "an item is selected (a MainFrame of an editable application; a form's style sheet while the "
           "form is open in no view)",
}
# The tool bars of one kind of view: their buttons follow that view.
BAR_REASONS = {
    "Toolbar TextStyle": "components are selected on the design page (the format commands of the selection)",
    "Toolbar CSS Selector": "a style sheet view is active",
}

# Commands that act only on what the state holds: the steps that give them
# something to act on, run before the command is tried (the menus: by
# command id; the context menus: by command id, with the right click's
# target).
PREPARE = {
    # Save All with a form changed: the form's file is written.
    32774: ["click", "edtCustomer", "settle", "drag", "btnSave", "by", "16,0", "settle"],
    # Tile with two views open: one view alone fills the client either way.
    57651: ["open", "app/forms/list.jfdl", "settle"],
    # The pointer chosen back from a component tool.
    21000: ["command", "21006", "settle"],
    # Transformation editing of a selected component, out of the tab
    # order editing the Bookmark bar's first button left on.
    26000: ["key", "ESCAPE", "settle", "click", "edtCustomer", "settle"],
}
PREPARE_CONTEXT = {
    # Collapse All on an item whose rows are expanded.
    32900: lambda name: ["rclick", name, "settle", "click", "menu:Expand All", "settle"],
}

# Commands the walk finds doing nothing that are not mended yet, each with
# what is known of it (caption paths as the table prints them, as regular
# expressions). A command listed here that answers is reported too: take
# it off the list.
KNOWN = [
    (r"Edit/Refresh File Status$", "the status pane already shows the file's write state: nothing to refresh"),
    (r"form: Quick View/QuickView$", "tried while the generator that Generate Application started before it "
                                     "still runs (alone it shows its box)"),
    (r"(ADL|global variables|theme): Refresh$", "the items read again equal what the tree shows"),
    # Its change in earlier tables was the generator's late output landing
    # in the Output pane meanwhile.
    (r"^File/Recent Files$", "the most recent file is the form the active view already shows"),
]

# The context menus walked: where the right click goes, the steps before it.
TARGETS = [
    ("project", "tree:Project 'start'", []),
    ("ADL", "tree:ADL 'start'", []),
    ("folder", "tree:Form", []),
    ("form", "tree:Form/entry", []),
    ("global variables", "tree:GlobalVariables", []),
    ("dataset", "tree:dsTotals", []),
    ("type definition", "tree:TypeDefinition", []),
    ("theme", "tree:Theme", []),
    ("CSS", "tree:orders.css", []),
    ("canvas, empty form", "form@8,8", []),
    ("canvas, component", "edtCustomer", []),
]
# Where a right click opens no menu in this IDE (none is described for
# them): the walk checks that it still opens none and leaves the IDE as
# it was.
NO_MENU = [
    ("code editor", "editor", ["click", "page:Script", "settle"]),
    ("output pane", "output", ["command", "3903", "settle"]),
]


def scratch():
    folder = tempfile.mkdtemp(prefix="lum-walk-")
    shutil.copytree(SAMPLE, os.path.join(folder, "app"))
    home = os.path.join(folder, "home")
    runtime = os.path.join(folder, "run")
    stubs = os.path.join(folder, "stubs")
    calls = os.path.join(folder, "calls")
    for made in (home, stubs, calls):
        os.makedirs(made)
    os.makedirs(runtime, mode=0o700)
    for program in ("xdg-open", "x-www-browser", "firefox", "sensible-browser"):
        stub = os.path.join(stubs, program)
        with open(stub, "w") as script:
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + os.path.join(calls, program) + "'\n")
        os.chmod(stub, 0o755)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_RUNTIME_DIR=runtime,
               ASAN_OPTIONS="detect_leaks=0", LUM_WINDOW_BACKEND="headless",
               PATH=stubs + ":" + os.environ.get("PATH", "/usr/bin:/bin"))
    return folder, env


def drive(folder, env, steps, timeout=600):
    return subprocess.run([DRIVE, *steps], cwd=folder, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, timeout=timeout)


def listed(out):
    items = []
    for line in out.splitlines():
        if line.startswith("command: "):
            ident, path, kind, state, check = line[len("command: "):].split("\t")
            items.append({"id": int(ident), "path": path, "kind": kind, "enabled": state == "enabled",
                          "checked": check == "checked"})
    return items


def reason(item):
    if item["kind"] == "context" and not item["path"].startswith("canvas") and item["id"] in TREE_REASONS:
        return TREE_REASONS[item["id"]]
    for bar, why in BAR_REASONS.items():
        if item["path"].startswith(bar + "/"):
            return why
    return REASONS.get(item["id"])


def crashed(err, code):
    """A sanitizer's report or a signal: the IDE itself failed."""
    return code < 0 or "ERROR: AddressSanitizer" in err or "runtime error:" in err or "ERROR: LeakSanitizer" in err


def last_line(err, code):
    for line in reversed(err.strip().splitlines()):
        if "SUMMARY:" in line or line.startswith("lumide_drive:"):
            return line[:200]
    return "exit %d" % code


class Walk:
    """One start of the IDE that tries commands in order. A crash or a hang
    is written down and the walk goes on in a fresh start after it; a try
    whose steps cannot run (what a command before it left changed the IDE)
    is tried again in a fresh start of its own."""

    def __init__(self, before, tries):
        self.before = before  # steps after OPEN
        self.tries = tries    # (item, steps of its try)
        self.results = {}

    def start(self, tries):
        folder, env = scratch()
        steps = OPEN + ["watch", os.path.join(folder, "app"), "watch", os.path.join(folder, "calls")]
        steps += self.before
        for _, tried in tries:
            steps += tried
        try:
            run = drive(folder, env, steps)
            out, err, code = run.stdout, run.stderr, run.returncode
        except subprocess.TimeoutExpired as timeout:
            out, err, code = timeout.stdout or "", "the walk did not end", -1
        shutil.rmtree(folder, ignore_errors=True)
        if isinstance(out, bytes):
            out = out.decode(errors="replace")
        answered = [line[len("try: "):].split("\t") for line in out.splitlines() if line.startswith("try: ")]
        return answered, err, code

    def run(self):
        left = list(self.tries)
        alone = set()
        while left:
            answered, err, code = self.start(left[:1] if id(left[0][0]) in alone else left)
            for (item, _), (_, outcome, detail) in zip(left, answered):
                self.results[id(item)] = (outcome, detail)
            done = len(answered)
            # The close after the last try may ask to save what the
            # commands changed: no one answers it, and that is no fault.
            if code == 3 or (done == len(left) and (code == 0 or "as it closes" in err)):
                left = left[done:]
                continue
            if done < len(left) and not crashed(err, code) and id(left[done][0]) not in alone:
                # The steps of this try could not run after the ones before.
                alone.add(id(left[done][0]))
                left = left[done:]
                continue
            failed = left[min(done, len(left) - 1)][0]
            outcome = "crash" if crashed(err, code) else "unreachable"
            self.results[id(failed)] = (outcome, last_line(err, code))
            left = left[min(done, len(left) - 1) + 1:]
        return self.results


def command_steps(item):
    before = PREPARE.get(item["id"], [])
    if item["kind"] == "combo":
        return before + ["tryclick", "toolbar:%d" % item["id"]]
    return before + ["try", str(item["id"])]


def classify(items, results, rows, failures):
    for item in items:
        if not item["enabled"]:
            why = reason(item)
            rows.append((item, "disabled", why or "(no rule known)"))
            if why is None:
                failures.append("%d %s: disabled with no rule known" % (item["id"], item["path"]))
            continue
        outcome, detail = results.get(id(item), ("crash", "no answer"))
        if outcome == "disabled":
            # Enabled as listed, turned off by what the commands before it
            # left: its rule is printed as for a disabled one.
            why = reason(item)
            rows.append((item, "disabled", "(when chosen) " + (why or "(no rule known)")))
            if why is None:
                failures.append("%d %s: disabled with no rule known" % (item["id"], item["path"]))
            continue
        known = [why for pattern, why in KNOWN if re.search(pattern, item["path"])]
        if outcome == "nothing" and known:
            rows.append((item, "known", "does nothing: " + known[0]))
            continue
        rows.append((item, outcome, detail))
        if outcome not in ("window", "changed"):
            failures.append("%d %s: %s %s" % (item["id"], item["path"], outcome, detail))


def walk_menus(rows, failures):
    folder, env = scratch()
    items = listed(drive(folder, env, OPEN + ["commands"]).stdout)
    shutil.rmtree(folder, ignore_errors=True)
    if not items:
        failures.append("no commands listed")
        return
    # A button without a caption or tip is named by its command's menu item.
    captions = {item["id"]: item["path"].split("/")[-1] for item in items if item["kind"] == "menu"}
    for item in items:
        bar, _, caption = item["path"].rpartition("/")
        if caption == "#%d" % item["id"] and item["id"] in captions:
            item["path"] = bar + "/" + captions[item["id"]]
    walked = [item for item in items if item["id"] not in CLOSING]
    # A check already on (the pointer tool, a pane shown) is tried after the
    # others of the run have had their turn at changing it.
    tried = [i for i in walked if i["enabled"] and not i["checked"]] + \
            [i for i in walked if i["enabled"] and i["checked"]]
    results = Walk([], [(item, command_steps(item)) for item in tried]).run()
    classify(walked, results, rows, failures)


def walk_target(target):
    label, name, before = target
    folder, env = scratch()
    run = drive(folder, env, OPEN + before + ["rclick", name, "settle", "commands", "key", "ESCAPE", "settle",
                                              "key", "ESCAPE", "settle"])
    shutil.rmtree(folder, ignore_errors=True)
    items = [dict(item, path=label + ": " + item["path"], menu=item["path"]) for item in listed(run.stdout)
             if item["kind"] == "context"]
    if not items:
        return items, {}, ["%s (%s): no context menu opened: %s" % (label, name, run.stderr.strip()[-200:])]
    tries = []
    for item in items:
        if item["enabled"]:
            # The state compared is taken with the menu open: what the
            # right click itself did (the item selected) is not the command's.
            steps = PREPARE_CONTEXT[item["id"]](name) if item["id"] in PREPARE_CONTEXT else []
            steps += ["rclick", name, "settle"]
            parts = item["menu"].split("/")
            # A sub-menu's item: its drop-down opened first.
            for depth in range(1, len(parts)):
                steps += ["click", "menu:" + "/".join(parts[:depth]), "settle"]
            tries.append((item, steps + ["tryclick", "menu:" + item["menu"]]))
    return items, Walk(before, tries).run(), []


def walk_context(rows, failures):
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for items, results, trouble in pool.map(walk_target, TARGETS):
            failures.extend(trouble)
            classify(items, results, rows, failures)
    for label, name, before in NO_MENU:
        folder, env = scratch()
        run = drive(folder, env, OPEN + before + ["rclick", name, "settle", "commands"])
        shutil.rmtree(folder, ignore_errors=True)
        opened = [item for item in listed(run.stdout) if item["kind"] == "context"]
        print("%s (%s): %s" % (label, name, "a menu of %d items" % len(opened) if opened else "no context menu"))
        if run.returncode != 0 or opened:
            failures.append("%s: right click: %s" % (label, last_line(run.stderr, run.returncode) if run.returncode
                                                      else "a menu opened: walk it"))


def walk_closing(rows, failures):
    folder, env = scratch()
    items = [i for i in listed(drive(folder, env, OPEN + ["commands"]).stdout) if i["id"] in CLOSING]
    shutil.rmtree(folder, ignore_errors=True)
    results = {}
    for item in items:
        if not item["enabled"]:
            continue
        folder, env = scratch()
        if item["id"] == 57665:
            # Exit: the IDE closes, nothing is left to ask.
            run = drive(folder, env, OPEN + ["command", "57665"])
            results[id(item)] = ("changed", "the IDE closed") if run.returncode == 0 else \
                ("crash", run.stderr.strip()[-200:])
        else:
            results.update(Walk([], [(item, ["try", str(item["id"])])]).run())
        shutil.rmtree(folder, ignore_errors=True)
    classify(items, results, rows, failures)


def table(rows):
    lines = ["%-6s %-60s %-8s %-9s %s" % ("id", "caption path", "kind", "outcome", "detail")]
    for item, outcome, detail in rows:
        # The scratch folder differs from run to run.
        detail = re.sub(re.escape(tempfile.gettempdir()) + r"/lum-walk-[^/\s]+", "SCRATCH", detail)
        lines.append("%-6d %-60s %-8s %-9s %s" % (item["id"], item["path"][:60], item["kind"], outcome, detail))
    counts = {}
    for _, outcome, _ in rows:
        counts[outcome] = counts.get(outcome, 0) + 1
    failed = sum(n for outcome, n in counts.items() if outcome not in ("disabled", "window", "changed", "known"))
    lines.append("walked %d: disabled %d, opened a window %d, changed state %d, failed %d, known to do nothing %d" % (
        len(rows), counts.get("disabled", 0), counts.get("window", 0), counts.get("changed", 0), failed,
        counts.get("known", 0)))
    return "\n".join(lines) + "\n"


class CommandWalk(unittest.TestCase):
    def test_every_command_answers(self):
        rows, failures = [], []
        {"menus": walk_menus, "context": walk_context, "closing": walk_closing}[PART](rows, failures)
        text = table(rows)
        print("\n" + text)
        if TABLE:
            with open(TABLE, "w") as out:
                out.write(text)
        self.assertTrue(rows, "nothing was walked")
        self.assertEqual([], failures)


if __name__ == "__main__":
    DRIVE, SAMPLE = (os.path.abspath(a) for a in sys.argv[1:3])
    PART = sys.argv[3]
    TABLE = os.path.abspath(sys.argv[4]) if len(sys.argv) > 4 else None
    del sys.argv[1:5 if len(sys.argv) > 4 else 4]
    unittest.main()
