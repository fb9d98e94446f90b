// The X shape of an applet's frame, through the shape extension the AWT
// toolkit already loaded. Kept apart: the X11 headers bring Xlib's macros
// along.
#include "lumjavahost/Component/Cy_AppletFrameShape.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <dlfcn.h>

#include <algorithm>
#include <climits>

namespace {

// Cuts an X11 window to a list of rectangles, or gives it back its full outline when the list
// pointer is null. The Xlib and shape calls are looked up at run time in libraries the process has
// already loaded, so without them the function answers false and changes nothing. Coordinates pass
// through two clamps first, because an XRectangle holds 16-bit fields.
short Clamped(long value)
{
    return short(std::clamp<long>(value, SHRT_MIN, SHRT_MAX));
}

// A reversed rectangle gets size 0 instead of wrapping: left 10 and right 4 give -6, which becomes
// 0, where a plain cast would give 65530.
unsigned short Extent(long value)
{
    return static_cast<unsigned short>(std::clamp<long>(value, 0, USHRT_MAX));
}

}  // namespace

bool CyAppletShapeFrame(const Cy_AppletFrameWindow& frame, const std::vector<RECT>* rects)
{
    if (!frame.window || !frame.display)
        return false;
    // Only the libraries AWT itself loaded: nothing is loaded from a path.
    void* xext = dlopen("libXext.so.6", RTLD_LAZY | RTLD_NOLOAD);
    // RTLD_NOLOAD still counts as an open when it finds the library, so each non-null handle needs
    // its own dlclose below.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    using CombineRectangles = void (*)(Display*, Window, int, int, int, XRectangle*, int, int, int);
    using CombineMask = void (*)(Display*, Window, int, int, int, Pixmap, int);
    using Flush = int (*)(Display*);
    auto combineRectangles =
        xext ? reinterpret_cast<CombineRectangles>(dlsym(xext, "XShapeCombineRectangles")) : nullptr;
    auto combineMask = xext ? reinterpret_cast<CombineMask>(dlsym(xext, "XShapeCombineMask")) : nullptr;
    auto flush = xlib ? reinterpret_cast<Flush>(dlsym(xlib, "XFlush")) : nullptr;
    bool done = false;
    if (combineRectangles && combineMask && flush) {
        auto* display = static_cast<Display*>(frame.display);
        const auto window = Window(frame.window);
        if (rects) {
            std::vector<XRectangle> shape;
            shape.reserve(rects->size());
            for (const RECT& rect : *rects)
                shape.push_back(XRectangle{Clamped(rect.left), Clamped(rect.top), Extent(long(rect.right) - rect.left),
                                           Extent(long(rect.bottom) - rect.top)});
            // An empty list is not the same as null: zero rectangles set an empty shape and
            // nothing of the window shows. Unsorted promises the server no order among the
            // rectangles.
            combineRectangles(display, window, ShapeBounding, 0, 0, shape.data(), int(shape.size()), ShapeSet,
                              Unsorted);
        } else {
            combineMask(display, window, ShapeBounding, 0, 0, None, ShapeSet);
        }
        // Xlib buffers requests, so without the flush the new shape could wait until later traffic
        // on this display.
        flush(display);
        done = true;
    }
    if (xlib)
        dlclose(xlib);
    if (xext)
        dlclose(xext);
    return done;
}
