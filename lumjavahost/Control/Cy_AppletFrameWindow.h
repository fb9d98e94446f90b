// The native window of an applet's frame, found through the AWT bridge,
// and the step that makes it a child of the component's window. On X11
// the frame's window is an X window and the component's is the X window
// of its form (platform/window's GetNativeWindowId); anywhere else (no
// bridge, headless, Wayland) there is no window and the frame stays a
// window of its own.
#pragma once

#include <jawt.h>
#include <jni.h>

#include <cstdint>

using Cy_JawtGetAwt = jboolean(JNICALL*)(JNIEnv*, JAWT*);

struct Cy_AppletFrameWindow {
    uint64_t window = 0;       // the X window; 0 when unknown
    void* display = nullptr;   // the X display AWT draws on
};

// The frame's window through getAWT (JAWT version 1.4): drawing surface,
// lock, surface information, then everything given back. Nothing for a
// missing entry, frame or surface, or a lock that fails.
Cy_AppletFrameWindow CyAppletGetFrameWindow(JNIEnv* env, Cy_JawtGetAwt getAwt, jobject frame);

// Makes the frame's window a child of parent at x, y of it; false when
// either is unknown or the X library AWT loaded is not there.
bool CyAppletReparentFrame(const Cy_AppletFrameWindow& frame, uint64_t parent, int x, int y);
