// The start of an area selection across changes of the format: a Shift
// move spans from the start cell the grid finds again by its position, so
// that a merge, a split or new formats (which free the old cells) leave
// nothing stale behind.
#include "../Core/GridCursorFixture_p.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int32_t Call(Cy_Grid& g, const char* name, const std::vector<Cy_Variant>& args)
{
    Cy_Variant result;
    return g.CallMethod(Cy_XString(name), args.data(), static_cast<int>(args.size()), result);
}

}  // namespace

TEST(CyGridAreaStart, ShiftSpansFromTheStartAfterTheCellsWereRemade)
{
    using V = Cy_Variant;
    const struct {
        const char* what;
        std::vector<Cy_Variant> args;  // of mergeContentsCell, or formats for none
    } cases[] = {
        {"a merge", {V(Cy_XString("body")), V(0), V(1), V(0), V(2), V(0), V(false)}},
        {"new formats", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Cy_ObjectPtrT<Cy_NormalDataset> rows = grid_cursor_test::Rows(4);
        Cy_ObjectPtrT<grid_cursor_test::CursorGrid> grid = grid_cursor_test::LaidOut(rows.Get());
        Cy_Grid& g = *grid;
        ASSERT_EQ(g.SetProperty(Cy_XString("selecttype"), Cy_Variant(Cy_XString("area"))), 0);
        ASSERT_EQ(g.ChangeSelect(0, 1, 0, 0, 0, Cy_Grid::kNoRow), 1);
        if (c.args.empty()) {
            const std::string formats = grid_cursor_test::kFormat;
            const std::string inner = formats.substr(6, formats.size() - 13);  // <Formats>..</Formats>
            ASSERT_EQ(g.SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString(inner.c_str()))), 0);
        } else {
            ASSERT_EQ(Call(g, "mergeContentsCell", c.args), 0);
        }
        // Shift to row 2: the area runs from the start row to it.
        (void)g.ChangeSelect(0, 2, 0, 1, 0, Cy_Grid::kNoRow);
        ASSERT_FALSE(g.m_areas.empty());
        EXPECT_EQ(g.m_areas.back().startRow, g.RowToDispKey(1));
        EXPECT_EQ(g.m_areas.back().endRow, g.RowToDispKey(2));
    }
}
