// CTiFontDialog: the framework's font dialog with one more check box,
// "AntiAlias(&A)", for whether the font is drawn anti-aliased. The
// property grid's font row sets m_bAntiAlias before DoModal and reads it,
// with GetCurrentFont and the colour, after IDOK. The box goes into the
// effects group, where the colour label was; label and colour combo move
// onto one row to make room.
#pragma once

#include "lummfc/controls/CButton.h"
#include "lummfc/dialog/CFontDialog.h"

#define IDC_TI_FONT_ANTIALIAS 1141

class CTiFontDialog : public CFontDialog {
    LUM_DECLARE_DYNAMIC(CTiFontDialog)

public:
    explicit CTiFontDialog(LOGFONTW* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                           CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);

    // Whether the box is checked: set before DoModal, written by each click.
    BOOL m_bAntiAlias = FALSE;

    // Where the box goes when the template has no colour combo or label.
    static constexpr RECT kDefaultAntiAliasRect = {403, 75, 483, 100};

protected:
    BOOL OnInitDialog() override;
    void OnBnClickedAntiAlias();

    LUM_DECLARE_MESSAGE_MAP()

private:
    // The box's rectangle; moves the colour label and combo when both exist.
    CRect PlaceAntiAlias();

    CButton m_btnAntiAlias;
};
