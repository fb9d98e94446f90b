// The MDI client: the window class "MDIClient" that holds a main frame's
// document windows (MDI children), keeps which one is active, and lays
// them out, answering the WM_MDI* messages as Win32's does. Its procedure
// works on handles and messages, so anyone makes it by class name with a
// CLIENTCREATESTRUCT and its children with WM_MDICREATE.
//
// The children are kept most recently active first:
// 1. activating one moves it first and sends WM_MDIACTIVATE (wParam the
//    child losing activation, lParam the one gaining it) to both;
// 2. WM_MDINEXT activates the second and moves the active one last (so
//    repeated, it visits every child); with lParam non-zero it activates
//    the last one;
// 3. while the active child is maximised it fills the client, and a child
//    activated then is maximised in its place;
// 4. a child destroyed (WM_MDIDESTROY, or any other way) leaves the list
//    and the next one becomes active.
// Children get the ids idFirstChild, idFirstChild + 1, ... in the order of
// their creation, renumbered when one goes; the Window menu's list uses
// the same ids.
#pragma once

#include "platform/window/WinUser.h"

enum : UINT {
    WM_MDICREATE = 0x0220,
    WM_MDIACTIVATE = 0x0222,
    WM_MDIRESTORE = 0x0223,
    WM_MDINEXT = 0x0224,
    WM_MDIMAXIMIZE = 0x0225,
    WM_MDITILE = 0x0226,
    WM_MDICASCADE = 0x0227,
    WM_MDIICONARRANGE = 0x0228,
    WM_MDIGETACTIVE = 0x0229,
    WM_MDISETMENU = 0x0230,
    WM_MDIREFRESHMENU = 0x0234,
};

enum : UINT {
    MDITILE_VERTICAL = 0x0000,
    MDITILE_HORIZONTAL = 0x0001,
    MDITILE_SKIPDISABLED = 0x0002,
};

struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu;
    UINT idFirstChild;
};

struct MDICREATESTRUCTW {
    LPCWSTR szClass;
    LPCWSTR szTitle;
    HANDLE hOwner;
    int x;
    int y;
    int cx;
    int cy;
    DWORD style;
    LPARAM lParam;
};

// The client's class name, registered by LumRegisterMdiClientClass.
inline constexpr const char16_t* kMdiClientClassName = u"MDIClient";

// Registers "MDIClient" for this process once; TRUE when it is registered.
BOOL LumRegisterMdiClientClass();

// Adds a child window made some other way (a framework frame made by its
// own CreateEx) to the client's list and activates it; its id becomes the
// next child id. FALSE when hWndChild is no child of the client.
BOOL LumMdiAdoptChild(HWND hWndClient, HWND hWndChild);

// A child going some other way than WM_MDIDESTROY (its own DestroyWindow)
// tells the client from its WM_DESTROY, so the next one is activated.
void LumMdiChildDestroying(HWND hWndClient, HWND hWndChild);

// The key work of a main frame's MDI client: Ctrl+Tab and Ctrl+F6 (with
// Shift: backwards) activate the next child, Ctrl+F4 closes the active
// one, Alt+minus opens its window menu. TRUE when the key was taken.
BOOL LumTranslateMDISysAccel(HWND hWndClient, MSG* pMsg);

// Where a new child of the client goes by default: cascaded from the
// children there already, three quarters of the client's size.
RECT LumMdiDefaultChildRect(HWND hWndClient);
// Whether the window is an MDI client.
BOOL LumIsMdiClient(HWND hWnd);

// The child's normal rectangle while the client keeps it maximised, and
// whether it is the maximised one.
BOOL LumMdiIsMaximized(HWND hWndClient, HWND hWndChild);
