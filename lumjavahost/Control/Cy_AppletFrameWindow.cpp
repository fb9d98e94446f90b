// The AWT bridge and the X11 reparenting of an applet's frame. Kept apart:
// the bridge's X11 header brings Xlib's macros along.
#include "lumjavahost/Control/Cy_AppletFrameWindow.h"

#include <jawt_md.h>

#include <dlfcn.h>

Cy_AppletFrameWindow CyAppletGetFrameWindow(JNIEnv* env, Cy_JawtGetAwt getAwt, jobject frame)
{
    Cy_AppletFrameWindow found;
    if (!env || !getAwt || !frame)
        return found;
    JAWT awt{};
    awt.version = JAWT_VERSION_1_4;
    if (getAwt(env, &awt) == JNI_FALSE)
        return found;
    JAWT_DrawingSurface* surface = awt.GetDrawingSurface(env, frame);
    if (!surface)
        return found;
    const jint lock = surface->Lock(surface);
    if ((lock & JAWT_LOCK_ERROR) != 0) {
        awt.FreeDrawingSurface(surface);
        return found;
    }
    if (JAWT_DrawingSurfaceInfo* info = surface->GetDrawingSurfaceInfo(surface)) {
        if (auto* x11 = static_cast<JAWT_X11DrawingSurfaceInfo*>(info->platformInfo)) {
            found.window = uint64_t(x11->drawable);
            found.display = x11->display;
        }
        surface->FreeDrawingSurfaceInfo(info);
    }
    surface->Unlock(surface);
    awt.FreeDrawingSurface(surface);
    return found;
}

bool CyAppletReparentFrame(const Cy_AppletFrameWindow& frame, uint64_t parent, int x, int y)
{
    if (!frame.window || !frame.display || !parent)
        return false;
    // Only the X library AWT itself loaded: nothing is loaded from a path
    // here.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib)
        return false;
    using Reparent = int (*)(Display*, Window, Window, int, int);
    using Flush = int (*)(Display*);
    auto reparent = reinterpret_cast<Reparent>(dlsym(xlib, "XReparentWindow"));
    auto flush = reinterpret_cast<Flush>(dlsym(xlib, "XFlush"));
    bool done = false;
    if (reparent && flush) {
        auto* display = static_cast<Display*>(frame.display);
        reparent(display, Window(frame.window), Window(parent), x, y);
        flush(display);
        done = true;
    }
    dlclose(xlib);
    return done;
}
