// The touch binding: the library handle, the five calls found by name and
// the touch-window list.
#include "lumcore/PlatformLib/Touch/Cy_TouchInput.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "platform/module/Module.h"

#include <algorithm>
#include <vector>

namespace {

// The window layer stands in for the system's user interface library and
// exports the touch calls under their system names.
constexpr char kUserLibrary[] = "platform.dll";

using GetTouchInputInfoFn = BOOL (*)(HTOUCHINPUT, UINT, PTOUCHINPUT, int);
using CloseTouchInputHandleFn = BOOL (*)(HTOUCHINPUT);
using RegisterTouchWindowFn = BOOL (*)(HWND, ULONG);
using UnregisterTouchWindowFn = BOOL (*)(HWND);
using IsTouchWindowFn = BOOL (*)(HWND, ULONG*);

// The touch state shared by all the functions below. A non-null module means loaded; each function
// pointer may still be null while loaded, so the wrappers test both. The window list keeps the
// order of adding.
struct TouchBinding {
    plat::ModuleHandle module = nullptr;
    GetTouchInputInfoFn getTouchInputInfo = nullptr;
    CloseTouchInputHandleFn closeTouchInputHandle = nullptr;
    RegisterTouchWindowFn registerTouchWindow = nullptr;
    UnregisterTouchWindowFn unregisterTouchWindow = nullptr;
    IsTouchWindowFn isTouchWindow = nullptr;
    std::vector<HWND> windows;

    // Leaves the module and the window list alone, so CyTouchClearFunctions can drop the calls
    // while staying loaded. CyTouchUnload needs it too, because the pointers lead into the freed
    // library.
    void ClearFunctions()
    {
        getTouchInputInfo = nullptr;
        closeTouchInputHandle = nullptr;
        registerTouchWindow = nullptr;
        unregisterTouchWindow = nullptr;
        isTouchWindow = nullptr;
    }
};

TouchBinding& Binding()
{
    // Built on the first call, so it is ready however early in the program a caller comes.
    static TouchBinding binding;
    return binding;
}

// Nothing checks the signature: Function must match the export of that name. A name the library
// lacks gives null, which the wrappers test for.
template <class Function>
Function Lookup(plat::ModuleHandle module, const char* name)
{
    return reinterpret_cast<Function>(plat::GetProcAddress(module, name));
}

// Reads a WM_TOUCH message's inputs; empty when they cannot be read.
std::vector<TOUCHINPUT> ReadInputs(WPARAM wParam, LPARAM lParam)
{
    const UINT count = LOWORD(wParam);
    std::vector<TOUCHINPUT> inputs;
    if (count == 0)
        return inputs;
    inputs.resize(count);
    // The structure size tells the call which layout to fill. On failure the list is emptied, so
    // zeroed entries are not taken for touches.
    if (!CyGetTouchInputInfo(reinterpret_cast<HTOUCHINPUT>(lParam), count, inputs.data(), int(sizeof(TOUCHINPUT))))
        inputs.clear();
    return inputs;
}

}  // namespace

int CyTouchLoad()
{
    TouchBinding& b = Binding();
    // A second load changes nothing. After CyTouchClearFunctions the calls therefore stay missing
    // until an unload and a new load.
    if (b.module)
        return 1;
    b.module = plat::LoadModule(kUserLibrary);
    if (!b.module)
        return 0;
    b.getTouchInputInfo = Lookup<GetTouchInputInfoFn>(b.module, "GetTouchInputInfo");
    b.closeTouchInputHandle = Lookup<CloseTouchInputHandleFn>(b.module, "CloseTouchInputHandle");
    b.registerTouchWindow = Lookup<RegisterTouchWindowFn>(b.module, "RegisterTouchWindow");
    b.unregisterTouchWindow = Lookup<UnregisterTouchWindowFn>(b.module, "UnregisterTouchWindow");
    b.isTouchWindow = Lookup<IsTouchWindowFn>(b.module, "IsTouchWindow");
    return 1;
}

int CyTouchUnload()
{
    TouchBinding& b = Binding();
    if (b.module)
        plat::FreeModule(b.module);
    b.module = nullptr;
    b.ClearFunctions();
    b.windows.clear();
    b.windows.shrink_to_fit();
    return 1;
}

int CyTouchClearFunctions()
{
    TouchBinding& b = Binding();
    if (!b.module)
        return 0;
    b.ClearFunctions();
    return 1;
}

int CyTouchIsLoaded()
{
    return Binding().module ? 1 : 0;
}

BOOL CyGetTouchInputInfo(HTOUCHINPUT input, UINT count, PTOUCHINPUT inputs, int size)
{
    const TouchBinding& b = Binding();
    // FALSE stands for an unloaded library, a missing call and a failed call alike, here and in
    // the four wrappers below.
    return b.module && b.getTouchInputInfo ? b.getTouchInputInfo(input, count, inputs, size) : FALSE;
}

BOOL CyCloseTouchInputHandle(HTOUCHINPUT input)
{
    const TouchBinding& b = Binding();
    return b.module && b.closeTouchInputHandle ? b.closeTouchInputHandle(input) : FALSE;
}

BOOL CyRegisterTouchWindow(HWND hwnd, ULONG flags)
{
    const TouchBinding& b = Binding();
    return b.module && b.registerTouchWindow ? b.registerTouchWindow(hwnd, flags) : FALSE;
}

BOOL CyUnregisterTouchWindow(HWND hwnd)
{
    const TouchBinding& b = Binding();
    return b.module && b.unregisterTouchWindow ? b.unregisterTouchWindow(hwnd) : FALSE;
}

BOOL CyIsTouchWindow(HWND hwnd, ULONG* flags)
{
    const TouchBinding& b = Binding();
    return b.module && b.isTouchWindow ? b.isTouchWindow(hwnd, flags) : FALSE;
}

void CyAddTouchWindow(HWND hwnd)
{
    TouchBinding& b = Binding();
    // Duplicates are kept, so a window added twice has to be removed twice.
    if (b.module)
        b.windows.push_back(hwnd);
}

void CyRemoveTouchWindow(HWND hwnd)
{
    TouchBinding& b = Binding();
    if (!b.module)
        return;
    auto it = std::find(b.windows.begin(), b.windows.end(), hwnd);
    if (it != b.windows.end())
        b.windows.erase(it);
}

int CyTouchWindowCount()
{
    return int(Binding().windows.size());
}

void CyTouchSetEnabled(int enabled)
{
    TouchBinding& b = Binding();
    if (!b.module)
        return;
    // The count is taken once: a window the calls below destroy leaves the
    // list only through its own removal.
    const size_t count = b.windows.size();
    // The second test keeps the index in range when a call shrinks the list; windows added
    // meanwhile lie past count and are not visited.
    for (size_t i = 0; i < count && i < b.windows.size(); ++i) {
        HWND hwnd = b.windows[i];
        // Asked first, so that just the windows whose registration differs from the wanted one are
        // touched.
        const bool registered = CyIsTouchWindow(hwnd, nullptr) != FALSE;
        if (enabled == 1 && !registered)
            CyRegisterTouchWindow(hwnd, 0);
        else if (enabled != 1 && registered)
            CyUnregisterTouchWindow(hwnd);
    }
}

int CyGetPrimaryTouchPoint(WPARAM wParam, LPARAM lParam, Cy_Point& point)
{
    for (const TOUCHINPUT& input : ReadInputs(wParam, lParam))
        if (input.dwFlags & TOUCHEVENTF_PRIMARY) {
            // Touch coordinates are in hundredths of a pixel and the division drops the rest: 1234
            // becomes 12.
            point.x = input.x / 100;
            point.y = input.y / 100;
            return 1;
        }
    return 0;
}
