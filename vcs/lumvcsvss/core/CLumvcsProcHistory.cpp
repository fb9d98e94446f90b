// The history of a file (CLumvcsProc::ShowHistory): the options dialog,
// then the history list over the item's versions.
#include "core/CLumvcsProc.h"

#include "dialogs/history/CDlgHistory.h"
#include "dialogs/history/HistoryDialogs.h"

#include "platform/window/WinUser.h"

namespace lumvss {

int CLumvcsProc::ShowHistory(CStringArray& paths, CString& message)
{
    if (paths.GetSize() == 0)
        return 0;
    const CString path = paths[0];
    if (!EnsureConnected())
        return 0;
    ComRef<IVSSItem> item;
    if (!IsInProject(path) || !LookUpItem(path, item))
        return 0;
    CDlgHistoryOption options(*this);
    if (options.DoModal() != IDOK)
        return 0;
    CDlgHistory history(*this, item.Get());
    history.m_ssPath = LocalToSsPath(path);
    history.m_localPath = path;
    history.m_filter.user = options.m_user;
    history.m_filter.fromDate = options.m_fromDate;
    history.m_filter.toDate = options.m_toDate;
    history.DoModal();
    message = history.m_error;
    return 1;
}

}  // namespace lumvss
