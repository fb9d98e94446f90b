// The kit tab control: the framework control's tabs drawn by the kit's
// paint manager, hot tracking, and the view list told of selection
// changes.
#include "lumuikit/tab/CXTPTabCtrl.h"

#include "lumuikit/misc/CXTPBufferDC.h"

#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinUser.h"

// The underlying control keeps the tabs and their rectangles, while painting, hot tracking and the
// list of views are added around it. WindowProc watches the insert and delete messages, so the
// view list follows however a tab was added or removed. Selection notifications come back through
// OnChildNotify and switch the visible view. On each paint the tabs are read afresh from the
// control and handed to the paint manager, so no second copy of them is kept.
LUM_IMPLEMENT_DYNCREATE(CXTPTabCtrl, CTabCtrl)

LUM_BEGIN_MESSAGE_MAP(CXTPTabCtrl, CTabCtrl)
LUM_ON_WM_PAINT()
LUM_ON_WM_ERASEBKGND()
LUM_ON_WM_SIZE()
LUM_ON_WM_MOUSEMOVE()
LUM_ON_WM_MOUSELEAVE()
LUM_END_MESSAGE_MAP()

CXTPTabCtrl::CXTPTabCtrl()
{
    // Ties the view list to this control; without it the list's methods would refuse to add or
    // select views.
    m_pTabCtrl = this;
}

CXTPTabCtrl::~CXTPTabCtrl() = default;

void CXTPTabCtrl::SetTheme(int nTheme)
{
    m_paintManager.SetTheme(nTheme);
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

int CXTPTabCtrl::SetMinTabWidth(int cx)
{
    const int previous = m_paintManager.GetMinTabWidth();
    // The paint manager holds the value and the control gets a copy, so that the tab rectangles it
    // reports fit what is drawn.
    m_paintManager.SetMinTabWidth(cx);
    ApplyLayoutSettings();
    return previous;
}

void CXTPTabCtrl::SetAutoCondense(BOOL bCondense)
{
    m_paintManager.SetAutoCondense(bCondense);
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CXTPTabCtrl::ApplyLayoutSettings()
{
    // Before the window exists the width just stays in the paint manager; PreSubclassWindow and
    // WM_CREATE send it later.
    if (GetSafeHwnd())
        SendMessage(TCM_SETMINTABWIDTH, 0, m_paintManager.GetMinTabWidth());
}

void CXTPTabCtrl::PreSubclassWindow()
{
    CTabCtrl::PreSubclassWindow();
    // A control attached to an existing window sees no WM_CREATE, so its width has to be sent from
    // here.
    ApplyLayoutSettings();
}

BOOL CXTPTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // Only this control's own notifications count; others go straight to the base.
        if (header->hwndFrom == m_hWnd && header->code == TCN_SELCHANGING)
            OnSelChanging();
        else if (header->hwndFrom == m_hWnd && header->code == TCN_SELCHANGE)
            OnSelChange();
    }
    // The parent hears the change too.
    return CTabCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

LRESULT CXTPTabCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The control acts first, because its result tells whether the view list has to change.
    const LRESULT result = CTabCtrl::WindowProc(message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        if (result == 0)
            ApplyLayoutSettings();
        break;
    // Tabs put in or taken out by message keep the view list in step.
    case TCM_INSERTITEMW:
        // The result is the index the tab really got, which may differ from the one asked for; -1
        // means no tab went in.
        if (result >= 0)
            OnTabInserted(static_cast<int>(result));
        break;
    case TCM_DELETEITEM:
        if (result)
            OnTabDeleted(static_cast<int>(wParam));
        break;
    case TCM_DELETEALLITEMS:
        if (result)
            OnAllTabsDeleted();
        break;
    default: break;
    }
    return result;
}

BOOL CXTPTabCtrl::OnEraseBkgnd(CDC*)
{
    // Reporting the background as erased avoids flicker; OnPaint fills the area itself.
    return TRUE;
}

void CXTPTabCtrl::OnSize(UINT, int, int)
{
    // The control must take its new size first, since RecalcLayout asks it for the display area.
    Default();
    RecalcLayout();
}

void CXTPTabCtrl::TrackHot(CPoint point)
{
    TCHITTESTINFO hit{};
    hit.pt = point;
    const int hot = HitTest(&hit);
    // Repaints only when the hot tab changes, not on every mouse move.
    if (hot != m_hot) {
        m_hot = hot;
        Invalidate(FALSE);
    }
    // A leave request is used up by one WM_MOUSELEAVE, so it is made once per visit and
    // OnMouseLeave clears the flag. If the request fails, the next move tries again.
    if (!m_tracking) {
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof(track);
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = m_hWnd;
        m_tracking = TrackMouseEvent(&track) != FALSE;
    }
}

void CXTPTabCtrl::OnMouseMove(UINT, CPoint point)
{
    Default();
    // The default handling may have destroyed the window, so the handle is checked before it is
    // used.
    if (::IsWindow(m_hWnd))
        TrackHot(point);
}

void CXTPTabCtrl::OnMouseLeave()
{
    m_tracking = false;
    if (m_hot >= 0) {
        m_hot = -1;
        Invalidate(FALSE);
    }
    Default();
}

void CXTPTabCtrl::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    CXTPBufferDC dc(&paint, client);
    CRect area = client;
    AdjustRect(FALSE, &area);
    const bool bottom = (GetStyle() & TCS_BOTTOM) != 0;
    m_paintManager.SetPosition(bottom ? xtpTabPositionBottom : xtpTabPositionTop);
    m_paintManager.SetImageList(GetImageList());
    // The strip is what the display area leaves over. In a client 300 high with a display area
    // from 24 to 276, tabs on top get 0 to 24 and tabs at the bottom 276 to 300. The min and max
    // keep the strip from turning inside out.
    CRect strip = client;
    if (bottom)
        strip.top = std::min(area.bottom, client.bottom);
    else
        strip.bottom = std::max(area.top, client.top);
    const CXTPTabColorSet& colours = *m_paintManager.GetColorSet();
    CRect below = client;
    if (bottom)
        below.bottom = strip.top;
    else
        below.top = strip.bottom;
    dc.FillSolidRect(&below, colours.m_clrClient);

    if (CFont* font = GetFont())
        dc.SelectObject(font);
    else
        dc.SelectStockObject(DEFAULT_GUI_FONT);
    // A negative count would turn into a huge size, so it is raised to 0.
    std::vector<CXTPTabLayoutItem> items(static_cast<size_t>(std::max(GetItemCount(), 0)));
    for (size_t i = 0; i < items.size(); ++i) {
        WCHAR text[256] = {};
        TCITEMW tab{};
        tab.mask = TCIF_TEXT | TCIF_IMAGE;
        tab.pszText = text;
        // The buffer includes the terminating null, so captions are drawn from at most 255
        // characters.
        tab.cchTextMax = 256;
        if (GetItem(static_cast<int>(i), &tab)) {
            items[i].caption = text;
            items[i].image = tab.iImage;
        }
        GetItemRect(static_cast<int>(i), &items[i].rect);
    }
    m_paintManager.DrawTabStrip(&dc, strip, items, GetCurSel(), m_hot);
}
