// The image list and the check-box list pop-ups of the report's items.
// Both are owner-drawn list boxes placed under the cell (above it near the
// bottom of the work area) as pop-ups owned by the control, and both are
// ended by a press elsewhere through the kit's mouse monitor.
#include "lumdesignkit/controls/report/CTiReportPopups.h"

#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lumdesignkit/controls/report/CTiReportItems.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumuikit/misc/CXTPMouseMonitor.h"
#include "lumuikit/misc/WorkArea.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/codepage/LocaleInfo.h"

#include <algorithm>
#include <string>

namespace ti_report_popups {

// More entries than this are reached by scrolling; PopupRect caps the height with it.
constexpr int kMaxVisibleEntries = 10;

// The pop-up's screen rectangle: under the cell, right-aligned with it,
// `width` wide and up to ten entries high, fitted to the work area.
CRect PopupRect(CXTPReportControl* control, const CRect& cell, int width, int entries, int entryHeight)
{
    // The cell is in client coordinates, so the rectangle is built there and converted afterwards.
    // For a cell with right 180 and bottom 58, a width of 81 and 3 entries of 18 give left 99 and
    // bottom 58 + 54 + 2 = 114; 25 entries count as 10, giving a height of 182. The extra 2 leave
    // room for the one-pixel border at top and bottom.
    CRect rect(cell.right - width, cell.bottom, cell.right,
               cell.bottom + std::min(entries, kMaxVisibleEntries) * entryHeight + 2);
    control->ClientToScreen(&rect);
    // The cell's height goes along so that a pop-up moved above the cell can clear it. This must
    // follow the conversion, as the work area is in screen coordinates.
    lumuikit::FitPopupToWorkArea(rect, cell.Height());
    return rect;
}

// The control's right-to-left layout bit, which the pop-ups take over.
DWORD LayoutBit(CWnd* control)
{
    // The result is that one bit or 0, so it can be OR-ed into a window's extended style without
    // bringing the control's other styles along.
    return control->GetExStyle() & WS_EX_LAYOUTRTL;
}

// The list's focus goes back to the control it edits for (a pop-up's
// window owner is the control's top-level window).
void FocusControlFrom(HWND list, HWND control)
{
    // Raw handles are taken because the list object may already be deleted when this runs. The
    // focus moves only while the list still holds it, so a focus the user has put elsewhere stays
    // there. SetFocus sends WM_KILLFOCUS to the list before it returns.
    if (list && ::IsWindow(list) && ::GetFocus() == list && control && ::IsWindow(control))
        ::SetFocus(control);
}

}  // namespace ti_report_popups

// ---- image list ----

LUM_IMPLEMENT_DYNAMIC(CTiReportImageList, CXTPReportInplaceList)

CTiReportImageList::CTiReportImageList() = default;
CTiReportImageList::~CTiReportImageList() = default;

// Opens the list for one cell: fills it from the constraints, sizes it to its texts, selects the
// caption's entry and shows it. An existing window is reused and refilled; if the window can't be
// made, nothing is shown.
void CTiReportImageList::Create(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CXTPReportRecordItemConstraints* pConstraints)
{
    if (!pItemArgs || !pItemArgs->pControl || !pConstraints)
        return;
    // Comes first because the control and the cell rectangle are read from the stored arguments
    // afterwards, and MeasureItem takes its row height from pControl.
    PrepareOpen(pItemArgs, pConstraints);
    CXTPReportControl* control = pControl;
    const CRect cell = rcItem;
    if (!m_hWnd) {
        LumRegisterControlClasses();
        if (!CWnd::CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | ti_report_popups::LayoutBit(control), WC_LISTBOXW, u"",
                            WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY |
                                LBS_NOINTEGRALHEIGHT,
                            CRect(0, 0, 1, 1), control, 0))
            return;
    }
    CFont* font = control->GetPaintManager()->GetTextFont();
    SetFont(font, FALSE);
    ResetContent();
    // The width starts one pixel over the cell's and only grows. With a cell of 80 it starts at
    // 81; a text of 100 and a thumb of 17 widen it to 117.
    int width = cell.Width() + 1;
    const CString caption = pItem ? pItem->GetCaption(pColumn) : CString();
    // The kit's items keep no chosen constraint, so the caption's entry is
    // the one selected.
    const DWORD_PTR selectedData = static_cast<DWORD_PTR>(-1);
    // Text must be measured with the list's own font, as a fresh DC holds the system font. The old
    // font is put back before the DC is released.
    CClientDC dc(this);
    CFont* oldFont = dc.SelectObject(font);
    const int thumb = GetSystemMetrics(SM_CXHTHUMB);
    // Pop-ups are owned by the top-level window, so the heights are set
    // here rather than asked of the owner.
    MEASUREITEMSTRUCT measure{};
    MeasureItem(&measure);
    int chosen = -1;
    for (int i = 0; i < pConstraints->GetCount(); ++i) {
        CXTPReportRecordItemConstraint* constraint = pConstraints->GetAt(i);
        const int at = AddString(constraint->m_strConstraint.GetString());
        // Without LBS_HASSTRINGS an entry has a single data value, at first the text pointer given
        // to AddString. It is replaced by the constraint, which DrawItem reads back, so the
        // constraints must live as long as the entries.
        SetItemDataPtr(at, constraint);
        SetItemHeight(at, measure.itemHeight);
        const int needed = dc.GetTextExtent(constraint->m_strConstraint).cx + thumb;
        if (needed >= width)
            width = needed;
        const bool match = selectedData == static_cast<DWORD_PTR>(-1) ? constraint->m_strConstraint == caption
                                                                       : constraint->m_dwData == selectedData;
        // The first matching entry wins when texts repeat. With no match it stays -1, which makes
        // SetCurSel clear the selection.
        if (chosen < 0 && match)
            chosen = at;
    }
    dc.SelectObject(oldFont);
    const CRect rect =
        ti_report_popups::PopupRect(control, cell, width, GetCount(), static_cast<int>(measure.itemHeight));
    control->SetFocus();
    SetWindowPos(&CWnd::wndTopMost, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
    // Chosen at its size, so the list scrolls only as far as it must.
    SetTopIndex(0);
    SetCurSel(chosen);
    CXTPMouseMonitor::SetupHook(this);
    SetFocus();
}

// An entry is as high as a report row less 2, or as the icon plus 2 if that is more, so an icon
// keeps at least one pixel clear above and below. Without a control the row part is 18.
void CTiReportImageList::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (!lpMeasureItemStruct)
        return;
    const int row = pControl ? pControl->GetPaintManager()->GetRowHeight() - 2 : 18;
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(std::max(row, CXTPReportControl::kIconSize + 2));
}

void CTiReportImageList::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Windows passes an item id of -1 when an empty list box has to show its focus; there is no
    // entry to draw then.
    if (!lpDrawItemStruct || static_cast<int>(lpDrawItemStruct->itemID) < 0)
        return;
    auto* constraint = reinterpret_cast<CXTPReportRecordItemConstraint*>(lpDrawItemStruct->itemData);
    if (!constraint)
        return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rect(lpDrawItemStruct->rcItem);
    // Entries not selected take the window's colours (the list's DC
    // carries no colours of its own here).
    const bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const COLORREF text = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    const COLORREF ground = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    const COLORREF oldText = dc->SetTextColor(text);
    const COLORREF oldGround = dc->SetBkColor(ground);
    dc->FillSolidRect(&rect, ground);
    // This text position holds only when no image is found; an image moves it further down.
    int textLeft = rect.left + kNoIconTextLeft;
    // The text doubles as the icon number: "12" asks for icon 12, and a text that is no number
    // asks for icon 0.
    const int icon = CTiReportRecordItemImageCombo::IconOfText(constraint->m_strConstraint.GetString());
    CXTPImageManagerIcon* image =
        pControl ? pControl->GetImageManager()->GetImage(static_cast<UINT>(icon), CXTPReportControl::kIconSize)
                 : nullptr;
    if (image) {
        const int iconWidth = CXTPReportControl::kIconSize;
        image->Draw(dc, CPoint(rect.left + 1, rect.top + (rect.Height() - iconWidth) / 2));
        // The icon starts one pixel in, so this leaves one pixel between it and the text.
        textLeft = rect.left + iconWidth + 2;
    }
    CRect textRect(textLeft, rect.top, rect.right, rect.bottom);
    // DT_NOPREFIX keeps an ampersand in the text visible instead of turning it into an underline.
    dc->DrawText(constraint->m_strConstraint.GetString(), constraint->m_strConstraint.GetLength(), &textRect,
                 DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc->SetTextColor(oldText);
    dc->SetBkColor(oldGround);
}

int CTiReportImageList::CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct)
{
    if (!lpCompareItemStruct)
        return 0;
    const auto* a = reinterpret_cast<const char16_t*>(lpCompareItemStruct->itemData1);
    const auto* b = reinterpret_cast<const char16_t*>(lpCompareItemStruct->itemData2);
    return CString(a ? a : u"").Compare(b ? b : u"");
}

// ---- check-box list ----

LUM_IMPLEMENT_DYNAMIC(CTiReportRecordInplaceCheckCombo, CXTPCheckListBox)

CTiReportRecordInplaceCheckCombo::CTiReportRecordInplaceCheckCombo() = default;

// The hook is released only if it is this list's, so that another window's monitoring goes on
// undisturbed.
CTiReportRecordInplaceCheckCombo::~CTiReportRecordInplaceCheckCombo()
{
    if (CXTPMouseMonitor::GetMonitoredWindow() == this)
        CXTPMouseMonitor::SetupHook(nullptr);
}

// Always fails without making a window; the overload that takes the item's arguments is the one
// that opens the list.
BOOL CTiReportRecordInplaceCheckCombo::Create(DWORD, const RECT&, CWnd*, UINT)
{
    return FALSE;
}

BOOL CTiReportRecordInplaceCheckCombo::Create(LPCWSTR, LPCWSTR, DWORD, const RECT&, CWnd*, UINT, CCreateContext*)
{
    return FALSE;
}

void CTiReportRecordInplaceCheckCombo::SetItemArgs(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    CXTPReportInplaceControl::SetItemArgs(pItemArgs);
}

// Reads the user's list separator and drops its trailing spaces, so "; " becomes ";". A failed
// read, or a separator of nothing but spaces, gives ";".
CString CTiReportRecordInplaceCheckCombo::ListSeparator()
{
    char16_t buffer[20] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, buffer, 20) <= 0)
        buffer[0] = u'\0';
    std::u16string separator(buffer);
    while (!separator.empty() && separator.back() == u' ')
        separator.pop_back();
    return CString(separator.empty() ? u";" : separator.c_str());
}

namespace ti_report_popups {

// The parts of a multiple-choice caption. It is written with the list
// separator, so it is read back at that separator as well as at commas
// (a caption written with ";" would otherwise read as one part).
std::vector<CString> CaptionParts(const CString& caption, const CString& separator)
{
    std::string separators = ",";
    // Each character of the separator splits on its own. Only ASCII ones are taken, because the
    // text is parsed as UTF-8 bytes and another character would not fit in one char. With ";" the
    // set is ",;", so "Bold;Italic" gives "Bold" and "Italic".
    for (char16_t unit : std::u16string_view(separator.GetString(), static_cast<size_t>(separator.GetLength())))
        if (unit > 0 && unit < 0x80 && unit != u'\\' && unit != u'"' && unit != u'\'')
            separators += static_cast<char>(unit);
    const std::string text = caption.ToUtf8();
    Cy_XStrArrayBase parts;
    std::vector<CString> out;
    if (parts.Parse(text.c_str(), static_cast<int>(text.size()), separators.c_str(), '\\', 1, 1, 1, 1, 0) <= 0)
        return out;
    for (int i = 0; i < parts.GetCount(); ++i)
        out.emplace_back(parts.GetAt(i).GetString(), parts.GetAt(i).GetLength());
    return out;
}

}  // namespace ti_report_popups

// Opens the list with the entries named in the cell's caption ticked. The object must come from
// new, since closing the window deletes it.
void CTiReportRecordInplaceCheckCombo::Create(XTP_REPORTRECORDITEM_ARGS* pItemArgs,
                                              CXTPReportRecordItemConstraints* pConstraints)
{
    if (!pItemArgs || !pItemArgs->pControl || !pConstraints)
        return;
    SetItemArgs(pItemArgs);
    CXTPReportControl* control = pControl;
    const CRect cell = rcItem;
    if (!m_hWnd) {
        LumRegisterControlClasses();
        if (!CWnd::CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, WC_LISTBOXW, u"",
                            WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_HASSTRINGS | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY |
                                LBS_NOINTEGRALHEIGHT,
                            CRect(0, 0, 1, 1), control, 0))
            return;
    }
    CFont* font = control->GetPaintManager()->GetTextFont();
    SetFont(font, FALSE);
    ResetContent();
    {
        CClientDC dc(this);
        CFont* oldFont = dc.SelectObject(font);
        // The height of a space is that of any single line in this font. The 4 added are 2 pixels
        // above and below the text, matching DrawItem's top offset: a 13-pixel font gives entries
        // of 17.
        m_nEntryHeight = dc.GetTextExtent(CString(u" ")).cy + 4;
        dc.SelectObject(oldFont);
    }
    // Kept for Cancel, since each toggle overwrites the item's caption while the list is still
    // open.
    m_strOpening = pItem ? pItem->GetCaption(pColumn) : CString();
    const std::vector<CString> parts = ti_report_popups::CaptionParts(m_strOpening, ListSeparator());
    for (int i = 0; i < pConstraints->GetCount(); ++i) {
        CXTPReportRecordItemConstraint* constraint = pConstraints->GetAt(i);
        const int at = AddString(constraint->m_strConstraint.GetString());
        SetItemData(at, reinterpret_cast<DWORD_PTR>(constraint));
        SetItemHeight(at, static_cast<UINT>(m_nEntryHeight));
        // The comparison is exact, including case. A caption part that equals no constraint ticks
        // nothing, and so drops out of the value at the first toggle.
        if (std::find(parts.begin(), parts.end(), constraint->m_strConstraint) != parts.end())
            SetCheck(at, 1);
    }
    // The flags must be clear before the list takes the focus: a closing flag left set would make
    // WM_KILLFOCUS leave the window open, and an applied flag would make Apply report nothing.
    m_bValueWritten = FALSE;
    m_bApplied = FALSE;
    m_bClosing = FALSE;
    const CRect rect = ti_report_popups::PopupRect(control, cell, cell.Width() + 1, GetCount(), m_nEntryHeight);
    control->SetFocus();
    SetWindowPos(&CWnd::wndTopMost, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
    CXTPMouseMonitor::SetupHook(this);
    SetFocus();
}

// Joins the ticked texts in list order, not in the order they were ticked, and writes them to the
// item at once. With nothing ticked the caption becomes empty. Once written, it does nothing until
// Toggle clears the flag.
void CTiReportRecordInplaceCheckCombo::SetValue()
{
    if (!pItem || m_bValueWritten)
        return;
    const CString separator = ListSeparator();
    std::vector<CString> checked;
    for (int i = 0; i < GetCount(); ++i) {
        if (GetCheck(i) != 1)
            continue;
        CString text;
        GetText(i, text);
        checked.push_back(text);
    }
    CString value;
    for (const CString& text : checked) {
        // "None" and "normal" count only when ticked alone. With "None", "Bold" and "Italic"
        // ticked and ";" as separator the value is "Bold;Italic".
        if (checked.size() > 1 &&
            (text.CompareNoCase(u"none") == 0 || text.CompareNoCase(u"normal") == 0))
            continue;
        // Tests the value rather than the position, because the first ticked text may have been
        // skipped and must not leave a leading separator.
        if (!value.IsEmpty())
            value += separator;
        value += text;
    }
    pItem->SetCaption(value.GetString());
    if (pControl)
        pControl->RedrawControl();
    m_bValueWritten = TRUE;
}

void CTiReportRecordInplaceCheckCombo::Toggle(int nIndex)
{
    // Also takes the -1 that EntryAt returns for a press on no entry.
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    SetCheck(nIndex, GetCheck(nIndex) == 1 ? 0 : 1);
    m_bValueWritten = FALSE;
    SetValue();
}

int CTiReportRecordInplaceCheckCombo::EntryAt(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point) || m_nEntryHeight <= 0)
        return -1;
    // All entries share one height, so division finds the row: with top index 3 and a height of
    // 17, y = 40 gives 3 + 2 = 5. The entry's real rectangle then confirms it, which rules out the
    // space below the last entry.
    const int index = GetTopIndex() + point.y / m_nEntryHeight;
    CRect entry;
    if (index >= GetCount() || GetItemRect(index, &entry) == LB_ERR || !entry.PtInRect(point))
        return -1;
    return index;
}

// Reports the value to the item, then to the owner, once per opening. It is reached from a key or
// from the loss of focus. By key, the focus change inside OnEditChanged runs WM_KILLFOCUS, which
// calls this again; the applied flag, set beforehand, stops a second report.
void CTiReportRecordInplaceCheckCombo::Apply()
{
    // The item's change handling moves the focus to the control, which
    // closes and deletes this list: past that point only locals are used.
    const HWND self = m_hWnd;
    const HWND control = pControl ? pControl->m_hWnd : nullptr;
    if (pItem && pControl && !m_bApplied) {
        m_bApplied = TRUE;
        // A copy of the arguments, since this object may be gone once OnEditChanged returns. No
        // text is passed with it, as Toggle has already put the value in the item's caption.
        XTP_REPORTRECORDITEM_ARGS args = *this;
        args.pItem->OnEditChanged(&args, nullptr);
        args.pControl->RedrawControl();
        args.pControl->SendMessageToParent(args.pRow, args.pItem, args.pColumn, XTP_NM_REPORT_VALUECHANGED, nullptr);
    }
    ti_report_popups::FocusControlFrom(self, control);
}

void CTiReportRecordInplaceCheckCombo::Cancel()
{
    // The old caption must be back before the focus moves, because losing the focus runs Apply,
    // which reports the item as it stands then. Both handles are read before the call, and no
    // member is touched after it.
    if (pItem)
        pItem->SetCaption(m_strOpening.GetString());
    ti_report_popups::FocusControlFrom(m_hWnd, pControl ? pControl->m_hWnd : nullptr);
}

// May delete this list through Apply or Cancel, so callers must not use members afterwards.
void CTiReportRecordInplaceCheckCombo::OnKey(UINT nChar)
{
    if (nChar == VK_ESCAPE) {
        Cancel();
    } else if (nChar == VK_F4 || (nChar == VK_RETURN && GetKeyState(VK_CONTROL) >= 0)) {
        Apply();
    } else if (nChar == VK_SPACE) {
        // The space acts on the caret entry, which need not be the selected one.
        Toggle(GetCaretIndex());
    } else {
        // Calls the base directly; sending the message to the window would land in this class's
        // own WM_KEYDOWN case and recurse.
        CXTPCheckListBox::WindowProc(WM_KEYDOWN, nChar, 0);
    }
}

BOOL CTiReportRecordInplaceCheckCombo::PreTranslateMessage(MSG* pMsg)
{
    // Takes every key press before the framework can translate it, so no WM_CHAR follows from it.
    // After OnKey only the constant is returned, as the object may no longer exist.
    if (pMsg && pMsg->message == WM_KEYDOWN && pControl) {
        OnKey(static_cast<UINT>(pMsg->wParam));
        return TRUE;
    }
    return CXTPCheckListBox::PreTranslateMessage(pMsg);
}

LRESULT CTiReportRecordInplaceCheckCombo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        // Keys that reach the window without the framework's pump.
        OnKey(static_cast<UINT>(wParam));
        return 0;
    case WM_CHAR:
        // The space is handled with its key.
        return wParam == u' ' ? 0 : CXTPCheckListBox::WindowProc(message, wParam, lParam);
    case WM_LBUTTONDOWN:
    // A fast second press arrives as a double click and must toggle as well, so two quick presses
    // leave the tick as it was.
    case WM_LBUTTONDBLCLK: {
        // The press toggles; the list's own press handling does not run,
        // so the press does not move the selection.
        const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        Toggle(EntryAt(point));
        return 0;
    }
    case WM_CANCELMODE:
        // A press elsewhere: hand the focus back, which closes the list.
        ti_report_popups::FocusControlFrom(m_hWnd, pControl ? pControl->m_hWnd : nullptr);
        return 0;
    case WM_KILLFOCUS: {
        const LRESULT result = CXTPCheckListBox::WindowProc(message, wParam, lParam);
        if (m_bClosing)
            return result;
        // Set before Apply and DestroyWindow, either of which can cause another loss of focus; the
        // nested message then returns above instead of closing twice.
        m_bClosing = TRUE;
        CXTPMouseMonitor::SetupHook(nullptr);
        Apply();
        // Leads to PostNcDestroy, which deletes this object, so only the local result is used
        // after it.
        DestroyWindow();
        return result;
    }
    default:
        return CXTPCheckListBox::WindowProc(message, wParam, lParam);
    }
}

void CTiReportRecordInplaceCheckCombo::PostNcDestroy()
{
    // Covers a window destroyed without losing the focus first, such as along with its owner; the
    // monitor would otherwise keep a pointer to the deleted list.
    if (CXTPMouseMonitor::GetMonitoredWindow() == this)
        CXTPMouseMonitor::SetupHook(nullptr);
    delete this;
}

void CTiReportRecordInplaceCheckCombo::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!lpDrawItemStruct || static_cast<int>(lpDrawItemStruct->itemID) < 0)
        return;
    if (!(lpDrawItemStruct->itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS)))
        return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const int index = static_cast<int>(lpDrawItemStruct->itemID);
    const bool enabled = IsWindowEnabled() && IsEnabled(index);
    // A disabled entry is drawn grey on the plain ground even when it is selected.
    const bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0 && enabled;
    COLORREF text = enabled ? GetSysColor(COLOR_WINDOWTEXT) : RGB(128, 128, 128);
    COLORREF ground = GetSysColor(COLOR_WINDOW);
    if (selected) {
        text = GetSysColor(COLOR_HIGHLIGHTTEXT);
        ground = GetSysColor(COLOR_HIGHLIGHT);
    }
    const CRect rect(lpDrawItemStruct->rcItem);
    if (lpDrawItemStruct->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        const COLORREF oldText = dc->SetTextColor(text);
        const COLORREF oldGround = dc->SetBkColor(ground);
        CString caption;
        GetText(index, caption);
        // ETO_OPAQUE fills the whole entry with the ground colour in the same call, so no separate
        // fill is needed.
        dc->ExtTextOut(rect.left + 4, rect.top + 2, ETO_CLIPPED | ETO_OPAQUE, &rect, caption.GetString(),
                       static_cast<UINT>(caption.GetLength()), nullptr);
        dc->SetTextColor(oldText);
        dc->SetBkColor(oldGround);
    }
    // Windows sends this action both when the focus arrives and when it leaves. DrawFocusRect
    // inverts, so the second call erases the first, provided both use the same shifted rectangle.
    if (lpDrawItemStruct->itemAction & ODA_FOCUS) {
        CRect focus = rect;
        focus.OffsetRect(2, 0);
        dc->DrawFocusRect(&focus);
    }
}
