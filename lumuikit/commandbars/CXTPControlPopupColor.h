// CXTPControlPopupColor: a popup button (type 3 or 4) that shows a colour
// bar under its icon: the colour last chosen from its drop-down.
#pragma once

#include "lumuikit/commandbars/CXTPControlPopup.h"

class CXTPControlPopupColor : public CXTPControlPopup {
    LUM_DECLARE_DYNCREATE(CXTPControlPopupColor)
public:
    CXTPControlPopupColor();
    ~CXTPControlPopupColor() override;

    COLORREF GetColor() const { return m_clr; }
    void SetColor(COLORREF clr);

    void Draw(CDC* pDC) override;
    void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
    void DoPropExchange(CXTPPropExchange* pPX) override;

protected:
    COLORREF m_clr = 0;
};
