#!/usr/bin/python3
# The editor bench's peer: GtkSourceView 4 doing what the bench asks of our
# control, the way its own users would: set_text (outside the undo history,
# as its file loader loads) into the buffer of a shown
# view with the JavaScript language, ensure_highlight over the whole text,
# scroll_to_iter to the end, and one insert_interactive_at_cursor at line
# 50,000 (cursor placed and scrolled there before the clock), each step
# until its frame is drawn. Prints "ms load lex scroll key chars" on one
# line. Usage: gtksource_peer.py TEXT_FILE KEY_LINE
import sys
import time

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("GtkSource", "4")
from gi.repository import GLib, Gtk, GtkSource  # noqa: E402


def main():
    path, key_line = sys.argv[1], int(sys.argv[2])
    with open(path, encoding="utf-8") as handle:
        text = handle.read()
    window = Gtk.Window()
    window.set_default_size(800, 600)
    scrolled = Gtk.ScrolledWindow()
    buffer = GtkSource.Buffer()
    buffer.set_language(GtkSource.LanguageManager.get_default().get_language("js"))
    buffer.set_highlight_syntax(True)
    view = GtkSource.View.new_with_buffer(buffer)
    view.set_show_line_numbers(True)
    view.set_monospace(True)
    scrolled.add(view)
    window.add(scrolled)
    drawn = [False]

    def on_painted(*_):
        drawn[0] = True

    window.show_all()
    # The frame clock's paint, which ends each drawn frame (the draw signal
    # would need cairo's Python binding).
    view.get_frame_clock().connect("after-paint", on_painted)
    context = GLib.MainContext.default()

    def settle():
        # Until the frame is drawn; the view's background line validation
        # (idle work) is left to run later, in GTK's favour.
        drawn[0] = False
        view.queue_draw()
        while not drawn[0]:
            context.iteration(True)

    settle()

    def timed(step):
        start = time.perf_counter()
        step()
        settle()
        return (time.perf_counter() - start) * 1000.0

    def load_text():
        # As GtkSourceView's own file loader does: no undo step for a load.
        buffer.begin_not_undoable_action()
        buffer.set_text(text, -1)
        buffer.end_not_undoable_action()

    load = timed(load_text)
    lex = timed(lambda: buffer.ensure_highlight(buffer.get_start_iter(), buffer.get_end_iter()))
    scroll = timed(lambda: view.scroll_to_iter(buffer.get_end_iter(), 0.0, False, 0.0, 0.0))
    at = buffer.get_iter_at_line(key_line)
    buffer.place_cursor(at)
    view.scroll_to_iter(at, 0.0, True, 0.0, 0.5)
    settle()
    key = timed(lambda: buffer.insert_interactive_at_cursor("x", 1, True))
    print("ms %.3f %.3f %.3f %.3f %d" % (load, lex, scroll, key, buffer.get_char_count()))


main()
