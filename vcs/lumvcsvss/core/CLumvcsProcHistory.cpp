// The history of a file (CLumvcsProc::ShowHistory): the checks before the
// history dialogs. The dialogs themselves (the options, the version list)
// are not in the library yet: a path that passes shows nothing and
// answers 0, as a cancelled options dialog does.
#include "core/CLumvcsProc.h"

namespace lumvss {

int CLumvcsProc::ShowHistory(CStringArray& paths, CString&)
{
    if (paths.GetSize() == 0 || !EnsureConnected())
        return 0;
    const CString path = paths[0];
    if (!IsItem(path, nullptr) || !IsInProject(path))
        return 0;
    ComRef<IVSSItem> item;
    if (!LookUpItem(path, item))
        return 1;
    return 0;
}

}  // namespace lumvss
