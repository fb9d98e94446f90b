// The message boxes of CTiBoxPrompter.h, and their installation as the
// library loads.
#include "lumdesignkit/dialogs/messagebox/CTiBoxPrompter.h"

#include "lumdesignkit/dialogs/messagebox/CTiMessageBox.h"
#include "lumdesignkit/dialogs/string/CTiDlgEditString.h"
#include "lumdesignkit/ide/CTiApp.h"
#include "lumdesignkit/util/CTiFileDialogs.h"
#include "lummfc/app/CWinThread.h"
#include "platform/window/MessageBox.h"

namespace {

// Runs a box modally over the owner (the application's owner window when
// none is given, else the main window). A box without an owner would leave
// the main window usable under it: a question asked in the middle of
// opening a project must not let the frame be closed or the project opened
// again before it is answered.
void RunBoxModal(CTiMessageBox& box, HWND owner)
{
    if (!owner && CTiApp::Get())
        owner = CTiApp::Get()->m_safeOwner;
    if (!owner && AfxGetMainWnd())
        owner = AfxGetMainWnd()->GetSafeHwnd();
    box.m_pParentWnd = owner ? CWnd::FromHandle(owner) : nullptr;
    box.DoModal();
}

// Installed before main runs, so that the model's first message finds it.
[[maybe_unused]] const bool g_boxPrompterInstalled = (TiSetPrompter(&CTiBoxPrompter::Installed()), true);

} // namespace

CTiBoxPrompter& CTiBoxPrompter::Installed()
{
    static CTiBoxPrompter prompter;
    return prompter;
}

bool CTiBoxPrompter::LoadAppString(int id, CString& text)
{
    CTiApp* app = CTiApp::Get();
    return app && app->LoadString(id, text);
}

bool CTiBoxPrompter::GetAppName(CString& name)
{
    CTiApp* app = CTiApp::Get();
    if (!app)
        return false;
    name = app->m_name;
    return true;
}

int CTiBoxPrompter::Ask(HWND owner, const CString& text, const CString& caption, UINT style)
{
    CTiMessageBox box(text, caption, style);
    RunBoxModal(box, owner);
    return box.GetReturn();
}

void CTiBoxPrompter::AskWithList(const CString& text, const Cy_XStrArray& list, const CString& caption, UINT style)
{
    CTiListMessageBox box(text, caption, style);
    box.SetList(list);
    RunBoxModal(box, nullptr);
}

void CTiBoxPrompter::TellPlain(const CString& text)
{
    CTiApp* app = CTiApp::Get();
    MessageBoxW(app ? app->m_safeOwner : nullptr, text.GetString(), app ? app->m_name.GetString() : u"", MB_OK);
}

bool CTiBoxPrompter::EditText(CString& value, const CString& title)
{
    CTiDlgEditString dialog(CWnd::FromHandle(CTiApp::Get() ? CTiApp::Get()->m_safeOwner : nullptr));
    dialog.m_strTitle = title;
    dialog.m_strValue = value;
    if (dialog.DoModal() == IDCANCEL)
        return false;
    value = dialog.m_strValue;
    return true;
}

int CTiBoxPrompter::ChooseFolder(HWND owner, const Cy_XString& title, Cy_XString& folder)
{
    return CTiFileDialogs::GetFolder(owner, title, folder);
}

int CTiBoxPrompter::ChooseFilePath(const Cy_XString& title, const Cy_XString& filter, const Cy_XString& initialFolder,
                                   Cy_XString& path, int open, int wantFilterIndex)
{
    return CTiFileDialogs::GetFilePath(title, filter, initialFolder, path, open, wantFilterIndex);
}
