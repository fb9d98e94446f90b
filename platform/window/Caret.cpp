// The per-thread system caret and what its changes tell the back end.
#include "platform/window/Caret.h"

#include "platform/window/Accessible.h"
#include "platform/window/WindowBackend.h"
#include "platform/window/WinUser.h"

#include <map>
#include <mutex>

namespace {

struct Carets {
    std::mutex lock;
    std::map<DWORD, plat::CaretState> byThread;
};

Carets& All()
{
    static Carets carets;
    return carets;
}

// Tells the back end and accessibility clients where the caret now is
// (null: gone). Outside the lock: back ends may call back into the layer.
void Announce(HWND hwnd, const RECT* rect)
{
    plat::CurrentWindowBackend().SetNativeCaret(hwnd, rect);
    plat::CurrentWindowBackend().NotifyAccessibleEvent(EVENT_OBJECT_LOCATIONCHANGE, hwnd, OBJID_CARET, 0);
}

}  // namespace

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height)
{
    if (!IsWindow(hwnd))
        return FALSE;
    DestroyCaret();
    RECT rect{0, 0, width > 0 ? width : 1, height > 0 ? height : 1};
    {
        std::lock_guard<std::mutex> hold(All().lock);
        All().byThread[GetCurrentThreadId()] = plat::CaretState{hwnd, rect};
    }
    Announce(hwnd, &rect);
    return TRUE;
}

BOOL SetCaretPos(int x, int y)
{
    HWND hwnd = nullptr;
    RECT rect{};
    {
        std::lock_guard<std::mutex> hold(All().lock);
        auto it = All().byThread.find(GetCurrentThreadId());
        if (it == All().byThread.end())
            return FALSE;
        RECT& r = it->second.rect;
        r = RECT{x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
        hwnd = it->second.window;
        rect = r;
    }
    Announce(hwnd, &rect);
    return TRUE;
}

BOOL GetCaretPos(POINT* point)
{
    std::lock_guard<std::mutex> hold(All().lock);
    auto it = All().byThread.find(GetCurrentThreadId());
    if (it == All().byThread.end() || !point)
        return FALSE;
    *point = POINT{it->second.rect.left, it->second.rect.top};
    return TRUE;
}

BOOL DestroyCaret()
{
    HWND hwnd = nullptr;
    {
        std::lock_guard<std::mutex> hold(All().lock);
        auto it = All().byThread.find(GetCurrentThreadId());
        if (it == All().byThread.end())
            return FALSE;
        hwnd = it->second.window;
        All().byThread.erase(it);
    }
    Announce(hwnd, nullptr);
    return TRUE;
}

namespace plat {

bool GetThreadCaret(DWORD threadId, CaretState* out)
{
    std::lock_guard<std::mutex> hold(All().lock);
    auto it = All().byThread.find(threadId);
    if (it == All().byThread.end())
        return false;
    if (out)
        *out = it->second;
    return true;
}

}  // namespace plat
