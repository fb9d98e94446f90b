#!/usr/bin/env python3
"""Writes a generated project for the generator's run bench into a folder:
start.jadl, td.xml and globals.xml as the orders sample has them, and
forms/f0000.jfdl onwards (FORMS forms of 60 components each, the forms of
the serialiser bench) that the application's frames open; the "Form"
service of td.xml lists them, so a project run generates every one.

    make_units_project.py FOLDER FORMS
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_project import Form, write  # noqa: E402


def main():
    folder, forms = sys.argv[1], int(sys.argv[2])
    sample = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "samples", "orders", "app")
    for name in ("td.xml", "globals.xml"):
        with open(os.path.join(sample, name), encoding="utf-8") as f:
            write(os.path.join(folder, name), f.read())
    frames = "".join('<ChildFrame id="cf%04d" formurl="Form::f%04d.jfdl"/>' % (n, n) for n in range(forms))
    write(os.path.join(folder, "start.jadl"),
          '<?xml version="1.0" encoding="utf-8"?>\n<ADL version="1.2">\n  <TypeDefinition url="td.xml"/>\n'
          '  <GlobalVariables url="globals.xml"/>\n  <Application id="bench" themeid="none.jtheme">\n'
          '    <Layout>\n      <MainFrame id="mainframe" width="1024" height="700"><FrameSet id="frames">%s'
          '</FrameSet></MainFrame>\n    </Layout>\n  </Application>\n</ADL>\n' % frames)
    for n in range(forms):
        write(os.path.join(folder, "forms", "f%04d.jfdl" % n), Form("f%04d" % n, 60).text())


if __name__ == "__main__":
    main()
