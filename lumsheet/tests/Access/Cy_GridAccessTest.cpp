// What the grid itself answers a screen reader: its bands as children
// (only those with cells), which band lies under a point and where each
// lies, the focus event for the current cell, and the context its
// editor's controls read before their own names.
#include "../Core/GridFixture_p.h"
#include "../Layout/GridLayoutFixture.h"

#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"
#include "lumcore/PlatformLib/Accessibility/Cy_WinAccessible.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using grid_test::GridFrom;
using grid_test::Str;

namespace {

constexpr const char* kCols = "<Columns><Column size=\"40\" band=\"left\"/><Column size=\"50\"/></Columns>";

// A grid of the bands given (each "" for none), laid out 300 x 200 over
// six records: head row 20, body row 24, summary row 30.
Cy_ObjectPtrT<Cy_Grid> BandGrid(const char* head, const char* body, const char* summ, int summaryTop = 0)
{
    const char* rows =
        "<Rows><Row size=\"20\" band=\"head\"/><Row size=\"24\"/><Row size=\"30\" band=\"summ\"/></Rows>";
    std::string bands;
    for (auto [id, cells] : {std::pair{"head", head}, {"body", body}, {"summary", summ}})
        if (*cells)
            bands += std::string("<Band id=\"") + id + "\">" + cells + "</Band>";
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(std::string(R"(<Grid><Formats><Format id="default">)") + kCols + rows +
                                           bands + "</Format></Formats></Grid>");
    grid->m_nSummaryType = grid->m_layoutFlags.m_nSummaryType = summaryTop;
    grid_layout_test::Build(*grid, {rows, kCols, 6});
    return grid;
}

constexpr const char* kTwoCells = R"(<Cell text="A"/><Cell col="1" text="C"/>)";

// Which band an accessible child is: 'h', 'b', 's', or '-' for none.
char BandOf(Cy_Grid& grid, Cy_Accessible* child)
{
    if (!child)
        return '-';
    const char which = child == grid.GetHeadBand()->GetExistingAccessible()   ? 'h'
                       : child == grid.GetBodyBand()->GetExistingAccessible() ? 'b'
                       : child == grid.GetSummBand()->GetExistingAccessible() ? 's'
                                                                              : '?';
    child->Release();
    return which;
}

}  // namespace

TEST(CyGridAccess, ChildrenAreTheBandsWithCells)
{
    const struct {
        const char* what;
        const char *head, *body, *summ;
        const char* children;  // indexes 0, 1, 2, 3
    } cases[] = {
        {"all three", R"(<Cell text="id"/>)", kTwoCells, R"(<Cell text="sum"/>)", "hbs-"},
        {"no head band: the body first", "", kTwoCells, R"(<Cell text="sum"/>)", "bs--"},
        {"head and body", R"(<Cell text="id"/>)", kTwoCells, "", "hb--"},
        {"body alone", "", kTwoCells, "", "b---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Cy_ObjectPtrT<Cy_Grid> grid = BandGrid(c.head, c.body, c.summ);
        std::string children;
        for (int i = 0; i < 4; ++i)
            children += BandOf(*grid, grid->GetAccessibleChild(i));
        EXPECT_EQ(children, c.children);
        EXPECT_EQ(grid->GetAccessibleChildCount(), int(children.find('-')));
        EXPECT_EQ(grid->GetAccessibleChild(-1), nullptr);
    }
}

// Ids stay 1 head, 2 body, 3 summary whichever bands exist; the head area
// takes a summary shown on top.
TEST(CyGridAccess, BandsUnderAPointAndTheirPlaces)
{
    const struct {
        int summaryTop;
        int x, y, child;
    } hits[] = {
        {0, 10, 0, 1},   {0, 299, 19, 1}, {0, 10, 20, 2},  {0, 10, 169, 2}, {0, 10, 170, 3},
        {0, 10, 199, 3}, {0, 10, 200, 0}, {0, 300, 50, 0}, {0, 10, -1, 0},  {1, 10, 20, 1},
        {1, 10, 49, 1},  {1, 10, 50, 2},  {1, 10, 199, 2},
    };
    for (const auto& h : hits) {
        SCOPED_TRACE(std::to_string(h.summaryTop) + " " + std::to_string(h.x) + "," + std::to_string(h.y));
        Cy_ObjectPtrT<Cy_Grid> grid = BandGrid("", kTwoCells, R"(<Cell text="sum"/>)", h.summaryTop);
        EXPECT_EQ(grid->AccessibleHitTest(h.x, h.y), h.child);
    }
    Cy_ObjectPtrT<Cy_Grid> grid = BandGrid(R"(<Cell text="id"/>)", kTwoCells, R"(<Cell text="sum"/>)");
    const struct {
        int child;
        Cy_Rect rect;
    } places[] = {
        {1, Cy_Rect(0, 0, 300, 20)}, {2, Cy_Rect(0, 20, 300, 170)}, {3, Cy_Rect(0, 170, 300, 200)},
        {4, Cy_Rect(0, 0, 0, 0)},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.child);
        Cy_Rect rect(-5, -5, -5, -5);
        EXPECT_EQ(grid->AccessibleLocation(p.child, rect), 0);
        EXPECT_EQ(rect.left, p.rect.left);
        EXPECT_EQ(rect.top, p.rect.top);
        EXPECT_EQ(rect.Width(), p.rect.Width());
        EXPECT_EQ(rect.Height(), p.rect.Height());
    }
}

// Taking the focus tells screen readers about the current cell, through
// the band of its row.
TEST(CyGridAccess, FocusNamesTheCurrentCellsBandChild)
{
    Cy_ObjectPtrT<Cy_Grid> grid = BandGrid(R"(<Cell text="id"/><Cell col="1" text="B"/>)", kTwoCells, "");
    const struct {
        int32_t row, cell;
        char band;
        int child;
    } cases[] = {{2, 1, 'b', 2 * 2 + 1 + 1}, {0, 0, 'b', 1}, {-1, 1, 'h', 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        grid->m_current.m_nRow = c.row;
        grid->m_current.m_nCell = c.cell;
        (void)CyTakeAccessibleEvents();
        grid->focusStatus = CY_STATUS_FOCUSED;
        (void)grid->onchange_focus(nullptr);
        const std::vector<CY_ACCESSIBLE_EVENT> events = CyTakeAccessibleEvents();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].event, 0x8005u);
        Cy_CellBand* band = c.band == 'h' ? grid->GetHeadBand() : grid->GetBodyBand();
        EXPECT_EQ(events[0].accessible, band->GetExistingAccessible());
        EXPECT_EQ(events[0].child, c.child);
        grid->focusStatus = CY_STATUS_UNFOCUSED;
        (void)grid->onchange_focus(nullptr);
    }
}

// The editor's controls read the current cell's row header (the left
// fixed cells) and column header (the head cells over its column), each
// ended by a blank; nothing for a fixed cell or a cell outside the body.
TEST(CyGridAccess, ContextOfTheCurrentCellForTheEditor)
{
    Cy_ObjectPtrT<Cy_Grid> grid =
        BandGrid(R"(<Cell/><Cell col="1" text="B"/>)", R"(<Cell text="A"/><Cell col="1" text="C"/>)",
                 R"(<Cell text="S"/><Cell col="1" text="T"/>)");
    const struct {
        int32_t row, cell;
        const char* name;
    } cases[] = {
        {4, 1, " A  B "}, {0, 1, " A  B "}, {4, 0, ""}, {-1, 1, ""}, {-2, 1, ""}, {-9, 1, ""}, {4, 7, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.cell));
        grid->m_current.m_nRow = c.row;
        grid->m_current.m_nCell = c.cell;
        grid->m_current.m_nPivot = 0;
        EXPECT_EQ(Str(grid->OnRequestParentAccessibleName(nullptr)), c.name);
    }
}
