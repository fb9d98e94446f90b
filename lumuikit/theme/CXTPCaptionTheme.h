// The theme of the kit's caption bar (CXTPCaption): two colours (the
// bar's face and its edge), the text drawn centred. The caption draws
// through DrawCaption with the state the theme needs; a derived theme
// replaces RefreshMetrics and DrawCaptionText.
#pragma once

#include "lumuikit/theme/CXTPColorManager.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/object/CObject.h"
#include "lumstrings/strings/CString.h"

class CXTPCaption;

struct XTP_CAPTION_STATE {
    CRect rcCaption;         // the client rectangle
    CRect rcText;            // where the text goes (inside the edge and icon)
    CString strText;
    HFONT hFont = nullptr;
};

class CXTPCaptionTheme : public CObject {
    LUM_DECLARE_DYNCREATE(CXTPCaptionTheme)

public:
    CXTPCaptionTheme();
    ~CXTPCaptionTheme() override = default;

    virtual void RefreshMetrics();
    virtual void DrawCaptionBack(CDC* pDC, CXTPCaption* pCaption);
    virtual void DrawCaptionText(CDC* pDC, CXTPCaption* pCaption);

    // The whole caption for `state`: what CXTPCaption calls from its paint.
    void DrawCaption(CDC* pDC, CXTPCaption* pCaption, const XTP_CAPTION_STATE& state);
    const XTP_CAPTION_STATE& GetCaptionState() const;

    // The face and the edge (colour manager's 16 and 20 by default).
    CXTPPaintManagerColor m_clrFace;
    CXTPPaintManagerColor m_clrEdge;
    CXTPPaintManagerColor m_clrText;

private:
    const XTP_CAPTION_STATE* m_pState = nullptr;
};
