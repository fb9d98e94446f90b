// The status bar: its panes, their layout along the bar, painting, the
// message line, the idle update of the panes and the double click.
#include "lumuikit/commandbars/CXTPStatusBar.h"

#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/object/CCmdUI.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <algorithm>

LUM_IMPLEMENT_DYNAMIC(CXTPStatusBar, CControlBar)

namespace {

// The look: a face ground, panes framed in the darker face, black text.
constexpr COLORREF kGround = RGB(231, 231, 231);
constexpr COLORREF kPaneFrame = RGB(206, 206, 206);
constexpr COLORREF kPopoutLight = RGB(255, 255, 255);
constexpr int kTextPadding = 4;  // each side of a pane's text
constexpr int kPaneGap = 2;      // between panes, and at the bar's ends
// CalcFixedLayout adds this to the bar's height and LayoutPanes takes it off again, so both must
// use the same value.
constexpr int kBarPadding = 3;   // above and below the panes

struct IndicatorText {
    UINT id;
    const char16_t* text;
};

// What the indicators show when the application's table names them not.
constexpr IndicatorText kIndicatorTexts[] = {
    {ID_INDICATOR_EXT, u"EXT"},  {ID_INDICATOR_CAPS, u"CAP"}, {ID_INDICATOR_NUM, u"NUM"},
    {ID_INDICATOR_SCRL, u"SCRL"}, {ID_INDICATOR_OVR, u"OVR"}, {ID_INDICATOR_REC, u"REC"},
};

// A string resource with the indicator's id wins over the built-in table, which lets an
// application rename or translate it. A separator is not looked up, and an id found in neither
// place gives an empty text.
CString IndicatorDefaultText(UINT id)
{
    CString text;
    if (id != ID_SEPARATOR && text.LoadString(id))
        return text;
    for (const IndicatorText& row : kIndicatorTexts)
        if (row.id == id)
            return CString(row.text);
    return CString();
}

// The lock key an indicator follows, 0 for none.
int LockKeyOf(UINT id)
{
    switch (id) {
    case ID_INDICATOR_CAPS:
        return VK_CAPITAL;
    case ID_INDICATOR_NUM:
        return VK_NUMLOCK;
    case ID_INDICATOR_SCRL:
        return VK_SCROLL;
    default:
        return 0;
    }
}

// A pane's item while its update handler decides its state.
class CStatusCmdUI : public CCmdUI {
public:
    // Set by OnUpdateCmdUI before each DoUpdate; the overrides below use it without a null test.
    CXTPStatusBarPane* pane = nullptr;
    void Enable(BOOL bOn) override
    {
        // Records that a handler has decided the state; OnUpdateCmdUI clears the flag again for
        // each pane.
        m_bEnableChanged = TRUE;
        pane->SetEnabled(bOn);
    }
    void SetCheck(int nCheck) override
    {
        // A checked item is shown as a raised pane. Any nonzero check counts, and the other style
        // bits are kept.
        pane->SetStyle(nCheck != 0 ? (pane->GetStyle() | SBPS_POPOUT) : (pane->GetStyle() & ~SBPS_POPOUT));
    }
    void SetText(const char16_t* lpszText) override { pane->SetText(lpszText); }
};

}  // namespace

// The text messages are answered from pane 0, so setting the window's text sets the message line.
LUM_BEGIN_MESSAGE_MAP(CXTPStatusBar, CControlBar)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_SIZE()
    LUM_ON_WM_LBUTTONDBLCLK()
    LUM_ON_MESSAGE(WM_SETTEXT, OnSetText)
    LUM_ON_MESSAGE(WM_GETTEXT, OnGetText)
    LUM_ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
    LUM_ON_MESSAGE(WM_SETFONT, OnSetFont)
    LUM_ON_MESSAGE(WM_GETFONT, OnGetFont)
LUM_END_MESSAGE_MAP()

CXTPStatusBar::CXTPStatusBar() = default;

CXTPStatusBar::~CXTPStatusBar()
{
    RemoveAll();
}

BOOL CXTPStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // A bar that already has a window is refused, as is a missing parent.
    if (pParentWnd == nullptr || GetSafeHwnd() != nullptr)
        return FALSE;
    if ((dwStyle & CBRS_ALIGN_ANY) == 0)
        dwStyle |= CBRS_ALIGN_BOTTOM;
    // WS_CLIPCHILDREN keeps OnPaint, which fills the whole client area, from drawing over windows
    // placed in panes.
    if (!CreateBar(dwStyle | WS_CLIPCHILDREN, pParentWnd, nID, CRect(0, 0, 0, 0)))
        return FALSE;
    // The window's own clipping styles come from the caller's style too.
    ModifyStyle(0, dwStyle & (WS_CLIPCHILDREN | WS_CLIPSIBLINGS));
    // Must follow the creation: without a window CalcFixedLayout cannot measure the font and falls
    // back to a fixed text height.
    m_sizeDefault = CalcFixedLayout(FALSE, TRUE);
    return TRUE;
}

BOOL CXTPStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    // Checked before the old panes are dropped, so a bad call changes nothing. A null array with a
    // count of 0 is allowed and empties the bar.
    if (nIDCount < 0 || (lpIDArray == nullptr && nIDCount > 0))
        return FALSE;
    RemoveAll();
    for (int i = 0; i < nIDCount; ++i) {
        auto pane = std::make_unique<CXTPStatusBarPane>();
        // The fields are set directly, not through the pane's setters, so the layout is done once
        // after the loop.
        pane->m_pStatusBar = this;
        pane->m_nID = lpIDArray[i];
        pane->m_strText = IndicatorDefaultText(lpIDArray[i]);
        // A leading separator becomes the message line: it takes the free width and has no frame.
        // Separators further on get no special style here.
        if (i == 0 && lpIDArray[i] == ID_SEPARATOR)
            pane->m_nStyle = SBPS_STRETCH | SBPS_NOBORDERS;
        m_panes.push_back(std::move(pane));
    }
    RecalcPanes();
    return TRUE;
}

// Refuses an id that is already present, because lookups by id find only the first pane;
// separators may repeat. The bar owns the pane, and the returned pointer is good until the pane is
// removed.
CXTPStatusBarPane* CXTPStatusBar::AddIndicator(UINT nID, int nIndex)
{
    if (nID != ID_SEPARATOR && FindPane(nID) != nullptr)
        return nullptr;
    auto pane = std::make_unique<CXTPStatusBarPane>();
    pane->m_pStatusBar = this;
    pane->m_nID = nID;
    pane->m_strText = IndicatorDefaultText(nID);
    // Taken before the move empties the unique_ptr. The pane itself stays where it is when the
    // vector grows, so the pointer remains good.
    CXTPStatusBarPane* added = pane.get();
    // A negative index or one past the count appends; an index equal to the count inserts at the
    // end, with the same result.
    if (nIndex < 0 || nIndex > GetPaneCount())
        m_panes.push_back(std::move(pane));
    else
        m_panes.insert(m_panes.begin() + nIndex, std::move(pane));
    RecalcPanes();
    return added;
}

BOOL CXTPStatusBar::RemoveIndicator(UINT nID)
{
    const int index = CommandToIndex(nID);
    if (index < 0)
        return FALSE;
    // Detached before it is destroyed, as in RemoveAll, so the pane no longer refers to the bar
    // while it goes away.
    m_panes[static_cast<size_t>(index)]->m_pStatusBar = nullptr;
    m_panes.erase(m_panes.begin() + index);
    RecalcPanes();
    return TRUE;
}

// Neither lays out nor repaints, which lets the destructor use it too; SetIndicators calls
// RecalcPanes itself afterwards.
void CXTPStatusBar::RemoveAll()
{
    for (auto& pane : m_panes)
        pane->m_pStatusBar = nullptr;
    m_panes.clear();
}

// The one range check behind the index-based methods: a bad index gives null, and they turn that
// into FALSE, 0 or an empty text.
CXTPStatusBarPane* CXTPStatusBar::GetPane(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPaneCount() ? m_panes[static_cast<size_t>(nIndex)].get() : nullptr;
}

CXTPStatusBarPane* CXTPStatusBar::FindPane(UINT nID) const
{
    // An unknown id gives -1, which GetPane turns into null.
    return GetPane(CommandToIndex(nID));
}

int CXTPStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetPaneCount(); ++i)
        if (m_panes[static_cast<size_t>(i)]->m_nID == nIDFind)
            return i;
    return -1;
}

UINT CXTPStatusBar::GetItemID(int nIndex) const
{
    const CXTPStatusBarPane* pane = GetPane(nIndex);
    return pane != nullptr ? pane->m_nID : 0;
}

// Gives the client rectangle from the last layout. For a hidden pane it fails and leaves lpRect as
// it was.
BOOL CXTPStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    const CXTPStatusBarPane* pane = GetPane(nIndex);
    if (pane == nullptr || lpRect == nullptr || !pane->m_bVisible)
        return FALSE;
    *lpRect = pane->m_rcPane;
    return TRUE;
}

int CXTPStatusBar::HitTest(CPoint point) const
{
    for (int i = 0; i < GetPaneCount(); ++i) {
        const CXTPStatusBarPane& pane = *m_panes[static_cast<size_t>(i)];
        // PtInRect leaves out the right and bottom edges, and the gaps between panes belong to
        // none, so such points give -1.
        if (pane.m_bVisible && CRect(pane.m_rcPane).PtInRect(point))
            return i;
    }
    return -1;
}

BOOL CXTPStatusBar::SetPaneText(int nIndex, LPCWSTR lpszNewText, BOOL bUpdate)
{
    CXTPStatusBarPane* pane = GetPane(nIndex);
    if (pane == nullptr)
        return FALSE;
    pane->SetText(lpszNewText);
    if (bUpdate)
        pane->Redraw();
    return TRUE;
}

CString CXTPStatusBar::GetPaneText(int nIndex) const
{
    const CXTPStatusBarPane* pane = GetPane(nIndex);
    return pane != nullptr ? pane->m_strText : CString();
}

BOOL CXTPStatusBar::SetPaneWidth(int nIndex, int cxWidth)
{
    CXTPStatusBarPane* pane = GetPane(nIndex);
    if (pane == nullptr)
        return FALSE;
    pane->SetWidth(cxWidth);
    return TRUE;
}

void CXTPStatusBar::EnablePane(int nIndex, BOOL bEnable)
{
    if (CXTPStatusBarPane* pane = GetPane(nIndex)) {
        pane->SetEnabled(bEnable);
        pane->Redraw();
    }
}

BOOL CXTPStatusBar::IsPaneEnabled(int nIndex) const
{
    const CXTPStatusBarPane* pane = GetPane(nIndex);
    return pane != nullptr ? pane->IsEnabled() : FALSE;
}

HFONT CXTPStatusBar::PaneFont() const
{
    // Without a font from WM_SETFONT the stock GUI font is used for measuring and painting alike;
    // both must use the same one or texts would not fit their panes.
    return m_hFont != nullptr ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

int CXTPStatusBar::MeasureText(const CString& text) const
{
    // Measuring needs the window's device context. RecalcPanes does not run without a window
    // either, so this 0 does not reach a layout through it.
    if (GetSafeHwnd() == nullptr)
        return 0;
    CClientDC dc(const_cast<CXTPStatusBar*>(this));
    dc.SelectObject(PaneFont());
    return text.IsEmpty() ? 0 : dc.GetTextExtent(text).cx;
}

CSize CXTPStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // Stands in until there is a window to measure with: 13 + 2 * (3 + 2) gives a bar 23 high.
    int textHeight = 13;
    if (GetSafeHwnd() != nullptr) {
        CClientDC dc(this);
        dc.SelectObject(PaneFont());
        textHeight = dc.GetTextExtent(u"Hg", 2).cy;
    }
    // 32767 is the MFC convention for a bar that takes all the length it is offered. The 2 added
    // to the padding leaves room inside the pane for its frame.
    return CSize(bStretch ? 32767 : 0, textHeight + 2 * (kBarPadding + 2));
}

void CXTPStatusBar::LayoutPanes()
{
    CRect client;
    GetClientRect(&client);
    // Fixed panes first; what is left goes to the stretching ones.
    int fixed = kPaneGap;
    // The sum starts with the gap at the left end, and each visible pane adds the one to its
    // right. One stretching pane with fixed ones of 50 and 60 gives 2 + 2 + 52 + 62 = 118; in a
    // client width of 400 that leaves 282 to stretch.
    int stretching = 0;
    std::vector<int> widths(m_panes.size(), 0);
    for (size_t i = 0; i < m_panes.size(); ++i) {
        const CXTPStatusBarPane& pane = *m_panes[i];
        if (!pane.m_bVisible)
            continue;
        if ((pane.m_nStyle & SBPS_STRETCH) != 0) {
            ++stretching;
        } else {
            // A set width is used as it stands; only a width measured from the text gets padding.
            widths[i] = pane.m_nWidth > 0 ? pane.m_nWidth : MeasureText(pane.m_strText) + 2 * kTextPadding;
            fixed += widths[i];
        }
        fixed += kPaneGap;
    }
    // In a bar too narrow for its fixed panes this is 0: the stretching panes shrink to nothing
    // and the fixed ones run past the right edge.
    const int left = std::max(0, static_cast<int>(client.Width()) - fixed);
    int share = stretching > 0 ? left / stretching : 0;
    // The pixels that do not divide evenly go one each to the first stretching panes, so the row
    // ends exactly at the edge: 101 over three panes gives 34, 34 and 33.
    int remainder = stretching > 0 ? left % stretching : 0;
    int x = kPaneGap;
    for (size_t i = 0; i < m_panes.size(); ++i) {
        CXTPStatusBarPane& pane = *m_panes[i];
        if (!pane.m_bVisible) {
            // An empty rectangle, so that no old position remains for a pane that is not shown.
            pane.m_rcPane = RECT{};
        } else {
            int width = widths[i];
            if ((pane.m_nStyle & SBPS_STRETCH) != 0) {
                width = share + (remainder > 0 ? 1 : 0);
                remainder = std::max(0, remainder - 1);
            }
            pane.m_rcPane = RECT{x, kBarPadding, x + width, client.bottom - kBarPadding};
            x += width + kPaneGap;
        }
        if (pane.m_pChild != nullptr && pane.m_pChild->GetSafeHwnd() != nullptr) {
            const RECT& r = pane.m_rcPane;
            // One pixel on each side keeps the pane's painted frame visible around its window. The
            // sizes below are held at 0 or more, since a hidden or squeezed pane would otherwise
            // give a negative one.
            const int inset = (pane.m_nStyle & SBPS_NOBORDERS) != 0 ? 0 : 1;
            ::SetWindowPos(pane.m_pChild->GetSafeHwnd(), nullptr, r.left + inset, r.top + inset,
                           std::max(0, static_cast<int>(r.right - r.left) - 2 * inset),
                           std::max(0, static_cast<int>(r.bottom - r.top) - 2 * inset),
                           SWP_NOZORDER | SWP_NOACTIVATE | (pane.m_bVisible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        }
    }
}

void CXTPStatusBar::RecalcPanes()
{
    // Moving pane windows can send messages that lead back here; the flag makes such a nested call
    // return instead of starting a second layout within the first.
    if (GetSafeHwnd() == nullptr || m_bLayingOut)
        return;
    m_bLayingOut = true;
    LayoutPanes();
    m_bLayingOut = false;
    Invalidate(TRUE);
}

void CXTPStatusBar::OnPaneChanged(CXTPStatusBarPane* pPane, bool bLayout)
{
    if (GetSafeHwnd() == nullptr)
        return;
    // A change that affects widths moves the neighbours too, so everything is laid out and
    // repainted; otherwise the pane's own rectangle is enough.
    if (bLayout)
        RecalcPanes();
    else
        InvalidateRect(&pPane->m_rcPane, TRUE);
}

void CXTPStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    // The stretching panes depend on the client width, so each new size needs a new layout.
    RecalcPanes();
}

void CXTPStatusBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kGround);
    dc.SelectObject(PaneFont());
    dc.SetBkMode(TRANSPARENT);
    for (const auto& pane : m_panes) {
        if (!pane->m_bVisible)
            continue;
        const CRect r(pane->m_rcPane);
        // The raised look is tested first, so a checked pane shows its edge even when it has
        // SBPS_NOBORDERS.
        if ((pane->m_nStyle & SBPS_POPOUT) != 0)
            dc.Draw3dRect(&r, kPopoutLight, kPaneFrame);
        else if ((pane->m_nStyle & SBPS_NOBORDERS) == 0)
            dc.Draw3dRect(&r, kPaneFrame, kPaneFrame);
        // A disabled pane shows no text; a pane with a window shows it.
        if (!pane->IsEnabled() || pane->m_strText.IsEmpty() ||
            (pane->m_pChild != nullptr && pane->m_pChild->GetSafeHwnd() != nullptr))
            continue;
        CRect text(r.left + kTextPadding, r.top, r.right - kTextPadding, r.bottom);
        dc.SetTextColor(pane->m_clrText);
        // DT_NOPREFIX shows an ampersand as it is, and a text too long for its pane ends in an
        // ellipsis.
        dc.DrawText(pane->m_strText, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
}

void CXTPStatusBar::OnLButtonDblClk(UINT, CPoint point)
{
    const int index = HitTest(point);
    CWnd* owner = GetOwner() != nullptr ? GetOwner() : GetParent();
    // A double click in a gap or at the bar's ends sends nothing.
    if (index < 0 || owner == nullptr)
        return;
    // The structure lives on the stack. SendMessage returns only after the handler has, so the
    // pointer holds during the call, but a handler must copy what it wants to keep. The point is
    // in the bar's client coordinates.
    NMXTPSTATUSBARCLICK click{};
    click.hdr.hwndFrom = m_hWnd;
    click.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    click.hdr.code = static_cast<UINT>(NM_DBLCLK);
    click.nIndex = index;
    click.nID = GetItemID(index);
    click.pt = point;
    owner->SendMessage(WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
}

void CXTPStatusBar::ApplyPaneText(CXTPStatusBarPane* pane, LPCWSTR text)
{
    pane->SetText(text);
    pane->Redraw();
}

LRESULT CXTPStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    // The message line is pane 0.
    if (CXTPStatusBarPane* pane = GetPane(0))
        ApplyPaneText(pane, reinterpret_cast<LPCWSTR>(lParam));
    // Also TRUE for a bar without panes, where the text is dropped.
    return TRUE;
}

LRESULT CXTPStatusBar::OnGetText(WPARAM wParam, LPARAM lParam)
{
    auto* buffer = reinterpret_cast<LPWSTR>(lParam);
    // wParam is wider than int, so it is limited before the cast; otherwise a huge buffer size
    // could turn negative.
    const int capacity = static_cast<int>(std::min<WPARAM>(wParam, 0x7FFFFFFF));
    if (buffer == nullptr || capacity <= 0)
        return 0;
    const CString text = GetPaneText(0);
    // The capacity includes the terminating null: "Ready" into a buffer of 4 gives "Rea" and the
    // answer 3.
    const int n = std::min(text.GetLength(), capacity - 1);
    std::copy(text.GetString(), text.GetString() + n, buffer);
    buffer[n] = 0;
    return n;
}

LRESULT CXTPStatusBar::OnGetTextLength(WPARAM, LPARAM)
{
    // Without the terminating null, so a caller needs a buffer one character larger to get the
    // whole text.
    return GetPaneText(0).GetLength();
}

LRESULT CXTPStatusBar::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // Only the handle is kept, so the font must outlive its use here. Height and pane widths both
    // depend on it and are worked out again; a nonzero lParam asks for the repaint at once.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    m_sizeDefault = CalcFixedLayout(FALSE, TRUE);
    RecalcPanes();
    if (lParam != 0)
        UpdateWindow();
    return 0;
}

LRESULT CXTPStatusBar::OnGetFont(WPARAM, LPARAM)
{
    // Null while the stock font is in use, as WM_GETFONT defines it for the system default.
    return reinterpret_cast<LRESULT>(m_hFont);
}

// Offers each pane except the separators to the target's update handlers under its own id. The
// handlers' answers come back through CStatusCmdUI, which passes them to the pane.
void CXTPStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    CStatusCmdUI state;
    state.m_pOther = this;
    // The count is taken once, before any handler runs; the null test in the loop covers a handler
    // that removes panes meanwhile.
    state.m_nIndexMax = static_cast<UINT>(GetPaneCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        CXTPStatusBarPane* pane = GetPane(static_cast<int>(state.m_nIndex));
        if (pane == nullptr || pane->m_nID == ID_SEPARATOR)
            continue;
        state.pane = pane;
        state.m_nID = pane->m_nID;
        // One object serves all panes, so the previous pane's answers are cleared first. For the
        // lock keys below, the low bit of GetKeyState is the toggle, which is on while the lock is
        // on.
        state.m_bEnableChanged = FALSE;
        state.m_bContinueRouting = FALSE;
        // A lock indicator follows its key unless its handler decides.
        if (const int key = LockKeyOf(pane->m_nID))
            pane->SetEnabled((::GetKeyState(key) & 1) != 0);
        // Panes without a handler keep their state: never disabled for it.
        state.DoUpdate(pTarget, FALSE);
    }
}
