// The framework's process-wide window services: the instance handle its
// windows are registered under, window-class registration (the framework's
// default class and classes made from a style, cursor, brush and icon),
// and the exception calls of the framework's callers, which here report
// on the debug output and return (nothing is thrown).
#pragma once

#include "platform/window/WinDef.h"

// Win32's plain window-class record (the form AfxRegisterClass takes).
struct WNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
};
using WNDCLASS = WNDCLASSW;

// The framework's default window class: its windows' procedure is the
// framework's, double clicks on, the arrow cursor, no background brush.
inline constexpr const char16_t* kLumDefaultWndClass = u"LumWnd";

HINSTANCE AfxGetInstanceHandle();
// TRUE when the class is registered now, by this call or before.
BOOL AfxRegisterClass(const WNDCLASSW* lpWndClass);
// The name of a class of the framework's procedure with these traits,
// registered on first use; the same traits answer the same name.
LPCWSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);
// Registers the default class (once a process); FALSE if that failed.
BOOL LumRegisterDefaultWndClass();
