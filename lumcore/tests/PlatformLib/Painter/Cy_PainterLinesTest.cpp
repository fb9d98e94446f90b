// The painter's points and lines: which rows and columns the axis lines
// take for each side and cap, the half-pixel centres of free lines, dashed
// pens, and the pens that draw nothing.
#include "Cy_PainterDrawFixture.h"

namespace {

using PainterLines = Cy_PainterDrawTest;

TEST_F(PainterLines, AxisLinesGrowToTheirSide)
{
    enum Side { kTop, kBottom, kLeft, kRight };
    struct Row {
        const char* name;
        Side side;
        int width;
        vg_line_cap_e cap;
        int a, b, c;  // x1, y, x2 or x, y1, y2
        Cy_Rect covered;
    };
    const Row rows[] = {
        {"HT width 3 rows 8-10", kTop, 3, vg_butt_cap, 2, 10, 5, Cy_Rect(2, 8, 6, 11)},
        {"HB width 3 rows 10-12, ends swapped", kBottom, 3, vg_butt_cap, 5, 10, 2, Cy_Rect(2, 10, 6, 13)},
        {"VL width 3 columns 8-10", kLeft, 3, vg_butt_cap, 10, 2, 5, Cy_Rect(8, 2, 11, 6)},
        {"VR width 3 columns 10-12", kRight, 3, vg_butt_cap, 10, 5, 2, Cy_Rect(10, 2, 13, 6)},
        {"HT width 1 on its row", kTop, 1, vg_butt_cap, 2, 10, 5, Cy_Rect(2, 10, 6, 11)},
        {"HB width 1 on its row", kBottom, 1, vg_butt_cap, 2, 10, 5, Cy_Rect(2, 10, 6, 11)},
        {"VL width 1 on its column", kLeft, 1, vg_butt_cap, 10, 2, 5, Cy_Rect(10, 2, 11, 6)},
        {"VR width 1 on its column", kRight, 1, vg_butt_cap, 10, 2, 5, Cy_Rect(10, 2, 11, 6)},
        {"square cap, even width: one more pixel each end", kBottom, 2, vg_square_cap, 2, 10, 5,
         Cy_Rect(1, 10, 7, 12)},
        {"square cap on a column", kRight, 2, vg_square_cap, 10, 2, 5, Cy_Rect(10, 1, 12, 7)},
    };
    for (const Row& row : rows) {
        Clear();
        const Cy_Pen pen = WhitePen(row.width, vg_miter_join, row.cap);
        switch (row.side) {
        case kTop: painter->DrawLineHT(pen, row.a, row.b, row.c); break;
        case kBottom: painter->DrawLineHB(pen, row.a, row.b, row.c); break;
        case kLeft: painter->DrawLineVL(pen, row.a, row.b, row.c); break;
        case kRight: painter->DrawLineVR(pen, row.a, row.b, row.c); break;
        }
        EXPECT_TRUE(ExactlyFrame(row.covered, Cy_Rect())) << row.name;
    }
}

TEST_F(PainterLines, FreeLinesRunBetweenPixelCentres)
{
    // From the centre of pixel 2 to the centre of pixel 8 with flat caps:
    // the end pixels are half covered.
    painter->DrawLine(WhitePen(1), Cy_Point(2, 10), Cy_Point(8, 10));
    EXPECT_EQ(Picture(1, 9, 10, 12), (std::vector<std::string>{".........", ".+#####+.", "........."}));
    EXPECT_EQ(Level(2, 10), Level(8, 10));
}

TEST_F(PainterLines, DashedAxisLinesStrokeTheShiftedCentreLine)
{
    Cy_Pen pen = WhitePen(3);
    pen.SetStyle(CY_PS_DASH);
    painter->DrawLineHT(pen, 2, 10, 35);
    // Centre line on row 9: the stroke takes rows 8 to 10 only.
    const Cy_Rect drawn = Drawn();
    EXPECT_EQ(drawn.top, 8);
    EXPECT_EQ(drawn.bottom, 11);
    EXPECT_GE(drawn.left, 2);
    EXPECT_LE(drawn.right, 36);
    int gaps = 0;
    for (int x = 3; x < 35; ++x)
        gaps += At(x, 9) == kBlack;
    EXPECT_GT(gaps, 0);
}

TEST_F(PainterLines, PointsAreDiscsOnTheGridPoint)
{
    // Width 1: radius 1 about the corner shared by pixels (9..10, 9..10).
    painter->DrawPoint(WhitePen(1), 10, 10);
    EXPECT_EQ(Drawn(), Cy_Rect(9, 9, 11, 11));
    for (const auto& [x, y] : {std::pair{9, 9}, {10, 9}, {9, 10}, {10, 10}})
        EXPECT_GT(Level(x, y), 128) << x << "," << y;
}

TEST_F(PainterLines, PensThatDrawNothingAndTheGridThatIgnoresThem)
{
    Cy_Pen none = WhitePen(3);
    none.SetStyle(CY_PS_NULL);
    Cy_Pen clear = WhitePen(3);
    clear.SetColor(Cy_Colorref(255, 255, 255, 0));
    Cy_Pen thin = WhitePen(0);
    for (const Cy_Pen* pen : {&none, &clear, &thin}) {
        painter->DrawLine(*pen, 1, 1, 30, 30);
        painter->DrawLineHT(*pen, 2, 10, 20);
        painter->DrawLineVR(*pen, 2, 10, 20);
        painter->DrawPoint(*pen, 20, 20);
    }
    EXPECT_TRUE(Untouched());

    painter->DrawDotGrid(none, Cy_Rect(0, 0, 20, 20), 4, 4);
    EXPECT_FALSE(Untouched());
}

}  // namespace
