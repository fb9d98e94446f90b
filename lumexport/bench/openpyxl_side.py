"""The openpyxl side of the export bench, and the checks of what either
side wrote. The cells are the bench's: a head row of column titles c0, c1,
... and then ROWS records of COLS cells, texts "r<row>c<column>" in the
even columns and the integers row * 100 + column in the odd ones (row
counted from 0).

    /usr/bin/python3 openpyxl_side.py write ROWS COLS OUT.xlsx
        writes the cells with openpyxl's write-only workbook (its fast
        road) and prints "<seconds> <peak KiB>": the time of building and
        saving, and the peak resident memory the writing added to the
        interpreter with openpyxl loaded
    /usr/bin/python3 openpyxl_side.py check ROWS COLS FILE.xlsx
        reads the first sheet back (openpyxl's read-only mode) and checks
        every cell; prints "ok" or the first difference (exit status 1)
    /usr/bin/python3 openpyxl_side.py checkhtml ROWS COLS FILE
        the same for the export's HTML file, read with lxml's HTML parser

Run it with Debian's interpreter, /usr/bin/python3, where openpyxl and lxml
load.
"""
import sys
import time


def expected(row, column):
    return f"r{row}c{column}" if column % 2 == 0 else row * 100 + column


def titles(columns):
    return [f"c{column}" for column in range(columns)]


def clear_peak():
    """Starts the peak resident size (VmHWM) afresh, where Linux allows."""
    try:
        with open("/proc/self/clear_refs", "w") as refs:
            refs.write("5")
    except OSError:
        pass


def status_kib(field):
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def write(rows, columns, path):
    from openpyxl import Workbook

    clear_peak()
    before = status_kib("VmRSS")
    start = time.perf_counter()
    book = Workbook(write_only=True)
    sheet = book.create_sheet("Export")
    sheet.append(titles(columns))
    for row in range(rows):
        sheet.append([expected(row, column) for column in range(columns)])
    book.save(path)
    seconds = time.perf_counter() - start
    print(f"{seconds:.4f} {max(0, status_kib('VmHWM') - before)}")
    return 0


def differs(rows, columns, read_rows):
    """The first difference between the rows read and the bench's cells."""
    want = [titles(columns)] + [[expected(row, column) for column in range(columns)] for row in range(rows)]
    count = 0
    for index, got in enumerate(read_rows):
        got = list(got)
        while got and got[-1] in (None, ""):
            got.pop()
        if index >= len(want):
            if got:
                return f"row {index + 1}: unexpected {got[:4]}"
            continue
        if got != want[index]:
            return f"row {index + 1}: {got[:6]} != {want[index][:6]}"
        count += 1
    if count != len(want):
        return f"{count} rows read, {len(want)} expected"
    return None


def as_number(text):
    try:
        return int(text.replace(",", ""))
    except ValueError:
        return text


def check_xlsx(rows, columns, path):
    from openpyxl import load_workbook

    book = load_workbook(path, read_only=True)
    sheet = book.worksheets[0]

    def values():
        for row in sheet.iter_rows(values_only=True):
            yield [int(v) if isinstance(v, float) and v.is_integer() else v for v in row]

    return differs(rows, columns, values())


def check_html(rows, columns, path):
    import lxml.html

    with open(path, "rb") as source:
        document = lxml.html.fromstring(source.read().decode("utf-8-sig"))

    def values():
        for tr in document.iter("tr"):
            cells = [td.text_content() for td in tr.findall("td")]
            if cells:
                yield [as_number(cell) for cell in cells]

    return differs(rows, columns, values())


def main(argv):
    if len(argv) != 5 or argv[1] not in ("write", "check", "checkhtml"):
        print(__doc__, file=sys.stderr)
        return 2
    if argv[1] == "write":
        return write(int(argv[2]), int(argv[3]), argv[4])
    check = check_xlsx if argv[1] == "check" else check_html
    problem = check(int(argv[2]), int(argv[3]), argv[4])
    print(problem or "ok")
    return 1 if problem else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
