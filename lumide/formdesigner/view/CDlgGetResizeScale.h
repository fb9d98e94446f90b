// CDlgGetResizeScale: the scale dialog of "Custom Resize". It asks
// "X Scale :" and "Y Scale :" as whole percentages, both starting at 100,
// and gives them back divided by 100; Cancel gives 1 and 1. The answers
// come from Answer(), which a host (or a test) sets; without one the
// dialog is cancelled.
#pragma once

#include "platform/window/WinDef.h"
#include "platform/window/MessageBox.h"

#include <functional>

class CDlgGetResizeScale {
public:
    // Fills the dialog's two fields and answers IDOK or IDCANCEL.
    using Script = std::function<INT_PTR(CDlgGetResizeScale& dialog)>;
    static Script& Answer()
    {
        static Script script;
        return script;
    }

    INT_PTR DoModal()
    {
        const INT_PTR answer = Answer() ? Answer()(*this) : INT_PTR(IDCANCEL);
        if (answer != IDOK)
            m_nScaleX = m_nScaleY = 100;
        return answer;
    }
    double GetScaleX() const { return m_nScaleX / 100.0; }
    double GetScaleY() const { return m_nScaleY / 100.0; }

    int m_nScaleX = 100;
    int m_nScaleY = 100;
};
