// The touch-input calls, looked up by name at run time so that the engine
// runs where the window layer lacks them. Before Init and after Release
// every wrapper answers 0, which the window reads as "no touch input".
#pragma once

#include "lumengine/LumEngineExport.h"
#include "platform/window/Touch.h"

namespace lumrt {

class LUMRT_API Cy_TouchApiHandler {
public:
    // Looks the five calls up; 1 when the window layer was found, else 0.
    static int Init();
    // Forgets the calls: every wrapper answers 0 afterwards.
    static void Release();
    // 1 when the system reports a digitizer (asked once), else 0.
    static int IsSupportTouch();

    static BOOL GetTouchInputInfo(HTOUCHINPUT input, UINT count, PTOUCHINPUT inputs, int size);
    static BOOL CloseTouchInputHandle(HTOUCHINPUT input);
    static BOOL RegisterTouchWindow(HWND hwnd, ULONG flags);
    static BOOL UnregisterTouchWindow(HWND hwnd);
    static BOOL IsTouchWindow(HWND hwnd, ULONG* flags);
};

}  // namespace lumrt
