// Record items: a cell's data, how it draws and how it is edited.
#include "lumuikit/report/CXTPReportRecordItem.h"

#include "lumuikit/report/CXTPReportControl.h"
#include "lummfc/gdi/CDC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Implements the cells: what they show, how they are painted, and how an edit starts, changes the
// value and is reported. The arguments object built here carries control, row, column, item and
// rectangle through those steps. An edit begins in OnBeginEdit, which checks permission and opens
// buttons and the text editor; new text comes back through OnEditChanged, which stores it and
// notifies the parent only if something changed. Text and number items replace the storing,
// caption and comparison steps and keep the rest of the base behaviour.
XTP_REPORTRECORDITEM_ARGS::XTP_REPORTRECORDITEM_ARGS(CXTPReportControl* control, CXTPReportRow* row,
                                                     CXTPReportColumn* column)
    : pControl(control), pRow(row), pColumn(column)
{
    // The item needs only a row with a record and a column; the rectangle also needs the control,
    // which does the layout.
    if (row && row->GetRecord() && column)
        pItem = row->GetRecord()->GetItem(column);
    if (control && row && column)
        rcItem = control->GetCellRect(row, column);
}

CXTPReportRecordItem::CXTPReportRecordItem() = default;

CXTPReportRecordItem::CXTPReportRecordItem(LPCWSTR caption) : m_strCaption(caption ? caption : u"") {}

CXTPReportRecordItem::~CXTPReportRecordItem()
{
    // Holds only options made for this item. A column's options are never stored here, so they are
    // not deleted with the cell.
    delete m_pEditOptions;
}

CString CXTPReportRecordItem::GetCaption(CXTPReportColumn*)
{
    return m_strCaption;
}

void CXTPReportRecordItem::SetCaption(LPCWSTR caption)
{
    m_strCaption = caption ? caption : u"";
}

void CXTPReportRecordItem::HasCheckbox(BOOL bHasCheckbox, BOOL bTristate)
{
    m_bHasCheckbox = bHasCheckbox != FALSE;
    m_bTristate = bTristate != FALSE;
    // The third state cannot be shown by a two-state box, so 2 becomes 1 (checked).
    if (!m_bTristate && m_nChecked == 2)
        m_nChecked = 1;
}

CXTPReportRecordItemEditOptions* CXTPReportRecordItem::GetEditOptions(CXTPReportColumn* pColumn)
{
    // The item's own options win, then the column's shared ones. Only a call without a column
    // creates options for the item, and from then on those hide the column's.
    if (m_pEditOptions)
        return m_pEditOptions;
    if (pColumn)
        return pColumn->GetEditOptions();
    m_pEditOptions = new CXTPReportRecordItemEditOptions();
    return m_pEditOptions;
}

void CXTPReportRecordItem::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                          XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    pMetrics->strText = GetCaption(pDrawArgs->pColumn);
    // The value -1 means no colour of its own. On a selected row the item's text colour is left
    // out, so the colour already in the metrics stands.
    if (m_clrText != static_cast<COLORREF>(-1) && !(pDrawArgs->pRow && pDrawArgs->pRow->IsSelected()))
        pMetrics->clrForeground = m_clrText;
    if (m_clrBackground != static_cast<COLORREF>(-1))
        pMetrics->clrBackground = m_clrBackground;
    if (m_bBold && pDrawArgs->pControl)
        pMetrics->pFont = pDrawArgs->pControl->GetPaintManager()->GetBoldFont();
    pMetrics->nItemIcon = m_nIconIndex;
}

int CXTPReportRecordItem::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (!pDrawArgs || !pDrawArgs->pDC || !pDrawArgs->pControl)
        return 0;
    CXTPReportControl* control = pDrawArgs->pControl;
    CXTPReportPaintManager* paint = control->GetPaintManager();
    CDC* dc = pDrawArgs->pDC;
    const bool selected = pDrawArgs->pRow && pDrawArgs->pRow->IsSelected();
    XTP_REPORTRECORDITEM_METRICS metrics;
    // Defaults go in first, because the row or item then overwrites only what it wants to change.
    metrics.pFont = paint->GetTextFont();
    metrics.clrForeground = paint->m_clrWindowText;
    if (pDrawArgs->pRow)
        pDrawArgs->pRow->GetItemMetrics(pDrawArgs, &metrics);
    else
        GetItemMetrics(pDrawArgs, &metrics);
    CRect rc = pDrawArgs->rcItem;
    // A selected row or item keeps the background already painted, otherwise the cell's own colour
    // would cover the selection.
    if (metrics.clrBackground != static_cast<COLORREF>(-1) && !selected && !IsItemSelected())
        dc->FillSolidRect(&rc, metrics.clrBackground);
    if (m_bHasCheckbox && pDrawArgs->pRow && pDrawArgs->pColumn) {
        const CRect box = control->GetCheckboxRect(pDrawArgs->pRow, pDrawArgs->pColumn, rc);
        dc->FillSolidRect(&box, paint->m_clrWindow);
        dc->Draw3dRect(&box, paint->m_clrWindowText, paint->m_clrWindowText);
        if (m_nChecked == 1) {
            // A tick of two strokes.
            CPen pen(PS_SOLID, 2, paint->m_clrWindowText);
            CPen* old = dc->SelectObject(&pen);
            // In a 13 by 13 box at the origin the strokes run from (3, 6) to (5, 9) and up to (10,
            // 3).
            dc->MoveTo(box.left + 3, box.top + box.Height() / 2);
            dc->LineTo(box.left + box.Width() / 2 - 1, box.bottom - 4);
            dc->LineTo(box.right - 3, box.top + 3);
            // The pen must leave the device context before it is destroyed at the end of this
            // block.
            dc->SelectObject(old);
        } else if (m_nChecked == 2) {
            // The third state is a filled square, 7 by 7 in a 13 by 13 box.
            CRect mark = box;
            mark.DeflateRect(3, 3);
            dc->FillSolidRect(&mark, paint->m_clrWindowText);
        }
    }
    // The caption starts after whatever stands left of it. The rectangle is changed in the
    // caller's arguments for OnDrawCaption and put back from rc afterwards.
    if (pDrawArgs->pRow)
        pDrawArgs->rcItem.left = control->GetCaptionLeft(pDrawArgs->pRow, pDrawArgs->pColumn, this, rc);
    pDrawArgs->nTextAlign = metrics.nColumnAlignment;
    OnDrawCaption(pDrawArgs, &metrics);
    pDrawArgs->rcItem = rc;
    return 0;
}

void CXTPReportRecordItem::OnDrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                         XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    if (pMetrics->strText.IsEmpty() || pDrawArgs->rcItem.Width() <= 0)
        return;
    CDC* dc = pDrawArgs->pDC;
    const int indent = pDrawArgs->pControl ? pDrawArgs->pControl->GetPaintManager()->m_nTextIndent : 4;
    CRect text = pDrawArgs->rcItem;
    text.left += indent;
    text.right -= indent;
    // With an indent of 4, a cell 8 wide or less has no room left for text.
    if (text.Width() <= 0)
        return;
    // One line, centred vertically and cut with an ellipsis; an ampersand is drawn as itself and
    // not as an underline mark.
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    // Only the low two bits choose the alignment. Anything but centre or right stays left aligned.
    const int align = pDrawArgs->nTextAlign & 3;
    if (align == xtpReportAlignCenter)
        format |= DT_CENTER;
    else if (align == xtpReportAlignRight)
        format |= DT_RIGHT;
    CFont* oldFont = pMetrics->pFont ? dc->SelectObject(pMetrics->pFont) : nullptr;
    const COLORREF oldColour = dc->SetTextColor(pMetrics->clrForeground);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->DrawText(pMetrics->strText.GetString(), pMetrics->strText.GetLength(), &text, format);
    // Mode, colour and font are put back because the same device context goes on to draw other
    // cells.
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColour);
    if (oldFont)
        dc->SelectObject(oldFont);
}

BOOL CXTPReportRecordItem::OnRequestEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    // Every level must agree: control, item, column and record. A missing column or record does
    // not forbid the edit.
    return pItemArgs && pItemArgs->pControl && pItemArgs->pControl->IsAllowEdit() && m_bEditable &&
           (!pItemArgs->pColumn || pItemArgs->pColumn->IsEditable()) &&
           (!m_pRecord || m_pRecord->IsEditable());
}

void CXTPReportRecordItem::OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    if (!pItemArgs || !pItemArgs->pControl || !OnRequestEdit(pItemArgs))
        return;
    CXTPReportControl* control = pItemArgs->pControl;
    CXTPReportRecordItemEditOptions* options = GetEditOptions(pItemArgs->pColumn);
    // Outside buttons stand right of the cell (kept inside the client);
    // inside buttons take the cell's right end.
    CRect client;
    control->GetClientRect(&client);
    // The total width is needed before any button is placed, since it decides how far the group
    // must move left.
    int outside = 0;
    for (CXTPReportInplaceButton* button : options->arrInplaceButtons)
        if (!button->IsInsideCellButton())
            outside += button->GetWidth();
    CRect buttons = pItemArgs->rcItem;
    // With the cell ending at 300, a client width of 310 and one 17-wide button, 317 is too far.
    // The buttons then take 293 to 310, and the cell is cut to end at 292.
    if (buttons.right + outside > client.right)
        buttons.right = client.right - outside;
    buttons.left = buttons.right;
    buttons.right += outside;
    const int outsideLeft = buttons.left;
    for (CXTPReportInplaceButton* button : options->arrInplaceButtons) {
        // Create gets the cell's arguments, which the button needs later to find its control and
        // column when pressed.
        button->Create(pItemArgs, buttons);
        control->GetInplaceButtons().push_back(button);
    }
    // Done before the editor opens, because the editor takes its place from this rectangle and
    // would otherwise lie under the buttons.
    if (outside > 0)
        pItemArgs->rcItem.right = std::min(pItemArgs->rcItem.right, outsideLeft - 1);
    if (options->m_bAllowEdit) {
        // A check box cell gets a text editor only if its caption may be edited; its buttons are
        // already open by now.
        if (m_bHasCheckbox && !m_bEditCheckboxCaption)
            return;
        control->GetInplaceEdit()->Create(pItemArgs, GetCaption(pItemArgs->pColumn).GetString());
    } else if (options->GetButtonCount() > 0) {
        // Without typing, the first button is the only way to change the value, so starting the
        // edit acts as a press on it. The button must have been created by then, as the press
        // reads its control.
        OnInplaceButtonDown(options->GetButton(0));
    }
}

void CXTPReportRecordItem::NotifyValueChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    // The return value is ignored: the value is already stored, and the parent is only told.
    if (pItemArgs && pItemArgs->pControl)
        pItemArgs->pControl->SendMessageToParent(pItemArgs->pRow, pItemArgs->pItem, pItemArgs->pColumn,
                                                 XTP_NM_REPORT_VALUECHANGED, nullptr);
}

void CXTPReportRecordItem::OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR szText)
{
    // No text: the editor wrote the value itself.
    if (!szText || GetCaption(pItemArgs ? pItemArgs->pColumn : nullptr) == CString(szText))
        return;
    // SetCaption is virtual, so a derived item can store the text in its own way.
    SetCaption(szText);
    NotifyValueChanged(pItemArgs);
}

void CXTPReportRecordItem::OnEditCanceled(XTP_REPORTRECORDITEM_ARGS*) {}

void CXTPReportRecordItem::OnCancelEdit(CXTPReportControl* pControl, BOOL bApply)
{
    if (pControl)
        pControl->CancelItemEdit(this, bApply);
}

BOOL CXTPReportRecordItem::OnValidateEdit(XTP_REPORTRECORDITEM_ARGS*, CString&)
{
    // The base accepts any text. An override may refuse it, or alter it, as the text is passed by
    // reference.
    return TRUE;
}

void CXTPReportRecordItem::OnConstraintChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs,
                                               CXTPReportRecordItemConstraint* pConstraint)
{
    // Choosing an entry counts as typing its text, so a derived item's OnEditChanged handles both:
    // a number item parses the chosen entry.
    if (pConstraint)
        OnEditChanged(pItemArgs, pConstraint->m_strConstraint.GetString());
}

void CXTPReportRecordItem::OnInplaceButtonDown(CXTPReportInplaceButton* pButton)
{
    if (!pButton || !pButton->pControl)
        return;
    CXTPReportControl* control = pButton->pControl;
    // The owner hears of every press first: it may take the press (1), or
    // change the column's list before the drop-down shows it.
    XTP_NM_REPORTINPLACEBUTTON record{};
    record.pRow = pButton->pRow;
    record.pItem = this;
    record.pColumn = pButton->pColumn;
    record.nHyperlink = -1;
    record.pButton = pButton;
    if (control->SendNotifyMessage(XTP_NM_REPORT_INPLACEBUTTONDOWN, &record.hdr) == 1)
        return;
    // The window is tested after the notification, since the parent's handler may have ended the
    // edit and destroyed the button.
    if (pButton->GetID() != XTP_ID_REPORT_COMBOBUTTON || !pButton->GetSafeHwnd())
        return;
    // Fetched after the notification, so entries the handler has just added are seen. An empty
    // list opens nothing.
    CXTPReportRecordItemEditOptions* options = GetEditOptions(pButton->pColumn);
    // The button itself serves as the item arguments, because it derives from them and holds the
    // edited cell.
    if (options->GetConstraints()->GetCount() > 0)
        control->GetInplaceList()->Create(pButton, options->GetConstraints());
}

BOOL CXTPReportRecordItem::OnChar(XTP_REPORTRECORDITEM_ARGS* pItemArgs, UINT nChar)
{
    // Codes below 0x20 are control characters such as Enter, Tab and Esc, and must not start an
    // edit.
    if (!pItemArgs || !pItemArgs->pControl || nChar < 0x20 || !OnRequestEdit(pItemArgs))
        return FALSE;
    CXTPReportRecordItemEditOptions* options = GetEditOptions(pItemArgs->pColumn);
    if (!options->m_bAllowEdit || m_bHasCheckbox)
        return FALSE;
    CXTPReportControl* control = pItemArgs->pControl;
    control->EditItem(pItemArgs);
    CXTPReportInplaceEdit* edit = control->GetInplaceEdit();
    // Asking for an edit does not guarantee one, so the typed character is used only if the editor
    // is really open.
    if (!edit->IsEditing())
        return FALSE;
    // The typed character replaces the text, as a spreadsheet does.
    const char16_t typed[2] = {static_cast<char16_t>(nChar), 0};
    edit->SetWindowText(typed);
    // Puts the caret behind the typed character. Selected or left in front, it would be
    // overwritten or follow the next one.
    edit->SetSel(1, 1);
    return TRUE;
}

void CXTPReportRecordItem::OnClick(XTP_REPORTRECORDITEM_CLICKARGS*) {}

void CXTPReportRecordItem::OnDblClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    // A double click on a check box cell does not open an editor.
    if (pClickArgs && pClickArgs->pControl && !m_bHasCheckbox)
        pClickArgs->pControl->EditItem(pClickArgs);
}

void CXTPReportRecordItem::SetValueFromText(LPCWSTR text)
{
    SetCaption(text);
}

int CXTPReportRecordItem::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    // A missing item sorts before any existing one.
    if (!pItem)
        return 1;
    // Compares the shown text and is case sensitive.
    return GetCaption(pColumn).Compare(pItem->GetCaption(pColumn).GetString());
}

// ---- text ----

CXTPReportRecordItemText::CXTPReportRecordItemText(LPCWSTR value) : CXTPReportRecordItem(value) {}

CString CXTPReportRecordItemText::GetCaption(CXTPReportColumn*)
{
    return m_strCaption;
}

void CXTPReportRecordItemText::SetCaption(LPCWSTR caption)
{
    // Goes through SetValue, so setting the caption and setting the value are one operation.
    SetValue(caption);
}

void CXTPReportRecordItemText::OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR szText)
{
    // Unchanged text is neither stored again nor reported.
    if (!szText || m_strCaption == CString(szText))
        return;
    SetValue(szText);
    NotifyValueChanged(pItemArgs);
}

int CXTPReportRecordItemText::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    // A null or an item of another type fails the cast and goes to the base comparison, which
    // handles both.
    auto* other = dynamic_cast<CXTPReportRecordItemText*>(pItem);
    if (!other)
        return CXTPReportRecordItem::Compare(pColumn, pItem);
    return m_strCaption.Compare(other->m_strCaption.GetString());
}

// ---- number ----

namespace report_item_number {

// The value through a printf-style format of one double conversion (%g,
// %f, %.2f, %e ...); a format without one, or with other conversions,
// falls back to %g so nothing reads past the one argument. A value that is
// no number (a text that did not read as one) shows as the script engine
// spells it, as the cell's text reads, never printf's "nan" or "inf".
CString FormatNumber(const CString& format, double value)
{
    if (std::isnan(value))
        return CString(u"NaN");
    if (std::isinf(value))
        return CString(value < 0 ? u"-Infinity" : u"Infinity");
    const std::string narrow = format.ToUtf8();
    int conversions = 0;
    bool usable = true;
    // Counts the conversions and checks each one. "%.2f kg" has one good conversion and shows
    // 3.14159 as "3.14 kg"; "%d" has the wrong type and "%f %f" has two, so both fall back to %g.
    for (size_t i = 0; i < narrow.size(); ++i) {
        if (narrow[i] != '%')
            continue;
        // A doubled percent sign prints one and takes no argument, so it does not count.
        if (i + 1 < narrow.size() && narrow[i + 1] == '%') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        // Skips flags, width and precision. The star is left out on purpose of the check: "%*f"
        // would take its width from a second argument, so it ends up unusable.
        while (j < narrow.size() && std::strchr("-+ #0123456789.", narrow[j]))
            ++j;
        if (j >= narrow.size() || !std::strchr("gGfFeE", narrow[j]))
            usable = false;
        ++conversions;
        i = j;
    }
    char buffer[128];
    // Output longer than 127 characters is cut to fit the buffer.
    std::snprintf(buffer, sizeof buffer, usable && conversions == 1 ? narrow.c_str() : "%g", value);
    return CString(buffer);
}

}  // namespace report_item_number

CXTPReportRecordItemNumber::CXTPReportRecordItemNumber(double value) : m_dValue(value) {}

CXTPReportRecordItemNumber::CXTPReportRecordItemNumber(double value, LPCWSTR format) : m_dValue(value)
{
    SetFormatString(format);
}

CString CXTPReportRecordItemNumber::GetCaption(CXTPReportColumn*)
{
    // A caption set explicitly hides the number; otherwise the text is formatted from the value on
    // every call.
    if (!m_strCaption.IsEmpty())
        return m_strCaption;
    return report_item_number::FormatNumber(m_strFormat, m_dValue);
}

void CXTPReportRecordItemNumber::SetValueFromText(LPCWSTR text)
{
    const std::string narrow = CString(text ? text : u"").ToUtf8();
    // Reads the leading number and ignores the rest: "12abc" gives 12, while text with no number
    // at its start, or null, gives 0.
    m_dValue = std::strtod(narrow.c_str(), nullptr);
}

void CXTPReportRecordItemNumber::OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR szText)
{
    if (!szText)
        return;
    const double before = m_dValue;
    SetValueFromText(szText);
    // Compares values and not text, so typing "5.0" over 5 sends no notification.
    if (m_dValue != before)
        NotifyValueChanged(pItemArgs);
}

int CXTPReportRecordItemNumber::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    auto* other = dynamic_cast<CXTPReportRecordItemNumber*>(pItem);
    if (!other)
        return CXTPReportRecordItem::Compare(pColumn, pItem);
    // Numeric order puts 9 before 10, where a comparison of captions would put "10" first.
    return m_dValue < other->m_dValue ? -1 : (m_dValue > other->m_dValue ? 1 : 0);
}
