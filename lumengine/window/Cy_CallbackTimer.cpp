// The script timer's native side.
#include "lumengine/window/Cy_CallbackTimer.h"

#include "platform/window/WinUser.h"

namespace lumrt {

Cy_CallbackTimer::Cy_CallbackTimer(HWND window, uint32_t timerId, uint32_t ms, Cy_ScriptFunction fn)
    : hwnd(window), id(timerId), interval(ms), function(fn)
{
}

Cy_CallbackTimer::~Cy_CallbackTimer()
{
    CyDisposeScriptFunction(function);
    if (active) {
        ::KillTimer(hwnd, id);
        active = 0;
    }
}

int Cy_CallbackTimer::Start(TIMERPROC proc)
{
    if (active)
        ::KillTimer(hwnd, id);
    // Set before the outcome of SetTimer is known, so after a failed start the destructor still
    // calls KillTimer, which then merely finds no timer of that id.
    active = 1;
    return ::SetTimer(hwnd, id, interval, proc) ? 1 : 0;
}

}  // namespace lumrt
