// The grid overlay's painting, byte for byte against the painter's own
// drawing of the same rectangles: the grey design area and the white
// form, the pixel grid (none once the zoomed unit is below 2), the percent
// grid's steps and recorded positions, steps side by side, and the form
// rectangle's hit test.
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "tests/designsurface/TiAbcSurface.h"
#include "tests/designsurface/TiPaintBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Cy_GridLayoutTest {

constexpr uint32_t kWhite = 0xFFFFFFFFu, kBlackPixel = 0xFF000000u, kGrey = 0xFFE1E1E1u;

// Cleared to (9, 9, 9): no colour the grid paints.
struct Buffer : TiPaintBuffer {
    Buffer(int w, int h) : TiPaintBuffer(w, h, 9) {}
};

std::vector<int> List(const Cy_ObjectPtrT<Cy_IntArrayObject>& list)
{
    std::vector<int> out;
    for (int i = 0; list && i < list->GetCount(); ++i)
        out.push_back(list->GetAt(i));
    return out;
}

std::vector<int> Steps(int from, int to, int step)
{
    std::vector<int> out;
    for (int v = from; v <= to; v += step)
        out.push_back(v);
    return out;
}

// The abc form (0, 0, 400, 300) with the rulers shown: zero (25, 25).
struct GridScene : TiAbcSurface {
    Cy_GridLayout* grid = nullptr;
    void SetUp() override
    {
        TiAbcSurface::SetUp();
        grid = surface->GetGridLayoutPtr();
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->GetFormRect(), Cy_Rect(0, 0, 400, 300));
    }
    // The design area and the white form as the painter draws them.
    void Expected(Buffer& buffer, Cy_Point origin, const Cy_Rect& form)
    {
        buffer.painter->FillRectangle(Cy_Brush(Cy_Colorref(225, 225, 225)),
                                      Cy_Rect(origin.x, origin.y, origin.x + 12760, origin.y + 12760));
        buffer.painter->FillRectangle(Cy_Brush(Cy_Colorref(255, 255, 255)), form);
    }
};

TEST_F(GridScene, DesignAreaAndFormByteForByte)
{
    surface->ShowGrid(0);
    for (const int scroll : {0, 10}) {
        surface->SetScrollPos(0, scroll, 0);
        surface->SetScrollPos(1, scroll, 0);
        Buffer drawn(640, 480), expected(640, 480);
        grid->DrawBack(*drawn.painter);
        const Cy_Point origin(25 - scroll, 25 - scroll);
        Expected(expected, origin, Cy_Rect(origin.x, origin.y, origin.x + 400, origin.y + 300));
        EXPECT_TRUE(drawn.Same(expected)) << scroll;
        EXPECT_EQ(drawn.At(origin.x - 1, origin.y - 1), 0xFF090909u);
        EXPECT_EQ(drawn.At(origin.x + 400, origin.y), kGrey);
        EXPECT_EQ(drawn.At(origin.x, origin.y), kWhite);
    }
}

TEST_F(GridScene, PixelGridIsThePaintersDotGrid)
{
    Buffer drawn(640, 480), expected(640, 480);
    grid->DrawBack(*drawn.painter);
    const Cy_Rect form(25, 25, 425, 325);
    Expected(expected, Cy_Point(25, 25), form);
    expected.painter->DrawDotGrid(Cy_Pen(Cy_Colorref(0, 0, 0)), form, 8, 8);
    EXPECT_TRUE(drawn.Same(expected));
    EXPECT_GT(drawn.Count(kBlackPixel, form), 0);

    // Half size with a unit of 2 or 3: the dots would touch, none is drawn.
    surface->SetZoom(50);
    for (const unsigned unit : {2u, 3u}) {
        surface->SetGridUnit(unit, unit);
        Buffer small(640, 480);
        grid->DrawBack(*small.painter);
        EXPECT_EQ(small.Count(kBlackPixel, Cy_Rect(25, 25, 225, 175)), 0) << unit;
        EXPECT_EQ(small.Count(kWhite, Cy_Rect(25, 25, 225, 175)), 200 * 150) << unit;
    }
}

TEST_F(GridScene, PercentGridStepsAndPositions)
{
    grid->SetMatrixStyle(CYPIDMEASURE_PERCENT);
    struct Row {
        int width;
        int step;  // window pixels between dots
    } const rows[] = {{1000, 10}, {300, 15}};
    for (const Row& row : rows) {
        grid->SetFormRect(Cy_Rect(0, 0, row.width, 200));
        Buffer drawn(1100, 300);
        grid->DrawBack(*drawn.painter);
        // Columns of row 1 from edge to edge; the rows likewise.
        EXPECT_EQ(List(grid->GetMatrixInfo(0)), Steps(0, row.width, row.step)) << row.width;
        // 200 pixels high: 5 % rows (10 pixels), the first step of at least 5.
        const int rowStep = 10;
        EXPECT_EQ(List(grid->GetMatrixInfo(1)), Steps(0, 200, rowStep)) << row.width;
        // A dot at the first inner crossing, none on the form's edges.
        EXPECT_EQ(drawn.At(25 + row.step, 25 + rowStep), kBlackPixel) << row.width;
        EXPECT_EQ(drawn.Count(kBlackPixel, Cy_Rect(25, 25, 26, 225)), 0);
        EXPECT_EQ(drawn.Count(kBlackPixel, Cy_Rect(25, 25, 25 + row.width, 26)), 0);
    }

    // Hiding the grid keeps the lists; a form under 10 pixels has no dots
    // and empties them.
    const std::vector<int> kept = List(grid->GetMatrixInfo(0));
    surface->ShowGrid(0);
    Buffer hidden(1100, 300);
    grid->DrawBack(*hidden.painter);
    EXPECT_EQ(List(grid->GetMatrixInfo(0)), kept);
    surface->ShowGrid(1);
    grid->SetFormRect(Cy_Rect(0, 0, 9, 200));
    Buffer narrow(1100, 300);
    grid->DrawBack(*narrow.painter);
    EXPECT_TRUE(List(grid->GetMatrixInfo(0)).empty());
    EXPECT_TRUE(List(grid->GetMatrixInfo(1)).empty());
    EXPECT_EQ(narrow.Count(kBlackPixel, Cy_Rect(25, 25, 34, 225)), 0);

    // A style that is neither pixels nor percent: the form, no dots.
    grid->SetFormRect(Cy_Rect(0, 0, 400, 300));
    grid->SetMatrixStyle(_CYPIDMEASURETYPE(5));
    Buffer other(640, 480);
    grid->DrawBack(*other.painter);
    EXPECT_EQ(other.Count(kWhite, Cy_Rect(25, 25, 425, 325)), 400 * 300);
}

TEST_F(GridScene, ThreeStepsSideBySide)
{
    grid->SetFormRect(Cy_Rect(0, 0, 200, 100));
    grid->SetStepCount(3);
    Buffer drawn(700, 200);
    grid->DrawBack(*drawn.painter);
    for (int s = 0; s < 3; ++s) {
        const Cy_Rect step(25 + 200 * s, 25, 225 + 200 * s, 125);
        EXPECT_GT(drawn.Count(kBlackPixel, step), 0) << s;
        EXPECT_EQ(drawn.Count(kWhite, step) + drawn.Count(kBlackPixel, step), 200 * 100) << s;
    }
    EXPECT_EQ(drawn.At(626, 30), kGrey);
    grid->SetMatrixStyle(CYPIDMEASURE_PERCENT);
    Buffer percent(700, 200);
    grid->DrawBack(*percent.painter);
    // 5 % steps on both axes (10 and 5 pixels): 21 columns and 21 rows
    // per step.
    EXPECT_EQ(grid->GetMatrixInfo(0)->GetCount(), 3 * 21);
    EXPECT_EQ(grid->GetMatrixInfo(1)->GetCount(), 3 * 21);
    EXPECT_EQ(List(grid->GetMatrixInfo(0)).back(), 600);
}

TEST_F(GridScene, ValidPosOnTheFormRectangle)
{
    struct Row {
        Cy_Point point;
        int inside;
    } const rows[] = {{{0, 0}, 1}, {{399, 299}, 1}, {{400, 10}, 0}, {{10, 300}, 0}, {{-1, 10}, 0}, {{10, -1}, 0}};
    for (Row row : rows)
        EXPECT_EQ(grid->ValidPosOn(row.point), row.inside) << row.point.x << "," << row.point.y;
}

}  // namespace Cy_GridLayoutTest
