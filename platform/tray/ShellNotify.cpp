// The notification area's icons and the record of the calls that made them.
#include "platform/tray/ShellNotify.h"

#include "platform/error/LastError.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <mutex>

namespace {

struct TrayState {
    std::mutex lock;
    std::vector<plat::TrayIconState> icons;
    std::vector<plat::TrayRecord> records;
    plat::NativeTray* native = nullptr;
};

TrayState& TrayStateOfProcess()
{
    static TrayState* state = new TrayState;  // outlives every static tray holder
    return *state;
}

// A fixed field's text: up to its terminator, at most its size less one.
template <size_t N>
std::u16string FieldText(const WCHAR (&field)[N])
{
    const WCHAR* end = std::find(field, field + (N - 1), u'\0');
    return std::u16string(field, end);
}

std::vector<plat::TrayIconState>::iterator Find(TrayState& state, HWND window, UINT id)
{
    return std::find_if(state.icons.begin(), state.icons.end(),
                        [&](const plat::TrayIconState& icon) { return icon.window == window && icon.id == id; });
}

plat::TrayRecord RecordOf(DWORD command, const NOTIFYICONDATAW& data)
{
    plat::TrayRecord record;
    record.command = command;
    record.window = data.hWnd;
    record.id = data.uID;
    record.flags = command == NIM_MODIFY || command == NIM_ADD ? data.uFlags : 0;
    if (command == NIM_SETVERSION)
        record.version = data.uVersion;
    if (command != NIM_ADD && command != NIM_MODIFY)
        return record;
    if (data.uFlags & NIF_MESSAGE)
        record.callbackMessage = data.uCallbackMessage;
    if (data.uFlags & NIF_ICON)
        record.icon = data.hIcon;
    if (data.uFlags & NIF_TIP)
        record.tip = FieldText(data.szTip);
    if (data.uFlags & NIF_INFO) {
        record.info = FieldText(data.szInfo);
        record.infoTitle = FieldText(data.szInfoTitle);
        record.infoFlags = data.dwInfoFlags;
        if ((data.dwInfoFlags & 0x0F) == NIIF_USER)
            record.balloonIcon = data.hIcon;
    }
    return record;
}

void Apply(const plat::TrayRecord& record, plat::TrayIconState& icon)
{
    if (record.flags & NIF_MESSAGE)
        icon.callbackMessage = record.callbackMessage;
    if (record.flags & NIF_ICON)
        icon.icon = record.icon;
    if (record.flags & NIF_TIP)
        icon.tip = record.tip;
}

BOOL Refuse()
{
    plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
    return FALSE;
}

}  // namespace

BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data)
{
    if (data == nullptr || data->cbSize < NOTIFYICONDATAW_V3_SIZE)
        return Refuse();
    if (message == NIM_ADD && !IsWindow(data->hWnd))
        return Refuse();
    TrayState& state = TrayStateOfProcess();
    plat::NativeTray* native = nullptr;
    plat::TrayIconState now;
    const plat::TrayRecord record = RecordOf(message, *data);
    {
        std::lock_guard<std::mutex> held(state.lock);
        const auto found = Find(state, data->hWnd, data->uID);
        const bool added = found != state.icons.end();
        switch (message) {
        case NIM_ADD: {
            if (added)
                return Refuse();
            plat::TrayIconState icon;
            icon.window = data->hWnd;
            icon.id = data->uID;
            Apply(record, icon);
            state.icons.push_back(icon);
            now = std::move(icon);
            break;
        }
        case NIM_MODIFY:
            if (!added)
                return Refuse();
            Apply(record, *found);
            now = *found;
            break;
        case NIM_SETVERSION:
            if (!added || data->uVersion > 4)
                return Refuse();
            found->version = data->uVersion;
            now = *found;
            break;
        case NIM_DELETE:
            if (!added)
                return Refuse();
            state.icons.erase(found);
            break;
        default:
            return Refuse();
        }
        state.records.push_back(record);
        native = state.native;
    }
    if (native == nullptr)
        return TRUE;
    if (message == NIM_DELETE) {
        native->RemoveIcon(record.window, record.id);
        return TRUE;
    }
    if (message == NIM_ADD || (record.flags & (NIF_MESSAGE | NIF_ICON | NIF_TIP)) != 0)
        native->ShowIcon(now);
    if (message == NIM_MODIFY && (record.flags & NIF_INFO) != 0)
        native->ShowBalloon(now, record);
    return TRUE;
}

void plat::SetNativeTray(NativeTray* native)
{
    TrayState& state = TrayStateOfProcess();
    std::lock_guard<std::mutex> held(state.lock);
    state.native = native;
}

std::vector<plat::TrayRecord> plat::TrayRecords()
{
    TrayState& state = TrayStateOfProcess();
    std::lock_guard<std::mutex> held(state.lock);
    return state.records;
}

std::vector<plat::TrayIconState> plat::TrayIcons()
{
    TrayState& state = TrayStateOfProcess();
    std::lock_guard<std::mutex> held(state.lock);
    return state.icons;
}

void plat::ResetTray()
{
    TrayState& state = TrayStateOfProcess();
    std::vector<TrayIconState> icons;
    NativeTray* native = nullptr;
    {
        std::lock_guard<std::mutex> held(state.lock);
        icons.swap(state.icons);
        state.records.clear();
        native = state.native;
    }
    if (native != nullptr) {
        for (const TrayIconState& icon : icons)
            native->RemoveIcon(icon.window, icon.id);
    }
}

bool plat::ClickTrayIcon(HWND window, UINT id, UINT mouseMessage)
{
    UINT callback = 0;
    {
        TrayState& state = TrayStateOfProcess();
        std::lock_guard<std::mutex> held(state.lock);
        const auto found = Find(state, window, id);
        if (found == state.icons.end())
            return false;
        callback = found->callbackMessage;
    }
    // Posted outside the lock: the window's procedure may call back in.
    return callback != 0 && PostMessageW(window, callback, WPARAM(id), LPARAM(mouseMessage)) != FALSE;
}
