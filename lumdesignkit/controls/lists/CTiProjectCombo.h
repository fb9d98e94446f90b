// CTiProjectCombo: the object selector of the IDE's property panes, a flat
// owner-drawn combo whose entries read as a name and a description
// ("Button00 (Button)"): the text before the first blank is drawn bold,
// the rest (blank included) in normal weight two average character widths
// after it. An entry without a blank is all name, drawn bold. A selected
// entry is drawn dark red on the highlight colour. The combo must be
// owner-drawn with strings.
#pragma once

#include "lummfc/gdi/CImageList.h"
#include "lumuikit/controls/CXTPComboBox.h"

class CTiProjectCombo : public CXTFlatComboBox {
    LUM_DECLARE_DYNCREATE(CTiProjectCombo)

public:
    CTiProjectCombo();
    ~CTiProjectCombo() override;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Entry heights stay the combo's own.
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    // Entries are never reordered by comparison.
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;

    // The selected entry's text colour.
    static constexpr COLORREF kSelectedText = RGB(158, 11, 15);

    // Kept for the panes that hand the combo images; not drawn here.
    CImageList m_imageList;
};
