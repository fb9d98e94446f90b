// The grid contents editor's XML source view: the editor over tabs, view
// and pane, the switch in both directions, applying the text, and the
// commands that go to the editor while it is shown.
#include "lumide/contents/ui/gridctse/DlgEditGridCtse.h"

#include "lumide/options/ConfigFile.h"
#include "lumide/resources/GridCtseResources.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

namespace lc = lumide::contents;
using namespace lumide;

namespace {

constexpr int kXmlLexer = 5;
// The main frame's "Comment Selection", bound to "/".
constexpr UINT kCmdCommentSelection = 32919;
// The framework's edit commands, which the source editor takes.
constexpr UINT kCmdEditClear = 57632;
constexpr UINT kCmdEditCopy = 57634;
constexpr UINT kCmdEditCut = 57635;
constexpr UINT kCmdEditPaste = 57637;
constexpr UINT kCmdEditSelectAll = 57642;
constexpr UINT kCmdEditUndo = 57643;
constexpr UINT kCmdEditRedo = 57644;

}  // namespace

int CDlgEditGridCtse::CreateSourceEditor()
{
    if (m_faults.sourceEditor)
        return 0;
    const CRect from = ChildRect(kIdGridCtseTabHolder);
    const CRect to = ChildRect(kIdGridCtseProperty);
    if (!m_wndSource.Create(u"Source", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                            CRect(from.left, from.top, to.right, to.bottom), this, kIdGridCtseSource))
        return 0;
    m_wndSource.SetCodePage(65001);
    // The XML lexer, as every XML editor of the IDE has it.
    m_wndSource.SetLexer(kXmlLexer);
    m_wndSource.SetCurrentPos(0);
    m_wndSource.SetAutoIndent(TRUE);
    (void)GetOptionItems().font.ApplyXmlEditorStyle(&m_wndSource);
    m_wndSource.ShowWindow(SW_HIDE);
    return 1;
}

void CDlgEditGridCtse::ShowEditorWindows(bool shown)
{
    const int how = shown ? SW_SHOW : SW_HIDE;
    if (m_pFormatTab && m_pFormatTab->GetSafeHwnd())
        m_pFormatTab->ShowWindow(how);
    if (lc::CQdGridCtse* form = m_core.DesignForm(); form && form->GetWindowHandle())
        ::ShowWindow(form->GetWindowHandle(), how);
    for (CWnd* window : {static_cast<CWnd*>(&m_wndPropGrid), static_cast<CWnd*>(&m_wndSplitBar),
                         static_cast<CWnd*>(&m_cmbPseudo)})
        if (window->GetSafeHwnd())
            window->ShowWindow(how);
}

void CDlgEditGridCtse::ShowSource(int show)
{
    lc::CQdGridCtse* form = m_core.DesignForm();
    const HWND formWindow = form ? form->GetWindowHandle() : nullptr;
    if (!m_wndSource.GetSafeHwnd() || !formWindow || !m_wndPropGrid.GetSafeHwnd())
        return;
    if (show) {
        // The grid's real contents: every format as edited so far.
        const std::string text = m_core.RealContents();
        ShowEditorWindows(false);
        const int caret = m_wndSource.GetCurrentPos();
        m_wndSource.SetTextUtf8(text);
        m_wndSource.ClearUndoBuffer();
        m_wndSource.SetSavePoint();
        m_wndSource.SetCurrentPos(caret);
        m_wndSource.ShowWindow(SW_SHOW);
        m_wndSource.SetFocus();
        m_bSourceShown = 1;
        return;
    }
    if (::IsWindowVisible(formWindow))
        return;
    if (m_wndSource.GetModify()) {
        const int answer = MsgBox(GetSafeHwnd(), u"Do you want to apply this changes?", u"Confirm",
                                  MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) {
            if (m_pViewTab) {
                m_bSyncingTabs = true;
                (void)m_pViewTab->SetCurSel(1);
                m_pViewTab->m_nCurrent = 1;
                m_bSyncingTabs = false;
            }
            return;
        }
        if (answer == IDYES) {
            (void)ApplySource();
            m_bApplied = 1;
        }
        m_wndSource.SetSavePoint();
    } else if (m_bApplied) {
        if (!m_core.ParseContents(m_wndSource.GetTextUtf8()))
            return;
        (void)m_core.LoadFormatTabs();
        SyncFormatTabs();
    }
    m_wndSource.ShowWindow(SW_HIDE);
    ShowEditorWindows(true);
    m_bSourceShown = 0;
}

int CDlgEditGridCtse::ApplySource()
{
    if (m_bSourceShown) {
        const std::string text = m_wndSource.GetTextUtf8();
        m_wndSource.SetSavePoint();
        if (!m_core.ParseContents(text))
            return 0;
        (void)m_core.LoadFormatTabs();
        SyncFormatTabs();
    }
    if (lc::CQdGridCtse* form = m_core.DesignForm(); form && form->GetWindowHandle())
        ::SetFocus(form->GetWindowHandle());
    m_bApplied = 1;
    m_core.SetApplied(true);
    return 1;
}

BOOL CDlgEditGridCtse::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (!m_bSourceShown || !m_wndSource.GetSafeHwnd())
        return CQDResizeDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    const bool run = nCode == CN_COMMAND && pHandlerInfo == nullptr;
    if (nID == kCmdCommentSelection && !m_wndSource.HasSelection()) {
        if (!run)
            return FALSE;
        // Nothing to comment: the key types itself.
        const int caret = m_wndSource.GetCurrentPos();
        m_wndSource.InsertText(caret, u"/");
        m_wndSource.SetSel(caret + 1, caret + 1);
        return TRUE;
    }
    if (run) {
        switch (nID) {
        case kCmdEditUndo: m_wndSource.Undo(); return TRUE;
        case kCmdEditRedo: m_wndSource.Redo(); return TRUE;
        case kCmdEditCut: m_wndSource.Cut(); return TRUE;
        case kCmdEditCopy: m_wndSource.Copy(); return TRUE;
        case kCmdEditPaste: m_wndSource.Paste(); return TRUE;
        case kCmdEditClear: m_wndSource.Clear(); return TRUE;
        case kCmdEditSelectAll: m_wndSource.SelectAll(); return TRUE;
        default: break;
        }
    }
    if (m_wndSource.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CQDResizeDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
