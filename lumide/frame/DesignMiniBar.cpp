// The design mini toolbar: context bar 498, "Design MiniBar", the form
// designer's formatting commands shown beside a selection. Its controls,
// in order: the font-name and font-size combos over the TextStyle bar's
// galleries (when that bar has made them), size up and down, the text
// colour, bold and italic, the horizontal and vertical alignment popups,
// the fill and line colours, the line-width and line-style popups and the
// last button. None of its popups can be customised; the bar is 224
// pixels wide. The colour popups hold the standard-colour selector and
// "More Colors..."; the format buttons' icons are bitmap 499.
#include "lumide/frame/CMainFrame.h"

#include "lumide/toolbars/lines/CQDToolBarLineButtons.h"
#include "lumide/toolbars/lines/CQDToolBarPopup.h"
#include "lumide/toolbars/textstyle/CQDTextStyleToolBar.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControlColorSelector.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPMiniToolBar.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/image/CXTPImageManager.h"

#include <iterator>

namespace {

// The popup bar a popup control drops down, not customisable.
CXTPPopupBar* GivePopupBar(CXTPControlPopup* control, CXTPCommandBars* bars)
{
    CXTPPopupBar* popup = CXTPPopupBar::CreatePopupBar(bars);
    popup->EnableCustomization(FALSE);
    control->SetCommandBar(popup);
    popup->InternalRelease();
    return popup;
}

// The icons of bitmap 499, one a command, on the mask colour of the
// IDE's 24-bit strips.
constexpr UINT kFormatIconBitmap = 499;
constexpr UINT kFormatIconCommands[] = {25117, 25118, 25119, 25120, 25121, 25133};
constexpr COLORREF kStripMask = 0x5B5958;

// A colour split button whose popup holds the colour selector and, below
// a separator, "More Colors...".
void AddColourButton(CXTPControls* controls, int id, int selector, int more, CXTPCommandBars* bars)
{
    auto* colour = new CQDToolBarPopupColor;
    auto* popup = dynamic_cast<CXTPControlPopup*>(controls->Add(colour, id));
    if (popup == nullptr)
        return;
    CXTPControls* items = GivePopupBar(popup, bars)->GetControls();
    items->Add(new CXTPControlColorSelector, selector);
    CXTPControl* moreColours = items->Add(xtpControlButton, more);
    moreColours->SetCaption(u"More Colors...");
    moreColours->SetBeginGroup(TRUE);
}

// A popup button showing icon and holding the buttons first..last.
CXTPPopupBar* AddButtonPopup(CXTPControls* controls, int id, int icon, CXTPCommandBars* bars)
{
    CQDToolBarPopup* control = CQDToolBarPopup::CreateToolBarPopup(xtpControlButtonPopup);
    auto* added = dynamic_cast<CXTPControlPopup*>(controls->Add(control, id));
    if (added == nullptr)
        return nullptr;
    if (icon != 0)
        added->SetIconId(icon);
    return GivePopupBar(added, bars);
}

void AddButtons(CXTPPopupBar* popup, int first, int last)
{
    for (int id = first; popup != nullptr && id <= last; ++id)
        popup->GetControls()->Add(xtpControlButton, id);
}

}  // namespace

void CMainFrame::CreateDesignMiniBar()
{
    CXTPCommandBars* bars = GetCommandBars();
    if (bars == nullptr)
        return;
    CXTPCommandBarList* contextBars = bars->GetContextMenus();
    if (CXTPCommandBar* earlier = contextBars->FindCommandBar(kDesignMiniBar))
        contextBars->Remove(earlier);
    CXTPMiniToolBar* bar = CXTPMiniToolBar::CreateMiniToolBar(u"Design MiniBar", bars, kDesignMiniBar);
    if (bar == nullptr)
        return;
    bar->SetBarID(kDesignMiniBar);
    bars->GetImageManager()->SetIcons(kFormatIconBitmap, kFormatIconCommands,
                                      static_cast<int>(std::size(kFormatIconCommands)), CSize(16, 16),
                                      xtpImageNormal, kStripMask);
    bar->EnableCustomization(FALSE);
    CXTPControls* controls = bar->GetControls();
    CQDTextStyleToolBar* textStyle = GetTextStyleToolBar();
    if (textStyle != nullptr && textStyle->GetFaceItems() != nullptr && textStyle->GetSizeItems() != nullptr) {
        if (CXTPControlComboBox* name = MakeGalleryCombo(*bar, CQDTextStyleToolBar::kFontName, 99,
                                                         textStyle->GetFaceItems(), CSize(290, 508), true, -1, true))
            name->EnableAutoComplete(TRUE);
        MakeGalleryCombo(*bar, CQDTextStyleToolBar::kFontSize, 44, textStyle->GetSizeItems(), CSize(42, 272), false,
                         -1, false);
    }
    controls->Add(xtpControlButton, 25108);
    controls->Add(xtpControlButton, 25109);
    AddColourButton(controls, 25117, 25300, 25303, bars);
    controls->Add(xtpControlButton, 25103);
    controls->Add(xtpControlButton, 25104);
    AddButtons(AddButtonPopup(controls, 25131, 25112, bars), 25111, 25113);
    AddButtons(AddButtonPopup(controls, 25132, 25115, bars), 25114, 25116);
    AddColourButton(controls, 25118, 25301, 25304, bars);
    AddColourButton(controls, 25119, 25302, 25305, bars);
    if (CXTPPopupBar* widths = AddButtonPopup(controls, 25120, 0, bars)) {
        const int kWidths[] = {1, 2, 3, 4, 8};
        for (int i = 0; i < 5; ++i)
            widths->GetControls()->Add(new CQDToolBarLineWidthButton(kWidths[i]), 25122 + i);
    }
    if (CXTPPopupBar* styles = AddButtonPopup(controls, 25121, 0, bars))
        for (int style = CQDToolBarLineStyleButton::kSolid; style <= CQDToolBarLineStyleButton::kDashed; ++style)
            styles->GetControls()->Add(new CQDToolBarLineStyleButton(style), style);
    controls->Add(xtpControlButton, 25133);
    bar->SetWidth(224);
    contextBars->Add(bar);
}
