"""What the workday road tests share: the new application's road through
the IDE as lumide_drive steps, a scratch home for each run, the files the
IDE saved, the runtime the IDE starts (found among the driver's children)
and pictures compared with the committed references.

The road, from an IDE with no project: the New Project wizard makes App1
in a scratch folder and File > New Form its form Form0; from the toolbox
an Edit, a Combo, a Grid and a Button are dragged onto it; the Combo's
inner dataset gets two rows in its contents editor and Ctrl+S saves the
form; a global dataset with
two columns and two rows is made from the explorer's GlobalVariables item
and dropped on the Grid, whose formats get a summary band in the grid
contents editor; a style sheet registered in the application gets a
Button selector whose background is set in the property pane (the CSS
view's preview shows it); the type definition editor adds a service; Save
All; Build > Generate Application; QuickView on the form.
"""
import os
import shutil
import subprocess
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
REFERENCES = os.path.join(HERE, "reference")
FONTS = os.path.join(ROOT, "lumcore", "tests", "fonts", "fonts.conf")

# Every file the road makes the IDE write, by its path in App1.
SAVED = ["App1.jprj", "App1.jadl", "default_typedef.xml", "globalvars.xml", "Base/Form0.jfdl", "Base/look.css"]

# Where the components go, from the form's top-left corner.
PLACES = {"Edit": (40, 40), "Combo": (40, 90), "Grid": (40, 140), "Button": (40, 420)}
# The frame is tall enough for the toolbox to show the Grid.
START = ["settle", "size", "0,0,1280,1100", "settle"]
# The grid contents editor's window: the summary row at y 471, the first
# column at x 80 (from the dialog's corner).
SUMMARY_CELL = "dialog:title@80,471"
# The New Selector dialog's element list: Button is its fifth row.
BUTTON_ELEMENT = "dialog:title@48,200"
# The Button's colour the style sheet gives.
BUTTON_COLOUR = "#c04040"


def environment(home, headless=True):
    for sub in ("config", "runtime", "documents", "data"):
        os.makedirs(os.path.join(home, sub), exist_ok=True)
    os.chmod(os.path.join(home, "runtime"), 0o700)
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_DOCUMENTS_DIR=os.path.join(home, "documents"),
               LC_ALL="C", LANG="C", FONTCONFIG_FILE=env.get("FONTCONFIG_FILE", FONTS))
    if headless:
        env["LUM_WINDOW_BACKEND"] = "headless"
        env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    else:
        env.pop("LUM_WINDOW_BACKEND", None)
        env["ASAN_OPTIONS"] = "allocator_may_return_null=1:detect_leaks=0"
    return env


def output_folder(home):
    return os.path.join(home, "documents", "lumetra", "outputs", "App1")


# ---- the road's parts, as steps ----

def wizard(location):
    """The New Project wizard: the name, the location, Next twice, Finish."""
    return ["key", "ctrl+shift+n", "settle",
            "click", "dialog:1144", "type", "App1",
            "click", "dialog:1126", "key", "ctrl+a", "type", location,
            "click", "dialog:1232", "settle", "click", "dialog:1232", "settle",
            "click", "dialog:1", "settle"]


NEW_FORM = ["click", "menu:File", "settle", "click", "menu:File/New Form", "settle",
            "click", "dialog:1144", "type", "Form0", "click", "dialog:1", "settle"]
TOOLBOX = ["command", "3904", "settle"]
PLACE = [step for kind, (x, y) in PLACES.items() for step in ("drag", "toolbox:" + kind, "form@%d,%d" % (x, y), "settle")]

# The Combo's innerdataset row in the property pane, its button, then
# each row added at the end with its code and text typed.
COMBO = (["click", "Combo00", "settle", "click", "property:innerdataset", "settle",
          "click", "property:innerdataset@52,10", "settle", "rect", "dialog:title"] +
         [step for code, text in (("1", "North"), ("2", "South"))
          for step in ("click", "dialog:title@360,20", "settle", "run", "300", "settle", "type", code, "key", "TAB", "type", text,
                       "key", "ENTER", "settle")] +
         ["click", "dialog:1", "settle"])
# Ctrl+S on a bare corner of the form (the designer saves and generates it).
SAVE_FORM = ["click", "form@4,4", "settle", "key", "ctrl+s", "settle"]

# A dataset inserted from GlobalVariables' context menu; two columns and
# two rows in its view; File > Save. Each new row's cell takes the typing
# once its edit is up (a moment after the click on GTK).
GLOBAL_DATASET = (["rclick", "tree:GlobalVariables", "settle", "click", "menu:Insert GlobalVariables Item", "settle",
                   "click", "menu:Insert GlobalVariables Item/Dataset", "settle"] +
                  [step for column in ("region", "amount")
                   for step in ("click", "button:Add a new Column", "settle", "run", "300", "settle", "type", column, "key", "ENTER", "settle")] +
                  [step for region, amount in (("North", "120"), ("South", "80"))
                   for step in ("click", "button:Add a new Row", "settle", "run", "300", "settle", "type", region, "key", "TAB", "type", amount,
                                "key", "ENTER", "settle")] +
                  ["click", "menu:File", "settle", "click", "menu:File/Save", "settle"])

# Back on the form, the dataset dropped on the Grid; the grid contents
# editor adds a summary row (Ctrl+3) and its first cell says Total.
GRID = ["dblclick", "tree:Base/Form0", "settle", "drag", "tree:Dataset0", "Grid00", "settle",
        "dblclick", "Grid00", "settle", "rect", "dialog:title", "key", "ctrl+3", "settle",
        "click", SUMMARY_CELL, "settle", "click", "dialog:1020:text", "settle", "type", "Total", "key", "ENTER",
        "settle", "click", "dialog:1", "settle"]


def css(picture):
    """A style sheet registered in the application; New Selector adds
    Button, whose background is typed in the property pane; the view's
    picture once the preview has it."""
    return ["command", "33273", "settle", "rect", "dialog:title",
            "click", "dialog:1144", "type", "look", "click", "dialog:1650", "settle", "click", "dialog:1", "settle",
            "click", "toolbar:32973", "settle", "rect", "dialog:title", "click", BUTTON_ELEMENT, "settle",
            "click", "dialog:1", "settle",
            "click", "property:background", "settle", "key", "ctrl+a", "type", BUTTON_COLOUR, "key", "ENTER",
            "settle", "run", "1100", "settle", "rect", "preview@0,0", "png", picture]


# The Services page of the type definition editor: Add (2009), the
# service's id (1514) and folder (1515), OK twice. The add dialog may
# show a moment after the click on GTK.
TYPEDEF = ["dblclick", "tree:TypeDefinition", "settle", "rect", "dialog:title",
           "click", "dialog:2008/Services", "settle", "click", "dialog:2009", "settle",
           "run", "500", "settle", "click", "dialog:1514", "type", "Pages", "click", "dialog:1515", "type", "./Pages/", "click", "dialog:1",
           "settle",
           "click", "dialog:1", "settle"]
SAVE_ALL = ["command", "32774", "settle"]
GENERATE = ["click", "menu:Build", "settle", "click", "menu:Build/Generate Application", "settle"]
# QuickView on the form (the toolbar's last button).
QUICK_VIEW = ["dblclick", "tree:Base/Form0", "settle", "command", "25047", "settle"]


def road(location, pictures):
    """The whole road headless up to QuickView; pictures: the names of
    the PNGs it writes ("placed", "css")."""
    return (START + wizard(location) + NEW_FORM + TOOLBOX + PLACE + ["rect", "canvas", "png", pictures["placed"]] +
            COMBO + SAVE_FORM + GLOBAL_DATASET + GRID + css(pictures["css"]) + TYPEDEF + SAVE_ALL)


# ---- what the runs leave ----

def saved(location):
    found = {}
    for name in SAVED:
        with open(os.path.join(location, name), "rb") as f:
            found[name] = f.read()
    return found


def children(pid):
    found = []
    try:
        tasks = os.listdir("/proc/%d/task" % pid)
    except OSError:
        return found
    for task in tasks:
        try:
            with open("/proc/%d/task/%s/children" % (pid, task)) as listed:
                found += [int(child) for child in listed.read().split()]
        except OSError:
            pass
    return found


def runtime_below(pid):
    """(pid, arguments after the program's name) of a lumetra child of
    pid, or None."""
    for child in children(pid):
        try:
            with open("/proc/%d/cmdline" % child, "rb") as listed:
                args = [a.decode(errors="replace") for a in listed.read().split(b"\0")[:-1]]
        except OSError:
            continue
        if args and os.path.basename(args[0]) == "lumetra":
            return child, args[1:]
    return None


def generator_done(pid, made):
    """Whether the generator the IDE started has written made and ended."""
    return os.path.exists(made) and not children(pid)


def picture_written(picture):
    try:
        with open(picture, "rb") as f:
            return f.read().endswith(b"IEND\xaeB`\x82")
    except OSError:
        return False


def run_picture(driver, arguments, picture, cwd, env, seconds=90):
    """The runtime's arguments as the IDE gave them, run under its
    picture-taking driver until the main window's picture is written;
    what it said."""
    said = os.path.join(cwd, "runtime.txt")
    with open(said, "w") as output:
        runtime = subprocess.Popen([driver, "--png", picture, "--"] + arguments, cwd=cwd, env=env, stdout=output,
                                   stderr=subprocess.STDOUT)
    try:
        deadline = time.monotonic() + seconds
        while runtime.poll() is None and time.monotonic() < deadline and not picture_written(picture):
            time.sleep(0.1)
    finally:
        runtime.kill()
        runtime.wait()
    with open(said) as f:
        return f.read()


def rect_of(output, name):
    for line in output.splitlines():
        key, sign, value = line.partition("=")
        if sign and key == name and value.count(",") == 3:
            return tuple(int(v) for v in value.split(","))
    return None


def crop(picture, rect, made):
    """The rectangle (screen coordinates, the frame at 0,0) of a frame
    picture, as a PNG of its own."""
    left, top, right, bottom = rect
    subprocess.run(["convert", picture, "-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top), "+repage",
                    made], check=True, timeout=60)


def pixels(path):
    return subprocess.run(["convert", path, "rgb:-"], check=True, capture_output=True, timeout=60).stdout


def same_picture(test, made, name):
    """The picture made shows what the committed reference shows, pixel
    for pixel (LUM_UPDATE_REFERENCES=1 writes it anew: look at it before
    committing it)."""
    reference = os.path.join(REFERENCES, name)
    if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
        os.makedirs(REFERENCES, exist_ok=True)
        shutil.copyfile(made, reference)
    if pixels(made) != pixels(reference):
        kept = os.path.join("/tmp", "lumide-workday-" + name)
        shutil.copyfile(made, kept)
        test.fail("%s differs from %s (kept as %s)" % (made, reference, kept))
