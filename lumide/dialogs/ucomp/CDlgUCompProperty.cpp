// The Add Property page's window (CDlgUCompProperty.h).
#include "lumide/dialogs/ucomp/CDlgUCompProperty.h"

#include "lumide/resources/DialogsResources.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

using lumide::dialogs::RunOutcome;
using lumide::dialogs::UCompInsertPoint;
using lumide::dialogs::UCompProperty;

CDlgUCompProperty::CDlgUCompProperty(lumide::dialogs::UCompSite& site)
    : CDlgUCompPage(lumide::kIdUCompPropertyPage, site)
{
}

BOOL CDlgUCompProperty::OnInitDialog()
{
    CDlgUCompPage::OnInitDialog();
    m_rows = UCompProperty::ListRows(m_properties);
    ShowClass(lumide::kIdUCompSuper, lumide::kIdUCompMemberList, m_rows);
    HWND access = ::GetDlgItem(m_hWnd, lumide::kIdUCompAccess);
    for (const char* word : kAccessWords)
        ::SendMessageW(access, CB_ADDSTRING, 0, LPARAM(static_cast<LPCWSTR>(CString::FromUtf8(word))));
    ::SendMessageW(access, CB_SETCURSEL, 0, 0);
    FocusMain();
    return FALSE;
}

void CDlgUCompProperty::FocusMain()
{
    ::SetFocus(::GetDlgItem(m_hWnd, lumide::kIdUCompName));
}

void CDlgUCompProperty::ReadFields()
{
    m_model.id = Text(lumide::kIdUCompName);
    m_model.access = AccessWord();
    m_model.readOnly = ::SendMessageW(::GetDlgItem(m_hWnd, lumide::kIdUCompReadOnly), BM_GETCHECK, 0, 0) == BST_CHECKED;
    SetText(lumide::kIdUCompSignature, m_model.Signature());
}

bool CDlgUCompProperty::CanApply()
{
    return m_hWnd && !Text(lumide::kIdUCompName).empty();
}

bool CDlgUCompProperty::Apply()
{
    ReadFields();
    UCompInsertPoint point;
    point.parsed = true;
    const lumide::dialogs::UCompOutcome checked = m_model.Apply(m_rows, point);
    if (checked.stringId != 0)
        return RunOutcome(m_site, checked);
    // Without an editor nothing is written and the page still closes.
    if (!EditorPoint(m_site, m_className, point))
        return true;
    (void)RunOutcome(m_site, m_model.Apply(m_rows, point));
    return true;
}

LRESULT CDlgUCompProperty::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CDlgUCompPage::WindowProc(message, wParam, lParam);
    if (message != WM_COMMAND || !m_hWnd)
        return result;
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if ((id == lumide::kIdUCompName && code == EN_CHANGE) || (id == lumide::kIdUCompAccess && code == CBN_SELCHANGE) ||
        (id == lumide::kIdUCompReadOnly && code == BN_CLICKED))
        ReadFields();
    return result;
}
