#!/usr/bin/python3
"""A stand-in for the Harvest command-line clients, for the adaptor's tests.

One program, installed into a scratch HARVESTHOME under each client's
name (hsql, haccess, hco, hci, hcrtpath, hdv, hri, hrnitm, vdiff2,
workbench); it acts on the name it was started by. Beside it:

  store.db    the repository, a SQLite file with the tables and columns
              the adaptor's queries read (see SCHEMA); DECODE and
              TO_NUMBER are functions of it, so hsql runs the real SQL
  peer.json   the login it accepts and what the tests ask of a run:
              {"user": "u", "password": "p",
               "login": "ok" | "incorrect" | "noresponse" | "both",
               "exit": {"hco": 5}, "failed": ["hci"], "print": {"hco": "text"}}
  peer.log    every run, one JSON line: the client, its arguments, its
              working folder and (hsql) the SQL file's text

"-pw" is refused: the login comes only from the file named by "-eh",
which must be its owner's alone and hold the user and the password on
two lines.
"""
import json
import os
import sqlite3
import stat
import sys

HOME = os.path.dirname(os.path.abspath(sys.argv[0]))
NAME = os.path.basename(sys.argv[0])

SCHEMA = """
CREATE TABLE IF NOT EXISTS HARREPOSITORY (REPOSITOBJID INTEGER, REPOSITNAME TEXT, ROOTPATHID INTEGER);
CREATE TABLE IF NOT EXISTS HARREPINVIEW (REPOSITOBJID INTEGER, VIEWOBJID INTEGER);
CREATE TABLE IF NOT EXISTS HARITEMS (ITEMOBJID INTEGER PRIMARY KEY, PARENTOBJID INTEGER, ITEMNAME TEXT,
                                     ITEMTYPE INTEGER, REPOSITOBJID INTEGER);
CREATE TABLE IF NOT EXISTS HARITEMNAME (NAMEOBJID INTEGER PRIMARY KEY, ITEMOBJID INTEGER, ITEMNAME TEXT);
CREATE TABLE IF NOT EXISTS HARVERSIONS (VERSIONOBJID INTEGER PRIMARY KEY, ITEMOBJID INTEGER, ITEMNAMEID INTEGER,
                                        MAPPEDVERSION INTEGER, VERSIONSTATUS TEXT, CONTENT BLOB,
                                        CREATORID INTEGER, CREATIONTIME TEXT, MODIFIERID INTEGER,
                                        MODIFIEDTIME TEXT, DESCRIPTION TEXT);
CREATE TABLE IF NOT EXISTS HARENVIRONMENT (ENVOBJID INTEGER, ENVIRONMENTNAME TEXT, BASELINEVIEWID INTEGER,
                                          ENVISACTIVE TEXT);
CREATE TABLE IF NOT EXISTS HARVIEW (VIEWOBJID INTEGER, ENVOBJID INTEGER, VIEWNAME TEXT, VIEWTYPE TEXT,
                                    BASELINEVIEWID INTEGER);
CREATE TABLE IF NOT EXISTS HARSTATE (STATEOBJID INTEGER, ENVOBJID INTEGER, STATENAME TEXT, VIEWOBJID INTEGER);
CREATE TABLE IF NOT EXISTS HARPACKAGE (PACKAGEOBJID INTEGER, ENVOBJID INTEGER, STATEOBJID INTEGER,
                                       PACKAGENAME TEXT, VIEWOBJID INTEGER);
CREATE TABLE IF NOT EXISTS harstateprocess (processobjid INTEGER, stateobjid INTEGER, processname TEXT,
                                            processtype TEXT, processorder INTEGER, postcount INTEGER,
                                            precount INTEGER);
CREATE TABLE IF NOT EXISTS harstateprocessaccess (processobjid INTEGER, stateobjid INTEGER, usrgrpobjid INTEGER,
                                                  executeaccess TEXT);
CREATE TABLE IF NOT EXISTS haruser (usrobjid INTEGER, username TEXT);
CREATE TABLE IF NOT EXISTS harusersingroup (usrgrpobjid INTEGER, usrobjid INTEGER);
"""


def decode(value, *pairs):
    for i in range(0, len(pairs) - 1, 2):
        if value == pairs[i]:
            return pairs[i + 1]
    return pairs[-1] if len(pairs) % 2 else None


def to_number(value):
    try:
        return int(value)
    except (TypeError, ValueError):
        return None


def connect():
    db = sqlite3.connect(os.path.join(HOME, "store.db"))
    db.create_function("DECODE", -1, decode)
    db.create_function("TO_NUMBER", 1, to_number)
    # The store keeps times as "YYYY-MM-DD HH:MM:SS" text, which is what
    # the one format the adaptor asks for makes of them.
    db.create_function("TO_CHAR", 2, lambda value, form: value)
    db.executescript(SCHEMA)
    return db


def config():
    try:
        with open(os.path.join(HOME, "peer.json"), encoding="utf-8") as f:
            return json.load(f)
    except OSError:
        return {}


def parse(argv):
    """Positional items, then "-x value" options (flags have no value)."""
    flags = {"-nt", "-up", "-br", "-r", "-ro", "-uk", "-ur"}
    items, options, i = [], {}, 0
    while i < len(argv):
        word = argv[i]
        if word.startswith("-") and len(word) > 1:
            if word in flags or i + 1 >= len(argv):
                options[word] = True
                i += 1
            else:
                options[word] = argv[i + 1]
                i += 2
        else:
            items.append(word)
            i += 1
    return items, options


def log(entry):
    with open(os.path.join(HOME, "peer.log"), "a", encoding="utf-8") as f:
        f.write(json.dumps(entry, ensure_ascii=False) + "\n")


def login(options, cfg):
    path = options.get("-eh")
    if not isinstance(path, str):
        return False
    try:
        info = os.stat(path)
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
    except OSError:
        return False
    if stat.S_IMODE(info.st_mode) != 0o600 or len(lines) < 2:
        return False
    return lines[0] == cfg.get("user", "u") and lines[1] == cfg.get("password", "p")


def find_path(db, view_path):
    """The item id of a view path "Repository\\a\\b", or None."""
    parent = 0
    for name in [p for p in view_path.split("\\") if p]:
        row = db.execute("SELECT ITEMOBJID FROM HARITEMS WHERE PARENTOBJID = ? AND ITEMNAME = ? AND ITEMTYPE = 0",
                         (parent, name)).fetchone()
        if row is None:
            return None
        parent = row[0]
    return parent


def find_item(db, folder, name):
    row = db.execute("SELECT ITEMOBJID FROM HARITEMS WHERE PARENTOBJID = ? AND ITEMNAME = ? AND ITEMTYPE = 1",
                     (folder, name)).fetchone()
    return row[0] if row else None


def latest(db, item):
    return db.execute("SELECT VERSIONOBJID, MAPPEDVERSION, VERSIONSTATUS, CONTENT, ITEMNAMEID FROM HARVERSIONS "
                      "WHERE ITEMOBJID = ? ORDER BY MAPPEDVERSION DESC LIMIT 1", (item,)).fetchone()


def run_hsql(db, options):
    with open(options["-f"], "rb") as f:
        sql = f.read().decode("utf-8")
    cursor = db.execute(sql.strip().rstrip(";"))
    heads = [d[0] for d in cursor.description or []]
    out = []
    for row in cursor.fetchall():
        for head, value in zip(heads, row):
            out.append("%s=%s\n" % (head, "" if value is None else value))
        out.append("\n")
    if "-o" in options:
        with open(options["-o"], "wb") as f:
            f.write("".join(out).encode("cp949", errors="replace"))
    return sql


def run_hco(db, items, options):
    folder = find_path(db, options.get("-vp", ""))
    target = options.get("-cp", ".")
    # The client path is made as the clients make it.
    os.makedirs(target, exist_ok=True)
    for name in items:
        item = None if folder is None else find_item(db, folder, name)
        if item is None:
            print("E03020002: No version found for %s" % name)
            continue
        if "-vn" in options:
            row = db.execute("SELECT VERSIONOBJID, MAPPEDVERSION, VERSIONSTATUS, CONTENT FROM HARVERSIONS "
                             "WHERE ITEMOBJID = ? AND MAPPEDVERSION = ?", (item, int(options["-vn"]))).fetchone()
        else:
            row = latest(db, item)
        if row is None:
            print("E03020002: No version found for %s" % name)
            continue
        path = os.path.join(target, name)
        if os.path.exists(path):
            os.chmod(path, 0o644)
        with open(path, "wb") as f:
            content = row[3] or b""
            f.write(content.encode("utf-8") if isinstance(content, str) else content)
        if "-up" in options:
            db.execute("UPDATE HARVERSIONS SET VERSIONSTATUS = 'R' WHERE VERSIONOBJID = ?", (row[0],))
        else:
            os.chmod(path, 0o444)
        print("I00060040: %s checked out." % name)


def add_item(db, folder, name, content, status="N"):
    cur = db.execute("INSERT INTO HARITEMS (PARENTOBJID, ITEMNAME, ITEMTYPE, REPOSITOBJID) VALUES (?, ?, 1, 0)",
                     (folder, name))
    item = cur.lastrowid
    name_id = db.execute("INSERT INTO HARITEMNAME (ITEMOBJID, ITEMNAME) VALUES (?, ?)", (item, name)).lastrowid
    db.execute("INSERT INTO HARVERSIONS (ITEMOBJID, ITEMNAMEID, MAPPEDVERSION, VERSIONSTATUS, CONTENT) "
               "VALUES (?, ?, 0, ?, ?)", (item, name_id, status, content))


def run_hci(db, items, options):
    folder = find_path(db, options.get("-vp", ""))
    source = options.get("-cp", ".")
    for name in items:
        path = os.path.join(source, name)
        try:
            with open(path, "rb") as f:
                content = f.read()
        except OSError:
            print("E03020004: %s not found." % name)
            continue
        item = None if folder is None else find_item(db, folder, name)
        if item is None:
            if "-if" in options and folder is not None:
                # Added and kept reserved with -uk, as a check-in keeps it.
                add_item(db, folder, name, content, "R" if "-uk" in options else "N")
                print("I00060041: %s added." % name)
            else:
                print("E03020002: %s is not in the view." % name)
            continue
        row = latest(db, item)
        if "-ro" in options:
            db.execute("UPDATE HARVERSIONS SET VERSIONSTATUS = 'N' WHERE VERSIONOBJID = ?", (row[0],))
        else:
            db.execute("UPDATE HARVERSIONS SET VERSIONSTATUS = 'N' WHERE VERSIONOBJID = ?", (row[0],))
            # The version's modifier and creator is the login's user, its
            # description the check-in's.
            user = db.execute("SELECT usrobjid FROM haruser WHERE username = ?", (cfg_user(),)).fetchone()
            db.execute("INSERT INTO HARVERSIONS (ITEMOBJID, ITEMNAMEID, MAPPEDVERSION, VERSIONSTATUS, CONTENT, "
                       "CREATORID, MODIFIERID, DESCRIPTION) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       (item, row[4], row[1] + 1, "R" if "-uk" in options else "N", content,
                        user[0] if user else None, user[0] if user else None, options.get("-de")))
        print("I00060042: %s checked in." % name)


def cfg_user():
    return config().get("user", "u")


def run_hcrtpath(db, options):
    parent = 0
    for name in [p for p in options.get("-rp", "").split("\\") if p]:
        row = db.execute("SELECT ITEMOBJID FROM HARITEMS WHERE PARENTOBJID = ? AND ITEMNAME = ? AND ITEMTYPE = 0",
                         (parent, name)).fetchone()
        if row is None:
            parent = db.execute("INSERT INTO HARITEMS (PARENTOBJID, ITEMNAME, ITEMTYPE, REPOSITOBJID) "
                                "VALUES (?, ?, 0, 0)", (parent, name)).lastrowid
        else:
            parent = row[0]
    print("I00060043: path created.")


def run_item(db, items, options, action):
    folder = find_path(db, options.get("-vp", ""))
    names = items if action != "rename" else [options.get("-on", "")]
    for name in names:
        item = None if folder is None else find_item(db, folder, name)
        if item is None:
            print("E03020002: %s is not in the view." % name)
            continue
        if action == "delete":
            row = latest(db, item)
            db.execute("DELETE FROM HARVERSIONS WHERE VERSIONOBJID = ?", (row[0],))
            if latest(db, item) is None:
                db.execute("DELETE FROM HARITEMS WHERE ITEMOBJID = ?", (item,))
        elif action == "remove":
            db.execute("DELETE FROM HARVERSIONS WHERE ITEMOBJID = ?", (item,))
            db.execute("DELETE FROM HARITEMS WHERE ITEMOBJID = ?", (item,))
        else:
            new = options.get("-nn", "")
            db.execute("UPDATE HARITEMS SET ITEMNAME = ? WHERE ITEMOBJID = ?", (new, item))
            db.execute("UPDATE HARITEMNAME SET ITEMNAME = ? WHERE ITEMOBJID = ?", (new, item))
        print("I00060044: %s done." % name)


CLIENTS = ("hsql", "haccess", "hco", "hci", "hcrtpath", "hdv", "hri", "hrnitm", "vdiff2", "workbench")


def setup(argv):
    """harvestpeer.py install <home>: the clients as links to this program
    and an empty store. harvestpeer.py sql <home> <statements>: runs them
    on the store (the tests fill it so)."""
    global HOME
    HOME = os.path.abspath(argv[1])
    if argv[0] == "install":
        os.makedirs(HOME, exist_ok=True)
        for name in CLIENTS:
            link = os.path.join(HOME, name)
            if not os.path.lexists(link):
                os.symlink(os.path.abspath(sys.argv[0]), link)
        connect().close()
    else:
        db = connect()
        db.executescript(argv[2])
        db.commit()
    return 0


def main():
    argv = sys.argv[1:]
    if NAME == "harvestpeer.py":
        return setup(argv)
    cfg = config()
    entry = {"client": NAME, "argv": argv, "cwd": os.getcwd()}
    items, options = parse(argv)
    if NAME == "hsql" and isinstance(options.get("-f"), str):
        try:
            with open(options["-f"], "rb") as f:
                entry["sql"] = f.read().decode("utf-8", errors="replace")
        except OSError:
            pass
    log(entry)
    if NAME in cfg.get("print", {}):
        sys.stdout.write(cfg["print"][NAME])
    if NAME in ("vdiff2", "workbench"):
        return 0
    if "-pw" in options:
        print("E03020001: the password on the command line is refused.")
        return 9
    if NAME in cfg.get("failed", []):
        sys.stdout.write("EProcess Execute failed\n")
        return int(cfg.get("exit", {}).get(NAME, 0))
    if NAME == "haccess":
        answer = cfg.get("login", "ok") if login(options, cfg) else "incorrect"
        text = {"ok": "Connection established\n", "incorrect": "Incorrect login.\n",
                "noresponse": "No response from server\n",
                "both": "No response from server\nConnection established\n"}[answer]
        with open(options.get("-o", os.devnull), "w", encoding="utf-8") as f:
            f.write(text)
        return int(cfg.get("exit", {}).get(NAME, 0))
    if not login(options, cfg):
        print("Incorrect login.")
        return 1
    db = connect()
    if NAME == "hsql":
        run_hsql(db, options)
    elif NAME == "hco":
        run_hco(db, items, options)
    elif NAME == "hci":
        run_hci(db, items, options)
    elif NAME == "hcrtpath":
        run_hcrtpath(db, options)
    elif NAME == "hdv":
        run_item(db, items, options, "delete")
    elif NAME == "hri":
        run_item(db, items, options, "remove")
    elif NAME == "hrnitm":
        run_item(db, items, options, "rename")
    db.commit()
    return int(cfg.get("exit", {}).get(NAME, 0))


if __name__ == "__main__":
    sys.exit(main())
