// The Add Function page's window (CDlgUCompFunction.h).
#include "lumide/dialogs/ucomp/CDlgUCompFunction.h"

#include "lumide/resources/DialogsResources.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

using lumide::dialogs::RunOutcome;
using lumide::dialogs::UCompInsertPoint;

// Collects an access word, a name and parameters in m_model and has it produce a method for the
// class. WindowProc routes the controls' notifications: name and access changes go to ReadFields,
// which updates the model and shows the new signature, while OnAdd and OnRemove change the
// parameters and go through ShowParameters, which rebuilds the list and ends in ReadFields. Apply
// runs the model twice, first for its checks and then with the real place in the script.
CDlgUCompFunction::CDlgUCompFunction(lumide::dialogs::UCompSite& site)
    : CDlgUCompPage(lumide::kIdUCompFunctionPage, site)
{
}

BOOL CDlgUCompFunction::OnInitDialog()
{
    CDlgUCompPage::OnInitDialog();
    ShowClass(lumide::kIdUCompSuper, lumide::kIdUCompFunctionList, m_functions);
    HWND access = ::GetDlgItem(m_hWnd, lumide::kIdUCompAccess);
    for (const char* word : kAccessWords)
        ::SendMessageW(access, CB_ADDSTRING, 0, LPARAM(static_cast<LPCWSTR>(CString::FromUtf8(word))));
    ::SendMessageW(access, CB_SETCURSEL, 0, 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, lumide::kIdUCompAdd), FALSE);
    ::EnableWindow(::GetDlgItem(m_hWnd, lumide::kIdUCompRemove), FALSE);
    FocusMain();
    // FALSE keeps the focus on the name, where FocusMain has put it.
    return FALSE;
}

void CDlgUCompFunction::FocusMain()
{
    ::SetFocus(::GetDlgItem(m_hWnd, lumide::kIdUCompName));
}

void CDlgUCompFunction::ReadFields()
{
    m_model.name = Text(lumide::kIdUCompName);
    m_model.access = AccessWord();
    SetText(lumide::kIdUCompFunctionSignature, m_model.Signature());
}

void CDlgUCompFunction::ShowParameters()
{
    HWND list = ::GetDlgItem(m_hWnd, lumide::kIdUCompParameterList);
    ::SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& entry : m_model.Entries())
        ::SendMessageW(list, LB_ADDSTRING, 0, LPARAM(static_cast<LPCWSTR>(CString::FromUtf8(entry.c_str()))));
    ::EnableWindow(::GetDlgItem(m_hWnd, lumide::kIdUCompRemove), m_model.RemoveEnabled());
    // The signature depends on the parameters too, so it is shown anew after each change to them.
    ReadFields();
}

void CDlgUCompFunction::OnAdd()
{
    const lumide::dialogs::UCompOutcome added =
        m_model.AddParameter(Text(lumide::kIdUCompParameter), Text(lumide::kIdUCompType));
    // A non-zero stringId marks a refusal: both fields keep their text for correction, and the
    // list is not rebuilt.
    if (added.stringId != 0) {
        (void)RunOutcome(m_site, added);
        ::SetFocus(::GetDlgItem(m_hWnd, lumide::kIdUCompParameter));
        return;
    }
    SetText(lumide::kIdUCompParameter, "");
    SetText(lumide::kIdUCompType, "");
    ShowParameters();
}

void CDlgUCompFunction::OnRemove()
{
    // LB_GETCURSEL gives -1 when nothing is selected, and that value goes to the model as it is.
    const int selected =
        static_cast<int>(::SendMessageW(::GetDlgItem(m_hWnd, lumide::kIdUCompParameterList), LB_GETCURSEL, 0, 0));
    m_model.RemoveParameter(selected);
    ShowParameters();
}

bool CDlgUCompFunction::CanApply()
{
    // The handle is tested first, since the name can only be read once the page's window exists.
    return m_hWnd && !Text(lumide::kIdUCompName).empty();
}

bool CDlgUCompFunction::Apply()
{
    ReadFields();
    // The name's checks come before the script is looked at.
    UCompInsertPoint point;
    // Set by hand, as no script has been read yet; the trial run below can then report on the
    // name. If it reports nothing, its outcome is dropped and the script is looked up.
    point.parsed = true;
    const lumide::dialogs::UCompOutcome checked = m_model.Apply(point, m_className, m_functions);
    if (checked.stringId != 0)
        return RunOutcome(m_site, checked);
    if (!EditorPoint(m_site, m_className, point))
        return false;
    // The same call again, now with the point EditorPoint has filled in; this outcome is the one
    // carried out.
    const lumide::dialogs::UCompOutcome outcome = m_model.Apply(point, m_className, m_functions);
    if (!RunOutcome(m_site, outcome))
        return false;
    // Comes last, so a failure in any earlier step leaves the tree without an item for a method
    // that was not written.
    m_site.AddFunctionItem(m_className, m_model.name);
    return true;
}

LRESULT CDlgUCompFunction::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The base class handles the message first. The window may be gone afterwards, hence the test
    // of m_hWnd before the controls are read.
    const LRESULT result = CDlgUCompPage::WindowProc(message, wParam, lParam);
    if (message != WM_COMMAND || !m_hWnd)
        return result;
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Add follows the parameter field alone: it is enabled while that holds text, whether or not a
    // type is given.
    if ((id == lumide::kIdUCompName && code == EN_CHANGE) || (id == lumide::kIdUCompAccess && code == CBN_SELCHANGE))
        ReadFields();
    else if (id == lumide::kIdUCompParameter && code == EN_CHANGE)
        ::EnableWindow(::GetDlgItem(m_hWnd, lumide::kIdUCompAdd), !Text(lumide::kIdUCompParameter).empty());
    else if (id == lumide::kIdUCompAdd && code == BN_CLICKED)
        OnAdd();
    else if (id == lumide::kIdUCompRemove && code == BN_CLICKED)
        OnRemove();
    return result;
}
