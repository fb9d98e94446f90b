// The clipboard and undo commands (copy, cut, paste, delete, select all,
// undo, redo) act on the window that holds the keyboard focus. The focus
// is sorted, in this order, into the IDE's code editor, an edit field, a
// report list inside the dataset contents editor, another report list, or
// else a window whose parents decide: a form design view does the
// command itself, an IDE document view ends the search (it undoes its
// file item), the invisible-object pane hands it to its form and the
// dataset pane its undo to the form of its file.
//
// The views and panes are known by their window classes' runtime names,
// so the frame never includes their headers; they take the command in
// their own command maps.
#pragma once

#include "lummfc/object/CCmdTarget.h"
#include "platform/window/WinDef.h"

class CWnd;

namespace lumide {

enum class FocusKind { None, CodeEditor, Edit, DatasetList, ReportList, Parents };

struct FocusTarget {
    FocusKind kind = FocusKind::None;
    HWND window = nullptr;
    // The dataset contents editor of a DatasetList.
    CWnd* owner = nullptr;
};

FocusTarget ClassifyFocus(HWND focus);

// Whether the id is one of the seven commands above.
bool IsFocusCommand(UINT id);

// Runs the command (nCode CN_COMMAND) or answers its update request
// (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI) for the focus; projectOpen
// gates paste, select all, undo and redo. TRUE when the focus took it.
BOOL RouteFocusCommand(const FocusTarget& focus, UINT id, int nCode, void* pExtra, bool projectOpen);

}  // namespace lumide
