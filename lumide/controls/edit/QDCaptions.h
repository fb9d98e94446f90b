// CQDGroupBox and CQDStaticCaption: the section captions of option pages
// and other dialogs, a resizable group box and a static text that take a
// font of their own. Dialogs make them bold with SetCaptionFontWeight(700)
// after creating the dialog. The two differ only in their base, so the
// font handling lives once in CQDCaptionFont and CQDCaptionT.
#pragma once

#include "lummfc/controls/CStatic.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lumuikit/resize/CXTPResizeGroupBox.h"

// The caption font: "MS Shell Dlg", 11 pixels high, character set 129 (kept
// in the record; the rasteriser ignores it), until a weight is set.
class CQDCaptionFont {
public:
    CQDCaptionFont();

    // Stores the weight, replaces the font with one made from the record
    // and sends it to the window with redraw on; the answer of WM_SETFONT,
    // or 0 without sending when no font can be made.
    LRESULT SetWeight(CWnd& window, LONG weight);

    LOGFONTW m_lfCaption{};
    CFont m_font;
};

// The caption calls over either base.
template <class TBase>
class CQDCaptionT : public TBase {
public:
    LRESULT SetCaptionFontWeight(LONG weight) { return m_caption.SetWeight(*this, weight); }
    const LOGFONTW& GetCaptionLogFont() const { return m_caption.m_lfCaption; }
    CFont& GetCaptionFont() { return m_caption.m_font; }

private:
    CQDCaptionFont m_caption;
};

class CQDGroupBox : public CQDCaptionT<CXTPResizeGroupBox> {
    LUM_DECLARE_DYNAMIC(CQDGroupBox)
};

class CQDStaticCaption : public CQDCaptionT<CStatic> {
    LUM_DECLARE_DYNAMIC(CQDStaticCaption)
};
