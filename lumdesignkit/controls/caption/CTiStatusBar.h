// CTiStatusBar and CTiStatusBarPane: the IDE's status bar and its panes,
// the kit's own, under the IDE's class names.
#pragma once

#include "lumuikit/commandbars/CXTPStatusBar.h"
#include "lumuikit/commandbars/CXTPStatusBarPane.h"

class CTiStatusBar : public CXTPStatusBar {
    LUM_DECLARE_DYNAMIC(CTiStatusBar)
};

class CTiStatusBarPane : public CXTPStatusBarPane {
public:
    using CXTPStatusBarPane::CXTPStatusBarPane;
};
