// The rename run's host in the IDE: the project pane's tree, the main
// frame's views and openers, each view seen by its class (the form
// designer's view, the text, CSS and application source views; any other
// is searched by nobody).
#pragma once

#include "lumide/rename/ports/RenameHost.h"

#include <memory>
#include <vector>

class CMainFrame;
class CQDView;

namespace lumide::project {
class CQDFilterTreeModel;
}

namespace lumide {

class FrameRenameHost : public rename::RenameHost {
public:
    FrameRenameHost(CMainFrame& frame, project::CQDFilterTreeModel& tree);
    ~FrameRenameHost() override;

    HTREEITEM GetRootItem() override;
    HTREEITEM GetChildItem(HTREEITEM item) override;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) override;
    int GetItemType(HTREEITEM item) override;
    Cy_XString GetFilePath(HTREEITEM item) override;
    rename::RenameView* FindViewByPath(const Cy_XString& path) override;
    rename::RenameView* OpenFormView(const Cy_XString& path, HTREEITEM item) override;
    rename::RenameView* OpenCssView(const Cy_XString& path, HTREEITEM item) override;
    rename::RenameView* OpenTextView(const Cy_XString& path, const Cy_XString& format, HTREEITEM item) override;
    rename::RenameView* OpenAdlSourceView(HTREEITEM item) override;

private:
    rename::RenameView* Face(CQDView* view);

    CMainFrame& m_frame;
    project::CQDFilterTreeModel& m_tree;
    // The faces handed out, one per view, for the host's life.
    std::vector<std::unique_ptr<rename::RenameView>> m_faces;
};

// The host over the process's main frame and its project pane; null
// without either.
std::unique_ptr<FrameRenameHost> MakeFrameRenameHost();

}  // namespace lumide
