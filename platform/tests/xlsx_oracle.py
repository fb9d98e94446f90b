# Reads a saved workbook back with openpyxl and prints what the spreadsheet
# server's tests compare, one fact a line, sorted: sheet names, values,
# fills, fonts, merges, column widths and row heights.
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
lines = ["sheets " + ",".join(book.sheetnames)]
for sheet in book.worksheets:
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is not None:
                lines.append(f"{sheet.title}!{cell.coordinate} value {cell.value!r}")
            if cell.fill is not None and cell.fill.fill_type == "solid":
                lines.append(f"{sheet.title}!{cell.coordinate} fill {cell.fill.fgColor.rgb}")
            if cell.font is not None and cell.font.b:
                lines.append(f"{sheet.title}!{cell.coordinate} bold {cell.font.name} {cell.font.sz}")
            if cell.number_format != "General":
                lines.append(f"{sheet.title}!{cell.coordinate} format {cell.number_format}")
    for merged in sheet.merged_cells.ranges:
        lines.append(f"{sheet.title} merge {merged.coord}")
    for letter, dimension in sheet.column_dimensions.items():
        if dimension.width and dimension.customWidth:
            lines.append(f"{sheet.title} width {letter} {dimension.width}")
    for number, dimension in sheet.row_dimensions.items():
        if dimension.ht:
            lines.append(f"{sheet.title} height {number} {dimension.ht}")
print("\n".join(sorted(lines)))
