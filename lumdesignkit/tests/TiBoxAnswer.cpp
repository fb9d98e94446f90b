// TiBoxAnswer (TiBoxAnswer.h).
#include "tests/TiBoxAnswer.h"

#include "lumdesignkit/dialogs/messagebox/CTiMessageBox.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <mutex>

namespace TiBoxAnswer {
namespace {

// Queues the answer to a message box before the code under test opens it, and keeps a record of
// what the box showed. AnswerBox returns at once; its step runs later, inside the box's modal
// loop, where it reads the box, stores a record and clicks a button. The records collect in
// g_shown across boxes until ResetBoxes empties it, and each access to it takes g_lock.
std::mutex g_lock;
std::vector<BoxShown> g_shown;

std::u16string TextOf(HWND window)
{
    CString text;
    CWnd::FromHandle(window)->GetWindowText(text);
    return std::u16string(text.GetString(), text.GetLength());
}

}  // namespace

POINT ControlCentre(HWND dialog, int id)
{
    RECT r{};
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void AnswerBox(const char16_t* button)
{
    // The step runs after AnswerBox has returned, so it captures a copy of the caption and not the
    // caller's pointer.
    const std::u16string wanted = button;
    plat::headless::ScriptWhenBlocked([wanted] {
        const HWND box = ::GetActiveWindow();
        auto* dialog = dynamic_cast<CTiMessageBox*>(CWnd::FromHandlePermanent(box));
        if (!dialog) {
            ADD_FAILURE() << "no IDE message box is active";
            return;
        }
        // The box is read before the click, since the click may close it and take its controls
        // away.
        BoxShown shown;
        shown.text = TextOf(::GetDlgItem(box, IDC_TI_MSGBOX_TEXT));
        shown.caption = TextOf(box);
        shown.type = dialog->GetType();
        if (HWND list = ::GetDlgItem(box, IDC_TI_MSGBOX_LIST); list && ::IsWindowVisible(list)) {
            auto* rows = static_cast<CListCtrl*>(CWnd::FromHandle(list));
            for (int i = 0; i < rows->GetItemCount(); ++i) {
                CString row = rows->GetItemText(i, 0);
                shown.list.emplace_back(row.GetString(), row.GetLength());
            }
        }
        {
            std::lock_guard<std::mutex> hold(g_lock);
            g_shown.push_back(shown);
        }
        for (int id : {IDC_TI_MSGBOX_BTN1, IDC_TI_MSGBOX_BTN2, IDC_TI_MSGBOX_BTN3}) {
            const HWND control = ::GetDlgItem(box, id);
            // The caption must match whole, ampersand included: "&Yes" finds the button, "Yes"
            // does not. Hidden buttons are passed over.
            if (control && ::IsWindowVisible(control) && TextOf(control) == wanted) {
                const POINT at = ControlCentre(box, id);
                plat::headless::Click(at.x, at.y);
                return;
            }
        }
        ADD_FAILURE() << "the box has no button of that caption";
        // Without this the modal loop would go on waiting and the test would hang after reporting
        // its failure.
        dialog->EndDialog(IDCANCEL);
    });
}

std::vector<BoxShown> BoxesShown()
{
    std::lock_guard<std::mutex> hold(g_lock);
    return g_shown;
}

void ResetBoxes()
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_shown.clear();
}

}  // namespace TiBoxAnswer
