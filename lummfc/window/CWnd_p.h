// What the window object's source files share: each thread's handle maps,
// the window being created, the message being handled, and the friend
// that reaches CWnd's private state.
#pragma once

#include "lummfc/window/CWnd.h"

#include <unordered_map>

// A running RunModalLoop, on that loop's stack; the window holds a pointer
// to it and marks it when the window goes, so the loop never reads the
// object after.
struct LumModalLoop {
    bool running = true;
    bool windowGone = false;
    int result = -1;
};

struct LumWindowThread {
    std::unordered_map<HWND, CWnd*> permanent;
    std::unordered_map<HWND, CWnd*> temporary;
    // The object CreateEx is making a window for, until the window's first
    // message binds them.
    CWnd* creating = nullptr;
    HHOOK creationHook = nullptr;
    // The message the framework's window procedure is handling.
    MSG current{};
    // Told of each framework window's WM_NCDESTROY, while set: the tips of
    // windows (controls) forget the window there.
    void (*windowGone)(HWND) = nullptr;
    ~LumWindowThread();
};

LumWindowThread& LumThreadWindows();

struct LumWndAccess {
    // Binds the object being created to its new window and puts the
    // framework's procedure on it.
    static void BindCreated(CWnd* pWnd, HWND hWnd);
    // The framework's part of WM_NCDESTROY when no handler did it.
    static void FinishNcDestroy(CWnd* pWnd);
    static LumModalLoop*& ModalLoop(CWnd* pWnd) { return pWnd->m_pModalLoop; }
    // Keeps WM_SETREDRAW's state; true when the message is one redraw-off
    // swallows (a paint), answered already.
    static bool HoldsPaint(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam);
    // The window (pWnd for hWnd) or framework parent whose redraw is off, or null.
    static CWnd* RedrawHolder(CWnd* pWnd, HWND hWnd);
};

// The window procedure's dispatch to an object, with the current message
// kept for Default and the framework's cleanup after WM_NCDESTROY.
LRESULT LumCallWndProc(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
