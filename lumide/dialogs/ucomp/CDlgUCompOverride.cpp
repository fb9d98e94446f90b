// The Add Override page's window (CDlgUCompOverride.h).
#include "lumide/dialogs/ucomp/CDlgUCompOverride.h"

#include "lumide/resources/DialogsResources.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

using lumide::dialogs::RunOutcome;
using lumide::dialogs::UCompInsertPoint;
using lumide::dialogs::UCompOverride;

namespace {

constexpr COLORREF kMemberColour = RGB(0, 0, 0);
constexpr COLORREF kOverriddenColour = RGB(221, 221, 221);

}  // namespace

CDlgUCompOverride::CDlgUCompOverride(lumide::dialogs::UCompSite& site)
    : CDlgUCompPage(lumide::kIdUCompOverridePage, site)
{
}

BOOL CDlgUCompOverride::OnInitDialog()
{
    CDlgUCompPage::OnInitDialog();
    ShowClass(lumide::kIdUCompSuper, lumide::kIdUCompOverrideFunctions, m_functions);
    m_rows = UCompOverride::Rows(m_site.SuperMembers(m_superName), m_functions);
    // The rows come sorted by text, case-sensitively, as the list sorts;
    // added in that order they keep their places.
    m_list.SubclassDlgItem(lumide::kIdUCompMemberList, this);
    for (const lumide::dialogs::UCompOverrideRow& row : m_rows)
        m_list.AddItem(CString::FromUtf8(row.text.c_str()), row.overridden ? kOverriddenColour : kMemberColour);
    if (!m_rows.empty()) {
        m_list.SetCurSel(0);
        SetText(lumide::kIdUCompSignature, UCompOverride::Signature(m_rows[0]));
    }
    FocusMain();
    return FALSE;
}

void CDlgUCompOverride::FocusMain()
{
    ::SetFocus(::GetDlgItem(m_hWnd, lumide::kIdUCompMemberList));
}

int CDlgUCompOverride::Selected() const
{
    const LRESULT at = ::SendMessageW(::GetDlgItem(m_hWnd, lumide::kIdUCompMemberList), LB_GETCURSEL, 0, 0);
    return at >= 0 && at < static_cast<LRESULT>(m_rows.size()) ? static_cast<int>(at) : -1;
}

bool CDlgUCompOverride::Apply()
{
    const int at = Selected();
    if (at < 0)
        return true;
    UCompInsertPoint point;
    point.parsed = true;
    if (m_rows[at].overridden)
        return RunOutcome(m_site, UCompOverride::Apply(m_rows[at], point));
    if (!EditorPoint(m_site, m_className, point))
        return true;
    (void)RunOutcome(m_site, UCompOverride::Apply(m_rows[at], point));
    return true;
}

LRESULT CDlgUCompOverride::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CDlgUCompPage::WindowProc(message, wParam, lParam);
    if (message == WM_COMMAND && m_hWnd && LOWORD(wParam) == lumide::kIdUCompMemberList &&
        HIWORD(wParam) == LBN_SELCHANGE) {
        const int at = Selected();
        SetText(lumide::kIdUCompSignature, at >= 0 ? UCompOverride::Signature(m_rows[at]) : std::string());
    }
    return result;
}
