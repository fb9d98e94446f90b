// A tab control over the core as the script Tab will drive it: its
// selection changes ask "canchange" first (a false answer vetoes) and
// report "onchanged" after, and its extra-button clicks are noted. Tests
// may also fix the measured size of each button, so that the geometry is
// laid out from known sizes whatever the fonts measure.
#pragma once

#include "lumwidgets/Tab/Cy_TabComponent.h"

#include "lumbase/object/Cy_EventObject.h"

#include <string>
#include <vector>

class Cy_TestTabComponent : public Cy_TabComponent {
public:
    int32_t ChangeTabIndex(int index) override;
    int32_t OnExtraButtonClick(int index, Cy_WinMsgEventInfo* info) override;
    int32_t GetButtonSize(Cy_Rect& rect, int index, int flag) override;
    // The tab stands for the form it would sit in, so that the state rules
    // of its own style text take values (they need a base form).
    int IsValidBase() const override { return 1; }

    // Notes of the road: "canchange i->j", "onchanged i->j", "extra i".
    std::vector<std::string> log;
    // While set, canchange answers false.
    bool veto = false;
    // Button sizes by page (width, height); empty: measured.
    std::vector<Cy_Size> sizes;
    // Run inside the extra-button click (a handler that changes pages).
    std::vector<std::string> onExtra;
    int extraSelects = -1;
    bool extraRemovesAll = false;
};
