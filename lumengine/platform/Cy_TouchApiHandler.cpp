// Run-time binding of the touch calls through the dynamic linker.
#include "lumengine/platform/Cy_TouchApiHandler.h"

#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <dlfcn.h>

#include <atomic>

namespace lumrt {
namespace {

struct TouchCalls {
    void* module = nullptr;
    decltype(&::GetTouchInputInfo) getInfo = nullptr;
    decltype(&::CloseTouchInputHandle) closeHandle = nullptr;
    decltype(&::RegisterTouchWindow) registerWindow = nullptr;
    decltype(&::UnregisterTouchWindow) unregisterWindow = nullptr;
    decltype(&::IsTouchWindow) isTouchWindow = nullptr;
};

TouchCalls s_calls;
std::atomic<int> s_supportTouch{-1};

template <typename F>
F Bind(void* module, const char* name)
{
    return reinterpret_cast<F>(dlsym(module, name));
}

}  // namespace

int Cy_TouchApiHandler::Init()
{
    if (s_calls.module)
        return 1;
    void* module = dlopen(nullptr, RTLD_NOW);
    if (!module)
        return 0;
    s_calls.module = module;
    s_calls.getInfo = Bind<decltype(s_calls.getInfo)>(module, "GetTouchInputInfo");
    s_calls.closeHandle = Bind<decltype(s_calls.closeHandle)>(module, "CloseTouchInputHandle");
    s_calls.registerWindow = Bind<decltype(s_calls.registerWindow)>(module, "RegisterTouchWindow");
    s_calls.unregisterWindow = Bind<decltype(s_calls.unregisterWindow)>(module, "UnregisterTouchWindow");
    s_calls.isTouchWindow = Bind<decltype(s_calls.isTouchWindow)>(module, "IsTouchWindow");
    return 1;
}

void Cy_TouchApiHandler::Release()
{
    if (s_calls.module)
        dlclose(s_calls.module);
    s_calls = TouchCalls{};
}

int Cy_TouchApiHandler::IsSupportTouch()
{
    int answer = s_supportTouch.load();
    if (answer < 0) {
        answer = GetSystemMetrics(SM_DIGITIZER) != 0 ? 1 : 0;
        s_supportTouch = answer;
    }
    return answer;
}

BOOL Cy_TouchApiHandler::GetTouchInputInfo(HTOUCHINPUT input, UINT count, PTOUCHINPUT inputs, int size)
{
    return s_calls.getInfo ? s_calls.getInfo(input, count, inputs, size) : 0;
}

BOOL Cy_TouchApiHandler::CloseTouchInputHandle(HTOUCHINPUT input)
{
    return s_calls.closeHandle ? s_calls.closeHandle(input) : 0;
}

BOOL Cy_TouchApiHandler::RegisterTouchWindow(HWND hwnd, ULONG flags)
{
    return s_calls.registerWindow ? s_calls.registerWindow(hwnd, flags) : 0;
}

BOOL Cy_TouchApiHandler::UnregisterTouchWindow(HWND hwnd)
{
    return s_calls.unregisterWindow ? s_calls.unregisterWindow(hwnd) : 0;
}

BOOL Cy_TouchApiHandler::IsTouchWindow(HWND hwnd, ULONG* flags)
{
    return s_calls.isTouchWindow ? s_calls.isTouchWindow(hwnd, flags) : 0;
}

}  // namespace lumrt
