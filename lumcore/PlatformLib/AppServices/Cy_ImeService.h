// The IME state all windows of one application share. The platform global
// holds it; the input contexts and handlers reach it through
// Cy_ImeServiceOf, on window threads only.
#pragma once

#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"
#include "platform/window/WinDef.h"

#include <cstdint>

// The shared input context with its reference count, the window holding it
// and the context that window had before, the state saved by the "global"
// use-IME mode, and the held-off flag (1 while the engine keeps the IME off
// because the focused canvas takes no IME input).
struct Cy_ImeGlobalState {
    int32_t sharedRefCount = 0;
    HIMC sharedContext = nullptr;
    HIMC previousContext = nullptr;
    HWND holder = nullptr;
    DWORD conversion = 0;
    DWORD sentence = 0;
    BOOL openStatus = FALSE;
    int32_t heldOff = 0;
};

class Cy_ImeService {
public:
    virtual Cy_ImeGlobalState& GetImeState() = 0;

protected:
    ~Cy_ImeService() = default;
};

// The IME service of an application; null for none, or before any platform
// global registered the service.
inline Cy_ImeService* Cy_ImeServiceOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_ImeService>::Find(global);
}
