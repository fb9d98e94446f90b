// The grid contents editor's menus and key routing: the cell and add
// menus of a right click in the design grid, the context menu, the format
// menu of the format tabs, and the pre-translation of every message of the
// dialog's windows (the accelerator tables, Ctrl+H and Ctrl+W, the format
// menu's release, OK's enabled state).
//
// The accelerator table in force:
//   design view shown  -> table 247, the editor's commands;
//   source view shown  -> the main frame's table, so its keys (Ctrl+Z,
//                         Ctrl+C ...) reach the source editor.
#include "lumide/contents/ui/gridctse/DlgEditGridCtse.h"

#include "lumide/contents/ui/FormatMenu.h"
#include "lumide/resources/GridCtseResources.h"

#include "lummfc/controls/CMenu.h"
#include "lummfc/resource/MenuTable.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinUser.h"

namespace lc = lumide::contents;
using namespace lumide;

namespace {

constexpr UINT kTrackFlags = 0x80;
constexpr UINT kDisabled = MF_BYCOMMAND | MF_GRAYED | MF_DISABLED;

int IntProperty(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (!object || object->GetProperty(Cy_XString(name), value) != 0)
        return -1;
    return value.Deref().ToInt32();
}

}  // namespace

bool CDlgEditGridCtse::ShowPopupMenu(int menu, const std::vector<lc::GridCtseMenuItem>& items, int x, int y)
{
    const HMENU loaded = lummfc::LoadMenuFromModules(UINT(menu));
    if (!loaded)
        return false;
    CMenu bar;
    (void)bar.Attach(loaded);
    CMenu* popup = bar.GetSubMenu(0);
    if (!popup) {
        (void)bar.DestroyMenu();
        return false;
    }
    for (const lc::GridCtseMenuItem& item : items) {
        if (item.id == 0)
            continue;
        char16_t shown[256] = {};
        (void)::GetMenuStringW(popup->GetSafeHmenu(), UINT(item.id), shown, 256, MF_BYCOMMAND);
        const CString text = CString::FromUtf8(item.text);
        if (text != CString(shown))
            (void)popup->ModifyMenu(UINT(item.id), MF_BYCOMMAND | MF_STRING, UINT_PTR(item.id), text.GetString());
        if (!item.enabled)
            (void)popup->EnableMenuItem(UINT(item.id), kDisabled);
    }
    // A right click in the grid names a point of the design view.
    CPoint at(x, y);
    if (!m_bScreenPoint) {
        CRect view;
        if (CWnd* frame = GetDlgItem(kIdGridCtseView))
            frame->GetWindowRect(&view);
        at.Offset(view.left, view.top);
    }
    (void)CXTPCommandBars::TrackPopupMenu(popup, kTrackFlags, at.x, at.y, this);
    (void)bar.DestroyMenu();
    SetFocus();
    return true;
}

LRESULT CDlgEditGridCtse::OnGridRButtonDown(WPARAM, LPARAM lParam)
{
    auto* info = reinterpret_cast<Cy_Object*>(lParam);
    if (!info)
        return m_core.OnGridRButtonDown(nullptr, 0, 0);
    lc::GridCtseSelectEvent event;
    event.cell = IntProperty(info, "cell");
    event.row = IntProperty(info, "row");
    m_bScreenPoint = false;
    const LRESULT result = m_core.OnGridRButtonDown(&event, IntProperty(info, "canvasX"), IntProperty(info, "canvasY"));
    SyncFormatTabs();
    return result;
}

void CDlgEditGridCtse::OnContextMenu(CWnd* pWnd, CPoint point)
{
    lc::CQdGridCtse* form = m_core.DesignForm();
    const HWND formWindow = form ? form->GetWindowHandle() : nullptr;
    m_bScreenPoint = true;
    m_core.OnContextMenu(pWnd && formWindow && pWnd->GetSafeHwnd() == formWindow, point.x, point.y);
    m_bScreenPoint = false;
}

void CDlgEditGridCtse::ShowFormatMenu(CPoint client, UINT message)
{
    if (message != WM_RBUTTONUP || m_core.IsReadOnly() || !m_pFormatTab || !m_pFormatTab->GetSafeHwnd())
        return;
    const int hit = m_pFormatTab->TabAt(client);
    const int count = m_pFormatTab->GetItemCount();
    if (hit >= 0 && hit == count - 1)
        return;
    if (hit >= 0)
        (void)m_pFormatTab->SelectTab(hit);
    // With one format left (its tab and "+") there is nothing to delete.
    const bool selected = m_pFormatTab->GetCurSel() >= 0;
    (void)lc::TrackFormatMenu(this, selected, !selected || m_pFormatTab->GetItemCount() > 2);
}

BOOL CDlgEditGridCtse::PreTranslateMessage(MSG* pMsg)
{
    if (!pMsg)
        return FALSE;
    // A minimise goes on untouched.
    if (pMsg->message == WM_SYSCOMMAND && (pMsg->wParam & 0xFFF0) == SC_MINIMIZE)
        return FALSE;

    const bool controlKey = pMsg->message == WM_KEYDOWN && (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    // Ctrl+W is Same Width in table 247 too: with rows selected it is
    // refused before the table could run it.
    if (controlKey && pMsg->wParam == 0x57 && !m_bSourceShown && m_core.SelKind() == lc::kSelRow)
        return TRUE;

    if (m_hAccel && m_hMainAccel &&
        ::TranslateAcceleratorW(GetSafeHwnd(), m_bSourceShown ? m_hMainAccel : m_hAccel, pMsg))
        return TRUE;

    if (controlKey && (pMsg->wParam == 0x48 || pMsg->wParam == 0x57)) {
        // Ctrl+H: Same Height unless columns are selected; Ctrl+W: Same
        // Width unless rows are.
        const int refused = pMsg->wParam == 0x48 ? lc::kSelColumn : lc::kSelRow;
        if (!m_bSourceShown && m_core.SelKind() != refused)
            m_core.OnSameSize();
        return TRUE;
    }

    if ((pMsg->message == WM_RBUTTONDOWN || pMsg->message == WM_RBUTTONUP) && m_pFormatTab &&
        m_pFormatTab->GetSafeHwnd()) {
        POINT point{short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam))};
        if (pMsg->hwnd)
            (void)::MapWindowPoints(pMsg->hwnd, m_pFormatTab->GetSafeHwnd(), &point, 1);
        CRect client;
        m_pFormatTab->GetClientRect(&client);
        if (client.PtInRect(point)) {
            ShowFormatMenu(CPoint(point), pMsg->message);
            SyncFormatTabs();
        }
    }

    if (m_core.FormatTabs().GetItemCount() > 0) {
        const bool changed = (m_wndSource.GetSafeHwnd() && m_wndSource.GetModify()) || m_core.UndoList().Count() > 0;
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(changed);
        if (CWnd* close = GetDlgItem(IDCANCEL))
            close->EnableWindow(TRUE);
    }
    // Enter and Escape in the pane's in-place edit end the edit there,
    // never press OK or Close.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE) &&
        m_wndPropGrid.GetSafeHwnd() && pMsg->hwnd && ::IsChild(m_wndPropGrid.GetSafeHwnd(), pMsg->hwnd))
        return FALSE;
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}
