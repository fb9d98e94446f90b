// Touch windows, touch-input handles and injected touch points.
#include "platform/window/Touch.h"

#include "platform/error/LastError.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"
#include "window/ServiceState_p.h"

#include <map>
#include <mutex>
#include <new>
#include <vector>

namespace {

// One injected message's points, with the window they were posted to so that they can be dropped
// when it dies.
struct Input {
    HWND window;
    std::vector<TOUCHINPUT> points;
};

class TouchState {
public:
    std::mutex mutex;
    std::map<HWND, ULONG> windows;
    std::map<uintptr_t, Input> inputs;
    // The next handle value. It only moves forward, by 4 for each injection.
    uintptr_t next = 0x30004;

    // Registrations and undelivered or unclosed inputs of windows that have
    // died; handles are never reused, so what is left for a while is never
    // seen by another window.
    void DropDeadWindows()
    {
        // The caller holds the mutex. Inputs are swept separately because a window may have been
        // unregistered while its inputs were still open.
        for (auto it = windows.begin(); it != windows.end();)
            it = IsWindow(it->first) ? std::next(it) : windows.erase(it);
        for (auto it = inputs.begin(); it != inputs.end();)
            it = IsWindow(it->second.window) ? std::next(it) : inputs.erase(it);
    }
};

TouchState& State()
{
    static TouchState* state = new TouchState;  // outlives static destructors of callers
    return *state;
}

}  // namespace

BOOL GetTouchInputInfo(HTOUCHINPUT input, UINT count, PTOUCHINPUT inputs, int size)
{
    if (!inputs || count == 0 || size != int(sizeof(TOUCHINPUT))) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    TouchState& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.inputs.find(reinterpret_cast<uintptr_t>(input));
    if (it == s.inputs.end()) {
        plat::SetLastError(plat::ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const std::vector<TOUCHINPUT>& points = it->second.points;
    // Points beyond count are left out without an error, and a count larger than the stored number
    // leaves the rest of the array untouched. The handle stays open for another read.
    for (size_t i = 0; i < points.size() && i < count; ++i)
        inputs[i] = points[i];
    return TRUE;
}

BOOL CloseTouchInputHandle(HTOUCHINPUT input)
{
    TouchState& s = State();
    std::lock_guard lock(s.mutex);
    // erase returns the number removed, so closing a handle a second time fails with
    // ERROR_INVALID_HANDLE.
    if (!s.inputs.erase(reinterpret_cast<uintptr_t>(input))) {
        plat::SetLastError(plat::ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

BOOL RegisterTouchWindow(HWND hwnd, ULONG flags)
{
    if (!IsWindow(hwnd))
        return FALSE;
    if (flags & ~ULONG(TWF_FINETOUCH | TWF_WANTPALM)) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    TouchState& s = State();
    std::lock_guard lock(s.mutex);
    try {
        s.DropDeadWindows();
        // Registering again replaces the earlier flags.
        s.windows[hwnd] = flags;
    } catch (const std::bad_alloc&) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    return TRUE;
}

BOOL UnregisterTouchWindow(HWND hwnd)
{
    if (!IsWindow(hwnd))
        return FALSE;
    TouchState& s = State();
    std::lock_guard lock(s.mutex);
    // Unregistering a window that was not registered also succeeds, and inputs already injected
    // stay readable.
    s.windows.erase(hwnd);
    return TRUE;
}

BOOL IsTouchWindow(HWND hwnd, ULONG* flags)
{
    if (!IsWindow(hwnd))
        return FALSE;
    TouchState& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.windows.find(hwnd);
    if (it == s.windows.end())
        return FALSE;
    if (flags)
        *flags = it->second;
    return TRUE;
}

bool plat::headless::InjectTouch(HWND hwnd, const std::vector<TOUCHINPUT>& points)
{
    // The number of points travels in the low word of wParam, hence the limit of 65535.
    if (points.empty() || points.size() > 0xFFFF || !IsWindow(hwnd))
        return false;
    uintptr_t handle = 0;
    {
        // This block ends the lock before the message is posted; the failure path calls
        // CloseTouchInputHandle, which takes the same non-recursive mutex.
        TouchState& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.windows.count(hwnd))
            return false;
        try {
            s.DropDeadWindows();
            handle = s.next;
            // Advanced before the insertion, so a failed allocation wastes a number and never
            // hands one out twice.
            s.next += 4;
            s.inputs[handle] = Input{hwnd, points};
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    if (PostMessageW(hwnd, WM_TOUCH, MAKEWPARAM(uint32_t(points.size()), 0), LPARAM(handle)))
        return true;
    // With the message not posted no receiver will learn the handle, so the input is freed here.
    CloseTouchInputHandle(reinterpret_cast<HTOUCHINPUT>(handle));
    return false;
}

void plat::services::ResetTouch()
{
    TouchState& s = State();
    std::lock_guard lock(s.mutex);
    // The handle counter is left alone, so a handle from before the reset cannot name a later
    // input.
    s.windows.clear();
    s.inputs.clear();
}
