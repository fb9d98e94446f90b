// CDlgSPEBorder: the style pane's "Border" page (dialog 1741): the border's
// colour, style and width, the border type with its rounded corners and
// radii, and the focus border's colour, style and width. The corner
// controls are on only while the type "round" is chosen.
#pragma once

#include "lumide/controls/edit/QDCaptions.h"
#include "lumide/views/style/pages/StylePage.h"

class Cy_PropertyValue_Interface;

namespace lumide::style {

inline constexpr UINT kBorderPageId = 1741;
inline constexpr int kBorderCaptionId = 6007;
inline constexpr int kBorderTypeCaptionId = 6008;
inline constexpr int kFocusBorderCaptionId = 6009;
inline constexpr int kBorderSwatchId = 1618;
inline constexpr int kBorderColourEditId = 1800;
inline constexpr int kBorderAlphaComboId = 1801;
inline constexpr int kBorderStyleIds[] = {1694, 1671, 1672, 1673, 1674};  // none solid double dotted dashed
inline constexpr int kBorderWidthEditId = 1231;
inline constexpr int kBorderTypeIds[] = {1675, 1676, 1677, 1678};  // normal round roundjoin beveljoin
inline constexpr int kRoundButtonId = 1676;
inline constexpr int kCornerIds[] = {1679, 1680, 1681, 1682};  // lefttop righttop leftbottom rightbottom
inline constexpr int kRadiusXEditId = 1688;
inline constexpr int kRadiusYEditId = 1689;
inline constexpr int kFocusSwatchId = 1619;
inline constexpr int kFocusColourEditId = 1805;
inline constexpr int kFocusAlphaComboId = 1806;
inline constexpr int kFocusStyleIds[] = {1695, 1683, 1684, 1685, 1686};
inline constexpr int kFocusWidthEditId = 34358;

}  // namespace lumide::style

class CDlgSPEBorder : public CDlgStylePage {
    LUM_DECLARE_DYNAMIC(CDlgSPEBorder)
public:
    explicit CDlgSPEBorder(lumide::style::StylePropertyRows& rows);
    ~CDlgSPEBorder() override;

    void ResetBorder();
    void ResetBorderType();
    void ResetFocusBorder();
    // "border" covers the border and focus-border sections.
    void EnableBorder(bool enable);
    void EnableBorderType(bool enable);
    void LoadBorder(Cy_PropertyValue_Interface& value);
    void LoadBorderType(Cy_PropertyValue_Interface& value);
    void LoadFocusBorder(Cy_PropertyValue_Interface& value);

    int FirstColourEditId() const override { return lumide::style::kBorderColourEditId; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    bool OnPageCommand(UINT id, UINT code) override;
    int LastControlId() const override { return lumide::style::kFocusWidthEditId; }

private:
    void EnableCorners(bool enable);
    // A border or focus-border style value into its section.
    void LoadLine(Cy_PropertyValue_Interface& value, int swatchId, const int (&styleIds)[5], int widthId);

    // The part "bordertype" is on (its corner controls follow the type).
    bool m_bTypeEnabled = true;
    CQDStaticCaption m_captions[3];
};
