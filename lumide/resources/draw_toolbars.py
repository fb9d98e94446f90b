#!/usr/bin/env python3
"""Draws the IDE's toolbar bitmaps (resources/data/BITMAP/<bar id>.png).

Each bitmap is a strip of 16 x 16 cells, one a button of the bar's table in
the table's order (separators are not buttons), so the toolbar hands cell i
to its i-th button. The glyphs are the flat ones of the image-list strips
(images/tools/draw_strips.py), with the few the toolbars add (floppy,
scissors, steps, funnel, ...). Combo places get a cell too: a combo draws
its caption, never the cell. Run it from anywhere to write the pictures
again; the build links the files it writes, never this script. The output
depends on nothing but this script and the one it draws with.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "images", "tools"))

import draw_strips as ds  # noqa: E402
from draw_strips import (BLUE, BROWN, Canvas, GREEN, GREY, INK, ORANGE, PAPER, PURPLE,  # noqa: E402
                         RED, SKY, TEAL, YELLOW)

OUT = os.path.join(HERE, "data", "BITMAP")


# ---- the glyphs the toolbars add ----

def _star_corner(cv):
    for a in range(0, 360, 72):
        r = math.radians(a - 90)
        cv.line(4, 4, 4 + 3.5 * math.cos(r), 4 + 3.5 * math.sin(r), YELLOW, 1.5)
    cv.disc(4, 4, 1.5, YELLOW)


def g_new_page(cv):
    cv.frame(4, 2, 14, 15, INK, PAPER)
    for y in (8, 11):
        cv.fill(6, y, 12, y + 1, SKY)
    _star_corner(cv)


def g_open(cv):
    cv.fill(1, 3, 7, 5, ds.FOLDER)
    cv.frame(1, 5, 13, 14, INK, ds.FOLDER)
    for y in range(8, 14):
        x0 = 4 + (14 - y) * 0.5
        cv.fill(x0, y, x0 + 10.5, y + 1, (246, 206, 110))
    cv.line(4, 8, 15, 8, INK)
    cv.line(15, 8, 12.5, 14, INK)


def _floppy(cv, x, y, s, body):
    cv.frame(x, y, x + s, y + s, INK, body)
    cv.fill(x + s * 0.25, y + 1, x + s * 0.75, y + s * 0.4, PAPER)
    cv.fill(x + s * 0.55, y + 1.5, x + s * 0.68, y + s * 0.35, INK)
    cv.fill(x + s * 0.2, y + s * 0.6, x + s * 0.8, y + s - 1, (220, 224, 230))


def g_save(cv):
    _floppy(cv, 1.5, 1.5, 13, BLUE)


def g_save_all(cv):
    _floppy(cv, 0.5, 0.5, 10, SKY)
    _floppy(cv, 5.5, 5.5, 10, BLUE)


def g_cut(cv):
    cv.line(5, 1, 10, 9, INK, 1.5)
    cv.line(11, 1, 6, 9, INK, 1.5)
    cv.disc(4.5, 11.5, 3, PAPER, RED)
    cv.disc(11.5, 11.5, 3, PAPER, RED)


def g_copy(cv):
    cv.frame(1, 1, 10, 12, INK, PAPER)
    for y in (4, 7):
        cv.fill(3, y, 8, y + 1, GREY)
    cv.frame(6, 4, 15, 15, INK, PAPER)
    for y in (7, 10, 13):
        cv.fill(8, y, 13, y + 1, BLUE)


def g_paste(cv):
    cv.frame(1, 2, 12, 15, INK, BROWN)
    cv.frame(4, 1, 9, 4, INK, GREY)
    cv.frame(6, 6, 15, 15, INK, PAPER)
    for y in (9, 12):
        cv.fill(8, y, 13, y + 1, BLUE)


def g_launch(cv):
    ds.g_window(cv, BLUE)
    for x in range(5, 12):
        h = (x - 5) * 0.45
        cv.fill(x, 7 + h, x + 1, 13.5 - h, GREEN)


def g_quick_view(cv):
    cv.frame(1, 1, 12, 12, INK, PAPER)
    cv.fill(1, 1, 12, 3.5, TEAL)
    cv.disc(9, 9, 4, SKY, INK)
    cv.line(12, 12, 15, 15, INK, 2)


def _with_arrow_up(cv, tint):
    cv.fill(9, 8, 16, 16, None)
    cv.line(12.5, 15, 12.5, 9.5, tint, 2)
    cv.line(12.5, 9.5, 10, 12, tint, 1.5)
    cv.line(12.5, 9.5, 15, 12, tint, 1.5)


def deployed(glyph, *args):
    def draw(cv):
        glyph(cv, *args)
        _with_arrow_up(cv, GREEN)
    return draw


def generated(glyph, *args):
    def draw(cv):
        glyph(cv, *args)
        cv.fill(9, 9, 16, 16, None)
        cv.disc(12.5, 12.5, 3, ORANGE, INK)
        cv.disc(12.5, 12.5, 1, PAPER)
    return draw


def g_stop_generate(cv):
    cv.disc(8, 8, 6.5, RED, INK)
    cv.fill(4.5, 7, 11.5, 9, PAPER)


def g_start(cv):
    ds.g_play(cv, GREEN)


def g_stop_debug(cv):
    cv.frame(3, 3, 13, 13, INK, RED)


def _dots(cv):
    for x in (4, 8, 12):
        cv.fill(x - 1, 13, x + 1, 15, INK)


def g_step_over(cv):
    _dots(cv)
    for a in range(200, 341, 5):
        r = math.radians(a)
        cv.fill(8 + 5.5 * math.cos(r) - 0.5, 9 + 5.5 * math.sin(r) - 0.5,
                8 + 5.5 * math.cos(r) + 0.5, 9 + 5.5 * math.sin(r) + 0.5, BLUE)
    cv.line(13.2, 7.2, 13.5, 10.5, BLUE, 1.5)
    cv.line(13.2, 7.2, 10.5, 8, BLUE, 1.5)


def g_step_into(cv):
    _dots(cv)
    cv.line(8, 1, 8, 10, BLUE, 2)
    cv.line(8, 10.5, 5, 7.5, BLUE, 1.5)
    cv.line(8, 10.5, 11, 7.5, BLUE, 1.5)


def g_step_out(cv):
    _dots(cv)
    cv.line(8, 11, 8, 2, BLUE, 2)
    cv.line(8, 1.5, 5, 4.5, BLUE, 1.5)
    cv.line(8, 1.5, 11, 4.5, BLUE, 1.5)


def g_tab_order(cv):
    cv.frame(1, 1, 8, 8, INK, BLUE)
    cv.text("1", 2.5, 2, PAPER, 1.0)
    cv.frame(8, 8, 15, 15, INK, ORANGE)
    cv.text("2", 9.5, 9, PAPER, 1.0)
    cv.line(8, 4.5, 11.5, 4.5, INK)
    cv.line(11.5, 4.5, 11.5, 8, INK)


def g_transform(cv):
    cv.frame(3, 3, 13, 13, BLUE)
    for x, y in ((1, 1), (13, 1), (1, 13), (13, 13), (7, 1), (7, 13), (1, 7), (13, 7)):
        cv.frame(x, y, x + 2.5, y + 2.5, INK, PAPER)


def _mark(cv, x, y, c=BLUE):
    """A bookmark ribbon, 6 wide, its foot notched."""
    cv.fill(x, y, x + 6, y + 8, c)
    cv.fill(x + 2, y + 6, x + 4, y + 8, PAPER)


def _arrow(cv, x0, y0, x1, y1, c=GREEN):
    cv.line(x0, y0, x1, y1, c, 1.5)
    dx, dy = (x1 - x0), (y1 - y0)
    n = math.hypot(dx, dy) or 1
    ux, uy = dx / n, dy / n
    for side in (1, -1):
        cv.line(x1, y1, x1 - 3 * ux + side * 2.5 * uy, y1 - 3 * uy - side * 2.5 * ux, c, 1.5)


def _cross(cv, x, y):
    cv.line(x, y, x + 5, y + 5, RED, 1.5)
    cv.line(x + 5, y, x, y + 5, RED, 1.5)


def _page(cv):
    cv.frame(2, 1, 12, 15, INK, PAPER)


def g_toggle_mark(cv):
    _mark(cv, 5, 3)


def g_mark_step(forward):
    def draw(cv):
        _mark(cv, 1 if forward else 9, 2)
        _arrow(cv, 8, 12, 14, 12) if forward else _arrow(cv, 8, 12, 2, 12)
    return draw


def g_page_step(down):
    def draw(cv):
        _page(cv)
        _mark(cv, 4, 3, BLUE)
        _arrow(cv, 13, 4, 13, 13) if down else _arrow(cv, 13, 13, 13, 4)
    return draw


def g_clear_marks(cv):
    _mark(cv, 2, 2)
    _mark(cv, 7, 5, SKY)
    _cross(cv, 10, 10)


def g_clear_page_marks(cv):
    _page(cv)
    _mark(cv, 4, 3)
    _cross(cv, 10, 10)


def _selector_page(cv, t):
    cv.frame(1, 1, 11, 15, INK, PAPER)
    cv.text("{", 3, 3, t)
    cv.fill(3, 10, 9, 11, GREY)


def g_go_to_source(cv):
    _selector_page(cv, BLUE)
    cv.line(8, 8, 15, 8, ORANGE, 2)
    cv.line(15, 8, 12, 5, ORANGE, 1.5)
    cv.line(15, 8, 12, 11, ORANGE, 1.5)


def g_new_selector(cv):
    _selector_page(cv, BLUE)
    cv.fill(11, 9, 13, 16, GREEN)
    cv.fill(8.5, 11.5, 15.5, 13.5, GREEN)


def g_add_child(cv):
    ds.g_tree(cv, TEAL)
    cv.fill(12.5, 1, 14.5, 8, GREEN)
    cv.fill(10, 3.5, 16, 5.5, GREEN)


def g_delete_selector(cv):
    ds.g_cross(cv, RED)


def g_rename_selector(cv):
    cv.frame(1, 5, 15, 12, INK, PAPER)
    cv.fill(3, 7, 4, 10, INK)
    cv.text("AB", 6, 6, BLUE)


def g_compress_all(cv):
    for y in (1, 14):
        cv.fill(2, y, 14, y + 1, INK)
    for tip, back in ((6, 2.5), (10, 13.5)):
        cv.line(8, back, 8, tip, TEAL, 2)
        cv.line(8, tip, 5.5, (tip + back) / 2, TEAL, 1.5)
        cv.line(8, tip, 10.5, (tip + back) / 2, TEAL, 1.5)
    cv.fill(3, 7.5, 13, 8.5, BLUE)


def g_uncompress(cv):
    cv.fill(3, 7.5, 13, 8.5, BLUE)
    for tip, back in ((2, 6), (14, 10)):
        cv.line(8, back, 8, tip, TEAL, 2)
        cv.line(8, tip, 5.5, (tip + back) / 2, TEAL, 1.5)
        cv.line(8, tip, 10.5, (tip + back) / 2, TEAL, 1.5)


def g_categorized(cv):
    for y in (1, 9):
        cv.frame(1, y, 6, y + 5, INK, PAPER)
        cv.fill(2, y + 2, 5, y + 3, INK)
        for n in range(2):
            cv.fill(8, y + n * 3, 15, y + n * 3 + 1.5, BLUE)
    cv.fill(3, 4, 4, 7, INK)


def g_alphabetical(cv):
    cv.text("A", 1, 1, BLUE)
    cv.text("Z", 1, 9, BLUE)
    cv.line(11.5, 1, 11.5, 14, INK, 1.5)
    cv.line(11.5, 14.5, 8.5, 11, INK, 1.5)
    cv.line(11.5, 14.5, 14.5, 11, INK, 1.5)


def g_properties(cv):
    cv.frame(1, 1, 15, 15, INK, PAPER)
    cv.fill(6, 1, 7, 15, GREY)
    for y in (3.5, 7, 10.5):
        cv.fill(2.5, y, 5, y + 1.5, BLUE)
        cv.fill(8, y, 13.5, y + 1.5, INK)


def g_init_values(cv):
    cv.frame(1, 1, 15, 15, INK, PAPER)
    cv.fill(4, 5, 12, 6.5, GREEN)
    cv.fill(4, 9.5, 12, 11, GREEN)


def g_events(cv):
    pts = [(10, 1), (3, 9), (8, 9), (6, 15), (13, 6), (8, 6)]
    for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
        cv.line(ax, ay, bx, by, INK)
    for y in range(2, 15):
        for x in range(2, 15):
            if _inside(pts, x + 0.5, y + 0.5):
                cv.dot(x, y, YELLOW) if cv.px[y][x] is None else None


def _inside(poly, x, y):
    odd = False
    for (ax, ay), (bx, by) in zip(poly, poly[1:] + poly[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            odd = not odd
    return odd


def g_binds(cv):
    ds.g_link(cv, PURPLE)


def g_find(cv):
    cv.disc(6.5, 6.5, 5, SKY, INK)
    cv.line(10, 10, 14.5, 14.5, INK, 2.5)


def g_funnel(cv, cross=False):
    poly = [(1, 2), (15, 2), (9.5, 8), (9.5, 14), (6.5, 15), (6.5, 8)]
    for y in range(16):
        for x in range(16):
            if _inside(poly, x + 0.5, y + 0.5):
                cv.dot(x, y, BLUE)
    for (ax, ay), (bx, by) in zip(poly, poly[1:] + poly[:1]):
        cv.line(ax, ay, bx, by, INK)
    if cross:
        cv.line(10, 10, 15, 15, RED, 2)
        cv.line(15, 10, 10, 15, RED, 2)


def g_find_in_source(cv):
    ds.g_script(cv, BLUE)
    cv.disc(10.5, 10.5, 3.5, SKY, INK)
    cv.line(13, 13, 15.5, 15.5, INK, 2)


def g_text(letter, style=None):
    def draw(cv):
        cv.text(letter, 2, 1.5, INK, 2.0)
        if style == "strike":
            cv.fill(1, 6.5, 9, 8, RED)
        elif style == "under":
            cv.fill(1, 13, 9, 14.5, BLUE)
        elif style == "bold":
            cv.text(letter, 3, 1.5, INK, 2.0)
        elif style == "italic":
            for y in range(16):
                row = cv.px[y]
                shift = (16 - y) // 5
                cv.px[y] = ([None] * shift + row)[:16]
    return draw


def g_anti_alias(cv):
    for n, y in enumerate(range(2, 14, 2)):
        shade = 60 + n * 30
        cv.fill(2 + n * 2, y, 4 + n * 2, y + 2, (shade, shade, shade))
    cv.line(2, 14, 14, 2, INK)


def g_size_step(up):
    def draw(cv):
        cv.text("A", 1, 4, INK, 2.0 if up else 1.5)
        if up:
            cv.line(12.5, 3, 12.5, 9, GREEN, 1.5)
            cv.line(12.5, 2.5, 10, 5.5, GREEN, 1.5)
            cv.line(12.5, 2.5, 15, 5.5, GREEN, 1.5)
        else:
            cv.line(12.5, 2, 12.5, 8, RED, 1.5)
            cv.line(12.5, 8.5, 10, 5.5, RED, 1.5)
            cv.line(12.5, 8.5, 15, 5.5, RED, 1.5)
    return draw


def g_align_h(where):
    def draw(cv):
        for n, w in enumerate((12, 8, 12, 6)):
            x = {"l": 2, "c": 8 - w / 2, "r": 14 - w}[where]
            cv.fill(x, 2 + n * 3.5, x + w, 3.5 + n * 3.5, INK)
    return draw


def g_align_v(where):
    def draw(cv):
        cv.frame(1, 1, 15, 15, GREY)
        y = {"t": 3, "m": 7, "b": 11}[where]
        cv.fill(3, y, 13, y + 2, BLUE)
    return draw


def flat(tint):
    return lambda cv: ds.g_combo(cv, tint)


# Bar id -> the glyph of each button of its table, in order.
BARS = {
    # Standard: new, open, save, save all | cut, copy, paste | launch, quick view.
    128: [g_new_page, g_open, g_save, g_save_all, g_cut, g_copy, g_paste, g_launch, g_quick_view],
    # Build: the four generate commands, stop | the four combos' places,
    # launch | quick view.
    430: [generated(ds.g_box, BLUE), generated(ds.g_palette, ORANGE), generated(ds.g_globe, GREEN),
          generated(ds.g_doc, GREY, None), g_stop_generate, flat(BLUE), flat(ORANGE), flat(TEAL),
          flat(GREY), g_launch, g_quick_view],
    # Align (the deploy commands): application, themes, files, modules.
    173: [deployed(ds.g_box, BLUE), deployed(ds.g_palette, ORANGE), deployed(ds.g_doc, GREY, None),
          deployed(ds.g_gear, TEAL)],
    # TextStyle: the two combos' places | bold, italic, strikeout, underline,
    # anti-alias, size up, size down | left, centre, right | top, middle, bottom.
    226: [flat(GREY), flat(GREY), g_text("B", "bold"), g_text("I", "italic"), g_text("S", "strike"),
          g_text("U", "under"), g_anti_alias, g_size_step(True), g_size_step(False), g_align_h("l"),
          g_align_h("c"), g_align_h("r"), g_align_v("t"), g_align_v("m"), g_align_v("b")],
    # Debug: start, stop | step over, step into, step out.
    196: [g_start, g_stop_debug, g_step_over, g_step_into, g_step_out],
    # Bookmark: tab order edit, transform component.
    255: [g_tab_order, g_transform],
    # CSS Selector: go to source, new selector, add child selector, delete,
    # rename, compress all, uncompress.
    408: [g_go_to_source, g_new_selector, g_add_child, g_delete_selector, g_rename_selector, g_compress_all,
          g_uncompress],
    # Properties: categorized, alphabetical | properties, initial values,
    # events, binds.
    143: [g_categorized, g_alphabetical, g_properties, g_init_values, g_events, g_binds],
    # Query Editor: execute | save at statement | save as file, load from file.
    421: [g_start, g_save, g_save_all, g_open],
    # The bookmark pane's own bar: toggle | previous, next | previous and
    # next in the document | clear, clear in the document (the filter box
    # is added after them). The frame's bar 255 has the id the pane's bar
    # would have; the pane's is 2550.
    2550: [g_toggle_mark, g_mark_step(False), g_mark_step(True), g_page_step(False), g_page_step(True),
           g_clear_marks, g_clear_page_marks],
    # Project Explorer: find box's place, filter, clear filter | find in source.
    325: [g_find, g_funnel, lambda cv: g_funnel(cv, True), g_find_in_source],
}


def cell(draw):
    cv = Canvas(16)
    draw(cv)
    return cv


def main():
    os.makedirs(OUT, exist_ok=True)
    for bar, glyphs in BARS.items():
        with open(os.path.join(OUT, "%d.png" % bar), "wb") as out:
            out.write(ds.strip([cell(g) for g in glyphs], True))


if __name__ == "__main__":
    main()
