// ExplorerObjectPanes (ExplorerObjectPanes.h).
#include "lumide/assembly/ExplorerObjectPanes.h"

#include "lumide/assembly/BuildAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/base/CQDMDIView.h"
#include "lummfc/docview/CDocument.h"
#include "lummfc/docview/CView.h"

namespace lumide {

// Carries changes made in the project explorer over to the rest of the shell: open documents and
// their views, the property pane and source control. Targets are looked up at each call, and a
// missing one is passed over without an error. MoveViews and SaveViewAs find documents by path,
// while TellView asks the frame's view manager for a view and passes the object change to it.
void ExplorerObjectPanes::MoveViews(const char* oldPath, const char* newPath)
{
    if (oldPath == nullptr || newPath == nullptr || *oldPath == '\0' || *newPath == '\0')
        return;
    const CString from = CString::FromUtf8(oldPath);
    const CString to = CString::FromUtf8(newPath);
    ForEachOpenDocument([&](CDocument& document) {
        // Paths must match exactly here, case included, while SaveViewAs ignores case. FALSE keeps
        // the new path out of the recent files list.
        if (CString(document.GetPathName()) == from)
            document.SetPathName(to.GetString(), FALSE);
    });
}

void ExplorerObjectPanes::SaveViewAs(const char* path)
{
    if (path == nullptr || *path == '\0')
        return;
    constexpr UINT kSaveAs = 57604;
    const CString wanted = CString::FromUtf8(path);
    CView* shown = nullptr;
    ForEachOpenDocument([&](CDocument& document) {
        // A document without views gives a null position and is skipped. The null test on shown
        // keeps the first match when several documents fit.
        POSITION position = document.GetFirstViewPosition();
        if (shown == nullptr && position != nullptr && CString(document.GetPathName()).CompareNoCase(wanted) == 0)
            shown = document.GetNextView(position);
    });
    // Straight to the view's handler: the document keeps File > Save As
    // disabled for its views.
    if (shown != nullptr && shown->GetSafeHwnd() != nullptr)
        (void)shown->OnCmdMsg(kSaveAs, CN_COMMAND, nullptr, nullptr);
}

CTiObject* ExplorerObjectPanes::GetShownObject()
{
    CBarProperty* pane = MainFramePropertyPane();
    if (pane == nullptr || pane->GetSafeHwnd() == nullptr)
        return nullptr;
    // A view's selection is shown in the grid without being listed.
    CTiObject* listed = pane->GetShownProjectObject();
    // A listed project object wins; the grid's own object is the fallback.
    return listed != nullptr ? listed : pane->GetGrid().m_pTiObject;
}

void ExplorerObjectPanes::ClearProperties()
{
    if (CBarProperty* pane = MainFramePropertyPane(); pane != nullptr && pane->GetSafeHwnd() != nullptr)
        (void)pane->ClearProperties();
}

int ExplorerObjectPanes::TellView(const char* ownerPath, int viewKind, int change, CTiObject* object, int position)
{
    constexpr int kFrameViewKind = 22;
    CMainFrame* frame = GetMainFrame();
    // Views of kinds other than 22 are not told of the change.
    if (frame == nullptr || ownerPath == nullptr || object == nullptr || viewKind != kFrameViewKind)
        return 0;
    CQDFrameWnd* shown = frame->m_viewManager.FindViewByPath(CString::FromUtf8(ownerPath), 0, viewKind);
    auto* view = shown != nullptr ? dynamic_cast<CQDMDIView*>(shown->GetActiveView()) : nullptr;
    if (view == nullptr)
        return 0;
    switch (change) {
    case 1: view->OnObjectAdded(object, position); break;
    case 2: view->OnObjectRemoved(object, position); break;
    case 3: view->OnObjectChanged(object); break;
    default: break;
    }
    return 0;
}

bool ExplorerObjectPanes::RenameInSourceControl(const char* oldPath, const char* newPath)
{
    // Null paths give false without a notification; otherwise the answer is that of source
    // control.
    return oldPath != nullptr && newPath != nullptr && NotifySourceControlRename(oldPath, newPath);
}

void ExplorerObjectPanes::DeleteInSourceControl(const char* path)
{
    if (path != nullptr && *path != '\0')
        NotifySourceControlDelete(path);
}

}  // namespace lumide
