// The project pane's explorer toolbar in the IDE: the find box in its
// place with the service groups of the project, the buttons enabled by
// the pane's commands, and a text typed into the find box finding its
// item in the tree (Enter and F3), Filter showing the items that match.
#include "tests/assembly/IdeProjectScene.h"

#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/controls/tree/QDFilterTree.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/toolbars/explorer/CQDExplorerToolBar.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <string>

namespace pane_explorer_bar_test {

class PaneExplorerBar : public ide_project_scene::IdeProjectScene {
protected:
    void SetUp() override
    {
        IdeProjectScene::SetUp();
        ASSERT_NE(OpenFixtureProject(Folder("project")), nullptr);
        pane = lumide::FrameProjectPane(*Frame());
        ASSERT_NE(pane, nullptr);
        bar = dynamic_cast<CQDExplorerToolBar*>(&pane->GetExplorerToolBar());
        ASSERT_NE(bar, nullptr) << "the pane's bar is the explorer toolbar";
        search = bar->GetSearchCombo();
        ASSERT_NE(search, nullptr);
    }
    // The program's loop: each message offered to the pre-translation
    // first, where the pane takes Enter and F3.
    void RunLoop()
    {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (app->PreTranslateMessage(&msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    void Key(UINT key)
    {
        ASSERT_TRUE(plat::headless::KeyDown(key));
        ASSERT_TRUE(plat::headless::KeyUp(key));
        RunLoop();
    }
    // A click on the find box's text and the text typed there.
    void TypeIntoFindBox(const char16_t* text)
    {
        CRect box = search->GetRect();
        bar->ClientToScreen(&box);
        plat::headless::AdvanceClock(1000);  // a click of its own, no double click
        ASSERT_TRUE(plat::headless::Click(box.left + 8, box.CenterPoint().y));
        RunLoop();
        ASSERT_TRUE(search->IsFocused());
        ASSERT_TRUE(plat::headless::Characters(text));
        RunLoop();
    }
    std::string Selected()
    {
        CQDFilterTree& tree = pane->GetTree();
        HTREEITEM item = tree.GetSelectedItem();
        return item != nullptr ? std::string(tree.GetItemText(item).GetString()) : std::string();
    }

    CBarProject* pane = nullptr;
    CQDExplorerToolBar* bar = nullptr;
    CXTPControlComboBox* search = nullptr;
};

TEST_F(PaneExplorerBar, TheFindBoxTheGroupsAndTheButtonsAreThere)
{
    CXTPControls& controls = *bar->GetControls();
    ASSERT_EQ(controls.GetCount(), 5);
    EXPECT_EQ(controls.GetAt(0), search) << "40011 is the find box, not a button";
    EXPECT_EQ(search->GetType(), xtpControlComboBox);
    EXPECT_EQ(search->GetTooltip(), CString(u"Search What..."));
    CXTPControlComboBox* groups = bar->GetServiceGroupCombo();
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->GetCount(), 2) << "filled as the project opened";
    EXPECT_EQ(groups->GetLBText(0), CString(u"Entire Project"));
    EXPECT_EQ(groups->GetLBText(1), CString(u"Base"));
    EXPECT_EQ(groups->GetCurSel(), 0);

    // The frame's idle pass: the pane's commands keep its buttons enabled.
    Frame()->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    for (int id : {CQDExplorerToolBar::kSearch, CQDExplorerToolBar::kFilter, CQDExplorerToolBar::kFilterClear,
                   CQDExplorerToolBar::kEditSync})
        EXPECT_TRUE(bar->FindControl(id)->GetEnabled()) << id;
}

TEST_F(PaneExplorerBar, ATypedTextFindsItsItemAndFilters)
{
    TypeIntoFindBox(u"sample");
    Key(VK_RETURN);
    EXPECT_EQ(Selected(), "dsSample") << "Enter in the find box finds the first item that has it";
    Key(VK_F3);
    EXPECT_EQ(Selected(), "ADL 'sample'") << "F3 the next";
    EXPECT_EQ(::GetFocus(), pane->GetTree().GetSafeHwnd()) << "and the tree takes the focus";
    ASSERT_EQ(search->GetCount(), 1) << "the text went into the history";
    EXPECT_EQ(search->GetLBText(0), CString(u"sample"));

    // The history keeps one entry a text; Filter shows the matches.
    TypeIntoFindBox(u"Base");
    Frame()->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    pane->SendMessage(WM_COMMAND, CQDExplorerToolBar::kFilter);
    RunLoop();
    EXPECT_TRUE(pane->GetTree().IsFilteredVisible());
    EXPECT_TRUE(bar->FindControl(CQDExplorerToolBar::kFilter)->GetChecked());
    pane->SendMessage(WM_COMMAND, CQDExplorerToolBar::kFilterClear);
    RunLoop();
    EXPECT_FALSE(pane->GetTree().IsFilteredVisible());
    EXPECT_FALSE(bar->FindControl(CQDExplorerToolBar::kFilter)->GetChecked());
    EXPECT_EQ(search->GetEditText(), CString()) << "leaving the filter empties the find box";
    EXPECT_EQ(search->GetCount(), 2);
}

}  // namespace pane_explorer_bar_test
