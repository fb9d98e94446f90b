// The grid contents editor's small dialogs (DlgEditGridCtseSmall.h).
#include "lumide/contents/ui/gridctse/DlgEditGridCtseSmall.h"

#include "lumide/resources/GridCtseResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/dialog/DataExchange.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

namespace {

using namespace lumide;

// OK and Cancel spread over the group box, OK on the left.
void SpreadButtons(CDialog& dialog)
{
    const HWND self = dialog.GetSafeHwnd();
    AlignButton(self, {::GetDlgItem(self, IDCANCEL), ::GetDlgItem(self, IDOK)}, ::GetDlgItem(self, kIdGridCtseGroup));
}

void ShowItem(CDialog& dialog, int id, bool shown)
{
    if (CWnd* item = dialog.GetDlgItem(id))
        item->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CheckAndFocus(CDialog& dialog, int id)
{
    dialog.CheckDlgButton(id, BST_CHECKED);
    if (CWnd* item = dialog.GetDlgItem(id))
        item->SetFocus();
}

// The leading decimal digits of a text (with a sign), 0 when there are
// none: "12a" is 12.
int LeadingNumber(const CString& text)
{
    const std::string digits = text.ToUtf8();
    size_t i = 0;
    while (i < digits.size() && (digits[i] == ' ' || digits[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < digits.size() && (digits[i] == '-' || digits[i] == '+'))
        negative = digits[i++] == '-';
    long long value = 0;
    for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i)
        if (value < 1000000000)
            value = value * 10 + (digits[i] - '0');
    return int(negative ? -value : value);
}

bool IsClick(WPARAM wParam) { return HIWORD(wParam) == BN_CLICKED; }

}  // namespace

// ---- paste --------------------------------------------------------------------------------------

CDlgEditGridCtsePaste::CDlgEditGridCtsePaste(CWnd* pParent) : CDialog(kIdGridCtsePasteDialog, pParent)
{
    RegisterGridCtseResources();
}

BOOL CDlgEditGridCtsePaste::OnInitDialog()
{
    SpreadButtons(*this);
    CDialog::OnInitDialog();
    const bool mode = m_bColumnRowMode != 0;
    for (const int id : {kIdPasteColumn, kIdPasteRow, kIdPasteProperties})
        ShowItem(*this, id, mode);
    for (const int id : {kIdPasteAppend, kIdPasteInsert})
        ShowItem(*this, id, !mode);
    m_nChoice = mode ? kIdPasteColumn : kIdPasteAppend;
    CheckAndFocus(*this, m_nChoice);
    return FALSE;
}

BOOL CDlgEditGridCtsePaste::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (IsClick(wParam) && (id == kIdPasteColumn || id == kIdPasteRow || id == kIdPasteProperties ||
                            id == kIdPasteAppend || id == kIdPasteInsert))
        m_nChoice = id;
    return CDialog::OnCommand(wParam, lParam);
}

// ---- rename -------------------------------------------------------------------------------------

CDlgEditGridCtseRename::CDlgEditGridCtseRename(CWnd* pParent) : CDialog(kIdGridCtseRenameDialog, pParent)
{
    RegisterGridCtseResources();
}

void CDlgEditGridCtseRename::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdRenameEdit, m_wndEdit);
    DDX_Text(pDX, kIdRenameEdit, m_strText);
}

BOOL CDlgEditGridCtseRename::OnInitDialog()
{
    const HWND self = GetSafeHwnd();
    AlignButton(self, {::GetDlgItem(self, IDCANCEL), ::GetDlgItem(self, IDOK)}, 1);
    // The framework's start exchanges the text into the edit.
    CDialog::OnInitDialog();
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    if (m_wndEdit.GetSafeHwnd()) {
        m_wndEdit.SendMessage(EM_SETSEL, 0, -1);
        m_wndEdit.SendMessage(EM_SCROLLCARET, 0, 0);
        m_wndEdit.SetFocus();
    }
    return FALSE;
}

void CDlgEditGridCtseRename::OnOK()
{
    CString typed;
    if (m_wndEdit.GetSafeHwnd())
        m_wndEdit.GetWindowText(typed);
    // Compared as typed: a change of case is a change.
    if (!m_bAcceptUnchanged && typed == m_strText) {
        EndDialog(IDCANCEL);
        return;
    }
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

// ---- same size ----------------------------------------------------------------------------------

CDlgEditGridCtseSameSize::CDlgEditGridCtseSameSize(CWnd* pParent) : CDialog(kIdGridCtseSameSizeDialog, pParent)
{
    RegisterGridCtseResources();
}

void CDlgEditGridCtseSameSize::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdGridCtseGroup, m_wndGroup);
}

BOOL CDlgEditGridCtseSameSize::OnInitDialog()
{
    SpreadButtons(*this);
    CDialog::OnInitDialog();
    m_nChoice = kIdSameSizeLast;
    CheckAndFocus(*this, kIdSameSizeLast);
    if (CWnd* edit = GetDlgItem(kIdSameSizeEdit)) {
        edit->SetWindowText(CString::FromUtf8(std::to_string(m_nSize)));
        edit->EnableWindow(FALSE);
        edit->SendMessage(EM_LIMITTEXT, 3, 0);
    }
    (void)m_wndGroup.SetCaptionFontWeight(700);
    return FALSE;
}

BOOL CDlgEditGridCtseSameSize::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (IsClick(wParam) && (id == kIdSameSizeLast || id == kIdSameSizeDirect)) {
        m_nChoice = id;
        if (CWnd* edit = GetDlgItem(kIdSameSizeEdit))
            edit->EnableWindow(id == kIdSameSizeDirect);
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgEditGridCtseSameSize::OnOK()
{
    CString text;
    (void)GetDlgItemText(kIdSameSizeEdit, text);
    m_nSize = LeadingNumber(text);
    EndDialog(IDOK);
}

// ---- columns or rows ----------------------------------------------------------------------------

CDlgEditGridCtseSelect::CDlgEditGridCtseSelect(CWnd* pParent) : CDialog(kIdGridCtseSelectDialog, pParent)
{
    RegisterGridCtseResources();
}

void CDlgEditGridCtseSelect::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdGridCtseGroup, m_wndGroup);
}

BOOL CDlgEditGridCtseSelect::OnInitDialog()
{
    SpreadButtons(*this);
    CDialog::OnInitDialog();
    switch (m_nChoice) {
    case 33127: m_strTitle = u"Cut"; break;
    case 33130: m_strTitle = u"Add"; break;
    case 33131: m_strTitle = u"Insert"; break;
    case 33132: m_strTitle = u"Delete"; break;
    default:
        EndDialog(IDCANCEL);
        return TRUE;
    }
    SetWindowText(m_strTitle);
    m_wndGroup.SetWindowText(m_strTitle);
    for (const int id : {kIdSelectColumns, kIdSelectRows}) {
        if (CWnd* item = GetDlgItem(id))
            item->EnableWindow(id == kIdSelectColumns ? m_bAllowColumns != 0 : m_bAllowRows != 0);
        CheckDlgButton(id, BST_UNCHECKED);
    }
    if (m_bAllowColumns) {
        m_nChoice = kIdSelectColumns;
        CheckAndFocus(*this, kIdSelectColumns);
    } else if (m_bAllowRows) {
        m_nChoice = kIdSelectRows;
        CheckAndFocus(*this, kIdSelectRows);
    }
    (void)m_wndGroup.SetCaptionFontWeight(700);
    return FALSE;
}

BOOL CDlgEditGridCtseSelect::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (IsClick(wParam) && (id == kIdSelectColumns || id == kIdSelectRows))
        m_nChoice = id;
    return CDialog::OnCommand(wParam, lParam);
}
