// The component delete confirmation (CDlgTDDeleteInfo.h).
#include "lumide/typedef/dialogs/CDlgTDDeleteInfo.h"

#include "lumide/resources/TypedefResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <utility>

using namespace lumide;

LUM_BEGIN_MESSAGE_MAP(CDlgTDDeleteInfo, CXTPResizeDialog)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgTDDeleteInfo::CDlgTDDeleteInfo(Uses uses, CWnd* pParent)
    : CXTPResizeDialog(kIdTDDeleteInfoDialog, pParent, 0), m_uses(std::move(uses))
{
    RegisterTypedefResources();
}

CDlgTDDeleteInfo::~CDlgTDDeleteInfo() = default;

void CDlgTDDeleteInfo::DoDataExchange(CDataExchange* pDX)
{
    CXTPResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdTDDeleteInfoTree, m_wndTree);
}

BOOL CDlgTDDeleteInfo::OnInitDialog()
{
    CXTPResizeDialog::OnInitDialog();
    HWND self = GetSafeHwnd();
    AlignButton(self, {::GetDlgItem(self, IDCANCEL), ::GetDlgItem(self, IDOK), ::GetDlgItem(self, kIdTDDeleteInfoListView)},
                1);
    CenterWindow();
    if (HWND listView = ::GetDlgItem(self, kIdTDDeleteInfoListView))
        (void)::ShowWindow(listView, SW_HIDE);
    (void)m_wndTree.DeleteAllItems();
    for (const auto& [id, forms] : m_uses) {
        HTREEITEM root = m_wndTree.InsertItem(CString::FromUtf8(id).GetString(), TVI_ROOT, TVI_LAST);
        (void)m_wndTree.SetCheck(root, TRUE);
        for (const std::string& form : forms) {
            HTREEITEM line = m_wndTree.InsertItem(CString::FromUtf8(form).GetString(), root, TVI_LAST);
            // A form path is no choice: it shows no box.
            (void)m_wndTree.SetItemState(line, 0, TVIS_STATEIMAGEMASK);
        }
        (void)m_wndTree.Expand(root, TVE_EXPAND);
    }
    SetDlgItemText(kIdTDDeleteInfoMessage, kTDDeleteInfoText);
    SetResize(kIdTDDeleteInfoTree, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(kIdTDDeleteInfoMessage, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(IDOK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    return TRUE;
}

HBRUSH CDlgTDDeleteInfo::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = CXTPResizeDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == kIdTDDeleteInfoMessage)
        pDC->SetTextColor(kTDAttentionColour);
    return brush;
}

void CDlgTDDeleteInfo::OnOK()
{
    // The ticked ids go; the unticked ones stay.
    m_kept.clear();
    for (HTREEITEM root = m_wndTree.GetRootItem(); root != nullptr; root = m_wndTree.GetNextSiblingItem(root))
        if (!m_wndTree.GetCheck(root))
            m_kept.push_back(m_wndTree.GetItemText(root).ToUtf8());
    EndDialog(IDOK);
}
