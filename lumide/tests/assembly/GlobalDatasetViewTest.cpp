// The global dataset view in the IDE: the project tree's Datasets folder
// opens it over the fixture's datasets; its split bar between the list and
// the contents editor stops 100 pixels from the view's either edge, and
// the Add and Delete buttons follow the list's right edge.
#include "tests/assembly/IdeProjectScene.h"

#include "lumide/assembly/GlobalDatasetViewAssembly.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/views/globalds/view/CGlobalDatasetView.h"

#include <gtest/gtest.h>

#include <string>

namespace global_dataset_view_test {

// Searches depth first: an item, then everything below it, then its next sibling, so the first
// exact match in tree order wins. A null item ends the recursion, which makes an empty tree or a
// leaf answer null.
HTREEITEM FindItem(CQDFilterTree& tree, HTREEITEM item, const char* text)
{
    for (HTREEITEM at = item; at != nullptr; at = tree.GetNextSiblingItem(at)) {
        if (std::string(tree.GetItemText(at).GetString()) == text)
            return at;
        if (HTREEITEM below = FindItem(tree, tree.GetChildItem(at), text))
            return below;
    }
    return nullptr;
}

class GlobalDatasetViewWindow : public ide_project_scene::IdeProjectScene {
protected:
    void SetUp() override
    {
        IdeProjectScene::SetUp();
        lumide::InstallGlobalDatasetViews();
    }
    void TearDown() override
    {
        // Views are closed while the dataset views are still installed; the rest undoes SetUp in
        // reverse order. The frame can be null here, since gtest runs TearDown even after a failed
        // SetUp.
        if (Frame() != nullptr)
            Frame()->m_viewManager.CloseAllViews();
        lumide::RemoveGlobalDatasetViews();
        IdeProjectScene::TearDown();
    }
    // Null from any step means the view did not open, so the caller needs a single check. The
    // final cast also gives null when the active child holds another kind of view.
    CGlobalDatasetView* OpenDatasets()
    {
        if (OpenFixtureProject(Folder("project")) == nullptr)
            return nullptr;
        CBarProject* pane = lumide::FrameProjectPane(*Frame());
        HTREEITEM datasets = pane != nullptr ? FindItem(pane->GetTree(), pane->GetTree().GetRootItem(), "Datasets") : nullptr;
        if (datasets == nullptr || pane->OpenItem(datasets, 1) != 1)
            return nullptr;
        Pump();
        CMDIChildWnd* child = Frame()->MDIGetActive();
        return child != nullptr ? dynamic_cast<CGlobalDatasetView*>(child->GetActiveView()) : nullptr;
    }
    // The bar dragged by dx pixels and dropped.
    void Drag(CTiSplitBar& bar, int dx)
    {
        const LPARAM start = MAKELPARAM(0, 20);
        (void)bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, start);
        // The press was at x 0, so dx itself is the new x. Going through short keeps a negative
        // drag's low 16 bits: -2000 travels as 0xF830 and reads back as -2000 once sign-extended.
        // dx must therefore fit in a short.
        const LPARAM end = MAKELPARAM(static_cast<WORD>(static_cast<short>(dx)), 20);
        (void)bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, end);
        (void)bar.SendMessage(WM_LBUTTONUP, 0, end);
        Pump();
    }
    // Gives the child's rectangle in the parent's client coordinates, so that list, bar and
    // buttons compare directly with each other and with the client width.
    static CRect PlaceIn(CWnd& parent, CWnd& child)
    {
        CRect place;
        child.GetWindowRect(&place);
        parent.ScreenToClient(&place);
        return place;
    }
};

TEST_F(GlobalDatasetViewWindow, TheSplitBarStopsAHundredPixelsFromEitherEdge)
{
    CGlobalDatasetView* view = OpenDatasets();
    ASSERT_NE(nullptr, view) << "the Datasets folder opens the global dataset view";
    ASSERT_EQ(1, view->List().GetItemCount());
    CRect client;
    view->GetClientRect(&client);
    ASSERT_GT(client.Width(), 400) << "room to drag both ways";
    CTiSplitBar& bar = view->SplitBar();
    EXPECT_EQ(100, bar.GetLowerLimit());
    EXPECT_EQ(client.Width() - 100, bar.GetUpperLimit());

    CWnd* add = view->ButtonWindow(CGlobalDatasetView::kAddId);
    CWnd* remove = view->ButtonWindow(CGlobalDatasetView::kDeleteId);
    ASSERT_NE(nullptr, add);
    ASSERT_NE(nullptr, remove);
    // Measured before any drag, as the reference for the loop below.
    const int addGap = PlaceIn(*view, view->List()).right - PlaceIn(*view, *add).left;
    const int deleteGap = PlaceIn(*view, view->List()).right - PlaceIn(*view, *remove).left;

    struct Case {
        int dx;
        // The drags build on each other, so their order matters: -2000 is held at 100, 40 more
        // from there gives 140, and 4000 is held at the far limit, 500 in a view 600 wide.
        int listRight;
    } cases[] = {{-2000, 100}, {40, 140}, {4000, client.Width() - 100}};
    for (const Case& drag : cases) {
        SCOPED_TRACE(drag.dx);
        Drag(bar, drag.dx);
        EXPECT_EQ(drag.listRight, PlaceIn(*view, view->List()).right);
        EXPECT_EQ(drag.listRight, PlaceIn(*view, bar).left);
        EXPECT_EQ(addGap, drag.listRight - PlaceIn(*view, *add).left) << "Add keeps its place by the list's edge";
        EXPECT_EQ(deleteGap, drag.listRight - PlaceIn(*view, *remove).left);
        EXPECT_EQ(client.Width() - 100, bar.GetUpperLimit());
    }

    // A narrower view moves the far limit with its right edge.
    CWnd* frame = view->GetParentFrame();
    ASSERT_NE(nullptr, frame);
    CRect outer;
    frame->GetWindowRect(&outer);
    frame->SetWindowPos(nullptr, 0, 0, outer.Width() - 80, outer.Height(), SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    // The earlier rectangle is stale after the resize; a client width of 520 now expects an upper
    // limit of 420.
    view->GetClientRect(&client);
    EXPECT_EQ(100, bar.GetLowerLimit());
    EXPECT_EQ(client.Width() - 100, bar.GetUpperLimit());
}

}  // namespace global_dataset_view_test
