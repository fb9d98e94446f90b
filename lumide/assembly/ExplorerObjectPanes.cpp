// ExplorerObjectPanes (ExplorerObjectPanes.h).
#include "lumide/assembly/ExplorerObjectPanes.h"

#include "lumide/assembly/BuildAssembly.h"
#include "lumide/frame/CMainFrame.h"
#include "lummfc/docview/CDocument.h"

namespace lumide {

void ExplorerObjectPanes::MoveViews(const char* oldPath, const char* newPath)
{
    if (oldPath == nullptr || newPath == nullptr || *oldPath == '\0' || *newPath == '\0')
        return;
    const CString from = CString::FromUtf8(oldPath);
    const CString to = CString::FromUtf8(newPath);
    ForEachOpenDocument([&](CDocument& document) {
        if (CString(document.GetPathName()) == from)
            document.SetPathName(to.GetString(), FALSE);
    });
}

bool ExplorerObjectPanes::RenameInSourceControl(const char* oldPath, const char* newPath)
{
    return oldPath != nullptr && newPath != nullptr && NotifySourceControlRename(oldPath, newPath);
}

void ExplorerObjectPanes::DeleteInSourceControl(const char* path)
{
    if (path != nullptr && *path != '\0')
        NotifySourceControlDelete(path);
}

}  // namespace lumide
