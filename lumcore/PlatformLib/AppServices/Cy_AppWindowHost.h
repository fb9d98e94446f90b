// The windows of one application that the lower areas report to: the host
// of its platform window, which the application layer registers (its
// dialogs, trays, user confirmations), and the platform window itself, the
// engine window that carries reports to the UI thread. The platform global
// holds both; the lower areas reach them through Cy_AppWindowHostOf.
#pragma once

#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "platform/window/WinDef.h"

#include <cstdint>

class Cy_PlatformWndHost;
class Cy_Window;

class Cy_AppWindowHost {
public:
    // What the platform window asks of the application layer; not owned,
    // null until that layer registers itself.
    virtual Cy_PlatformWndHost* GetPlatformWndHost() const = 0;
    // The platform window, once the application was set up; null before.
    virtual Cy_Window* GetEngineWindow() const = 0;
    // Its system window; read on any thread (a loading thread posts to it
    // by handle, since the window may go on the UI thread meanwhile).
    virtual HWND GetPlatformWndHandle() const = 0;
    // The kind of host the engine runs in: 0 its own program, 1 the
    // ActiveX host, 2 the browser plug-in host.
    virtual int32_t GetHostMode() const = 0;
    // The outline a frame moves instead of itself while the application's
    // "framemovetype" is "border": shown or hidden, placed on a rectangle
    // in screen coordinates, and read back. Each answers -1 while the
    // application keeps no outline window, 0 otherwise.
    virtual int ShowFrameOutline(int show) = 0;
    virtual int MoveFrameOutline(const Cy_Rect& screen) = 0;
    virtual int GetFrameOutline(Cy_Rect& screen, int& visible) const = 0;
    // Where the outline may show (screen coordinates; empty for anywhere).
    virtual int BoundFrameOutline(const Cy_Rect& screen) = 0;

protected:
    ~Cy_AppWindowHost() = default;
};

// The window host of an application; null for none, or before any platform
// global registered the service.
inline Cy_AppWindowHost* Cy_AppWindowHostOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_AppWindowHost>::Find(global);
}
