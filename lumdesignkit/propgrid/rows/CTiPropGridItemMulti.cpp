// The multi-choice rows and their check lists: names of an enumeration
// joined by the user's list separator, and font faces among the installed
// ones joined by commas (values/TiPropChoiceText). The list floats under
// the row (above it near the bottom of the work area), writes the row's
// value at every check and commits when it closes.
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"

#include "lumdesignkit/propgrid/values/TiPropChoiceText.h"
#include "lumdesignkit/util/TiWindowHelpers.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/window/CPaintDC.h"
#include "lumuikit/misc/CXTPMouseMonitor.h"
#include "lumuikit/misc/WorkArea.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "platform/window/WinUser.h"

#include <algorithm>

// Shows a popup check list under a row and turns its checks into the row's text. Each change runs
// through OnCheckChanged, which updates m_strCombined, and Rebuild, which writes that text to the
// row; Apply commits it once at the end. Closing by key, outside click or loss of focus goes
// through End, and clearing m_pItem marks the list as finished so that it does not close twice.
// The font list reuses this path and replaces the filling, measuring, drawing and joining.
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemMultiEnum, CTiPropGridItem)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemMultiFontFace, CTiPropGridItemMultiEnum)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridInplaceCheckCombo, CXTPCheckListBox)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridInplaceCheckFontCombo, CTiPropGridInplaceCheckCombo)

namespace {

// Upper bound for the rows shown at once; longer lists scroll.
constexpr int kDropDownCount = 8;
// A list starts this far right of the row's left edge (past the gutter).
constexpr int kListIndent = 14;
const char16_t kFontSample[] = u"AaBbCc";
constexpr int kFaceTypeBitmap = 9301;
constexpr BYTE kSymbolCharset = 2;

}  // namespace

// ---- the rows ---------------------------------------------------------------------

CTiPropGridItemMultiEnum::CTiPropGridItemMultiEnum(const CString& strCaption, LPCWSTR lpszValue,
                                                   CString* pBindString)
    : CTiPropGridItem(strCaption, lpszValue, pBindString)
{
    InitMulti();
}

CTiPropGridItemMultiEnum::CTiPropGridItemMultiEnum(UINT nID, LPCWSTR lpszValue, CString* pBindString)
    : CTiPropGridItem(nID, lpszValue, pBindString)
{
    InitMulti();
}

void CTiPropGridItemMultiEnum::InitMulti()
{
    SetFlags(xtpGridItemHasEdit | xtpGridItemHasComboButton);
    SetDropDownItemCount(kDropDownCount);
}

CTiPropGridInplaceCheckCombo* CTiPropGridItemMultiEnum::NewCheckList() { return new CTiPropGridInplaceCheckCombo; }

CTiPropGridInplaceCheckCombo* CTiPropGridItemMultiFontFace::NewCheckList()
{
    return new CTiPropGridInplaceCheckFontCombo;
}

void CTiPropGridItemMultiEnum::OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton)
{
    if (!OpensOwnDropDown(pButton))
        return;
    // NewCheckList lets a derived row supply its own kind of list. After a successful Create the
    // list deletes itself with its window, so it is deleted here only on failure.
    CTiPropGridInplaceCheckCombo* list = NewCheckList();
    if (!list->Create(this, GetItemRect()))
        delete list;
    RepaintView();
}

// ---- the check list ---------------------------------------------------------------

CTiPropGridInplaceCheckCombo::~CTiPropGridInplaceCheckCombo() = default;

CRect CTiPropGridInplaceCheckCombo::PopupRect(CXTPPropertyGridView* pView, CTiPropGridItem* pItem, CRect rcItem,
                                              int nItemHeight, int nEntries, int nMinWidth)
{
    // An empty list still gets the height of one row. With entries 17 pixels high and a limit of
    // 8, three entries give 3 * 17 + 4 = 55 and twenty give 8 * 17 + 4 = 140.
    const int rows = nEntries > 0 ? std::min(nEntries, pItem->GetDropDownItemCount()) : 1;
    CRect rc(std::max(pView->GetDividerPos() + 1, static_cast<int>(rcItem.left) + kListIndent), rcItem.bottom,
             rcItem.right, rcItem.bottom + rows * nItemHeight + 4);
    pView->ClientToScreen(&rc);
    lumuikit::FitPopupToWorkArea(rc, rcItem.Height() + 1);
    // A list that is too narrow grows to the left, so its right edge stays in line with the row;
    // the left edge stops at 0.
    if (rc.Width() < nMinWidth)
        rc.left = std::max(0, static_cast<int>(rc.right) - nMinWidth);
    return rc;
}

// Height of a line in the list's own font plus 4 pixels. The font must be set on the list before
// this is called.
int CTiPropGridInplaceCheckCombo::EntryHeight()
{
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(GetFont());
    const int height = static_cast<int>(dc.GetTextExtent(CString(u" ")).cy) + 4;
    // The list's font is taken out of the device context before the context is released.
    if (previous)
        dc.SelectObject(previous);
    return height;
}

void CTiPropGridInplaceCheckCombo::FillEntries()
{
    const CString value = m_pItem->GetValue();
    CXTPPropertyGridItemConstraints* entries = m_pItem->GetConstraints();
    for (int i = 0; i < entries->GetCount(); ++i) {
        const int at = AddString(entries->GetAt(i));
        // Each entry carries its constraint as item data; the font list stores a font record in
        // the same place, so the data may only be read by code that knows the kind of list.
        SetItemData(at, reinterpret_cast<DWORD_PTR>(entries->GetConstraintAt(i)));
        if (TiHasCommaPart(value, entries->GetAt(i), false))
            SetCheck(at, 1);
    }
}

// The window is created hidden and without size, because its height depends on the font and the
// number of entries. The order is therefore font, entry height, entries, rectangle, and only then
// showing it.
BOOL CTiPropGridInplaceCheckCombo::Create(CTiPropGridItem* pItem, CRect rcItem)
{
    CXTPPropertyGridView* view = pItem ? pItem->CXTPPropertyGridItem::GetGrid() : nullptr;
    if (!view || !view->GetSafeHwnd())
        return FALSE;
    m_pItem = pItem;
    const DWORD style = WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED | LBS_NOTIFY |
                        LBS_NOINTEGRALHEIGHT | ListStyle();
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, u"ListBox", nullptr, style, 0, 0, 0, 0, view->GetSafeHwnd(),
                  nullptr)) {
        m_pItem = nullptr;
        return FALSE;
    }
    SetFont(view->GetFont(), FALSE);
    const int itemHeight = EntryHeight();
    SetItemHeight(0, static_cast<UINT>(itemHeight));
    // Starting from the row's value means that closing without a change hands back the same text.
    m_strCombined = pItem->GetValue();
    FillEntries();
    const CRect rc = PopupRect(view, pItem, rcItem, itemHeight, GetCount(), MinimumWidth());
    SetWindowPos(&wndTopMost, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    ShowWindow(SW_SHOWNOACTIVATE);
    SetFocus();
    // From here on a click outside reaches the list as WM_CANCELMODE, which closes it.
    CXTPMouseMonitor::SetupHook(this);
    return TRUE;
}

// Builds the text anew from the checked entries in list order. A part of the old value that has no
// entry in the list is lost at the first change.
void CTiPropGridInplaceCheckCombo::OnCheckChanged(int)
{
    std::vector<CString> checked;
    for (int i = 0; i < GetCount(); ++i)
        if (GetCheck(i) == 1) {
            CString text;
            GetText(i, text);
            checked.push_back(text);
        }
    m_strCombined = TiJoinChosenNames(checked, TiUserListSeparator());
}

void CTiPropGridInplaceCheckCombo::Rebuild()
{
    // m_bApplied limits the writing to once per change: callers clear it before OnCheckChanged,
    // and it is set again below.
    if (!m_pItem || m_bApplied)
        return;
    // Naming the base class goes past any override of SetValue in the row. This only updates the
    // value; the edit check and the change report wait for Apply.
    m_pItem->CTiPropGridItem::SetValue(m_strCombined);
    m_bApplied = 1;
}

void CTiPropGridInplaceCheckCombo::ToggleEntry(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    // The mark must turn first, since OnCheckChanged reads the checks to build the text.
    ToggleRow(nIndex);
    m_bApplied = 0;
    OnCheckChanged(nIndex);
    Rebuild();
}

void CTiPropGridInplaceCheckCombo::Apply()
{
    if (CTiPropGridItem* item = m_pItem) {
        // Cleared before the commit, because the calls below can take the focus from the list, and
        // WM_KILLFOCUS closes the list only while m_pItem is set.
        m_pItem = nullptr;
        CString text = m_strCombined;
        if (!text.IsEmpty() && item->OnAfterEdit(text))
            item->OnValueChanged(text);
    }
    ReturnFocus();
}

void CTiPropGridInplaceCheckCombo::Cancel()
{
    if (CTiPropGridItem* item = m_pItem) {
        // Cleared first for the same reason as in Apply.
        m_pItem = nullptr;
        item->OnCancelEdit();
    }
    ReturnFocus();
}

void CTiPropGridInplaceCheckCombo::ReturnFocus()
{
    // Gives the focus back only if the list still has it; when the user has already moved on, the
    // new focus is left alone.
    if (GetSafeHwnd() && ::GetFocus() == GetSafeHwnd()) {
        CWnd* owner = GetOwner() ? GetOwner() : GetParent();
        if (owner)
            owner->SetFocus();
    }
}

void CTiPropGridInplaceCheckCombo::End(bool bApply)
{
    // Giving the focus back may end the window (and this object) on the
    // way; only the handle is looked at afterwards.
    const HWND self = GetSafeHwnd();
    CXTPMouseMonitor::SetupHook(nullptr);
    if (bApply)
        Apply();
    else
        Cancel();
    // The global function is called with the saved handle because the member function would need
    // an object that may be deleted.
    if (IsWindow(self))
        ::DestroyWindow(self);
}

LRESULT CTiPropGridInplaceCheckCombo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The casts to short keep the sign: a low word of 0xFFFB is -5, a point left of the client
        // area, not 65531.
        const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        BOOL inCheck = FALSE;
        const int index = CheckFromPoint(point, inCheck);
        if (index < 0)
            break;
        if (inCheck) {
            // The kit's list turns the mark; the value follows it.
            const HWND self = GetSafeHwnd();
            const LRESULT result = CXTPCheckListBox::WindowProc(message, wParam, lParam);
            // Handling the click may have ended the window, and this object with it, so members
            // are used only while the handle is valid.
            if (IsWindow(self)) {
                m_bApplied = 0;
                OnCheckChanged(index);
                Rebuild();
            }
            return result;
        }
        // A click beside the check box turns the mark only in lists that ask for it. Both messages
        // arrive here, so two fast clicks turn the mark twice and leave it as it was.
        if (ClickAnywhereChecks()) {
            SetCurSel(index);
            ToggleEntry(index);
            return 0;
        }
        break;
    }
    case WM_KEYDOWN: {
        const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
        // Escape cancels; F4 and Enter commit. Enter with Ctrl held does not close the list and
        // goes on to the base class.
        if (wParam == VK_ESCAPE || wParam == VK_F4 || (wParam == VK_RETURN && !ctrl)) {
            End(wParam != VK_ESCAPE);
            return 0;
        }
        if (wParam == VK_SPACE) {
            // Taken before the base class handles the key, so the index is that of the entry the
            // key was meant for; -1 means there is nothing to report.
            const int current = GetCurSel();
            const HWND self = GetSafeHwnd();
            const LRESULT result = CXTPCheckListBox::WindowProc(message, wParam, lParam);
            if (IsWindow(self) && current >= 0) {
                m_bApplied = 0;
                OnCheckChanged(current);
                Rebuild();
            }
            return result;
        }
        break;
    }
    case WM_CANCELMODE:
        // A click elsewhere (the mouse monitor) closes the list.
        End(true);
        return 0;
    case WM_KILLFOCUS: {
        const LRESULT result = CXTPCheckListBox::WindowProc(message, wParam, lParam);
        // A cleared m_pItem shows that Apply or Cancel is already running and caused this loss of
        // focus. End deletes the object, so only the local result is returned.
        if (m_pItem)
            End(true);
        return result;
    }
    case WM_MOUSEACTIVATE:
        // A click on the list does not activate its window, so the window that was active stays
        // so.
        return MA_NOACTIVATE;
    default:
        break;
    }
    return CXTPCheckListBox::WindowProc(message, wParam, lParam);
}

void CTiPropGridInplaceCheckCombo::PostNcDestroy()
{
    // Needed when the window ends without End, for instance with its owner; a hook set up for
    // another window is kept.
    if (CXTPMouseMonitor::GetMonitoredWindow() == this)
        CXTPMouseMonitor::SetupHook(nullptr);
    CXTPCheckListBox::PostNcDestroy();
    delete this;
}

// ---- the font list ----------------------------------------------------------------

CTiPropGridInplaceCheckFontCombo::~CTiPropGridInplaceCheckFontCombo() = default;

int CTiPropGridInplaceCheckFontCombo::EntryHeight()
{
    // A scroll bar's thumb less an edge: the window layer's thumbs are
    // square, so the horizontal one's width is the vertical one's height.
    return std::max(1, GetSystemMetrics(SM_CXHTHUMB) - GetSystemMetrics(SM_CYEDGE));
}

void CTiPropGridInplaceCheckFontCombo::FillEntries()
{
    // The icons are loaded once per list. A failure is ignored here because DrawItem checks the
    // image count and leaves the icon out.
    if (!m_ilFaceTypes.IsCreated())
        (void)MakeIcon(m_ilFaceTypes, kFaceTypeBitmap, RGB(255, 0, 255), 16, 16);
    const CString value = m_pItem->GetValue();
    CList<CXTPLogFont, CXTPLogFont&>& faces = CXTPFontEnum::Get().GetFontList();
    for (POSITION at = faces.GetHeadPosition(); at;) {
        CXTPLogFont& face = faces.GetNext(at);
        const CString name(face.lfFaceName);
        const int index = AddString(name);
        // Points at the record inside the shared font list and does not copy it, so that list must
        // stay unchanged while this window shows it.
        SetItemData(index, reinterpret_cast<DWORD_PTR>(&face));
        if (TiHasCommaPart(value, name, true))
            SetCheck(index, 1);
    }
}

// Changes just the one face in the text gathered so far, instead of building the text from all
// checks as the base class does.
void CTiPropGridInplaceCheckFontCombo::OnCheckChanged(int nIndex)
{
    CString face;
    GetText(nIndex, face);
    m_strCombined = TiToggleFontFace(m_strCombined, face, GetCheck(nIndex) == 1);
}

// Draws one entry as icon, name and sample. Bit 1 of m_dwStyle asks for the name in the list's
// font and bit 2 for text in the face itself; with both set they stand in two columns.
void CTiPropGridInplaceCheckFontCombo::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const int index = static_cast<int>(lpDrawItemStruct->itemID);
    if (!dc || index < 0 || index >= GetCount())
        return;
    const auto* face = reinterpret_cast<const CXTPLogFont*>(GetItemData(index));
    const bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const bool enabled = IsWindowEnabled() && IsEnabled(index);
    CRect rc(lpDrawItemStruct->rcItem);
    rc.left += 3;
    // The disabled state takes precedence over selection, here and for the text colour.
    dc->FillSolidRect(&rc, GetSysColor(!enabled ? COLOR_BTNFACE : selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    dc->SetTextColor(GetSysColor(!enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc->SetBkMode(TRANSPARENT);
    if (face && (face->dwType & TRUETYPE_FONTTYPE) && m_ilFaceTypes.GetImageCount() > 1)
        m_ilFaceTypes.Draw(dc, 1, CPoint(rc.left, rc.top + (rc.Height() - 16) / 2), ILD_TRANSPARENT);
    CString name;
    GetText(index, name);
    CRect text = rc;
    // The rectangle has already moved by 3, so the text begins 22 pixels from the entry's left
    // edge and leaves room for the 16-pixel icon.
    text.left += 22 - 3;
    constexpr UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (m_dwStyle & 1) {
        dc->DrawText(name, &text, format);
        // The widest name sets the sample column, so the samples line up: with a maximum of 150,
        // the name starts at 22 and the sample at 22 + 150 + 5 = 177.
        text.left += CXTPFontEnum::Get().GetMaxWidth() + 5;
    }
    if ((m_dwStyle & 2) && face) {
        LOGFONTW record = *face;
        // A negative height asks for the character height without internal leading. A row of 22
        // pixels gives -16, and very low rows stop at -1, since 0 would select a default size.
        record.lfHeight = -std::max(1, static_cast<int>(rc.Height()) - 6);
        record.lfWidth = 0;
        CFont sampleFont;
        sampleFont.CreateFontIndirect(&record);
        CFont* previous = dc->SelectObject(&sampleFont);
        // Without a name column the face's own name serves as the sample; symbol fonts get the
        // fixed letters instead.
        const bool sample = (m_dwStyle & 1) || face->lfCharSet == kSymbolCharset;
        dc->DrawText(sample ? CString(kFontSample) : name, &text, format);
        // The sample font is destroyed at the end of this block and must not be selected in the
        // device context by then.
        if (previous)
            dc->SelectObject(previous);
    }
}

// Copies the record of the selected entry; without a selection it returns FALSE and leaves logFont
// unchanged.
BOOL CTiPropGridInplaceCheckFontCombo::GetSelFont(CXTPLogFont& logFont)
{
    const int selected = GetCurSel();
    const auto* face = selected >= 0 ? reinterpret_cast<const CXTPLogFont*>(GetItemData(selected)) : nullptr;
    if (!face)
        return FALSE;
    logFont = *face;
    return TRUE;
}

BOOL CTiPropGridInplaceCheckFontCombo::GetSelFont(CString& strFaceName)
{
    CXTPLogFont face;
    if (!GetSelFont(face))
        return FALSE;
    strFaceName = CString(face.lfFaceName);
    return TRUE;
}

// Selects the first entry whose face name matches, ignoring case. If none matches, the selection
// stays as it is; the checks are not touched in either case.
BOOL CTiPropGridInplaceCheckFontCombo::SetSelFont(const CString& strFaceName)
{
    for (int i = 0; i < GetCount(); ++i) {
        const auto* face = reinterpret_cast<const CXTPLogFont*>(GetItemData(i));
        if (face && strFaceName.CompareNoCase(CString(face->lfFaceName)) == 0) {
            SetCurSel(i);
            return TRUE;
        }
    }
    return FALSE;
}

// Only the face name counts; size, weight and the other fields are ignored.
BOOL CTiPropGridInplaceCheckFontCombo::SetSelFont(const CXTPLogFont& logFont)
{
    return SetSelFont(CString(logFont.lfFaceName));
}
