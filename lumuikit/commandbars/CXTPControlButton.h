// CXTPControlButton: a plain command button (the control type 1), and
// CXTPControlLabel, a text that executes nothing.
#pragma once

#include "lumuikit/commandbars/CXTPControl.h"

class CXTPControlButton : public CXTPControl {
    LUM_DECLARE_DYNCREATE(CXTPControlButton)
public:
    CXTPControlButton();
    ~CXTPControlButton() override;
};

class CXTPControlLabel : public CXTPControl {
    LUM_DECLARE_DYNCREATE(CXTPControlLabel)
public:
    CXTPControlLabel();
    ~CXTPControlLabel() override;
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
    BOOL IsFocusable() const override { return FALSE; }
};
