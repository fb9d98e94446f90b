// The adaptor's own dialogs (SvnDialogs.h).
#include "core/SvnDialogs.h"

#include "core/CSvnProc.h"
#include "dialogs/repository/CDlgAuth.h"
#include "dialogs/repository/RepositoryDialogs.h"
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
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    answer.url = dialog.m_url;
    answer.message = dialog.m_message;
    answer.includeIgnored = dialog.m_includeIgnored != 0;
    return IDOK;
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
