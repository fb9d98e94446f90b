// A screen reader's view of the test's own process, for the accessibility
// tests on the GTK back end: a private session bus and the accessibility
// bus it starts, made before GTK comes up (GTK's bridge asks for the bus
// once, as it starts), and the reader script atk_tree.py run against the
// process while the test serves its window.
#pragma once

#include "platform/window/WinDef.h"

#include <functional>
#include <string>
#include <vector>

namespace atk_reader {

// Empty once the buses run (the window back end is then set to "gtk");
// otherwise why the tests cannot run here: no display, no at-spi programs,
// no python with pyatspi, no bus.
std::string StartSession();
// Ends the buses, the accessibility programs with them.
void EndSession();

struct ReaderRun {
    std::string printed;   // what the reader printed
    bool finished = false; // false: stopped at the deadline
    int exitCode = -1;
};

// Runs the reader with args after PID (atk_tree.py TITLE ACT FOCUS [TEXT])
// for up to 40 seconds, serving hwnd's thread meanwhile; once the reader
// listens for events, whileListening runs after each round of about 100 ms.
ReaderRun RunReader(HWND hwnd, const std::vector<std::string>& args, const std::function<void()>& whileListening);

}  // namespace atk_reader
