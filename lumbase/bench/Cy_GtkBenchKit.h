// What the benches that race our windows against GTK's own widgets share:
// starting the bench again on the window layer's GTK back end (the layer
// picks its back end when the framework library loads, so the choice must
// be in the environment before the process starts), serving GTK's queue
// and ours until both are idle, and a frame window that only validates
// what it is asked to paint. Include it only from benches that link GTK
// and the window layer.
#pragma once

#include "platform/window/WinUser.h"

#include <gtk/gtk.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <stdlib.h>
#include <unistd.h>

namespace cy_bench::gtk {

// Answers true when the bench runs on the GTK back end with a display.
// Otherwise it restarts itself with LUM_WINDOW_BACKEND=gtk and the given
// font configuration (never returning), or says why it cannot and answers
// false; the caller then exits with 2.
inline bool StartOnGtk(int& argc, char**& argv, const char* fontConfig, const char* benchName)
{
    const char* backend = std::getenv("LUM_WINDOW_BACKEND");
    if (!backend || std::strcmp(backend, "gtk") != 0) {
        setenv("LUM_WINDOW_BACKEND", "gtk", 1);
        char resolved[PATH_MAX];
        if (realpath(fontConfig, resolved))
            setenv("FONTCONFIG_FILE", resolved, 1);
        execv("/proc/self/exe", argv);
        std::fprintf(stderr, "%s: execv failed\n", benchName);
        return false;
    }
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "%s: no display (run it under xvfb-run)\n", benchName);
        return false;
    }
    return true;
}

// Serves GTK until nothing is pending.
inline void Drain()
{
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

// Serves our queue, then GTK's.
inline void PumpOurs()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    Drain();
}

// A frame that paints nothing of its own: its children are what is timed.
inline LRESULT PaintNothingFrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(hwnd, &paint);
        EndPaint(hwnd, &paint);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A visible frame of that procedure, of the size, its class registered
// under the name on first use.
inline HWND MakePaintNothingFrame(const char16_t* className, int width, int height)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (!GetClassInfoExW(nullptr, className, &wc)) {
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = &PaintNothingFrameProc;
        wc.lpszClassName = className;
        RegisterClassExW(&wc);
    }
    return CreateWindowExW(0, className, u"ours", WS_OVERLAPPED | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr,
                           nullptr, nullptr);
}

}  // namespace cy_bench::gtk
