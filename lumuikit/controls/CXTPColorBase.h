// CXTPColorBase: the base of the kit's colour controls on a static window
// (the hue-and-saturation field CXTPColorWnd, and the bars an application
// derives): it takes the mouse (a static would let it through), and a
// press or a drag with the button down calls SetMarkerFromPoint, which a
// control turns into its value. m_eHasFocus, shared by every colour
// control of the process, tells which kind holds the focus.
//
// CXTPColorWnd is the field: hue runs from 0 at the left edge to 1 at the
// right, saturation from 1 at the top to 0 at the bottom, each pixel the
// colour of that hue and saturation at the luminance m_dLum (0.5 unless
// set). Picking sends the parent XTP_WM_UPDATECOLOR with the colour;
// SetHueSat moves the marker and sends nothing. The arrow keys move the
// marker one pixel.
#pragma once

#include "lumuikit/KitMessages.h"

#include "lummfc/controls/CStatic.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGeometry.h"

class CXTPColorBase : public CStatic {
    LUM_DECLARE_DYNAMIC(CXTPColorBase)
public:
    enum FocusedControl {
        focusNone = 0,
        focusColorWheel = 1,
        focusLumination = 2,
    };
    // Which colour control has the focus.
    static FocusedControl m_eHasFocus;

    CXTPColorBase() = default;

    // Turns a point of the client area into the control's value.
    virtual void SetMarkerFromPoint(CPoint& point);
    virtual void SetHueSat(double dHue, double dSat);

    double m_dHue = 0.0;
    double m_dSat = 0.0;
    double m_dLum = 0.5;
    // The marker's place in the client area.
    CPoint m_ptMousePos;

protected:
    LRESULT OnNcHitTest(CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    UINT OnGetDlgCode();
    LUM_DECLARE_MESSAGE_MAP()
};

class CXTPColorWnd : public CXTPColorBase {
    LUM_DECLARE_DYNAMIC(CXTPColorWnd)
public:
    CXTPColorWnd() = default;

    void SetMarkerFromPoint(CPoint& point) override;
    void SetHueSat(double dHue, double dSat) override;
    // The luminance the field's colours are shown at.
    void SetLuminance(double dLum);
    // The colour under the marker.
    COLORREF GetColor() const;

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSize(UINT nType, int cx, int cy);
    LUM_DECLARE_MESSAGE_MAP()

private:
    // The marker's place for the hue and saturation.
    CPoint PointFromHueSat() const;
    void DrawField(CDC* pDC, const CRect& client);
    // The field's colours, made again when the size or luminance changes.
    CBitmap m_bmpField;
    CSize m_sizeField;
    double m_dFieldLum = -1.0;
};
