// Where the painter's rectangle frames lie against their rectangle, the
// bevel corners of the default join, frames that fill, and the pens that
// draw nothing.
#include "Cy_PainterDrawFixture.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"

namespace {

using PainterRects = Cy_PainterDrawTest;

TEST_F(PainterRects, FramesLieAcrossInsideOrOutsideTheEdges)
{
    enum Form { kAcross, kInset, kOutset };
    struct Row {
        const char* name;
        Form form;
        int width;
        Cy_Rect outer, inner;
    };
    const Cy_Rect r(10, 10, 20, 20);
    // A frame laid across the edge puts half its width outside, rounded down, and the rest inside:
    // width 3 on 10 to 20 goes out by 1 to 9 and in by 2 to 12, while width 1 goes out by 0. The
    // last row has an empty inner rectangle, since two sides of 5 use up all 10 pixels and leave
    // no hole.
    const Row rows[] = {
        {"across width 1 stays inside", kAcross, 1, r, Cy_Rect(11, 11, 19, 19)},
        {"across width 2 one out one in", kAcross, 2, Cy_Rect(9, 9, 21, 21), Cy_Rect(11, 11, 19, 19)},
        {"across width 3 one out two in", kAcross, 3, Cy_Rect(9, 9, 21, 21), Cy_Rect(12, 12, 18, 18)},
        {"inset width 3", kInset, 3, r, Cy_Rect(13, 13, 17, 17)},
        {"outset width 2", kOutset, 2, Cy_Rect(8, 8, 22, 22), r},
        {"inset half the side fills", kInset, 5, r, Cy_Rect()},
    };
    for (const Row& row : rows) {
        Clear();
        const Cy_Pen pen = WhitePen(row.width);
        switch (row.form) {
        case kAcross: painter->DrawRectangle(pen, r); break;
        case kInset: painter->DrawRectangleInset(pen, r); break;
        case kOutset: painter->DrawRectangleOutset(pen, r); break;
        }
        EXPECT_TRUE(ExactlyFrame(row.outer, row.inner)) << row.name;
    }
}

TEST_F(PainterRects, SizeFormsNormaliseNegativeSizes)
{
    // Starting at 20 with size -10 covers the same pixels as 10 to 20, so the inset frame of width
    // 1 leaves 11 to 19 open.
    painter->DrawRectangleInset(WhitePen(1), 20, 20, -10, -10);
    EXPECT_TRUE(ExactlyFrame(Cy_Rect(10, 10, 20, 20), Cy_Rect(11, 11, 19, 19)));
    Clear();
    painter->DrawRectangleOutset(WhitePen(1), 10, 10, 10, 10);
    EXPECT_TRUE(ExactlyFrame(Cy_Rect(9, 9, 21, 21), Cy_Rect(10, 10, 20, 20)));
}

TEST_F(PainterRects, DefaultBevelJoinShavesTheCorners)
{
    // Built directly, not through WhitePen, so that the join under test is the one the constructor
    // sets.
    Cy_Pen pen(Cy_Colorref(255, 255, 255));  // width 1, join 2 (bevel)
    ASSERT_EQ(pen.GetJoin(), vg_bevel_join);
    painter->DrawRectangle(pen, Cy_Rect(10, 10, 20, 20));
    // Right and bottom are exclusive, so the corner pixels lie at 10 and 19. The bevel cuts a
    // triangle with legs of half a pixel from each, an eighth of its area, and the 7/8 left gives
    // 224 of 256.
    for (const auto& [x, y] : {std::pair{10, 10}, {19, 10}, {10, 19}, {19, 19}})
        EXPECT_EQ(At(x, y), Grey(224)) << x << "," << y;
    EXPECT_EQ(At(11, 10), kWhite);
    EXPECT_EQ(At(10, 18), kWhite);
    EXPECT_EQ(At(11, 11), kBlack);
}

TEST_F(PainterRects, PensThatDrawNothing)
{
    Cy_Pen none = WhitePen(2);
    none.SetStyle(CY_PS_NULL);
    Cy_Pen clear = WhitePen(2);
    clear.SetColor(Cy_Colorref(255, 255, 255, 0));
    Cy_Pen thin = WhitePen(0);
    // The buffer is not cleared between these nine calls, so one check at the end covers them all;
    // a failure there does not say which pen drew.
    for (const Cy_Pen* pen : {&none, &clear, &thin}) {
        painter->DrawRectangle(*pen, Cy_Rect(10, 10, 20, 20));
        painter->DrawRectangleInset(*pen, 5, 5, 20, 20);
        painter->DrawRectangleOutset(*pen, Cy_Rect(10, 10, 20, 20));
    }
    EXPECT_TRUE(Untouched());
}

// The frame drawn from a colour and a width is the one a solid mitred pen
// of them draws, under a translucent colour, widths that fill the box and
// a moved matrix too; a clear colour or no width draws nothing.
TEST_F(PainterRects, ColourFramesMatchTheSolidPen)
{
    struct Row {
        const char* name;
        Cy_Colorref colour;
        int width;
        Cy_Rect rect;
        bool shifted;
    };
    const Row rows[] = {
        {"width 1", Cy_Colorref(255, 255, 255), 1, Cy_Rect(10, 10, 20, 20), false},
        {"width 3", Cy_Colorref(255, 255, 255), 3, Cy_Rect(4, 6, 30, 21), false},
        {"half the side fills", Cy_Colorref(255, 255, 255), 5, Cy_Rect(10, 10, 20, 20), false},
        {"translucent", Cy_Colorref(200, 100, 50, 128), 2, Cy_Rect(3, 3, 33, 12), false},
        {"past the target", Cy_Colorref(255, 255, 255), 2, Cy_Rect(-5, 30, 45, 50), false},
        {"moved", Cy_Colorref(255, 255, 255), 1, Cy_Rect(10, 10, 20, 20), true},
        {"negative width", Cy_Colorref(255, 255, 255), -2, Cy_Rect(10, 10, 20, 20), false},
    };
    Cy_Transform shift;
    shift.SetTranslate(5, 3);
    for (const Row& row : rows) {
        std::vector<uint32_t> byPen;
        // The pen pass has to come first because it fills byPen. The other way round std::equal
        // would walk an empty range and succeed without comparing anything.
        for (const bool withPen : {true, false}) {
            Clear();
            if (row.shifted)
                painter->BeginTransform(&shift);
            if (withPen) {
                Cy_Pen pen(row.colour);
                // A new pen has width 1 and a bevel join, so both are set to match the width and
                // square corners of the colour form.
                pen.SetWidth(row.width);
                pen.SetJoin(vg_miter_join);
                painter->DrawRectangleInset(pen, row.rect);
            } else {
                painter->FrameRectangleInset(row.colour, row.width, row.rect);
            }
            if (row.shifted)
                painter->EndTransform();
            const uint32_t* pixels = painter->GetWindowImageBitmap().GetPixels();
            if (withPen)
                byPen.assign(pixels, pixels + kSide * kSide);
            else
                EXPECT_TRUE(std::equal(byPen.begin(), byPen.end(), pixels)) << row.name;
        }
    }
    Clear();
    painter->FrameRectangleInset(Cy_Colorref(255, 255, 255, 0), 2, Cy_Rect(10, 10, 20, 20));
    painter->FrameRectangleInset(Cy_Colorref(255, 255, 255), 0, Cy_Rect(10, 10, 20, 20));
    EXPECT_TRUE(Untouched());
}

TEST_F(PainterRects, DashedPensLeaveGapsOnTheFrame)
{
    Cy_Pen pen = WhitePen(1);
    pen.SetStyle(CY_PS_DASH);
    painter->DrawRectangleInset(pen, Cy_Rect(2, 2, 38, 38));
    // The gaps do not shrink the drawn bounds: the dashes still reach all four sides.
    EXPECT_EQ(Drawn(), Cy_Rect(2, 2, 38, 38));
    int lit = 0, dark = 0;
    // Walks the top row from 2 to 37. No dash length is fixed; both lit and dark pixels must turn
    // up.
    for (int x = 2; x < 38; ++x)
        (At(x, 2) == kBlack ? dark : lit) += 1;
    EXPECT_GT(lit, 0);
    EXPECT_GT(dark, 0);
    EXPECT_EQ(At(20, 20), kBlack);
}

TEST_F(PainterRects, FramesFollowTheMatrix)
{
    Cy_Transform shift;
    shift.SetTranslate(5, 3);
    painter->BeginTransform(&shift);
    painter->DrawRectangleInset(WhitePen(1), Cy_Rect(10, 10, 20, 20));
    painter->EndTransform();
    // The translation adds 5 to x and 3 to y for both edges of the frame: left 10 becomes 15 and
    // top 10 becomes 13.
    EXPECT_TRUE(ExactlyFrame(Cy_Rect(15, 13, 25, 23), Cy_Rect(16, 14, 24, 22)));
}

}  // namespace
