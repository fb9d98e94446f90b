// The value-and-unit rows: the unit box drawn at the right end of a value,
// one number with its unit, several numbers sharing one unit in columns of
// their own, and the number whose unit is chosen from a list under its box
// (the parts of a component's position), converted through the
// component's position object.
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"

#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/values/TiPropNumberText.h"
#include "lumdesignkit/propgrid/values/TiPropValueText.h"
#include "lumdesignmodel/util/TiNames.h"

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lumuikit/misc/WorkArea.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "platform/window/WinUser.h"

#include <algorithm>

// Draws and edits values made of numbers and units. The layout paints the unit box and records its
// width, and both the value text and the in-place edit are cut short by that width. Text set on a
// single-number row is checked and rewritten by edit type, while text with a value prefix is never
// read as a number. In a row of several numbers the click point chooses the column, and an edited
// part is joined with the others into one value. In a row with a choice of units, a click on the
// box opens one shared list, whose pick is converted and sent back as a changed value.
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemUnit, CTiPropGridItem)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemUnits, CTiPropGridItem)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemEnumUnit, CTiPropGridItemUnit)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemEnumUnitList, CXTPPropertyGridInplaceList)

namespace {

// DT_VCENTER works only together with DT_SINGLELINE; DT_NOPREFIX shows an ampersand in a value as
// it is instead of underlining the next letter.
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
// A COLORREF holds blue, green and red from the high byte down, so the dark fill 0xA29F9D is red
// 0x9D, green 0x9F and blue 0xA2.
constexpr COLORREF kLightBoxFill = 0xF3F3F3;
constexpr COLORREF kDarkBoxFill = 0xA29F9D;
constexpr COLORREF kUnitText = 0x5B5958;
constexpr COLORREF kWhite = 0xFFFFFF;
// The kit's value text starts this far into the value rectangle.
constexpr int kTextIndent = 3;
// Parts after the first start this far into their column.
constexpr int kPartIndent = 4;

// The value rectangle left of the buttons a selected row shows over it.
CRect LeftOfButtons(const CXTPPropertyGridItem& row, CRect rc)
{
    if (!row.IsSelected())
        return rc;
    CXTPPropertyGridInplaceButtons* buttons = row.GetInplaceButtons();
    // The leftmost placed button sets the edge: a right edge of 200 with buttons at 180 and 160
    // becomes 160. A button with an empty rectangle takes no room and is passed over, as its left
    // side would say nothing about the space left.
    for (int i = 0; buttons && i < buttons->GetCount(); ++i)
        if (!buttons->GetAt(i)->GetRect().IsRectEmpty())
            rc.right = std::min(rc.right, static_cast<LONG>(buttons->GetAt(i)->GetRect().left));
    return rc;
}

// The value text's colour the kit would use for the row.
void SelectValueColour(CXTPPropertyGridItem& row, CDC& dc)
{
    const CXTPPropertyGridItemMetrics* metrics = row.GetMetrics(TRUE, FALSE);
    if (metrics)
        dc.SetTextColor(row.GetReadOnly() ? metrics->m_clrReadOnlyFore : metrics->m_clrFore);
    else
        dc.SetTextColor(GetSysColor(row.GetReadOnly() ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    // Without this the text would be drawn on filled cells of the DC's background colour.
    dc.SetBkMode(TRANSPARENT);
}

// A real number as the C library's atof reads it, narrowed to a float.
float ReadFloat(const CString& text) { return static_cast<float>(TiReadRealNumber(text, 0)); }

// Lays the row's in-place edit over the rectangle with the text, read-only
// when the row is or takes only its list's entries.
void ShowRowEdit(CTiPropGridItem& row, CRect rc, const CString& strText)
{
    CXTPPropertyGridInplaceEdit& edit = row.GetInplaceEdit();
    edit.Create(&row, rc);
    // The edit is filled only if it now belongs to this row and has a window; otherwise the text
    // could land in an edit that serves another row.
    if (edit.GetItem() != &row || !edit.GetSafeHwnd())
        return;
    edit.SetValue(strText);
    if (row.GetReadOnly() || row.GetConstraintEdit())
        edit.SendMessage(EM_SETREADONLY, TRUE, 0);
}

CRect Heightened(CRect rc)
{
    // One pixel more above and below: 10 to 30 becomes 9 to 31. The width stays, so columns
    // computed from the result still match those used for hit testing.
    rc.InflateRect(0, 1);
    return rc;
}

} // namespace

// ---- the unit box ---------------------------------------------------------------

BOOL CTiPropGridItemUnitLayout::OnDrawUnit(CDC& dc, CRect rc, const CString& strUnit)
{
    // TRUE tells the caller that a box was painted and the value text must end before it; an empty
    // unit or a rectangle narrower than the box gives FALSE.
    if (strUnit.IsEmpty())
        return FALSE;
    m_nUnitWidth = kBoxWidth;
    if (rc.Width() < kBoxWidth)
        return FALSE;
    CFont normal;
    LOGFONTW record{};
    CFont* current = dc.GetCurrentFont();
    // The unit is drawn in the current font at normal weight, so it stays light in a bold row. If
    // the font cannot be read, normal has no handle and the current font is used unchanged.
    if (current && current->GetLogFont(&record)) {
        record.lfWeight = FW_NORMAL;
        normal.CreateFontIndirect(&record);
    }
    CFont* oldFont = normal.GetSafeHandle() ? dc.SelectObject(&normal) : nullptr;
    // The member keeps the full box, while the local copy below is shrunk after the fill.
    m_rcBox = CRect(rc.right - kBoxWidth, rc.top, rc.right, rc.bottom);
    CRect box = m_rcBox;
    COLORREF textColour = kUnitText;
    if (m_nBoxStyle == kLightBox || m_nBoxStyle == kDarkBox) {
        dc.FillSolidRect(&box, m_nBoxStyle == kLightBox ? kLightBoxFill : kDarkBoxFill);
        box.DeflateRect(1, 1);
    }
    CRect text = box;
    if (m_nBoxStyle == kDarkBox) {
        // The drop-down mark: rows of five, three and one pixels.
        const int y = (box.top + box.bottom) / 2, r = box.right;
        dc.FillSolidRect(r - 5, y - 1, 5, 1, kWhite);
        dc.FillSolidRect(r - 4, y, 3, 1, kWhite);
        dc.FillSolidRect(r - 3, y + 1, 1, 1, kWhite);
        textColour = kWhite;
        text.right -= 4;
    }
    const COLORREF oldColour = dc.SetTextColor(textColour);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    dc.DrawText(strUnit, &text, DT_CENTER | kTextFormat);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldColour);
    // The old font has to go back before normal is destroyed at the end of this method, since a
    // font must not be deleted while a DC has it selected.
    if (oldFont)
        dc.SelectObject(oldFont);
    return TRUE;
}

// ---- one number with its unit -------------------------------------------------

CTiPropGridItemUnit::CTiPropGridItemUnit(const CString& strCaption, int nEditType, LPCWSTR lpszValue,
                                         CString* pBindString)
    : CTiPropGridItem(strCaption, lpszValue, pBindString)
{
    // The first text has already gone to the base constructor, where calls do not reach this
    // class's overrides, so NumberText does not check it.
    CTiPropGridItem::SetEditType(nEditType);
}

CTiPropGridItemUnit::CTiPropGridItemUnit(UINT nID, int nEditType, LPCWSTR lpszValue, CString* pBindString)
    : CTiPropGridItem(nID, lpszValue, pBindString)
{
    CTiPropGridItem::SetEditType(nEditType);
}

void CTiPropGridItemUnit::SetUnit(const CString& strUnit)
{
    m_strUnit = strUnit;
    // Spaces around the name are dropped, so " px " is kept as "px" and matches exact comparisons.
    m_strUnit.Trim(u' ');
}

void CTiPropGridItemUnit::SetRange(float fMin, float fMax)
{
    m_fMin = fMin;
    m_fMax = fMax;
}

// Turns incoming text into the text to store. On false both callers do nothing, so the row keeps
// its former value or default. A whole number that fails InRange is refused in either case, a real
// number only when it is meant as the default.
bool CTiPropGridItemUnit::NumberText(const CString& strValue, bool bDefault, CString& strStored) const
{
    if (strValue.IsEmpty()) {
        strStored.Empty();
        return true;
    }
    // Tested before the edit type, because prefixed text would otherwise be parsed as a number and
    // its content lost.
    if (TiHasValuePrefix(strValue)) {
        strStored = TiDecodedPrefixedValue(strValue);
        return true;
    }
    if (GetEditType() == CY_VTREAL) {
        const float number = ReadFloat(strValue);
        if (bDefault && !InRange(number))
            return false;
        // The text is rewritten in the row's own format: with "%0.2f", "1.234" is stored as
        // "1.23".
        strStored = TiWriteRealNumber(number, GetRealTypeFormatString(), 0);
        return true;
    }
    if (GetEditType() == CY_VTINT) {
        const int number = TiReadWholeNumber(strValue);
        if (!InRange(number))
            return false;
        strStored = TiWriteWholeNumber(number);
        return true;
    }
    return false;
}

void CTiPropGridItemUnit::SetValue(const CString& strValue)
{
    CString stored;
    if (NumberText(strValue, false, stored))
        CTiPropGridItem::SetValue(stored);
}

void CTiPropGridItemUnit::SetDefaultValue(const CString& strDefault)
{
    CString stored;
    if (NumberText(strDefault, true, stored))
        CTiPropGridItem::SetDefaultValue(stored);
}

BOOL CTiPropGridItemUnit::OnDrawItemValue(CDC& dc, CRect rcValue)
{
    // The base is named to get the number alone: CTiPropGridItemEnumUnit has a GetValue that
    // appends the unit, which would then stand both in the text and in the box.
    const CString value = CTiPropGridItem::GetValue();
    rcValue = LeftOfButtons(*this, rcValue);
    CRect text = rcValue;
    text.right -= 2;
    text.left += kTextIndent;
    // Prefixed text gets no unit box and uses the full width; otherwise the text ends one pixel
    // before the box.
    if (!TiHasValuePrefix(value) && m_layout.OnDrawUnit(dc, Heightened(rcValue), GetUnit()))
        text.right -= m_layout.GetUnitWidth() + 1;
    SelectValueColour(*this, dc);
    dc.DrawText(value, &text, kTextFormat);
    return TRUE;
}

void CTiPropGridItemUnit::OnSelect()
{
    // The edit ends before the recorded unit box, so the unit stays visible while the number is
    // typed.
    CRect rc = LeftOfButtons(*this, GetValueRect());
    if (m_layout.GetUnitWidth() > 0)
        rc.right -= m_layout.GetUnitWidth() + 1;
    ShowRowEdit(*this, CRect(rc.left + kTextIndent, rc.top + 1, rc.right, rc.bottom), CTiPropGridItem::GetValue());
}

// ---- several numbers sharing a unit ---------------------------------------------

CTiPropGridItemUnits::CTiPropGridItemUnits(const CString& strCaption, int nEditType, LPCWSTR lpszValue,
                                           CString* pBindString)
    : CTiPropGridItem(strCaption, lpszValue, pBindString)
{
    CTiPropGridItem::SetEditType(nEditType);
    Initialize();
}

CTiPropGridItemUnits::CTiPropGridItemUnits(UINT nID, int nEditType, LPCWSTR lpszValue, CString* pBindString)
    : CTiPropGridItem(nID, lpszValue, pBindString)
{
    CTiPropGridItem::SetEditType(nEditType);
    Initialize();
}

CTiPropGridItemUnits::~CTiPropGridItemUnits() { Finalize(); }

// The three arrays get the same length, m_nCount, and are indexed together. m_bInitialized is set
// last and is tested before the parts are indexed; a count of zero or less leaves it alone and the
// row stays a single text.
void CTiPropGridItemUnits::Initialize()
{
    if (m_nCount <= 0)
        return;
    const size_t count = static_cast<size_t>(m_nCount);
    m_parts.assign(count, CString());
    m_layouts.assign(count, CTiPropGridItemUnitLayout());
    m_nullFlags.assign(count, 0);
    m_bInitialized = 1;
}

void CTiPropGridItemUnits::Finalize()
{
    // The count and the flag are reset before the arrays are freed, so that IsSplit is already
    // false when no parts are left to index.
    m_nCount = -1;
    m_nSelected = -1;
    m_bInitialized = 0;
    FreeValues();
    FreeUnits();
    FreeNullFlag();
}

void CTiPropGridItemUnits::SetUnit(const CString& strUnit)
{
    m_strUnit = strUnit;
    m_strUnit.Trim(u' ');
}

void CTiPropGridItemUnits::SetRange(float fMin, float fMax)
{
    m_fMin = fMin;
    m_fMax = fMax;
}

BOOL CTiPropGridItemUnits::IsNullString() const { return m_nCount <= 0 || AllNull(); }

bool CTiPropGridItemUnits::AllNull() const
{
    // std::all_of is also true for an empty array, so a row without parts counts as null.
    return std::all_of(m_nullFlags.begin(), m_nullFlags.end(), [](int flag) { return flag != 0; });
}

void CTiPropGridItemUnits::ClearValues(BOOL bMarkNull)
{
    for (size_t i = 0; i < m_parts.size(); ++i) {
        m_parts[i].Empty();
        if (bMarkNull)
            m_nullFlags[i] = 1;
    }
}

CString CTiPropGridItemUnits::GetPart(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_parts.size()) ? m_parts[static_cast<size_t>(nIndex)]
                                                                    : CString();
}

// Tells whether the value is shown and edited in columns. A prefixed value is one text over the
// full width, and callers of PartRect rely on this test for a count above zero.
bool CTiPropGridItemUnits::IsSplit() const
{
    return m_bInitialized && m_nCount > 0 && !TiHasValuePrefix(CTiPropGridItem::GetValue());
}

void CTiPropGridItemUnits::SetValue(const CString& strValue)
{
    CTiPropGridItem::SetValue(strValue);
    // The base already holds the whole text; for a prefixed value the parts keep their former
    // texts and are not shown, as IsSplit is then false.
    if (!m_bInitialized || TiHasValuePrefix(strValue)) {
        m_nSelected = -1;
        return;
    }
    CString rest = strValue;
    for (int i = 0; i < m_nCount; ++i) {
        CString& part = m_parts[static_cast<size_t>(i)];
        // The last part takes all that remains, further splitters included. With three parts and
        // the splitter ",", "1,2,3,4" gives "1", "2" and "3,4", while "1,2" gives "1", "2" and an
        // empty part.
        if (i == m_nCount - 1) {
            part = rest;
        } else {
            rest.Trim(u' ');
            // An empty splitter counts as not found, so the whole text goes into the current part
            // and the later ones become empty.
            const int at = m_strSplitter.IsEmpty() ? -1 : rest.Find(m_strSplitter);
            part = at < 0 ? rest : rest.Left(at);
            rest = at < 0 ? CString() : rest.Mid(at + m_strSplitter.GetLength());
        }
        // While a part is edited its flag says whether the user emptied it.
        if (m_nSelected < 0)
            m_nullFlags[static_cast<size_t>(i)] = part.IsEmpty() ? 1 : 0;
    }
    // Reset only after the loop, which reads it to decide whether the null flags may be set from
    // the text.
    m_nSelected = -1;
}

CRect CTiPropGridItemUnits::PartRect(CRect rcValue, int nIndex) const
{
    // The pixels that do not divide evenly go to the first column: a width of 100 in three parts
    // gives 0 to 34, 34 to 67 and 67 to 100. m_nCount is the divisor and must be above zero.
    const int width = rcValue.Width() / m_nCount;
    const int remainder = rcValue.Width() - width * m_nCount;
    CRect rc = rcValue;
    rc.left = nIndex == 0 ? rcValue.left : rcValue.left + remainder + nIndex * width;
    rc.right = rcValue.left + remainder + (nIndex + 1) * width;
    return rc;
}

BOOL CTiPropGridItemUnits::OnDrawItemValue(CDC& dc, CRect rcValue)
{
    rcValue = LeftOfButtons(*this, rcValue);
    if (!IsSplit()) {
        CRect text(rcValue.left + kTextIndent, rcValue.top, rcValue.right - 2, rcValue.bottom);
        SelectValueColour(*this, dc);
        dc.DrawText(CTiPropGridItem::GetValue(), &text, kTextFormat);
        return TRUE;
    }
    for (int i = 0; i < m_nCount; ++i) {
        const CRect column = PartRect(Heightened(rcValue), i);
        CRect text = column;
        text.right -= 2;
        text.left += i == 0 ? kTextIndent : kPartIndent;
        // Each column has its own layout, so OnSelect can later shorten the edit by the width
        // recorded for that very column.
        CTiPropGridItemUnitLayout& layout = m_layouts[static_cast<size_t>(i)];
        if (layout.OnDrawUnit(dc, column, m_strUnit))
            text.right -= layout.GetUnitWidth() + 1;
        SelectValueColour(*this, dc);
        dc.DrawText(m_parts[static_cast<size_t>(i)], &text, kTextFormat);
    }
    return TRUE;
}

BOOL CTiPropGridItemUnits::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Stored before anything else, because OnSelect finds the column from this point.
    m_ptClick = point;
    // The grid selects the row before the click reaches it: place the
    // editor again over the column clicked, the part edited so far first
    // committed.
    if (IsSelected() && IsSplit()) {
        int column = -1;
        for (int i = 0; i < m_nCount; ++i)
            if (PartRect(LeftOfButtons(*this, GetValueRect()), i).PtInRect(point))
                column = i;
        // A click in the column already being edited leaves the editor and its text alone.
        if (column != m_nSelected) {
            // The commit must come before OnSelect, which resets m_nSelected; OnAfterEdit needs
            // the old index to know which part the typed text belongs to.
            if (GetInplaceEdit().GetItem() == this && GetInplaceEdit().IsEdited())
                OnValidateEdit();
            OnSelect();
        }
    }
    return CTiPropGridItem::OnLButtonDown(nFlags, point);
}

void CTiPropGridItemUnits::OnSelect()
{
    // Stays at -1 when the value is not split or the point lies in no column; the edit then covers
    // the whole value, and OnAfterEdit takes its text as the complete value.
    m_nSelected = -1;
    const CRect value = LeftOfButtons(*this, GetValueRect());
    CRect rc(value.left + kTextIndent, value.top + 1, value.right, value.bottom);
    CString text = CTiPropGridItem::GetValue();
    if (IsSplit()) {
        for (int i = 0; i < m_nCount; ++i) {
            CRect column = PartRect(value, i);
            if (!column.PtInRect(m_ptClick))
                continue;
            m_nSelected = i;
            const int unitWidth = m_layouts[static_cast<size_t>(i)].GetUnitWidth();
            if (unitWidth > 0)
                column.right -= unitWidth + 1;
            column.left += i == 0 ? kTextIndent : 2;
            rc = CRect(column.left, value.top + 1, column.right, value.bottom);
            text = m_parts[static_cast<size_t>(i)];
            break;
        }
    }
    ShowRowEdit(*this, rc, text);
}

// Turns the text typed for one part into the text of the whole value before the base sees it.
// Without a selected part, or with prefixed text, the typed text passes on unchanged.
BOOL CTiPropGridItemUnits::OnAfterEdit(CString& strValue)
{
    if (m_nSelected >= 0 && m_nSelected < m_nCount && m_bInitialized && !TiHasValuePrefix(strValue)) {
        const size_t selected = static_cast<size_t>(m_nSelected);
        m_nullFlags[selected] = strValue.IsEmpty() ? 1 : 0;
        // The last part with content was just emptied, so strValue is empty and goes on as the
        // whole value instead of a row of zeros.
        if (AllNull()) {
            ClearValues(TRUE);
            return CTiPropGridItem::OnAfterEdit(strValue);
        }
        const bool ranged = m_fMax > m_fMin;
        CString& part = m_parts[selected];
        if (GetEditType() == CY_VTMULTIUNIT) {
            const int number = TiReadWholeNumber(strValue);
            // Both limits are allowed. A number outside them leaves the part's old text in place:
            // in a range of 0 to 10, typing 12 keeps what was there, and the value is joined from
            // that.
            if (ranged && number >= m_fMin && number <= m_fMax)
                part = TiWriteWholeNumber(number);
        } else if (GetEditType() == CY_VTSCALE) {
            const float number = ReadFloat(strValue);
            if (ranged && number >= m_fMin && number <= m_fMax)
                part = TiWriteRealNumber(number, GetRealTypeFormatString(), 0);
        } else {
            part = strValue;
        }
        CString joined;
        bool allZero = true;
        for (int i = 0; i < m_nCount; ++i) {
            CString& each = m_parts[static_cast<size_t>(i)];
            // Empty parts are written as 0, so the joined text has m_nCount parts again when
            // SetValue splits it: "5" and two empty parts become "5,0,0" with the splitter ",".
            if (each.IsEmpty())
                each = u"0";
            allZero = allZero && TiReadRealNumber(each, 0) == 0;
            if (i > 0)
                joined += m_strSplitter;
            joined += each;
        }
        // Tells an emptied part from a typed zero. With parts 0 and 5, emptying the 5 leaves only
        // zeros and the whole value becomes empty, as strValue still is; typing 0 there leaves the
        // flag clear and stores both zeros.
        if (allZero && m_nullFlags[selected])
            ClearValues(TRUE);
        else
            strValue = joined;
    }
    return CTiPropGridItem::OnAfterEdit(strValue);
}

// ---- a number whose unit is chosen ----------------------------------------------

CTiPropGridItemEnumUnit::CTiPropGridItemEnumUnit(const CString& strCaption, int nEditType, LPCWSTR lpszValue,
                                                 CString* pBindString)
    : CTiPropGridItemUnit(strCaption, nEditType, lpszValue, pBindString)
{
    InitEnumUnit();
}

CTiPropGridItemEnumUnit::CTiPropGridItemEnumUnit(UINT nID, int nEditType, LPCWSTR lpszValue, CString* pBindString)
    : CTiPropGridItemUnit(nID, nEditType, lpszValue, pBindString)
{
    InitEnumUnit();
}

CTiPropGridItemEnumUnit::~CTiPropGridItemEnumUnit()
{
    // The shared list outlives the rows and points to one of them, so a row that goes away must
    // close it first.
    CTiPropGridItemEnumUnitList& list = CTiPropGridItemEnumUnitList::Shared();
    if (list.GetRow() == this || list.GetItem() == this)
        list.Cancel();
}

void CTiPropGridItemEnumUnit::InitEnumUnit()
{
    GetUnitLayout().SetUnitBoxStyle(CTiPropGridItemUnitLayout::kDarkBox);
    SetRealTypeFormat(u"%0.2f");
}

int CTiPropGridItemEnumUnit::FindUnit(const CString& strName) const
{
    // Case is ignored, so "PX" finds "px". No unit has an empty name, as AppendUnit refuses it, so
    // an empty name gives -1.
    for (size_t i = 0; i < m_units.size(); ++i)
        if (m_units[i]->name.CompareNoCase(strName) == 0)
            return static_cast<int>(i);
    return -1;
}

int CTiPropGridItemEnumUnit::AppendUnit(const CString& strName, float fMin, float fMax)
{
    if (strName.IsEmpty())
        return -1;
    const int found = FindUnit(strName);
    // A name already listed returns its index and keeps its first range; the new limits are
    // ignored.
    if (found >= 0)
        return found;
    m_units.push_back(std::make_unique<_TiEnumUnitItem>(_TiEnumUnitItem{strName, fMin, fMax}));
    return static_cast<int>(m_units.size()) - 1;
}

int CTiPropGridItemEnumUnit::SetIndex(int nIndex)
{
    if (nIndex == m_nSelected)
        return m_nSelected;
    // FindUnit's -1 for an unknown name ends here as the first unit: with unit 2 selected, SetUnit
    // with such a name selects unit 0. An index past the end changes nothing.
    nIndex = std::max(nIndex, 0);
    if (nIndex >= GetUnitCount())
        return m_nSelected;
    const _TiEnumUnitItem& unit = *m_units[static_cast<size_t>(nIndex)];
    CTiPropGridItemUnit::SetUnit(unit.name);
    SetRange(unit.fMin, unit.fMax);
    const CString name = GetUnit();
    // The unit also decides how numbers are read: whole for "px", real for "%". Any other name
    // keeps the edit type the row has.
    if (name.IsEmpty() || name == u"px")
        CTiPropGridItem::SetEditType(CY_VTINT);
    else if (name == u"%")
        CTiPropGridItem::SetEditType(CY_VTREAL);
    m_nSelected = nIndex;
    return m_nSelected;
}

void CTiPropGridItemEnumUnit::SetUnit(const CString& strName) { SetIndex(FindUnit(strName)); }

CString CTiPropGridItemEnumUnit::GetValue() const
{
    CString value = CTiPropGridItemUnit::GetValue();
    // The first unit is not written out: with the units "px" and "%", the number 12 reads "12" at
    // index 0 and "12%" at index 1.
    if (m_nSelected > 0 && !TiHasValuePrefix(value))
        value += m_units[static_cast<size_t>(m_nSelected)]->name;
    return value;
}

void CTiPropGridItemEnumUnit::SetValue(const CString& strValue)
{
    CString text = strValue;
    // Expression and bind values are no numbers: no unit is read from them.
    if (!TiHasValuePrefix(text)) {
        // Looks back for the last digit or point: "12.5%" is split into "12.5" and "%". A suffix
        // that is no known unit is cut off and the current unit stays; text without a digit or
        // point is passed on whole.
        int last = text.GetLength() - 1;
        while (last >= 0 && !((text[last] >= u'0' && text[last] <= u'9') || text[last] == u'.'))
            --last;
        if (last >= 0) {
            const CString suffix = text.Mid(last + 1);
            // The unit changes before the number is stored, because SetIndex also sets the range
            // and edit type by which NumberText judges that number.
            if (!suffix.IsEmpty() && FindUnit(suffix) >= 0)
                SetUnit(suffix);
            text = text.Left(last + 1);
        }
    }
    // Empty text gives up a chosen unit for the first one, so GetValue appends no name to an empty
    // number.
    if ((text.IsEmpty() || m_nSelected < 0) && !m_units.empty())
        SetUnit(CString());
    CTiPropGridItemUnit::SetValue(text);
}

BOOL CTiPropGridItemEnumUnit::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Only a click on the box of an editable row with units opens the list; every other click is
    // handled as in a plain unit row.
    if (GetReadOnly() || !GetUnitLayout().HitTest(point) || m_units.empty())
        return CTiPropGridItemUnit::OnLButtonDown(nFlags, point);
    CXTPPropertyGridItemConstraints* list = GetConstraints();
    // Filled anew on each click, so units appended since the last one are listed and none appears
    // twice.
    list->RemoveAll();
    for (const auto& unit : m_units)
        list->AddConstraint(unit->name);
    CTiPropGridItemEnumUnitList::Shared().Create(this, CTiPropGridItemUnitLayout::kBoxWidth);
    RepaintView();
    return TRUE;
}

CXTPPropertyGridInplaceList& CTiPropGridItemEnumUnit::GetInplaceList() { return CTiPropGridItemEnumUnitList::Shared(); }

// Returns the number in the asked unit with the unit's name behind it. Empty text means there is
// nothing to store, and Apply then sends no change.
CString CTiPropGridItemEnumUnit::GetConvertValue(const CString& strUnit, int nSwitch)
{
    const CTiPropGrid* grid = GetPropGrid();
    if (grid && grid->m_bInitValueMode && nSwitch == 0) {
        // While initial values are shown the caller converts: the number
        // is only written again with two decimals.
        m_bToConvert = 1;
        // The unit is only noted here; m_nSelected does not change in this branch.
        m_strConvertUnit = strUnit;
        const Cy_XString number(CTiPropGridItemUnit::GetValue().ToUtf8().c_str());
        CString text;
        text.Format(u"%.02f", number.ToDouble());
        CTiPropGridItem::SetValue(text);
        return text + strUnit;
    }
    Cy_Object* data = reinterpret_cast<Cy_Object*>(GetItemData());
    // Item data of any other class gives null, and the conversion ends with empty text.
    auto* position = data ? dynamic_cast<Cy_Position2*>(data) : nullptr;
    const int unit = FindUnit(strUnit);
    if (!position || unit < 0)
        return CString();
    // Without a number there is nothing to convert, so the unit is switched directly and the empty
    // result keeps Apply from storing anything.
    if (GetValue().IsEmpty()) {
        SetIndex(unit);
        RepaintView();
        return CString();
    }
    Cy_Variant out;
    // The caption tells the position object which part is meant, and the unit goes in as its index
    // in m_units. Renaming the row or appending its units in another order therefore changes what
    // is converted.
    if (!position->ConvToUnit(Cy_XString(GetCaption().ToUtf8().c_str()), unit, out, 0))
        return CString();
    const Cy_XString text = out.ToString();
    return XSTR_TO_CSTR(text.GetString() ? text.GetString() : "") + m_units[static_cast<size_t>(unit)]->name;
}

// ---- the list of units ------------------------------------------------------------

CTiPropGridItemEnumUnitList::~CTiPropGridItemEnumUnitList() = default;

CTiPropGridItemEnumUnitList& CTiPropGridItemEnumUnitList::Shared()
{
    // Made on first use and never deleted, so a row destroyed late in the program's end can still
    // reach it from its destructor.
    static CTiPropGridItemEnumUnitList* list = new CTiPropGridItemEnumUnitList;
    return *list;
}

void CTiPropGridItemEnumUnitList::Create(CTiPropGridItemEnumUnit* pItem, int nUnitWidth)
{
    CXTPPropertyGridView* view = pItem ? pItem->CXTPPropertyGridItem::GetGrid() : nullptr;
    if (!view || !view->GetSafeHwnd())
        return;
    // One list serves all rows, so a window still open for another row is closed before this one's
    // is made.
    if (GetSafeHwnd())
        DestroyWindow();
    m_pRow = pItem;
    const CRect row = pItem->GetItemRect();
    // Twice the box wide, its right edge the row's, under the row.
    CXTPPropertyGridInplaceList::Create(pItem, CRect(row.right - 2 * nUnitWidth, row.top, row.right, row.bottom));
    if (!GetSafeHwnd() || GetItem() != pItem)
        return;
    CXTPPropertyGridItemConstraints* entries = pItem->GetConstraints();
    // Stays at -1, which selects nothing, when the row's unit is not among the entries.
    int current = -1;
    for (int i = 0; i < entries->GetCount() && current < 0; ++i)
        if (entries->GetAt(i) == pItem->GetUnit())
            current = i;
    SetCurSel(current);
    CRect placed;
    GetWindowRect(&placed);
    lumuikit::FitPopupToWorkArea(placed, row.Height());
    // SWP_NOACTIVATE brings the list to the top without taking activation from the window that has
    // it.
    SetWindowPos(&wndTopMost, placed.left, placed.top, placed.Width(), placed.Height(), SWP_NOACTIVATE);
}

void CTiPropGridItemEnumUnitList::Apply()
{
    CTiPropGridItemEnumUnit* row = m_pRow;
    const int chosen = GetSafeHwnd() ? GetCurSel() : -1;
    if (chosen < 0 || !row || GetItem() != row)
        return;
    // The row and the choice were read before this point, because Cancel closes the list they come
    // from. m_pRow is already cleared while Cancel runs, so the list no longer refers to the row.
    m_pRow = nullptr;
    Cancel();
    CXTPPropertyGridItemConstraints* entries = row->GetConstraints();
    entries->SetCurrent(chosen);
    const CString name = entries->GetAt(chosen);
    if (name == row->GetUnit())
        return;
    CString converted = row->GetConvertValue(name, 0);
    // OnAfterEdit gets the text by reference and may change or refuse it; only text it accepts
    // becomes the row's value.
    if (!converted.IsEmpty() && row->OnAfterEdit(converted))
        row->OnValueChanged(converted);
}
