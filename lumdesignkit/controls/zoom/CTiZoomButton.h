// The image preview's zoom button: it shows the current percentage and,
// with the kit's split drop-down style (3), opens menu 3040 of fixed steps
// and a custom value from its drop-down part. It tells its parent the new
// percentage with WM_ZOOM_CHANGE (wParam 0, lParam the percentage): a
// chosen step, the custom value (100 when that dialog is cancelled), or
// 100 for a click elsewhere on the button (which resets the zoom). A
// dismissed menu tells nothing.
//
// Slider positions and percentages map both ways, positions 0-240 with
// 120 for 100 % (divisions truncate toward zero):
//   below 100 %: position = (percentage - 20) * 15 / 10
//   above 100 %: position = (percentage * 4 - 400) / 10 + 120
// and back: below 120, percentage = position * 10 / 15 + 20; above,
// (position * 10 - 1200) / 4 + 100. (75 % goes to 82, which gives 74 %.)
#pragma once

#include "lumuikit/controls/CXTPButton.h"
#include "lumuikit/theme/CXTPButtonTheme.h"

// Sent by the zoom button to its parent.
#define WM_ZOOM_CHANGE (WM_USER + 1057)

class CTiZoomButton : public CXTPButton {
    LUM_DECLARE_DYNAMIC(CTiZoomButton)

public:
    CTiZoomButton() = default;

    void SetMinMax(int nMin, int nMax)
    {
        m_nMin = nMin;
        m_nMax = nMax;
    }
    // Replaces the position by its percentage; the percentage as "%d%%".
    static CString GetZoomPercentile(int& nPosition);
    static int GetSliderPos(int nPercentage);
    // The percentage of a menu command, -1 for a command of no step.
    static int PercentageOfCommand(UINT nCommand);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Shows the menu at the button; the percentage chosen, or -1.
    int ChooseFromMenu();
    void TellParent(int nPercentage);

    int m_nMax = 400;
    int m_nMin = 20;
};

// The zoom button's colours over the Office 2013 look: dark hot and pushed
// faces with orange frames.
class CTiZoomButtonTheme : public CXTPButtonThemeOffice2013 {
    LUM_DECLARE_DYNCREATE(CTiZoomButtonTheme)

public:
    void RefreshMetrics(CXTPButton* pButton) override;
};
