// The window's message channel: posting and sending records, dispatching
// them on the window's thread, draining them when the window goes, and
// the window's own engine codes.
//
// A cross-thread send waits on an event the dispatch (or the drain)
// signals; the sender alone frees its record, so a window destroyed
// before dispatch never leaves a sender waiting or a record behind.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/window/Cy_WindowNodeNotify.h"
#include "lumv8base/core/Cy_SingleEvent.h"
#include "platform/sync/Wait.h"
#include "platform/thread/Thread.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumrt {
namespace {

constexpr int kSendAttempts = 101;
constexpr uint32_t kSendRetryMs = 10;

// Posts rec for hwnd, up to 101 attempts 10 ms apart; true when posted.
bool PostWithRetries(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    for (int attempt = 0; attempt < kSendAttempts; ++attempt) {
        if (attempt)
            plat::Sleep(kSendRetryMs);
        if (PostMessageW(hwnd, msg, wParam, lParam))
            return true;
    }
    return false;
}

}  // namespace

CY_WNDMSG_RECORD* Cy_Window::TakeEngineMessage(LPARAM lParam)
{
    return reinterpret_cast<CY_WNDMSG_RECORD*>(lParam);
}

int Cy_Window::PostWindowMessage(uint32_t code, const Cy_WndMsgParam& p1, const Cy_WndMsgParam& p2,
                                 Cy_WndMsgTarget* target)
{
    // Without a window a post would become a message of the thread, which
    // no window procedure ever takes.
    if (closing.load() || !hwnd)
        return -1;
    auto* record = new CY_WNDMSG_RECORD(target, code, p1, p2);
    if (!record)
        return -1;
    if (!PostMessageW(hwnd, EngineMessageId(), 0, reinterpret_cast<LPARAM>(record))) {
        delete record;
        return -1;
    }
    return 0;
}

int Cy_Window::SendWindowMessage(uint32_t code, const Cy_WndMsgParam& p1, const Cy_WndMsgParam& p2,
                                 Cy_WndMsgTarget* target)
{
    // A sender waits only on a window that can take the record.
    if (!hwnd || !IsWindow(hwnd))
        return -1;
    auto* record = new CY_WNDMSG_RECORD(target, code, p1, p2);
    if (!record)
        return -1;
    if (GetWindowThreadProcessId(hwnd, nullptr) == GetCurrentThreadId()) {
        SendMessageW(hwnd, EngineMessageId(), 0, reinterpret_cast<LPARAM>(record));
        return 0;
    }
    Cy_SingleEvent done;
    if (done.Create() != 0) {
        delete record;
        return -1;
    }
    record->completion = &done;
    const bool posted = PostWithRetries(hwnd, EngineMessageId(), 0, reinterpret_cast<LPARAM>(record));
    if (posted)
        done.Wait(plat::INFINITE);
    done.Close();
    delete record;
    return posted ? 0 : -1;
}

int Cy_Window::ProcessWindowMessage(HWND, WPARAM, LPARAM lParam)
{
    CY_WNDMSG_RECORD* record = TakeEngineMessage(lParam);
    if (!record)
        return 0;
    Cy_WndMsgParam p1 = record->first;
    Cy_WndMsgParam p2 = record->second;
    if (record->target)
        record->target->WindowMessageProc(record->code, p1, p2);
    else
        WindowMessageProc(record->code, p1, p2);
    if (record->completion)
        record->completion->Set();
    else
        delete record;
    return 0;
}

void Cy_Window::ClearWindowQueueMessage()
{
    if (!hwnd)
        return;  // a null filter would take every window's messages
    MSG msg{};
    const UINT id = EngineMessageId();
    while (PeekMessageW(&msg, hwnd, id, id, PM_REMOVE)) {
        CY_WNDMSG_RECORD* record = TakeEngineMessage(msg.lParam);
        if (!record)
            continue;
        if (record->completion)
            record->completion->Set();
        else
            delete record;
    }
}

LRESULT Cy_Window::SendSystemMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    const DWORD owner = plat::SendMessageOnOwnThread(hwnd, msg, wParam, lParam, &result);
    if (owner == 0 || owner == GetCurrentThreadId())
        return result;
    // Another thread: the message rides in a record whose dispatch sends
    // it on the window's thread and then signals this caller.
    struct SystemMessage : Cy_WndMsgTarget {
        HWND hwnd;
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result = 0;
        int WindowMessageProc(unsigned int, Cy_WndMsgParam, Cy_WndMsgParam) override
        {
            result = SendMessageW(hwnd, msg, wParam, lParam);
            return 0;
        }
    };
    Cy_ObjectPtrT<SystemMessage> call(new SystemMessage);
    if (!call)
        return 0;
    call->hwnd = hwnd;
    call->msg = msg;
    call->wParam = wParam;
    call->lParam = lParam;
    SendWindowMessage(0, {}, {}, call.Get());
    return call->result;
}

int Cy_Window::WindowMessageProc(uint32_t code, Cy_WndMsgParam p1, Cy_WndMsgParam p2)
{
    int result = 0;
    switch (code) {
    case kMsgHover:
        CyWindowHoverAt(this, static_cast<int16_t>(p2.value & 0xFFFF), static_cast<int16_t>((p2.value >> 16) & 0xFFFF));
        break;
    case kMsgRendered:
        if (refreshPending.load() == 1) {
            if (!closing.load())
                UpdateWindow(hwnd);
            refreshPending = 0;
        }
        break;
    case kMsgNodeNotify:
        CyWindowNotifyNode(this, p1.value, p2.value);
        break;
    case kMsgSetCursor:
        PostMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), HTCLIENT);
        break;
    case kMsgCreated:
        if (createCallback) {
            const intptr_t argv[2] = {reinterpret_cast<intptr_t>(scriptObject), p1.value};
            CyCallScriptFunction(createCallback, 2, argv);
            CyDisposeScriptFunction(createCallback);
        }
        break;
    case kMsgClose:
        if (auto* window = static_cast<Cy_Window*>(p2.GetObject()))
            window->CloseWindow();
        break;
    case kMsgDestroy:
        Destroy();
        break;
    case kMsgMoveWindow: {
        auto* rect = reinterpret_cast<Cy_Rect*>(p2.value);
        Cy_Window* target = GetWindowObject(reinterpret_cast<HWND>(p1.value));
        if (target && rect)
            ::SetWindowPos(target->hwnd, nullptr, rect->left, rect->top, rect->right - rect->left,
                           rect->bottom - rect->top, SWP_NOACTIVATE | SWP_NOZORDER);
        CyMemFree(rect);
        break;
    }
    case kMsgSetRegion:
        if (Cy_Window* target = GetWindowObject(reinterpret_cast<HWND>(p1.value)))
            SetWindowRgn(target->hwnd, reinterpret_cast<HRGN>(p2.value), TRUE);
        break;
    default:
        break;  // other codes: the parameters are released below
    }
    p1.Reset();
    p2.Reset();
    return result;
}

}  // namespace lumrt
