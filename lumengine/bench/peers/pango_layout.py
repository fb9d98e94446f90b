#!/usr/bin/python3
"""The text layout benchmark's peer: lays a UTF-8 text out with Pango
(python3-gi, a PangoCairo font map's context) at a pixel width with word
wrapping in DejaVu Sans of a pixel size, paragraph by paragraph as the
runtime's layout does, and prints the milliseconds the layout took and
the number of lines it made. Start-up and reading the file are not timed.

    pango_layout.py TEXT_FILE WIDTH_PX SIZE_PX
"""
import sys
import time

import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402


def main():
    path, width, size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    with open(path, encoding="utf-8") as f:
        paragraphs = f.read().split("\r\n")
    context = PangoCairo.FontMap.get_default().create_context()
    layout = Pango.Layout.new(context)
    font = Pango.FontDescription.from_string("DejaVu Sans")
    font.set_absolute_size(size * Pango.SCALE)
    layout.set_font_description(font)
    layout.set_width(width * Pango.SCALE)
    layout.set_wrap(Pango.WrapMode.WORD)
    start = time.perf_counter()
    lines = 0
    for paragraph in paragraphs:
        layout.set_text(paragraph, -1)
        lines += layout.get_line_count()
    elapsed = (time.perf_counter() - start) * 1000.0
    print("%.3f %d" % (elapsed, lines))


if __name__ == "__main__":
    main()
