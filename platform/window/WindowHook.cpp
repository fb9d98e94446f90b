// Per-thread message hooks (SetWindowsHookExW with WH_GETMESSAGE and
// WH_CALLWNDPROC): each thread keeps one chain per kind, the hook set last
// called first; a hook passes the message on with CallNextHookEx. The
// chains live under their own lock, never held while a hook runs, so a
// hook may set or remove hooks, send or post.
#include "window/WindowHook_p.h"

#include "platform/error/LastError.h"
#include "platform/thread/Thread.h"

#include <mutex>
#include <vector>

namespace plat::win {

std::atomic<int> g_installedHooks{0};

namespace {

struct Hook {
    HHOOK handle;
    int kind;
    DWORD threadId;
    HOOKPROC proc;
};

struct Hooks {
    std::mutex lock;
    std::vector<Hook> list;  // newest first
    uintptr_t nextHandle = 1;
};

Hooks& H()
{
    static auto* hooks = new Hooks;  // outlives every static window
    return *hooks;
}

// The hook after `after` (null: the first) in the chain of kind on thread.
HOOKPROC NextHook(int kind, DWORD thread, HHOOK after, HHOOK* handle)
{
    Hooks& h = H();
    std::lock_guard<std::mutex> held(h.lock);
    bool passed = after == nullptr;
    for (const Hook& hook : h.list) {
        if (hook.kind != kind || hook.threadId != thread)
            continue;
        if (passed) {
            *handle = hook.handle;
            return hook.proc;
        }
        passed = hook.handle == after;
    }
    return nullptr;
}

bool KindOf(HHOOK handle, int* kind, DWORD* thread)
{
    Hooks& h = H();
    std::lock_guard<std::mutex> held(h.lock);
    for (const Hook& hook : h.list)
        if (hook.handle == handle) {
            *kind = hook.kind;
            *thread = hook.threadId;
            return true;
        }
    return false;
}

LRESULT CallFirst(int kind, WPARAM wParam, LPARAM lParam)
{
    HHOOK handle = nullptr;
    HOOKPROC proc = NextHook(kind, plat::CurrentThreadId(), nullptr, &handle);
    return proc ? proc(HC_ACTION, wParam, lParam) : 0;
}

}  // namespace

void RunGetMessageHooks(MSG* msg)
{
    (void)CallFirst(WH_GETMESSAGE, PM_REMOVE, reinterpret_cast<LPARAM>(msg));
}

void RunCallWndProcHooks(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool fromThisThread)
{
    // The hooks see a copy: they watch sent messages, they do not change them.
    CWPSTRUCT seen{lParam, wParam, message, hwnd};
    (void)CallFirst(WH_CALLWNDPROC, fromThisThread ? 1 : 0, reinterpret_cast<LPARAM>(&seen));
}

}  // namespace plat::win

HHOOK SetWindowsHookExW(int kind, HOOKPROC proc, HINSTANCE, DWORD threadId)
{
    using namespace plat::win;
    if ((kind != WH_GETMESSAGE && kind != WH_CALLWNDPROC) || proc == nullptr || threadId == 0) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Hooks& h = H();
    std::lock_guard<std::mutex> held(h.lock);
    const HHOOK handle = reinterpret_cast<HHOOK>(h.nextHandle++);
    h.list.insert(h.list.begin(), Hook{handle, kind, threadId, proc});
    g_installedHooks.fetch_add(1, std::memory_order_release);
    return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    using namespace plat::win;
    Hooks& h = H();
    std::lock_guard<std::mutex> held(h.lock);
    for (auto at = h.list.begin(); at != h.list.end(); ++at)
        if (at->handle == hook) {
            h.list.erase(at);
            g_installedHooks.fetch_sub(1, std::memory_order_release);
            return TRUE;
        }
    plat::SetLastError(plat::ERROR_INVALID_HOOK_HANDLE);
    return FALSE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    using namespace plat::win;
    int kind = 0;
    DWORD thread = 0;
    if (!KindOf(hook, &kind, &thread))
        return 0;
    HHOOK next = nullptr;
    HOOKPROC proc = NextHook(kind, thread, hook, &next);
    return proc ? proc(code, wParam, lParam) : 0;
}
