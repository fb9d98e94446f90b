// The window's script timers: one process-wide id counter (never 0, never
// 65537, where the window's own timers begin), a table of counted timers,
// and the tick that calls the script and queues a refresh.
#include "lumengine/window/Cy_Window.h"

#include "platform/window/WinUser.h"

#include <atomic>

namespace lumrt {
namespace {

std::atomic<uint32_t> s_nextTimerId{1};

uint32_t TakeTimerId()
{
    for (;;) {
        const uint32_t id = s_nextTimerId.fetch_add(1);
        if (id != 0 && id != 65537)
            return id;
    }
}

}  // namespace

uint32_t Cy_Window::SetTimer(uint32_t interval, Cy_ScriptFunction fn)
{
    const uint32_t id = TakeTimerId();
    if (timers.Lookup(int32_t(id)))
        return 0;
    Cy_ObjectPtrT<Cy_CallbackTimer> timer(new Cy_CallbackTimer(hwnd, id, interval, fn));
    if (!timer || !timers.Insert(int32_t(id), timer))
        return 0;
    return timer->Start(&Cy_Window::TimerProc) ? id : 0;
}

int Cy_Window::KillTimer(uint32_t id)
{
    timers.Remove(int32_t(id));
    return 1;
}

Cy_CallbackTimer* Cy_Window::FindTimer(uint32_t id)
{
    Cy_ObjectPtrT<Cy_CallbackTimer>* entry = timers.Lookup(int32_t(id));
    return entry ? entry->Get() : nullptr;
}

void Cy_Window::ClearTimers()
{
    timers.Clear();
}

void Cy_Window::TimerProc(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    Cy_Window* window = GetWindowObject(hwnd);
    if (!window)
        return;
    if (Cy_CallbackTimer* timer = window->FindTimer(uint32_t(id)))
        if (timer->function)
            CyCallScriptFunction(timer->function, 0, nullptr);
    window->refreshPending = 1;
    window->scene.RequestRefresh();
}

}  // namespace lumrt
