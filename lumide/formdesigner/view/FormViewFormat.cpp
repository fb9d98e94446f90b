// CFormDesignView (CFormDesignView.h): the format toolbar's and the design
// mini toolbar's commands and updates, handed to the format operations of
// the canvas's selection (formdesigner/menus/FormatToolbar.h).
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/menus/FormatToolbar.h"
#include "lumide/formdesigner/view/FormViewWindows.h"
#include "lummfc/dialog/CColorDialog.h"
#include "lummfc/object/CCmdUI.h"
#include "lumuikit/commandbars/CXTPControlColorSelector.h"
#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControlPopupColor.h"
#include "lumuikit/commandbars/XTPCommandBarsDefines.h"
#include "platform/window/MessageBox.h"

#include <optional>

using namespace lumide::formmenus;
using namespace lumide::formview;

namespace {

// The command kind of a toolbar id; 0 for none.
int CommandKind(UINT id)
{
    // The first ids map straight onto their kinds by taking off 25100: 25103 gives 3 and 25109
    // gives 9. 25110 belongs to no range and ends at 0.
    if (id >= 25103 && id <= 25109)
        return int(id) - 25100;
    // Counted from kFormatAlignLeft, so 25111 gives that kind itself and 25116 the fifth after it.
    // The six kinds must stay consecutive and in the order of their ids.
    if (id >= 25111 && id <= 25116)
        return int(id) - 25111 + kFormatAlignLeft;
    if (id >= 25127 && id <= 25130)
        return int(id) - 25127 + kFormatBorderSolid;
    return 0;
}

// The colour button (0 text, 1 background, 2 border) of a colour id.
int ColourButton(UINT id)
{
    // Three groups of three ids share one numbering: 25118, 25301 and 25304 all give button 1.
    if (id >= 25117 && id <= 25119)
        return int(id) - 25117;
    if (id >= 25300 && id <= 25302)
        return int(id) - 25300;
    if (id >= 25303 && id <= 25305)
        return int(id) - 25303;
    // No button is -1, because 0 already stands for the text colour.
    return -1;
}

// Every control of the id on the main frame's bars and context menus.
template <class Control, class Fn>
void ForEachControl(CXTPCommandBars* bars, UINT id, Fn&& fn)
{
    if (!bars)
        return;
    // The cast drops a control that has the id but another type, so fn gets only the control class
    // it was written for.
    auto visit = [&](CXTPCommandBar* bar) {
        if (auto* control = bar ? dynamic_cast<Control*>(bar->FindControl(xtpControlError, int(id), FALSE, TRUE))
                                : nullptr)
            fn(*control);
    };
    // The same id can sit on several bars, so the walk goes on after a hit and also covers the
    // context menus.
    for (int i = 0; i < bars->GetCount(); ++i)
        visit(bars->GetAt(i));
    for (int i = 0; i < bars->GetContextMenus()->GetCount(); ++i)
        visit(bars->GetContextMenus()->GetAt(i));
}

// Indexed by the result of ColourButton; the order must stay text, background, border.
constexpr int kColourKinds[3] = {kFormatTextColor, kFormatBackColor, kFormatBorderColor};

}  // namespace

bool CFormDesignView::CanFormat() const
{
    // The handlers below dereference m_pCanvas after this check alone, so the canvas test must
    // stay in it.
    if (!IsSetUp() || !OnDesignPage() || !m_pCanvas)
        return false;
    CQDPIDFormBase* form = GetDesignForm();
    // Formatting needs the focus in the form area, at least one selected component, and both the
    // view and the form open for writing.
    return form && form->IsFocusFormLayout() && SelectedCount() > 0 && IsWritable() && !form->GetReadOnly();
}

void CFormDesignView::OnFormatCommand(UINT id)
{
    if (const int kind = CommandKind(id); kind && CanFormat())
        (void)ApplyFormatCommand(*m_pCanvas, m_formatSite, kind);
}

void CFormDesignView::OnFormatColour(UINT id)
{
    const int button = ColourButton(id);
    if (button >= 0 && CanFormat())
        (void)ApplyFormatValue(*m_pCanvas, m_formatSite, kColourKinds[button],
                               ColourDigits(RememberedColour(button)));
}

void CFormDesignView::OnFormatMoreColours(UINT id)
{
    const int button = ColourButton(id);
    if (button < 0 || !CanFormat())
        return;
    COLORREF chosen = RememberedColour(button);
    // The answer has three cases: no value means the site made no choice and the system dialog is
    // asked; false means cancelled, and nothing changes; true means chosen now holds the new
    // colour.
    if (const std::optional<bool> chose = m_formatSite.ChooseColour(chosen, chosen)) {
        if (!*chose)
            return;
    } else {
        // The system colour dialog, starting at the remembered colour.
        CColorDialog dialog(chosen, 0, this);
        if (dialog.DoModal() != IDOK)
            return;
        chosen = dialog.GetColor();
    }
    // Stored so that the plain colour button applies the same colour next time and OnUpdateFormat
    // paints it on the button.
    SetRememberedColour(button, chosen);
    (void)ApplyFormatValue(*m_pCanvas, m_formatSite, kColourKinds[button], ColourDigits(chosen));
}

void CFormDesignView::OnFormatBorderWidth(UINT id)
{
    // The index is the distance from 25122, not the width: 25125 gives "4", but 25126 gives "8".
    static constexpr const char* kWidths[5] = {"1", "2", "3", "4", "8"};
    if (id >= 25122 && id <= 25126 && CanFormat())
        (void)ApplyFormatValue(*m_pCanvas, m_formatSite, kFormatBorderWidth, Cy_XString(kWidths[id - 25122]));
}

void CFormDesignView::OnFormatPosition()
{
    if (CanFormat())
        (void)EditPositionOfSelection(*m_pCanvas, m_formatSite);
}

void CFormDesignView::OnFormatComboExecute(UINT id, NMHDR* header, LRESULT* result)
{
    // Set ahead of the early return, so the notification is answered with 1 even when no format is
    // applied.
    if (result)
        *result = 1;
    const auto* notify = reinterpret_cast<const NMXTPCONTROL*>(header);
    auto* combo = notify ? dynamic_cast<CXTPControlComboBox*>(notify->pControl) : nullptr;
    // Past this check 25101 writes the font name and any other id the font size, with the text
    // just as it stands in the edit field.
    if (!combo || !CanFormat())
        return;
    (void)ApplyFormatValue(*m_pCanvas, m_formatSite, id == 25101 ? kFormatFontName : kFormatFontSize,
                           Cy_XString(combo->GetEditText().ToUtf8().c_str()));
}

void CFormDesignView::OnFormatColourChosen(UINT id, NMHDR* header, LRESULT* result)
{
    // The colour is remembered here; the selector's command that follows
    // applies it.
    if (result)
        *result = 1;
    const auto* notify = reinterpret_cast<const NMXTPCONTROL*>(header);
    auto* selector = notify ? dynamic_cast<CXTPControlColorSelector*>(notify->pControl) : nullptr;
    // With no colour picked, the remembered one stays. CanFormat is not asked here, since nothing
    // is written to the form yet.
    if (selector && selector->GetColor() != CXTPControlColorSelector::kNoColor)
        SetRememberedColour(ColourButton(id), selector->GetColor());
}

void CFormDesignView::OnUpdateFormat(CCmdUI* pCmdUI)
{
    if (!IsSetUp())
        return;
    const UINT id = pCmdUI->m_nID;
    const bool enabled = CanFormat();
    const bool known = id == 25101 || id == 25102 || (id >= 25103 && id <= 25133) || (id >= 25300 && id <= 25305);
    // 25110 lies inside the known range but is kept disabled.
    const bool unused = id == 25110;
    pCmdUI->Enable(enabled && known && !unused);
    // The two font combo boxes have no check mark to clear, hence the test for ids above 25102.
    if (!enabled || !known || unused) {
        if (id > 25102)
            pCmdUI->SetCheck(0);
        return;
    }
    if (id == 25101 || id == 25102) {
        const Cy_XString text =
            GetFormatText(*m_pCanvas, m_formatSite, id == 25101 ? kFormatFontName : kFormatFontSize);
        const CString shown(text.GetString());
        ForEachControl<CXTPControlComboBox>(m_canvasSites.shell.CommandBars(), id, [&](CXTPControlComboBox& combo) {
            combo.SetEditText(shown);
            // Only the font name also selects its list entry; a size, or a name missing from the
            // list, shows as edit text alone.
            if (const int index = combo.FindStringExact(0, shown); id == 25101 && index >= 0)
                (void)combo.SetCurSel(index);
        });
    }
    // The button shows the remembered colour, the one a click applies, not the colour of the
    // selection.
    if (id >= 25117 && id <= 25119)
        ForEachControl<CXTPControlPopupColor>(m_canvasSites.shell.CommandBars(), id, [&](CXTPControlPopupColor& button) {
            button.SetColor(RememberedColour(int(id) - 25117));
        });
    // A mixed selection shows as unchecked; the mark appears only when the whole selection has the
    // format.
    if ((id >= 25103 && id <= 25107) || (id >= 25111 && id <= 25116))
        pCmdUI->SetCheck(QueryFormatState(*m_pCanvas, m_formatSite, CommandKind(id)) == kFormatAllSet ? 1 : 0);
}

void CFormDesignView::OnUpdateFormatGallery(CCmdUI* pCmdUI) { pCmdUI->Enable(IsSetUp()); }
