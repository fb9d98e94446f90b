// Answers the IDE's own message boxes (CTiMessageBox and the list box) in
// headless tests as a user does: a scripted step, run when the box's
// modal loop waits, clicks the box's button of the given caption. What
// each box showed (text, caption, style) is recorded, oldest first.
#pragma once

#include "platform/window/WinDef.h"

#include <string>
#include <vector>

namespace TiBoxAnswer {

struct BoxShown {
    std::u16string text;
    std::u16string caption;
    UINT type = 0;
    std::vector<std::u16string> list;  // the list box's rows
};

// The next box to show is answered by a click on its button captioned
// `button` ("OK", "&Yes", ...); a box without such a button fails the test
// and is closed.
void AnswerBox(const char16_t* button);
std::vector<BoxShown> BoxesShown();
void ResetBoxes();

// The screen centre of a dialog's control.
POINT ControlCentre(HWND dialog, int id);

}  // namespace TiBoxAnswer
