// The report's record items (see the header for the begin-edit steps).
// The button and drop-down items share their editing through the helpers
// below; they differ only in what beginning an edit tells the owner.
#include "lumdesignkit/controls/report/CTiReportItems.h"

#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lumdesignkit/controls/report/CTiReportPopups.h"

#include "lummfc/gdi/CDC.h"

#include <algorithm>
#include <new>

namespace ti_report_items {

// Null for missing arguments or for a control of another class. Callers treat a null host as a
// plain kit control and leave the typing flag alone.
CTiReportControl* HostOf(XTP_REPORTRECORDITEM_ARGS* args)
{
    return args ? dynamic_cast<CTiReportControl*>(args->pControl) : nullptr;
}

// The first button whose window holds the mouse cursor, or null.
CXTPReportInplaceButton* ButtonUnderCursor(const std::vector<CXTPReportInplaceButton*>& buttons)
{
    // Uses the live cursor position, not that of a message, so it also works for an edit begun
    // from code. Cursor and window rectangles are both in screen coordinates. Buttons without a
    // window are passed over.
    POINT cursor{};
    if (!GetCursorPos(&cursor))
        return nullptr;
    for (CXTPReportInplaceButton* button : buttons) {
        if (!button->GetSafeHwnd())
            continue;
        CRect rect;
        button->GetWindowRect(&rect);
        if (rect.PtInRect(cursor))
            return button;
    }
    return nullptr;
}

// Shared by the button, drop-down and multiple-choice items. It removes the old editor, asks
// whether the edit is allowed, places the buttons, and then either opens the text editor or
// presses a button. The rectangle in args is narrowed on the way to leave room for the buttons.
void BeginEdit(CXTPReportRecordItem* item, XTP_REPORTRECORDITEM_ARGS* args, bool dropDown)
{
    if (!args || !args->pControl)
        return;
    CXTPReportControl* control = args->pControl;
    CXTPReportInplaceEdit* edit = control->GetInplaceEdit();
    // A leftover editor window goes first, even if the edit is then refused.
    if (edit->GetSafeHwnd()) {
        edit->ShowWindow(SW_HIDE);
        edit->DestroyWindow();
    }
    if (!item->IsEditable() || !item->OnRequestEdit(args))
        return;
    CXTPReportRecordItemEditOptions* options = item->GetEditOptions(args->pColumn);
    if (!options)
        return;
    CRect client;
    control->GetClientRect(&client);
    // The kit's items carry no item controls of their own.
    const int controlsWidth = 0;
    // Buttons drawn inside the cell take no extra width, so they are left out of the sum.
    int buttonsWidth = 0;
    for (CXTPReportInplaceButton* button : options->arrInplaceButtons)
        if (!button->IsInsideCellButton())
            buttonsWidth += button->GetWidth();
    // Buttons go just right of the cell unless the client area ends too soon. For a cell from 100
    // to 200 and 17 of buttons, a client width of 300 puts them at 200 to 217. A client width of
    // 210 pulls them back to 193 to 210, and the cell then ends at 192.
    CRect buttons = args->rcItem;
    if (buttons.right + buttonsWidth > client.right)
        buttons.right = client.right - buttonsWidth;
    buttons.left = std::min(buttons.right, args->rcItem.right - controlsWidth);
    buttons.right = buttons.left + buttonsWidth;
    CTiReportControl* host = HostOf(args);
    const int count = options->GetButtonCount();
    // Sent before the buttons are created, so the owner can prepare the list first. It is limited
    // to drop-down items with a button in a grid.
    if (dropDown && count > 0 && host && host->GetReportType() == TIR_CONTROL_GRID)
        control->SendMessageToParent(args->pRow, nullptr, args->pColumn, XTP_NM_REPORT_CREATEBUTTONS, nullptr);
    // Kept because the loop hands the rectangle to each Create; the cell's new right edge then
    // depends only on where the first button was meant to start.
    const int buttonsLeft = buttons.left;
    for (CXTPReportInplaceButton* button : options->arrInplaceButtons) {
        button->Create(args, buttons);
        control->GetInplaceButtons().push_back(button);
    }
    if (buttonsWidth > 0)
        args->rcItem.right = buttonsLeft - 1;
    const CString caption = item->GetCaption(args->pColumn);
    if (options->m_bAllowEdit) {
        if (item->GetHasCheckbox() && !item->m_bEditCheckboxCaption)
            return;
        // During a typing edit, a cursor resting on a button means that the edit was restarted by
        // a press on it, so the button is pressed and no text editor opens. ButtonDown sets this
        // situation up.
        CXTPReportInplaceButton* pressed = nullptr;
        if (count > 0 && host && host->IsTypingEdit())
            pressed = ButtonUnderCursor(options->arrInplaceButtons);
        if (pressed)
            item->OnInplaceButtonDown(pressed);
        else
            edit->Create(args, caption.GetString());
    } else if (count > 0) {
        // Without text editing, a button is the only way to change the cell. If the cursor is on
        // none, as when a key began the edit, the first button is taken.
        CXTPReportInplaceButton* pressed = ButtonUnderCursor(options->arrInplaceButtons);
        item->OnInplaceButtonDown(pressed ? pressed : options->GetButton(0));
    }
    control->SendMessageToParent(args->pRow, item, args->pColumn, XTP_NM_REPORT_BEGINEDITDONE, nullptr);
}

// Ends the control's edit before the kit hears of the change.
void EndHostEdit(XTP_REPORTRECORDITEM_ARGS* args)
{
    if (!args || !args->pControl || !args->pControl->GetSafeHwnd())
        return;
    // Focus returns to the control before the editor is closed, so it does not stay in a window
    // that is going away.
    args->pControl->SetFocus();
    args->pControl->EditItem(nullptr);
}

// The caption items' change: the text becomes the caption; the owner hears
// of it when it differs (the kit's handling then finds nothing to set).
void CaptionChanged(CXTPReportRecordItem* item, CString& caption, XTP_REPORTRECORDITEM_ARGS* args, LPCWSTR text)
{
    // The arguments are copied so that the later calls do not depend on the caller's record
    // outliving the edit that is closed here. The comparison must come before the assignment:
    // storing "10" over "10" notifies nobody. Null text keeps the caption and also counts as
    // unchanged.
    XTP_REPORTRECORDITEM_ARGS copy = args ? *args : XTP_REPORTRECORDITEM_ARGS();
    const bool changed = text && caption != CString(text);
    if (text)
        caption = text;
    EndHostEdit(&copy);
    // The qualified name calls the kit's version directly. A virtual call would come back to the
    // item's override and from there into this function without end.
    item->CXTPReportRecordItem::OnEditChanged(&copy, text);
    if (changed && copy.pControl)
        copy.pControl->SendMessageToParent(copy.pRow, item, copy.pColumn, XTP_NM_REPORT_VALUECHANGED, nullptr);
}

// A press on a button of a caption item while its text editor is open
// edits the cell again (the press is then taken as the typing edit's).
void ButtonDown(CXTPReportRecordItem* item, CXTPReportInplaceButton* button)
{
    if (!button || !button->pControl)
        return;
    CTiReportControl* host = HostOf(button);
    CXTPReportInplaceEdit* edit = button->pControl->GetInplaceEdit();
    if (edit->IsEditing()) {
        if (host)
            host->SetTypingEdit(TRUE);
        // With the editor open, the press takes two passes: the flag goes on and the cell is
        // edited again, then BeginEdit finds the button under the cursor and presses it. By then
        // the editor is closed, so the second pass clears the flag and reaches the kit's handling.
        // The arguments are copied so that narrowing the cell does not alter the button's own
        // record.
        XTP_REPORTRECORDITEM_ARGS args = *button;
        button->pControl->EditItem(&args);
        return;
    }
    if (host)
        host->SetTypingEdit(FALSE);
    item->CXTPReportRecordItem::OnInplaceButtonDown(button);
}

// -58 for a list item's button; TRUE when the owner took the press.
BOOL NotifyButton(CXTPReportRecordItem* item, CXTPReportInplaceButton* button)
{
    XTP_NM_REPORTINPLACEBUTTON record{};
    record.pItem = item;
    record.nHyperlink = -1;
    record.pButton = button;
    // Only a result of exactly 1 counts as taken; any other answer leaves the press to the item.
    // The button and its control must be non-null, which callers check first.
    return button->pControl->SendNotifyMessage(XTP_NM_REPORT_INPLACEBUTTONDOWN, &record.hdr) == 1;
}

// The arguments of a list opened from a button: the cell, ending where
// the button ends.
XTP_REPORTRECORDITEM_ARGS ListArgs(CXTPReportInplaceButton* button)
{
    // The window rectangle is converted to the control's client coordinates, which the cell uses.
    // Left and top stay the cell's: a cell from 100 to 180 with a button ending at 197 gives a
    // list from 100 to 197.
    XTP_REPORTRECORDITEM_ARGS args = *button;
    CRect rect;
    button->GetWindowRect(&rect);
    button->pControl->ScreenToClient(&rect);
    args.rcItem.right = rect.right;
    args.rcItem.bottom = rect.bottom;
    return args;
}

}  // namespace ti_report_items

// ---- button ----

CTiReportRecordItemButton::CTiReportRecordItemButton() = default;
CTiReportRecordItemButton::~CTiReportRecordItemButton() = default;

CString CTiReportRecordItemButton::GetCaption(CXTPReportColumn*)
{
    return m_strText;
}

void CTiReportRecordItemButton::SetCaption(LPCWSTR caption)
{
    // Null is stored as empty text.
    m_strText = caption ? caption : u"";
}

void CTiReportRecordItemButton::OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    ti_report_items::BeginEdit(this, pItemArgs, false);
}

void CTiReportRecordItemButton::OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR szText)
{
    ti_report_items::CaptionChanged(this, m_strText, pItemArgs, szText);
}

// The item's text is left as it was. The arguments are copied for the same reason as in
// CaptionChanged, as the edit is closed before the kit is told.
void CTiReportRecordItemButton::OnEditCanceled(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    XTP_REPORTRECORDITEM_ARGS copy = pItemArgs ? *pItemArgs : XTP_REPORTRECORDITEM_ARGS();
    ti_report_items::EndHostEdit(&copy);
    CXTPReportRecordItem::OnEditCanceled(&copy);
}

void CTiReportRecordItemButton::OnInplaceButtonDown(CXTPReportInplaceButton* pButton)
{
    ti_report_items::ButtonDown(this, pButton);
}

// ---- drop-down ----

CTiReportRecordItemCombo::CTiReportRecordItemCombo() = default;
CTiReportRecordItemCombo::~CTiReportRecordItemCombo() = default;

CString CTiReportRecordItemCombo::GetCaption(CXTPReportColumn*)
{
    return m_strText;
}

void CTiReportRecordItemCombo::SetCaption(LPCWSTR caption)
{
    m_strText = caption ? caption : u"";
}

void CTiReportRecordItemCombo::OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    // The flag is the one difference from the button item: in a grid it makes BeginEdit tell the
    // owner before the buttons are created.
    ti_report_items::BeginEdit(this, pItemArgs, true);
}

void CTiReportRecordItemCombo::OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR szText)
{
    ti_report_items::CaptionChanged(this, m_strText, pItemArgs, szText);
}

void CTiReportRecordItemCombo::OnEditCanceled(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    XTP_REPORTRECORDITEM_ARGS copy = pItemArgs ? *pItemArgs : XTP_REPORTRECORDITEM_ARGS();
    ti_report_items::EndHostEdit(&copy);
    CXTPReportRecordItem::OnEditCanceled(&copy);
}

void CTiReportRecordItemCombo::OnInplaceButtonDown(CXTPReportInplaceButton* pButton)
{
    ti_report_items::ButtonDown(this, pButton);
}

// ---- image drop-down ----

CTiReportRecordItemImageCombo::CTiReportRecordItemImageCombo() : m_pImageList(new (std::nothrow) CTiReportImageList())
{
}

CTiReportRecordItemImageCombo::~CTiReportRecordItemImageCombo()
{
    // The list object belongs to the item for its whole life and is reused by each opening. It may
    // be null if its allocation failed, so every use tests it first.
    delete m_pImageList;
}

int CTiReportRecordItemImageCombo::IconOfText(LPCWSTR text)
{
    // As atoi reads it: blanks, a sign, then digits.
    const char16_t* at = text ? text : u"";
    while (*at == u' ' || *at == u'\t')
        ++at;
    const bool negative = *at == u'-';
    if (*at == u'-' || *at == u'+')
        ++at;
    long long value = 0;
    // The loop stops once the value reaches the int limit, so the wider type cannot overflow
    // however long the text is. " -12px" gives -12, "abc" gives 0, and "99999999999" stops at
    // 9999999999 and is cut to 2147483647. The lowest result is -2147483647.
    for (; *at >= u'0' && *at <= u'9' && value < 0x7FFFFFFF; ++at)
        value = value * 10 + (*at - u'0');
    if (value > 0x7FFFFFFF)
        value = 0x7FFFFFFF;
    return static_cast<int>(negative ? -value : value);
}

void CTiReportRecordItemImageCombo::OnCancelEdit(CXTPReportControl* pControl, BOOL bApply)
{
    CTiReportRecordItemCombo::OnCancelEdit(pControl, bApply);
    // Only the window goes; the object stays for the next opening.
    if (m_pImageList && m_pImageList->GetSafeHwnd())
        m_pImageList->DestroyWindow();
}

void CTiReportRecordItemImageCombo::OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR szText)
{
    // The text doubles as the icon number, so "5" shows icon 5. The icon is set before the shared
    // handling, which notifies the owner, so the owner already finds text and icon in agreement.
    if (pItemArgs && pItemArgs->pItem && szText)
        pItemArgs->pItem->SetIconIndex(IconOfText(szText));
    CTiReportRecordItemCombo::OnEditChanged(pItemArgs, szText);
}

void CTiReportRecordItemImageCombo::OnInplaceButtonDown(CXTPReportInplaceButton* pButton)
{
    if (!pButton || !pButton->pControl)
        return;
    // Other buttons are only reported to the owner. The drop-down button is reported too, and
    // opens the list only if the owner did not take the press and there are choices to show.
    if (pButton->GetID() != XTP_ID_REPORT_COMBOBUTTON) {
        ti_report_items::NotifyButton(this, pButton);
        return;
    }
    if (ti_report_items::NotifyButton(this, pButton))
        return;
    XTP_REPORTRECORDITEM_ARGS args = ti_report_items::ListArgs(pButton);
    CXTPReportRecordItemConstraints* constraints = GetEditOptions(pButton->pColumn)->GetConstraints();
    if (m_pImageList && constraints->GetCount() > 0)
        m_pImageList->Create(&args, constraints);
}

// ---- row number ----

int CTiRecordNumberItem::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (!pDrawArgs || !pDrawArgs->pControl || !pDrawArgs->pDC)
        return 0;
    m_pControl = pDrawArgs->pControl;
    CDC* dc = pDrawArgs->pDC;
    const CRect cell = pDrawArgs->rcItem;
    // SaveDC and RestoreDC bracket the drawing so that the clip set here does not affect the next
    // cell. The clip reaches one pixel above the cell.
    const int saved = dc->SaveDC();
    CRect clip = cell;
    clip.top -= 1;
    dc->IntersectClipRect(&clip);
    XTP_REPORTRECORDITEM_METRICS metrics;
    metrics.strText = GetCaption(pDrawArgs->pColumn);
    if (pDrawArgs->pRow)
        pDrawArgs->pRow->GetItemMetrics(pDrawArgs, &metrics);
    const COLORREF ground = RGB(157, 159, 162);
    dc->FillSolidRect(&cell, ground);
    dc->Draw3dRect(&cell, ground, m_pControl->GetPaintManager()->GetGridColor());
    // The selected fill stays inside the frame drawn just before. In a cell of 40 by 20 it covers
    // x 1 to 37 and y 1 to 17.
    if (IsItemSelected())
        dc->FillSolidRect(CRect(cell.left + 1, cell.top + 1, cell.right - 2, cell.bottom - 2), RGB(135, 136, 138));
    // Set after GetItemMetrics, which may fill in a colour of its own.
    metrics.clrForeground = RGB(255, 255, 255);
    const COLORREF oldBack = dc->SetBkColor(m_pControl->GetPaintManager()->m_clrIndentControl);
    CFont* oldFont = metrics.pFont ? dc->SelectObject(metrics.pFont) : nullptr;
    // Measured after the font is selected, or the width would belong to another font. It is
    // returned even for a cell of no width, where no caption is drawn.
    const int width = dc->GetTextExtent(metrics.strText).cx + 4;
    if (cell.Width() > 0) {
        pDrawArgs->nTextAlign = xtpReportAlignCenter;
        OnDrawCaption(pDrawArgs, &metrics);
    }
    if (oldFont)
        dc->SelectObject(oldFont);
    dc->SetBkColor(oldBack);
    dc->RestoreDC(saved);
    return width;
}

// ---- multiple choice ----

CTiReportRecordItemMultiEnum::CTiReportRecordItemMultiEnum() = default;
CTiReportRecordItemMultiEnum::~CTiReportRecordItemMultiEnum() = default;

void CTiReportRecordItemMultiEnum::OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    // While its list is open the item ignores further edit requests, which would otherwise rebuild
    // the buttons beneath the list.
    if (m_bListOpen)
        return;
    ti_report_items::BeginEdit(this, pItemArgs, true);
}

void CTiReportRecordItemMultiEnum::OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCWSTR szText)
{
    XTP_REPORTRECORDITEM_ARGS copy = pItemArgs ? *pItemArgs : XTP_REPORTRECORDITEM_ARGS();
    ti_report_items::EndHostEdit(&copy);
    CXTPReportRecordItem::OnEditChanged(&copy, szText);
    // Cleared last, so an edit request raised while the old edit closes is still ignored.
    // OnEditCanceled follows the same order.
    m_bListOpen = FALSE;
}

void CTiReportRecordItemMultiEnum::OnEditCanceled(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    XTP_REPORTRECORDITEM_ARGS copy = pItemArgs ? *pItemArgs : XTP_REPORTRECORDITEM_ARGS();
    ti_report_items::EndHostEdit(&copy);
    CXTPReportRecordItem::OnEditCanceled(&copy);
    m_bListOpen = FALSE;
}

void CTiReportRecordItemMultiEnum::OnInplaceButtonDown(CXTPReportInplaceButton* pButton)
{
    // Open while a list is; a press that opens none leaves the item idle,
    // or it would never edit again.
    m_bListOpen = TRUE;
    // The order of the tests matters: the pointers are checked before use, and the owner is asked
    // only about the drop-down button. Presses on other buttons end here without a notification.
    if (!pButton || !pButton->pControl || pButton->GetID() != XTP_ID_REPORT_COMBOBUTTON ||
        ti_report_items::NotifyButton(this, pButton)) {
        m_bListOpen = FALSE;
        return;
    }
    XTP_REPORTRECORDITEM_ARGS args = ti_report_items::ListArgs(pButton);
    CXTPReportControl* control = pButton->pControl;
    if (control->GetInplaceEdit()->IsEditing()) {
        control->EditItem(nullptr);
        control->EditItem(&args);
        return;
    }
    CXTPReportRecordItemConstraints* constraints = GetEditOptions(pButton->pColumn)->GetConstraints();
    if (constraints->GetCount() > 0) {
        auto* list = new (std::nothrow) CTiReportRecordInplaceCheckCombo();
        if (list) {
            list->Create(&args, constraints);
            if (list->GetSafeHwnd())
                return;  // it deletes itself when it closes
            // Without a window there is no closing to trigger the list's own deletion, so it is
            // freed here. Control then falls through to the reset below, as it does with no
            // choices or a failed allocation.
            delete list;
        }
    }
    m_bListOpen = FALSE;
}
