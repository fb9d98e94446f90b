// The engine's binding of the system's touch calls, and the list of engine
// windows that may receive touch input.
//
// The engine runs on systems with and without touch support, so it never
// links the touch calls: CyTouchLoad loads the window layer's library and
// looks the five calls up by name, and every wrapper answers 0 when the
// library or its call is missing. CyTouchSetEnabled turns touch
// registration on or off for every listed window (the application's
// "enabletouchevent"). UI thread only; nothing is locked.
//
// States: unloaded (every operation does nothing and answers 0) -> loaded
// (CyTouchLoad) -> unloaded (CyTouchUnload, which also drops the list).
#pragma once

#include "platform/window/Touch.h"
#include "platform/window/WinUser.h"

struct Cy_Point;

// 1 when the library loaded (whatever calls it offers), else 0.
int CyTouchLoad();
// Frees the library and the window list; 1.
int CyTouchUnload();
// While loaded, forgets the five calls (as on a system without them); 1,
// else 0.
int CyTouchClearFunctions();
// 1 while the library is loaded.
int CyTouchIsLoaded();

BOOL CyGetTouchInputInfo(HTOUCHINPUT input, UINT count, PTOUCHINPUT inputs, int size);
BOOL CyCloseTouchInputHandle(HTOUCHINPUT input);
BOOL CyRegisterTouchWindow(HWND hwnd, ULONG flags);
BOOL CyUnregisterTouchWindow(HWND hwnd);
BOOL CyIsTouchWindow(HWND hwnd, ULONG* flags);

// The list of windows touch may be switched on for; both do nothing while
// unloaded. Removing takes out the first entry of the handle only.
void CyAddTouchWindow(HWND hwnd);
void CyRemoveTouchWindow(HWND hwnd);
int CyTouchWindowCount();
// 1: registers every listed window not registered yet; otherwise
// unregisters every listed window that is.
void CyTouchSetEnabled(int enabled);

// The point of the primary touch of a WM_TOUCH message (wParam's low word
// the count, lParam the handle), in pixels: 1, or 0 when there is none or
// the inputs cannot be read.
int CyGetPrimaryTouchPoint(WPARAM wParam, LPARAM lParam, Cy_Point& point);
