// The message hooks as the queue calls them: a count read without a lock
// on every retrieval and send, and the chains run only when a hook exists.
#pragma once

#include "platform/window/WinUser.h"

#include <atomic>

namespace plat::win {

extern std::atomic<int> g_installedHooks;

void RunGetMessageHooks(MSG* msg);
void RunCallWndProcHooks(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool fromThisThread);

inline void GetMessageHooks(MSG* msg)
{
    if (g_installedHooks.load(std::memory_order_acquire) != 0)
        RunGetMessageHooks(msg);
}
inline void CallWndProcHooks(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool fromThisThread)
{
    if (g_installedHooks.load(std::memory_order_acquire) != 0)
        RunCallWndProcHooks(hwnd, message, wParam, lParam, fromThisThread);
}

}  // namespace plat::win
