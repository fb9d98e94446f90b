// The task panel: its groups and items, their layout from the top down
// (margins, each visible group's caption, then its visible items while it
// is expanded), the drawing and the mouse.
#include "lumuikit/docking/CXTPTaskPanel.h"

#include "lumuikit/KitMessages.h"
#include "lumuikit/misc/CXTPBufferDC.h"
#include "lumuikit/theme/KitPalette.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/ole/COleDataSource.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using TaskPaint = CXTPTaskPanelPaintManager;

// ---- items ----

CXTPTaskPanelItem::CXTPTaskPanelItem(CXTPTaskPanel* panel, XTPTaskPanelItemType type, UINT id)
    : m_pPanel(panel), m_type(type), m_nID(id)
{
}

CXTPTaskPanelItem::~CXTPTaskPanelItem() = default;

void CXTPTaskPanelItem::SetCaption(const CString& caption)
{
    m_strCaption = caption;
    m_pPanel->Changed();
}

void CXTPTaskPanelItem::SetIconIndex(int index)
{
    m_nIconIndex = index;
    m_pPanel->Changed();
}

void CXTPTaskPanelItem::SetEnabled(BOOL bEnabled)
{
    m_bEnabled = bEnabled;
    // The cast holds because control items are created only by AddControlItem, as
    // CXTPTaskPanelGroupItem. The child window takes its own input, so the flag alone would not
    // stop it.
    if (m_type == xtpTaskItemTypeControl)
        if (HWND control = static_cast<CXTPTaskPanelGroupItem*>(this)->GetControlHandle())
            ::EnableWindow(control, bEnabled);
    m_pPanel->Changed();
}

void CXTPTaskPanelItem::SetVisible(BOOL bVisible)
{
    m_bVisible = bVisible;
    m_pPanel->Changed();
}

CXTPTaskPanelGroupItem::CXTPTaskPanelGroupItem(CXTPTaskPanel* panel, CXTPTaskPanelGroup* group,
                                               XTPTaskPanelItemType type, UINT id)
    : CXTPTaskPanelItem(panel, type, id), m_pGroup(group)
{
}

// Touches this item only; the others keep their selection, unlike
// CXTPTaskPanelGroup::SetSelectedItem.
void CXTPTaskPanelGroupItem::SetItemSelected(BOOL bSelected)
{
    m_bSelected = bSelected;
    GetTaskPanel()->Changed();
}

// ---- groups ----

CXTPTaskPanelGroup::CXTPTaskPanelGroup(CXTPTaskPanel* panel, UINT id)
    : CXTPTaskPanelItem(panel, xtpTaskItemTypeGroup, id)
{
    // A group's caption is its string, when there is one.
    CString caption;
    // With no string of that id the caption stays empty. The group is not in the panel's list yet,
    // so the layout SetCaption asks for does not include it; AddGroup lays out again once it is.
    if (caption.LoadString(id))
        SetCaption(caption);
}

CXTPTaskPanelGroup::~CXTPTaskPanelGroup() = default;

CXTPTaskPanelGroupItem* CXTPTaskPanelGroup::AddLinkItem(UINT nID, int nImage)
{
    auto item = std::unique_ptr<CXTPTaskPanelGroupItem>(
        new CXTPTaskPanelGroupItem(GetTaskPanel(), this, xtpTaskItemTypeLink, nID));
    // Written to the fields directly, not through the setters, so the panel is laid out once,
    // after the item is in the list.
    item->m_nIconIndex = nImage;
    CString caption;
    if (caption.LoadString(nID))
        item->m_strCaption = caption;
    m_items.push_back(std::move(item));
    GetTaskPanel()->Changed();
    return m_items.back().get();
}

CXTPTaskPanelGroupItem* CXTPTaskPanelGroup::AddControlItem(HWND hWnd)
{
    // A handle that is no window adds nothing and gives null.
    if (!::IsWindow(hWnd))
        return nullptr;
    auto item = std::unique_ptr<CXTPTaskPanelGroupItem>(
        new CXTPTaskPanelGroupItem(GetTaskPanel(), this, xtpTaskItemTypeControl, 0));
    item->m_hwndControl = hWnd;
    // While the panel has no window the control keeps its parent; CXTPTaskPanel::Create moves it
    // in later.
    if (GetTaskPanel()->GetSafeHwnd() && ::GetParent(hWnd) != GetTaskPanel()->GetSafeHwnd())
        ::SetParent(hWnd, GetTaskPanel()->GetSafeHwnd());
    m_items.push_back(std::move(item));
    GetTaskPanel()->Changed();
    return m_items.back().get();
}

CXTPTaskPanelGroupItem* CXTPTaskPanelGroup::GetAt(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

// The first match wins when ids repeat. Control items start with id 0, so several may share it.
CXTPTaskPanelGroupItem* CXTPTaskPanelGroup::FindItem(UINT nID) const
{
    for (const auto& item : m_items)
        if (item->GetID() == nID)
            return item.get();
    return nullptr;
}

void CXTPTaskPanelGroup::RemoveItem(CXTPTaskPanelGroupItem* pItem)
{
    // Compares addresses only, so null or an item of another group is ignored.
    auto at = std::find_if(m_items.begin(), m_items.end(), [&](const auto& i) { return i.get() == pItem; });
    if (at == m_items.end())
        return;
    // Has to come before the erase, which destroys the item: the panel may still hold it as
    // focused, hot or pressed, or in its places.
    GetTaskPanel()->Forget(pItem);
    // The control window is hidden, not destroyed; it stays a child of the panel.
    if (pItem->m_hwndControl && ::IsWindow(pItem->m_hwndControl))
        ::ShowWindow(pItem->m_hwndControl, SW_HIDE);
    m_items.erase(at);
    GetTaskPanel()->Changed();
}

void CXTPTaskPanelGroup::RemoveAllItems()
{
    // Each removal lays the panel out again unless it is locked, so a large rebuild is cheaper
    // between SetLockRedraw calls.
    while (!m_items.empty())
        RemoveItem(m_items.back().get());
}

void CXTPTaskPanelGroup::SetSelectedItem(CXTPTaskPanelGroupItem* pItem)
{
    // Null, or an item of another group, matches nothing and so clears this group's selection.
    // Other groups are not touched.
    for (const auto& item : m_items)
        item->m_bSelected = item.get() == pItem;
    GetTaskPanel()->Changed();
}

CXTPTaskPanelGroupItem* CXTPTaskPanelGroup::GetSelectedItem() const
{
    for (const auto& item : m_items)
        if (item->m_bSelected)
            return item.get();
    return nullptr;
}

void CXTPTaskPanelGroup::SetExpanded(BOOL bExpanded)
{
    m_bExpanded = bExpanded;
    GetTaskPanel()->Changed();
}

// ---- look ----

CXTPTaskPanelPaintManager::CXTPTaskPanelPaintManager()
    : m_clrBackground(lumuikit::palette::kFaceLight),
      m_clrCaptionFill(lumuikit::palette::kFaceDataset),
      m_clrCaptionText(RGB(0, 0, 0)),
      m_clrItemText(RGB(0, 0, 0)),
      m_clrDisabledText(RGB(128, 128, 128)),
      m_clrHotFill(lumuikit::palette::kHotFill),
      m_clrHotFrame(lumuikit::palette::kHotFrame),
      m_clrSelectedFill(lumuikit::palette::kPressedFill),
      m_clrSelectedFrame(lumuikit::palette::kPressedFrame)
{
}

// ---- the panel ----

LUM_IMPLEMENT_DYNAMIC(CXTPTaskPanel, CWnd)

LUM_BEGIN_MESSAGE_MAP(CXTPTaskPanel, CWnd)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_SIZE()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONDBLCLK()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_MOUSELEAVE()
LUM_END_MESSAGE_MAP()

CXTPTaskPanel::CXTPTaskPanel() = default;

CXTPTaskPanel::~CXTPTaskPanel()
{
    m_pFocused = nullptr;
    m_pHot = nullptr;
    m_groups.clear();
    // The window goes while the object is still a CXTPTaskPanel; once the base destructor runs,
    // this class's overrides no longer apply.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CXTPTaskPanel::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CreateEx(0, nullptr, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID))
        return FALSE;
    // Control items added before the window was made come into it now.
    for (const auto& group : m_groups)
        for (const auto& item : group->m_items)
            if (item->m_hwndControl && ::IsWindow(item->m_hwndControl))
                ::SetParent(item->m_hwndControl, m_hWnd);
    // Called directly rather than through Changed, so the first layout is made even while the
    // panel is locked.
    Reposition();
    return TRUE;
}

CXTPTaskPanelGroup* CXTPTaskPanel::AddGroup(UINT nID, int nImage)
{
    // The group's constructor is private and open to this class as a friend, which
    // std::make_unique is not; hence the plain new.
    m_groups.push_back(std::unique_ptr<CXTPTaskPanelGroup>(new CXTPTaskPanelGroup(this, nID)));
    m_groups.back()->m_nIconIndex = nImage;
    Changed();
    return m_groups.back().get();
}

CXTPTaskPanelGroup* CXTPTaskPanel::GetAt(int index) const
{
    return index >= 0 && index < GetGroupCount() ? m_groups[static_cast<size_t>(index)].get() : nullptr;
}

CXTPTaskPanelGroup* CXTPTaskPanel::FindGroup(UINT nID) const
{
    for (const auto& group : m_groups)
        if (group->GetID() == nID)
            return group.get();
    return nullptr;
}

void CXTPTaskPanel::RemoveGroup(CXTPTaskPanelGroup* pGroup)
{
    auto at = std::find_if(m_groups.begin(), m_groups.end(), [&](const auto& g) { return g.get() == pGroup; });
    if (at == m_groups.end())
        return;
    // Emptied item by item first, so that each one passes through Forget and its control window is
    // hidden before the group is destroyed.
    pGroup->RemoveAllItems();
    m_groups.erase(at);
    Changed();
}

void CXTPTaskPanel::RemoveAllGroups()
{
    while (!m_groups.empty())
        RemoveGroup(m_groups.back().get());
}

CXTPTaskPanelGroupItem* CXTPTaskPanel::FindItem(UINT nID) const
{
    for (const auto& group : m_groups)
        if (CXTPTaskPanelGroupItem* item = group->FindItem(nID))
            return item;
    return nullptr;
}

// Only records the item; the keyboard focus does not move. Null clears the record. With
// select-on-focus set, the selection changes in the item's own group alone.
void CXTPTaskPanel::SetFocusedItem(CXTPTaskPanelGroupItem* pItem)
{
    m_pFocused = pItem;
    if (pItem && m_bSelectItemOnFocus)
        pItem->GetItemGroup()->SetSelectedItem(pItem);
    Changed();
}

void CXTPTaskPanel::SetImageList(CImageList* pImageList, CSize iconSize)
{
    m_pImageList = pImageList;
    m_iconSize = iconSize;
    Changed();
}

void CXTPTaskPanel::SetMargins(int left, int top, int right, int bottom, int middle)
{
    m_margins = CRect(left, top, right, bottom);
    m_nMiddleMargin = middle;
    Changed();
}

void CXTPTaskPanel::SetLockRedraw(BOOL bLock)
{
    // The lock is a flag, not a count: one unlock ends it however often it was set. Changes made
    // meanwhile are kept in the items, and the single Changed here shows them together.
    m_bLocked = bLock;
    if (!bLock)
        Changed();
}

CLIPFORMAT CXTPTaskPanel::GetItemClipboardFormat()
{
    // Registered once, at the first call. Windows gives the same number for the same name, so a
    // drop target gets a matching format.
    static const CLIPFORMAT format = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(u"LumTaskPanelItem"));
    return format;
}

void CXTPTaskPanel::Forget(const CXTPTaskPanelItem* item)
{
    if (m_pPressed == item)
        ReleasePress();
    if (m_pFocused == item)
        m_pFocused = nullptr;
    if (m_pHot == item)
        m_pHot = nullptr;
    // All places go, not just the item's own, since they hold bare pointers. Until the next
    // Reposition, hit tests find nothing and OnPaint draws only the background; under a lock that
    // lasts until the unlock.
    m_places.clear();
}

// The common end of the setters that affect the look. Invalidate needs no erase because OnPaint
// fills the whole client area.
void CXTPTaskPanel::Changed()
{
    if (m_bLocked || !m_hWnd)
        return;
    Reposition();
    Invalidate(FALSE);
}

// Walks the groups with a running y and records a place for each caption and each visible item of
// an expanded group. With the default margins, a group of two links has its caption at 0 to 22 and
// its items at 26 to 46 and 46 to 66; the next caption starts at 70.
void CXTPTaskPanel::Reposition()
{
    m_places.clear();
    if (!m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    const CRect& outer = m_paint.m_rcGroupOuterMargins;
    const CRect& inner = m_paint.m_rcGroupInnerMargins;
    int y = client.top + m_margins.top;
    const int left = client.left + m_margins.left + outer.left;
    const int right = client.right - m_margins.right - outer.right;
    bool first = true;
    for (const auto& group : m_groups) {
        const bool shown = group->IsVisible();
        // Done before hidden groups are skipped, because their control windows would otherwise
        // stay on the screen. The same holds for hidden items and folded groups.
        for (const auto& item : group->m_items)
            if (item->m_hwndControl && ::IsWindow(item->m_hwndControl) && !(shown && group->IsExpanded() &&
                                                                            item->IsVisible()))
                ::ShowWindow(item->m_hwndControl, SW_HIDE);
        if (!shown)
            continue;
        // The middle margin goes only between shown groups; a hidden one adds no gap.
        if (!first)
            y += m_nMiddleMargin;
        first = false;
        y += outer.top;
        m_places.push_back({group.get(), CRect(left, y, right, y + TaskPaint::kCaptionHeight)});
        y += TaskPaint::kCaptionHeight;
        if (group->IsExpanded()) {
            y += inner.top;
            for (const auto& item : group->m_items) {
                if (!item->IsVisible())
                    continue;
                int height = TaskPaint::kItemHeight;
                if (item->m_hwndControl && ::IsWindow(item->m_hwndControl)) {
                    CRect rc;
                    ::GetWindowRect(item->m_hwndControl, &rc);
                    // A control keeps its own height and is stretched to the row's width. The
                    // height is read anew each time, so a control resized elsewhere gets its new
                    // room at the next layout.
                    height = rc.Height();
                    ::SetWindowPos(item->m_hwndControl, nullptr, left + inner.left, y,
                                   std::max(0, right - left - inner.left - inner.right), height,
                                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
                }
                m_places.push_back({item.get(), CRect(left + inner.left, y, right - inner.right, y + height)});
                y += height;
            }
            y += inner.bottom;
        }
        y += outer.bottom;
    }
}

CRect CXTPTaskPanel::GetCaptionRect(const CXTPTaskPanelGroup* pGroup) const
{
    for (const Place& place : m_places)
        if (place.item == pGroup)
            return place.rect;
    // An empty rectangle stands for a hidden group or one not laid out yet; GetItemRect answers
    // the same for an item in a folded group.
    return CRect(0, 0, 0, 0);
}

CRect CXTPTaskPanel::GetItemRect(const CXTPTaskPanelGroupItem* pItem) const
{
    for (const Place& place : m_places)
        if (place.item == pItem)
            return place.rect;
    return CRect(0, 0, 0, 0);
}

CXTPTaskPanelItem* CXTPTaskPanel::HitTest(CPoint point) const
{
    // Searches what the last Reposition recorded, so it can only find what is shown. Margins and
    // gaps give null.
    for (const Place& place : m_places)
        if (place.rect.PtInRect(point))
            return const_cast<CXTPTaskPanelItem*>(place.item);
    return nullptr;
}

LRESULT CXTPTaskPanel::Notify(int code, CXTPTaskPanelItem* item)
{
    // SendMessageW returns only after the owner has handled the notice, and the handler may remove
    // groups or items. Callers must therefore check their pointers again before using them. With
    // no target the answer is 0, which lets a group expand.
    CWnd* owner = GetOwner();
    HWND target = owner ? owner->GetSafeHwnd() : ::GetParent(m_hWnd);
    return target ? ::SendMessageW(target, XTPWM_TASKPANEL_NOTIFY, static_cast<WPARAM>(code),
                                   reinterpret_cast<LPARAM>(item))
                  : 0;
}

void CXTPTaskPanel::OnSize(UINT, int, int)
{
    // Goes round Changed, so a resize lays the panel out even while it is locked.
    Reposition();
    Invalidate(FALSE);
}

BOOL CXTPTaskPanel::OnEraseBkgnd(CDC*)
{
    // Claims the erase as done; OnPaint covers the whole client area from a buffer, and a separate
    // erase would flicker.
    return TRUE;
}

void CXTPTaskPanel::OnPaint()
{
    CPaintDC paint(this);
    CXTPBufferDC dc(&paint);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_paint.m_clrBackground);
    HGDIOBJ oldFont = dc.SelectObject(GetStockObject(DEFAULT_GUI_FONT));
    dc.SetBkMode(TRANSPARENT);
    for (const Place& place : m_places) {
        const CXTPTaskPanelItem* item = place.item;
        CRect rc = place.rect;
        if (item->GetType() == xtpTaskItemTypeGroup) {
            const auto* group = static_cast<const CXTPTaskPanelGroup*>(item);
            dc.FillSolidRect(&rc, m_paint.m_clrCaptionFill);
            // The expand glyph at the right: a triangle pointing down
            // (expanded) or right.
            const int gx = rc.right - 14;
            const int gy = rc.top + rc.Height() / 2;
            // Lines of 8, 6, 4 and 2 pixels form the triangle: rows one below the other when
            // expanded, columns side by side when folded.
            for (int i = 0; i < 4; ++i) {
                if (group->IsExpanded())
                    dc.FillSolidRect(gx + i, gy - 2 + i, 8 - 2 * i, 1, m_paint.m_clrCaptionText);
                else
                    dc.FillSolidRect(gx + 2 + i, gy - 4 + i, 1, 8 - 2 * i, m_paint.m_clrCaptionText);
            }
            CRect text = rc;
            // The 20 pixels at the right keep a long caption clear of the glyph, which starts 14
            // pixels from the edge.
            text.DeflateRect(6, 0, 20, 0);
            dc.SetTextColor(m_paint.m_clrCaptionText);
            dc.DrawText(group->GetCaption(), &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
            continue;
        }
        // Control items have their own windows, which paint themselves.
        if (item->GetType() != xtpTaskItemTypeLink)
            continue;
        const auto* link = static_cast<const CXTPTaskPanelGroupItem*>(item);
        // OnMouseMove also records disabled links as hot, so the enabled state is checked here.
        const bool hot = link == m_pHot && link->GetEnabled();
        if (link->IsItemSelected()) {
            dc.FillSolidRect(&rc, m_paint.m_clrSelectedFill);
            dc.Draw3dRect(&rc, m_paint.m_clrSelectedFrame, m_paint.m_clrSelectedFrame);
        } else if (hot) {
            dc.FillSolidRect(&rc, m_paint.m_clrHotFill);
            dc.Draw3dRect(&rc, m_paint.m_clrHotFrame, m_paint.m_clrHotFrame);
        }
        int textLeft = rc.left + 4;
        // An index of -1 or one past the list draws no image, and the text starts at 4. With a
        // 16-pixel icon it starts at 2 + 16 + 4 = 22.
        if (m_pImageList && link->GetIconIndex() >= 0 && link->GetIconIndex() < m_pImageList->GetImageCount()) {
            m_pImageList->Draw(&dc, link->GetIconIndex(),
                               POINT{rc.left + 2, rc.top + (rc.Height() - m_iconSize.cy) / 2}, ILD_TRANSPARENT);
            textLeft = rc.left + 2 + m_iconSize.cx + 4;
        }
        COLORREF text = m_paint.m_clrItemText;
        // Tested first, so a disabled item keeps its grey text even when selected.
        if (!link->GetEnabled())
            text = m_paint.m_clrDisabledText;
        else if (link->IsItemSelected() || hot)
            text = lumuikit::palette::kAccentText;
        dc.SetTextColor(text);
        CRect textRect(textLeft, rc.top, rc.right - 2, rc.bottom);
        dc.DrawText(link->GetCaption(), &textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    dc.SelectObject(oldFont);
}

void CXTPTaskPanel::OnLButtonDown(UINT, CPoint point)
{
    CXTPTaskPanelItem* hit = HitTest(point);
    if (!hit || !hit->GetEnabled())
        return;
    if (hit->GetType() == xtpTaskItemTypeGroup) {
        auto* group = static_cast<CXTPTaskPanelGroup*>(hit);
        // A nonzero answer from the owner leaves the group as it is.
        if (Notify(XTP_TPN_GROUPEXPANDING, group) != 0)
            return;
        // The owner may have removed the group while it was told.
        if (std::none_of(m_groups.begin(), m_groups.end(), [&](const auto& g) { return g.get() == group; }))
            return;
        group->SetExpanded(!group->IsExpanded());
        Notify(XTP_TPN_GROUPEXPANDED, group);
        return;
    }
    if (hit->GetType() != xtpTaskItemTypeLink)
        return;
    auto* item = static_cast<CXTPTaskPanelGroupItem*>(hit);
    // Single selection reaches over all groups, not just the clicked one. Without it each click
    // adds to the selection, and no click takes an item out.
    if (m_bSingleSelection)
        for (const auto& group : m_groups)
            for (const auto& each : group->m_items)
                each->m_bSelected = FALSE;
    item->m_bSelected = TRUE;
    m_pFocused = item;
    ::SetFocus(m_hWnd);
    Changed();
    // Read before the owner is told, since the item may be gone afterwards. The test below looks
    // the id up and compares addresses, and reads the item only once it is found again.
    const UINT id = item->GetID();
    Notify(XTP_TPN_CLICK, item);
    // The owner may have rebuilt the panel while it was told.
    if (m_bAllowDrag && FindItem(id) == item && item->IsAllowDrag()) {
        // The mouse is the panel's until the button goes up, so that a
        // move that leaves the panel at once still starts the drag.
        m_pPressed = item;
        m_ptPressed = point;
        ::SetCapture(m_hWnd);
        if (MovedAwayBeforeThePress())
            StartPressedDrag();
    }
}

bool CXTPTaskPanel::PastDragThreshold(CPoint point) const
{
    // Either axis is enough: a move of (4, 0) starts a drag, one of (3, 3) does not.
    return std::abs(point.x - m_ptPressed.x) >= 4 || std::abs(point.y - m_ptPressed.y) >= 4;
}

void CXTPTaskPanel::ReleasePress()
{
    m_pPressed = nullptr;
    // Only the panel's own capture is let go; another window may have taken the mouse since. With
    // nothing pressed the call changes nothing.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

bool CXTPTaskPanel::MovedAwayBeforeThePress()
{
    // The mouse messages queued before the capture, in order: moves still
    // inside the threshold are the panel's own hand and taken as usual;
    // the first past it starts the drag (the drag's loop then takes the
    // rest, the release with it); a button first ends the search.
    MSG queued{};
    // The press is tested on each round because a dispatched move can reach OnMouseMove, which may
    // end it or start the drag itself. The first look leaves the message in the queue, so a button
    // message or the move that starts the drag is still there for whoever reads next.
    while (m_pPressed != nullptr &&
           ::PeekMessageW(&queued, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE | PM_NOYIELD)) {
        if (queued.message != WM_MOUSEMOVE)
            return false;
        // The message holds screen coordinates while the press was stored in client ones, so it is
        // converted before the two are compared.
        POINT at = queued.pt;
        ::ScreenToClient(m_hWnd, &at);
        if (PastDragThreshold(CPoint(at.x, at.y)))
            return true;
        if (!::PeekMessageW(&queued, nullptr, queued.message, queued.message, PM_REMOVE | PM_NOYIELD))
            return false;
        ::TranslateMessage(&queued);
        ::DispatchMessageW(&queued);
    }
    return false;
}

void CXTPTaskPanel::StartPressedDrag()
{
    // The drag carries copies: the panel may change under it.
    const UINT id = m_pPressed->GetID();
    const CString caption = m_pPressed->GetCaption();
    // Must come after the id and caption are read, as it clears m_pPressed, and before the drag,
    // whose loop needs the mouse for itself. From here on only local values are used.
    ReleasePress();
    COleDataSource source;
    source.CacheProcessRecord(GetItemClipboardFormat(), &id, sizeof(id));
    // Counts the closing zero: a caption of 3 characters takes (3 + 1) * 2 = 8 bytes.
    const size_t bytes = (static_cast<size_t>(caption.GetLength()) + 1) * sizeof(char16_t);
    // The text is an extra: if the allocation or the lock fails, the drag still starts with the id
    // alone. The block is freed here only when it was not handed to the data source.
    if (HGLOBAL text = ::GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* at = ::GlobalLock(text)) {
            std::memcpy(at, caption.GetString(), bytes);
            ::GlobalUnlock(text);
            source.CacheGlobalData(CF_UNICODETEXT, text);
        } else {
            ::GlobalFree(text);
        }
    }
    source.DoDragDrop(DROPEFFECT_COPY);
}

void CXTPTaskPanel::OnLButtonUp(UINT, CPoint)
{
    // A release within the threshold leaves a plain click, which OnLButtonDown has already
    // reported.
    ReleasePress();
}

void CXTPTaskPanel::OnLButtonDblClk(UINT, CPoint point)
{
    CXTPTaskPanelItem* hit = HitTest(point);
    // A caption clicked twice folds and unfolds, as two clicks do.
    if (hit && hit->GetType() == xtpTaskItemTypeGroup) {
        // Windows sends the second press of a quick pair as a double-click instead of a
        // button-down, so without this call the second click on a caption would be lost.
        // OnLButtonDown checks the enabled state itself.
        OnLButtonDown(0, point);
        return;
    }
    if (!hit || !hit->GetEnabled() || hit->GetType() != xtpTaskItemTypeLink)
        return;
    // Set before the notice, so the owner can ask for the focused item while handling it.
    m_pFocused = static_cast<CXTPTaskPanelGroupItem*>(hit);
    Notify(XTP_TPN_DBLCLICK, hit);
}

void CXTPTaskPanel::OnMouseMove(UINT nFlags, CPoint point)
{
    // The button went up without the panel hearing of it; without this check a later move would
    // start a drag with no button held.
    if (m_pPressed && !(nFlags & MK_LBUTTON))
        ReleasePress();
    if (m_pPressed && PastDragThreshold(point)) {
        StartPressedDrag();
        // The panel may have changed during the drag and the point is old by now, so the hot item
        // is left for the next move.
        return;
    }
    CXTPTaskPanelItem* hit = HitTest(point);
    auto* hot = hit && hit->GetType() == xtpTaskItemTypeLink ? static_cast<CXTPTaskPanelGroupItem*>(hit) : nullptr;
    // Windows reports a leave once for each request, so it is asked for again after every leave.
    // If the request fails the flag stays false and the next move tries again.
    if (!m_bTrackingLeave) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, m_hWnd, 0};
        m_bTrackingLeave = ::TrackMouseEvent(&track) != FALSE;
    }
    // Repaints only when the hot link changes, not on every move. Captions and control items count
    // as no hot link.
    if (hot != m_pHot) {
        m_pHot = hot;
        Invalidate(FALSE);
    }
}

void CXTPTaskPanel::OnMouseLeave()
{
    // The request was used up by this message; clearing the flag lets the next move ask again.
    m_bTrackingLeave = false;
    if (m_pHot) {
        m_pHot = nullptr;
        Invalidate(FALSE);
    }
}
