// The undo mirror's marks and messages beyond the tree's structure: an
// application's theme chosen, undone and redone keeps the bold mark on the
// theme it names (also for a theme step, action 7, replayed by itself),
// and a global dataset taken away by a replayed step is told to the first
// view linked to the global variables file, with its engine object.
#include "tests/project/ops/OpsProjectFixtureA.h"
#include "tests/project/ops/OpsProjectScene.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lummfc/docview/CView.h"
#include "tests/TiRecordingWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace undo_theme_views_test {

using namespace lumide::project;

class UndoThemeMarks : public ops_project_scene::OpsProjectScene {
protected:
    void SetUp() override
    {
        OpsProjectScene::SetUp();
        Write("p/Files/blue.jtheme", "theme");
        model.SetThemeManager(&themes);
        ASSERT_TRUE(Open());
        ASSERT_TRUE(model.AttachMessageWindow());
        ASSERT_EQ(model.AddThemeFile((folder + "/Files/blue.jtheme").c_str(), false), 1);
    }
    // The application's theme items, "*" after the bold one.
    std::string Themes()
    {
        auto& tree = model.GetTree();
        std::string out;
        for (HTREEITEM child = tree.GetChildItem(FindApplication("a")); child; child = tree.GetNextSiblingItem(child))
            if (tree.GetItemType(child) == kItemThemeFolder)
                for (HTREEITEM theme = tree.GetChildItem(child); theme; theme = tree.GetNextSiblingItem(theme))
                    out += std::string(tree.GetItemText(theme).GetString()) +
                           (tree.GetItemState(theme, TVIS_BOLD) & TVIS_BOLD ? "*" : "") + ";";
        return out;
    }
    CTiADLItem* Adl() { return dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(FindApplication("a"))); }

    ops_project_scene::SceneThemes themes;
};

TEST_F(UndoThemeMarks, ChosenThemeFollowsUndoAndRedo)
{
    // The application starts on the default theme, which has no item.
    const std::string before = Themes();
    ASSERT_EQ(before, "Files::blue.jtheme;");
    model.SetAdlTheme(FindApplication("a"), "Files::blue.jtheme");
    const std::string chosen = Themes();
    ASSERT_EQ(chosen, "Files::blue.jtheme*;");
    ASSERT_EQ(Adl()->Undo(), 1);
    EXPECT_EQ(AttributeOf(Adl()->GetNode(), "themeid"), "default.jtheme");
    EXPECT_EQ(Themes(), before);
    ASSERT_EQ(Adl()->Redo(), 1);
    EXPECT_EQ(AttributeOf(Adl()->GetNode(), "themeid"), "Files::blue.jtheme");
    EXPECT_EQ(Themes(), chosen);
}

// A theme step marks whatever theme the application names by then, in
// either direction; the tree is otherwise left as it was.
TEST_F(UndoThemeMarks, ThemeStepMarksTheNamedTheme)
{
    const std::string before = Themes();
    SetAttributeText(Adl()->GetNode(), "themeid", "Files::blue.jtheme");
    EXPECT_EQ(Themes(), before);  // nothing told the tree yet
    CTiUndoItem themeStep;
    Cy_XString oldTheme("default.jtheme"), newTheme("Files::blue.jtheme");
    ASSERT_EQ(themeStep.Add(static_cast<__qd_act_area>(11), static_cast<__qd_action_basic>(7), oldTheme, newTheme, 0),
              1);
    EXPECT_EQ(model.OnUndoReplayed(Adl(), &themeStep, 0, 0), 0);
    EXPECT_EQ(Themes(), "Files::blue.jtheme*;");
    SetAttributeText(Adl()->GetNode(), "themeid", "default.jtheme");
    EXPECT_EQ(model.OnUndoReplayed(Adl(), &themeStep, 0, 1), 0);
    EXPECT_EQ(Themes(), before);
}

class UndoDatasetViews : public ops_fixture_a::OpsProject {
protected:
    void SetUp() override
    {
        OpsProject::SetUp();
        ASSERT_TRUE(Open());
        ASSERT_TRUE(model.AttachMessageWindow());
    }
    CTiFileItem* Globals() { return dynamic_cast<CTiFileItem*>(model.GetTree().GetItemData(Find(kItemGlobals))); }
};

// Only a step that takes the dataset away tells the view (the message
// carries the dataset's engine object); a second linked view hears nothing.
TEST_F(UndoDatasetViews, DatasetTakenAwayIsToldToTheFirstLinkedView)
{
    TiRecordingWindow first({1505}), second({1505});
    CView firstView(first.Handle()), secondView(second.Handle());
    CTiFileItem* globals = Globals();
    ASSERT_TRUE(globals);
    globals->AddLinkedView(&firstView);
    globals->AddLinkedView(&secondView);

    ASSERT_EQ(model.RemoveObject(Find(kItemDataset, "ds")), 1);
    first.m_log.clear();
    ASSERT_EQ(globals->Undo(), 1);  // the dataset back, with its engine object
    EXPECT_EQ(first.Sequence(), "");
    CTiObject* dataset = model.GetTree().GetItemData(Find(kItemDataset, "ds"));
    ASSERT_TRUE(dataset && dataset->GetObject());
    const auto engineObject = reinterpret_cast<uintptr_t>(dataset->GetObject());

    ASSERT_EQ(globals->Redo(), 1);  // taken away again by the mirror
    ASSERT_EQ(first.Sequence(), "1505");
    EXPECT_EQ(first.m_log[0].wParam, engineObject);
    EXPECT_EQ(first.m_log[0].lParam, 0);
    EXPECT_EQ(second.Sequence(), "");
    EXPECT_FALSE(Find(kItemDataset, "ds"));

    globals->RemoveLinkedView(&secondView);
    globals->RemoveLinkedView(&firstView);
}

} // namespace undo_theme_views_test
