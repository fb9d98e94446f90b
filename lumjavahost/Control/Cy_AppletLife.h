// Cy_AppletLife: the applet's road from a loaded class to a started applet
// and back, as JNI steps on the window thread's environment: load the
// class through the code base's loader and make the applet, make the stub
// and its frame, embed the frame, register the applet, start (init, start,
// frame shown), stop (stop, destroy) and unload.
//
// The three global references it makes (stub, applet, frame) live in a
// Cy_AppletRefs that the control keeps; every step that can throw is
// followed by a check that prints and clears the Java exception, and
// local references are let go as soon as they are not needed.
//
// States: closed -> loaded (references set) -> embedded (frame a hidden
// child sized to the component) -> registered -> started <-> stopped ->
// unloaded. A failure leaves what was made for Unload to delete.
#pragma once

#include "lumjavahost/Control/Cy_AppletFrameWindow.h"

#include "lumbase/text/Cy_XString.h"

#include <jni.h>

#include <cstdint>

class Cy_Component;

struct Cy_AppletRefs {
    jobject stub = nullptr;
    jobject applet = nullptr;
    jobject frame = nullptr;
    int32_t identity = 0;  // of the registered applet; 0 before
};

// Where the frame goes: the X window of the component's form with the
// component's client origin in it (window 0: no embedding), and the
// component's client size.
struct Cy_AppletPlacement {
    uint64_t parent = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Cy_AppletLife {
public:
    // A java.net.URL of the text (local reference), null when it cannot be
    // made.
    static jobject NewUrl(JNIEnv* env, const Cy_XString& text);

    // loadClass(className) on the loader, newInstance, then the stub with
    // its native handle and its frame (Make_JFrameInstance with the
    // monitor flag). 1 when the applet, stub and frame references exist.
    static int LoadAppletClass(JNIEnv* env, jobject loader, const Cy_XString& className, uint32_t nativeHandle,
                               int offPrimaryMonitor, Cy_AppletRefs& refs);
    // The stub's code base, the applet's stub, the borderless frame given
    // a native window, made a child of the placement's window when both
    // are known, hidden again and sized to the component. 0 when a step
    // throws or hasWindow is 0.
    static int AttachAppletFrame(JNIEnv* env, const Cy_XString& url, Cy_JawtGetAwt getAwt, int hasWindow,
                                 const Cy_AppletPlacement& placement, Cy_AppletRefs& refs);
    // The applet's identity into the registry with its component; 0 for
    // identity 0.
    static int RegisterApplet(JNIEnv* env, Cy_Component* component, Cy_AppletRefs& refs);
    // init and start (each skipped when missing), then the frame shown.
    // 0 without environment, applet or frame, or when showing threw.
    static int StartApplet(JNIEnv* env, const Cy_AppletRefs& refs);
    // The frame laid out and painted anew. AWT paints a window on the
    // exposures it sees, and those that come while the frame is shown or
    // changes parents may never reach it.
    static void RefreshFrame(JNIEnv* env, jobject frame);
    // stop then destroy; the frame stays. 0 without environment or applet.
    static int StopApplet(JNIEnv* env, const Cy_AppletRefs& refs);
    // The registry record, then the three references. Always 1.
    static int UnloadApplet(JNIEnv* env, Cy_AppletRefs& refs);

    // System.identityHashCode of an object; 0 when it cannot be asked.
    static int32_t IdentityOf(JNIEnv* env, jobject object);
};
