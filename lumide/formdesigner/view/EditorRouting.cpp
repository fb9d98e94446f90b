// The form view's commands to the editor of the page shown and its answers
// to the editors' notifications: completion on Ctrl+Space and after a
// typed dot, the availability question, the title, bookmarks and
// breakpoints after an edit, and the caret position in the status bar.
//
// Command routing, in this order:
//   1. "&QuickView" while the launch toolbar does not show "[Runtime]":
//      the frame routes "QuickView (HTML5)" in its place;
//   2. on the source or script page: the clipboard commands go to the
//      view's own handlers while a window other than an editor has the
//      focus; "/" (the accelerator of "Comment &Selection") types itself
//      when nothing is selected in an editable view; Ctrl+Space builds the
//      member list unless the caret is in a comment or a string; then the
//      editor's own routing (F9 and Ctrl+F9 reach the breakpoint pane too);
//   3. Save while the project pane has the focus is the pane's;
//   4. the view's default routing ("&QuickView" runs this form's quick
//      view there).
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumide/formdesigner/script/EventHandlers.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CodeEditRecords.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/FormViewPanes.h"
#include "lumide/formdesigner/view/FormViewWindows.h"
#include "lummfc/object/CCmdTarget.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <cstdio>

using namespace lumide::formscript;

namespace {

constexpr UINT kCmdQuickView = 25047;
constexpr UINT kCmdQuickViewHtml5 = 32930;
constexpr UINT kCmdListMembers = 32915;
constexpr UINT kCmdCommentSelection = 32919;
constexpr UINT kCmdToggleBreakpoint = 32107;
constexpr UINT kCmdEnableBreakpoint = 32108;
constexpr UINT kCmdDelete = 32778;
constexpr UINT kCmdCopy = 57634;
constexpr UINT kCmdCut = 57635;
constexpr UINT kCmdPaste = 57637;
constexpr UINT kCmdSave = 57603;

constexpr UINT kNotifyCharAdded = 2001;
constexpr UINT kNotifyUpdateUi = 2007;
constexpr UINT kNotifyModified = 2008;
constexpr UINT kNotifyEditorOwn = 20008;
constexpr UINT kNotifyAvailability = 20011;

constexpr int kPageSource = 1;
constexpr int kPageScript = 2;

// The script lexer, whose styles 1, 2, 3, 6, 7 and 12 are comments and
// strings.
constexpr int kScriptLexer = 3;

bool IsClipboardCommand(UINT id)
{
    return id == kCmdDelete || id == kCmdCopy || id == kCmdCut || id == kCmdPaste;
}

bool IsEditorWindow(HWND window)
{
    CWnd* wnd = CWnd::FromHandlePermanent(window);
    return wnd && wnd->IsKindOf(LUM_RUNTIME_CLASS(CLumcodeedit));
}

Cy_XString ToXString(const CString& text)
{
    return Cy_XString(text.ToUtf8().c_str());
}

}  // namespace

bool CFormDesignView::IsInCommentOrString(CLumcodeedit& editor, int position) const
{
    if (static_cast<int>(editor.SendMessage(4002, 0, 0)) != kScriptLexer)
        return false;
    switch (static_cast<int>(editor.SendMessage(2010, WPARAM(position), 0))) {
    case 1: case 2: case 3: case 6: case 7: case 12:
        return true;
    default:
        return false;
    }
}

int CFormDesignView::BuildMemberList()
{
    CLumcodeedit& editor = ScriptEditor();
    if (!editor.GetSafeHwnd())
        return 0;
    lumide::formscript::CodeEditMemberListEditor adapter(editor);
    return lumide::formscript::BuildMemberList(adapter, m_memberListPort);
}

int CFormDesignView::QuickView(int debug, int askVariables)
{
    return m_scriptSite.QuickView(this, debug, askVariables);
}

BOOL CFormDesignView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nID == kCmdQuickView && !m_scriptSite.IsRuntimeSelected()) {
        if (m_canvasSites.shell.RouteCommand(kCmdQuickViewHtml5, nCode, pExtra, pHandlerInfo).value_or(FALSE))
            return TRUE;
    }

    if (nID >= kCmdFirstEventHandler && nID <= kCmdLastEventHandler && nCode == CN_COMMAND) {
        (void)GoToEventHandlerEntry(int(nID - kCmdFirstEventHandler));
        return TRUE;
    }

    const int page = CurrentPageTab();
    if (page == kPageSource || page == kPageScript) {
        const HWND focus = ::GetFocus();
        if (focus && !IsEditorWindow(focus) && IsClipboardCommand(nID))
            return CQDView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        CLumcodeedit& editor = page == kPageSource ? SourceEditor() : ScriptEditor();
        if (nID == kCmdCommentSelection && editor.GetSafeHwnd() && !IsReadOnly() && !editor.HasSelection()) {
            if (nCode == CN_UPDATE_COMMAND_UI)
                return FALSE;
            if (nCode == CN_COMMAND) {
                const int caret = editor.GetCurrentPos();
                editor.InsertText(caret, u"/");
                editor.SetSel(caret + 1, caret + 1);
                return TRUE;
            }
        }
        if (nID == kCmdListMembers && nCode == CN_COMMAND && page == kPageScript &&
            editor.GetSafeHwnd()) {
            int position = editor.GetCurrentPos();
            if (position == editor.GetLength())
                --position;
            if (IsInCommentOrString(editor, position))
                return FALSE;
            (void)BuildMemberList();
            // The editor's own answer to the command opens the list.
            editor.SendMessage(WM_COMMAND, MAKEWPARAM(kCmdListMembers, 0), 0);
            return TRUE;
        }
        if (editor.GetSafeHwnd() && editor.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
            if (nID == kCmdToggleBreakpoint || nID == kCmdEnableBreakpoint)
                m_scriptSite.BreakpointPaneCommand(nID, nCode);
            return TRUE;
        }
    }

    if (nID == kCmdSave) {
        for (HWND window = ::GetFocus(); window; window = ::GetParent(window))
            if (m_scriptSite.IsProjectPaneWindow(window))
                return m_scriptSite.ProjectPaneCommand(nID, nCode, pExtra, pHandlerInfo);
    }
    return CQDView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

bool CFormDesignView::RouteEditorNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    for (CLumcodeedit* editor : {&SourceEditor(), &ScriptEditor()}) {
        LRESULT ignored = 0;
        if (editor->GetSafeHwnd() && editor->NotifyProc(wParam, lParam, &ignored)) {
            OnEditorNotify(*editor, wParam, lParam, pResult);
            return true;
        }
    }
    return false;
}

void CFormDesignView::EditorTextReplaced(CLumcodeedit& editor)
{
    if (CBarBookmark* bookmarks = m_scriptSite.BookmarkPane())
        bookmarks->CheckBookmarks(ToXString(GetFilePath()), editor,
                                  &editor == &ScriptEditor() ? lumide::formview::kScriptPageName : "");
}

void CFormDesignView::OnEditorNotify(CLumcodeedit& editor, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* notify = reinterpret_cast<codeedit::CodeEditNotify*>(lParam);
    const bool script = &editor == &ScriptEditor();
    LRESULT answer = 1;
    switch (notify->hdr.code) {
    case kNotifyModified: {
        if (m_scriptSite.IsSourceControlOn() && (GetStatus() & lumide::formview::kStatusSetUp) && editor.GetModify())
            m_scriptSite.RefreshSourceControlItem();
        UpdateTitle();
        const Cy_XString path = ToXString(GetFilePath());
        // Text the pages put in themselves keeps its bookmarks: they are put
        // back once it is in (EditorTextReplaced).
        if (CBarBookmark* bookmarks = m_scriptSite.BookmarkPane(); bookmarks != nullptr && !m_pages.ReplacingText())
            bookmarks->UpdateFromEditor(path, editor, script ? lumide::formview::kScriptPageName : "");
        if (script)
            if (lumide::ScriptBreakpoints* breakpoints = m_scriptSite.BreakpointPane())
                breakpoints->UpdateContents(path, &editor);
        break;
    }
    case kNotifyEditorOwn:
        (void)editor.OnEditorNotify(wParam, lParam);
        break;
    case kNotifyUpdateUi: {
        char caret[32];
        std::snprintf(caret, sizeof caret, "%d,%d", editor.GetCurrentLineNumber(), editor.GetCaretColumn() + 1);
        SetStatusText(2, CString());
        SetStatusText(3, CString(caret));
        SetStatusText(4, CString());
        UpdateInsertModePane(editor.GetSafeHwnd());
        break;
    }
    case kNotifyCharAdded:
        if (script && notify->ch == '.') {
            if (IsInCommentOrString(editor, editor.GetCurrentPos())) {
                answer = 0;
                break;
            }
            if (BuildMemberList() == 1)
                editor.SendMessage(WM_COMMAND, MAKEWPARAM(kCmdListMembers, 1), 0);
        }
        break;
    case kNotifyAvailability:
        if (script) {
            CString word, qualifier;
            if (editor.GetAutoCompleteWord(notify->position, word, qualifier)) {
                Cy_Object* form = GetDesignForm();
                if (!notify->text || !*notify->text)
                    notify->answer = ScriptModule().IsPathAvailable(form, ToXString(word));
                else
                    notify->answer = ScriptModule().IsNameAvailable(form, ToXString(qualifier), notify->position,
                                                                     ToXString(CString(notify->text)));
            }
        }
        break;
    default:
        break;
    }
    if (pResult)
        *pResult = answer;
}
