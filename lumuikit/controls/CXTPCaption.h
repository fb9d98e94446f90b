// CXTPCaption: a caption bar on a static window (a dialog's static
// subclassed, or one made with Create): its text on a face with an edge,
// drawn by the caption's theme (a CXTPCaptionTheme the caption owns; the
// plain one until SetTheme gives another) from the state the caption
// hands it: the client rectangle, the text rectangle inside the edge and
// margins, the text and the window's font.
#pragma once

#include "lumuikit/theme/CXTPCaptionTheme.h"

#include "lummfc/controls/CStatic.h"

#include <memory>

class CXTPCaption : public CStatic {
    LUM_DECLARE_DYNAMIC(CXTPCaption)
public:
    CXTPCaption();
    ~CXTPCaption() override;

    // Takes the theme (owned from now on; null: a new plain theme) and
    // refreshes its metrics. Works before the window exists.
    void SetTheme(CXTPCaptionTheme* pTheme);
    CXTPCaptionTheme* GetTheme() const { return m_pTheme.get(); }

    // The edge's width and the margin between the edge and the text.
    void SetBorders(int nEdge, int nMargin);
    // Where the text goes, in client coordinates.
    CRect GetTextRect() const;
    XTP_CAPTION_STATE GetCaptionState() const;

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LUM_DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CXTPCaptionTheme> m_pTheme;
    int m_nEdge = 1;
    int m_nMargin = 4;
};
