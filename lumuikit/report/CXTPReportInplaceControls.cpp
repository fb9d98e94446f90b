// The in-place editors: the text editor over a cell, the drop-down list of
// constraints under it and the buttons beside it.
#include "lumuikit/report/CXTPReportInplaceControls.h"

#include "lumuikit/misc/WorkArea.h"
#include "lumuikit/report/CXTPReportControl.h"
#include "lumuikit/theme/KitPalette.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>

void CXTPReportInplaceControl::SetItemArgs(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    if (pItemArgs)
        static_cast<XTP_REPORTRECORDITEM_ARGS&>(*this) = *pItemArgs;
    else
        static_cast<XTP_REPORTRECORDITEM_ARGS&>(*this) = XTP_REPORTRECORDITEM_ARGS();
}

// ---- text editor ----

LUM_IMPLEMENT_DYNAMIC(CXTPReportInplaceEdit, CEdit)

LUM_BEGIN_MESSAGE_MAP(CXTPReportInplaceEdit, CEdit)
    LUM_ON_WM_GETDLGCODE()
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_CHAR()
    LUM_ON_WM_KILLFOCUS()
LUM_END_MESSAGE_MAP()

CXTPReportInplaceEdit::CXTPReportInplaceEdit() = default;

CXTPReportInplaceEdit::~CXTPReportInplaceEdit()
{
    m_bEditing = false;
    if (m_hWnd)
        DestroyWindow();
}

void CXTPReportInplaceEdit::Create(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR text)
{
    if (!pItemArgs || !pItemArgs->pControl || !pItemArgs->pItem)
        return;
    SetItemArgs(pItemArgs);
    CXTPReportControl* control = pControl;
    CXTPReportRecordItemEditOptions* options = pItem->GetEditOptions(pColumn);
    DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | options->m_dwEditStyle;
    if (control->GetPaintManager()->m_bUseEditTextAlignment) {
        const int own = pItem->GetAlignment();
        const int align = (own >= 0 ? own : (pColumn ? pColumn->GetAlignment() : 0)) & 3;
        style |= align == xtpReportAlignCenter ? ES_CENTER : (align == xtpReportAlignRight ? ES_RIGHT : 0);
    }
    CRect rect = rcItem;
    rect.DeflateRect(1, 1);
    if (m_hWnd)
        DestroyWindow();
    if (!CEdit::Create(style, rect, control, 0))
        return;
    SetFont(control->GetPaintManager()->GetTextFont(), FALSE);
    SetMargins(static_cast<UINT>(control->GetPaintManager()->m_nTextIndent - 1), 0);
    if (options->m_nMaxLength > 0)
        SetLimitText(static_cast<UINT>(options->m_nMaxLength));
    SetWindowText(text ? text : u"");
    m_bEditing = true;
    SetFocus();
    if (options->m_bSelectTextOnEdit)
        SetSel(0, -1);
    else
        SetSel(GetWindowTextLength(), GetWindowTextLength());
}

void CXTPReportInplaceEdit::HideWindow(BOOL bApply)
{
    if (!m_bEditing)
        return;
    m_bEditing = false;
    CString text;
    GetWindowText(text);
    XTP_REPORTRECORDITEM_ARGS args = *this;
    CXTPReportControl* control = pControl;
    // The window goes before the item hears: a handler that edits again
    // (or ends the edit) finds none open.
    if (control && ::GetFocus() == m_hWnd)
        control->SetFocus();
    DestroyWindow();
    if (control) {
        control->HideInplaceButtons();
        control->m_pActiveItem = nullptr;
    }
    if (!args.pItem)
        return;
    if (bApply) {
        if (args.pItem->OnValidateEdit(&args, text))
            args.pItem->OnEditChanged(&args, text.GetString());
    } else {
        args.pItem->OnEditCanceled(&args);
    }
    if (control && control->GetSafeHwnd())
        control->RedrawControl();
}

BOOL CXTPReportInplaceEdit::DestroyWindow()
{
    // The focus leaves as the window goes: that must not apply (and
    // destroy the window again from inside its own destruction).
    m_bEditing = false;
    return CEdit::DestroyWindow();
}

UINT CXTPReportInplaceEdit::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS;
}

void CXTPReportInplaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_RETURN) {
        HideWindow(TRUE);
        return;
    }
    if (nChar == VK_ESCAPE) {
        HideWindow(FALSE);
        return;
    }
    if (nChar == VK_F4 && pControl && !pControl->GetInplaceButtons().empty()) {
        // F4 presses the cell's drop-down, as it opens a combo box's list.
        for (CXTPReportInplaceButton* button : pControl->GetInplaceButtons())
            if (button->GetID() == XTP_ID_REPORT_COMBOBUTTON && pItem) {
                pItem->OnInplaceButtonDown(button);
                return;
            }
    }
    (void)nRepCnt;
    (void)nFlags;
    Default();
}

void CXTPReportInplaceEdit::OnChar(UINT nChar, UINT, UINT)
{
    if (nChar == VK_RETURN || nChar == VK_ESCAPE)
        return;
    // Tab is the control's when it moves between columns (this edit may
    // be moved to the next cell from inside the send).
    if (nChar == VK_TAB && pControl && pControl->IsTabBetweenColumns() && pControl->GetSafeHwnd()) {
        pControl->SendMessage(WM_CHAR, VK_TAB, 0);
        return;
    }
    Default();
}

void CXTPReportInplaceEdit::OnKillFocus(CWnd* pNewWnd)
{
    Default();
    if (!m_bEditing)
        return;
    // Focus moving to the cell's own list or buttons keeps the edit.
    const HWND to = pNewWnd ? pNewWnd->m_hWnd : nullptr;
    if (to && pControl) {
        if (pControl->GetInplaceList()->GetSafeHwnd() == to)
            return;
        for (CXTPReportInplaceButton* button : pControl->GetInplaceButtons())
            if (button->GetSafeHwnd() == to)
                return;
    }
    HideWindow(TRUE);
}

// ---- drop-down list ----

LUM_IMPLEMENT_DYNAMIC(CXTPReportInplaceList, CListBox)

LUM_BEGIN_MESSAGE_MAP(CXTPReportInplaceList, CListBox)
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_KILLFOCUS()
    LUM_ON_WM_GETDLGCODE()
LUM_END_MESSAGE_MAP()

namespace report_inplace {

// Up to this many entries show at once; more scroll.
constexpr int kListRows = 10;

}  // namespace report_inplace

CXTPReportInplaceList::CXTPReportInplaceList() = default;

CXTPReportInplaceList::~CXTPReportInplaceList()
{
    m_bClosing = true;
    if (m_hWnd)
        DestroyWindow();
}

void CXTPReportInplaceList::Create(XTP_REPORTRECORDITEM_ARGS* pItemArgs,
                                   CXTPReportRecordItemConstraints* pConstraints)
{
    if (!pItemArgs || !pItemArgs->pControl || !pItemArgs->pItem || !pConstraints || pConstraints->GetCount() == 0)
        return;
    PrepareOpen(pItemArgs, pConstraints);
    CXTPReportControl* control = pControl;
    // The cell of the arguments; a button's arguments carry the button's
    // rectangle, so take the cell again.
    CRect cell = control->GetCellRect(pRow, pColumn);
    if (cell.IsRectEmpty())
        cell = rcItem;
    const int rowHeight = control->GetPaintManager()->GetRowHeight() - 2;
    const int rows = std::min(pConstraints->GetCount(), report_inplace::kListRows);
    CRect rect(cell.left, cell.bottom, cell.right, cell.bottom + rows * rowHeight + 2);
    control->ClientToScreen(&rect);
    // Above the cell when the screen ends below it, and inside the screen
    // sideways.
    lumuikit::FitPopupToWorkArea(rect, cell.Height());
    if (m_hWnd)
        DestroyWindow();
    LumRegisterControlClasses();
    if (!CWnd::CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, WC_LISTBOXW, u"",
                        WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, rect.left, rect.top,
                        rect.Width(), rect.Height(), control->m_hWnd, nullptr))
        return;
    SetFont(control->GetPaintManager()->GetTextFont(), FALSE);
    SendMessage(LB_SETITEMHEIGHT, 0, rowHeight);
    const CString caption = pItem->GetCaption(pColumn);
    int chosen = -1;
    for (int i = 0; i < pConstraints->GetCount(); ++i) {
        CXTPReportRecordItemConstraint* constraint = pConstraints->GetAt(i);
        const int at = AddString(constraint->m_strConstraint.GetString());
        SetItemDataPtr(at, constraint);
        if (chosen < 0 && constraint->m_strConstraint == caption)
            chosen = at;
    }
    SetCurSel(chosen);
    ShowWindow(SW_SHOW);
    SetFocus();
}

void CXTPReportInplaceList::PrepareOpen(XTP_REPORTRECORDITEM_ARGS* pItemArgs,
                                        CXTPReportRecordItemConstraints* pConstraints)
{
    SetItemArgs(pItemArgs);
    m_pConstraints = pConstraints;
    m_bClosing = false;
}

void CXTPReportInplaceList::Close()
{
    if (m_bClosing)
        return;
    m_bClosing = true;
    CXTPReportControl* control = pControl;
    if (control && control->GetSafeHwnd() && ::GetFocus() == m_hWnd) {
        // Back to the cell's text editor when it is open, else the report.
        CXTPReportInplaceEdit* edit = control->GetInplaceEdit();
        if (edit->IsEditing())
            edit->SetFocus();
        else
            control->SetFocus();
    }
    if (m_hWnd)
        DestroyWindow();
}

void CXTPReportInplaceList::Apply()
{
    const int index = m_hWnd ? GetCurSel() : -1;
    auto* constraint = index >= 0 ? static_cast<CXTPReportRecordItemConstraint*>(GetItemDataPtr(index)) : nullptr;
    XTP_REPORTRECORDITEM_ARGS args = *this;
    Close();
    if (!constraint || !args.pItem || !args.pControl)
        return;
    CXTPReportControl* control = args.pControl;
    CXTPReportInplaceEdit* edit = control->GetInplaceEdit();
    if (edit->IsEditing() && edit->GetItem() == args.pItem) {
        // The chosen text goes through the editor, as if typed.
        edit->SetWindowText(constraint->m_strConstraint.GetString());
        edit->HideWindow(TRUE);
        return;
    }
    control->HideInplaceButtons();
    control->m_pActiveItem = nullptr;
    args.pItem->OnConstraintChanged(&args, constraint);
    control->RedrawControl();
}

void CXTPReportInplaceList::Cancel()
{
    const bool open = m_hWnd != nullptr && !m_bClosing;
    XTP_REPORTRECORDITEM_ARGS args = *this;
    Close();
    if (!open || !args.pControl)
        return;
    if (!args.pControl->GetInplaceEdit()->IsEditing()) {
        args.pControl->HideInplaceButtons();
        args.pControl->m_pActiveItem = nullptr;
        if (args.pItem)
            args.pItem->OnEditCanceled(&args);
    }
}

void CXTPReportInplaceList::OnLButtonUp(UINT, CPoint point)
{
    Default();
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point))
        Apply();
}

void CXTPReportInplaceList::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar == VK_RETURN || nChar == VK_F4) {
        Apply();
        return;
    }
    if (nChar == VK_ESCAPE) {
        Cancel();
        return;
    }
    Default();
}

UINT CXTPReportInplaceList::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CXTPReportInplaceList::OnKillFocus(CWnd*)
{
    Default();
    if (!m_bClosing && m_hWnd)
        Cancel();
}

// ---- buttons ----

LUM_IMPLEMENT_DYNAMIC(CXTPReportInplaceButton, CWnd)

LUM_BEGIN_MESSAGE_MAP(CXTPReportInplaceButton, CWnd)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONUP()
LUM_END_MESSAGE_MAP()

CXTPReportInplaceButton::CXTPReportInplaceButton(UINT nID) : m_nID(nID) {}

CXTPReportInplaceButton::~CXTPReportInplaceButton()
{
    if (m_hWnd)
        DestroyWindow();
}

void CXTPReportInplaceButton::Create(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CRect& rcButtons)
{
    if (!pItemArgs || !pItemArgs->pControl)
        return;
    SetItemArgs(pItemArgs);
    CRect rect;
    if (m_bInsideCell) {
        // Inside buttons take the cell's right end, one after another.
        rect = CRect(rcItem.right - m_nWidth, rcItem.top, rcItem.right, rcItem.bottom);
        rcItem.right -= m_nWidth;
        pItemArgs->rcItem.right = rcItem.right;
    } else {
        rect = CRect(rcButtons.left, rcItem.top, rcButtons.left + m_nWidth, rcItem.bottom);
        rcButtons.left += m_nWidth;
    }
    if (m_hWnd)
        DestroyWindow();
    m_bPressed = false;
    CWnd::CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, rect, pControl, m_nID);
}

void CXTPReportInplaceButton::OnPaint()
{
    CPaintDC dc(m_hWnd);
    CRect client;
    GetClientRect(&client);
    namespace palette = lumuikit::palette;
    const COLORREF face = m_bPressed ? palette::kPressedFill : palette::kFaceLight;
    const COLORREF frame = m_bPressed ? palette::kPressedFrame : palette::kGroundLight;
    const COLORREF mark = m_bPressed ? RGB(255, 255, 255) : RGB(0, 0, 0);
    dc.FillSolidRect(&client, face);
    dc.Draw3dRect(&client, frame, frame);
    const int cx = client.left + client.Width() / 2;
    const int cy = client.top + client.Height() / 2;
    if (m_nID == XTP_ID_REPORT_COMBOBUTTON) {
        // A down arrow.
        for (int k = 0; k < 4; ++k)
            dc.FillSolidRect(cx - 3 + k, cy - 1 + k, 7 - 2 * k, 1, mark);
    } else if (m_nID == XTP_ID_REPORT_SPINBUTTON) {
        for (int k = 0; k < 3; ++k) {
            dc.FillSolidRect(cx - k, cy - 5 + k, 2 * k + 1, 1, mark);
            dc.FillSolidRect(cx - k, cy + 4 - k, 2 * k + 1, 1, mark);
        }
    } else {
        // Three dots.
        for (int k = -1; k <= 1; ++k)
            dc.FillSolidRect(cx + 4 * k - 1, cy + 2, 2, 2, mark);
    }
}

void CXTPReportInplaceButton::OnLButtonDown(UINT, CPoint)
{
    m_bPressed = true;
    Invalidate(FALSE);
    // The item hears the press at once: its list opens while the button is
    // down, as a combo box's does.
    if (pItem)
        pItem->OnInplaceButtonDown(this);
}

void CXTPReportInplaceButton::OnLButtonUp(UINT, CPoint)
{
    if (!m_hWnd)
        return;
    m_bPressed = false;
    Invalidate(FALSE);
}
