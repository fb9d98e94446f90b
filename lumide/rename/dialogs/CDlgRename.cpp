// The rename window (CDlgRename.h).
#include "lumide/rename/dialogs/CDlgRename.h"

#include "lumide/images/CQDImageListArray.h"
#include "lumide/rename/model/CQDRenameLists.h"
#include "lumide/resources/TypedefResources.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CImageList.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

using namespace lumide;
using lumide::rename::CQDRenameResults;

// Runs a rename in two steps started by timers: Search fills the results and the tree, Apply
// carries out what is ticked and ends the dialog. The run and the dialog share m_results; while
// the search works, each item inserted there comes back through a hook to Inserted, which adds the
// tree row. Two maps tie rows and records together in both directions. Ticks live in the tree and
// in the records, so ReadChecks and ShowChecks copy them across whenever one side has changed.
LUM_BEGIN_MESSAGE_MAP(CDlgRename, CQDResizeDialog)
    LUM_ON_WM_SHOWWINDOW()
    LUM_ON_WM_TIMER()
    LUM_ON_BN_CLICKED(kIdRenameApply, OnRename)
    LUM_ON_BN_CLICKED(kIdRenameCancel, OnCancelButton)
    LUM_ON_NOTIFY(NM_CLICK, kIdRenameTree, OnTreeClick)
    LUM_ON_NOTIFY(NM_DBLCLK, kIdRenameTree, OnTreeDblClick)
LUM_END_MESSAGE_MAP()

CDlgRename::CDlgRename(rename::RenameHost& host, CWnd* pParent)
    : CQDResizeDialog(kIdRenameDialog, pParent, 0),
      m_run(host, rename::CQDRenameLists::Instance(), m_results)
{
    RegisterTypedefResources();
    // Set before any search can run, since rows are made only through this hook.
    m_results.SetInsertedHook([this](CQDRenameResults::Item* item) { Inserted(item); });
}

CDlgRename::~CDlgRename() = default;

void CDlgRename::DoDataExchange(CDataExchange* pDX)
{
    CQDResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdRenameTree, m_wndTree);
    DDX_Control(pDX, kIdRenameProgress, m_wndProgress);
}

BOOL CDlgRename::OnInitDialog()
{
    // The base call comes first: it runs the data exchange that attaches m_wndTree and
    // m_wndProgress, which are used right below.
    CQDResizeDialog::OnInitDialog();
    // Without the image list the tree still works, only without pictures.
    if (CQDImageListArray* lists = GetImageListArray())
        if (CImageList* images = lists->GetImageList(kProjectItemImageList))
            (void)m_wndTree.SetImageList(images, TVSIL_NORMAL);
    m_wndProgress.SetRange32(0, m_run.GetProgressRange());
    // Both buttons stay off until the search is over, so neither an apply nor a cancel can cut
    // into it.
    EnableButtons(false);
    // The points are fractions of the window's growth for the top left and bottom right corners.
    // From (0, 0) to (1, 1) the tree grows with the window; with (1, 1) twice the buttons move but
    // keep their size.
    SetResize(kIdRenameTree, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(kIdRenameApply, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(kIdRenameCancel, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    return TRUE;
}

void CDlgRename::EnableButtons(bool on)
{
    // A button that does not exist yet is passed over.
    for (int id : {kIdRenameApply, kIdRenameCancel})
        if (HWND button = ::GetDlgItem(GetSafeHwnd(), id))
            (void)::EnableWindow(button, on ? TRUE : FALSE);
}

void CDlgRename::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CQDResizeDialog::OnShowWindow(bShow, nStatus);
    // The search runs from the timer, with the window already on screen.
    if (bShow && !m_searched)
        (void)SetTimer(kSearchTimer, 0, nullptr);
}

void CDlgRename::OnTimer(UINT_PTR nIDEvent)
{
    // A window timer repeats until it is killed, so each is stopped before its work starts and
    // runs that work once.
    if (nIDEvent == kSearchTimer) {
        (void)KillTimer(kSearchTimer);
        Search();
        return;
    }
    if (nIDEvent == kApplyTimer) {
        (void)KillTimer(kApplyTimer);
        Apply();
        return;
    }
    CQDResizeDialog::OnTimer(nIDEvent);
}

void CDlgRename::Search()
{
    // Set before the work, so that showing the window again does not start a second search.
    m_searched = true;
    m_wndProgress.ShowWindow(SW_SHOW);
    EnableButtons(false);
    m_run.SetProgressHook([this](int value) { m_wndProgress.SetPos(value); });
    // Inserted is called from within this call, so the tree is already filled when it returns.
    const bool found = m_run.Search();
    m_wndProgress.ShowWindow(SW_HIDE);
    // With nothing to rename there is nothing to tick, so the dialog ends before the buttons come
    // on.
    if (!found) {
        EndDialog(IDCANCEL);
        return;
    }
    HWND status = ::GetDlgItem(GetSafeHwnd(), kIdRenameStatus);
    if (status != nullptr) {
        (void)::SetWindowTextW(status, CString::FromUtf8(m_results.GetCountText().GetString()).GetString());
        // The count takes the bar's place too.
        RECT text{};
        RECT bar{};
        ::GetWindowRect(status, &text);
        // Only the bar's width is used, so it can stay in screen coordinates while the text's
        // rectangle is converted for MoveWindow. A text 100 wide beside a bar 200 wide becomes 300
        // wide.
        m_wndProgress.GetWindowRect(&bar);
        ScreenToClient(&text);
        ::MoveWindow(status, text.left, text.top, text.right - text.left + (bar.right - bar.left), text.bottom - text.top,
                     TRUE);
    }
    EnableButtons(true);
}

// Parents must arrive before their children. An item whose parent has no row is skipped, and so is
// everything below it, because it never gets into m_handles.
void CDlgRename::Inserted(CQDRenameResults::Item* item)
{
    if (item == nullptr || m_wndTree.GetSafeHwnd() == nullptr)
        return;
    HTREEITEM parent = TVI_ROOT;
    if (item->parent != nullptr) {
        const auto found = m_handles.find(item->parent);
        if (found == m_handles.end())
            return;
        parent = found->second;
    }
    const CString text = CString::FromUtf8(item->text.GetString() ? item->text.GetString() : "");
    HTREEITEM handle = m_wndTree.InsertItem(text.GetString(), item->image, item->image, parent, TVI_LAST);
    if (handle == nullptr)
        return;
    // Both maps are filled together: clicks look up the record by row, and later children look up
    // their parent's row by record.
    m_items[handle] = item;
    m_handles[item] = handle;
    if (item->bold)
        (void)m_wndTree.SetItemState(handle, TVIS_BOLD, TVIS_BOLD);
    (void)m_wndTree.SetCheck(handle, item->checked ? TRUE : FALSE);
    // Expanding has to wait until the child is in, as a row without children has nothing to open.
    if (parent != TVI_ROOT)
        (void)m_wndTree.Expand(parent, TVE_EXPAND);
    (void)m_wndTree.EnsureVisible(handle);
    // Paints the new row at once, because the search is still running and the usual repaint would
    // have to wait.
    m_wndTree.UpdateWindow();
}

// Null for a row without a record and also for a null handle, so the mouse handlers can pass on a
// miss unchecked.
CQDRenameResults::Item* CDlgRename::ItemOf(HTREEITEM item) const
{
    const auto found = m_items.find(item);
    return found == m_items.end() ? nullptr : found->second;
}

// The loop takes the siblings and the recursion their children, so starting at the root row covers
// the whole tree.
void CDlgRename::ReadChecks(HTREEITEM from)
{
    for (HTREEITEM item = from; item != nullptr; item = m_wndTree.GetNextSiblingItem(item)) {
        if (CQDRenameResults::Item* record = ItemOf(item))
            record->checked = m_wndTree.GetCheck(item) != FALSE;
        ReadChecks(m_wndTree.GetChildItem(item));
    }
}

// The reverse of ReadChecks, run after a click because that may have changed more records than the
// one clicked.
void CDlgRename::ShowChecks(HTREEITEM from)
{
    for (HTREEITEM item = from; item != nullptr; item = m_wndTree.GetNextSiblingItem(item)) {
        if (CQDRenameResults::Item* record = ItemOf(item))
            (void)m_wndTree.SetCheck(item, record->checked ? TRUE : FALSE);
        ShowChecks(m_wndTree.GetChildItem(item));
    }
}

// The click notifications carry no position, so the cursor is read now and converted to the tree's
// coordinates.
HTREEITEM CDlgRename::ItemUnderCursor(UINT* flags) const
{
    POINT point{};
    (void)::GetCursorPos(&point);
    m_wndTree.ScreenToClient(&point);
    return m_wndTree.HitTest(CPoint(point), flags);
}

void CDlgRename::OnTreeClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    UINT flags = 0;
    HTREEITEM item = ItemUnderCursor(&flags);
    CQDRenameResults::Item* record = ItemOf(item);
    // Only a click on the check box itself counts; one on the text or picture is left to the tree.
    if (record == nullptr || (flags & TVHT_ONITEMSTATEICON) == 0)
        return;
    (void)m_wndTree.SelectItem(item);
    // The box has already turned: the state before the click is the other.
    record->checked = m_wndTree.GetCheck(item) == FALSE;
    m_results.ClickCheckBox(record);
    ShowChecks(m_wndTree.GetRootItem());
}

void CDlgRename::OnTreeDblClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    UINT flags = 0;
    HTREEITEM item = ItemUnderCursor(&flags);
    CQDRenameResults::Item* record = ItemOf(item);
    // TVHT_ONITEM covers picture, text and check box, but not the empty space beside the row.
    if (record == nullptr || (flags & TVHT_ONITEM) == 0)
        return;
    (void)m_wndTree.SelectItem(item);
    // Only rows without children stand for an occurrence that can be gone to.
    if (record->children.empty())
        (void)m_run.GoToOccurrence(*record);
}

// Leaves the work to the timer, so the button's handler has returned before Apply runs and closes
// the dialog.
void CDlgRename::OnRename()
{
    (void)SetTimer(kApplyTimer, 0, nullptr);
}

void CDlgRename::Apply()
{
    EnableButtons(false);
    // Ticks can also be changed from the keyboard, which does not pass through OnTreeClick, so the
    // records are brought up to date before the run reads them.
    ReadChecks(m_wndTree.GetRootItem());
    (void)m_run.Apply();
    // The run's result is not looked at; the dialog ends with IDOK in either case.
    EndDialog(IDOK);
}

void CDlgRename::OnCancelButton()
{
    EndDialog(IDCANCEL);
}

BOOL CDlgRename::PreTranslateMessage(MSG* pMsg)
{
    // Caught before the dialog's own key handling, which would take Enter as a press of the
    // default button; TRUE marks the message as dealt with.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
        return TRUE;
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}
