// CXTPDockingPaneOffice2013Theme_Form: the docking theme of the design
// canvas's pane: the kit's Office 2013 theme with the canvas's grey caption
// and border colours and its panel tabs, evenly shared. It overrides
// nothing; its constructor sets the colours.
#pragma once

#include "lumuikit/docking/CXTPDockingPanePaintManager.h"

class CXTPDockingPaneOffice2013Theme_Form : public CXTPDockingPaneOffice2013Theme {
public:
    CXTPDockingPaneOffice2013Theme_Form()
    {
        SetCaptionColors(RGB(157, 159, 162), RGB(0, 0, 0), RGB(225, 225, 225));
        SetPanelTabColors({RGB(60, 70, 72), RGB(57, 57, 60), RGB(157, 152, 162), RGB(255, 255, 255),
                           RGB(225, 225, 225)});
        SetPanelTabLayout(1);
    }
};
