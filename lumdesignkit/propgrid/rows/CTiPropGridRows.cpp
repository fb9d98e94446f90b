// The row classes of the property grid: their run-time classes, the kit
// buttons each editor needs, and the stored numbers of number rows.
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"

#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// Decides what editor each row offers. List rows get an edit with a combo button and dialog rows
// an edit with an expand button, both through flags set in the constructor. Contents rows set no
// flags here and instead add two captioned buttons in AddButtons.
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemEnum, CTiPropGridItem)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemBool, CTiPropGridItemEnum)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemDialog, CTiPropGridItem)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemContentsParam, CTiPropGridItem)

namespace {

constexpr UINT kListFlags = xtpGridItemHasEdit | xtpGridItemHasComboButton;
constexpr UINT kDialogFlags = xtpGridItemHasEdit | xtpGridItemHasExpandButton;

} // namespace

CTiPropGridItemEnum::CTiPropGridItemEnum(const CString& strCaption, LPCWSTR lpszValue)
    : CTiPropGridItem(strCaption, lpszValue)
{
    SetFlags(kListFlags);
}

CTiPropGridItemDialog::CTiPropGridItemDialog(const CString& strCaption, LPCWSTR lpszValue)
    : CTiPropGridItem(strCaption, lpszValue)
{
    SetFlags(kDialogFlags);
}

CTiPropGridItemContentsParam::CTiPropGridItemContentsParam(const CString& strCaption, LPCWSTR lpszValue)
    : CTiPropGridItem(strCaption, lpszValue)
{
}

void CTiPropGridItemContentsParam::AddButtons()
{
    CXTPPropertyGridInplaceButtons* buttons = GetInplaceButtons();
    // Without a button collection there is nothing to add to, and the row stays as it is.
    if (!buttons)
        return;
    struct ButtonKind {
        UINT id;
        const char16_t* caption;
        const char16_t* tooltip;
    } kinds[] = {{TI_BUTTON_PERSISTDATA, u"_p", u"PersistData"}, {TI_BUTTON_CONTENTS, u"...", u"Contents Editor"}};
    for (const ButtonKind& kind : kinds) {
        // Each button is handed to the collection and not deleted here. The id is what tells the
        // two apart later, and they are added in the order of the table, "_p" before "...".
        auto* button = new CXTPPropertyGridInplaceButton(kind.id);
        button->SetCaption(kind.caption);
        button->SetTooltip(kind.tooltip);
        buttons->AddButton(button);
    }
}
