// CQdZoomButton, its menu 495 and the zoom helpers the zoom tab strip
// shares (QdZoomButton.h).
#include "lumide/controls/tab/QdZoomButton.h"

#include "lumdesignkit/controls/zoom/CTiDlgZoomCustom.h"
#include "lumdesignkit/controls/zoom/CTiZoomButton.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/controls/CScrollBar.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/window/WndMsgMap.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/misc/CXTPBufferDC.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinUser.h"

#include <iterator>
#include <mutex>

namespace lumide::controls {

namespace {

// Any distinct address names the module of the menu.
char zoomMenuModuleTag;

// The first row is the popup that holds the others, which is why OnLButtonDown takes submenu 0. A
// fixed percentage added here also needs its case in ZoomOfCommand, or choosing it changes
// nothing.
const MENUTABLEROW kZoomMenu[] = {
    {MF_POPUP, 0, u"Zoom"},
    {0, kZoomCommand400, u"400%"},
    {0, kZoomCommand300, u"300%"},
    {0, kZoomCommand200, u"200%"},
    {0, kZoomCommand150, u"150%"},
    {0, kZoomCommand100, u"100%"},
    {0, kZoomCommand75, u"75%"},
    {0, kZoomCommand50, u"50%"},
    {MF_SEPARATOR, 0, nullptr},
    {0, kZoomCommandCustom, u"Custom.."},
};

}  // namespace

HMENU LoadZoomMenu()
{
    static std::once_flag registered;
    HINSTANCE module = reinterpret_cast<HINSTANCE>(&zoomMenuModuleTag);
    // Registration happens once per process, while each call loads a menu of its own for the
    // caller to destroy.
    std::call_once(registered,
                   [module] { lummfc::RegisterMenuTable(module, kZoomMenuId, kZoomMenu, int(std::size(kZoomMenu))); });
    return ::LoadMenuW(module, MAKEINTRESOURCEW(kZoomMenuId));
}

int ZoomOfCommand(UINT command)
{
    switch (command) {
    case kZoomCommand400: return 400;
    case kZoomCommand300: return 300;
    case kZoomCommand200: return 200;
    case kZoomCommand150: return 150;
    case kZoomCommand100: return 100;
    case kZoomCommand75: return 75;
    case kZoomCommand50: return 50;
    default: return 0;
    }
}

CString ZoomText(int percent)
{
    CString text;
    text.Format(u"%d%%", percent);
    return text;
}

void ApplyZoom(CQdZoomForm& form, CScrollBar& bar, CWnd* button, int percent)
{
    if (button != nullptr && button->GetSafeHwnd() != nullptr)
        button->SetWindowText(ZoomText(percent));
    form.SetZoom(percent);
    // The bar works in slider positions, not percentages, so the value is converted first. Writing
    // it back also moves the thumb when the percentage was snapped or came from the menu.
    bar.SetScrollPos(CTiZoomButton::GetSliderPos(percent));
}

}  // namespace lumide::controls

using namespace lumide::controls;

LUM_IMPLEMENT_DYNCREATE(CQdZoomButton, CTiPButtonControl)

LUM_BEGIN_MESSAGE_MAP(CQdZoomButton, CTiPButtonControl)
    LUM_ON_WM_LBUTTONDOWN()
LUM_END_MESSAGE_MAP()

CQdZoomButton::CQdZoomButton() = default;

CQdZoomButton::~CQdZoomButton() = default;

UINT CQdZoomButton::TrackZoomMenu(CMenu& popup, CPoint at)
{
    // TPM_RETURNCMD makes the call return the chosen command, so OnLButtonDown can act on it at
    // once without a command handler.
    return CXTPCommandBars::TrackPopupMenu(&popup, TPM_RETURNCMD | TPM_VERTICAL, at.x, at.y, this);
}

int CQdZoomButton::AskCustomZoom(int current)
{
    lumdesignkit::RegisterTiDialogs();
    // The dialog writes through this pointer, so value has to outlive DoModal. On cancel the old
    // zoom comes back, which the caller treats as no change.
    int value = current;
    CTiDlgZoomCustom dialog(this);
    dialog.SetZoomPercentile(&value);
    return dialog.DoModal() == IDOK ? value : current;
}

void CQdZoomButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_pZoomForm == nullptr || m_pZoomBar == nullptr)
        return;
    if (GetPushButtonStyle() == xtpButtonSplitDropDown && HitDropDown(point)) {
        CMenu menu;
        // The CMenu owns the loaded menu until the end of this block; popup points into it and
        // must not be used beyond that.
        if (!menu.Attach(LoadZoomMenu()))
            return;
        CMenu* popup = menu.GetSubMenu(0);
        if (popup == nullptr)
            return;
        CRect window;
        GetWindowRect(&window);
        const int current = m_pZoomForm->GetZoom();
        const UINT command = TrackZoomMenu(*popup, window.TopLeft());
        // At 100 %, command 34717 gives 75 and is applied. A dismissed menu gives command 0, so
        // percent is 0 and falls back to the current zoom.
        int percent = command == kZoomCommandCustom ? AskCustomZoom(current) : ZoomOfCommand(command);
        if (percent == 0)
            percent = current;  // nothing chosen
        if (percent != current)
            ApplyZoom(*m_pZoomForm, *m_pZoomBar, this, percent);
        // Returns without the base handler, so a click on the drop-down part neither presses the
        // button nor resets the zoom.
        return;
    }
    CTiPButtonControl::OnLButtonDown(nFlags, point);
    ApplyZoom(*m_pZoomForm, *m_pZoomBar, this, 100);
    // Focus is set last, so the form ends up with it whatever the base handler did.
    m_pZoomForm->SetFocus();
}

void CQdZoomButton::OnDraw(CDC* pDC)
{
    // The group box style is drawn straight onto the given DC without the dark fill; other styles
    // are painted into a buffer first, which avoids flicker.
    if (GetButtonStyle() == BS_GROUPBOX) {
        pDC->SelectObject(GetFont());
        pDC->SetBkColor(::GetSysColor(COLOR_BTNFACE));
        pDC->SetBkMode(TRANSPARENT);
        CTiPButtonControl::OnDraw(pDC);
        return;
    }
    CRect client;
    GetClientRect(&client);
    CXTPBufferDC buffer(pDC, client);
    // The same colour as m_crBackNormal in CQdZoomButtonTheme; change the two together, or the
    // face will not match its background.
    buffer.FillSolidRect(client, RGB(57, 57, 60));
    buffer.SelectObject(GetFont());
    buffer.SetBkMode(TRANSPARENT);
    CTiPButtonControl::OnDraw(&buffer);
}
