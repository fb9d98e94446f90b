// The file and folder rows: their buttons open the open-file dialog or the
// folder browser, and the chosen path is stored the way the project names
// files (a service prefix, or relative to the project's base folder). The
// multi-line text row edits its value in a popup below the row.
//
// The folder browser is handed its start folder through its callback; the
// process's working folder is shared by every thread and stays untouched.
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignmodel/util/TiNames.h"

#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lummfc/app/CWinThread.h"
#include "lummfc/dialog/CFileDialog.h"
#include "lummfc/window/CPaintDC.h"
#include "lumuikit/misc/CXTPMouseMonitor.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "platform/dialog/FileDialog.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>

LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemFolder, CTiPropGridItemDialog)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemFileBox, CTiPropGridItemFolder)

namespace {

const char16_t kDatabaseExt[] = u"db";
const char16_t kDatabaseFilter[] =
    u"Data Files (*.db, *.db3, *.sdb, *.s3db, *.sqlite)|*.db;*.db3;*.sdb;*.s3db;*.sqlite|All Files (*.*)|*.*||";
constexpr int kDisplayNameUnits = 260;
constexpr int kPathUnits = 4096;
constexpr UINT kFolderBrowseFlags = 65;  // file-system folders only, new dialog style

Cy_XString ToX(const CString& text) { return Cy_XString(text.ToUtf8().c_str()); }

// The browser's callback: selects the start folder (lParam of the record)
// when it opens.
int FolderBrowseCallback(HWND hwnd, UINT message, LPARAM /*lParam*/, LPARAM data)
{
    if (message == BFFM_INITIALIZED && data)
        SendMessageW(hwnd, BFFM_SETSELECTIONW, TRUE, data);
    return 0;
}

CString WorkingFolder()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? CString::FromUtf8(buffer) : CString();
}

} // namespace

CString CTiPropGridItemFolder::ConvertChosenPath(const CString& strPath) const
{
    CTiPropGrid* grid = GetPropGrid();
    if (!grid)
        return strPath;
    Cy_XString path = ToX(strPath);
    Cy_XString url;
    if (grid->GetPrefixdUrl(path.GetString(), url))
        return XSTR_TO_CSTR(url.GetString());
    const Cy_XString base =
        GetEditType() == CY_VTSFILENAME ? Cy_SystemUtil::GetMyDocumentPath() : ToX(grid->m_strBaseFolder);
    Cy_XString relative;
    if (!base.IsEmpty() && CTiFile::GetRelativePath(base, path, relative, 0) == 0)
        return XSTR_TO_CSTR(relative.GetString());
    return strPath;
}

void CTiPropGridItemFolder::OnInplaceButtonDown(CXTPPropertyGridInplaceButton* /*pButton*/)
{
    // The browser starts at the value, or where the process works now.
    const CString start = GetValue().IsEmpty() ? WorkingFolder() : GetValue();
    WCHAR display[kDisplayNameUnits] = {};
    CWnd* owner = AfxGetMainWnd();
    BROWSEINFOW info{};
    info.hwndOwner = owner ? owner->GetSafeHwnd() : nullptr;
    info.pszDisplayName = display;
    info.lpszTitle = u"Choose Folder";
    info.ulFlags = kFolderBrowseFlags;
    info.lpfn = FolderBrowseCallback;
    info.lParam = reinterpret_cast<LPARAM>(start.GetString());
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    if (!chosen)
        return;
    WCHAR path[kPathUnits] = {};
    const BOOL got = SHGetPathFromIDListEx(chosen, path, kPathUnits, 0);
    ILFree(chosen);
    if (!got)
        return;
    OnValueChanged(ConvertChosenPath(CString(path)));
    RepaintView();
}

void CTiPropGridItemFileBox::SetFilter(LPCWSTR lpszDefExt, LPCWSTR lpszFilter)
{
    m_strDefExt = lpszDefExt ? CString(lpszDefExt) : CString();
    m_strFilter = lpszFilter ? CString(lpszFilter) : CString();
}

void CTiPropGridItemFileBox::OnInplaceButtonDown(CXTPPropertyGridInplaceButton* /*pButton*/)
{
    const bool database = GetEditType() == CY_VTSFILENAME;
    const CString defExt = database ? CString(kDatabaseExt) : m_strDefExt;
    const CString filter = database ? CString(kDatabaseFilter) : m_strFilter;
    CFileDialog dialog(TRUE, defExt.IsEmpty() ? nullptr : defExt.GetString(), nullptr, OFN_HIDEREADONLY,
                       filter.IsEmpty() ? nullptr : filter.GetString(), CXTPPropertyGridItem::GetGrid());
    if (dialog.DoModal() != IDOK)
        return;
    OnValueChanged(ConvertChosenPath(dialog.GetPathName()));
}

// ---- the multi-line text row and its popup editor ----

LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemMultilineString, CTiPropGridItemDialog)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridInplaceMultilineEdit, CEdit)

LUM_BEGIN_MESSAGE_MAP(CTiPropGridInplaceMultilineEdit, CEdit)
    LUM_ON_WM_KILLFOCUS()
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_SYSKEYDOWN()
    LUM_ON_WM_MOUSEACTIVATE()
    LUM_ON_WM_CANCELMODE()
LUM_END_MESSAGE_MAP()

namespace {

constexpr int kPopupLines = 8;
constexpr int kPopupMargin = 14;

} // namespace

CTiPropGridItemMultilineString::CTiPropGridItemMultilineString(const CString& strCaption, LPCWSTR lpszValue)
    : CTiPropGridItemDialog(strCaption, lpszValue)
{
    SetFlags(xtpGridItemHasEdit | xtpGridItemHasComboButton);
    SetDropDownItemCount(kPopupLines);
}

void CTiPropGridItemMultilineString::OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton)
{
    if (!OpensOwnDropDown(pButton))
        return;
    auto* popup = new CTiPropGridInplaceMultilineEdit;
    if (!popup->Create(this, GetItemRect()))
        delete popup;
    RepaintView();
}

CTiPropGridInplaceMultilineEdit::~CTiPropGridInplaceMultilineEdit() = default;

CRect CTiPropGridInplaceMultilineEdit::PopupRect(CXTPPropertyGridView* pView, CTiPropGridItem* pItem, CRect rcItem,
                                                 int nLineHeight)
{
    const int left = pView->GetDividerPos() + 1;
    CRect rc(rcItem.right - std::min(rcItem.right - left, rcItem.Width() - kPopupMargin), rcItem.bottom, rcItem.right,
             rcItem.bottom + pItem->GetDropDownItemCount() * nLineHeight + 4);
    pView->ClientToScreen(&rc);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromPoint(POINT{rc.left, rc.top}, MONITOR_DEFAULTTONEAREST), &info))
        return rc;
    const CRect work(info.rcWork);
    // Near the bottom of the work area the popup opens above the row.
    if (rc.bottom > work.bottom && rc.top > work.CenterPoint().y)
        rc.OffsetRect(0, -(rcItem.Height() + rc.Height() + 1));
    if (rc.right > work.right)
        rc.OffsetRect(work.right - rc.right, 0);
    if (rc.left < work.left)
        rc.OffsetRect(work.left - rc.left, 0);
    return rc;
}

BOOL CTiPropGridInplaceMultilineEdit::Create(CTiPropGridItem* pItem, CRect rcItem)
{
    CXTPPropertyGridView* view = pItem ? pItem->CXTPPropertyGridItem::GetGrid() : nullptr;
    if (!view || !view->GetSafeHwnd())
        return FALSE;
    m_pItem = pItem;
    int lineHeight = 16;
    {
        CClientDC dc(view);
        CFont* previous = dc.SelectObject(view->GetFont());
        lineHeight = std::max(1, static_cast<int>(dc.GetTextExtent(CString(u" ")).cy));
        if (previous)
            dc.SelectObject(previous);
    }
    const CRect rc = PopupRect(view, pItem, rcItem, lineHeight);
    if (!GetSafeHwnd() &&
        !CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, u"EDIT", pItem->GetValue().GetString(),
                  WS_POPUP | WS_BORDER | WS_VSCROLL | ES_AUTOVSCROLL | ES_MULTILINE, rc.left, rc.top, rc.Width(),
                  rc.Height(), view->GetSafeHwnd(), nullptr)) {
        m_pItem = nullptr;
        return FALSE;
    }
    SetFont(view->GetFont(), FALSE);
    SetWindowPos(&wndTopMost, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    ShowWindow(SW_SHOWNOACTIVATE);
    SetFocus();
    CXTPMouseMonitor::SetupHook(this);
    return TRUE;
}

void CTiPropGridInplaceMultilineEdit::Apply()
{
    CTiPropGridItem* item = m_pItem;
    if (item) {
        m_pItem = nullptr;
        CString text;
        GetWindowText(text);
        if (item->OnAfterEdit(text) && text != item->GetValue())
            item->OnValueChanged(text);
    }
    ReturnFocus();
}

void CTiPropGridInplaceMultilineEdit::Cancel()
{
    if (m_pItem) {
        m_pItem->OnCancelEdit();
        m_pItem = nullptr;
    }
    ReturnFocus();
}

void CTiPropGridInplaceMultilineEdit::ReturnFocus()
{
    if (GetSafeHwnd() && ::GetFocus() == GetSafeHwnd()) {
        CWnd* owner = GetOwner() ? GetOwner() : GetParent();
        if (owner)
            owner->SetFocus();
    }
}

void CTiPropGridInplaceMultilineEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    CXTPMouseMonitor::SetupHook(nullptr);
    // The focus is already on its way elsewhere: cancel without giving it.
    if (CTiPropGridItem* item = m_pItem) {
        m_pItem = nullptr;
        item->OnCancelEdit();
    }
    DestroyWindow();
}

void CTiPropGridInplaceMultilineEdit::End(bool bApply)
{
    // Giving the focus back ends the window (and this object) on the way;
    // only the handle is looked at afterwards.
    const HWND self = GetSafeHwnd();
    if (bApply)
        Apply();
    else
        Cancel();
    if (IsWindow(self))
        ::DestroyWindow(self);
}

void CTiPropGridInplaceMultilineEdit::OnCancelMode()
{
    // A click elsewhere (the mouse monitor) ends the edit unapplied.
    CXTPMouseMonitor::SetupHook(nullptr);
    End(false);
}

void CTiPropGridInplaceMultilineEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (nChar == VK_ESCAPE || nChar == VK_F4 || (nChar == VK_RETURN && !ctrl)) {
        End(nChar != VK_ESCAPE);
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CTiPropGridInplaceMultilineEdit::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_DOWN || nChar == VK_UP) {
        End(true);
        return;
    }
    CEdit::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

int CTiPropGridInplaceMultilineEdit::OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }

void CTiPropGridInplaceMultilineEdit::PostNcDestroy()
{
    CXTPMouseMonitor::SetupHook(nullptr);
    CEdit::PostNcDestroy();
    delete this;
}
