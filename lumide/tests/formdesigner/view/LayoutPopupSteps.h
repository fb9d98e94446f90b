// The Add Layout popup filled as a user would, for the layout strip's
// roads: a thread timer, which both window back ends deliver inside the
// popup's modal loop, waits until the popup is up (the click that opens
// it may come after the timer's first tick), then fills it and presses OK.
#pragma once

#include "lumide/resources/LayoutPopupResources.h"
#include "lummfc/dialog/DialogManager.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <functional>
#include <string>
#include <vector>

namespace layoutpopupsteps {

inline void WhenPopupShows(std::function<void(HWND popup)> step)
{
    static std::function<void(HWND)> pending;
    pending = std::move(step);
    (void)::SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) {
        const HWND popup = ::GetActiveWindow();
        if (!::GetDlgItem(popup, lumide::kIdLayoutName))
            return;
        (void)::KillTimer(nullptr, id);
        auto run = std::move(pending);
        pending = nullptr;
        if (run)
            run(popup);
    });
}

// Name, screen (null: none picked), width and height, then OK; the screens
// the popup listed go to listed when given.
inline void AddLayoutAs(const char16_t* name, const char16_t* screen, const char16_t* width,
                        const char16_t* height, std::vector<std::string>* listed = nullptr)
{
    WhenPopupShows([=](HWND popup) {
        const HWND combo = ::GetDlgItem(popup, lumide::kIdLayoutScreen);
        for (int i = 0, count = int(::SendMessageW(combo, CB_GETCOUNT, 0, 0)); listed && i < count; ++i) {
            char16_t text[64] = {};
            ::SendMessageW(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
            listed->push_back(CString(text).ToUtf8());
        }
        ::SetWindowTextW(::GetDlgItem(popup, lumide::kIdLayoutName), name);
        if (screen)
            (void)::SendMessageW(combo, CB_SELECTSTRING, WPARAM(-1), LPARAM(screen));
        ::SetWindowTextW(::GetDlgItem(popup, lumide::kIdLayoutWidth), width);
        ::SetWindowTextW(::GetDlgItem(popup, lumide::kIdLayoutHeight), height);
        ::SendMessageW(popup, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
}

}  // namespace layoutpopupsteps
