// The grid contents editor end to end, as the IDE's dialog drives it: its
// host window holds the surface with a design grid; clicks select an
// area, and the dialog's calls load a document, add a format, insert a
// row with an undo record, merge the selected area, copy and paste a row,
// delete a column and undo that through the record. The real contents
// then equal a fixture byte for byte and xmllint accepts them, the host
// heard exactly the expected messages, and the surface shows the picture
// kept. The run is repeated on the GTK back end under xvfb-run with the
// clicks as real X input through xdotool: the same messages.
#include "lumsheetdesign/surface/Cy_CtseFormBase.h"

#include "CtseSurfaceScene_p.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace ctse_end_to_end_test {

using ctse_scene::CtseSurfaceScene;
using design_grid_test::Fixture;
using D = Cy_DesignGrid;

// xmllint's verdict on the text as a whole document: its exit status, -1
// when it could not run.
int XmlLint(const std::string& text)
{
    const std::string path = ::testing::TempDir() + "ctse_end_to_end_" + std::to_string(getpid()) + ".xml";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    std::vector<std::string> args = {"xmllint", "--noout", "--nonet", path};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    const bool ran = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 &&
                     waitpid(pid, &status, 0) == pid && WIFEXITED(status);
    unlink(path.c_str());
    return ran ? WEXITSTATUS(status) : -1;
}

class CtseEndToEnd : public CtseSurfaceScene {
protected:
    void SetUp() override
    {
        CtseSurfaceScene::SetUp();
        if (!IsSkipped() && OnX() && !HaveXInput())
            GTEST_SKIP() << "needs xdotool on the display";
    }
};

TEST_F(CtseEndToEnd, TheDialogsCallsReachTheRealContentsAndTheHost)
{
    ASSERT_EQ(InitSurface(320, 200), 1);
    PlaceGrid("", "", 300, 180);
    Cy_DesignCellInfo record;
    record.Init(grid.Get());
    const int32_t handle = grid->RegisterCellInfo(&record);
    ASSERT_GT(handle, 0);

    (void)Call(&D::method_setDesignContents, {Text(Fixture("two_formats.xml").c_str()), Text("f1")});
    EXPECT_EQ(design_grid_test::Str(Call(&D::method_appendFormat, {Text("new")}).ToString()), "format_copy");
    // An empty body row 1 (real row 2).
    (void)Call(&D::method_insertRow, {Text("body"), Cy_Variant(1), Cy_Variant(handle)});
    ASSERT_EQ(grid->GetRealRows()->CountBody(), 3);

    // The user selects body row 0, real columns 0-1, by a click and a
    // Shift-click; the dialog merges the selection.
    host->log.clear();
    ClickAt(CellCentre(0, 0, 1));
    ClickAt(CellCentre(0, 0, 2), true);
    (void)Call(&D::method_mergeCell, {});
    const Cy_Cell* merged = grid->GetRealCell(0, 0);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->GetColSpan(), 2);

    // The merged row copied and pasted after the last body row; column 1
    // deleted and brought back through the record.
    (void)Call(&D::method_copyRow, {Cy_Variant(1), Cy_Variant(1)});
    EXPECT_EQ(Call(&D::method_pasteRow, {Cy_Variant(3)}).ToInt32(), 1);
    const std::string beforeDelete = design_grid_test::Str(grid->getRealContents());
    (void)Call(&D::method_deleteCol, {Cy_Variant(2), Cy_Variant(handle)});
    EXPECT_NE(design_grid_test::Str(grid->getRealContents()), beforeDelete);
    (void)Call(&D::method_insertCol, {Cy_Variant(2), Cy_Variant(handle)});
    const std::string real = design_grid_test::Str(Call(&D::method_getRealContents, {}).ToString());
    EXPECT_EQ(real, beforeDelete);
    design_grid_test::ExpectFixture("ctse_end_to_end.xml", real);
    EXPECT_EQ(XmlLint(real), 0);

    // A right click on the merged cell ends the session.
    ClickAt(CellCentre(0, 0, 1), false, 3);
    EXPECT_EQ(host->Sequence(), "2127 2025 2027 2127 2025 2027 2127 2026");
    for (const ctse_scene::Received& entry : host->log)
        EXPECT_EQ(entry.about, "Cy_DesignGrid") << entry.message;
    CompareWith("ctse-end-to-end");
    EXPECT_EQ(grid->UnregisterCellInfo(handle), 1);
}

}  // namespace ctse_end_to_end_test
