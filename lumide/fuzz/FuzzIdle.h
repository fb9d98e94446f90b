// What the application's idle pass does between two user actions, for
// harnesses that run inputs back to back with no message loop: the
// wrappers FromHandle made for windows, menus and GDI objects go. Without
// it they pile up from one input to the next, and the fuzzer, seeing an
// input end with more blocks than it began with, runs it again under the
// leak check: half the speed, and no leak to find.
#pragma once

#include "lummfc/controls/CMenu.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CWnd.h"

namespace lumide_fuzz {

inline void RunIdleCleanup()
{
    CWnd::DeleteTempMap();
    CMenu::DeleteTempMap();
    CDC::DeleteTempMap();
}

}  // namespace lumide_fuzz
