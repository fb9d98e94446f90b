// The generic text contents editor (dialog 254).
#include "lumide/contents/ui/DlgEditTextContents.h"

#include "lumide/options/ConfigFile.h"
#include "lumide/resources/ContentsEditorResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

namespace {

constexpr int kContentsXmlLexer = 5;

}  // namespace

CDlgEditTextContents::CDlgEditTextContents(CWnd* pParent)
    : CQDResizeDialog(lumide::kIdTextContentsDialog, pParent, 0)
{
    lumide::RegisterContentsEditorResources();
}

CDlgEditTextContents::~CDlgEditTextContents() = default;

BOOL CDlgEditTextContents::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (ok && cancel)
        AlignButton(GetSafeHwnd(), {ok->GetSafeHwnd()}, cancel->GetSafeHwnd());
    SetWindowText(CString(lumide::contents::TextContentsModel::kCaption).GetString());

    CRect place;
    if (CWnd* marker = GetDlgItem(lumide::kIdTextContentsPlace)) {
        marker->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    if (m_wndEditor.Create(u"Editor", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, place, this,
                           lumide::kIdTextContentsPlace + 0)) {
        m_wndEditor.SetCodePage(lumide::contents::TextContentsModel::kCodePage);
        m_wndEditor.SetLexer(kContentsXmlLexer);
        m_wndEditor.SetAutoIndent(TRUE);
        (void)GetOptionItems().font.ApplyXmlEditorStyle(&m_wndEditor);
        m_wndEditor.SetTextUtf8(m_model.ContentsText());
        m_wndEditor.ClearUndoBuffer();
        m_wndEditor.SetSavePoint();
        m_wndEditor.SetCurrentPos(0);
        SetResize(m_wndEditor.GetDlgCtrlID(), m_wndEditor.GetSafeHwnd(), CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    }
    SetResize(IDOK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    AutoLoadPlacement(CString(lumide::contents::TextContentsModel::kPlacementKey).GetString());
    if (m_wndEditor.GetSafeHwnd())
        m_wndEditor.SetFocus();
    return FALSE;
}

BOOL CDlgEditTextContents::PreTranslateMessage(MSG* pMsg)
{
    // The dialog's own key handling would take "/" from the editor.
    if (pMsg->message == WM_CHAR && pMsg->wParam == '/' && IsEditWnd(pMsg->hwnd)) {
        ::SendMessageW(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgEditTextContents::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_wndEditor.GetSafeHwnd() && m_wndEditor.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CQDResizeDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDlgEditTextContents::OnOK()
{
    const bool modified = m_wndEditor.GetSafeHwnd() && m_wndEditor.GetModify();
    EndDialog(m_model.Finish(modified, modified ? m_wndEditor.GetTextUtf8() : std::string()) ? IDOK : IDCANCEL);
}
