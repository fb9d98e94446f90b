// A dialog run on either back end with one act once it shows: headless
// when its modal loop blocks; on a display from a timer, once the window
// has been visible long enough to have drawn. The act ends the dialog
// (a posted IDCANCEL or IDOK: CDialog::EndDialog ends the loop on GTK);
// one that does not is ended with IDABORT after the deadline.
#pragma once

#include "lumide/tests/controls/ControlScenes.h"
#include "lummfc/dialog/CDialog.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace dialogs_test {

struct ShownAct {
    CDialog* dialog = nullptr;
    std::function<void(HWND)> act;
    bool done = false;
    std::chrono::steady_clock::time_point visible{};
    std::chrono::steady_clock::time_point deadline{};
};

inline ShownAct*& CurrentShownAct()
{
    static ShownAct* current = nullptr;
    return current;
}

inline void ShownActTick(HWND, UINT, UINT_PTR, DWORD)
{
    ShownAct& a = *CurrentShownAct();
    const HWND window = a.dialog->GetSafeHwnd();
    const auto now = std::chrono::steady_clock::now();
    if (now > a.deadline && window != nullptr) {
        ADD_FAILURE() << (a.done ? "the dialog stayed after its act" : "the dialog never showed");
        a.dialog->EndDialog(IDABORT);
        return;
    }
    if (a.done || window == nullptr || !::IsWindowVisible(window))
        return;
    if (a.visible == std::chrono::steady_clock::time_point{})
        a.visible = now;
    if (now - a.visible < std::chrono::milliseconds(600))
        return;
    a.done = true;
    a.deadline = now + std::chrono::seconds(10);
    a.act(window);
}

inline INT_PTR RunWhenShown(CDialog& dialog, std::function<void(HWND)> act)
{
    if (!controlscenes::OnDisplay()) {
        plat::headless::ScriptWhenBlocked([&] { act(dialog.GetSafeHwnd()); });
        return dialog.DoModal();
    }
    ShownAct shown;
    shown.dialog = &dialog;
    shown.act = std::move(act);
    shown.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    CurrentShownAct() = &shown;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &ShownActTick);
    const INT_PTR answer = dialog.DoModal();
    ::KillTimer(nullptr, timer);
    CurrentShownAct() = nullptr;
    EXPECT_TRUE(shown.done) << "the dialog ended before its act";
    return answer;
}

}  // namespace dialogs_test
