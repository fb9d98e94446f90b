// The list message box's window (CDlgListMessageBox.h).
#include "lumide/dialogs/listbox/CDlgListMessageBox.h"

#include "lumide/resources/IdeDialogsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

using lumide::dialogs::ListMessageBox;

namespace {

// Shows a message above a one-column list whose lines come from the ListMessageBox model.
// OnInitDialog subclasses the list, gives it its column and only then attaches an appender to the
// model, which connects the two until OnDestroy. Size changes pass through OnSize, which keeps the
// column as wide as the list.
constexpr COLORREF kMessageColour = RGB(252, 176, 64);

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgListMessageBox, CQDResizeDialog)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_CTLCOLOR()
    LUM_ON_WM_DESTROY()
LUM_END_MESSAGE_MAP()

CDlgListMessageBox::CDlgListMessageBox(CWnd* pParent) : CQDResizeDialog(lumide::kIdListMessageBoxDialog, pParent, 0)
{
    lumide::RegisterIdeDialogsResources();
}

CDlgListMessageBox::~CDlgListMessageBox() = default;

BOOL CDlgListMessageBox::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    // Message and title are read once, during this call, so a later change to either member does
    // not show.
    SetDlgItemText(lumide::kIdListMessageBoxMessage, m_strMessage);
    SetResize(lumide::kIdListMessageBoxMessage, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0.1f));
    SetResize(lumide::kIdListMessageBoxList, CXTPResizePoint(0, 0.1f), CXTPResizePoint(1, 1));
    for (UINT button : {UINT(IDOK), UINT(IDCANCEL)})
        SetResize(button, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    m_list.SubclassDlgItem(lumide::kIdListMessageBoxList, this);
    m_list.InsertColumn(0, u"Column 0", LVCFMT_LEFT, 200);
    // Attach runs the appender at once for the waiting lines, so the list must be subclassed
    // first. Inserting at the current item count puts each line at the end.
    m_lines.Attach([this](const std::string& line) {
        m_list.InsertItem(m_list.GetItemCount(), CString::FromUtf8(line.c_str()).GetString());
    });
    SetWindowText(CString::FromUtf8(ListMessageBox::TitleOf(m_strTitle.ToUtf8()).c_str()));
    // Replaces the column's first width of 200 with the list's client width, through OnSize and
    // FitColumn.
    SendMessage(WM_SIZE, SIZE_RESTORED, 0);
    return TRUE;
}

void CDlgListMessageBox::OnDestroy()
{
    // The appender captures this, so it is dropped before the window goes; a later AddLine then
    // waits in the model instead of reaching a destroyed list.
    m_lines.Detach();
    CQDResizeDialog::OnDestroy();
}

void CDlgListMessageBox::FitColumn()
{
    // A size message may come before OnInitDialog has subclassed the list, when m_list has no
    // window to measure.
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    m_list.GetClientRect(&client);
    m_list.SetColumnWidth(0, client.Width());
}

void CDlgListMessageBox::OnSize(UINT nType, int cx, int cy)
{
    CQDResizeDialog::OnSize(nType, cx, cy);
    FitColumn();
}

HBRUSH CDlgListMessageBox::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = CQDResizeDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == lumide::kIdListMessageBoxMessage)
        pDC->SetTextColor(kMessageColour);
    return brush;
}
