// CDlgSPEText: the style pane's "Text" page (dialog 1740): the font's
// face, size and type keywords, the text colour and the alignment.
#pragma once

#include "lumide/views/style/pages/StylePage.h"
#include "lumuikit/controls/CXTPFontComboBox.h"

class Cy_PropertyValue_Interface;

namespace lumide::style {

inline constexpr UINT kTextPageId = 1740;
inline constexpr int kFaceComboId = 1614;
inline constexpr int kSizeComboId = 1799;
inline constexpr int kBoldButtonId = 34342;
inline constexpr int kItalicButtonId = 34343;
inline constexpr int kUnderlineButtonId = 34344;
inline constexpr int kStrikeoutButtonId = 34345;
inline constexpr int kAntialiasButtonId = 34346;
inline constexpr int kTextSwatchId = 1618;
inline constexpr int kTextColourEditId = 1800;
inline constexpr int kTextAlphaComboId = 1801;
inline constexpr int kTopButtonId = 1792;
inline constexpr int kMiddleButtonId = 1793;
inline constexpr int kBottomButtonId = 1794;
inline constexpr int kLeftButtonId = 1795;
inline constexpr int kCenterButtonId = 1796;
inline constexpr int kRightButtonId = 1797;

}  // namespace lumide::style

class CDlgSPEText : public CDlgStylePage {
    LUM_DECLARE_DYNAMIC(CDlgSPEText)
public:
    explicit CDlgSPEText(lumide::style::StylePropertyRows& rows);
    ~CDlgSPEText() override;

    void ResetColor();
    void ResetFont();
    void ResetAlign();
    void EnableColor(bool enable);
    void EnableFont(bool enable);
    void EnableAlign(bool enable);
    void LoadColor(Cy_PropertyValue_Interface& value);
    void LoadFont(Cy_PropertyValue_Interface& value);
    void LoadAlign(Cy_PropertyValue_Interface& value);

    int FirstColourEditId() const override { return lumide::style::kTextColourEditId; }

    CXTPFontComboBox m_faceCombo;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    bool OnPageCommand(UINT id, UINT code) override;
    int LastControlId() const override { return lumide::style::kRightButtonId; }

private:
    void OnFaceTyped();
    void OnTypeClicked(int buttonId);

    // The typed face's listed face is being chosen: its text is not
    // typed by the user and not written.
    bool m_bChoosingFace = false;
};
