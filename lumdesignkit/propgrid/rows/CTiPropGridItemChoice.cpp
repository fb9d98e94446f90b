// The enumeration and Boolean rows: an integer (or two-state) value shown
// as the text of a list entry, kept equal to a caller's bound variable, and
// the Boolean row's check-box style (Space and a click in the box toggle).
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignkit/propgrid/values/TiPropStyleText.h"
#include "lumdesignkit/propgrid/values/TiPropValueText.h"

#include "lumuikit/propgrid/CXTPPropertyGridPaintManager.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"

namespace {

// An edit field plus a drop-down button; SetCheckBoxStyle swaps these flags for none and back.
constexpr UINT kChoiceFlags = xtpGridItemHasEdit | xtpGridItemHasComboButton;
// Used by both the drawing and the hit test, so the clickable area matches the painted box.
constexpr int kCheckBoxWidth = 15;

}  // namespace

// ---- enumeration ----

CTiPropGridItemEnum::CTiPropGridItemEnum(const CString& strCaption, int nValue, int* pBindEnum)
    : CTiPropGridItem(strCaption)
{
    InitEnum(nValue, pBindEnum);
}

CTiPropGridItemEnum::CTiPropGridItemEnum(UINT nID, int nValue, int* pBindEnum) : CTiPropGridItem(nID)
{
    InitEnum(nValue, pBindEnum);
}

// The given value is written to the bound variable at once, replacing what it held. If no entry
// matches yet, text and default are empty until OnConstraintsChanged supplies them.
void CTiPropGridItemEnum::InitEnum(int nValue, int* pBindEnum)
{
    m_pBindEnum = pBindEnum;
    SetEnum(nValue);
    SetFlags(kChoiceFlags);
    SetConstraintEdit(TRUE);
    SetDefaultValue(GetValue());
    EnableComboTextDelete(1);
}

void CTiPropGridItemEnum::SetEnum(int nValue)
{
    m_nValue = nValue;
    if (m_pBindEnum)
        *m_pBindEnum = nValue;
    // The integer and the bound variable are set even when no entry carries the value; only the
    // text is then empty. The qualified SetValue matters: this class's own would look the text up
    // and come back to SetEnum.
    int index = GetConstraints()->FindConstraint(static_cast<DWORD_PTR>(nValue));
    CTiPropGridItem::SetValue(index >= 0 ? GetConstraints()->GetAt(index) : CString());
}

void CTiPropGridItemEnum::SetEnum(const CXTPPropertyGridItemConstraint* pEntry)
{
    if (!pEntry)
        return;
    // Takes value and text from the same entry, so when two entries share an integer the chosen
    // one's text is kept.
    m_nValue = static_cast<int>(pEntry->m_dwData);
    if (m_pBindEnum)
        *m_pBindEnum = m_nValue;
    CTiPropGridItem::SetValue(pEntry->m_strConstraint);
}

void CTiPropGridItemEnum::BindToEnum(int* pBindEnum)
{
    // Binding pushes the row's value into the variable. The opposite direction, variable to row,
    // happens in OnBeforeInsert.
    m_pBindEnum = pBindEnum;
    if (m_pBindEnum)
        *m_pBindEnum = m_nValue;
}

void CTiPropGridItemEnum::SetValue(const CString& strValue)
{
    // Expressions and bindings are the base's, never entries.
    if (TiHasValuePrefix(strValue)) {
        // The integer and the bound variable keep their last values while the row shows an
        // expression.
        CTiPropGridItem::SetValue(strValue);
        return;
    }
    CXTPPropertyGridItemConstraints* entries = GetConstraints();
    int index = entries->FindConstraint(strValue, FALSE);
    if (index >= 0) {
        SetEnum(entries->GetConstraintAt(index));
        entries->SetCurrent(index);
        return;
    }
    // No entry matches: a row restricted to its entries becomes empty, another keeps the text as
    // typed. The integer and the bound variable are not touched either way.
    CXTPPropertyGridItem::SetValue(GetConstraintEdit() ? CString() : strValue);
}

void CTiPropGridItemEnum::ResetValue()
{
    CTiPropGridItem::ResetValue();
    // Marks the integer as unset without writing to the bound variable.
    m_nValue = -1;
}

void CTiPropGridItemEnum::ResetToValue(const CString& strValue)
{
    // An entry sets the integer, the bound variable, the text and the
    // current entry, all that a reset would have changed.
    if (TiHasValuePrefix(strValue) || GetConstraints()->FindConstraint(strValue, FALSE) < 0)
        ResetValue();
    SetValue(strValue);
}

void CTiPropGridItemEnum::OnBeforeInsert()
{
    // The variable may have changed since the row was built, and it wins: with 2 in the variable
    // and 0 in the row, the row takes 2 and its entry's text.
    if (m_pBindEnum && *m_pBindEnum != m_nValue)
        SetEnum(*m_pBindEnum);
}

void CTiPropGridItemEnum::OnConstraintsChanged()
{
    // Entries are usually added after construction, when the value had no text to show. A row
    // built with 1 takes its text and default here once an entry with 1 exists; a text already
    // present is left alone.
    if (!GetValue().IsEmpty())
        return;
    int index = GetConstraints()->FindConstraint(static_cast<DWORD_PTR>(m_nValue));
    if (index < 0)
        return;
    CString text = GetConstraints()->GetAt(index);
    CTiPropGridItem::SetValue(text);
    SetDefaultValue(text);
}

// ---- Boolean ----

CTiPropGridItemBool::CTiPropGridItemBool(const CString& strCaption, int bValue, int* pBindBool)
    : CTiPropGridItemEnum(strCaption)
{
    InitBool(bValue, pBindBool);
}

CTiPropGridItemBool::CTiPropGridItemBool(UINT nID, int bValue, int* pBindBool) : CTiPropGridItemEnum(CString())
{
    // The base is built with an empty caption, so the id has to be set separately.
    SetID(nID);
    InitBool(bValue, pBindBool);
}

void CTiPropGridItemBool::InitBool(int bValue, int* pBindBool)
{
    m_pBindBool = pBindBool;
    SetFlags(kChoiceFlags);
    // Also writes the value to the bound variable, before m_bValue is set to -1 below.
    SetBool(bValue);
    GetConstraints()->AddConstraint(m_strTrueText);
    GetConstraints()->AddConstraint(m_strFalseText);
    SetConstraintEdit(TRUE);
    m_bCheckBox = 0;
    // A bound variable then always refreshes the row when it is inserted.
    m_bValue = -1;
    EnableComboTextDelete(1);
}

void CTiPropGridItemBool::SetBool(int bValue)
{
    m_bValue = bValue;
    if (m_pBindBool)
        *m_pBindBool = bValue;
    // Any nonzero value shows the true text, while m_bValue keeps the number itself.
    CTiPropGridItem::SetValue(bValue == 0 ? m_strFalseText : m_strTrueText);
}

void CTiPropGridItemBool::BindToBool(int* pBindBool)
{
    m_pBindBool = pBindBool;
    if (m_pBindBool)
        *m_pBindBool = m_bValue;
}

void CTiPropGridItemBool::SetValue(const CString& strValue)
{
    if (TiHasValuePrefix(strValue)) {
        CTiPropGridItem::SetValue(strValue);
        return;
    }
    CString stored;
    switch (TiReadBoolText(strValue, m_strTrueText, m_strFalseText, stored)) {
    case TiBoolText::Empty:
        // An empty text means neither state; the bound variable keeps its last value.
        m_bValue = -1;
        CXTPPropertyGridItem::SetValue(CString());
        break;
    case TiBoolText::True:
        SetBool(1);
        break;
    case TiBoolText::False:
        SetBool(0);
        break;
    case TiBoolText::Other:
        // Shows the text that TiReadBoolText handed back and leaves the state and the bound
        // variable as they were.
        CXTPPropertyGridItem::SetValue(stored);
        break;
    }
}

void CTiPropGridItemBool::ResetToValue(const CString& strValue)
{
    // A reset leaves no entry and no state; every text then sets the rest.
    ForgetEnum();
    m_bValue = -1;
    SetValue(strValue);
}

void CTiPropGridItemBool::OnBeforeInsert()
{
    if (m_pBindBool && *m_pBindBool != m_bValue)
        SetBool(*m_pBindBool);
}

void CTiPropGridItemBool::SetCheckBoxStyle(int bCheckBox)
{
    m_bCheckBox = bCheckBox;
    // Without flags the row has neither edit field nor drop-down button; the value is then changed
    // by mouse or Space.
    SetFlags(bCheckBox ? 0 : kChoiceFlags);
}

int CTiPropGridItemBool::SetText(CString& strStored, const CString& strNew)
{
    // The old text must still be an entry, otherwise nothing is changed and the answer is 0.
    int index = GetConstraints()->FindConstraint(strStored, TRUE);
    if (index < 0)
        return 0;
    // Compared before strStored is overwritten, since it needs the old text. Renaming "True" to
    // "Yes" on a row showing "True" changes the shown value too.
    if (GetValue() == strStored)
        CTiPropGridItem::SetValue(strNew);
    strStored = strNew;
    // The entry is renamed in place, so its index stays the same.
    GetConstraints()->GetConstraintAt(index)->m_strConstraint = strNew;
    return 1;
}

int CTiPropGridItemBool::SetTrueFalseText(const CString& strTrueText, const CString& strFalseText)
{
    if (!SetText(m_strTrueText, strTrueText))
        return 0;
    return SetText(m_strFalseText, strFalseText);
}

const CString& CTiPropGridItemBool::GetViewValue() const
{
    // The method returns a reference, so the empty text has to outlive the call.
    static const CString kNoText;
    return m_bCheckBox ? kNoText : CTiPropGridItemEnum::GetViewValue();
}

BOOL CTiPropGridItemBool::PtInCheckBoxRect(CPoint point)
{
    CRect box = GetValueRect();
    // PtInRect leaves out the right edge: a value column starting at 120 takes clicks from 120 to
    // 134.
    box.right = box.left + kCheckBoxWidth;
    return box.PtInRect(point);
}

BOOL CTiPropGridItemBool::OnDrawItemValue(CDC& dc, CRect rcValue)
{
    CXTPPropertyGridView* view = CXTPPropertyGridItem::GetGrid();
    // FALSE says nothing was drawn here, which leaves the value to the ordinary text drawing.
    if (!m_bCheckBox || !view || !view->GetPaintManager())
        return FALSE;
    CRect box = rcValue;
    box.right = box.left + kCheckBoxWidth;
    // The text is compared as well because m_bValue can be -1 after InitBool, or another nonzero
    // number, while the row shows the true text.
    BOOL checked = m_bValue == 1 || GetValue().CompareNoCase(m_strTrueText) == 0;
    view->GetPaintManager()->DrawCheckMark(&dc, box, !GetReadOnly(), checked);
    return TRUE;
}

BOOL CTiPropGridItemBool::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!m_bCheckBox || GetReadOnly() || !GetValueRect().PtInRect(point))
        return CTiPropGridItemEnum::OnLButtonDblClk(nFlags, point);
    Select();
    CXTPPropertyGridItemConstraints* entries = GetConstraints();
    int current = entries->FindConstraint(GetValue(), FALSE);
    // Steps to the next entry and wraps round: with two entries 0 goes to 1 and 1 to 0. A text
    // that is no entry gives -1 and so lands on entry 0.
    OnConstraintChosen((current + 1) % entries->GetCount());
    return TRUE;
}

BOOL CTiPropGridItemBool::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The base handles the click first, whatever the style. A single click then toggles only
    // inside the box, while a double click does so anywhere in the value column.
    BOOL handled = CTiPropGridItemEnum::OnLButtonDown(nFlags, point);
    if (!m_bCheckBox)
        return handled;
    if (!GetReadOnly() && PtInCheckBoxRect(point))
        OnLButtonDblClk(nFlags, point);
    return TRUE;
}

BOOL CTiPropGridItemBool::OnKeyDown(UINT nChar)
{
    if (!m_bCheckBox || GetReadOnly() || nChar != VK_SPACE)
        return CTiPropGridItemEnum::OnKeyDown(nChar);
    // The centre of the value column passes the rectangle test in OnLButtonDblClk, so Space takes
    // the same path as the mouse.
    OnLButtonDblClk(0, GetValueRect().CenterPoint());
    return TRUE;
}
