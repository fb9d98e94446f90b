// The appearance page; see the header.
#include "lumide/views/style/pages/CDlgSPEAppearance.h"

#include "lumide/views/style/StylePropertyRows.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <string>

using namespace lumide::style;

// Shows an object's opacity as a slider from 0 to 100 with a percentage label, and writes a
// released slider position to the property rows as "opacity". Both directions meet in Show, which
// keeps m_nValue, the slider and the label on one clamped number. Loading and resetting go through
// Show alone, so they write nothing. A release compares the slider with m_nValue, shows the new
// number and then writes it.
LUM_IMPLEMENT_DYNAMIC(CDlgSPEAppearance, CDialog)

LUM_BEGIN_MESSAGE_MAP(CDlgSPEAppearance, CDialog)
    LUM_ON_NOTIFY(NM_RELEASEDCAPTURE, kOpacitySliderId, OnSliderReleased)
    LUM_ON_NOTIFY(NM_CUSTOMDRAW, kOpacitySliderId, OnSliderCustomDraw)
LUM_END_MESSAGE_MAP()

namespace {

// Dialog 1745 (190 x 36): the bold caption, the slider and its percentage.
void RegisterAppearancePage()
{
    static const bool registered = [] {
        DialogTemplate t;
        t.style = WS_CHILD | WS_CLIPCHILDREN | DS_SETFONT;
        t.fontName = u"MS Shell Dlg";
        t.pointSize = 8;
        t.cx = 190;
        t.cy = 36;
        t.items = {
            DialogItemTemplate{u"Static", kOpacityCaptionId, u"Opacity", 7, 4, 80, 9, WS_VISIBLE, 0},
            DialogItemTemplate{TRACKBAR_CLASSW, kOpacitySliderId, u"", 7, 16, 140, 15,
                               WS_VISIBLE | WS_TABSTOP | TBS_HORZ | TBS_NOTICKS, 0},
            DialogItemTemplate{u"Static", kOpacityLabelId, u"100%", 151, 19, 32, 9, WS_VISIBLE, 0},
        };
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kAppearancePageId, t);
        return true;
    }();
    (void)registered;
}

}  // namespace

CDlgSPEAppearance::CDlgSPEAppearance(StylePropertyRows& rows) : CDialog(kAppearancePageId, nullptr), m_rows(rows)
{
    // The template must be registered before the window is created from kAppearancePageId; the
    // static inside makes later pages skip the work.
    RegisterAppearancePage();
}

CDlgSPEAppearance::~CDlgSPEAppearance() = default;

void CDlgSPEAppearance::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kOpacitySliderId, m_slider);
    DDX_Control(pDX, kOpacityCaptionId, m_caption);
}

BOOL CDlgSPEAppearance::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_caption.SetCaptionFontWeight(700);
    m_slider.SetRange(0, 100, FALSE);
    // Runs after the base call, whose data exchange attaches m_slider. A value loaded before the
    // window was created is replaced by 100 here.
    Show(100);
    return TRUE;
}

BOOL CDlgSPEAppearance::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && m_accelerators && m_accelerators(pMsg))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgSPEAppearance::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // Enter and Escape reach a dialog as IDOK and IDCANCEL. The base class would end the dialog on
    // them, so they stop here.
    if (id == IDOK || id == IDCANCEL)
        return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgSPEAppearance::Show(int value)
{
    // Stored even without a window. A loaded 140 becomes 100 and -5 becomes 0, so OnSliderReleased
    // compares with a number the slider can reach.
    m_nValue = std::clamp(value, 0, 100);
    if (m_slider.GetSafeHwnd())
        m_slider.SetPos(m_nValue);
    if (CWnd* label = GetSafeHwnd() ? GetDlgItem(kOpacityLabelId) : nullptr)
        label->SetWindowText(CString::FromUtf8((std::to_string(m_nValue) + "%").c_str()));
}

void CDlgSPEAppearance::ResetOpacity() { Show(100); }

void CDlgSPEAppearance::LoadOpacity(Cy_PropertyValue_Interface& value)
{
    // A value of another type leaves the shown number as it was.
    auto* scalar = dynamic_cast<Cy_Scalar*>(&value);
    if (scalar == nullptr)
        return;
    Show(scalar->GetValue().Deref().ToInt32());
}

void CDlgSPEAppearance::EnableOpacity(bool enable)
{
    if (m_slider.GetSafeHwnd())
        m_slider.EnableWindow(enable ? TRUE : FALSE);
    if (CWnd* label = GetSafeHwnd() ? GetDlgItem(kOpacityLabelId) : nullptr)
        label->EnableWindow(enable ? TRUE : FALSE);
}

// Only a new position is written; the same one again writes nothing.
void CDlgSPEAppearance::OnSliderReleased(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    const int position = std::clamp(m_slider.GetPos(), 0, 100);
    // With 40 shown, a release at 65 shows 65 and writes "65"; a second release at 65 ends here.
    if (position == m_nValue)
        return;
    Show(position);
    (void)m_rows.SetPropValue("opacity", "", std::to_string(position));
}

void CDlgSPEAppearance::OnSliderCustomDraw(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    UpdateWindow();
    Invalidate(TRUE);
}
