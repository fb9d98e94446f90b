#!/usr/bin/env python3
"""Writes the form-open bench's project: a form of N components in the
form file format, with the application, type definition and global
variables files beside it, so that the folder opens as a project.

    make_form.py COMPONENTS FOLDER

The form holds, of every 20 components, 10 Buttons, 4 Edits, 2 Statics and
one Div holding three Buttons (at 500: 250 Buttons, 100 Edits, 50 Statics
and 25 Divs of three Buttons); any remainder goes to Buttons. The plain
components lie in a grid of 20 columns, the Divs in rows of five below it.
FOLDER receives bench.jadl, typedefinition.xml, globalvars.xml and
Base/bench.jfdl; the last line printed is the form file's path. run.jadl
beside them is the same application with a main frame showing the form,
for the run-time side of the memory figures (the runner opens it, the
generator generates it).
"""
import os
import sys

# Each kind's look written on the component, as a form without a theme
# carries it: a button's face, an edit's box, a div's frame.
LOOK = {
    "Button": ' background="#e1e1e1" color="#000000" border="1px solid #707070" font="9 DejaVu Sans"',
    "Edit": ' background="#ffffff" border="1px solid #707070"',
    "Static": "",
    "Div": ' border="1px solid #a0a0a0"',
}
COLUMNS, CELL_W, CELL_H, ITEM_W, ITEM_H = 20, 60, 22, 56, 20
DIV_W, DIV_H, DIVS_PER_ROW = 236, 30, 5
MARGIN = 8


def kinds(count):
    """The plain components' kinds, in the order they are placed, and the
    number of Divs."""
    divs, statics, edits = count // 20, count // 10, count // 5
    buttons = count - edits - statics - 4 * divs
    plain = []
    # Interleaved, so that every part of the form holds every kind.
    rest = {"Button": buttons, "Edit": edits, "Static": statics}
    while any(rest.values()):
        for kind, share in (("Button", 5), ("Edit", 2), ("Static", 1)):
            take = min(share, rest[kind])
            plain += [kind] * take
            rest[kind] -= take
    return plain, divs


def form_text(count):
    plain, divs = kinds(count)
    lines = []
    for i, kind in enumerate(plain):
        x = MARGIN + i % COLUMNS * CELL_W
        y = MARGIN + i // COLUMNS * CELL_H
        text = ' value="v%d"' % i if kind == "Edit" else ' text="%s%d"' % (kind[0], i)
        lines.append('      <%s id="%s%d" left="%d" top="%d" width="%d" height="%d"%s%s/>'
                     % (kind, kind.lower(), i, x, y, ITEM_W, ITEM_H, text, LOOK[kind]))
    top = MARGIN + (len(plain) + COLUMNS - 1) // COLUMNS * CELL_H + MARGIN
    for d in range(divs):
        x = MARGIN + d % DIVS_PER_ROW * (DIV_W + 4)
        y = top + d // DIVS_PER_ROW * (DIV_H + 4)
        lines.append('      <Div id="div%d" left="%d" top="%d" width="%d" height="%d"%s>'
                     % (d, x, y, DIV_W, DIV_H, LOOK["Div"]))
        lines.append('        <Layout>')
        for b in range(3):
            lines.append('          <Button id="div%dbutton%d" left="%d" top="3" width="74" height="24" text="D%d.%d"%s/>'
                         % (d, b, 4 + b * 77, d, b, LOOK["Button"]))
        lines.append('        </Layout>')
        lines.append('      </Div>')
    width = MARGIN * 2 + max(COLUMNS * CELL_W, DIVS_PER_ROW * (DIV_W + 4))
    height = top + (divs + DIVS_PER_ROW - 1) // DIVS_PER_ROW * (DIV_H + 4) + MARGIN
    return ('<?xml version="1.0" encoding="utf-8"?>\n<FDL version="1.3">\n'
            '  <Form id="bench" left="0" top="0" width="%d" height="%d">\n    <Layout>\n%s\n    </Layout>\n'
            '  </Form>\n</FDL>\n' % (width, height, "\n".join(lines)))


PROJECT = {
    "bench.jadl": '''<?xml version="1.0" encoding="UTF-8"?>
<ADL version="1.2">
  <TypeDefinition url="typedefinition.xml"/>
  <GlobalVariables url="globalvars.xml"/>
  <Application id="bench"/>
</ADL>
''',
    "run.jadl": '''<?xml version="1.0" encoding="UTF-8"?>
<ADL version="1.2">
  <TypeDefinition url="typedefinition.xml"/>
  <GlobalVariables url="globalvars.xml"/>
  <Application id="bench">
    <Layout>
      <MainFrame id="mainframe" left="0" top="0" width="1280" height="1024" showtitlebar="false">
        <ChildFrame id="main" formurl="Base::bench.jfdl" showtitlebar="false"/>
      </MainFrame>
    </Layout>
  </Application>
</ADL>
''',
    "typedefinition.xml": '''<?xml version="1.0" encoding="UTF-8"?>
<TypeDefinition version="1.1">
  <Services>
    <Service prefixid="Base" type="form" url="./Base/"/>
  </Services>
  <Components>
    <Component id="MainFrame" classname="MainFrame" type="BIN" module="lumwidgets"/>
    <Component id="ChildFrame" classname="ChildFrame" type="BIN" module="lumwidgets"/>
    <Component id="Form" classname="Form" type="BIN" module="lumwidgets"/>
    <Component id="Button" classname="Button" type="BIN" module="lumwidgets"/>
    <Component id="Edit" classname="Edit" type="BIN" module="lumwidgets"/>
    <Component id="Static" classname="Static" type="BIN" module="lumwidgets"/>
    <Component id="Div" classname="Div" type="BIN" module="lumwidgets"/>
  </Components>
</TypeDefinition>
''',
    "globalvars.xml": '''<?xml version="1.0" encoding="UTF-8"?>
<GlobalVariables version="1.0"/>
''',
}


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 20:
        sys.exit("usage: make_form.py COMPONENTS(>=20) FOLDER")
    count, folder = int(sys.argv[1]), sys.argv[2]
    os.makedirs(os.path.join(folder, "Base"), exist_ok=True)
    for name, text in PROJECT.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
            out.write(text)
    form = os.path.join(folder, "Base", "bench.jfdl")
    with open(form, "w", encoding="utf-8") as out:
        out.write(form_text(count))
    print(form)


if __name__ == "__main__":
    main()
