// The rename run's host over the main frame: the tree's file items, the
// views found and opened, and the faces the run sees them through.
#include "lumide/assembly/RenameAssembly.h"

#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/tree/CQDFilterTreeModel.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/base/CQDView.h"
#include "lumdesignmodel/project/CTiFileItem.h"

namespace lumide {

namespace {

using rename::RenameView;

// Shows one CQDView to the rename run. It keeps a bare reference, so it may only be used while the
// view exists; the kind is worked out once, by KindOf, when Face makes it.
class ViewFace : public RenameView {
public:
    ViewFace(CQDView& view, int kind) : m_view(view), m_kind(kind) {}
    CQDView& View() const { return m_view; }
    int GetKind() const override { return m_kind; }
    Cy_XString GetDocumentPath() const override { return m_view.GetDocumentPath().ToUtf8().c_str(); }
    CLumcodeedit* GetEditor(int page) override { return m_view.GetEditor(page); }
    void UpdateSourceFromDesign() override
    {
        if (auto* form = dynamic_cast<CFormDesignView*>(&m_view))
            form->UpdateSourceFromDesign();
    }
    int GetCurrentPage() const override
    {
        // Only the form designer's view has pages here, so any other view answers page 0 and
        // ignores SelectTab and UpdateSourceFromDesign.
        auto* form = dynamic_cast<CFormDesignView*>(&m_view);
        return form != nullptr ? form->GetCurrentPage() : 0;
    }
    void SelectTab(int page) override
    {
        if (auto* form = dynamic_cast<CFormDesignView*>(&m_view))
            form->ShowPage(page);
    }

private:
    CQDView& m_view;
    int m_kind;
};

// The first match decides. The form view is tested by its C++ type, the other three by class name,
// which spares this file their headers. A view class the run should treat in its own way needs a
// line here, or it falls to kOtherView.
int KindOf(CQDView& view)
{
    if (dynamic_cast<CFormDesignView*>(&view) != nullptr)
        return RenameView::kFormView;
    if (IsKindOfNamed(&view, "CTextView"))
        return RenameView::kTextView;
    if (IsKindOfNamed(&view, "CCSSView"))
        return RenameView::kCssView;
    if (IsKindOfNamed(&view, "CAdlSourceView"))
        return RenameView::kAdlSourceView;
    return RenameView::kOtherView;
}

// Null for a null item and also for an item whose data is of another class, so callers need a
// single check.
CTiFileItem* FileItemOf(const project::CQDFilterTreeModel& tree, HTREEITEM item)
{
    return item != nullptr ? dynamic_cast<CTiFileItem*>(tree.GetItemData(item)) : nullptr;
}

} // namespace

FrameRenameHost::FrameRenameHost(CMainFrame& frame, project::CQDFilterTreeModel& tree) : m_frame(frame), m_tree(tree)
{
}

FrameRenameHost::~FrameRenameHost() = default;

HTREEITEM FrameRenameHost::GetRootItem()
{
    // The qualified name calls CTiTreeCtrl's own GetRootItem, whatever the filter tree declares
    // under that name.
    return m_tree.CTiTreeCtrl::GetRootItem();
}

HTREEITEM FrameRenameHost::GetChildItem(HTREEITEM item)
{
    return m_tree.GetChildItem(item);
}

HTREEITEM FrameRenameHost::GetNextSiblingItem(HTREEITEM item)
{
    return m_tree.GetNextSiblingItem(item);
}

int FrameRenameHost::GetItemType(HTREEITEM item)
{
    return m_tree.GetItemType(item);
}

Cy_XString FrameRenameHost::GetFilePath(HTREEITEM item)
{
    CTiFileItem* fileItem = FileItemOf(m_tree, item);
    // An item without a file item, or a file item without its file, gives an empty path instead of
    // a failure.
    if (fileItem == nullptr || fileItem->GetFile() == nullptr)
        return Cy_XString();
    return fileItem->GetFile()->GetFileFullPath();
}

// Gives the same face for the same view each time, found by comparing addresses. The vector holds
// owning pointers, so a face keeps its address when the vector grows and pointers handed out
// earlier stay valid for the host's life. A null view gives null, which lets the openers below
// pass their result straight in.
RenameView* FrameRenameHost::Face(CQDView* view)
{
    if (view == nullptr)
        return nullptr;
    // The static_cast holds because this method is the only one that adds to m_faces, and it adds
    // nothing but ViewFace objects.
    for (const auto& face : m_faces)
        if (&static_cast<ViewFace&>(*face).View() == view)
            return face.get();
    m_faces.push_back(std::make_unique<ViewFace>(*view, KindOf(*view)));
    return m_faces.back().get();
}

RenameView* FrameRenameHost::FindViewByPath(const Cy_XString& path)
{
    CQDFrameWnd* frame = m_frame.m_viewManager.FindViewByPath(CString::FromUtf8(path.GetString()), 0, -1);
    // The manager finds a frame window, not a view. The face is made for that frame's active view,
    // and null comes back when no window has the path or its active view is not a CQDView.
    return frame != nullptr ? Face(dynamic_cast<CQDView*>(frame->GetActiveView())) : nullptr;
}

RenameView* FrameRenameHost::OpenFormView(const Cy_XString& path, HTREEITEM item)
{
    return Face(m_frame.OpenFormView(path, item, 0));
}

RenameView* FrameRenameHost::OpenCssView(const Cy_XString& path, HTREEITEM item)
{
    return Face(m_frame.OpenCssView(path, item));
}

RenameView* FrameRenameHost::OpenTextView(const Cy_XString& path, const Cy_XString& format, HTREEITEM item)
{
    return Face(m_frame.OpenTextView(path, format, item));
}

RenameView* FrameRenameHost::OpenAdlSourceView(HTREEITEM item)
{
    // This opener gets no path: the file item behind the tree item says what to open, and an item
    // without one opens nothing.
    CTiFileItem* fileItem = FileItemOf(m_tree, item);
    return fileItem != nullptr ? Face(m_frame.OpenAdlSourceView(fileItem)) : nullptr;
}

std::unique_ptr<FrameRenameHost> MakeFrameRenameHost()
{
    CMainFrame* frame = GetMainFrame();
    project::CBarProjectModel* model = FrameProjectModel();
    // The host keeps references to both the frame and the model's tree, so it is made only when
    // both exist, and it must be dropped before either goes.
    if (frame == nullptr || model == nullptr)
        return nullptr;
    return std::make_unique<FrameRenameHost>(*frame, model->GetTree());
}

}  // namespace lumide
