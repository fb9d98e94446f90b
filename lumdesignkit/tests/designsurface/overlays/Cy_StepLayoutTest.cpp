// The step view on the surface of "abc.jfdl" (640 x 480 window): which
// step is hot and pressed, where the separators, the form-size guide lines
// and the hot step's frame are drawn, and how the rulers shift them.
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "tests/designsurface/TiAbcSurface.h"
#include "tests/designsurface/TiPaintBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Cy_StepLayoutTest {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kRed = 0xFFFF0000u;

// A back buffer cleared to opaque white.
struct Buffer : TiPaintBuffer {
    Buffer(int w, int h) : TiPaintBuffer(w, h, 255) {}
    // The columns holding a pixel of the colour on row y.
    std::vector<int> ColumnsOf(uint32_t colour, int y) const
    {
        std::vector<int> out;
        for (int x = 0; x < width; ++x)
            if (At(x, y) == colour)
                out.push_back(x);
        return out;
    }
    bool Blank() const { return Drawn() == Cy_Rect(); }
};

struct StepTest : TiAbcSurface {
    Cy_StepLayout* steps = nullptr;
    void SetUp() override
    {
        TiAbcSurface::SetUp();
        steps = surface->GetStepLayoutPtr();
        ASSERT_NE(steps, nullptr);
        steps->SetStepSize(100, 80);
        steps->SetStepCount(3);
    }
    void Move(int x)
    {
        steps->OnMouseMove(Cy_Point(x, 50));
    }
    void Paint(Buffer& buffer) { steps->DrawBack(*buffer.painter); }
};

TEST_F(StepTest, OneStepDrawsNothingAndStaysOnStepZero)
{
    steps->SetStepCount(1);
    Move(180);
    EXPECT_EQ(steps->GetHotStep(), 0);
    Buffer buffer(640, 480);
    Paint(buffer);
    EXPECT_TRUE(buffer.Blank());
}

TEST_F(StepTest, TheHotStepIsStrictOnItsLeftEdge)
{
    // Ruler shown: step i spans (25 + 100 i, 125 + 100 i).
    Move(50);
    EXPECT_EQ(steps->GetHotStep(), 0);
    Move(125);  // step 1's left edge
    EXPECT_EQ(steps->GetHotStep(), 0);
    Move(126);
    EXPECT_EQ(steps->GetHotStep(), 1);
    Move(400);  // past every step: the hot step stays
    EXPECT_EQ(steps->GetHotStep(), 1);
    // Left of the ruler allowance nothing is hot, also with the rulers
    // hidden.
    surface->ShowRuler(0);
    steps->SetScrollPos(0, 0);
    Move(12);
    EXPECT_EQ(steps->GetHotStep(), 1);
    Move(16);
    EXPECT_EQ(steps->GetHotStep(), 0);
}

TEST_F(StepTest, ARightPressWhileTheLeftIsHeldKeepsThePressedStep)
{
    Move(150);
    Cy_Point at(150, 50);
    steps->OnLButtonDown(at);
    EXPECT_EQ(steps->GetPressedStep(), 1);
    EXPECT_EQ(steps->GetActiveStep(), 1);
    Move(250);
    EXPECT_EQ(steps->GetHotStep(), 2);
    steps->OnRButtonDown(at);
    EXPECT_EQ(steps->GetPressedStep(), 1);
    EXPECT_EQ(steps->GetActiveStep(), 1);
    steps->OnLButtonUp(at);
    EXPECT_EQ(steps->GetActiveStep(), 2);
    steps->OnRButtonDown(at);
    EXPECT_EQ(steps->GetPressedStep(), 2);
    EXPECT_EQ(steps->IsButtonDown(), 0);
}

TEST_F(StepTest, SeparatorsAndGuideLinesShiftWithTheRuler)
{
    surface->ShowStep_Edit(0);
    steps->SetGuideLines(1);
    struct Row {
        int ruler;
        int start;
    };
    for (const Row row : {Row{1, 25}, Row{0, 10}}) {
        SCOPED_TRACE(row.ruler);
        surface->ShowRuler(row.ruler);
        Buffer buffer(640, 480);
        Paint(buffer);
        // Dash-dot separators at every step's right edge, the last one's too:
        // some pixel of each column between top and bottom is blue.
        for (int i = 1; i <= 3; ++i) {
            const int x = row.start + 100 * i;
            int blue = 0, white = 0;
            for (int y = row.start; y < row.start + 80; ++y)
                (buffer.At(x, y) == kBlue ? blue : white) += 1;
            EXPECT_GT(blue, 20) << i;
            EXPECT_GT(white, 0) << i;  // dashed, not solid
            if (i > 1)  // the first lies on the red size guide
                EXPECT_EQ(buffer.At(x, row.start + 82), kWhite) << i;
        }
        // The size guide lines at the form's right and bottom edges, red.
        const int gx = row.start + 100, gy = row.start + 80;
        int red = 0;
        for (int y = 0; y < 480; ++y)
            red += buffer.At(gx, y) == kRed;
        EXPECT_GT(red, 100);
        EXPECT_FALSE(buffer.ColumnsOf(kRed, gy).empty());
        EXPECT_EQ(buffer.At(gx - 1, 300), kWhite);
    }
}

TEST_F(StepTest, TheSeparatorPatternIsThePaintersDashDot)
{
    surface->ShowStep_Edit(0);
    Buffer buffer(640, 480);
    Paint(buffer);
    Buffer reference(640, 480);
    reference.painter->DrawLine(Cy_Pen(Cy_Colorref(0, 0, 255, 255), CY_PS_DASHDOT), 125, 25, 125, 105);
    for (int y = 0; y < 480; ++y)
        ASSERT_EQ(buffer.At(125, y), reference.At(125, y)) << y;
}

TEST_F(StepTest, SeparatorsOverTheRulerAreLeftOut)
{
    surface->ShowStep_Edit(0);
    steps->SetScrollPos(0, 110);  // step 1's right edge at x 15
    Buffer buffer(640, 480);
    Paint(buffer);
    int at15 = 0, at115 = 0;
    for (int y = 0; y < 480; ++y) {
        at15 += buffer.At(15, y) == kBlue;
        at115 += buffer.At(115, y) == kBlue;
    }
    EXPECT_EQ(at15, 0);
    EXPECT_GT(at115, 0);
}

TEST_F(StepTest, TheHotStepsFrameNeedsTheStepEditSwitch)
{
    Move(150);  // step 1: m = 125, h = 25, W 100, H 80
    Buffer framed(640, 480);
    Paint(framed);
    // The frame's vertical bars 4 pixels outside the step, 8 wide, black
    // at alpha 100 over white.
    const uint32_t shade = framed.At(121, 60);
    EXPECT_NE(shade, kWhite);
    EXPECT_EQ(framed.At(229, 60), shade);
    EXPECT_EQ(framed.At(170, 21), shade);
    EXPECT_EQ(framed.At(170, 109), shade);
    EXPECT_EQ(framed.At(170, 60), kWhite);
    EXPECT_EQ(framed.At(21, 60), kWhite);  // step 0 has none

    surface->ShowStep_Edit(0);
    Buffer bare(640, 480);
    Paint(bare);
    EXPECT_EQ(bare.At(121, 60), kWhite);
}

}  // namespace Cy_StepLayoutTest
