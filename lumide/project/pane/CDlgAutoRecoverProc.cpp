// The recovery list (CDlgAutoRecoverProc.h).
#include "lumide/project/pane/CDlgAutoRecoverProc.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace {

// The list's check-box column, in pixels from its left edge: an item that
// changes with the pointer there was ticked or cleared by the mouse.
constexpr int kCheckColumnLeft = 5;
constexpr int kCheckColumnRight = 20;
constexpr int kPathColumnWidth = 482;

DialogTemplate RecoverTable()
{
    DialogTemplate t;
    t.caption = u"AutoRecover";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 339;
    t.cy = 231;
    t.items.push_back({u"Static", lumide::kIdAutoRecoverCaption, u"Recovery List :", 7, 7, 200, 10, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"SysListView32", lumide::kIdAutoRecoverList, u"", 7, 20, 325, 180,
                       WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, 0});
    t.items.push_back({u"Button", lumide::kIdAutoRecoverSelectAll, u"Select All", 7, 210, 80, 10,
                       WS_VISIBLE | WS_TABSTOP | BS_AUTO3STATE, 0});
    t.items.push_back({u"Button", IDOK, u"OK", 228, 208, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Cancel", 282, 208, 50, 14, WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 0});
    return t;
}

void RegisterRecoverTemplate()
{
    static std::once_flag once;
    std::call_once(once, [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), lumide::kIdAutoRecoverDialog, RecoverTable());
    });
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgAutoRecoverProc, CDialog)
    LUM_ON_BN_CLICKED(lumide::kIdAutoRecoverSelectAll, OnSelectAll)
    LUM_ON_NOTIFY(LVN_ITEMCHANGED, lumide::kIdAutoRecoverList, OnItemChanged)
LUM_END_MESSAGE_MAP()

CDlgAutoRecoverProc::CDlgAutoRecoverProc(CWnd* pParent) : CDialog(lumide::kIdAutoRecoverDialog, pParent)
{
    RegisterRecoverTemplate();
}

void CDlgAutoRecoverProc::SetPaths(const std::vector<Cy_XString>& paths)
{
    if (&paths != &m_paths)
        m_paths = paths;
}

void CDlgAutoRecoverProc::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, lumide::kIdAutoRecoverList, m_list);
    DDX_Control(pDX, lumide::kIdAutoRecoverSelectAll, m_selectAll);
    DDX_Control(pDX, lumide::kIdAutoRecoverCaption, m_caption);
}

BOOL CDlgAutoRecoverProc::OnInitDialog()
{
    CDialog::OnInitDialog();
    AlignButton(m_hWnd, {GetDlgItem(IDCANCEL)->GetSafeHwnd(), GetDlgItem(IDOK)->GetSafeHwnd()}, TRUE);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    m_list.InsertColumn(0, u"Path", LVCFMT_LEFT, kPathColumnWidth);
    for (size_t i = 0; i < m_paths.size(); ++i) {
        const int row = m_list.InsertItem(int(i), CString::FromUtf8(m_paths[i].GetString()).GetString());
        m_list.SetCheck(row, TRUE);
    }
    m_selectAll.SetButtonStyle(BS_AUTO3STATE);
    m_selectAll.SetCheck(BST_CHECKED);
    m_caption.SetCaptionFontWeight(700);
    return TRUE;
}

int CDlgAutoRecoverProc::CheckedCount() const
{
    int checked = 0;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        checked += m_list.GetCheck(row) ? 1 : 0;
    return checked;
}

// Checked now: every row ticked. Unchecked or mixed: every row cleared and
// the box with them, and nothing left to put back.
void CDlgAutoRecoverProc::OnSelectAll()
{
    const bool all = m_selectAll.GetCheck() == BST_CHECKED;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        m_list.SetCheck(row, all ? TRUE : FALSE);
    if (!all)
        m_selectAll.SetCheck(BST_UNCHECKED);
    GetDlgItem(IDOK)->EnableWindow(all ? TRUE : FALSE);
}

// Only a tick given or taken by the mouse in the check-box column moves the
// box and OK; the keyboard's leaves them.
void CDlgAutoRecoverProc::OnItemChanged(NMHDR*, LRESULT* pResult)
{
    if (pResult)
        *pResult = 0;
    POINT at{};
    ::GetCursorPos(&at);
    ::ScreenToClient(m_list.GetSafeHwnd(), &at);
    if (at.x < kCheckColumnLeft || at.x > kCheckColumnRight)
        return;
    const int checked = CheckedCount();
    const int rows = m_list.GetItemCount();
    m_selectAll.SetCheck(checked == rows ? BST_CHECKED : checked == 0 ? BST_UNCHECKED : BST_INDETERMINATE);
    GetDlgItem(IDOK)->EnableWindow(checked > 0 ? TRUE : FALSE);
}

void CDlgAutoRecoverProc::OnOK()
{
    std::vector<Cy_XString> checked;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (m_list.GetCheck(row))
            checked.emplace_back(m_list.GetItemText(row, 0).ToUtf8().c_str());
    m_paths = checked;
    CDialog::OnOK();
}

namespace lumide {

bool AutoRecoverList::Choose(const std::vector<Cy_XString>& paths, std::vector<Cy_XString>& chosen)
{
    CDlgAutoRecoverProc dialog(m_parent);
    dialog.SetPaths(paths);
    if (dialog.DoModal() != IDOK)
        return false;
    chosen = dialog.GetPaths();
    return true;
}

}  // namespace lumide
