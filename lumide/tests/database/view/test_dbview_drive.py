#!/usr/bin/env python3
"""The database view reached from the project tree, headless (lumide_drive),
on a scratch copy of the orders sample whose globals.xml gains a local
database connection over a scratch SQLite file made by the sqlite3 module,
the type definition naming no module for it: the project opens with no
"Fail to load" line, a double click on the connection's item opens the
database view of the file, and a double click on a table of its schema tree
shows the table's rows in the record grid (the picture, committed); a
cell edited in place is written to the file; its second row selected, Delete and Yes to the question remove the row from
the file (read back by the sqlite3 module). The
database lies in the documents folder, where the device connection opens
files.

    test_dbview_drive.py DRIVE
"""
import os
import shutil
import sqlite3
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


class DatabaseViewDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lum-dbview-")
        self.addCleanup(shutil.rmtree, self.work, True)
        app = os.path.join(self.work, "app")
        shutil.copytree(SAMPLE, app)
        self.home = os.path.join(self.work, "home")
        self.env = environment(self.home)
        self.database = os.path.join(self.home, "documents", "orders.db")
        with sqlite3.connect(self.database) as db:
            db.executescript("create table customers(id integer primary key, name text);"
                             "create table items(id integer primary key, name text, price real);"
                             "insert into items(name, price) values ('pen', 1.5), ('ink', 4);"
                             "create index items_name on items(name);"
                             "create view cheap as select * from items where price < 2;")
        db.close()
        globals_path = os.path.join(app, "globals.xml")
        with open(globals_path, "rb") as file:
            original = file.read()
        end = original.rindex(b"</GlobalVariables>")
        line = (b'  <LiteDBConnection id="db" datasource="' + self.database.encode() + b'"/>\n'
                b'  <LiteDBStatement id="st" ldbconnection="db" query="select 1"/>\n')
        with open(globals_path, "wb") as file:
            file.write(original[:end] + line + original[end:])

    def test_the_connection_item_opens_the_database_view(self):
        picture = os.path.join(self.work, "view.png")
        steps = ["settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle",
                 "dblclick", "tree:db", "settle", "title", "dblclick", "dbtree:db/Tables/items", "settle",
                 "rect", "canvas", "png", picture,
                 # The first row's name edited in place: a double click, the text, Enter.
                 "dblclick", "dbgrid:0,1", "settle", "type", "it's a quill", "key", "enter", "settle",
                 "click", "dbgrid:1,0", "settle", "answer", "yes",
                 "click", "dbgrid:Delete", "settle", "output", "quit"]
        run = subprocess.run([DRIVE] + steps, cwd=self.work, env=self.env,
                             capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-3000:])
        self.assertNotIn("Fail to load", run.stdout + run.stderr)
        self.assertIn("title=start - orders.db\n", run.stdout)
        self.assertNotIn("output:", run.stdout)
        with sqlite3.connect(self.database) as db:
            self.assertEqual(db.execute("select id, name, price from items order by id").fetchall(), [(1, "it's a quill", 1.5)])
        db.close()
        viewpictures.expect_reference(self, picture, viewpictures.rect_of(run.stdout, "canvas"),
                                      os.path.join(HERE, "expected", "orders-db.png"))

    def test_a_statement_item_runs_and_saves_its_query_in_the_query_pane(self):
        picture = os.path.join(self.work, "query.png")
        steps = ["settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle",
                 "dblclick", "tree:st", "settle", "key", "ctrl+a", "type",
                 "select name from items order by id", "key", "ctrl+q", "settle", "output",
                 "rect", "pane:3920", "png", picture, "key", "ctrl+s", "settle",
                 # Close Project lists the changed globals to save: Yes. The
                 # pane lets the closed project's statement go: opened again,
                 # the statement binds anew.
                 "command", "32922", "key", "alt+y", "settle", "open", "app/start.jadl", "settle",
                 "dblclick", "tree:st", "settle", "key", "ctrl+q", "settle", "output", "quit"]
        run = subprocess.run([DRIVE] + steps, cwd=self.work, env=self.env,
                             capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-3000:])
        # One run before the close, the second after the project opened again
        # (the second "output" step prints the pane's lines again).
        self.assertEqual(run.stdout.count("output: Command has been completed."), 3, run.stdout)
        with open(os.path.join(self.work, "app", "globals.xml"), "rb") as file:
            saved = file.read()
        self.assertIn(b'query="select name from items order by id"', saved)
        viewpictures.expect_reference(self, picture, viewpictures.rect_of(run.stdout, "pane:3920"),
                                      os.path.join(HERE, "expected", "orders-query.png"))


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
