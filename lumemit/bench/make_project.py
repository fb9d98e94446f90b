#!/usr/bin/env python3
"""Writes the serialiser bench's project into a folder: start.jadl, td.xml
and globals.xml as the orders sample has them, form_2000.jfdl and
form_200.jfdl (one form of that many components), and forms/f000.jfdl to
f199.jfdl (200 forms of 60 components each) that the application's frames
open. Every form uses the sample's classes: Combos and Radios with inner
datasets, Divs and Tabs with children, Grids with 20-column formats, the
default and two named layouts, an InitValue, four datasets, ten bind items
and a script of 200 lines.

    make_project.py FOLDER
"""
import os
import sys


def xml_text(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace('"', "&quot;")


class Form:
    def __init__(self, name, count):
        self.name = name
        self.count = count
        self.made = 0
        self.ids = []
        # The top-level components the named layouts and the init value
        # move: (class, id).
        self.top = []

    def next_id(self, prefix):
        self.made += 1
        ident = "%s%04d" % (prefix, self.made)
        self.ids.append(ident)
        return ident

    def geometry(self, i):
        return 'left="%d" top="%d" width="120" height="24"' % (10 + (i % 8) * 130, 10 + (i // 8) * 30)

    def plain(self, i, top=False):
        kinds = [
            ("Static", "st", 'text="Label %d" cssclass="label"' % i),
            ("Edit", "edt", 'maxlength="40" taborder="%d"' % i),
            ("MaskEdit", "msk", 'type="number" mask="#,##0.00" align="right middle"'),
            ("CheckBox", "chk", 'text="Check" truevalue="1" falsevalue="0"'),
            ("Radio", "rdo", 'innerdataset="dsCode" codecolumn="code" datacolumn="name" columncount="3"'),
            ("Combo", "cbo", 'innerdataset="dsCode" codecolumn="code" datacolumn="name"'),
            ("Calendar", "cal", 'dateformat="yyyy-MM-dd" editformat="yyyy-MM-dd"'),
            ("Button", "btn", 'text="Go" onclick="btn_onclick"'),
        ]
        cls, prefix, extra = kinds[i % len(kinds)]
        ident = self.next_id(prefix)
        if top and cls in ("Edit", "MaskEdit", "Combo"):
            self.top.append((cls, ident))
        return '<%s id="%s" %s %s/>' % (cls, ident, self.geometry(i), extra)

    def grid(self, i):
        columns = "".join('<Col size="60"/>' for _ in range(20))
        head = "".join('<Cell col="%d" text="Column %d"/>' % (c, c) for c in range(20))
        body = "".join('<Cell col="%d" text="bind:c%d" displaytype="number" mask="#,##0"/>' % (c, c) for c in range(20))
        return ('<Grid id="%s" %s binddataset="dsRows"><Formats><Format id="default"><Columns>%s</Columns>'
                '<Rows><Row band="head" size="24"/><Row band="body" size="24"/></Rows><Band id="head">%s</Band>'
                '<Band id="body">%s</Band></Format></Formats></Grid>' % (self.next_id("grd"), self.geometry(i),
                                                                        columns, head, body))

    def div(self, i):
        ident = self.next_id("div")
        inner = "".join(self.plain(i + k) for k in range(3))
        return '<Div id="%s" %s><Layout>%s</Layout></Div>' % (ident, self.geometry(i), inner)

    def tab(self, i):
        ident = self.next_id("tab")
        pages = ""
        for page in range(2):
            pages += '<Tabpage id="%s" text="Page %d"><Layout>%s</Layout></Tabpage>' % (
                self.next_id("tpg"), page, self.plain(i + page))
        return '<Tab id="%s" %s tabindex="0"><Tabpages>%s</Tabpages></Tab>' % (ident, self.geometry(i), pages)

    def components(self):
        # Units of 19 components: 8 plain, a Div of 3 (4), a Tab of two
        # pages with one child each (5), a Grid, and one more plain.
        parts = []
        i = 0
        while self.made < self.count:
            left = self.count - self.made
            if i % 12 == 8 and left >= 4:
                parts.append(self.div(i))
            elif i % 12 == 9 and left >= 5:
                parts.append(self.tab(i))
            elif i % 12 == 10:
                parts.append(self.grid(i))
            else:
                parts.append(self.plain(i, True))
            i += 1
        return "\n        ".join(parts)

    def text(self):
        body = self.components()
        plain_ids = [ident for _, ident in self.top]
        named = "".join('<%s id="%s" left="5" width="200"/>' % pair for pair in self.top[:20])
        datasets = ""
        for d, name in enumerate(("dsCode", "dsRows", "dsMain", "dsTotals")):
            cols = "".join('<Column id="c%d" type="STRING" size="20"/>' % c for c in range(6 if d else 2))
            rows = "".join('<Row><Col id="c0">%d</Col><Col id="c1">Name %d</Col></Row>' % (r, r) for r in range(5))
            datasets += '<Dataset id="%s"><ColumnInfo>%s</ColumnInfo><Rows>%s</Rows></Dataset>' % (name, cols, rows)
        binds = "".join('<BindItem id="b%d" compid="%s" propid="value" datasetid="dsMain" columnid="c%d"/>' % (
            b, plain_ids[b % max(1, len(plain_ids))] if plain_ids else "x", b % 6) for b in range(10))
        script = "\n".join("function f%d(obj, e) { var x = %d; if (x > 1) { obj.set_text(\"v\" + x); } }" % (n, n)
                           for n in range(199))
        script += "\nfunction btn_onclick(obj, e) { dsMain.addRow(); }"
        init = "".join('<%s id="%s" value="start"/>' % pair for pair in self.top[:5])
        return ('<?xml version="1.0" encoding="utf-8"?>\n<FDL version="2.0">\n  <Form id="%s" width="1024" '
                'height="768" titletext="Bench" onload="f1">\n    <Objects>%s</Objects>\n    <Layouts>\n'
                '      <Layout width="1024" height="768">\n        %s\n      </Layout>\n'
                '      <Layout name="mobile" width="480" height="800">%s</Layout>\n'
                '      <Layout name="tablet" width="768" height="1024">%s</Layout>\n    </Layouts>\n'
                '    <InitValue>%s</InitValue>\n    <Bind>%s</Bind>\n    <Script type="vexlang4.0"><![CDATA[\n%s\n]]>'
                '</Script>\n  </Form>\n</FDL>\n' % (self.name, datasets, body, named, named, init, binds, script))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def main():
    folder = sys.argv[1]
    sample = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "samples", "orders", "app")
    for name in ("td.xml", "globals.xml"):
        with open(os.path.join(sample, name), encoding="utf-8") as f:
            write(os.path.join(folder, name), f.read())
    frames = "".join('<ChildFrame id="cf%03d" formurl="Form::f%03d.jfdl"/>' % (n, n) for n in range(200))
    write(os.path.join(folder, "start.jadl"),
          '<?xml version="1.0" encoding="utf-8"?>\n<ADL version="1.2">\n  <TypeDefinition url="td.xml"/>\n'
          '  <GlobalVariables url="globals.xml"/>\n  <Application id="bench">\n    <Layout>\n'
          '      <MainFrame id="mainframe" width="1024" height="700"><FrameSet id="frames">%s</FrameSet>'
          '</MainFrame>\n    </Layout>\n  </Application>\n</ADL>\n' % frames)
    for count in (200, 2000):
        write(os.path.join(folder, "form_%d.jfdl" % count), Form("form%d" % count, count).text())
    for n in range(200):
        write(os.path.join(folder, "forms", "f%03d.jfdl" % n), Form("f%03d" % n, 60).text())


if __name__ == "__main__":
    main()
