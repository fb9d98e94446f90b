#!/usr/bin/env python3
"""The contents editors opened from the form designer in the whole IDE,
headless, by the user's mouse and keys (lumide_drive), on a scratch copy
of the sample:

- the column "name" of entry.jfdl's dsCategory dragged from the project
  explorer onto lblCategory opens the bind item editor with a row for the
  label's text bound to that column; OK and Ctrl+S add exactly that
  BindItem;
- a double-click on list.jfdl's chart opens the chart contents editor; "+"
  adds a format and OK writes it;
- the Combo's innerdataset row in the property pane opens the contents
  editor; a row typed there and OK give the Combo an inner dataset;
- the column dropped with Ctrl held opens the editor in create mode.

The dialogs' pictures are the committed references; lumrun runs the saved
sample and draws its main window with the bound label (a reference
picture). One Ctrl+Z after each edit gives both forms back byte for byte.

    test_ide_contents_editors.py DRIVE LUMRUN

LUM_UPDATE_REFERENCES=1 writes the pictures anew from this run (look at
them before committing them).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_ide_drive as designed  # noqa: E402  (the environment, lumrun and the pictures)

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(HERE))), "lumide", "tests", "fixtures",
                        "contents")
DRIVE = LUMRUN = None
START = ["settle", "size", "0,0,1280,1300", "settle", "open", "app/start.jadl", "settle"]
# The keys go to the form after a click on a bare corner of it (a click on
# the selected component would start editing its text).
SAVE = ["click", "form@4,4", "settle", "key", "ctrl+s", "settle"]
UNDO = ["click", "form@4,4", "settle", "key", "ctrl+z", "settle"]
ENTRY = ["open", "app/forms/entry.jfdl", "settle"]
LIST = ["open", "app/forms/list.jfdl", "settle"]
BIND = ENTRY + ["drag", "tree:entry/Objects/dsCategory/name", "divOrder.lblCategory", "settle", "rect", "dialog:title"]
# The chart lies below the canvas of a frame 1000 pixels high: the frame
# is made taller (START) so that it shows whole.
CHART = LIST + ["dblclick", "chtTotals", "settle", "rect", "dialog:title"]
ADD_FORMAT = ["click", "dialog:2046/+", "settle"]
# The property pane's button of the Combo's innerdataset row, then the
# editor's first button (a row at the end), a value typed in its first
# cell.
COMBO = ENTRY + ["click", "divOrder.cboCategory", "settle", "click", "property:innerdataset", "settle",
                 "click", "property:innerdataset@52,10", "settle", "rect", "dialog:title"]
COMBO_ROW = ["click", "dialog:title@360,20", "settle", "type", "K", "key", "ENTER", "settle"]
OK = ["click", "dialog:1", "settle"]
# Create mode's row (the column's dataset and id preset): Edit chosen from
# the Object Type cell's drop-down, then value from the Property cell's (a
# click on the cell, one on its arrow at the right end, one on the entry).
# The grid's column 0 is the row number.
CREATE_EDIT = ["click", "dialog:grid#0,2", "settle", "click", "dialog:grid#0,2@92,10", "settle",
               "click", "droplist:Edit", "settle",
               "click", "dialog:grid#0,3", "settle", "click", "dialog:grid#0,3@92,10", "settle",
               "click", "droplist:value", "settle"]


class ContentsEditorsInTheIde(unittest.TestCase):
    run_lumrun = designed.IdeDesignsTheSample.run_lumrun
    compare_picture = designed.IdeDesignsTheSample.compare_picture

    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-editors-")
        shutil.copytree(os.path.join(designed.SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.forms = {name: os.path.join(self.scratch, "app", "forms", name + ".jfdl") for name in ("entry", "list")}
        self.originals = {name: self.read(path) for name, path in self.forms.items()}
        self.runs = 0

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    @staticmethod
    def read(path):
        with open(path, "rb") as file:
            return file.read()

    def drive(self, *steps):
        # A home of its own each time: nothing remembered from a run before.
        self.runs += 1
        self.env = designed.environment(os.path.join(self.scratch, "home%d" % self.runs))
        run = subprocess.run([DRIVE] + START + list(steps) + ["quit"],
                             cwd=self.scratch, env=self.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return run.stdout

    def compare_dialog(self, picture, name):
        reference = os.path.join(FIXTURES, name + ".png")
        self.compare_picture(picture, reference, "lumide-%s.png" % name, "the %s" % name)

    def test_bind_chart_and_combo_edits_are_saved_drawn_and_undone(self):
        shots = {name: os.path.join(self.scratch, name + ".png") for name in ("bind", "chart")}
        output = self.drive(*BIND, "dialogpng", shots["bind"], *OK, *SAVE,
                            *CHART, *ADD_FORMAT, "dialogpng", shots["chart"], *OK, *SAVE,
                            *COMBO, *COMBO_ROW, *OK, *SAVE)
        for title in ("Bind Item", "Chart Contents Editor - chtTotals", "Contents Editor"):
            self.assertIn("dialog:title=%s\n" % title, output)
        self.compare_dialog(shots["bind"], "ide_bind_item")
        self.compare_dialog(shots["chart"], "ide_chart_editor")

        # The label's text bound to the dragged column, after the Bind's
        # last item.
        entry = self.originals["entry"]
        last = b'      <BindItem id="bNote" compid="divOrder.edtNote" propid="value" datasetid="dsOrders" columnid="note"/>\n'
        self.assertEqual(entry.count(last), 1)
        bound = last + (b'      <BindItem id="item0" compid="divOrder.lblCategory" propid="text" datasetid="dsCategory"'
                        b' columnid="name"/>\n')
        # The Combo's list from a dataset of its own, whose columns its code
        # and data columns name.
        combo = (b'          <Combo id="cboCategory" taborder="3" left="100" top="110" width="150" height="24"'
                 b' innerdataset="dsCategory"\n            codecolumn="code" datacolumn="name"/>\n')
        self.assertEqual(entry.count(combo), 1)
        inner = (b'          <Combo id="cboCategory" taborder="3" left="100" top="110" width="150" height="24"\n'
                 b'            codecolumn="codecolumn" datacolumn="datacolumn">\n'
                 b'            <Dataset id="innerdataset">\n'
                 b'              <ColumnInfo>\n'
                 b'                <Column id="codecolumn" size="256"/>\n'
                 b'                <Column id="datacolumn" size="256"/>\n'
                 b'              </ColumnInfo>\n'
                 b'              <Rows>\n'
                 b'                <Row>\n'
                 b'                  <Col id="codecolumn">K</Col>\n'
                 b'                  <Col id="datacolumn"/>\n'
                 b'                </Row>\n'
                 b'              </Rows>\n'
                 b'            </Dataset>\n'
                 b'          </Combo>\n')
        self.assertEqual(self.read(self.forms["entry"]), b"\xef\xbb\xbf" + entry.replace(last, bound).replace(combo, inner))

        # The chart's formats as its editor writes them: every part of the
        # default format (the chart adds its second value axis) and the
        # new format00 with the parts a new format starts with.
        chart = self.read(self.forms["list"])
        self.assertEqual(chart[:3], b"\xef\xbb\xbf")
        formats = chart[chart.index(b"<Formats>", chart.index(b'<Chart id="chtTotals"')):]
        formats = formats[:formats.index(b"</Formats>")]
        self.assertIn(b'<Format id="format00">', formats)
        self.assertEqual(formats.count(b"<Format id="), 2)
        self.assertIn(b'<ChartSeries id="amount" label="Amount" type="bar" data="bind:amount"/>', formats)
        self.assertEqual(chart[3:chart.index(b'<Chart id="chtTotals"')],
                         self.originals["list"][:self.originals["list"].index(b'<Chart id="chtTotals"')])
        lint = subprocess.run(["xmllint", "--noout", self.forms["entry"], self.forms["list"]], capture_output=True,
                              text=True)
        self.assertEqual(lint.returncode, 0, lint.stderr)
        # The runtime shows the label with the category's name.
        self.run_lumrun(os.path.join(FIXTURES, "ide_editors_run.png"), "lumide-editors-run.png")

        # A fresh copy, the same edits each followed by one Ctrl+Z: the
        # forms are as opened, so closing asks nothing.
        for name, path in self.forms.items():
            with open(path, "wb") as file:
                file.write(self.originals[name])
        self.drive(*BIND, *OK, *UNDO, *CHART, *ADD_FORMAT, *OK, *UNDO, *COMBO, *COMBO_ROW, *OK, *UNDO)
        for name, path in self.forms.items():
            self.assertEqual(self.read(path), self.originals[name], name)

    def test_rename_format_refuses_empty_invalid_and_taken_ids(self):
        # The format tab's menu, Rename, the name typed over the old one:
        # each refusal its box, the tab keeps its id; "main" is taken.
        rename = ["rclick", "dialog:2046/default", "settle", "click", "menu:Rename", "settle", "key", "ctrl+a"]
        output = self.drive(*CHART, *rename, "key", "DELETE", "answer", "ok", *OK,
                            *rename, "type", "9x", "answer", "ok", *OK,
                            *rename, "answer", "ok", *OK,
                            *rename, "type", "main", *OK, "rect", "dialog:2046/main", *OK, *SAVE)
        boxes = [line for line in output.splitlines() if line.startswith("box: ")]
        self.assertEqual(boxes, ["box: Warning: ID is empty. Enter ID",
                                 "box: Error: Number cannot be used as a first character.",
                                 "box: Error: ID 'default' is already exist."])
        self.assertIn("dialog:2046/main=", output)
        # The chart's format renamed; the editor's OK writes the second value
        # axis the chart shows, as every OK of it does.
        original = self.originals["list"]
        chart = original.index(b'<Chart id="chtTotals"')
        seriesset = b"            </ChartSeriesSet>\n"
        expected = original[:chart] + original[chart:].replace(b'<Format id="default">', b'<Format id="main">', 1).replace(
            seriesset, seriesset + b'            <ChartAxis id="y2axis" style=""/>\n', 1)
        self.assertEqual(self.read(self.forms["list"]), b"\xef\xbb\xbf" + expected)

    def test_a_column_dropped_with_ctrl_held_opens_the_create_mode(self):
        # Cancel leaves the form as it was: closing asks nothing.
        output = self.drive(*ENTRY, "drag", "ctrl+tree:entry/Objects/dsCategory/name", "divOrder.edtNote", "settle",
                            "rect", "dialog:title", "click", "dialog:2", "settle")
        self.assertIn("dialog:title=Create Component & Bind Item\n", output)
        self.assertEqual(self.read(self.forms["entry"]), self.originals["entry"])

    def test_create_mode_makes_the_component_where_the_column_was_dropped(self):
        # Dropped on a bare place of the form at (600, 500) of its own
        # pixels: the Edit made there (the rulers and the view's margins
        # taken off the drop point), bound to the column.
        self.drive(*ENTRY, "drag", "ctrl+tree:entry/Objects/dsCategory/name", "form@600,500", "settle",
                   *CREATE_EDIT, *OK, *SAVE)
        entry = self.originals["entry"]
        made = b'      <Edit id="Edit00" taborder="4" left="600" top="500" width="140" height="20"/>\n'
        bound = b'      <BindItem id="item0" compid="Edit00" propid="value" datasetid="dsCategory" columnid="name"/>\n'
        last = b'      <BindItem id="bNote" compid="divOrder.edtNote" propid="value" datasetid="dsOrders" columnid="note"/>\n'
        # The form's last component is the Tab.
        tab_end, layout_end = b"      </Tab>\n", b"    </Layout>\n"
        self.assertEqual(entry.count(tab_end + layout_end), 1)
        self.assertEqual(self.read(self.forms["entry"]), b"\xef\xbb\xbf" + entry.replace(
            tab_end + layout_end, tab_end + made + layout_end).replace(last, last + bound))

        # Dropped on the Div's Note edit, 10 and 5 pixels into it: the Edit
        # goes into the Div, placed from the Div's corner (one pixel further
        # for the Div's border, as a component from the toolbox would be).
        # One Ctrl+Z takes the component and its bind item away again.
        for name, path in self.forms.items():
            with open(path, "wb") as file:
                file.write(self.originals[name])
        self.drive(*ENTRY, "drag", "ctrl+tree:entry/Objects/dsCategory/name", "divOrder.edtNote@10,5", "settle",
                   *CREATE_EDIT, *OK, *SAVE)
        note = b'          <Edit id="edtNote" taborder="9" left="100" top="302" width="212" height="24" maxlength="200"/>\n'
        inner = b'          <Edit id="Edit00" taborder="10" left="111" top="308" width="140" height="20"/>\n'
        bound = bound.replace(b'compid="Edit00"', b'compid="divOrder.Edit00"')
        self.assertEqual(self.read(self.forms["entry"]),
                         b"\xef\xbb\xbf" + entry.replace(note, note + inner).replace(last, last + bound))
        with open(self.forms["entry"], "wb") as file:
            file.write(entry)
        self.drive(*ENTRY, "drag", "ctrl+tree:entry/Objects/dsCategory/name", "divOrder.edtNote@10,5", "settle",
                   *CREATE_EDIT, *OK, *UNDO)
        self.assertEqual(self.read(self.forms["entry"]), entry)


if __name__ == "__main__":
    DRIVE, LUMRUN = (os.path.abspath(p) for p in sys.argv[1:3])
    designed.LUMRUN = LUMRUN
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
