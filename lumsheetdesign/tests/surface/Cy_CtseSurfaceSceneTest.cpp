// The surface as the grid contents dialog shows it, after a merge and
// after a paste, against the reference pictures; the suite runs once more
// on the GTK back end under xvfb-run, against the same pictures.
#include "lumsheetdesign/surface/Cy_CtseFormBase.h"

#include "CtseSurfaceScene_p.h"

#include <gtest/gtest.h>

namespace ctse_surface_scene_test {

using ctse_scene::CtseSurfaceScene;
using design_grid_test::Fixture;
using D = Cy_DesignGrid;

class CtseSurfaceScenes : public CtseSurfaceScene {
protected:
    void SetUp() override
    {
        CtseSurfaceScene::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(InitSurface(300, 180), 1);
        PlaceGrid(Fixture("two_formats.xml"), "f1", 280, 160);
    }
};

TEST_F(CtseSurfaceScenes, AfterAMerge)
{
    // Body rows 0-1, real columns 0-1: one cell of two by two.
    const Cy_Variant merged =
        Call(&D::method_mergeCell, {Cy_Variant(2), Text("body"), Cy_Variant(0), Cy_Variant(1), Cy_Variant(1),
                                    Cy_Variant(2)});
    EXPECT_GE(merged.ToInt32(), 0);
    const Cy_Cell* cell = grid->GetRealCell(0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetRowSpan(), 2);
    EXPECT_EQ(cell->GetColSpan(), 2);
    CompareWith("ctse-after-merge");
}

TEST_F(CtseSurfaceScenes, AfterAPaste)
{
    // The first body row (real row 1) copied and pasted after the last
    // (its size entry at head count + body count - 1).
    (void)Call(&D::method_copyRow, {Cy_Variant(1), Cy_Variant(1)});
    EXPECT_EQ(Call(&D::method_pasteRow, {Cy_Variant(2)}).ToInt32(), 1);
    EXPECT_EQ(grid->GetRealRows()->CountBody(), 3);
    CompareWith("ctse-after-paste");
}

}  // namespace ctse_surface_scene_test
