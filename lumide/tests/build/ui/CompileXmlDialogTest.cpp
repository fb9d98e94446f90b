// The compiled-XML path dialog headless: only given pairs with both texts
// are shown, an added file's target is its path relative to the type
// definition made absolute against the base, Delete clears the selected
// cells, and OK gives back the edited and the added pairs (Cancel leaves
// the given ones as they were).
#include "HeadlessDialogs.h"

#include "lumide/build/ui/CDlgCompileXmlPath.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

namespace lumide::build::test {
namespace {

class CompileXmlDialogTest : public HeadlessDialogTest {
protected:
    void SetUp() override
    {
        HeadlessDialogTest::SetUp();
        dialog.targetBase = "/out/compiled";
        dialog.typeDefinition = "/prj/td.xml";
        dialog.pairs = given;
    }
    static std::vector<std::string> Row(CTiReportControl& report, int row)
    {
        CString item, target;
        report.GetCellData(row, 0, item);
        report.GetCellData(row, 1, target);
        return {item.ToUtf8(), target.ToUtf8()};
    }

    const PathPairs given = {{"/prj/a.xml", "/out/compiled/a.xml"}, {"/prj/b.xml", ""}, {"/prj/c.xml", "/out/c.xml"}};
    CDlgCompileXmlPath dialog;
};

TEST_F(CompileXmlDialogTest, EditedAndAddedPairs)
{
    plat::headless::AnswerFileDialog({u"/prj/sub/extra.xml"});
    plat::headless::ScriptWhenBlocked([&] {
        CTiReportControl* report = dialog.Report();
        ASSERT_NE(report, nullptr);
        ASSERT_EQ(report->GetRowCount(), 2);
        EXPECT_EQ(Row(*report, 0), (std::vector<std::string>{"/prj/a.xml", "/out/compiled/a.xml"}));
        EXPECT_EQ(Row(*report, 1), (std::vector<std::string>{"/prj/c.xml", "/out/c.xml"}));
        const HWND window = dialog.GetSafeHwnd();
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(kCompileXmlAdd, BN_CLICKED), 0);
        ASSERT_EQ(report->GetRowCount(), 3);
        EXPECT_EQ(Row(*report, 2), (std::vector<std::string>{"/prj/sub/extra.xml", "/out/compiled/sub/extra.xml"}));
        // Delete on the selected cells of the second row.
        report->SetSelectedRowItems(1, FALSE);
        ::PostMessageW(report->GetSafeHwnd(), WM_KEYDOWN, VK_DELETE, 0);
    });
    plat::headless::ScriptWhenBlocked([&] {
        EXPECT_EQ(Row(*dialog.Report(), 1), (std::vector<std::string>{"", ""}));
        ::PostMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const std::vector<plat::headless::FileDialogShown> shown = plat::headless::FileDialogsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(CString(shown[0].title.c_str()).ToUtf8(), "Choose a additional XML file");
    // The pair not shown stays; the rows edit the pairs they show.
    const PathPairs edited = {{"/prj/a.xml", "/out/compiled/a.xml"}, {"/prj/b.xml", ""}, {"", ""}};
    EXPECT_EQ(dialog.pairs, edited);
    EXPECT_EQ(dialog.added, (PathPairs{{"/prj/sub/extra.xml", "/out/compiled/sub/extra.xml"}}));
}

TEST_F(CompileXmlDialogTest, CancelLeavesThePairs)
{
    plat::headless::ScriptWhenBlocked([&] {
        dialog.AddFile("/prj/more.xml");
        ::PostMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.pairs, given);
    EXPECT_TRUE(dialog.added.empty());
}

TEST(CompileXmlTargetTest, RelativeToTheTypeDefinitionThenAgainstTheBase)
{
    EXPECT_EQ(AddedXmlTarget("/prj/sub/x.xml", "/prj/td.xml", "/out"), "/out/sub/x.xml");
    EXPECT_EQ(AddedXmlTarget("/other/y.xml", "/prj/td.xml", "/out/a"), "/out/other/y.xml");
}

}  // namespace
}  // namespace lumide::build::test
