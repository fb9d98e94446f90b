// CCustomizeExternalTools: a command-bar control standing for the tools of
// the Customize sheet's External Tools page (CustomizeToolList.h). Each
// time its bar lays out it puts one button per tool after itself (id
// 1506, the tool's title, icon and record as tag) and hides; in customise
// mode, or with no tools, it shows itself as one entry instead (disabled
// for no tools). A click on a tool's button starts the tool.
#pragma once

#include "lumuikit/commandbars/CXTPControlButton.h"

class CCustomizeExternalTools : public CXTPControlButton {
    LUM_DECLARE_DYNCREATE(CCustomizeExternalTools)
public:
    CCustomizeExternalTools();
    ~CCustomizeExternalTools() override;

    void OnCalcDynamicSize(DWORD dwMode) override;

    // Runs the tool a generated button stands for; false for another
    // control.
    static bool RunToolOf(const CXTPControl* control);
};
