// The theme choice's window (CDlgGenerateTheme.h).
#include "lumide/dialogs/themes/CDlgGenerateTheme.h"

#include "lumide/resources/DialogsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/WinControls.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

namespace {

// Shows the model's applications in a combo and the chosen one's themes in a check list. A new
// choice leads to FillThemes, which fetches fresh rows from the model, so ticks set for the
// previous application are dropped. m_rows and the list items share one order, which lets a row
// number address both. OnOK copies the ticks back into m_rows, and the model's Accept decides
// whether the dialog may close.
constexpr int kThemeImage = 49;

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgGenerateTheme, CQDResizeDialog)
    LUM_ON_CONTROL(CBN_SELCHANGE, lumide::kIdGenerateThemeApplications, OnApplicationChanged)
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

CDlgGenerateTheme::CDlgGenerateTheme(lumide::build::BuildHost& host, CWnd* pParent)
    : CQDResizeDialog(lumide::kIdGenerateThemeDialog, pParent, 0), m_model(host)
{
    lumide::RegisterDialogsResources();
}

BOOL CDlgGenerateTheme::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    m_list.SubclassDlgItem(lumide::kIdGenerateThemeList, this);
    m_list.InsertColumn(0, u"Theme ID", LVCFMT_LEFT, 130);
    FitColumn();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    m_list.InitControl(TRUE);
    m_list.SetUseCheckAllButton();
    SetResize(lumide::kIdGenerateThemeApplications, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(lumide::kIdGenerateThemeList, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    for (UINT button : {UINT(IDOK), UINT(IDCANCEL)})
        SetResize(button, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    // The combo sorts its entries: each carries its application's index.
    HWND combo = ::GetDlgItem(m_hWnd, lumide::kIdGenerateThemeApplications);
    const std::vector<std::string> names = m_model.ApplicationNames();
    for (size_t k = 0; k < names.size(); ++k) {
        const CString name = CString::FromUtf8(names[k].c_str());
        // The returned position is where the sorted entry landed, which need not be k: if "b" is
        // added first and "a" second, "a" has index 1 but lands at position 0. The item data keeps
        // the index the model understands.
        const LRESULT at = ::SendMessageW(combo, CB_ADDSTRING, 0, LPARAM(name.GetString()));
        ::SendMessageW(combo, CB_SETITEMDATA, WPARAM(at), LPARAM(k));
        if (int(k) == m_model.ActiveApplication())
            ::SendMessageW(combo, CB_SETCURSEL, WPARAM(at), 0);
    }
    // With no application the list stays empty, and OK is refused because nothing can be chosen.
    if (!names.empty())
        FillThemes();
    return TRUE;
}

int CDlgGenerateTheme::ChosenApplication() const
{
    HWND combo = ::GetDlgItem(m_hWnd, lumide::kIdGenerateThemeApplications);
    const LRESULT at = ::SendMessageW(combo, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL is negative without a selection. The -1 passed on is handled by the model:
    // RowsOf answers it with no rows, Accept with false.
    return at < 0 ? -1 : int(::SendMessageW(combo, CB_GETITEMDATA, WPARAM(at), 0));
}

void CDlgGenerateTheme::FillThemes()
{
    m_list.DeleteAllItems();
    m_rows = m_model.RowsOf(ChosenApplication());
    for (size_t row = 0; row < m_rows.size(); ++row) {
        m_list.InsertItem(LVIF_TEXT | LVIF_IMAGE, int(row), CString::FromUtf8(m_rows[row].text.c_str()).GetString(), 0,
                          0, kThemeImage, 0);
        m_list.SetCheck(int(row), m_rows[row].ticked ? TRUE : FALSE);
    }
    m_list.RefreshState();
}

void CDlgGenerateTheme::OnApplicationChanged()
{
    FillThemes();
}

void CDlgGenerateTheme::FitColumn()
{
    // WM_SIZE can arrive before OnInitDialog has attached the list.
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    RECT client{};
    // The client width leaves out a vertical scroll bar, so the single column fills the list
    // without needing a horizontal one.
    m_list.GetClientRect(&client);
    m_list.SetColumnWidth(0, int(client.right - client.left));
}

void CDlgGenerateTheme::OnSize(UINT nType, int cx, int cy)
{
    CQDResizeDialog::OnSize(nType, cx, cy);
    FitColumn();
}

void CDlgGenerateTheme::OnOK()
{
    // Matches by position, so it relies on FillThemes having inserted the items in the order of
    // m_rows.
    for (size_t row = 0; row < m_rows.size(); ++row)
        m_rows[row].ticked = m_list.GetCheck(int(row)) != FALSE;
    if (m_model.Accept(ChosenApplication(), m_rows))
        EndDialog(IDOK);
}
