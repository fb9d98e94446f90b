// The notification area (the role of Shell_NotifyIconW): icons with a
// tooltip, balloon tips, and the callback message through which the icon's
// clicks reach the window that added it.
//
// The layer keeps each icon's state by (window, identifier) and a record of
// every accepted add, modify, set-version and delete, as the shell saw it,
// which tests and tools read back. Texts are read from the record's fixed
// fields up to their terminator, and never past the field less one unit,
// so an unterminated field reads as its first 127, 255 or 63 units.
//
// Rules, as the shell keeps them:
// 1. NIM_ADD needs a live window and an identifier that window has not
//    added yet; NIM_MODIFY, NIM_SETVERSION and NIM_DELETE need an added
//    icon. Anything else fails (ERROR_INVALID_PARAMETER) and is not recorded.
// 2. A call takes only the fields its flags name (NIF_*); a modify with
//    NIF_INFO shows a balloon with the info texts and flags of that call.
// 3. A click is posted to the window as the callback message with the
//    identifier in wParam and the mouse message (WM_LBUTTONUP,
//    WM_RBUTTONUP, WM_LBUTTONDBLCLK, ...) in lParam, the form of versions 0
//    to 3; NIM_SETVERSION accepts 0 to 4 and keeps the number.
#pragma once

#include "platform/com/Guid.h"
#include "platform/window/WinDef.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct NOTIFYICONDATAW {
    DWORD cbSize;
    HWND hWnd;
    UINT uID;
    UINT uFlags;
    UINT uCallbackMessage;
    HICON hIcon;
    WCHAR szTip[128];
    DWORD dwState;
    DWORD dwStateMask;
    WCHAR szInfo[256];
    union {
        UINT uTimeout;
        UINT uVersion;
    };
    WCHAR szInfoTitle[64];
    DWORD dwInfoFlags;
    GUID guidItem;
};

// The record up to and with the item identifier, in this ABI's layout.
inline constexpr DWORD NOTIFYICONDATAW_V3_SIZE = sizeof(NOTIFYICONDATAW);

enum : DWORD {
    NIM_ADD = 0,
    NIM_MODIFY = 1,
    NIM_DELETE = 2,
    NIM_SETFOCUS = 3,
    NIM_SETVERSION = 4,
};

enum : UINT {
    NIF_MESSAGE = 0x01,
    NIF_ICON = 0x02,
    NIF_TIP = 0x04,
    NIF_STATE = 0x08,
    NIF_INFO = 0x10,
};

enum : DWORD {
    NIIF_NONE = 0x00,
    NIIF_INFO = 0x01,
    NIIF_WARNING = 0x02,
    NIIF_ERROR = 0x03,
    NIIF_USER = 0x04,
    NIIF_NOSOUND = 0x10,
};

inline constexpr UINT NOTIFYICON_VERSION = 3;

BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data);

namespace plat {

// What one accepted call carried; fields its flags do not name are empty.
struct TrayRecord {
    DWORD command = 0;  // NIM_*
    HWND window = nullptr;
    UINT id = 0;
    UINT flags = 0;
    UINT callbackMessage = 0;
    HICON icon = nullptr;
    std::u16string tip;
    std::u16string info;
    std::u16string infoTitle;
    DWORD infoFlags = 0;
    HICON balloonIcon = nullptr;  // the balloon's own icon (NIIF_USER)
    UINT version = 0;
};

// An added icon as it stands now.
struct TrayIconState {
    HWND window = nullptr;
    UINT id = 0;
    UINT callbackMessage = 0;
    HICON icon = nullptr;
    std::u16string tip;
    UINT version = 0;
};

// The desktop's notification area, as a back end offers it. The layer
// calls it after each accepted call, outside its own lock, on the caller's
// thread; an implementation copies what it needs (an icon's pixels) before
// it returns.
class NativeTray {
public:
    virtual ~NativeTray() = default;
    // An icon was added or changed: its state as it stands now.
    virtual void ShowIcon(const TrayIconState& icon) = 0;
    virtual void RemoveIcon(HWND window, UINT id) = 0;
    // A modify that asked for a balloon (its info texts, flags and icon).
    virtual void ShowBalloon(const TrayIconState& icon, const TrayRecord& balloon) = 0;
};
// Null removes it; the caller keeps the object alive while it is set.
void SetNativeTray(NativeTray* native);

// Every accepted call since the last reset, oldest first.
std::vector<TrayRecord> TrayRecords();
// The icons added and not yet deleted, in the order they were added.
std::vector<TrayIconState> TrayIcons();
// Forgets every icon and record (a native tray removes its icons).
void ResetTray();

// What the shell does when the user clicks an added icon: posts its
// callback message to its window (rule 3). False when no such icon is
// added, it asked for no callback message or the post fails.
bool ClickTrayIcon(HWND window, UINT id, UINT mouseMessage);

}  // namespace plat
