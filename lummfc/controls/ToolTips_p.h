// What the tips of windows keep on this thread, for the tests that check
// a destroyed window is forgotten.
#pragma once

#include <cstddef>

// The windows with tips on plus the tips made for top-level windows.
std::size_t LumToolTipWindowsKept();
