// Views are carried as themselves; a form design view is told by its
// class, and its pages are shown before their editor is handed out.
#include "lumide/assembly/FileOpenAssembly.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/open/OpenPorts.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/base/CQDView.h"

namespace lumide {

namespace {

// Turns path and tree-item requests into calls on the main frame, its open port or its view
// manager. A result travels as an OpenedView, the view pointer with a flag for form design views,
// and ShowEditor later casts that pointer back to reach an editor. OpenViewEditor is the shorter
// road, from a path straight to the editor of a view that is already open. Paths bound for the
// frame's openers or the open port become UTF-8 here, while the view manager takes them as they
// come.
Cy_XString EnginePath(const CString& path) { return Cy_XString(path.ToUtf8().c_str()); }

OpenedView Opened(CQDView* view)
{
    // A null view gives {null, false}, so callers can pass an opener's result on unchecked; a CSS
    // view gives {view, false}, a form design view {view, true}.
    return {view, view != nullptr && dynamic_cast<CFormDesignView*>(view) != nullptr};
}

// The cast answers null when the frame's active view is not a CQDView, so a frame that was found
// can still yield no view.
CQDView* ViewOf(CQDFrameWnd* frame) { return frame != nullptr ? dynamic_cast<CQDView*>(frame->GetActiveView()) : nullptr; }

}  // namespace

HTREEITEM FrameFileOpenSite::FindTreeItem(const CString& path, int kind)
{
    FrameOpenPort* port = m_frame.GetOpenPort();
    return port != nullptr ? port->FindProjectTreeItemByPath(EnginePath(path), kind) : nullptr;
}

// True needs both an open port and a file behind the item; a tree item without a file of its own
// answers false.
bool FrameFileOpenSite::HasProjectItem(HTREEITEM item)
{
    FrameOpenPort* port = m_frame.GetOpenPort();
    return item != nullptr && port != nullptr && port->GetItemFile(item) != nullptr;
}

void FrameFileOpenSite::SelectTreeItem(HTREEITEM item)
{
    if (project::CBarProjectModel* model = FrameProjectModel(); model != nullptr && item != nullptr)
        model->GetTree().SelectItem(item);
}

OpenedView FrameFileOpenSite::FindOpenView(const CString& path, bool applicationView, bool* frameFound)
{
    // An application view is searched for by its file kind; every other request passes -1 in that
    // place.
    CQDFrameWnd* frame =
        m_frame.m_viewManager.FindViewByPath(path, 1, applicationView ? project::kFileKindApplication : -1);
    // Taken from the frame, not from the view: a frame whose active view is no CQDView reports
    // true together with an empty OpenedView. The pointer is optional.
    if (frameFound != nullptr)
        *frameFound = frame != nullptr;
    return Opened(ViewOf(frame));
}

bool FrameFileOpenSite::OpenFile(const CString& path, HTREEITEM item)
{
    return m_frame.OpenFile(EnginePath(path), item) != FALSE;
}

OpenedView FrameFileOpenSite::OpenFormView(const CString& path, HTREEITEM item)
{
    return Opened(m_frame.OpenFormView(EnginePath(path), item, 0));
}

OpenedView FrameFileOpenSite::OpenTextView(const CString& path, const char* kind, HTREEITEM item)
{
    return Opened(m_frame.OpenTextView(EnginePath(path), Cy_XString(kind), item));
}

OpenedView FrameFileOpenSite::OpenCssView(const CString& path)
{
    return Opened(m_frame.OpenCssView(EnginePath(path), nullptr));
}

OpenedView FrameFileOpenSite::OpenAdlSourceView(HTREEITEM item)
{
    FrameOpenPort* port = m_frame.GetOpenPort();
    CTiFileItem* file = port != nullptr ? port->GetItemFile(item) : nullptr;
    // The opener takes the file item, not the tree item, so an item without a file ends in an
    // empty OpenedView and the frame is not called.
    return file != nullptr ? Opened(m_frame.OpenAdlSourceView(file)) : OpenedView();
}

OpenedView FrameFileOpenSite::OpenAdlScriptView(HTREEITEM item)
{
    FrameOpenPort* port = m_frame.GetOpenPort();
    CTiFileItem* file = port != nullptr ? port->GetItemFile(item) : nullptr;
    return file != nullptr ? Opened(m_frame.OpenAdlScriptView(file)) : OpenedView();
}

bool FrameFileOpenSite::IsAdlSourceViewOpen(HTREEITEM item)
{
    FrameOpenPort* port = m_frame.GetOpenPort();
    CTiFileItem* file = port != nullptr ? port->GetItemFile(item) : nullptr;
    // The null test sits in the loop condition, so no file means no pass and the answer false.
    // Views are matched by class name, and nothing is opened by asking.
    for (int i = 0; file != nullptr && i < file->GetLinkedViewCount(); ++i)
        if (IsKindOfNamed(file->GetLinkedView(i), "CAdlSourceView"))
            return true;
    return false;
}

OpenedView FrameFileOpenSite::OpenGlobalVariablesView()
{
    FrameOpenPort* port = m_frame.GetOpenPort();
    if (port == nullptr)
        return {};
    const Cy_XString path = port->GetGlobalVariablesPath();
    // Three lookups in a chain: path, tree item, file. An empty path skips the search, and a miss
    // at a later step leaves file null, which ends in an empty OpenedView.
    HTREEITEM item = path.IsEmpty() ? nullptr : port->FindProjectTreeItemByPath(path, -1);
    CTiFileItem* file = item != nullptr ? port->GetItemFile(item) : nullptr;
    return file != nullptr ? Opened(m_frame.OpenAdlSourceView(file)) : OpenedView();
}

CLumcodeedit* FrameFileOpenSite::ShowEditor(const OpenedView& opened, int page)
{
    // The cast is unchecked: it relies on the handle having been stored as a CQDView*, as Opened
    // does.
    auto* view = static_cast<CQDView*>(opened.handle);
    if (view == nullptr)
        return nullptr;
    if (auto* form = dynamic_cast<CFormDesignView*>(view)) {
        form->ShowPage(page);
        return form->GetEditor(page);
    }
    // Views other than form design views ignore the page and answer with editor 0.
    return view->GetEditor(0);
}

CLumcodeedit* FrameFileOpenSite::OpenViewEditor(const CString& path, bool script)
{
    CQDView* view = ViewOf(m_frame.m_viewManager.FindViewByPath(path, 0, -1));
    if (view == nullptr)
        return nullptr;
    // Unlike ShowEditor, this leaves the page on display as it is: the script or source editor is
    // fetched without ShowPage.
    if (auto* form = dynamic_cast<CFormDesignView*>(view))
        return form->GetEditor(script ? kScriptPage : kSourcePage);
    return view->GetEditor(0);
}

void FrameFileOpenSite::MessageBox(const CString& text, const CString& caption)
{
    (void)::MsgBox(text, caption.GetString(), MB_OK | MB_ICONERROR);
}

}  // namespace lumide
