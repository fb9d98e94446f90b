// The questions a fuzzed road asks: whenever the thread would block under a
// box, the box is answered, so that no question waits for ever. A box gets
// the button of the answer given when it has one; else it is closed as
// Cancel would close it, and a box that has no Cancel (a Yes/No question)
// is answered No.
#pragma once

#include "lumdesignkit/resources/TiDialogs.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <string_view>

namespace lumide_fuzz {

// Clicks the box's button of that caption ("&Yes", "&No", "Cancel");
// whether it had one.
inline bool ClickBoxButton(HWND box, std::u16string_view caption)
{
    for (int id : {IDC_TI_MSGBOX_BTN1, IDC_TI_MSGBOX_BTN2, IDC_TI_MSGBOX_BTN3}) {
        HWND button = ::GetDlgItem(box, id);
        char16_t text[32] = {};
        if (button && ::GetWindowTextW(button, text, 32) > 0 && std::u16string_view(text) == caption) {
            ::SendMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(button));
            return true;
        }
    }
    return false;
}

// Answers the active box (see above); answer empty: Cancel, else No.
inline void AnswerActiveBox(std::u16string_view answer)
{
    HWND box = ::GetActiveWindow();
    if (!box || (!answer.empty() && ClickBoxButton(box, answer)))
        return;
    if (!ClickBoxButton(box, u"Cancel") && ClickBoxButton(box, u"&No"))
        return;
    ::SendMessageW(box, WM_COMMAND, IDCANCEL, 0);
}

// The answer every box of this thread gets from now on ("" for Cancel).
inline std::u16string_view& BoxAnswer()
{
    static std::u16string_view answer;
    return answer;
}

inline bool& BoxesArmed()
{
    static bool armed = false;
    return armed;
}

inline void AnswerBoxesWhenBlocked();

// One block's answer, armed again for the next block.
inline void AnswerBoxAndRearm()
{
    BoxesArmed() = false;
    AnswerActiveBox(BoxAnswer());
    AnswerBoxesWhenBlocked();
}

// Answers the box the thread blocks under, each time it blocks (an arming
// serves one block).
inline void AnswerBoxesWhenBlocked()
{
    if (!BoxesArmed()) {
        BoxesArmed() = true;
        plat::headless::ScriptWhenBlocked(AnswerBoxAndRearm);
    }
}

} // namespace lumide_fuzz
