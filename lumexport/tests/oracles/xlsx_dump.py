"""Reads an .xlsx workbook with openpyxl and prints what the export tests
compare, one fact a line, in a fixed order: for each sheet in workbook
order its name, then its cells row by row (value, number format, fill,
font, horizontal alignment), its merges, its column widths and its row
heights.

    /usr/bin/python3 xlsx_dump.py FILE

    sheet Export
    Export!A1 value "Name"            texts as JSON strings
    Export!B2 value 1234.5            numbers as Python prints them
    Export!B2 format #,##0.00         only when not General
    Export!A1 fill FFC0C0C0           solid fills: their colour
    Export!A1 font Arial 9 bold color FF0000FF
    Export!A1 align center
    merge Export!A3:A5
    width Export!A 11.5703125         only widths the file sets
    height Export!1 22.5              only heights the file sets

Run it with Debian's interpreter, /usr/bin/python3: the openpyxl it finds
there is the one the tests were checked with. Exit status 0, or 2 with a
reason on stderr when the file cannot be read.
"""
import json
import sys


def colour(value):
    """An openpyxl colour as text: its ARGB, or the theme or index it names."""
    if value is None:
        return None
    if value.type == "rgb" and isinstance(value.rgb, str):
        return value.rgb
    if value.type == "theme":
        return f"theme{value.theme}"
    if value.type == "indexed":
        return f"indexed{value.indexed}"
    return None


def value_text(value):
    if isinstance(value, bool):
        return "TRUE" if value else "FALSE"
    if isinstance(value, (int, float)):
        return repr(value)
    if isinstance(value, str):
        return json.dumps(value, ensure_ascii=False)
    if hasattr(value, "isoformat"):
        return value.isoformat()
    return json.dumps(str(value), ensure_ascii=False)


def font_text(font):
    parts = [str(font.name), f"{font.sz:g}" if font.sz is not None else "-"]
    if font.b:
        parts.append("bold")
    if font.i:
        parts.append("italic")
    if font.u:
        parts.append("underline")
    if font.strike:
        parts.append("strike")
    rgb = colour(font.color)
    if rgb:
        parts += ["color", rgb]
    return " ".join(parts)


def cell_lines(sheet, cell):
    where = f"{sheet.title}!{cell.coordinate}"
    lines = []
    if cell.value is not None:
        lines.append(f"{where} value {value_text(cell.value)}")
        if cell.number_format and cell.number_format != "General":
            lines.append(f"{where} format {cell.number_format}")
    fill = cell.fill
    if fill is not None and fill.fill_type == "solid":
        lines.append(f"{where} fill {colour(fill.fgColor)}")
    if cell.value is not None:
        lines.append(f"{where} font {font_text(cell.font)}")
        if cell.alignment is not None and cell.alignment.horizontal not in (None, "general"):
            lines.append(f"{where} align {cell.alignment.horizontal}")
    return lines


def sheet_lines(sheet):
    from openpyxl.utils import column_index_from_string

    lines = [f"sheet {sheet.title}"]
    for row in sheet.iter_rows():
        for cell in row:
            lines += cell_lines(sheet, cell)
    merges = sorted(sheet.merged_cells.ranges, key=lambda r: (r.min_row, r.min_col, r.max_row, r.max_col))
    lines += [f"merge {sheet.title}!{merged.coord}" for merged in merges]
    widths = [(column_index_from_string(letter), letter, dimension)
              for letter, dimension in sheet.column_dimensions.items()]
    for _, letter, dimension in sorted(widths):
        if dimension.width and dimension.customWidth:
            lines.append(f"width {sheet.title}!{letter} {dimension.width!r}")
    for number, dimension in sorted(sheet.row_dimensions.items()):
        if dimension.ht:
            lines.append(f"height {sheet.title}!{number} {dimension.ht!r}")
    return lines


def main(argv):
    if len(argv) != 2:
        print("usage: xlsx_dump.py FILE", file=sys.stderr)
        return 2
    try:
        import openpyxl

        book = openpyxl.load_workbook(argv[1])
    except Exception as error:  # the reader's own reason, whatever its kind
        print(f"cannot read {argv[1]}: {error}", file=sys.stderr)
        return 2
    lines = []
    for sheet in book.worksheets:
        lines += sheet_lines(sheet)
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
