// The system caret: one per thread, owned by one window, as Win32 keeps
// it. The layer does not draw it (the runtime's edits draw their own); it
// tells the window back end where the caret is, so that an input method
// places its candidate window there (GTK: the IM context's cursor
// location), and accessibility clients hear a caret location change.
#pragma once

#include "platform/window/WinDef.h"

// Makes the calling thread's caret for hwnd (width and height in pixels;
// the bitmap is not used), destroying one the thread had. FALSE for a
// window that is not one.
BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
// Moves the caret, in its window's client coordinates. FALSE without one.
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(POINT* point);
// FALSE when the thread has no caret.
BOOL DestroyCaret();

namespace plat {
// The caret a thread has: its window and client rectangle. False when the
// thread has none.
struct CaretState {
    HWND window = nullptr;
    RECT rect{};
};
bool GetThreadCaret(DWORD threadId, CaretState* out);
}  // namespace plat
