// CTiIconArea: the grey panel of the IDE's message boxes, a static control
// that fills itself with one colour and draws the box's icon near its
// top-left corner.
#pragma once

#include "lummfc/controls/CStatic.h"
#include "lummfc/gdi/GdiTypes.h"

class CTiIconArea : public CStatic {
    LUM_DECLARE_DYNAMIC(CTiIconArea)

public:
    CTiIconArea() = default;
    ~CTiIconArea() override = default;

    // Where the icon sits in the panel.
    static constexpr int kIconLeft = 15;
    static constexpr int kIconTop = 18;

    HICON m_hIcon = nullptr;
    COLORREF m_clrBack = RGB(206, 206, 206);

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    LUM_DECLARE_MESSAGE_MAP()
};
