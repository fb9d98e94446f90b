// The IDE's captions and group boxes: CTiCaption (the kit caption with
// centred white text, CTiCaptionTheme), the group boxes CTiGroupbox and the
// filled CTiGroupboxAbout (CTiGroupBoxAboutTheme), and CTiResizeGroupBox
// with a font of its own. Captions and group boxes describe their fonts as
// "MS Shell Dlg", height -11, the Hangul character set (129); no font is
// made until a setter asks, so the parent's font shows until then.
#pragma once

#include "lummfc/gdi/CGdiObject.h"
#include "lumuikit/controls/CXTPButton.h"
#include "lumuikit/controls/CXTPCaption.h"
#include "lumuikit/resize/CXTPResizeGroupBox.h"
#include "lumuikit/theme/CXTPButtonTheme.h"
#include "lumuikit/theme/CXTPCaptionTheme.h"

// The description the captions and group boxes start from.
LOGFONTW TiShellDlgFont();

class CTiCaptionTheme : public CXTPCaptionTheme {
public:
    void RefreshMetrics() override;
    void DrawCaptionText(CDC* pDC, CXTPCaption* pCaption) override;
};

class CTiCaption : public CXTPCaption {
    LUM_DECLARE_DYNCREATE(CTiCaption)

public:
    CTiCaption();
    ~CTiCaption() override;
    void SetWeight(int weight);
    const LOGFONTW& GetLogFont() const { return m_logFont; }
    CFont* GetOwnFont() { return m_font.GetSafeHandle() ? &m_font : nullptr; }

private:
    LOGFONTW m_logFont;
    CFont m_font;
};

// Fills the group box's frame (206,206,206), keeping the caption's gap.
class CTiGroupBoxAboutTheme : public CXTPButtonTheme {
public:
    void RefreshMetrics(CXTPButton* pButton) override;
    void DrawGroupBox(CDC* pDC, CXTPButton* pButton) override;

    CXTPPaintManagerColor m_crFill;
};

class CTiGroupbox : public CXTPButton {
    LUM_DECLARE_DYNCREATE(CTiGroupbox)
};

// The filled group box shows its inside: it keeps none of the window
// shape with which the framework's group boxes let what they group show
// through.
class CTiGroupboxAbout : public CTiGroupbox {
    LUM_DECLARE_DYNCREATE(CTiGroupboxAbout)

public:
    CTiGroupboxAbout();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CTiResizeGroupBox : public CXTPResizeGroupBox {
    LUM_DECLARE_DYNCREATE(CTiResizeGroupBox)

public:
    CTiResizeGroupBox();
    ~CTiResizeGroupBox() override;
    // Makes the font from `font`; the stored description stays.
    void SetLogFont(const LOGFONTW& font);
    void SetHeigth(int height);
    void SetWidth(int width);
    void SetWeight(int weight);
    const LOGFONTW& GetLogFont() const { return m_logFont; }
    CFont* GetOwnFont() { return m_font.GetSafeHandle() ? &m_font : nullptr; }

protected:
    // Remakes the font from the stored description.
    void RefreshMetrix();

private:
    void MakeFont(const LOGFONTW& font);

    LOGFONTW m_logFont;
    CFont m_font;
};
