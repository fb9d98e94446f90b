// The archive tree's ticks: groups and parents following their children,
// cut items left alone by bulk changes, and each archive keeping its own
// files across switches.
#include "lumide/archive/model/ArchiveTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace archive_tree_test {

using namespace lumide::archive;

// app.jadl
//   Styles: a.css, b.css
// Lib (a file service)
//   forms: a.jfdl, b.jfdl, x.png (outside the application folder: cut)
struct Fixture {
    Fixture()
    {
        tree.SetApplicationFolder("/p/app");
        app = tree.AddItem(-1, 21, "app", "/p/app/app.jadl");
        styles = tree.AddItem(app, kKindStyles, "Styles", "");
        styleA = tree.AddItem(styles, kKindStyle, "a.css", "/p/app/css/a.css");
        styleB = tree.AddItem(styles, kKindStyle, "b.css", "/p/app/css/b.css");
        lib = tree.AddItem(-1, kKindService, "Lib", "");
        forms = tree.AddItem(lib, kKindFolder, "forms", "");
        formA = tree.AddItem(forms, kKindFile, "a.jfdl", "/p/app/forms/a.jfdl");
        formB = tree.AddItem(forms, kKindFile, "b.jfdl", "/p/app/forms/b.jfdl");
        outside = tree.AddItem(forms, kKindFile, "x.png", "/ext/x.png");
        tree.AddArchive();
    }
    ArchiveTree tree;
    int app, styles, styleA, styleB, lib, forms, formA, formB, outside;
};

TEST(ArchiveTreeSuite, ArchivesAreNamedAddedAndDeleted)
{
    Fixture f;
    ASSERT_EQ(f.tree.Archives().size(), 1u);
    EXPECT_EQ(f.tree.Archives()[0].name, "Archive00");
    EXPECT_FALSE(f.tree.CanDelete());
    EXPECT_FALSE(f.tree.DeleteFocusedArchive());
    EXPECT_EQ(f.tree.AddArchive(), 1);
    EXPECT_EQ(f.tree.Archives()[1].name, "Archive01");
    EXPECT_TRUE(f.tree.CanDelete());
    f.tree.Archives()[1].name = "Main";
    f.tree.AddArchive();
    EXPECT_EQ(f.tree.Archives()[2].name, "Archive01");
    EXPECT_TRUE(f.tree.DeleteFocusedArchive());
    EXPECT_EQ(f.tree.Focused(), 1);
    EXPECT_EQ(f.tree.Archives().size(), 2u);
}

TEST(ArchiveTreeSuite, StylesTickTheirGroupAndTheApplication)
{
    Fixture f;
    f.tree.ClickStateIcon(f.styleA);
    EXPECT_EQ(f.tree.Item(f.styles).check, Check::Partly);
    // The application follows only once the whole group is ticked.
    EXPECT_EQ(f.tree.Item(f.app).check, Check::Unticked);
    f.tree.ClickStateIcon(f.styleB);
    EXPECT_EQ(f.tree.Item(f.styles).check, Check::Ticked);
    EXPECT_EQ(f.tree.Item(f.app).check, Check::Ticked);
    f.tree.ClickStateIcon(f.styleA);
    EXPECT_EQ(f.tree.Item(f.styleA).check, Check::Unticked);
    EXPECT_EQ(f.tree.Item(f.styles).check, Check::Partly);
    EXPECT_EQ(f.tree.Item(f.app).check, Check::Ticked);
    EXPECT_EQ(f.tree.Archives()[0].files, (std::vector<std::string>{"/p/app/app.jadl", "/p/app/css/b.css"}));
}

TEST(ArchiveTreeSuite, CutItemsKeepTheirTickThroughBulkChanges)
{
    Fixture f;
    EXPECT_TRUE(f.tree.Item(f.outside).cut);
    EXPECT_FALSE(f.tree.Item(f.formA).cut);
    EXPECT_FALSE(f.tree.Item(f.forms).cut);
    f.tree.SetAll(true);
    EXPECT_EQ(f.tree.Item(f.outside).check, Check::Unticked);
    EXPECT_EQ(f.tree.Item(f.formB).check, Check::Ticked);
    f.tree.SetAll(false);
    f.tree.ClickStateIcon(f.forms);
    EXPECT_EQ(f.tree.Item(f.outside).check, Check::Unticked);
    f.tree.ClickStateIcon(f.outside);
    EXPECT_EQ(f.tree.Item(f.outside).check, Check::Ticked);
    f.tree.SetAll(false);
    EXPECT_EQ(f.tree.Item(f.outside).check, Check::Ticked);
    f.tree.AddArchive();
    EXPECT_EQ(f.tree.Item(f.outside).check, Check::Ticked);
    f.tree.ShowArchive(0);
    EXPECT_EQ(f.tree.Item(f.outside).check, Check::Ticked);
    EXPECT_EQ(f.tree.Archives()[0].files, (std::vector<std::string>{"/ext/x.png"}));
}

TEST(ArchiveTreeSuite, AClickOnAPartlyTickedFolderTicksItsUncutChildren)
{
    Fixture f;
    f.tree.ClickStateIcon(f.formA);
    ASSERT_EQ(f.tree.Item(f.forms).check, Check::Partly);
    f.tree.ClickStateIcon(f.forms);
    EXPECT_EQ(f.tree.Item(f.forms).check, Check::Ticked);
    EXPECT_EQ(f.tree.Item(f.formB).check, Check::Ticked);
    EXPECT_EQ(f.tree.Item(f.outside).check, Check::Unticked);
    f.tree.ClickStateIcon(f.forms);
    EXPECT_EQ(f.tree.Item(f.formA).check, Check::Unticked);
    EXPECT_EQ(f.tree.Item(f.lib).check, Check::Unticked);
}

TEST(ArchiveTreeSuite, EachArchiveShowsItsOwnTicks)
{
    Fixture f;
    f.tree.ClickStateIcon(f.formA);
    f.tree.AddArchive();
    EXPECT_EQ(f.tree.Item(f.formA).check, Check::Unticked);
    f.tree.ClickStateIcon(f.formB);
    f.tree.ClickStateIcon(f.styleA);
    f.tree.ShowArchive(0);
    EXPECT_EQ(f.tree.Item(f.formA).check, Check::Ticked);
    EXPECT_EQ(f.tree.Item(f.formB).check, Check::Unticked);
    EXPECT_EQ(f.tree.Item(f.styleA).check, Check::Unticked);
    EXPECT_EQ(f.tree.Item(f.forms).check, Check::Partly);
    f.tree.ShowArchive(1);
    EXPECT_EQ(f.tree.Archives()[1].files, (std::vector<std::string>{"/p/app/css/a.css", "/p/app/forms/b.jfdl"}));
    EXPECT_EQ(f.tree.Item(f.formB).check, Check::Ticked);
    EXPECT_EQ(f.tree.Item(f.formA).check, Check::Unticked);
}

TEST(ArchiveTreeSuite, SpaceTicksOrUnticksTheWholeSelection)
{
    Fixture f;
    // The tree toggled the caret (last) item before the model sees it.
    f.tree.ClickStateIcon(f.formA);
    f.tree.SpaceOnSelection({f.formA, f.formB});
    EXPECT_EQ(f.tree.Item(f.formB).check, Check::Unticked);
    EXPECT_EQ(f.tree.Item(f.formA).check, Check::Unticked);
    f.tree.SpaceOnSelection({f.styleA, f.formB});
    EXPECT_EQ(f.tree.Item(f.styleA).check, Check::Ticked);
    EXPECT_EQ(f.tree.Item(f.formB).check, Check::Ticked);
}

TEST(ArchiveTreeSuite, NothingIsTickedWithoutAFocusedArchive)
{
    Fixture f;
    f.tree.ShowArchive(-1);
    EXPECT_FALSE(f.tree.ClickStateIcon(f.formA));
    EXPECT_EQ(f.tree.Item(f.formA).check, Check::Unticked);
}

}  // namespace archive_tree_test
