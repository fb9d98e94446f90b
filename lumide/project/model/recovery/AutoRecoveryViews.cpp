// The auto-recovery timer and the copies of open views and items
// (AutoRecovery.h). The timer runs on the main frame's window with id
// 4097; one flag for the process says whether it runs.
#include "lumide/project/model/recovery/AutoRecovery.h"

#include "lumide/options/ConfigFile.h"
#include "lumide/project/model/ports/RecoveryView.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <limits>

namespace lumide::project {

namespace {

// Writes recovery copies of open views on a window timer and lets single views or items save or
// drop theirs. One TimerState, reached through Timer(), holds the window and the running flag for
// the whole process. SetAutoRecoveryTimerWindow has to come before EnableAutoRecoveryTimer for
// ticks to arrive; a tick then saves the views through SaveAutoRecoveryCopy, which ends in
// WriteRecoveryFile.
struct TimerState {
    HWND window = nullptr;
    bool running = false;
};

TimerState& Timer()
{
    static TimerState state;
    return state;
}

UINT IntervalMs()
{
    int64_t ms = GetAutoSaveIntervalMs();
    // Keeps the value within the timer's type: 0 minutes becomes 1 ms, and 80000 minutes
    // (4800000000 ms) is cut to the UINT maximum instead of wrapping.
    return UINT(std::clamp<int64_t>(ms, 1, std::numeric_limits<UINT>::max()));
}

bool StartTimer()
{
    TimerState& timer = Timer();
    return timer.window && ::SetTimer(timer.window, kAutoRecoveryTimerId, IntervalMs(), nullptr) != 0;
}

void StopTimer()
{
    TimerState& timer = Timer();
    if (timer.window)
        ::KillTimer(timer.window, kAutoRecoveryTimerId);
}

Cy_XString FilePathOf(CTiObject* object)
{
    auto* item = dynamic_cast<CTiFileItem*>(object);
    // An object that is not a file item itself is traced to its file item; without an item or file
    // the path is empty.
    if (!item && object)
        item = dynamic_cast<CTiFileItem*>(object->GetFileItem());
    return item && item->GetFile() ? item->GetFile()->GetFileFullPath() : Cy_XString();
}

} // namespace

void SetAutoRecoveryTimerWindow(HWND window)
{
    TimerState& timer = Timer();
    // The old timer is killed while timer.window still names its window; after the assignment
    // StopTimer would address the new one.
    if (timer.window != window && timer.running)
        StopTimer();
    timer.window = window;
    timer.running = false;
}

bool EnableAutoRecoveryTimer(bool on)
{
    TimerState& timer = Timer();
    if (on && IsAutoRecoveryOn() && !timer.running)
        // The flag follows the request, as the views expect; without a
        // window there is simply no tick.
        StartTimer();
    else if (!on && timer.running)
        StopTimer();
    timer.running = on;
    return on;
}

bool IsAutoRecoveryTimerRunning()
{
    return Timer().running;
}

void OnAutoRecoveryTimer(const std::vector<RecoveryView*>& views)
{
    // Stopped first so that the timer does not run during slow writes; the restart reads the
    // interval again, so a changed option applies from the next tick.
    StopTimer();
    if (IsAutoRecoveryOn() && !views.empty())
        for (RecoveryView* view : views)
            if (view)
                SaveAutoRecoveryCopy(*view);
    StartTimer();
}

int SaveAutoRecoveryCopy(RecoveryView& view)
{
    if (!IsAutoRecoveryOn() || !view.HasWindow())
        return 0;
    // Here 1 means that the view was skipped on purpose, not that a copy was written.
    if (view.GetKind() != RecoveryView::Kind::Document)
        return 1;
    Cy_XString text;
    if (!view.GetCurrentText(text))
        return 0;
    Cy_XString path = view.GetDocumentPath();
    return WriteRecoveryFile(path, text);
}

int SaveAutoRecoveryCopyOfItem(CTiFileItem* item)
{
    if (!IsAutoRecoveryOn() || !item || !item->GetFile() || !item->GetDocument())
        return 0;
    Cy_XString text;
    if (!SaveDOM(item->GetDocument(), text))
        return 0;
    return WriteRecoveryFile(item->GetFile()->GetFileFullPath(), text);
}

int DeleteAutoRecoveryCopyOfView(RecoveryView& view)
{
    if (!view.HasWindow())
        return 0;
    Cy_XString path = view.GetDocumentPath();
    return DeleteRecoveryFile(path);
}

int DeleteAutoRecoveryCopyOfItem(CTiObject* object)
{
    Cy_XString path = FilePathOf(object);
    return path.IsEmpty() ? 0 : DeleteRecoveryFile(path);
}

} // namespace lumide::project
