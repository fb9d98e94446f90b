// The plug-in's two message hooks, shared by every instance of the
// process through the base's use counts: the get-message hook gives the
// engine's main windows their pre-translation of removed messages (as the
// ActiveX control's does); the call-window hook only passes messages on.
#include "Cy_KestrelixPlugin.h"

#include "platform/window/WinUser.h"

namespace lumrt {

namespace {

LRESULT GetMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    Cy_HostHooks::PreTranslateRemoved(code, wParam, reinterpret_cast<MSG*>(lParam));
    return CallNextHookEx(static_cast<HHOOK>(Cy_HostHooks::Handle(Cy_HostHooks::kGetMessage)), code, wParam,
                          lParam);
}

LRESULT CallWindowHook(int code, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(static_cast<HHOOK>(Cy_HostHooks::Handle(Cy_HostHooks::kCallWndProc)), code, wParam,
                          lParam);
}

}  // namespace

void Cy_KestrelixPlugin::InstallHooks()
{
    if (m_hooksHeld)
        return;
    m_hooksHeld = true;
    Cy_HostHooks::Acquire(Cy_HostHooks::kGetMessage, [] {
        return static_cast<void*>(SetWindowsHookExW(WH_GETMESSAGE, GetMessageHook, nullptr, GetCurrentThreadId()));
    });
    Cy_HostHooks::Acquire(Cy_HostHooks::kCallWndProc, [] {
        return static_cast<void*>(SetWindowsHookExW(WH_CALLWNDPROC, CallWindowHook, nullptr, GetCurrentThreadId()));
    });
}

void Cy_KestrelixPlugin::RemoveHooks()
{
    if (!m_hooksHeld)
        return;
    m_hooksHeld = false;
    const auto unhook = [](void* hook) { UnhookWindowsHookEx(static_cast<HHOOK>(hook)); };
    Cy_HostHooks::Release(Cy_HostHooks::kGetMessage, unhook);
    Cy_HostHooks::Release(Cy_HostHooks::kCallWndProc, unhook);
}

}  // namespace lumrt
