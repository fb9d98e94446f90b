// The anchor bookkeeping: registered children, their layout on a new size,
// the holder's size bounds, its size grip and its stored placement.
#include "lumuikit/resize/CXTPResize.h"

#include "resize/ResizeGrip_p.h"
#include "lumuikit/resize/ResizePlacement.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/frame/CAppLink.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Halves round away from zero: 0.5 of a growth of 3 moves a corner by 2, of -3 by -2. Corners with
// equal fractions move by the same amount, so the child's extent between them stays exact.
int Follow(float fraction, int growth)
{
    return static_cast<int>(std::lround(static_cast<double>(fraction) * growth));
}

bool IsTopLevel(HWND hwnd)
{
    return (static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_STYLE)) & WS_CHILD) == 0;
}

}  // namespace

CXTPResize::CXTPResize(CWnd* pWnd, UINT nFlags) : m_pWnd(pWnd), m_nFlags(nFlags) {}

CXTPResize::~CXTPResize() = default;

HWND CXTPResize::Holder() const
{
    return m_pWnd != nullptr ? m_pWnd->GetSafeHwnd() : nullptr;
}

CXTPResize::Item* CXTPResize::FindItem(UINT nID)
{
    for (Item& item : m_items)
        if (item.id == nID)
            return &item;
    return nullptr;
}

CRect CXTPResize::RectInParent(HWND hwnd)
{
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    if (HWND parent = ::GetParent(hwnd)) {
        POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        ::ScreenToClient(parent, &corners[0]);
        ::ScreenToClient(parent, &corners[1]);
        return CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    }
    return CRect(r);
}

void CXTPResize::TakeOrigin(Item& item)
{
    // Taking the offset off makes the origin independent of scrolling: a child seen at y 20 while
    // the offset is -50 is kept as 70, and Size adds the offset of its own moment back.
    item.origin = RectInParent(item.hwnd) - GetLayoutOffset();
    // Before Init the children are where the holder's table put them, at
    // the first size Init will take.
    item.beforeInit = !m_bInitialised;
    // Once initialised, the child's rectangle belongs to the last layout, so it is paired with
    // that size. Before Init there has been no layout, and InitAt replaces this value.
    item.originSize = m_szLast;
}

BOOL CXTPResize::SetResize(UINT nID, const CXTPResizePoint& topLeft, const CXTPResizePoint& bottomRight)
{
    const HWND holder = Holder();
    HWND child = holder != nullptr ? ::GetDlgItem(holder, static_cast<int>(nID)) : nullptr;
    return SetResize(nID, child, topLeft, bottomRight);
}

// A known id keeps its entry, but its window, anchors and origin are all taken anew, so one id
// never has two entries competing in Size.
BOOL CXTPResize::SetResize(UINT nID, HWND hWnd, const CXTPResizePoint& topLeft, const CXTPResizePoint& bottomRight)
{
    if (hWnd == nullptr || !::IsWindow(hWnd) || Holder() == nullptr)
        return FALSE;
    Item* item = FindItem(nID);
    if (item == nullptr) {
        m_items.emplace_back();
        item = &m_items.back();
        item->id = nID;
    }
    item->hwnd = hWnd;
    item->topLeft = topLeft;
    item->bottomRight = bottomRight;
    TakeOrigin(*item);
    return TRUE;
}

BOOL CXTPResize::RemoveResize(UINT nID)
{
    const auto at = std::find_if(m_items.begin(), m_items.end(), [nID](const Item& i) { return i.id == nID; });
    if (at == m_items.end())
        return FALSE;
    m_items.erase(at);
    return TRUE;
}

// The anchors stay; only the rectangle and size they count from are renewed. Without this, the
// next Size would put a child its owner moved back at the place worked out from the old origin.
BOOL CXTPResize::ResetResizePos(UINT nID)
{
    Item* item = FindItem(nID);
    if (item == nullptr || !::IsWindow(item->hwnd))
        return FALSE;
    TakeOrigin(*item);
    return TRUE;
}

CSize CXTPResize::LayoutSize() const
{
    RECT client{};
    if (const HWND holder = Holder())
        ::GetClientRect(holder, &client);
    CSize size(client.right - client.left, client.bottom - client.top);
    // Until Init there is no first size to hold to, so the plain client size is answered; Init
    // itself relies on that. Afterwards, with a first width of 400, a scrolling holder 300 wide is
    // laid out at 400 and one 500 wide at 500, unless the flags fix the width.
    if (m_bInitialised) {
        if ((m_nFlags & xtpResizeNoHorizontal) != 0 || (m_bScrollsBelowFirstSize && size.cx < m_szFirst.cx))
            size.cx = m_szFirst.cx;
        if ((m_nFlags & xtpResizeNoVertical) != 0 || (m_bScrollsBelowFirstSize && size.cy < m_szFirst.cy))
            size.cy = m_szFirst.cy;
    }
    return size;
}

void CXTPResize::Init()
{
    InitAt(LayoutSize());
}

void CXTPResize::InitAt(CSize first)
{
    const HWND holder = Holder();
    if (m_bInitialised || holder == nullptr)
        return;
    m_bInitialised = true;
    m_szFirst = first;
    m_szLast = first;
    // Children registered before Init learn here which size their rectangles belong to; Size would
    // otherwise count the whole holder as growth.
    for (Item& item : m_items) {
        if (item.beforeInit) {
            item.originSize = first;
            item.beforeInit = false;
        }
    }
    if (IsTopLevel(holder)) {
        RECT window{};
        ::GetWindowRect(holder, &window);
        // The minimum is the whole window with its frame, as track sizes are, while the layout
        // sizes are client sizes. It replaces a minimum set before Init. A child holder gets
        // neither this minimum nor a grip.
        if ((m_nFlags & xtpResizeNoMinSize) == 0)
            m_szMin = CSize(window.right - window.left, window.bottom - window.top);
        const DWORD style = static_cast<DWORD>(::GetWindowLongW(holder, GWL_STYLE));
        if ((style & WS_THICKFRAME) != 0 && (m_nFlags & xtpResizeNoSizeGrip) == 0) {
            auto grip = std::make_unique<CXTPResizeGrip>();
            // A grip that could not be created is dropped, and PlaceGrip then has nothing to do.
            if (grip->CreateGrip(holder))
                m_pGrip = std::move(grip);
        }
    }
}

void CXTPResize::PlaceGrip()
{
    if (m_pGrip == nullptr)
        return;
    RECT client{};
    ::GetClientRect(Holder(), &client);
    m_pGrip->Place(client.right, client.bottom);
}

// Sizes that arrive before Init are ignored. Example: a child at left 10, right 60, registered at
// width 200 with x fractions 0 and 0.5, gets right 60 + 30 = 90 at width 260.
void CXTPResize::Size()
{
    if (!m_bInitialised || Holder() == nullptr)
        return;
    const CSize size = LayoutSize();
    const CPoint offset = GetLayoutOffset();
    // Children destroyed by their owners since they were registered go.
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [](const Item& i) { return !::IsWindow(i.hwnd); }),
                  m_items.end());
    for (const Item& item : m_items) {
        // Growth is counted for each child from its own origin size, since children registered or
        // reset later start from another size.
        const int dx = size.cx - item.originSize.cx;
        const int dy = size.cy - item.originSize.cy;
        const CRect r(offset.x + item.origin.left + Follow(item.topLeft.x, dx),
                      offset.y + item.origin.top + Follow(item.topLeft.y, dy),
                      offset.x + item.origin.right + Follow(item.bottomRight.x, dx),
                      offset.y + item.origin.bottom + Follow(item.bottomRight.y, dy));
        // A child already in place is not moved. One squeezed past nothing gets a zero extent, yet
        // its origin is untouched, so it regains its size when the holder grows.
        if (!r.EqualRect(RectInParent(item.hwnd)))
            ::SetWindowPos(item.hwnd, nullptr, r.left, r.top, std::max(0, r.Width()), std::max(0, r.Height()),
                           SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Recorded after the children have moved, so that TakeOrigin pairs a later rectangle with the
    // size it was laid out for.
    m_szLast = size;
    PlaceGrip();
}

// The minimum can only raise what the record already holds, while a set maximum replaces it. Fixed
// axes come last because they override both.
void CXTPResize::FillMinMaxInfo(MINMAXINFO* info) const
{
    if (info == nullptr || !m_bInitialised)
        return;
    RECT window{};
    ::GetWindowRect(Holder(), &window);
    const LONG width = window.right - window.left;
    const LONG height = window.bottom - window.top;
    if (m_szMin.cx > 0)
        info->ptMinTrackSize.x = std::max(info->ptMinTrackSize.x, m_szMin.cx);
    if (m_szMin.cy > 0)
        info->ptMinTrackSize.y = std::max(info->ptMinTrackSize.y, m_szMin.cy);
    if (m_szMax.cx > 0)
        info->ptMaxTrackSize.x = m_szMax.cx;
    if (m_szMax.cy > 0)
        info->ptMaxTrackSize.y = m_szMax.cy;
    // An axis the flags fix keeps the width or height it has now.
    if ((m_nFlags & xtpResizeNoHorizontal) != 0)
        info->ptMinTrackSize.x = info->ptMaxTrackSize.x = width;
    if ((m_nFlags & xtpResizeNoVertical) != 0)
        info->ptMinTrackSize.y = info->ptMaxTrackSize.y = height;
}

void CXTPResize::ClampWindowPos(WINDOWPOS* pos) const
{
    const HWND holder = Holder();
    // With SWP_NOSIZE the record's extents carry no meaning, and a maximized window is left out of
    // the clamp.
    if (pos == nullptr || !m_bInitialised || (pos->flags & SWP_NOSIZE) != 0 || !IsTopLevel(holder) ||
        ::IsZoomed(holder))
        return;
    MINMAXINFO info{};
    // These start values, with a zero minimum, leave ordinary sizes alone on an axis for which the
    // holder's handler sets no bound.
    info.ptMaxTrackSize = POINT{INT_MAX / 2, INT_MAX / 2};
    ::SendMessageW(holder, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // std::clamp needs its lower bound not above its upper one. Here the minimum wins: with
    // minimum 400 and maximum 300, a width of 350 becomes 400.
    pos->cx = std::clamp<int>(pos->cx, info.ptMinTrackSize.x, std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
    pos->cy = std::clamp<int>(pos->cy, info.ptMinTrackSize.y, std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
}

BOOL CXTPResize::SavePlacement(LPCWSTR pszSection)
{
    const HWND holder = Holder();
    CAppLink* app = CAppLink::Get();
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    if (holder == nullptr || app == nullptr || pszSection == nullptr || *pszSection == 0 ||
        !::GetWindowPlacement(holder, &wp))
        return FALSE;
    lumuikit::ResizePlacement placement;
    // The normal rectangle is stored even while the holder is maximized, and a minimized holder is
    // stored as normal, so it does not come back minimized.
    placement.showCmd = ::IsZoomed(holder) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    placement.rect = wp.rcNormalPosition;
    const std::vector<BYTE> bytes = lumuikit::EncodeResizePlacement(placement);
    return app->WriteProfileBinary(pszSection, lumuikit::kPlacementEntry, bytes.data(),
                                   static_cast<UINT>(bytes.size()));
}

BOOL CXTPResize::LoadPlacement(LPCWSTR pszSection)
{
    const HWND holder = Holder();
    CAppLink* app = CAppLink::Get();
    std::vector<BYTE> bytes;
    lumuikit::ResizePlacement placement;
    // Everything is read and decoded before the window is touched, so a failure on the way leaves
    // the holder unmoved.
    if (holder == nullptr || app == nullptr || pszSection == nullptr || *pszSection == 0 ||
        !app->GetProfileBinary(pszSection, lumuikit::kPlacementEntry, bytes) ||
        !lumuikit::DecodeResizePlacement(bytes.data(), bytes.size(), placement))
        return FALSE;
    RECT r = placement.rect;
    // A child's rectangle is relative to its parent, so fitting it to the monitors would make no
    // sense.
    if (IsTopLevel(holder))
        r = lumuikit::BringOntoWorkArea(r, plat::DisplayMonitors());
    ::SetWindowPos(holder, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The normal rectangle is set first, so that it is what the holder returns to from maximized.
    // A hidden holder is not maximized, since ShowWindow would also show it.
    if (placement.showCmd == SW_SHOWMAXIMIZED && ::IsWindowVisible(holder))
        ::ShowWindow(holder, SW_SHOWMAXIMIZED);
    return TRUE;
}

BOOL CXTPResize::AutoLoadPlacement(LPCWSTR pszSection)
{
    if (pszSection == nullptr || *pszSection == 0)
        return FALSE;
    // Remembered before loading, so a first run with nothing stored answers FALSE but still saves
    // on destruction.
    m_strAutoSection = pszSection;
    return LoadPlacement(pszSection);
}

// The window must still exist here, because SavePlacement reads the placement from it. A failed
// save goes unreported.
void CXTPResize::SaveAutoPlacement()
{
    if (!m_strAutoSection.IsEmpty())
        SavePlacement(m_strAutoSection);
}
