#!/usr/bin/env python3
"""The database tools in one run of the IDE, headless (lumide_drive), on a
scratch copy of the orders sample whose globals.xml gains a local database
connection over an empty database file made by the sqlite3 shell, and whose
entry form gains a statement on it:

  - the connection's item opens the database view; the Create button's
    Table entry shows the table editor, where the name and two fields are
    typed and Execute creates table "items";
  - the table's rows shown in the record grid, two rows are added and
    inserted and the first edited in place (the frame's picture but the
    property pane, committed);
  - the statement selected among the entry form's invisible objects binds
    the query pane; a query typed there runs with Ctrl+Q and Ctrl+S saves
    it into the statement, and the form is saved;
  - Find in Files for "items" with whole word lists the hits; a double
    click on the second opens the form on its source page with the hit
    selected;
  - Ctrl+F2 on a line of the form's script page, quit; started again on
    the same copy and data folder, the bookmark pane lists it and the
    line-marker file holds it.

The sqlite3 shell reads the schema and the rows back byte for byte. The
database lies in the documents folder, where the device connection opens
files.

    test_database_tools_drive.py DRIVE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "views"))
import viewpictures  # noqa: E402
from drivehome import environment  # noqa: E402

SAMPLE = os.path.join(HERE, "..", "..", "..", "..", "samples", "orders", "app")
DRIVE = None


def insert_before(path, marker, text, last=False):
    with open(path, "rb") as file:
        original = file.read()
    at = original.rindex(marker) if last else original.index(marker)
    with open(path, "wb") as file:
        file.write(original[:at] + text + original[at:])


def lines_of(stdout, prefix):
    return [line[len(prefix):] for line in stdout.splitlines() if line.startswith(prefix)]


class DatabaseToolsDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lum-dbtools-")
        self.addCleanup(shutil.rmtree, self.work, True)
        self.app = os.path.join(self.work, "app")
        shutil.copytree(SAMPLE, self.app)
        self.home = os.path.join(self.work, "home")
        self.env = environment(self.home)
        self.database = os.path.join(self.home, "documents", "orders.db")
        subprocess.run(["sqlite3", self.database, "pragma user_version = 1;"], check=True)
        insert_before(os.path.join(self.app, "globals.xml"), b"</GlobalVariables>",
                      b'  <LiteDBConnection id="db" datasource="' + self.database.encode() + b'"/>\n', last=True)
        entry = os.path.join(self.app, "forms", "entry.jfdl")
        insert_before(entry, b"    </Objects>",
                      b'      <LiteDBStatement id="stList" ldbconnection="db" query="select 1"/>\n')
        insert_before(entry, b"// What the tests", b"// The order lines' items are kept in orders.db.\n")

    def drive(self, steps):
        run = subprocess.run([DRIVE] + steps, cwd=self.work, env=self.env, capture_output=True, text=True,
                             timeout=280)
        self.assertEqual(run.returncode, 0, run.stdout[-3000:] + run.stderr[-3000:])
        return run

    def sqlite(self, *commands):
        return subprocess.run(["sqlite3", self.database] + list(commands), check=True, capture_output=True,
                              text=True).stdout

    def test_a_table_made_filled_queried_found_and_bookmarked(self):
        picture = os.path.join(self.work, "frame.png")
        start = ["settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle"]
        table = ["dblclick", "tree:db", "settle", "title",
                 "click", "dbview:1831", "settle", "click", "menu:Table", "settle",
                 "click", "dbpanel:1914", "type", "items",
                 # Add Field puts the caret into the new row's name; typing
                 # edits it, Right goes on to its type.
                 "click", "dbpanel:1831", "settle", "type", "id", "key", "ENTER", "settle",
                 "key", "RIGHT", "type", "INTEGER", "key", "ENTER", "settle",
                 "click", "dbpanel:1831", "settle", "type", "name", "key", "ENTER", "settle",
                 "click", "dbpanel:1939", "settle"]
        rows = ["dblclick", "dbtree:db/Tables/items", "settle"]
        for row, (key, name) in enumerate((("1", "pen"), ("2", "ink"))):
            rows += ["click", "dbgrid:Add", "settle",
                     "dblclick", "dbgrid:%d,0" % row, "settle", "type", key, "key", "ENTER", "settle",
                     "dblclick", "dbgrid:%d,1" % row, "settle", "type", name, "key", "ENTER", "settle",
                     "click", "dbgrid:Insert", "settle"]
        rows += ["dblclick", "dbgrid:0,1", "settle", "type", "it's a quill", "key", "ENTER", "settle",
                 "png", picture]
        query = ["open", "app/forms/entry.jfdl", "settle", "click", "object:stList", "settle",
                 "command", "3919", "settle", "click", "pane:3919@120,60", "settle",
                 "key", "ctrl+a", "type", "select * from items", "key", "ctrl+q", "settle",
                 "key", "ctrl+s", "settle", "command", "57603", "settle", "output"]
        find = ["click", "menu:Edit", "settle", "click", "menu:Edit/Find in Files", "settle",
                "type", "items", "click", "dialog:1002", "click", "dialog:1016", "settle", "lines", "3906",
                "dblclick", "pane:3906@200,42", "settle", "title"]
        bookmark = ["click", "page:Script", "settle", "click", "canvas@300,60", "settle", "key", "ctrl+f2", "settle",
                    "quit"]
        run = self.drive(start + table + rows + query + find + bookmark)
        self.assertNotIn("Fail to load", run.stdout + run.stderr)
        self.assertIn("title=start - orders.db\n", run.stdout)
        self.assertNotIn("box:", run.stdout)

        # The table, its two rows and the first one's edit, as the sqlite3
        # shell reads them.
        self.assertEqual(self.sqlite(".schema"), "CREATE TABLE items (\n\t[id] INTEGER,\n\t[name] TEXT\n);\n")
        self.assertEqual(self.sqlite("select * from items order by rowid"), "1|it's a quill\n2|ink\n")
        # The frame but the property pane, which shows the scratch path.
        viewpictures.expect_reference(self, picture, (0, 0, 1084, 900),
                                      os.path.join(HERE, "expected", "tools-frame.png"))

        # The table's Execute and the query's run each completed; the form
        # holds the saved query.
        self.assertEqual(lines_of(run.stdout, "output: ")[:2], ["Command has been completed."] * 2, run.stdout)
        with open(os.path.join(self.app, "forms", "entry.jfdl"), encoding="utf-8") as file:
            saved = file.read()
        self.assertIn('<LiteDBStatement id="stList" ldbconnection="db" query="select * from items"/>', saved)

        # Whole word: the statement's line and the script's comment; the
        # second opens the script page at line 2 with "items" selected (the
        # caret at its end, column 26).
        forms = os.path.join(self.app, "forms")
        self.assertEqual(lines_of(run.stdout, "lines: "), [
            "Searching for 'items'...",
            "Find %s/entry.jfdl(32):      <LiteDBStatement id=\"stList\" ldbconnection=\"db\" "
            "query=\"select * from items\"/>" % forms,
            "Find %s/entry.jfdl(115,2):// The order lines' items are kept in orders.db." % forms,
            "2 occurrence(s) have been found.",
        ])
        self.assertIn("title=start - entry.jfdl\nstatus=Ready | 2,26 | INS\n", run.stdout)

        # Started again: the bookmark set on the script line is listed and
        # stored.
        listed = os.path.join(self.work, "bookmarks.png")
        run = self.drive(start + ["command", "3910", "settle", "rect", "pane:3910", "png", listed, "quit"])
        markers = os.path.join(self.home, "config", "lumetra", "14", "lumetra_linemarkers.xml")
        with open(markers, encoding="utf-8-sig") as file:
            stored = file.read()
        self.assertIn('<Bookmark id="Bookmark0" filename="%s/entry.jfdl" line="2" enable="true" type="script" '
                      'project="%s/start.jprj"/>' % (forms, self.app), stored)
        # The pane's toolbar and its first column (the path columns name the
        # scratch folder).
        left, top, right, bottom = viewpictures.rect_of(run.stdout, "pane:3910")
        viewpictures.expect_reference(self, listed, (left, top, left + 130, top + 80),
                                      os.path.join(HERE, "expected", "tools-bookmark.png"))

if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
