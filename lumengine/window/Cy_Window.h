// The runtime's window as the painter and the pre-render thread see it:
// its system window, its back buffer, its painter, and the two flags the
// drawing road reads. The window announces rendered pixels to itself with
// an engine message posted through one registered cross-thread message,
// which carries the engine code and two parameters.
#pragma once

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/window/Cy_WindowImageBitmap.h"
#include "platform/window/WinDef.h"

#include <atomic>
#include <cstdint>

namespace lumrt {

class Cy_Painter;
class Cy_SingleEvent;

// One parameter of an engine message: a kind and its value.
struct Cy_WndMsgParam
{
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kInteger = 1;
    // 2 and 3 counted text, 4 a counted object: released by Reset once
    // they are produced; nothing makes them yet.

    int32_t kind = kNone;
    intptr_t value = 0;

    static Cy_WndMsgParam Integer(intptr_t v) { return Cy_WndMsgParam{kInteger, v}; }
    void Reset()
    {
        kind = kNone;
        value = 0;
    }
};

// What one engine message carries, from the poster to the window's
// thread. The receiver takes it over with TakeEngineMessage.
struct Cy_WndEngineMessage
{
    int32_t code = 0;
    Cy_WndMsgParam first;
    Cy_WndMsgParam second;
    Cy_SingleEvent* event = nullptr;  // signalled by the receiver; may be null
};

class Cy_Window
{
public:
    // The engine code of a dirty rectangle rendered into the back buffer.
    static constexpr int32_t kMsgRendered = 0x701;

    Cy_Window() = default;
    // Releases the painter and the back buffer.
    ~Cy_Window();
    Cy_Window(const Cy_Window&) = delete;
    Cy_Window& operator=(const Cy_Window&) = delete;

    // Marks r of the client area for repainting, without erasing.
    int Invalidate(const Cy_Rect& r);
    // Posts engine code with its parameters to this window's thread; 0 when
    // posted, -1 when the window cannot take it (nothing is kept then).
    int PostWindowMessage(int32_t code, const Cy_WndMsgParam& first, const Cy_WndMsgParam& second,
                          Cy_SingleEvent* event);
    // The registered message number engine messages travel under.
    static UINT EngineMessageId();
    // The record a received engine message (lParam) carries; the caller
    // deletes it. Null for a null lParam.
    static Cy_WndEngineMessage* TakeEngineMessage(LPARAM lParam);

    // Destroying and painting, on the window's thread (Cy_WindowLifecycle.cpp)
    void OnDestroy();
    void OnPaintWnd(const Cy_Rect& paintRect);

    Cy_Painter* painter = nullptr;  // owned; null until created
    Cy_WindowImageBitmap backBuffer;
    int32_t layered = 0;
    // Set as destruction starts; the pre-render thread drops commands for
    // a closing window.
    std::atomic<int32_t> closing{0};
    HWND hwnd = nullptr;
};

}  // namespace lumrt
