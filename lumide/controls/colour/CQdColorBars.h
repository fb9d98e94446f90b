// The colour picker's two bars beside its hue-and-saturation field: the
// luminance bar (CQdColorLum) and the alpha bar (CQdColorAlpha). Both lie
// in the client rectangle shrunk by 4 pixels at top and bottom, 14 pixels
// wide from the left edge, with a left-pointing marker at their value. A
// click or drag (through the kit's colour base) sets the value from the
// point's y, tells the parent with message 10050 (wParam 0, lParam the
// bar's window) and moves the marker; the setters move it silently.
#pragma once

#include "lumuikit/controls/CXTPColorBase.h"

class CQdColorBar : public CXTPColorBase {
public:
    // The bar's rectangle in the client area.
    CRect BarRect() const;
    int m_nMarkerY = 0;

protected:
    // y clamped into the bar, and the fraction (height - (y - top)) / height.
    double FractionAt(int& y) const;
    void PlaceMarker(double fraction);
    void Notify();
    void PaintBar(bool focused);
    virtual void DrawBar(CDC& dc, const CRect& bar) = 0;
    BOOL OnEraseBkgnd(CDC* pDC);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual bool HasFocusFlag() const = 0;
};

class CQdColorLum : public CQdColorBar {
public:
    void SetMarkerFromPoint(CPoint& point) override;
    void SetHueSat(double dHue, double dSat) override;
    void SetLuminance(double dLum);
    double m_dLuminance = 0.0;

protected:
    void DrawBar(CDC& dc, const CRect& bar) override;
    bool HasFocusFlag() const override { return m_eHasFocus == focusLumination; }
    void OnPaint();
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    LUM_DECLARE_MESSAGE_MAP()
};

class CQdColorAlpha : public CQdColorBar {
public:
    void SetMarkerFromPoint(CPoint& point) override;
    void SetHueSat(double dHue, double dSat) override;
    void SetAlpha(int nAlpha);
    void SetLuminance(double dLum);
    double m_dLuminance = 0.0;
    int m_nAlpha = 0;
    int m_nFocus = 0;

protected:
    void DrawBar(CDC& dc, const CRect& bar) override;
    bool HasFocusFlag() const override { return m_nFocus != 0; }
    void OnPaint();
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    LUM_DECLARE_MESSAGE_MAP()
};
