// The zoom slider of the image preview: a command-bar scroll bar of the
// kit (CLumcodeeditCommandBarscrollBarCtrl) drawn by its own paint manager
// (CTiSliderPaintManager) like a status-bar zoom slider: a thin track with
// notches, a minus button at the left end, a plus button at the right and
// a pointed thumb. The buttons are frames of picture 3041 (plus normal,
// hot, pressed, then minus the same) and the thumb of picture 3042
// (normal, hot, pressed); magenta is transparent in both. Only a
// horizontal bar is drawn.
#pragma once

#include "lummfc/gdi/CBitmap.h"
#include "lumuikit/controls/CXTPCommandBarScrollBarCtrl.h"
#include "lumuikit/controls/CXTPScrollBase.h"

#define IDB_TI_ZOOM_BUTTONS 3041
#define IDB_TI_ZOOM_THUMB 3042

class CTiSliderPaintManager : public CXTPScrollBarPaintManager {
public:
    explicit CTiSliderPaintManager(CXTPPaintManager* pPaintManager = nullptr);

    void SetBackgroundColor(COLORREF color) { m_clrBackground = color; }
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    // The slider keeps its own metrics.
    void RefreshMetrics() override {}
    void DrawScrollBar(CDC* pDC, CXTPScrollBase* pScrollBar) override;
    // A frame's rectangle in its picture.
    CRect GetImageRectBtn(int nFrame) const;
    CRect GetImageRectThumb(int nFrame) const;

    // The slider's track and notch colour.
    static constexpr COLORREF kTrack = RGB(125, 126, 128);

private:
    void DrawFrame(CDC* pDC, CBitmap& bitmap, const CRect& source, int x, int y);
    void DrawNotch(CDC* pDC, int x, int top);

    CBitmap m_bmpButtons;
    CBitmap m_bmpThumb;
    int m_cxButton = 0;
    int m_cyButton = 0;
    int m_cxThumb = 0;
    int m_cyThumb = 0;
    COLORREF m_clrBackground;
};

class CLumcodeeditCommandBarscrollBarCtrl : public CXTPCommandBarScrollBarCtrl {
    LUM_DECLARE_DYNAMIC(CLumcodeeditCommandBarscrollBarCtrl)

public:
    CLumcodeeditCommandBarscrollBarCtrl();
    // Takes the paint manager (deleted with the bar).
    explicit CLumcodeeditCommandBarscrollBarCtrl(CTiSliderPaintManager* pPaintManager);
    ~CLumcodeeditCommandBarscrollBarCtrl() override;

    CXTPScrollBarPaintManager* GetScrollBarPaintManager() const override { return m_pPaintManager; }
    void SetBackgroundColor(COLORREF color) { m_pPaintManager->SetBackgroundColor(color); }
    // Keeps the bar's left, top and width in its parent; 17 pixels high.
    void ResizeScrollbar();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CTiSliderPaintManager* m_pPaintManager;
};
