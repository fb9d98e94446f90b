// The adaptor's own dialogs (SvnDialogs.h).
#include "core/SvnDialogs.h"

#include "core/CSvnProc.h"
#include "dialogs/browser/CDlgRepositoryBrowser.h"
#include "dialogs/log/CDlgLog.h"
#include "dialogs/repository/CDlgAuth.h"
#include "dialogs/repository/RepositoryDialogs.h"
#include "dialogs/workingcopy/FileListDialogs.h"
#include "dialogs/workingcopy/ItemDialogs.h"
#include "progress/CDlgProgress.h"

#include "lumdesignmodel/util/TiMessages.h"

namespace lumvcssvn {

int DefaultSvnDialogs::Authenticate(const CString& url, AuthAnswer& answer)
{
    CDlgAuth dialog(m_owner.SavedLogins(), m_owner.LastRepository());
    dialog.m_fields.url = url;
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    answer.url = dialog.m_fields.url;
    answer.userName = dialog.m_fields.userName;
    answer.password = dialog.m_fields.password;
    answer.save = dialog.m_save != 0;
    return IDOK;
}

int DefaultSvnDialogs::Import(const CString& repositoryRoot, ImportAnswer& answer)
{
    const RepositoryContext context{m_owner.RepositoryRoot(), m_owner.LastRepository(), m_owner.ProjectFolder()};
    CDlgImport dialog(context, m_owner.SavedLogins());
    dialog.m_url = repositoryRoot;
    dialog.m_pickUrl = [this](CWnd* owner, CString& url) {
        CDlgRepositoryBrowser browser(m_owner, owner);
        browser.m_url = url;
        if (browser.DoModal() != IDOK)
            return false;
        url = browser.m_url;
        return true;
    };
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    answer.url = dialog.m_url;
    answer.message = dialog.m_message;
    answer.includeIgnored = dialog.m_includeIgnored != 0;
    return IDOK;
}

namespace {

// Runs a list dialog over the paths; IDOK with the kept paths.
template <class Dialog>
int RunList(Dialog& dialog, const std::vector<CString>& paths, PathsAnswer& answer)
{
    dialog.m_paths = paths;
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    answer.paths = dialog.m_paths;
    return IDOK;
}

}  // namespace

int DefaultSvnDialogs::Add(const std::vector<CString>& paths, PathsAnswer& answer)
{
    CDlgAdd dialog(m_owner.Session(), m_owner.ProjectFolder());
    return RunList(dialog, paths, answer);
}

int DefaultSvnDialogs::Commit(const std::vector<CString>& paths, int closing, PathsAnswer& answer)
{
    CDlgCommit dialog(m_owner.Session(), m_owner.ProjectFolder(), m_owner.RepositoryRoot());
    dialog.m_keepLocks = answer.keepLocks ? 1 : 0;
    dialog.m_autoClose = closing;
    const int result = RunList(dialog, paths, answer);
    answer.message = dialog.m_message;
    answer.keepLocks = dialog.m_keepLocks != 0;
    return result;
}

int DefaultSvnDialogs::Lock(const std::vector<CString>& paths, PathsAnswer& answer)
{
    CDlgLock dialog(m_owner.Session(), m_owner.ProjectFolder());
    const int result = RunList(dialog, paths, answer);
    answer.message = dialog.m_message;
    return result;
}

int DefaultSvnDialogs::Unlock(const std::vector<CString>& paths, PathsAnswer& answer)
{
    CDlgUnlock dialog(m_owner.Session(), m_owner.ProjectFolder());
    return RunList(dialog, paths, answer);
}

int DefaultSvnDialogs::Revert(const std::vector<CString>& paths, PathsAnswer& answer)
{
    CDlgRevert dialog(m_owner.Session(), m_owner.ProjectFolder());
    return RunList(dialog, paths, answer);
}

int DefaultSvnDialogs::Delete(const CString& path, PathsAnswer& answer)
{
    CDlgDelete dialog(m_owner.ProjectFolder());
    dialog.m_item = path;
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    answer.paths = {dialog.m_item};
    answer.keepLocal = dialog.m_keepLocal != 0;
    return IDOK;
}

void DefaultSvnDialogs::ShowLog(const CString& path)
{
    CDlgLog dialog(m_owner);
    dialog.m_path = path;
    dialog.DoModal();
}

void DefaultSvnDialogs::Browse(const CString& repositoryRoot)
{
    CDlgRepositoryBrowser browser(m_owner);
    browser.m_url = repositoryRoot;
    browser.DoModal();
}

int DefaultSvnDialogs::Progress(const SvnSession& session, const ProgressInputs& inputs)
{
    CDlgProgress dialog(session, inputs);
    dialog.DoModal();
    return dialog.GetResult();
}

int DefaultSvnDialogs::Message(const CString& text, UINT style)
{
    return MsgBox(text, kSvnCaption, style);
}

}  // namespace lumvcssvn
