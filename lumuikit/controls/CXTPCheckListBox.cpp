// The check list: check records as item data, marks drawn before the
// text, clicks and Space that change the check.
#include "lumuikit/controls/CXTPCheckListBox.h"

#include "controls/ControlsLook_p.h"

#include "lummfc/gdi/CDC.h"

#include <vector>

using namespace lumuikit::controls_look;

// Keeps a heap record per row in the list box's item data and hides it from callers. WindowProc
// answers the item data messages with the user value inside the record, while the class reaches
// the record pointer itself through DefWindowProc, which goes past that handler. Records are made
// when first needed; a row without one counts as unchecked and enabled. Drawing runs from
// OnChildNotify to PreDrawItem, which paints the mark and leaves the rest of the row to DrawItem.
// Clicks on a mark and the Space key end in ToggleRow, which updates the record and tells the
// parent.
LUM_IMPLEMENT_DYNAMIC(CXTPCheckListBox, CXTPListBox)

CXTPCheckListBox::CXTPCheckListBox(UINT nStyle)
    : m_nStyle(nStyle != 0 ? nStyle : BS_AUTOCHECKBOX), m_sizeCheck(kMarkSize, kMarkSize)
{
}

CXTPCheckListBox::~CXTPCheckListBox()
{
    FreeAllRecords();
}

void CXTPCheckListBox::Initialize(bool bAutoFont)
{
    CXTPListBox::Initialize(bAutoFont);
}

// ---- records ----

XTP_CHECKLIST_DATA* CXTPCheckListBox::RawRecord(int nIndex)
{
    if (m_hWnd == nullptr)
        return nullptr;
    // Sending LB_GETITEMDATA to the window instead would return the user's value, which must not
    // be cast to a record pointer.
    const LRESULT raw = DefWindowProc(LB_GETITEMDATA, static_cast<WPARAM>(nIndex), 0);
    if (raw == LB_ERR || raw == 0)
        return nullptr;
    return reinterpret_cast<XTP_CHECKLIST_DATA*>(raw);
}

XTP_CHECKLIST_DATA* CXTPCheckListBox::GetCheckData(int nIndex)
{
    return RawRecord(nIndex);
}

void CXTPCheckListBox::FreeRecord(int nIndex)
{
    if (XTP_CHECKLIST_DATA* record = RawRecord(nIndex)) {
        // The pointer is cleared before the delete, so a second pass, such as the destructor's,
        // finds no record to free again.
        DefWindowProc(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), 0);
        delete record;
    }
}

void CXTPCheckListBox::FreeAllRecords()
{
    if (m_hWnd == nullptr)
        return;
    const int count = static_cast<int>(DefWindowProc(LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        FreeRecord(i);
}

LRESULT CXTPCheckListBox::SetUserData(int nIndex, DWORD_PTR data)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(DefWindowProc(LB_GETCOUNT, 0, 0)))
        return LB_ERR;
    XTP_CHECKLIST_DATA* record = RawRecord(nIndex);
    if (record == nullptr) {
        record = new XTP_CHECKLIST_DATA;
        DefWindowProc(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(record));
    }
    record->m_dwUserData = data;
    return 0;
}

void CXTPCheckListBox::SetCheck(int nIndex, int nCheck)
{
    if (m_hWnd == nullptr || nIndex < 0 || nIndex >= GetCount())
        return;
    // State 2 is the indeterminate one; only the three-state styles take it, and the others keep
    // the check they had.
    if (nCheck == 2 && m_nStyle != BS_3STATE && m_nStyle != BS_AUTO3STATE)
        return;
    // SetUserData is called here to create the record. Calling it only when there is none keeps it
    // from overwriting the user's value with 0. SetCheck sends no CLBN_CHKCHANGE, so a parent may
    // call it while handling that notification.
    if (RawRecord(nIndex) == nullptr)
        SetUserData(nIndex, 0);
    RawRecord(nIndex)->m_nCheck = nCheck;
    InvalidateCheck(nIndex);
}

int CXTPCheckListBox::GetCheck(int nIndex)
{
    if (m_hWnd == nullptr || nIndex < 0 || nIndex >= GetCount())
        return LB_ERR;
    const XTP_CHECKLIST_DATA* record = RawRecord(nIndex);
    return record != nullptr ? record->m_nCheck : 0;
}

void CXTPCheckListBox::Enable(int nIndex, BOOL bEnabled)
{
    if (m_hWnd == nullptr || nIndex < 0 || nIndex >= GetCount())
        return;
    if (RawRecord(nIndex) == nullptr)
        SetUserData(nIndex, 0);
    RawRecord(nIndex)->m_bEnabled = bEnabled ? TRUE : FALSE;
    InvalidateCheck(nIndex);
}

BOOL CXTPCheckListBox::IsEnabled(int nIndex)
{
    // There is no range check here: an index without a record, even one outside the list, answers
    // TRUE.
    const XTP_CHECKLIST_DATA* record = RawRecord(nIndex);
    return record != nullptr ? record->m_bEnabled : TRUE;
}

void CXTPCheckListBox::InvalidateCheck(int nIndex)
{
    CRect rc;
    if (GetItemRect(nIndex, &rc) != LB_ERR) {
        // Only the strip with the mark is repainted, the mark plus one pixel on each side.
        // PreDrawItem cuts off the same width before DrawItem.
        rc.right = rc.left + m_sizeCheck.cx + 2;
        InvalidateRect(&rc, FALSE);
    }
}

// ---- drawing ----

CRect CXTPCheckListBox::OnGetCheckPosition(CRect /*rectItem*/, CRect rectCheckBox)
{
    return rectCheckBox;
}

CRect CXTPCheckListBox::CheckRect(const CRect& rcItem)
{
    // Centres the mark in the row: a mark 13 high in a row of 20 starts (20 - 13) / 2 = 3 pixels
    // down. In a row lower than the mark it starts at the top. Drawing and hit testing both use
    // this rectangle, so an override of OnGetCheckPosition moves them together.
    const int top = rcItem.top + std::max(0, (rcItem.Height() - m_sizeCheck.cy) / 2);
    const CRect mark(rcItem.left + 1, top, rcItem.left + 1 + m_sizeCheck.cx, top + m_sizeCheck.cy);
    CRect cut = rcItem;
    cut.right = cut.left + m_sizeCheck.cx + 2;
    return OnGetCheckPosition(cut, mark);
}

int CXTPCheckListBox::CheckFromPoint(CPoint point, BOOL& bInCheck)
{
    bInCheck = FALSE;
    BOOL outside = TRUE;
    const int index = static_cast<int>(ItemFromPoint(point, outside));
    CRect rc;
    if (outside || GetItemRect(index, &rc) == LB_ERR)
        return -1;
    CRect mark = CheckRect(rc);
    // One pixel of slack makes the default mark's hit area as wide as the strip, from the row's
    // left edge to left + m_sizeCheck.cx + 2.
    mark.InflateRect(1, 1);
    bInCheck = mark.PtInRect(point);
    return index;
}

bool CXTPCheckListBox::PreDrawItemThemed(CDC*, DRAWITEMSTRUCT&, int, int)
{
    // False passes the mark on to PreDrawItemNonThemed; an override that draws it must return
    // true.
    return false;
}

void CXTPCheckListBox::PreDrawItemNonThemed(CDC* pDC, DRAWITEMSTRUCT& drawItem, int nCheck, int)
{
    const CRect mark = CheckRect(CRect(drawItem.rcItem));
    const int index = static_cast<int>(drawItem.itemID);
    const BOOL enabled = IsWindowEnabled() && IsEnabled(index);
    pDC->FillSolidRect(drawItem.rcItem.left, drawItem.rcItem.top, m_sizeCheck.cx + 2,
                       drawItem.rcItem.bottom - drawItem.rcItem.top, pDC->GetBkColor());
    if (m_nStyle == BS_RADIOBUTTON || m_nStyle == BS_AUTORADIOBUTTON)
        DrawRadioMark(pDC, mark.left, mark.top, nCheck == 1, enabled);
    else
        DrawCheckMark(pDC, mark.left, mark.top, nCheck, enabled);
}

void CXTPCheckListBox::PreDrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Works on a copy, because the rectangle, item data and state are changed below for DrawItem.
    DRAWITEMSTRUCT drawItem = *lpDrawItemStruct;
    const int index = static_cast<int>(drawItem.itemID);
    CDC dc;
    if (!dc.Attach(drawItem.hDC))
        return;
    // A change of focus alone does not alter the mark, and an item of -1, as an empty list sends,
    // has none.
    if (index >= 0 && (drawItem.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) {
        const int cyItem = GetItemHeight(index);
        const bool enabled = IsWindowEnabled() && IsEnabled(index);
        const COLORREF back =
            (drawItem.itemState & ODS_SELECTED) && enabled ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_WINDOW);
        const COLORREF oldBack = dc.SetBkColor(back);
        const int check = GetCheck(index);
        if (!PreDrawItemThemed(&dc, drawItem, check, cyItem))
            PreDrawItemNonThemed(&dc, drawItem, check, cyItem);
        dc.SetBkColor(oldBack);
    }
    // The device context belongs to the caller, so it must be detached before dc is destroyed,
    // which would otherwise delete it.
    dc.Detach();
    // The structure carries the record pointer as item data; DrawItem must see the user's value
    // instead.
    if (XTP_CHECKLIST_DATA* record = index >= 0 ? RawRecord(index) : nullptr)
        drawItem.itemData = record->m_dwUserData;
    drawItem.rcItem.left += m_sizeCheck.cx + 2;
    if (index >= 0 && !IsEnabled(index))
        drawItem.itemState |= ODS_DISABLED;
    DrawItem(&drawItem);
}

void CXTPCheckListBox::PreMeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (XTP_CHECKLIST_DATA* record = RawRecord(static_cast<int>(lpMeasureItemStruct->itemID)))
        lpMeasureItemStruct->itemData = record->m_dwUserData;
    MeasureItem(lpMeasureItemStruct);
    // Leaves at least one pixel above and below the mark: a mark of 13 needs a row of 15.
    lpMeasureItemStruct->itemHeight = std::max<UINT>(lpMeasureItemStruct->itemHeight, m_sizeCheck.cy + 2);
}

BOOL CXTPCheckListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DRAWITEM) {
        PreDrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        if (pResult != nullptr)
            *pResult = TRUE;
        return TRUE;
    }
    if (message == WM_MEASUREITEM) {
        PreMeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        if (pResult != nullptr)
            *pResult = TRUE;
        return TRUE;
    }
    return CXTPListBox::OnChildNotify(message, wParam, lParam, pResult);
}

// ---- input ----

int CXTPCheckListBox::NextCheck(int nCheck) const
{
    switch (m_nStyle) {
    case BS_AUTO3STATE:
        // Goes round 0, 1, 2 and back to 0.
        return (nCheck + 1) % 3;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return 1;
    case BS_AUTOCHECKBOX:
        return nCheck == 1 ? 0 : 1;
    default:
        return nCheck;  // BS_CHECKBOX, BS_3STATE: the parent decides
    }
}

void CXTPCheckListBox::ToggleRow(int nIndex)
{
    if (!IsEnabled(nIndex))
        return;
    const int before = GetCheck(nIndex);
    const int after = NextCheck(before);
    if (after != before) {
        if (RawRecord(nIndex) == nullptr)
            SetUserData(nIndex, 0);
        RawRecord(nIndex)->m_nCheck = after;
        InvalidateCheck(nIndex);
    }
    // The parent hears of the click even when the check stays the same. With BS_CHECKBOX and
    // BS_3STATE this is its cue to call SetCheck itself. No member is used afterwards, as the
    // parent may destroy the list in its handler.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CXTPCheckListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LB_GETITEMDATA: {
        const LRESULT raw = DefWindowProc(LB_GETITEMDATA, wParam, 0);
        if (raw == LB_ERR || raw == 0)
            return raw;
        return static_cast<LRESULT>(reinterpret_cast<XTP_CHECKLIST_DATA*>(raw)->m_dwUserData);
    }
    case LB_SETITEMDATA:
        return SetUserData(static_cast<int>(wParam), static_cast<DWORD_PTR>(lParam));
    case LB_DELETESTRING:
        // The record must go before the list box drops the row, as afterwards the index no longer
        // leads to it. The same holds for the two messages below.
        FreeRecord(static_cast<int>(wParam));
        break;
    case LB_RESETCONTENT:
    case WM_DESTROY:
        FreeAllRecords();
        break;
    // Double clicks are handled like single ones, so each of two fast clicks on a mark toggles it.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The casts to short keep the sign: 0xFFFF becomes -1 and not 65535.
        const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        BOOL inCheck = FALSE;
        const int index = CheckFromPoint(point, inCheck);
        if (inCheck && IsWindowEnabled()) {
            // The list box gets the press first, so it has dealt with the selection before the
            // parent receives CLBN_CHKCHANGE.
            const LRESULT result = CXTPListBox::WindowProc(message, wParam, lParam);
            if (::IsWindow(m_hWnd))
                ToggleRow(index);
            return result;
        }
        break;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && IsWindowEnabled()) {
            const bool multiple = (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
            std::vector<int> rows;
            if (multiple) {
                rows.resize(static_cast<size_t>(std::max(0, GetSelCount())));
                if (!rows.empty())
                    GetSelItems(static_cast<int>(rows.size()), rows.data());
            } else if (GetCurSel() >= 0) {
                rows.push_back(GetCurSel());
            }
            HWND self = m_hWnd;
            // The rows were copied beforehand, so a parent that changes the selection in its
            // handler does not disturb the loop. It may also destroy the list, hence the test
            // before each row.
            for (int row : rows) {
                if (!::IsWindow(self))
                    break;
                ToggleRow(row);
            }
            return 0;
        }
        break;
    default:
        break;
    }
    return CXTPListBox::WindowProc(message, wParam, lParam);
}
