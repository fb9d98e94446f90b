// The screen-reader bridge of the GTK back end: the layer's top-level
// windows and the accessible objects they answer WM_GETOBJECT with, shown
// to the desktop's accessibility service through ATK (GTK's at-spi bridge
// carries them), and the layer's accessibility events as ATK signals.
#pragma once

#include "platform/window/WinDef.h"

namespace plat_gtk {

// On the GTK thread, once GTK is up. Without GTK's accessibility root (no
// at-spi bridge in this GTK) the bridge stays off and the calls below do
// nothing.
void StartAccessibility();

// A top-level window got or lost its native window; GTK thread.
void AccessibleWindowCreated(HWND hwnd);
void AccessibleWindowDestroyed(HWND hwnd);

// An event NotifyWinEvent raised, from any thread; it is announced when the
// GTK thread next serves its events.
void QueueAccessibleEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild);

}  // namespace plat_gtk
