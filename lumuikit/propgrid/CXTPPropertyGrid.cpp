// The property grid window: panes (view, help, verbs), the road of every
// notification to the owner, and the whole-tree operations.
//
//   +---------------------------+
//   | view (the rows)           |
//   +---------------------------+  splitter
//   | verbs (links), if any     |
//   | help: caption, description|
//   +---------------------------+
#include "lumuikit/propgrid/CXTPPropertyGrid.h"

#include "lumuikit/image/CXTPImageManager.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceList.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "lumuikit/propgrid/CXTPPropertyGridPaintManager.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "propgrid/PropertyGridLook_p.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>

using namespace lumuikit::propgrid;

// Hosts the row view as a child window and paints the verbs and help panes below it. The view
// object is made on first use, so rows can be added before any window exists; Create later gives
// it its window. Changes to panes and verbs go through RedrawControl, which lays the view out
// again and repaints both windows. Layout, painting and hit testing share HelpRect, VerbsRect and
// the cached verbs height, and events leave as one synchronous message to the owner window.
LUM_IMPLEMENT_DYNAMIC(CXTPPropertyGridVerb, CCmdTarget)
LUM_IMPLEMENT_DYNCREATE(CXTPPropertyGrid, CWnd)

LUM_BEGIN_MESSAGE_MAP(CXTPPropertyGrid, CWnd)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_SIZE()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_WM_DESTROY()
LUM_END_MESSAGE_MAP()

namespace {

// Works from the leaves up: a row's subtree has its final state before the row itself opens or
// closes. Rows without children are skipped.
void ExpandTree(CXTPPropertyGridItems* items, bool expand)
{
    for (int i = 0; i < items->GetCount(); ++i) {
        CXTPPropertyGridItem* item = items->GetAt(i);
        if (!item->HasChilds())
            continue;
        ExpandTree(item->GetChilds(), expand);
        if (expand)
            item->Expand();
        else
            item->Collapse();
    }
}

// The first row under the categories, in order, that the key (a caption
// or an id) finds.
template <typename Key>
CXTPPropertyGridItem* FindUnderCategories(CXTPPropertyGridItems* categories, Key key)
{
    // Each category's child collection is searched, never the category row itself, so a category's
    // own caption or id is not matched here. The first hit in category order wins when keys
    // repeat.
    for (int i = 0; i < categories->GetCount(); ++i)
        if (CXTPPropertyGridItem* found = categories->GetAt(i)->GetChilds()->FindItem(key))
            return found;
    return nullptr;
}

}  // namespace

// ---- verbs ----------------------------------------------------------------------

CXTPPropertyGridVerb* CXTPPropertyGridVerbs::Add(LPCWSTR lpszCaption, UINT nID)
{
    // Each verb is allocated on its own, so the pointer returned here stays valid while the list
    // grows; it ends with RemoveAll or with the list.
    auto verb = std::make_unique<CXTPPropertyGridVerb>();
    verb->m_strCaption = lpszCaption;
    verb->m_nID = nID;
    // Taken before the push, so the index is zero-based and equals the verb's position: the third
    // verb gets 2.
    verb->m_nIndex = GetCount();
    m_verbs.push_back(std::move(verb));
    // The first verb makes its pane appear, so the view has to be laid out again, not just
    // repainted.
    m_pGrid->RedrawControl();
    return m_verbs.back().get();
}

CXTPPropertyGridVerb* CXTPPropertyGridVerbs::GetAt(int nIndex) const
{
    // An index out of range gives null, which OnVerbClick relies on.
    return nIndex >= 0 && nIndex < GetCount() ? m_verbs[static_cast<size_t>(nIndex)].get() : nullptr;
}

CXTPPropertyGridVerb* CXTPPropertyGridVerbs::Find(UINT nID) const
{
    for (const auto& verb : m_verbs)
        if (verb->m_nID == nID)
            return verb.get();
    return nullptr;
}

void CXTPPropertyGridVerbs::RemoveAll()
{
    // Destroys the verbs, so pointers obtained from Add, GetAt or Find must not be used
    // afterwards.
    m_verbs.clear();
    m_pGrid->RedrawControl();
}

// ---- construction -------------------------------------------------------------

CXTPPropertyGrid::CXTPPropertyGrid()
    : m_pInplaceEdit(new CXTPPropertyGridInplaceEdit), m_pInplaceList(new CXTPPropertyGridInplaceList),
      m_pVerbs(std::make_unique<CXTPPropertyGridVerbs>(this)), m_pImageManager(std::make_unique<CXTPImageManager>()),
      m_pPaintManager(std::make_unique<CXTPPropertyGridPaintManager>(this)),
      m_captionMetrics(DefaultMetrics(false)), m_valueMetrics(DefaultMetrics(true))
{
}

CXTPPropertyGrid::~CXTPPropertyGrid()
{
    // The window is closed while the view, the in-place controls and the fonts still exist,
    // because OnDestroy uses the drop-down list.
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
    // The rows go first: they look at the in-place controls as they leave.
    delete m_pView;
    m_pView = nullptr;
    delete m_pInplaceEdit;
    delete m_pInplaceList;
}

BOOL CXTPPropertyGrid::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwListStyle)
{
    // WS_CLIPCHILDREN keeps the grid's own painting off the view, which covers most of it.
    if (!CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN, rect, pParentWnd, nID))
        return FALSE;
    CXTPPropertyGridView& view = GetGridView();
    // The view object may be older than the grid's window, but its own window is made here, once
    // the parent exists.
    if (view.GetSafeHwnd() == nullptr) {
        DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | dwListStyle;
        // Cleared even when the caller asks for them: the list box must neither keep strings nor
        // sort, since the view decides the order of the rows.
        style &= ~static_cast<DWORD>(LBS_HASSTRINGS | LBS_SORT);
        // The one-pixel size is a placeholder; Reposition below gives the view its real rectangle.
        if (!view.Create(style, CRect(0, 0, 1, 1), this, 0))
            return FALSE;
        view.SetFont(GetNormalFont(), FALSE);
        view.SetItemHeight(0, static_cast<UINT>(view.GetRowHeight()));
        // Captions, values and buttons tell their tooltips (OnToolHitTest).
        view.EnableToolTips(TRUE);
        // Fills the new list box from rows that may have been added before it had a window.
        view.Refresh();
    }
    CRect client;
    GetClientRect(&client);
    Reposition(client.Width(), client.Height());
    return TRUE;
}

BOOL CXTPPropertyGrid::PreCreateWindow(CREATESTRUCTW& cs) { return CWnd::PreCreateWindow(cs); }

CXTPPropertyGridView* CXTPPropertyGrid::CreateView() { return new CXTPPropertyGridView(this); }

// Creates the view at the first call, so it always returns a usable object, though perhaps one
// without a window. CreateView is virtual to the extent the class declares it so, and the grid
// deletes what it returns.
CXTPPropertyGridView& CXTPPropertyGrid::GetGridView()
{
    if (m_pView == nullptr) {
        m_pView = CreateView();
        // The row height follows the font.
        CDC* dc = CDC::FromHandle(::GetDC(nullptr));
        // The font is selected into the screen DC just to be measured; the old one goes back
        // before the DC is released.
        CFont* old = dc->SelectObject(GetNormalFont());
        TEXTMETRICW metrics{};
        dc->GetTextMetrics(&metrics);
        dc->SelectObject(old);
        ::ReleaseDC(nullptr, dc->GetSafeHdc());
        // Never less than 16 pixels, however small the font's height plus padding turns out.
        m_pView->m_nRowHeight = std::max(16, static_cast<int>(metrics.tmHeight) + kRowPadding);
    }
    return *m_pView;
}

void CXTPPropertyGrid::OnDestroy()
{
    // The list lets go of its row before its window is destroyed. The C++ object stays until the
    // grid's destructor.
    m_pInplaceList->DestroyItem();
    if (m_pInplaceList->GetSafeHwnd() != nullptr)
        m_pInplaceList->DestroyWindow();
    Default();
}

// ---- notifications --------------------------------------------------------------

LRESULT CXTPPropertyGrid::SendNotifyMessageW(WPARAM wParam, LPARAM lParam)
{
    // Without a window or an owner nothing is sent and the answer is 0. Otherwise the call waits
    // for the owner and returns its result, so the owner's handler runs in the middle of the
    // grid's operation.
    if (GetSafeHwnd() == nullptr)
        return 0;
    CWnd* owner = GetOwner();
    return owner != nullptr ? owner->SendMessage(XTPWM_PROPERTYGRID_NOTIFY, wParam, lParam) : 0;
}

void CXTPPropertyGrid::OnSelectionChanged(CXTPPropertyGridItem* pItem)
{
    // The help pane shows the selected row's texts, so it is marked for repainting before the
    // owner hears of the change; the rest of the grid is left alone.
    if (GetSafeHwnd() != nullptr && m_bHelpVisible) {
        CRect help = HelpRect();
        InvalidateRect(&help, FALSE);
    }
    SendNotifyMessageW(XTP_PGN_SELECTION_CHANGED, reinterpret_cast<LPARAM>(pItem));
}

void CXTPPropertyGrid::OnVerbClick(int nIndex, CPoint)
{
    if (CXTPPropertyGridVerb* verb = m_pVerbs->GetAt(nIndex))
        SendNotifyMessageW(XTP_PGN_VERB_CLICK, reinterpret_cast<LPARAM>(verb));
}

// Tests from the most specific part to the least: a verb's link lies inside the verbs pane, so it
// has to be tried first. What no pane claims counts as the view. A point outside the client area
// is an error.
int CXTPPropertyGrid::HitTest(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point))
        return xtpGridHitError;
    // These rectangles are the ones DrawVerbs stored at the last paint.
    for (int i = 0; i < m_pVerbs->GetCount(); ++i)
        if (m_pVerbs->GetAt(i)->m_rcPart.PtInRect(point))
            return xtpGridHitFirstVerb + i;
    if (VerbsRect().PtInRect(point))
        return xtpGridHitVerbsPane;
    CRect help = HelpRect();
    if (help.PtInRect(point))
        return xtpGridHitHelpPane;
    if (m_bHelpVisible && point.y >= help.top - kSplitter && point.y < help.top)
        return xtpGridHitHelpSplitter;
    return xtpGridHitView;
}

// ---- rows -----------------------------------------------------------------------

CXTPPropertyGridItem* CXTPPropertyGrid::AddCategory(const CString& strCaption, CXTPPropertyGridItem* pCategory)
{
    return GetGridView().AddCategory(strCaption, pCategory);
}

CXTPPropertyGridItem* CXTPPropertyGrid::InsertCategory(int nIndex, const CString& strCaption,
                                                       CXTPPropertyGridItem* pCategory)
{
    return GetGridView().InsertCategory(nIndex, strCaption, pCategory);
}

CXTPPropertyGridItems* CXTPPropertyGrid::GetCategories() { return GetGridView().GetCategories(); }

CXTPPropertyGridItem* CXTPPropertyGrid::FindItem(LPCWSTR lpszCaption) { return FindUnderCategories(GetCategories(), lpszCaption); }

CXTPPropertyGridItem* CXTPPropertyGrid::FindItem(UINT nID) { return FindUnderCategories(GetCategories(), nID); }

CXTPPropertyGridItem* CXTPPropertyGrid::GetItem(int nIndex) { return GetGridView().GetItem(nIndex); }

int CXTPPropertyGrid::GetCount() { return GetGridView().GetCount(); }

CXTPPropertyGridItem* CXTPPropertyGrid::GetSelectedItem() { return GetGridView().GetSelectedItem(); }

void CXTPPropertyGrid::ExpandAll() { ExpandTree(GetCategories(), true); }

void CXTPPropertyGrid::CollapseAll() { ExpandTree(GetCategories(), false); }

void CXTPPropertyGrid::SetPropertySort(XTPPropertyGridSortOrder sort) { GetGridView().SetPropertySort(sort); }

XTPPropertyGridSortOrder CXTPPropertyGrid::GetPropertySort() { return GetGridView().GetPropertySort(); }

void CXTPPropertyGrid::ResetContent() { GetGridView().ResetContent(); }

void CXTPPropertyGrid::Refresh() { GetGridView().Refresh(); }

// Harmless before the window exists: the settings are kept and take effect when Create lays the
// grid out.
void CXTPPropertyGrid::RedrawControl()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    Reposition(client.Width(), client.Height());
    Invalidate(FALSE);
    // The view is a window of its own and needs its own invalidation.
    if (m_pView != nullptr && m_pView->GetSafeHwnd() != nullptr)
        m_pView->Invalidate(FALSE);
}

// ---- panes ----------------------------------------------------------------------

void CXTPPropertyGrid::ShowHelp(BOOL bShow)
{
    m_bHelpVisible = bShow;
    RedrawControl();
}

void CXTPPropertyGrid::SetHelpHeight(int nHeight)
{
    // A negative height becomes 0; the pane then has no height, but the splitter still takes its
    // space while help is shown.
    m_nHelpHeight = std::max(0, nHeight);
    RedrawControl();
}

// Made at the first call and kept. The grid owns the font, so callers must not delete it or use it
// after the grid is gone.
CFont* CXTPPropertyGrid::GetNormalFont()
{
    if (m_pNormalFont == nullptr) {
        m_pNormalFont = std::make_unique<CFont>();
        m_pNormalFont->CreateFont(kFontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"DejaVu Sans");
    }
    return m_pNormalFont.get();
}

CFont* CXTPPropertyGrid::GetBoldFont()
{
    if (m_pBoldFont == nullptr) {
        m_pBoldFont = std::make_unique<CFont>();
        m_pBoldFont->CreateFont(kFontHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"DejaVu Sans");
    }
    return m_pBoldFont.get();
}

CRect CXTPPropertyGrid::HelpRect() const
{
    CRect client;
    GetClientRect(&client);
    // Hidden help is an empty rectangle on the client's bottom edge: no point hits it, and its top
    // still serves as the base for the panes above.
    if (!m_bHelpVisible)
        return CRect(client.left, client.bottom, client.right, client.bottom);
    // In a client 300 high, a help height of 60 gives 240 to 300; a height of 400 is cut to the
    // whole client.
    return CRect(client.left, std::max(client.top, client.bottom - m_nHelpHeight), client.right, client.bottom);
}

CRect CXTPPropertyGrid::VerbsRect() const
{
    CRect help = HelpRect();
    // Stacked upwards from the help pane. When space runs out, the part above the client is cut: a
    // top of -10 with a height of 20 leaves 0 to 10. With no verbs the rectangle is empty.
    int top = help.top - (m_bHelpVisible ? kSplitter : 0) - m_nVerbsHeight;
    return CRect(help.left, std::max(0, top), help.right, std::max(0, top + m_nVerbsHeight));
}

void CXTPPropertyGrid::Reposition(int cx, int cy)
{
    if (m_pView == nullptr || m_pView->GetSafeHwnd() == nullptr)
        return;
    // This cached height feeds VerbsRect, OnPaint and HitTest, so a change in the verbs reaches
    // them only after a Reposition.
    m_nVerbsHeight = m_pVerbs->IsEmpty() ? 0 : m_pView->GetRowHeight() + 6;
    CRect help = HelpRect();
    int bottom = help.top - (m_bHelpVisible ? kSplitter : 0) - m_nVerbsHeight;
    // Held between 0 and the client height, so a grid too small for its panes gives the view no
    // height instead of a negative one.
    bottom = std::max(0, std::min(bottom, cy));
    // A framed grid keeps its frame's pixel clear of the view.
    const int inset = m_nBorderStyle != 0 ? 1 : 0;
    // Framed, with cx = 200 and bottom = 150, the view starts at (1, 1) and is 198 by 149, ending
    // exactly at 150.
    m_pView->SetWindowPos(nullptr, inset, inset, std::max(0, cx - 2 * inset), std::max(0, bottom - inset),
                          SWP_NOZORDER | SWP_NOACTIVATE);
}

void CXTPPropertyGrid::SetBorderStyle(int nStyle)
{
    m_nBorderStyle = nStyle;
    RedrawControl();
}

void CXTPPropertyGrid::OnSize(UINT, int cx, int cy) { Reposition(cx, cy); }

// Claims the erase as done, which avoids flicker; OnPaint fills what the view does not cover.
BOOL CXTPPropertyGrid::OnEraseBkgnd(CDC*) { return TRUE; }

// The grid window takes no keys itself and hands the focus on to the view.
void CXTPPropertyGrid::OnSetFocus(CWnd*)
{
    if (m_pView != nullptr && m_pView->GetSafeHwnd() != nullptr)
        m_pView->SetFocus();
}

void CXTPPropertyGrid::OnLButtonDown(UINT, CPoint point)
{
    int hit = HitTest(point);
    // Relies on the verb codes being the highest ones HitTest returns.
    if (hit >= xtpGridHitFirstVerb)
        OnVerbClick(hit - xtpGridHitFirstVerb, point);
}

void CXTPPropertyGrid::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // Without a view window the whole client is filled; otherwise the fill starts at the view's
    // bottom edge, taken from its actual position.
    CRect below = client;
    if (m_pView != nullptr && m_pView->GetSafeHwnd() != nullptr) {
        CRect view;
        m_pView->GetWindowRect(&view);
        ScreenToClient(&view);
        below.top = view.bottom;
    }
    dc.FillSolidRect(&below, kFace);
    if (m_nVerbsHeight > 0)
        DrawVerbs(dc, VerbsRect());
    if (m_bHelpVisible)
        DrawHelp(dc, HelpRect());
    // Drawn last, since the fill and the panes also reach the outermost pixels.
    if (m_nBorderStyle != 0)
        dc.Draw3dRect(&client, kFaceDark, kFaceDark);
}

void CXTPPropertyGrid::DrawHelp(CDC& dc, CRect rc)
{
    dc.Draw3dRect(&rc, kFaceDark, kFaceDark);
    // With no row selected the pane keeps its frame and stays blank.
    CXTPPropertyGridItem* item = m_pView != nullptr ? m_pView->GetSelectedItem() : nullptr;
    if (item == nullptr)
        return;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kText);
    CFont* old = dc.SelectObject(GetBoldFont());
    // With rows 20 high the caption runs from 3 to 19 below the pane's top and the description
    // starts at 20.
    CRect caption(rc.left + 6, rc.top + 3, rc.right - 6, rc.top + 3 + m_pView->GetRowHeight() - 4);
    // DT_NOPREFIX shows an ampersand in the text as it is instead of underlining the next letter.
    dc.DrawText(item->GetCaption(), &caption, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    dc.SelectObject(GetNormalFont());
    CRect description(rc.left + 6, caption.bottom + 1, rc.right - 6, rc.bottom - 3);
    dc.DrawText(item->GetDescription(), &description, DT_WORDBREAK | DT_NOPREFIX);
    // The fonts belong to the grid, so the DC gets its old one back before it ends.
    dc.SelectObject(old);
}

void CXTPPropertyGrid::DrawVerbs(CDC& dc, CRect rc)
{
    dc.Draw3dRect(&rc, kFaceDark, kFaceDark);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kVerbText);
    CFont* old = dc.SelectObject(GetNormalFont());
    int x = rc.left + 6;
    for (int i = 0; i < m_pVerbs->GetCount(); ++i) {
        CXTPPropertyGridVerb* verb = m_pVerbs->GetAt(i);
        CSize extent = dc.GetTextExtent(verb->m_strCaption);
        // Painting also records where each link lies, and HitTest reads it back. From a pane at x
        // = 0, captions 40 and 30 wide cover 6 to 46 and 58 to 88.
        verb->m_rcPart = CRect(x, rc.top + 3, x + extent.cx, rc.top + 3 + extent.cy);
        dc.TextOut(x, verb->m_rcPart.top, verb->m_strCaption);
        // The underline is a filled strip one pixel high just below the stored rectangle, so it is
        // not part of the clickable area.
        dc.FillSolidRect(x, verb->m_rcPart.bottom, extent.cx, 1, kVerbText);
        x += extent.cx + 12;
    }
    dc.SelectObject(old);
}
