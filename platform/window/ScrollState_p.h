// What the window core tells the standard scroll bars' table
// (ScrollState.cpp) of a window's end.
#pragma once

#include "platform/window/WinDef.h"

#include <cstddef>

namespace plat::scrollbars {

// A destroyed window's numbers go with it.
void WindowDestroyed(HWND hwnd);
// The windows and bars whose numbers the table holds.
size_t KeptBars();

}  // namespace plat::scrollbars
