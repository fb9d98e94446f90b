// The focus state all windows of one application share: the one captured
// and the one focused canvas, the canvas waiting to take the focus, the
// focus change under way, the focus mode and the mark of a Tab that moved
// the focus. The windows and canvases keep the system capture and focus in
// step with it. The platform global holds it; the lower areas reach it
// through Cy_FocusStateOf.
#pragma once

#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"

#include <cstdint>

class Cy_Canvas;
class Cy_Window;

class Cy_FocusState {
public:
    virtual Cy_Canvas* GetGlobalCapturedWindow() const = 0;
    virtual void SetGlobalCapturedWindow(Cy_Canvas* canvas) = 0;
    virtual Cy_Canvas* GetGlobalFocusedWindow() const = 0;
    virtual void SetGlobalFocusedWindow(Cy_Canvas* canvas) = 0;
    virtual Cy_Canvas* GetPendingFocusCanvas() const = 0;
    virtual void SetPendingFocusCanvas(Cy_Canvas* canvas) = 0;
    // The focus change under way: (null, 1) during a system focus loss,
    // (window, 3) while a focus-loss control message is dispatched.
    virtual Cy_Window* GetFocusChangeWindow() const = 0;
    virtual int32_t GetFocusChangeCode() const = 0;
    virtual void SetFocusChangeContext(Cy_Window* window, int32_t code) = 0;
    // 2: focus loss to a foreign top-level window is ignored.
    virtual int32_t GetFocusModeValue() const = 0;
    // Marks a Tab key-down as taken (non-zero) or not: the form's keyboard
    // pre-translation swallows the key-up of a marked Tab once, so the
    // component the Tab moved the focus to does not hear it.
    virtual void SetTabKeyDownHandled(int32_t handled) = 0;

protected:
    ~Cy_FocusState() = default;
};

// The focus state of an application; null for none, or before any
// platform global registered the service.
inline Cy_FocusState* Cy_FocusStateOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_FocusState>::Find(global);
}
