// The gradient editor's window: its class registration, the press, drag,
// release, right click, double click and keys, and the records it sends.
// Drawing outside a paint goes through a client DC: a drag redraws the
// markers in place and erases only what the moved marker uncovered.
#include "lumide/controls/gradient/CGradientCtrl.h"

#include "lumide/controls/gradient/CGradientCtrlImpl.h"
#include "lumide/controls/gradient/GradientTipText.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/gdi/CGeometry.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/object/AfxThrow.h"
#include "lummfc/window/AfxWin.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstdlib>

using namespace lumide::gradient;

// Turns mouse and key input into changes of the selection and of peg positions, and reports them
// to the parent window. m_selection ties the handlers together: a press sets it through HitTest,
// moves with the left button down shift that peg through DragTo, and the release reports where it
// ended. The gradient keeps its pegs sorted, so moving a peg can change its index, and m_selection
// has to take the index ChangePeg returns. Positions and drawing come from m_impl, which reads the
// gradient and the settings back from this object.
LUM_IMPLEMENT_DYNAMIC(CGradientCtrl, CWnd)

LUM_BEGIN_MESSAGE_MAP(CGradientCtrl, CWnd)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_RBUTTONDOWN()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_LBUTTONDBLCLK()
    LUM_ON_WM_GETDLGCODE()
    LUM_ON_WM_KILLFOCUS()
LUM_END_MESSAGE_MAP()

const char16_t* const CGradientCtrl::kDefaultTipFormat =
    u"&SELPOS\nPosition: &SELPOS Colour: R &R G &G B &B\nColour: R &R G &G B &B\nColour: R &R G &G B &B\n"
    u"Double Click to Add a New Peg";

CGradientCtrl::CGradientCtrl() : m_tipFormat(kDefaultTipFormat)
{
    // Comes first so that the class exists before a window of it is created; if registration
    // throws, no renderer has been made yet.
    RegisterWindowClass();
    m_impl = std::make_unique<CGradientCtrlImpl>(this);
}

CGradientCtrl::~CGradientCtrl()
{
    // The renderer's tips go before the window.
    m_impl.reset();
}

void CGradientCtrl::RegisterWindowClass()
{
    // The lookup makes later calls harmless: once the class is known to this module, nothing is
    // registered and no second brush is made.
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(AfxGetInstanceHandle(), kClassName, &existing))
        return;
    WNDCLASSW wc{};
    // CS_DBLCLKS is what makes Windows send the double click that OnLButtonDblClk handles. The two
    // redraw flags repaint the whole window on a resize, since the layout depends on the client
    // size.
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = CreateSolidBrush(0xFFFFFF);
    wc.lpszClassName = kClassName;
    // A registered class owns its background brush, so the brush is deleted here only when
    // registration failed.
    if (!AfxRegisterClass(&wc)) {
        DeleteObject(wc.hbrBackground);
        AfxThrowResourceException();
    }
}

BOOL CGradientCtrl::Create(const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(WS_EX_CLIENTEDGE, kClassName, u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect,
                    parent, id);
}

void CGradientCtrl::PreSubclassWindow() { CWnd::PreSubclassWindow(); }
BOOL CGradientCtrl::PreTranslateMessage(MSG* pMsg) { return CWnd::PreTranslateMessage(pMsg); }

// Stores any index unchecked, without redrawing or notifying, and returns the former one. Range
// checks are left to the readers, such as SelectedPeg and PegSelected.
int CGradientCtrl::SetSelection(int index)
{
    int previous = m_selection;
    m_selection = index;
    return previous;
}

CPeg CGradientCtrl::SelectedPeg() const
{
    // PegAt is reached only for -3, -2 and 0 to count-1. No selection (-1), the background peg
    // (-4) and an index left over from a longer gradient give the null peg instead of an
    // exception.
    if (m_selection == CGradient::kNoPeg || m_selection < CGradient::kStartPeg || m_selection >= m_gradient.PegCount())
        return m_impl->m_nullPeg;
    return m_gradient.PegAt(m_selection);
}

// Any value other than kSideA means side B. Only the flag changes, so a caller that wants to see
// the result must invalidate the window.
void CGradientCtrl::ShowSide(int side, int show)
{
    (side == kSideA ? m_impl->m_sideA : m_impl->m_sideB) = show;
}

int CGradientCtrl::IsSideShown(int side) const { return side == kSideA ? m_impl->m_sideA : m_impl->m_sideB; }

void CGradientCtrl::EnableTips(BOOL enable)
{
    m_tipsEnabled = enable;
    // The tip window may not exist yet; then the flag alone is kept, and SyncHoverTips makes the
    // window here or after the next paint.
    if (m_impl->HoverTips().GetSafeHwnd())
        m_impl->HoverTips().Activate(enable);
    if (enable && GetSafeHwnd())
        m_impl->SyncHoverTips();
}

// ---- notifications ----

void CGradientCtrl::Notify(UINT code, const CPeg& peg, int index)
{
    HWND parent = ::GetParent(m_hWnd);
    if (!parent)
        return;
    // The record lives on the stack, which is enough because SendMessageW returns only after the
    // parent has handled it. A parent that needs the data later must copy it. NMHDR is the first
    // member, so lParam can be read as a plain NMHDR until the code is known.
    PegNMHDR record{{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), code}, peg, index};
    ::SendMessageW(parent, WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&record));
}

void CGradientCtrl::NotifyChange(UINT code, const CPeg& peg, int index)
{
    Notify(code, peg, index);
    Notify(kChanged, peg, index);
}

void CGradientCtrl::NotifyCreate(float position, COLORREF colour)
{
    HWND parent = ::GetParent(m_hWnd);
    if (!parent)
        return;
    // Same sending as in Notify but with another record type: the receiver must look at the code
    // before it casts lParam.
    PegCreateNMHDR record{{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), kCreatePeg}, position, colour};
    ::SendMessageW(parent, WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&record));
}

// ---- peg operations ----

void CGradientCtrl::DeleteSelectedPeg(BOOL redraw)
{
    if (!PegSelected())
        return;
    // Copied before the deletion, because the removal notification still has to carry the peg.
    const CPeg removed = m_gradient.PegAt(m_selection);
    const int former = m_selection;
    m_gradient.DeletePeg(former);
    // The selection falls to the peg before: deleting peg 2 selects 1, deleting peg 0 selects the
    // start peg (-3). It is set before the notifications, so a parent that asks for the selection
    // while handling them gets the new one.
    m_selection = former > 0 ? former - 1 : CGradient::kStartPeg;
    if (redraw)
        Invalidate();
    Notify(kPegRemoved, removed, former);
    Notify(kSelChange, SelectedPeg(), m_selection);
    Notify(kChanged, m_impl->m_nullPeg, CGradient::kNoPeg);
}

int CGradientCtrl::MoveSelectedPeg(float position, BOOL redraw)
{
    if (!PegSelected())
        return CGradient::kNoPeg;
    // The colour is read from the peg at its old index and kept. The result can be another index:
    // a peg 0 moved past peg 1 becomes peg 1.
    m_selection = m_gradient.ChangePeg(m_selection, m_gradient.PegAt(m_selection).colour, position);
    if (redraw)
        Invalidate();
    return m_selection;
}

// Returns the colour the peg had before. The 0 given when no peg is selected is also the value of
// black, so callers that must tell them apart check the selection first.
COLORREF CGradientCtrl::RecolourSelectedPeg(COLORREF colour, BOOL redraw)
{
    if (!PegSelected())
        return 0;
    const CPeg peg = m_gradient.PegAt(m_selection);
    m_selection = m_gradient.ChangePeg(m_selection, colour, peg.position);
    if (redraw)
        Invalidate();
    return peg.colour;
}

// ---- painting ----

void CGradientCtrl::OnPaint()
{
    {
        // The inner block ends the paint before the tips are brought in line. Syncing after each
        // paint lets the tip rectangles follow resizes and peg changes that invalidated the
        // window.
        CPaintDC dc(this);
        m_impl->Paint(dc);
    }
    if (m_tipsEnabled)
        m_impl->SyncHoverTips();
}

BOOL CGradientCtrl::OnEraseBkgnd(CDC* pDC) { return m_impl->EraseBackground(*pDC); }

void CGradientCtrl::DrawMark(int index)
{
    CClientDC dc(this);
    m_impl->DrawSelectionMark(dc, index);
}

// ---- mouse ----

int CGradientCtrl::SquareAt(CPoint point) const
{
    // The last hit wins, in the order B start, B end, A start, A end. Where rectangles overlap,
    // side A therefore beats side B, and the end square beats the start square of the same side.
    GradientGeometry geometry = m_impl->Geometry();
    int hit = CGradient::kNoPeg;
    for (int side : {kSideB, kSideA}) {
        if (!geometry.SideShown(side))
            continue;
        for (int square : {CGradient::kStartPeg, CGradient::kEndPeg}) {
            RECT rect = geometry.PegRect(square, side);
            if (CRect(rect).PtInRect(point))
                hit = square;
        }
    }
    return hit;
}

int CGradientCtrl::PegMarkerAt(CPoint point) const
{
    GradientGeometry geometry = m_impl->Geometry();
    for (int i = 0; i < m_gradient.PegCount(); ++i)
        for (int side : {kSideA, kSideB}) {
            RECT rect = geometry.PegRect(i, side);
            if (geometry.SideShown(side) && CRect(rect).PtInRect(point))
                return i;
        }
    return CGradient::kNoPeg;
}

bool CGradientCtrl::HitTest(CPoint point)
{
    // Squares take precedence over peg markers: a point inside both peg 0's marker and the end
    // square selects -2.
    int hit = PegMarkerAt(point);
    int square = SquareAt(point);
    if (square != CGradient::kNoPeg)
        hit = square;
    if (hit == CGradient::kNoPeg) {
        // Drawn while m_selection still holds the old index, which the next line discards.
        DrawMark(m_selection);
        m_selection = CGradient::kNoPeg;
        return false;
    }
    m_selection = hit;
    return true;
}

void CGradientCtrl::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    // Capture keeps the moves and the release coming when the pointer leaves the window;
    // OnLButtonUp gives it back. The origin stored next is what DragTo falls back to.
    SetCapture();
    m_dragOrigin = point;
    HitTest(point);
    // Sent for every press, also one that hits nothing (index -1) or the peg already selected.
    Notify(kSelChange, SelectedPeg(), m_selection);
}

void CGradientCtrl::OnRButtonDown(UINT, CPoint point)
{
    SetFocus();
    m_dragOrigin = point;
    HitTest(point);
    // A press that missed has cleared the selection, and DeleteSelectedPeg then does nothing.
    if (m_selection != CGradient::kStartPeg && m_selection != CGradient::kEndPeg)
        DeleteSelectedPeg(TRUE);
}

void CGradientCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // PegSelected is false for the squares, so the start and end never move.
    if ((nFlags & MK_LBUTTON) && PegSelected())
        DragTo(point);
    CWnd::OnMouseMove(nFlags, point);
}

void CGradientCtrl::DragTo(CPoint point)
{
    // Only the distance across the bar counts. On a horizontal bar with a press at (120, 10), a
    // pointer at (300, 211) is 201 away and gives pixel 120, while (300, 210) is exactly 200 away
    // and still gives 300.
    const bool vertical = m_impl->IsVertical();
    // Far from the bar the peg goes back where the press started.
    int pixel;
    if (vertical)
        pixel = std::abs(point.x - m_dragOrigin.x) > 200 ? m_dragOrigin.y : point.y;
    else
        pixel = std::abs(point.y - m_dragOrigin.y) > 200 ? m_dragOrigin.x : point.x;
    // What the move may uncover: the markers region before it, and the
    // dragged marker's own rectangles, since its outline reaches pixels
    // the region's triangles leave out.
    CRgn uncovered;
    // Must be taken before ChangePeg, while the geometry still describes the old place.
    m_impl->MarkersRegion(uncovered);
    for (int side : {kSideA, kSideB}) {
        if (!IsSideShown(side))
            continue;
        RECT box{};
        m_impl->PegRect(m_selection, side, &box);
        CRgn boxRegion;
        boxRegion.CreateRectRgnIndirect(&box);
        uncovered.CombineRgn(&uncovered, &boxRegion, RGN_OR);
    }
    m_selection = m_gradient.ChangePeg(m_selection, m_gradient.PegAt(m_selection).colour, m_impl->PixelToPosition(pixel));
    {
        // Erased first, then drawn over, so the markers the old place
        // shared with its neighbours come back.
        CClientDC dc(this);
        CRgn now;
        m_impl->MarkersRegion(now);
        // What the markers still cover is taken out, so only pixels they have left are filled with
        // the window colour.
        uncovered.CombineRgn(&uncovered, &now, RGN_DIFF);
        CBrush window(GetSysColor(COLOR_WINDOW));
        dc.FillRgn(&uncovered, &window);
        m_impl->DrawPegMarkers(dc);
        m_impl->DrawEndSquares(dc);
        m_impl->DrawSelectionMark(dc, m_selection);
        m_impl->DrawStrip(dc);
    }
    const CPeg peg = m_gradient.PegAt(m_selection);
    if (m_tipsEnabled) {
        CString text = TipLine(m_tipFormat, 0);
        FillTipText(text, peg);
        // The first step with a text creates the tip; later steps change only its text, so it
        // stays where it first appeared.
        if (m_impl->DragTip()) {
            m_impl->UpdateDragTip(text);
        } else {
            CPoint at = m_impl->Geometry().DragTipPoint(point.x, point.y, m_impl->MarkerRow(m_selection));
            ClientToScreen(&at);
            m_impl->ShowDragTip(at, text);
        }
    }
    NotifyChange(kPegMove, peg, m_selection);
}

void CGradientCtrl::OnLButtonUp(UINT, CPoint)
{
    // Holds for the squares as well as for pegs, so releasing on a square also sends kPegMoved,
    // with SelectedPeg's colour and position.
    if (m_selection != CGradient::kNoPeg && m_selection >= CGradient::kBackgroundPeg) {
        {
            CClientDC dc(this);
            if (m_acrossWidth != -1) {
                CRect client;
                GetClientRect(&client);
                // With a width of 40, a vertical bar in a client 100 wide clears x 40 to 100; a
                // horizontal one in a client 60 high clears y 0 to 20. The markers are drawn after
                // this fill, or it would wipe them.
                CRect beyond = m_impl->IsVertical() ? CRect(m_acrossWidth, 0, client.right, client.bottom)
                                                    : CRect(0, 0, client.right, client.bottom - m_acrossWidth);
                if (!beyond.IsRectEmpty())
                    dc.FillSolidRect(&beyond, 0xFFFFFF);
            }
            m_impl->DrawPegMarkers(dc);
            m_impl->DrawEndSquares(dc);
            m_impl->DrawSelectionMark(dc, m_selection);
        }
        m_impl->HideDragTip();
        NotifyChange(kPegMoved, SelectedPeg(), m_selection);
    }
    ReleaseCapture();
}

void CGradientCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    GradientGeometry geometry = m_impl->Geometry();
    const float position = geometry.PixelToPosition(geometry.IsVertical() ? point.y : point.x);
    const int peg = PegMarkerAt(point);
    bool hit = peg != CGradient::kNoPeg;
    if (hit)
        m_selection = peg;
    int square = SquareAt(point);
    if (square != CGradient::kNoPeg) {
        DrawMark(m_selection);
        m_selection = square;
        DrawMark(m_selection);
        hit = true;
    }
    if (hit) {
        Notify(kEditPeg, SelectedPeg(), m_selection);
    } else if (m_selection == CGradient::kStartPeg || m_selection == CGradient::kEndPeg) {
        // The first click took a square, the second missed it: the parent
        // reads the square's colour from the gradient.
        Notify(kEditPeg, CPeg(), m_selection);
    } else {
        NotifyCreate(position, m_gradient.ColourAt(position));
    }
}

// ---- keys ----

UINT CGradientCtrl::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

// Passes straight on to the base class; the selection survives the loss of focus.
void CGradientCtrl::OnKillFocus(CWnd* pNewWnd) { CWnd::OnKillFocus(pNewWnd); }

// Callers check PegSelected first, since PegAt throws for index -1. The peg is read again after
// the move, because its index may have changed.
void CGradientCtrl::KeyMove(float position)
{
    MoveSelectedPeg(position, TRUE);
    NotifyChange(kPegMoved, m_gradient.PegAt(m_selection), m_selection);
}

void CGradientCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const int count = m_gradient.PegCount();
    // Includes -3, -2 and also -1, so Tab works with nothing selected; Return, Space and Insert
    // exclude -1 themselves.
    const bool inRange = m_selection >= CGradient::kStartPeg && m_selection < count;
    const float position = PegSelected() ? m_gradient.PegAt(m_selection).position : 0.0f;
    switch (nChar) {
    case VK_BACK:
    case VK_DELETE: DeleteSelectedPeg(TRUE); break;
    case VK_TAB:
        if (inRange) {
            DrawMark(m_selection);
            // With two pegs Tab goes -3, 0, 1, -2 and back to -3; without pegs it alternates
            // between -3 and -2. From no selection it goes to the start.
            if (m_selection == CGradient::kStartPeg)
                m_selection = count > 0 ? 0 : CGradient::kEndPeg;
            else if (m_selection < 0)
                m_selection = CGradient::kStartPeg;
            else
                m_selection = m_selection + 1 < count ? m_selection + 1 : CGradient::kEndPeg;
            DrawMark(m_selection);
        }
        break;
    case VK_RETURN:
    case VK_SPACE:
        if (inRange && m_selection != CGradient::kNoPeg)
            Notify(kEditPeg, SelectedPeg(), m_selection);
        break;
    case VK_INSERT:
        if (inRange && m_selection != CGradient::kNoPeg) {
            const CPeg peg = SelectedPeg();
            NotifyCreate(peg.position, peg.colour);
        }
        break;
    // Page Up and Page Down move by a tenth and stop at the ends: from 0.05, Page Up gives 0.0
    // rather than -0.05.
    case VK_PRIOR:
        if (PegSelected())
            KeyMove(std::max(0.0f, position - 0.1f));
        break;
    case VK_NEXT:
        if (PegSelected())
            KeyMove(std::min(1.0f, position + 0.1f));
        break;
    case VK_HOME:
        if (PegSelected())
            KeyMove(0.0f);
        break;
    case VK_END:
        if (PegSelected())
            KeyMove(1.0f);
        break;
    case VK_LEFT:
    case VK_UP:
        if (PegSelected())
            KeyMove(position - 0.025f);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        if (PegSelected())
            KeyMove(position + 0.025f);
        break;
    default: break;
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}
