// The code-editor views' shared commands (EditorViewCommands.h).
#include "lumide/views/text/EditorViewCommands.h"

#include "lumide/views/text/TextViewSite.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lummfc/object/CCmdUI.h"

namespace lumide::views {

// The two nested answers differ: FALSE for an update of Comment Selection is a given answer, while
// nullopt leaves the id to whoever the caller asks next.
std::optional<BOOL> AnswerEditorViewCommand(TextViewSite& site, CLumcodeedit& edit, bool readOnly, UINT id, int code,
                                            void* extra, const CString& printTitle)
{
    if (id == kCmdCommentSelection && !edit.HasSelection()) {
        // Left unanswered, the update keeps the entry as the frame has it.
        if (code == CN_UPDATE_COMMAND_UI)
            return FALSE;
        if (code != CN_COMMAND)
            return std::nullopt;
        // A read-only view types nothing but still returns TRUE, so the command ends here.
        if (!readOnly) {
            // The caret is read before the insert because both steps count from it: at 10, the "/"
            // goes in at 10 and the empty selection lands at 11.
            const int caret = edit.GetCurrentPos();
            edit.InsertText(caret, u"/");
            edit.SetSel(caret + 1, caret + 1);
        }
        return TRUE;
    }
    if (id == kCmdPrint) {
        if (code == CN_UPDATE_COMMAND_UI && extra != nullptr)
            static_cast<CCmdUI*>(extra)->Enable(TRUE);
        else if (code == CN_COMMAND)
            site.PrintEditorText(edit, printTitle);
        return TRUE;
    }
    return std::nullopt;
}

void ShowCaretPosition(CLumcodeedit& edit, TextViewSite& site)
{
    CString position;
    // The column is counted from 0 and shown from 1; the line number is shown as the editor gives
    // it.
    position.Format(u"%d,%d", edit.GetCurrentLineNumber(), edit.GetCaretColumn() + 1);
    site.SetStatusPaneText(2, CString());
    site.SetStatusPaneText(3, position);
    site.SetStatusPaneText(4, CString());
    site.UpdateInsertModePane(edit);
}

bool InCommentOrString(CLumcodeedit& edit, int position)
{
    constexpr int kScriptLexer = 3;
    // The style numbers below are read for this lexer only; under another one nothing counts as
    // comment or string.
    if (int(edit.SendMessage(codeedit::kMsgGetLexer, 0, 0)) != kScriptLexer)
        return false;
    switch (int(edit.SendMessage(codeedit::kMsgGetStyleAt, WPARAM(position), 0))) {
    case 1: case 2: case 3: case 6: case 7: case 12:
        return true;
    default:
        return false;
    }
}

void ListMembers(TextViewSite& site, CQDView& view, CLumcodeedit& edit, bool afterDot)
{
    int position = edit.GetCurrentPos();
    // No character stands at the end of the text, so the style is read from the last one: caret 20
    // in a text of 20 reads position 19. An empty text stays at 0.
    if (!afterDot && !edit.HasSelection() && position > 0 && position == edit.GetLength())
        --position;
    if (InCommentOrString(edit, position))
        return;
    if (site.ShowMemberList(view, edit))
        edit.SendMessage(WM_COMMAND, WPARAM(codeedit::kCommandShowMemberList), 0);
}

}  // namespace lumide::views
