// The options pages' shared window half (CDlgOptionsPage.h).
#include "lumide/options/pages/dialogs/CDlgOptionsPage.h"

#include "lumide/resources/OptionsResources.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <iterator>
#include <string_view>

// Fills a page's controls once its window exists and gives the derived pages short helpers that
// reach a control by its id. OnInitDialog lets the base class run first, gives the group boxes
// their font, then calls the derived ShowModel while m_filling is still true. The flag drops only
// after that, so a handler that tests it can ignore notices raised by the filling. Note colours
// are applied later, each time a control asks for its colours, by looking its id up in m_notes.
LUM_BEGIN_MESSAGE_MAP(CDlgOptionsPage, CPropertyPage)
LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgOptionsPage::CDlgOptionsPage(UINT nIDTemplate, lumide::optpages::OptionsPageModel& model)
    : CPropertyPage(nIDTemplate), m_model(model)
{
}

CDlgOptionsPage::~CDlgOptionsPage() = default;

BOOL CDlgOptionsPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    LOGFONTW caption{};
    caption.lfHeight = -11;
    caption.lfWeight = 700;
    constexpr char16_t kFace[] = u"MS Shell Dlg";
    // std::end lies past the terminating null, so 13 units are copied for the 12 letters and the
    // face name arrives terminated.
    std::copy(std::begin(kFace), std::end(kFace), caption.lfFaceName);
    (void)m_groupFont.CreateFontIndirect(&caption);
    for (HWND child = ::GetWindow(GetSafeHwnd(), GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        char16_t name[32] = {};
        (void)::GetClassNameW(child, name, 32);
        // The low four style bits hold a button's type, so 0x50000007 gives 7, a group box. The
        // class is tested first because other window classes give those bits their own meaning.
        if (std::u16string_view(name) != u"Button" || (::GetWindowLongW(child, GWL_STYLE) & 0x0F) != BS_GROUPBOX)
            continue;
        (void)::SendMessageW(child, WM_SETFONT, WPARAM(m_groupFont.GetSafeHandle()), TRUE);
    }
    ShowModel();
    m_filling = false;
    return TRUE;
}

std::string CDlgOptionsPage::Text(int id) const
{
    CString text;
    (void)GetDlgItemText(id, text);
    return text.ToUtf8();
}

void CDlgOptionsPage::SetText(int id, const std::string& text)
{
    SetDlgItemText(id, CString(text.c_str()));
}

bool CDlgOptionsPage::Checked(int id) const
{
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

void CDlgOptionsPage::Check(int id, bool on)
{
    CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgOptionsPage::Enable(int id, bool on)
{
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(on ? TRUE : FALSE);
}

void CDlgOptionsPage::Show(int id, bool on)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

void CDlgOptionsPage::SetSpin(int id, int low, int high, int position)
{
    (void)SendDlgItemMessage(id, UDM_SETRANGE32, WPARAM(low), LPARAM(high));
    (void)SendDlgItemMessage(id, UDM_SETPOS32, 0, LPARAM(position));
}

HBRUSH CDlgOptionsPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = CPropertyPage::OnCtlColor(pDC, pWnd, nCtlColor);
    // The colour is set after the base call, so the base cannot replace it; the base's brush is
    // still the one returned.
    if (pWnd != nullptr && std::find(m_notes.begin(), m_notes.end(), pWnd->GetDlgCtrlID()) != m_notes.end())
        pDC->SetTextColor(COLORREF(lumide::kOptionsNoteColour));
    return brush;
}
