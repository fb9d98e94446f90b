// CTiRadioListBox: the kit's check list whose entries carry radio marks.
// Only the mark and the states an entry may take change: an indeterminate
// state is refused with the check styles 2, 3 and 4, and the choice is not
// made exclusive (the dialog that uses the list clears the other entries
// itself). With the application's visual styles on, the marks are the
// styles' radio part; otherwise the kit's own drawing.
#pragma once

#include "lumuikit/controls/CXTPCheckListBox.h"
#include "lumuikit/theme/CXTPVisualStyle.h"

class CTiRadioListBox : public CXTPCheckListBox {
    LUM_DECLARE_DYNCREATE(CTiRadioListBox)

public:
    explicit CTiRadioListBox(UINT nStyle = 0) : CXTPCheckListBox(nStyle) {}
    ~CTiRadioListBox() override = default;

    // Stored as given: 2 (BS_CHECKBOX), 3 (BS_AUTOCHECKBOX) and 4
    // (BS_RADIOBUTTON) are the styles that matter here.
    void SetCheckStyle(UINT nStyle) { m_nStyle = nStyle; }
    // Nothing past the last entry; state 2 is ignored with styles 2-4.
    void SetCheck(int nIndex, int nCheck);

    bool PreDrawItemThemed(CDC* pDC, DRAWITEMSTRUCT& drawItem, int nCheck, int cyItem) override;

    // The radio part's state for a check state (0 for an unknown one).
    static int ThemeState(int nCheck, bool bEnabled);

private:
    CXTPVisualStyle m_theme;
};
