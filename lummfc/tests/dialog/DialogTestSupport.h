// What the dialog tests share: a fixture that resets the headless window
// layer around each test, the dialog of the key tests (an edit, "&Insert"
// 3006, OK, Cancel) as a table, a dialog procedure that records the
// commands it gets, and pumps that run a modeless dialog's keys.
#pragma once

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace dialogtest {

inline constexpr int kEditId = 3001;
inline constexpr int kInsertId = 3006;
inline constexpr int kLabelId = 3010;

// The commands a dialog procedure got: (id, notification code).
struct Command {
    int id;
    int code;
    bool operator==(const Command& o) const { return id == o.id && code == o.code; }
};
inline std::ostream& operator<<(std::ostream& os, const Command& c)
{
    return os << "{" << c.id << ", " << c.code << "}";
}

std::vector<Command>& Commands();
// When set, IDOK does not end the dialog (an OnOK that does nothing).
bool& KeepOpenOnOk();

// Records the buttons' WM_COMMANDs; IDOK and IDCANCEL end the dialog with
// their id.
INT_PTR RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The key tests' dialog: a label "&Name:", an edit, "&Insert", OK
// (the default button) and Cancel, all tab stops but the label.
DialogTemplate KeysDialog(DWORD editStyle = 0);

// A plain top-level window to own dialogs.
HWND MakeOwner();

// A shown message box's text, row by row: the bottom of its ink in the
// box's picture (BGRA, the box's width, from the text's top down to the
// buttons) and where the same text's ink ends drawn without a clip in the
// box's font. Equal when no row of a glyph is cut.
struct TextInkBottoms {
    int shown = -1;
    int drawn = -1;
};
TextInkBottoms MessageBoxTextInk(HWND box, const std::vector<uint8_t>& bgra, int width);

// Runs every queued message through IsDialogMessageW (or dispatches it
// when the dialog does not take it).
void PumpDialog(HWND dialog);
void Press(HWND dialog, UINT key);
// The exit code of the WM_QUIT in the thread's queue (taking what comes
// before it), -1 when there is none.
int QuitCodeQueued();
void PressWith(HWND dialog, UINT modifier, UINT key);

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace dialogtest
