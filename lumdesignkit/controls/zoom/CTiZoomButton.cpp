// CTiZoomButton and CTiZoomButtonTheme (CTiZoomButton.h).
#include "lumdesignkit/controls/zoom/CTiZoomButton.h"

#include "lumdesignkit/controls/zoom/CTiDlgZoomCustom.h"
#include "lumdesignkit/resources/TiDialogs.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/resource/ResourceModule.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinMenu.h"

// Turns a left press on the button into a zoom percentage for the parent, and converts between
// slider positions and percentages. WindowProc decides by the press position whether to open the
// menu or reset to 100, ChooseFromMenu gets the percentage from a menu command or the custom
// dialog, and TellParent sends it. The conversions are static and use no button state.
LUM_IMPLEMENT_DYNAMIC(CTiZoomButton, CXTPButton)
LUM_IMPLEMENT_DYNCREATE(CTiZoomButtonTheme, CXTPButtonThemeOffice2013)

CString CTiZoomButton::GetZoomPercentile(int& nPosition)
{
    // The argument is overwritten, so passing the same variable twice would convert a percentage
    // as if it were a position. Position 60 gives 60 %, 180 gives 250 % and 240 gives 400 %.
    if (nPosition < 120)
        nPosition = nPosition * 10 / 15 + 20;
    else if (nPosition == 120)
        nPosition = 100;
    else
        nPosition = (nPosition * 10 - 1200) / 4 + 100;
    CString text;
    text.Format(u"%d%%", nPosition);
    return text;
}

int CTiZoomButton::GetSliderPos(int nPercentage)
{
    if (nPercentage < 100)
        return (nPercentage - 20) * 15 / 10;
    if (nPercentage == 100)
        return 120;
    // 250 % gives 180. Truncation merges close values: 101 % and 102 % both give 120, which reads
    // back as 100 %. Nothing is clamped here.
    return (nPercentage * 4 - 400) / 10 + 120;
}

int CTiZoomButton::PercentageOfCommand(UINT nCommand)
{
    switch (nCommand) {
    case ID_TI_ZOOM_400:
        return 400;
    case ID_TI_ZOOM_300:
        return 300;
    case ID_TI_ZOOM_200:
        return 200;
    case ID_TI_ZOOM_150:
        return 150;
    case ID_TI_ZOOM_100:
        return 100;
    case ID_TI_ZOOM_75:
        return 75;
    case ID_TI_ZOOM_50:
        return 50;
    default:
        return -1;
    }
}

void CTiZoomButton::TellParent(int nPercentage)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_ZOOM_CHANGE, 0, nPercentage);
}

int CTiZoomButton::ChooseFromMenu()
{
    lumdesignkit::RegisterTiDialogs();
    CMenu menu;
    if (!menu.Attach(::LoadMenuW(lummfc::GetApplicationModule(), MAKEINTRESOURCEW(IDR_TI_ZOOM_MENU))))
        return -1;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return -1;
    CRect window;
    GetWindowRect(&window);
    // TPM_RETURNCMD makes the call return the chosen id instead of sending a command; 0 means
    // dismissed and becomes -1 below.
    const UINT command = CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, window.left, window.top, this);
    if (command == ID_TI_ZOOM_CUSTOM) {
        int value = 100;
        CTiDlgZoomCustom dialog(this);
        dialog.SetMinMax(m_nMin, m_nMax);
        dialog.SetZoomPercentile(&value);
        return dialog.DoModal() == IDOK ? value : 100;
    }
    return command != 0 ? PercentageOfCommand(command) : -1;
}

LRESULT CTiZoomButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDOWN) {
        CRect client;
        GetClientRect(&client);
        const int x = GET_X_LPARAM(lParam);
        // The drop-down part is the rightmost border gap plus 16 pixels: with a client width of 80
        // and a gap of 2, it starts at x 62.
        if (GetPushButtonStyle() == xtpButtonSplitDropDown && x >= client.right - (GetBorderGap() + 16)) {
            const int percentage = ChooseFromMenu();
            if (percentage >= 0)
                TellParent(percentage);
            // The base class does not see this press, as the menu has already dealt with it.
            return 0;
        }
        // Sent on the press, before the base class starts its normal button handling.
        TellParent(100);
    }
    return CXTPButton::WindowProc(message, wParam, lParam);
}

void CTiZoomButtonTheme::RefreshMetrics(CXTPButton* pButton)
{
    // The base call goes first so that the four colours set afterwards are the ones that remain.
    CXTPButtonThemeOffice2013::RefreshMetrics(pButton);
    m_crBackHilite = RGB(35, 31, 32);
    m_crBackPushed = RGB(60, 70, 72);
    m_crBorderHilite = RGB(255, 126, 0);
    m_crBorderPushed = RGB(251, 176, 63);
}
