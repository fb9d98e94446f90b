// The folder question's window (CDlgOutputPath.h).
#include "lumide/dialogs/outputpath/CDlgOutputPath.h"

#include "lumide/resources/DialogsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

namespace {

// Asks for one folder and leaves the decisions to the OutputPath model. OnInitDialog takes the
// mode's texts from the model, OnEditChange switches OK on or off, and OnBrowse writes a picked
// folder into the edit. OnOK passes the text and the check box to Accept and closes only when that
// returns true. Until then the edit control alone holds the folder.
constexpr COLORREF kPromptColour = RGB(252, 176, 64);

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgOutputPath, CQDResizeDialog)
    LUM_ON_CONTROL(EN_CHANGE, lumide::kIdOutputPathEdit, OnEditChange)
    LUM_ON_BN_CLICKED(lumide::kIdOutputPathBrowse, OnBrowse)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgOutputPath::CDlgOutputPath(lumide::dialogs::OutputPathHost& host, CWnd* pParent)
    : CDlgOutputPath(host, 0, pParent)
{
}

CDlgOutputPath::CDlgOutputPath(lumide::dialogs::OutputPathHost& host, int mode, CWnd* pParent)
    : CQDResizeDialog(lumide::kIdOutputPathDialog, pParent, 0), m_model(host, mode)
{
    lumide::RegisterDialogsResources();
}

// Reads the control on each call, so it needs the window; after the dialog has closed, the folder
// comes from GetPath.
std::string CDlgOutputPath::Folder() const
{
    CString text;
    GetDlgItemText(lumide::kIdOutputPathEdit, text);
    return text.ToUtf8();
}

BOOL CDlgOutputPath::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    SetWindowText(CString::FromUtf8(m_model.Caption().c_str()));
    SetDlgItemText(lumide::kIdOutputPathPrompt, CString::FromUtf8(m_model.Prompt().c_str()));
    SetDlgItemText(lumide::kIdOutputPathEdit, CString::FromUtf8(m_model.InitialText().c_str()));
    // Also checked in mode 2, where the box is hidden below, so OnOK passes true there; Accept
    // stores in that mode either way.
    CheckDlgButton(lumide::kIdOutputPathSave, BST_CHECKED);
    if (!m_model.ShowsSaveInOptions())
        ::ShowWindow(::GetDlgItem(m_hWnd, lumide::kIdOutputPathSave), SW_HIDE);
    AlignExpandButton(m_hWnd, ::GetDlgItem(m_hWnd, lumide::kIdOutputPathEdit),
                      ::GetDlgItem(m_hWnd, lumide::kIdOutputPathBrowse));
    // Sets OK for the first text: modes 0 and 1 start empty and so with OK off, mode 2 with OK on
    // when a path is stored.
    OnEditChange();
    SetResize(lumide::kIdOutputPathEdit, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(lumide::kIdOutputPathBrowse, CXTPResizePoint(1, 0), CXTPResizePoint(1, 0));
    for (UINT button : {UINT(IDOK), UINT(IDCANCEL)})
        SetResize(button, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    return TRUE;
}

void CDlgOutputPath::OnEditChange()
{
    // Only emptiness is tested while typing; whether the folder exists or can be made is left to
    // Accept.
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(lumide::dialogs::OutputPath::CanAccept(Folder()));
}

void CDlgOutputPath::OnBrowse()
{
    Cy_XString folder(Folder().c_str());
    // The edit is written only when GetFolder returns true, so otherwise the typed text stays. A
    // null string becomes "", as FromUtf8 is given a real pointer in both cases.
    if (CTiFile::GetFolder(m_hWnd, Cy_XString("Choose a Folder"), folder))
        SetDlgItemText(lumide::kIdOutputPathEdit, CString::FromUtf8(folder.GetString() ? folder.GetString() : ""));
}

void CDlgOutputPath::OnOK()
{
    const bool save = IsDlgButtonChecked(lumide::kIdOutputPathSave) == BST_CHECKED;
    // EndDialog is called only here, so a false from Accept leaves the dialog open.
    if (m_model.Accept(Folder(), save)) {
        EndDialog(IDOK);
        return;
    }
    // An error box, if there was one, has been shown inside Accept by now, so the focus is set
    // after it.
    if (CWnd* edit = GetDlgItem(lumide::kIdOutputPathEdit)) {
        edit->SetFocus();
        edit->SendMessage(EM_SETSEL, 0, -1);
    }
}

HBRUSH CDlgOutputPath::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base class supplies the brush, which is returned unchanged; only the prompt's text
    // colour is set on top.
    HBRUSH brush = CQDResizeDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == lumide::kIdOutputPathPrompt)
        pDC->SetTextColor(kPromptColour);
    return brush;
}
