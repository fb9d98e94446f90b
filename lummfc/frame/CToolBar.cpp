// The toolbar: its buttons' table, their layout in the bar, the state the
// frame's update handlers give them, and the click that sends a command.
#include "lummfc/frame/CToolBar.h"

#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/CPaintDC.h"

namespace {

// The strip's colour that shows the bar through.
constexpr COLORREF kImageMaskColour = 0x00C0C0C0;

// The update of one button: the handler's Enable and SetCheck become the
// button's TBBS_ state bits.
class CToolCmdUI : public CCmdUI {
public:
    // Works on the button that OnUpdateCmdUI is visiting, with m_pOther as the bar and m_nIndex as
    // the button. The other style bits are read back and kept, so an Enable after a SetCheck does
    // not lose the check.
    void Enable(BOOL bOn) override
    {
        // Records that a handler has decided this button's state; OnUpdateCmdUI clears the flag
        // again before the next button.
        m_bEnableChanged = TRUE;
        auto* bar = static_cast<CToolBar*>(m_pOther);
        UINT style = bar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~TBBS_DISABLED;
        // Disabling also drops TBBS_PRESSED, so a button held down at that moment does not stay
        // drawn as pressed.
        if (!bOn)
            style = (style | TBBS_DISABLED) & ~TBBS_PRESSED;
        bar->SetButtonStyle(static_cast<int>(m_nIndex), style);
    }
    void SetCheck(int nCheck) override
    {
        auto* bar = static_cast<CToolBar*>(m_pOther);
        // Both state bits are cleared first, so a button is never checked and indeterminate at
        // once. A value other than 1 or 2 leaves it unchecked.
        UINT style = bar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (nCheck == 1)
            style |= TBBS_CHECKED;
        else if (nCheck == 2)
            style |= TBBS_INDETERMINATE;
        // A checked state needs a check button to show.
        bar->SetButtonStyle(static_cast<int>(m_nIndex), style | TBBS_CHECKBOX);
    }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    // Empty, so a text meant for a menu item leaves the button's own text as it is.
    void SetText(LPCWSTR) override {}
};

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

LUM_BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_CANCELMODE()
    LUM_ON_WM_PAINT()
LUM_END_MESSAGE_MAP()

CToolBar::CToolBar() = default;
CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID)
{
    // Stored before the window is made, so messages that arrive during creation already see the
    // style.
    m_dwCtrlStyle = dwCtrlStyle;
    if (!CreateBar(dwStyle, pParentWnd, nID, CRect(0, 0, 0, 0)))
        return FALSE;
    // CommandTarget looks at the owner first, so this makes the parent the receiver of the
    // buttons' WM_COMMAND.
    SetOwner(pParentWnd);
    return TRUE;
}

// Replaces the whole table, so earlier texts, styles and states are dropped. The image number
// counts buttons and not rows: ids 57600, 57601, 0, 57603 get images 0, 1, none and 2.
BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    // A negative count has to stop here, since the cast to size_t below would turn it into a huge
    // one.
    if (nIDCount < 0)
        return FALSE;
    m_buttons.assign(static_cast<size_t>(nIDCount), Button{});
    int image = 0;
    // With a null table the loop does not run, and the rows keep Button's defaults: id 0, a plain
    // style and image -1.
    for (int i = 0; i < nIDCount && lpIDArray; ++i) {
        Button& button = m_buttons[static_cast<size_t>(i)];
        button.id = lpIDArray[i];
        if (button.id == ID_SEPARATOR) {
            button.style = TBBS_SEPARATOR;
        } else {
            button.style = TBBS_BUTTON;
            button.image = image++;
        }
    }
    Relayout();
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    const lummfc::ResourceBlock* block =
        lummfc::FindResourceBlockInModules(RT_TOOLBAR, MAKEINTRESOURCEW(nIDResource));
    // Without a table the bar keeps the buttons it had.
    if (!block || !block->data)
        return FALSE;
    if (!SetButtons(static_cast<const UINT*>(block->data), static_cast<int>(block->size)))
        return FALSE;
    // The strip is the picture of the same id, when there is one.
    if (const lummfc::ResourceBlock* picture =
            lummfc::FindResourceBlockInModules(RT_BITMAP, MAKEINTRESOURCEW(nIDResource))) {
        // The bitmap is held in a member because m_hbmImageWell, which GetBitmap hands out, is
        // only a handle to it and does not own it.
        m_ownStrip = std::make_unique<CBitmap>();
        if (m_ownStrip->LoadFromMemory(picture->data, picture->size))
            SetBitmap(*m_ownStrip);
    }
    // The result speaks for the buttons alone: with no picture, or one that cannot be decoded, the
    // load still succeeds.
    return TRUE;
}

// Rebuilds the image list from the strip. The old list and handle go first, so after a failure the
// bar has no images and GetBitmap returns null.
BOOL CToolBar::SetBitmap(HBITMAP hbmImageWell)
{
    CBitmap* strip = CBitmap::FromHandle(hbmImageWell);
    m_images.DeleteImageList();
    m_hbmImageWell = nullptr;
    if (!strip || strip->IsEmpty())
        return FALSE;
    // The list is made with the current image size, which also decides where Add cuts the strip,
    // so the size must be right before this call.
    if (!m_images.Create(m_sizeImage.cx, m_sizeImage.cy, ILC_COLOR32 | ILC_MASK, 0, 0) ||
        m_images.Add(*strip, kImageMaskColour) < 0) {
        m_images.DeleteImageList();
        return FALSE;
    }
    // Set only once the list is filled, so a non-null handle means that its images were taken in.
    // The handle still belongs to the caller.
    m_hbmImageWell = hbmImageWell;
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    Relayout();
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    // Finds the first button with the id. Separators are passed over, so looking for id 0 does not
    // return a gap in the row.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].id == nIDFind && !(m_buttons[i].style & TBBS_SEPARATOR))
            return static_cast<int>(i);
    return -1;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    // An index out of range gives 0, the same value as ID_SEPARATOR.
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)].id : 0;
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    // An index out of range gives 0, which is also TBBS_BUTTON, so the result alone does not tell
    // a plain button from a missing one.
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)].style : 0;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Button& button = m_buttons[static_cast<size_t>(nIndex)];
    // The update handlers set the same styles again and again; leaving here when nothing changed
    // saves a repaint each time.
    if (button.style == nStyle)
        return;
    // The exclusive or keeps the bits that differ. A change in TBBS_SEPARATOR or TBBS_HIDDEN
    // alters the button's length and shifts those after it, so the whole bar is laid out; a change
    // such as TBBS_PRESSED repaints this button alone.
    const bool layoutChanged = ((button.style ^ nStyle) & (TBBS_SEPARATOR | TBBS_HIDDEN)) != 0;
    button.style = nStyle;
    if (layoutChanged)
        Relayout();
    else if (m_hWnd) {
        CRect rect;
        GetItemRect(nIndex, &rect);
        InvalidateRect(&rect);
    }
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    nID = GetItemID(nIndex);
    nStyle = GetButtonStyle(nIndex);
    // The image is -1 for an index out of range, as it is for a button without an image.
    iImage = nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)].image : -1;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Button& button = m_buttons[static_cast<size_t>(nIndex)];
    button.id = nID;
    button.image = iImage;
    button.style = nStyle;
    // Lays out even when the new values equal the old ones, unlike SetButtonStyle.
    Relayout();
}

BOOL CToolBar::SetButtonText(int nIndex, LPCWSTR lpszText)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    // The text does not enter into GetItemRect, so a repaint is enough and the frame need not lay
    // out again.
    m_buttons[static_cast<size_t>(nIndex)].text = lpszText;
    Invalidate();
    return TRUE;
}

CString CToolBar::GetButtonText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)].text : CString();
}

// Adds up the lengths before nIndex on each call, since no positions are stored. With the default
// sizes a button, a separator and a button in a row span x 2 to 25, 25 to 33 and 33 to 56, all
// from y 2 to 24. A bad index gives an empty rectangle.
void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    *lpRect = RECT{0, 0, 0, 0};
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    // Along the bar's length: buttons and separators in turn, hidden ones
    // taking nothing.
    const bool horz = IsHorizontal() || !(m_dwStyle & CBRS_ORIENT_VERT);
    int along = kBorder;
    for (int i = 0; i <= nIndex; ++i) {
        const Button& button = m_buttons[static_cast<size_t>(i)];
        int length = 0;
        if (!(button.style & TBBS_HIDDEN))
            length = (button.style & TBBS_SEPARATOR) ? kSeparatorWidth : (horz ? m_sizeButton.cx : m_sizeButton.cy);
        if (i == nIndex) {
            if (horz)
                *lpRect = RECT{along, kBorder, along + length, kBorder + m_sizeButton.cy};
            else
                *lpRect = RECT{kBorder, along, kBorder + m_sizeButton.cx, along + length};
            return;
        }
        along += length;
    }
}

// Disabled buttons count as hits, so a caller that must not act on them checks the style itself,
// as OnLButtonDown does.
int CToolBar::HitTest(CPoint point) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const Button& button = m_buttons[static_cast<size_t>(i)];
        if (button.style & (TBBS_SEPARATOR | TBBS_HIDDEN))
            continue;
        CRect rect;
        GetItemRect(i, &rect);
        if (rect.PtInRect(point))
            return i;
    }
    return -1;
}

// Returns the command id and not the index. A null pTI is allowed when the caller wants the id
// alone.
INT_PTR CToolBar::OnToolHitTest(CPoint point, TTTOOLINFOW* pTI) const
{
    const int index = HitTest(point);
    if (index < 0)
        return -1;
    const UINT id = GetItemID(index);
    if (pTI) {
        pTI->hwnd = m_hWnd;
        pTI->uId = id;
        pTI->uFlags = 0;
        GetItemRect(index, &pTI->rect);
        // No text is stored here; this value makes the tooltip ask for it when it is about to
        // show.
        pTI->lpszText = LPSTR_TEXTCALLBACKW;
    }
    return static_cast<INT_PTR>(id);
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size(0, 0);
    // A bar without buttons still measures its two borders, 4 pixels.
    int length = 2 * kBorder;
    for (int i = 0; i < GetCount(); ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        // Overwritten on each turn, so the last button's far edge decides. A row ending at x 56
        // gives a length of 58, and the depth is 22 + 4 = 26.
        length = bHorz ? rect.right + kBorder : rect.bottom + kBorder;
    }
    if (bHorz) {
        size.cx = bStretch ? 32767 : length;
        size.cy = m_sizeButton.cy + 2 * kBorder;
    } else {
        size.cx = m_sizeButton.cx + 2 * kBorder;
        size.cy = bStretch ? 32767 : length;
    }
    return size;
}

void CToolBar::Relayout()
{
    // Before the window exists there is nothing to repaint or lay out, so the buttons may be set
    // up first.
    if (!m_hWnd)
        return;
    Invalidate();
    if (CFrameWnd* frame = GetDockingFrame())
        frame->RecalcLayout();
}

// Offers every button but the separators to the target's handlers. One CToolCmdUI serves the whole
// loop, and its Enable and SetCheck write back to the button at m_nIndex.
void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        const Button& button = m_buttons[state.m_nIndex];
        if (button.style & TBBS_SEPARATOR)
            continue;
        state.m_nID = button.id;
        // Both flags are reset for each button; otherwise one button's answer would carry over to
        // the next.
        state.m_bEnableChanged = FALSE;
        state.m_bContinueRouting = FALSE;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

CWnd* CToolBar::CommandTarget() const
{
    if (CWnd* owner = GetOwner())
        return owner;
    return GetParent();
}

// Starts a press. The command is sent from OnLButtonUp, so the user can still slide off the button
// to give it up.
void CToolBar::OnLButtonDown(UINT, CPoint point)
{
    const int index = HitTest(point);
    if (index < 0 || (GetButtonStyle(index) & TBBS_DISABLED))
        return;
    m_iButtonCapture = index;
    // With the capture the bar gets the button-up even when the mouse has left it.
    SetCapture();
    SetButtonStyle(index, GetButtonStyle(index) | TBBS_PRESSED);
}

void CToolBar::OnMouseMove(UINT, CPoint point)
{
    if (m_iButtonCapture < 0)
        return;
    // The button shows pressed while the mouse stays on it.
    const UINT style = GetButtonStyle(m_iButtonCapture);
    // Compared with the captured button only, so sliding onto a neighbour does not press the
    // neighbour.
    const bool over = HitTest(point) == m_iButtonCapture;
    SetButtonStyle(m_iButtonCapture, over ? style | TBBS_PRESSED : style & ~TBBS_PRESSED);
}

void CToolBar::OnLButtonUp(UINT, CPoint point)
{
    const int index = m_iButtonCapture;
    if (index < 0)
        return;
    // Cleared before the capture is released, so the press is already over when the messages
    // caused by the release or by the command arrive.
    m_iButtonCapture = -1;
    if (GetCapture() == this)
        ::ReleaseCapture();
    UINT style = GetButtonStyle(index) & ~TBBS_PRESSED;
    SetButtonStyle(index, style);
    // A button disabled while it was held sends nothing.
    if (HitTest(point) != index || (style & TBBS_DISABLED))
        return;
    // The check flips before the command goes out, so a handler that reads the button's style sees
    // the new state.
    if (style & TBBS_CHECKBOX)
        SetButtonStyle(index, style ^ TBBS_CHECKED);
    const UINT id = GetItemID(index);
    // The high word is 0, and lParam names the bar's window as the source.
    if (CWnd* target = CommandTarget())
        target->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(m_hWnd));
}

// Ends a press without sending its command, and then lets the base class do its own part whether
// or not a button was held.
void CToolBar::OnCancelMode()
{
    if (m_iButtonCapture >= 0) {
        SetButtonStyle(m_iButtonCapture, GetButtonStyle(m_iButtonCapture) & ~TBBS_PRESSED);
        m_iButtonCapture = -1;
        if (GetCapture() == this)
            ::ReleaseCapture();
    }
    CControlBar::OnCancelMode();
}

void CToolBar::OnPaint()
{
    CPaintDC dc(m_hWnd);
    CRect client;
    GetClientRect(&client);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    dc.FillSolidRect(&client, face);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    const bool horz = IsHorizontal() || !(m_dwStyle & CBRS_ORIENT_VERT);
    for (int i = 0; i < GetCount(); ++i) {
        const Button& button = m_buttons[static_cast<size_t>(i)];
        if (button.style & TBBS_HIDDEN)
            continue;
        CRect rect;
        GetItemRect(i, &rect);
        // In a separator 8 wide the line starts 8 / 2 - 1 = 3 pixels in and is 2 wide.
        if (button.style & TBBS_SEPARATOR) {
            // An etched line across the middle of the gap.
            if (horz)
                dc.Draw3dRect(rect.left + rect.Width() / 2 - 1, rect.top + 1, 2, rect.Height() - 2, shadow,
                              highlight);
            else
                dc.Draw3dRect(rect.left + 1, rect.top + rect.Height() / 2 - 1, rect.Width() - 2, 2, shadow,
                              highlight);
            continue;
        }
        // A checked button is drawn sunken just like a held one.
        const bool down = (button.style & (TBBS_PRESSED | TBBS_CHECKED)) != 0;
        if (down)
            dc.Draw3dRect(&rect, shadow, highlight);
        // Contents move one pixel down and right while held.
        CRect inner = rect;
        if (down)
            inner.OffsetRect(1, 1);
        // Image -1, or a number past the end of a short strip, draws nothing; the image list is
        // not asked for it.
        const bool hasImage = button.image >= 0 && button.image < m_images.GetImageCount();
        const bool hasText = !button.text.IsEmpty();
        if (hasImage) {
            // Centred, or at the top above a text; a disabled image fades
            // halfway into the face.
            const int top = hasText ? inner.top + kBorder : inner.top + (inner.Height() - m_sizeImage.cy) / 2;
            // For a 16 x 15 image in a 23 x 22 button without text both margins come to 3 in whole
            // numbers, so a button at (2, 2) has its image at (5, 5).
            const CPoint at(inner.left + (inner.Width() - m_sizeImage.cx) / 2, top);
            if (button.style & TBBS_DISABLED)
                m_images.DrawEx(&dc, button.image, at, m_sizeImage, CLR_NONE, face, ILD_TRANSPARENT | ILD_BLEND50);
            else
                m_images.Draw(&dc, button.image, at, ILD_TRANSPARENT);
            // The text's rectangle now begins below the image, so the two do not overlap.
            inner.top = top + m_sizeImage.cy;
        }
        if (hasText) {
            dc.SetTextColor(::GetSysColor(button.style & TBBS_DISABLED ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
            dc.DrawText(button.text, &inner, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        }
    }
}
