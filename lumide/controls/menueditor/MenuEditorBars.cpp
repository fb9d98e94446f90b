// The menu editor's bars and items (see MenuEditorBars.h).
#include "lumide/controls/menueditor/MenuEditorBars.h"

#include "lumuikit/commandbars/CXTPPaintManager.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/frame/CFrameWnd.h"

namespace lumide::menueditor {

LUM_IMPLEMENT_DYNCREATE(CQDMECommandBars, CXTPCommandBars)
LUM_IMPLEMENT_DYNCREATE(CQDMEControlPopup, CXTPControlPopup)
LUM_IMPLEMENT_DYNCREATE(CQDMEControlButton, CXTPControlButton)
LUM_IMPLEMENT_DYNCREATE(CQDMEControls, CXTPControls)
LUM_IMPLEMENT_DYNCREATE(CQDMEMenuBar, CXTPMenuBar)
LUM_IMPLEMENT_DYNCREATE(CQDMEPopupBar, CXTPPopupBar)

namespace {

void Deliver(CXTPCommandBars* bars, UINT message, WPARAM wParam, LPARAM lParam, bool toParent)
{
    if (auto* own = dynamic_cast<CQDMECommandBars*>(bars); own && own->GetSiteHook()) {
        own->GetSiteHook()(message, wParam, lParam, toParent);
        return;
    }
    CWnd* site = bars ? bars->GetSite() : nullptr;
    if (site && toParent)
        site = site->GetParent();
    if (site && site->GetSafeHwnd())
        site->SendMessage(message, wParam, lParam);
}

// Closes every drop-down of the bar and its selection.
void CloseBar(CXTPCommandBar* bar)
{
    if (!bar)
        return;
    bar->SetPopuped(-1);
    bar->SetSelected(-1);
}

// The docked bar the drop-downs down to bar hang from.
CXTPCommandBar* RootBarOf(CXTPCommandBar* bar)
{
    while (auto* popup = dynamic_cast<CXTPPopupBar*>(bar)) {
        CXTPControlPopup* owner = popup->GetControlPopup();
        if (!owner || !owner->GetParent())
            break;
        bar = owner->GetParent();
    }
    return bar;
}

} // namespace

void SendToSite(CXTPCommandBars* bars, UINT message, WPARAM wParam, LPARAM lParam)
{
    Deliver(bars, message, wParam, lParam, false);
}

void SendToSiteParent(CXTPCommandBars* bars, UINT message, WPARAM wParam, LPARAM lParam)
{
    Deliver(bars, message, wParam, lParam, true);
}

BOOL SelectItem(CXTPCommandBar* bar, int index)
{
    CXTPControl* control = bar ? bar->GetControl(index) : nullptr;
    if (!control)
        return FALSE;
    if (CXTPCommandBars* bars = bar->GetCommandBars())
        bars->SetDragControl(control);
    bar->SetSelected(index);
    return TRUE;
}

void SelectAfterRemoval(CXTPCommandBar* bar, int index)
{
    if (index == bar->GetControlCount() - 1 && index > 0)
        --index;  // the closing entry came up: the item before it
    SelectItem(bar, index);
    SendToSite(bar->GetCommandBars(), kSiteItemRemoved, reinterpret_cast<WPARAM>(bar->GetControl(index)), 0);
}

CQDMECommandBars::DropPlace CQDMECommandBars::TrackWithMouse(CXTPControl* pControl, CPoint ptStart)
{
    DropPlace place;
    CXTPCommandBar* bar = pControl ? pControl->GetParent() : nullptr;
    POINT start{ptStart.x, ptStart.y};
    if (!bar || !bar->GetSafeHwnd()) {
        place.cancelled = true;
        return place;
    }
    ::ClientToScreen(bar->GetSafeHwnd(), &start);
    const CustomizeDropPlace dropped = TrackCustomizeDrag(pControl, CPoint(start.x, start.y));
    m_bLastDragMoved = dropped.bDragged;
    place.cancelled = dropped.bCancelled != FALSE;
    place.bar = dropped.pBar;
    place.point = dropped.ptDrop;
    return place;
}

DWORD CQDMECommandBars::RunDrag(CXTPControl* pControl, CPoint ptStart)
{
    m_bLastDragMoved = FALSE;
    DropPlace place;
    if (m_dragRunner) {
        place = m_dragRunner(pControl, ptStart);
        m_bLastDragMoved = !place.cancelled;
    } else {
        place = TrackWithMouse(pControl, ptStart);
    }
    if (place.cancelled)
        return kDropRefused;
    if (!place.bar)
        return 0;
    DWORD effect = 0;
    place.bar->OnCustomizeDrop(pControl, effect, place.point, ptStart);
    return effect;
}

// ---- items ----

CQDMEControlPopup::CQDMEControlPopup() = default;

CQDMEControlPopup::~CQDMEControlPopup()
{
    // The drop-down goes with the item: its controls last first, then the
    // bar itself.
    CXTPCommandBar* bar = m_pCommandBar;
    m_pCommandBar = nullptr;
    if (!bar)
        return;
    if (CXTPControls* controls = bar->GetControls())
        for (int i = controls->GetCount() - 1; i >= 0; --i)
            controls->Remove(i);
    if (auto* popup = dynamic_cast<CXTPPopupBar*>(bar); popup && popup->GetControlPopup() == this)
        popup->SetControlPopup(nullptr);
    bar->InternalRelease();
}

int CQDMEControlPopup::GetDepth() const
{
    int depth = 0;
    const CXTPCommandBar* bar = GetParent();
    while (auto* popup = dynamic_cast<const CXTPPopupBar*>(bar)) {
        ++depth;
        const CXTPControlPopup* owner = popup->GetControlPopup();
        bar = owner ? owner->GetParent() : nullptr;
    }
    return depth;
}

CSize CQDMEControlPopup::GetSize(CDC* pDC)
{
    CSize size = CXTPControlPopup::GetSize(pDC);
    if (IsSeparator() && dynamic_cast<CXTPPopupBar*>(GetParent()))
        size.cy = kSeparatorHeight;
    return size;
}

void CQDMEControlPopup::Draw(CDC* pDC)
{
    CXTPPaintManager* paint = GetPaintManager();
    const CRect rc = GetRect();
    const CXTPCommandBar* parent = GetParent();
    const XTPBarPosition side = parent ? parent->GetPosition() : xtpBarTop;
    const bool inDropDown = dynamic_cast<const CXTPPopupBar*>(parent) != nullptr;
    if (IsSeparator() && (inDropDown || side == xtpBarLeft || side == xtpBarRight)) {
        // Instead of the item, a 3-D line in the kit's colours 16 and 20.
        const COLORREF shadow = paint->GetXtremeColor(16);
        const COLORREF light = paint->GetXtremeColor(20);
        if (inDropDown) {
            if (GetWrap())
                pDC->Draw3dRect(rc.left - 5, rc.top + 3, 2, rc.Height() - 6, shadow, light);
            else
                pDC->Draw3dRect(rc.left + 11, (rc.top + rc.bottom) / 2 - 1, rc.Width() - 22, 2, shadow, light);
        } else if (GetWrap()) {
            // Docked at a side, wrapping: beside the row.
            pDC->Draw3dRect(rc.right + 2, rc.top + 4, 2, rc.Height() - 4, shadow, light);
        } else {
            // Docked at a side: above the item, across the row.
            pDC->Draw3dRect(rc.left, rc.top - 4, rc.Width(), 2, shadow, light);
        }
        return;
    }
    if (!m_enable) {
        // The checkered fill: the 8 x 8 pattern of rows 0x55 and 0xAA, a
        // set bit in the background colour 15, a clear one in colour 16.
        const COLORREF back = paint->GetXtremeColor(15);
        const COLORREF fore = paint->GetXtremeColor(16);
        uint32_t pixels[64];
        for (int y = 0; y < 8; ++y) {
            const int row = (y % 2) ? 0xAA : 0x55;
            for (int x = 0; x < 8; ++x) {
                const COLORREF c = (row & (0x80 >> x)) ? back : fore;
                pixels[y * 8 + x] = 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) |
                                    GetBValue(c);
            }
        }
        CBitmap pattern;
        if (pattern.CreateBitmap(8, 8, 1, 32, pixels)) {
            CBrush brush(&pattern);
            CBrush* old = pDC->SelectObject(&brush);
            pDC->PatBlt(rc.left, rc.top, rc.Width(), rc.Height(), PATCOPY);
            pDC->SelectObject(old);
        }
    }
    CXTPControlPopup::Draw(pDC);
}

void CQDMEControlPopup::OnClick(BOOL bKeyboard, CPoint pt)
{
    if (!GetEnabled())
        return;
    CXTPCommandBars* bars = GetCommandBars();
    if (CFrameWnd* site = bars ? bars->GetSite() : nullptr; site && site->GetSafeHwnd())
        site->SetFocus();
    if (IsCustomizeMode() && bars)
        bars->SetDragControl(this);
    // A press of the mouse in a live window: the drag comes first, and
    // only a press let go where it went down opens the drop-down (the
    // drop-down's own tracking would otherwise hold the mouse).
    auto* own = dynamic_cast<CQDMECommandBars*>(bars);
    if (IsCustomizeMode() && own && !bKeyboard && !own->HasDragRunner() && (::GetKeyState(VK_LBUTTON) & 0x8000)) {
        if (!locked) {
            CustomizeStartDrag(pt);  // may remove this item: nothing of it is touched after a move
            if (own->GetLastDragMoved())
                return;
        }
        OpenOnClick(bKeyboard);
        return;
    }
    OpenOnClick(bKeyboard);
    if (IsCustomizeMode())
        CustomizeStartDrag(pt);
}

void CQDMEControlPopup::OpenOnClick(BOOL bKeyboard)
{
    if (CXTPCommandBar* parent = GetParent()) {
        if (GetPopuped() && !dynamic_cast<CXTPPopupBar*>(parent))
            parent->SetTrackingMode(FALSE);
        else
            OpenDropDown(bKeyboard);
    }
}

BOOL CQDMEControlPopup::OnSetPopup(BOOL bPopup)
{
    if (bPopup && IsSeparator() && GetDepth() >= 1)
        return FALSE;  // a separator below the top level has no drop-down
    return CXTPControlPopup::OnSetPopup(bPopup);
}

BOOL CQDMEControlPopup::OnRButtonDown(CPoint point)
{
    SendToSite(GetCommandBars(), kSiteContextMenu, reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(&point));
    return TRUE;
}

void CQDMEControlPopup::CustomizeStartDrag(CPoint pt)
{
    CXTPCommandBar* bar = GetParent();
    if (!bar || locked)
        return;
    auto* bars = dynamic_cast<CQDMECommandBars*>(GetCommandBars());
    if (!bars)
        return;
    bars->SetDragControl(this);
    InternalAddRef();  // the item outlives its removal below
    const DWORD effect = bars->RunDrag(this, pt);
    if (effect == 0 || effect == 1) {
        // A drag by the mouse may have carried the item through other
        // drop-downs: the whole chain closes, ending its tracking.
        if (!bars->HasDragRunner())
            CloseBar(RootBarOf(bar));
        CloseBar(bar);
        if (bars->GetDragControl() == this)
            bars->SetDragControl(nullptr);
        const int index = GetIndex();
        bar->GetControls()->Remove(this);
        bar->DelayLayout();
        if (effect == 0)
            SelectAfterRemoval(bar, index);  // dragged off the bars: a removal
        else {
            SendToSiteParent(bars, 1032, 0, 0);
            SendToSite(bars, kSiteDragMoved, 0, 0);
        }
    }
    InternalRelease();
}

BOOL CQDMEControlPopup::IsContainPopup(CXTPControlPopup* pControlPopup)
{
    if (!pControlPopup)
        return FALSE;
    if (pControlPopup == this)
        return TRUE;
    CXTPCommandBar* bar = GetCommandBar();
    if (!bar)
        return FALSE;
    for (int i = 0; i < bar->GetControlCount(); ++i)
        if (auto* child = dynamic_cast<CXTPControlPopup*>(bar->GetControl(i)); child && child->IsContainPopup(pControlPopup))
            return TRUE;
    return FALSE;
}

void CQDMEControlPopup::Copy(CXTPControl* pControl, BOOL bRecursive)
{
    CXTPControlPopup::Copy(pControl, bRecursive);
    if (auto* source = dynamic_cast<CQDMEControlPopup*>(pControl); source && source != this) {
        m_id = source->m_id;
        m_icon = source->m_icon;
        m_enable = source->m_enable;
        m_checkbox = source->m_checkbox;
        m_hotkey = source->m_hotkey;
        m_userdata = source->m_userdata;
        m_level = source->m_level;
    }
    // A cloned drop-down knows the item it drops from.
    if (auto* sub = dynamic_cast<CXTPPopupBar*>(GetCommandBar()))
        sub->SetControlPopup(this);
}

void CQDMEControlButton::OnClick(BOOL bKeyboard, CPoint pt)
{
    if (!GetEnabled())
        return;
    if (IsCustomizeMode()) {
        SendToSite(GetCommandBars(), kSiteAddClicked, reinterpret_cast<WPARAM>(this), 0);
        return;
    }
    CXTPControlButton::OnClick(bKeyboard, pt);
}

CXTPControl* CQDMEControls::AddMenuItem(CMenu* pMenu, int nIndex)
{
    if (!pMenu || nIndex < 0 || nIndex >= static_cast<int>(pMenu->GetMenuItemCount()))
        return nullptr;
    CMenu* sub = pMenu->GetSubMenu(nIndex);
    const UINT state = pMenu->GetMenuState(static_cast<UINT>(nIndex), MF_BYPOSITION);
    if (!sub && (pMenu->GetMenuItemID(nIndex) == 0 || (state & MF_SEPARATOR)))
        return nullptr;
    CString text;
    pMenu->GetMenuString(static_cast<UINT>(nIndex), text, MF_BYPOSITION);
    CXTPControl* control = nullptr;
    if (sub) {
        auto* popup = new CQDMEControlPopup;
        control = Add(popup, 0);
        auto* bar = new CQDMEPopupBar;
        bar->SetCommandBars(GetCommandBars());
        CString title = text;
        title.Remove(u'&');
        bar->SetTitle(title);
        bar->SetControlPopup(popup);
        popup->SetCommandBar(bar);
        bar->InternalRelease();  // the popup holds its reference
        bar->LoadMenu(sub);
    } else {
        control = Add(new CQDMEControlButton, static_cast<int>(pMenu->GetMenuItemID(nIndex)));
    }
    if (!control)
        return nullptr;
    control->SetCaption(text);
    ApplyMenuItemState(control, state);
    return control;
}

// ---- bars ----

BOOL DropOnEditorBar(CXTPCommandBar* bar, CXTPControl* dragged, DWORD& dropEffect, CPoint ptDrop)
{
    dropEffect = kDropRefused;
    if (!bar || !dragged)
        return FALSE;
    // The drop index: the control under the point, and whether the point
    // lies in its later half.
    const int count = bar->GetControlCount();
    const BOOL horizontal = bar->IsLayoutHorizontal();
    int index = count;
    bool after = false;
    for (int i = 0; i < count; ++i) {
        const CRect rc = bar->GetControl(i)->GetRect();
        if (rc.PtInRect(ptDrop)) {
            index = i;
            after = horizontal ? ptDrop.x >= (rc.left + rc.right) / 2 : ptDrop.y >= (rc.top + rc.bottom) / 2;
            break;
        }
    }
    const int before = index + (after ? 1 : 0);
    const int own = dragged->GetParent() == bar ? dragged->GetIndex() : -2;
    if (before >= count || before == own || before == own + 1)
        return FALSE;
    // Into the dragged item's own drop-down (or one below it): the menu
    // would be no tree.
    if (auto* item = dynamic_cast<CQDMEControlPopup*>(dragged)) {
        auto* popupBar = dynamic_cast<CXTPPopupBar*>(bar);
        for (CXTPControlPopup* owner = popupBar ? popupBar->GetControlPopup() : nullptr; owner;) {
            if (item->IsContainPopup(owner))
                return FALSE;
            auto* up = dynamic_cast<CXTPPopupBar*>(owner->GetParent());
            owner = up ? up->GetControlPopup() : nullptr;
        }
    }
    CloseBar(bar);
    CXTPControl* clone = bar->GetControls()->AddClone(dragged, before, TRUE);
    if (!clone)
        return FALSE;
    SendToSite(bar->GetCommandBars(), kSiteCopyDropped, reinterpret_cast<WPARAM>(clone), reinterpret_cast<LPARAM>(dragged));
    clone->SetBeginGroup(FALSE);
    if (CXTPCommandBars* bars = bar->GetCommandBars())
        bars->SetDragControl(clone);
    dropEffect = 1;
    bar->DelayLayout();
    bar->RedrawBar();
    return TRUE;
}

void FrameDragControl(CXTPCommandBar* bar, CDC* pDC)
{
    auto* bars = dynamic_cast<CQDMECommandBars*>(bar->GetCommandBars());
    if (!bars || !bars->IsCustomizeMode() || !bars->GetFrameDragControl())
        return;
    CXTPControl* drag = bars->GetDragControl();
    if (!drag || drag->GetParent() != bar)
        return;
    CRect rc = drag->GetRect();
    pDC->Draw3dRect(&rc, RGB(0, 0, 0), RGB(0, 0, 0));
    rc.DeflateRect(2, 2);
    pDC->Draw3dRect(&rc, RGB(0, 0, 0), RGB(0, 0, 0));
}

CQDMEMenuBar::CQDMEMenuBar()
{
    SetControls(new CQDMEControls);
}

BOOL CQDMEMenuBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd == GetSafeHwnd()) {
        const CPoint pt(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
        if (!HitTest(pt)) {
            CloseBar(this);
            if (CXTPCommandBars* bars = GetCommandBars())
                bars->SetDragControl(nullptr);
            SendToSite(GetCommandBars(), kSiteBarClicked, reinterpret_cast<WPARAM>(this), 0);
            return TRUE;
        }
    }
    return CXTPMenuBar::PreTranslateMessage(pMsg);
}

BOOL CQDMEMenuBar::SetTrackingMode(int bMode, BOOL bSelectFirst, BOOL bKeyboard)
{
    return CXTPMenuBar::SetTrackingMode(bMode, bSelectFirst, bKeyboard);
}

BOOL CQDMEMenuBar::LoadMenu(CMenu* pMenu, BOOL bRemoveControls)
{
    const BOOL loaded = CXTPCommandBar::LoadMenu(pMenu, bRemoveControls);
    if (CXTPCommandBars* bars = GetCommandBars())
        bars->RecalcFrameLayout(TRUE);
    return loaded;
}

void CQDMEMenuBar::OnCustomizeDrop(CXTPControl* pDataObject, DWORD& dropEffect, CPoint ptDrop, CPoint)
{
    DropOnEditorBar(this, pDataObject, dropEffect, ptDrop);
}

void CQDMEMenuBar::OnTrackLost()
{
    SetTrackingMode(FALSE);
}

void CQDMEMenuBar::DrawCommandBar(CDC* pDC, CRect rcClipBox)
{
    CXTPMenuBar::DrawCommandBar(pDC, rcClipBox);
    FrameDragControl(this, pDC);
}

CQDMEPopupBar::CQDMEPopupBar()
{
    SetControls(new CQDMEControls);
}

CQDMEPopupBar::~CQDMEPopupBar()
{
    if (CXTPControls* controls = GetControls())
        controls->RemoveAll();
}

BOOL CQDMEPopupBar::SetTrackingMode(int bMode, BOOL bSelectFirst, BOOL bKeyboard)
{
    const BOOL answer = CXTPPopupBar::SetTrackingMode(bMode, bSelectFirst, bKeyboard);
    if (!bMode) {
        if (GetSafeHwnd())
            DestroyWindow();
    }
    return answer;
}

BOOL CQDMEPopupBar::LoadMenu(CMenu* pMenu, BOOL bRemoveControls)
{
    const BOOL loaded = CXTPCommandBar::LoadMenu(pMenu, bRemoveControls);
    if (CXTPCommandBars* bars = GetCommandBars())
        bars->RecalcFrameLayout(TRUE);
    return loaded;
}

void CQDMEPopupBar::OnCustomizeDrop(CXTPControl* pDataObject, DWORD& dropEffect, CPoint ptDrop, CPoint)
{
    DropOnEditorBar(this, pDataObject, dropEffect, ptDrop);
}

void CQDMEPopupBar::OnTrackLost()
{
    SetTrackingMode(FALSE);
    if (CXTPCommandBars* bars = GetCommandBars())
        bars->SetDragControl(nullptr);
}

void CQDMEPopupBar::DrawCommandBar(CDC* pDC, CRect rcClipBox)
{
    CXTPPopupBar::DrawCommandBar(pDC, rcClipBox);
    FrameDragControl(this, pDC);
}

} // namespace lumide::menueditor
