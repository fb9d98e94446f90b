// The drawing values: pen dash patterns, the setters' answers (the brush's
// colour and style answer the new value, everything else the old one), the
// gradient's peg order and its middle colour.
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Gradient.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_HatchPattern.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<int32_t> Dashes(const Cy_Pen& pen)
{
    return std::vector<int32_t>(pen.GetDashPattern(), pen.GetDashPattern() + pen.GetDashCount());
}

constexpr uint32_t kBlack = 0xff000000u;

} // namespace

TEST(Cy_PenTest, Defaults)
{
    const Cy_Pen pen;
    EXPECT_EQ(pen.GetColor().GetValue(), kBlack);
    EXPECT_EQ(pen.GetWidth(), 1);
    EXPECT_EQ(pen.GetStyle(), CY_PS_SOLID);
    EXPECT_EQ(pen.GetJoin(), vg_bevel_join);
    EXPECT_EQ(pen.GetCap(), vg_butt_cap);
    EXPECT_EQ(pen.GetAntiAliasing(), 1);
    EXPECT_EQ(pen.GetMiterJoinLimit(), 1);
    EXPECT_EQ(Dashes(pen), (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(pen.GetDashTotal(), 2);
}

TEST(Cy_PenTest, DashPatternFollowsStyleAndWidth)
{
    struct Case {
        _Cy_PenStyle style;
        int width;
        std::vector<int32_t> dashes;
        int total;
    };
    const Case cases[] = {
        {CY_PS_SOLID, 2, {2, 2}, 4},
        {CY_PS_DASH, 2, {8, 8}, 16},
        {CY_PS_DASHDOT, 3, {6, 3, 12, 3}, 24},
        {CY_PS_DASHDOTDOT, 2, {6, 2, 2, 2, 2, 2, 2, 2}, 20},  // the total is the sum of the entries
        {CY_PS_DOT, 5, {5, 5}, 10},
        {CY_PS_NULL, 4, {4, 4}, 8},
        {CY_PS_CUSTOM, 4, {4, 4}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        Cy_Pen pen;
        EXPECT_EQ(pen.SetWidth(c.width), 1);
        EXPECT_EQ(pen.SetStyle(c.style), CY_PS_SOLID);
        EXPECT_EQ(Dashes(pen), c.dashes);
        EXPECT_EQ(pen.GetDashTotal(), c.total);

        // The style given to the constructor builds the same pattern at width 1.
        Cy_Pen built(Cy_Colorref::FromValue(0xff102030u), c.style);
        EXPECT_EQ(built.GetDashCount(), int(c.dashes.size()));
        EXPECT_EQ(built.GetDashTotal(), c.total / c.width);
        // A copy carries the pattern without rebuilding it.
        Cy_Pen copy(pen);
        EXPECT_EQ(Dashes(copy), c.dashes);
    }
}

// A width read from a style text may be anything: the lengths stop at the
// integer range instead of wrapping.
TEST(Cy_PenTest, HugeWidthsSaturateThePattern)
{
    Cy_Pen pen;
    pen.SetWidth(1 << 30);
    pen.SetStyle(CY_PS_DASH);
    EXPECT_EQ(Dashes(pen), (std::vector<int32_t>{INT32_MAX, INT32_MAX}));
    EXPECT_EQ(pen.GetDashTotal(), INT32_MAX);
    pen.SetStyle(CY_PS_DOT);
    EXPECT_EQ(Dashes(pen), (std::vector<int32_t>{1 << 30, 1 << 30}));
    EXPECT_EQ(pen.GetDashTotal(), INT32_MAX);
}

TEST(Cy_PenTest, SettersAnswerThePreviousValue)
{
    Cy_Pen pen(Cy_Colorref::FromValue(0xff112233u));
    EXPECT_EQ(pen.SetColor(Cy_Colorref::FromValue(0x80445566u)).GetValue(), 0xff112233u);
    EXPECT_EQ(pen.GetColor().GetValue(), 0x80445566u);
    pen.SetStyle(CY_PS_DASH);
    EXPECT_EQ(pen.SetJoin(vg_round_join), vg_bevel_join);
    EXPECT_EQ(pen.SetCap(vg_round_cap), vg_butt_cap);
    EXPECT_EQ(pen.SetAntiAliasing(0), 1);
    EXPECT_EQ(pen.SetMiterJoinLimit(4), 1);
    EXPECT_EQ(pen.GetMiterJoinLimit(), 4);
    // Joins and caps leave the dash pattern alone.
    EXPECT_EQ(Dashes(pen), (std::vector<int32_t>{4, 4}));
}

TEST(Cy_BrushTest, ColorAndStyleAnswerTheNewValue)
{
    Cy_Brush brush;
    EXPECT_EQ(brush.GetColor().GetValue(), kBlack);
    EXPECT_EQ(brush.GetStyle(), CY_BS_SOLID);
    EXPECT_EQ(brush.GetAntiAliasing(), 1);
    EXPECT_EQ(brush.GetGradient(), nullptr);
    EXPECT_EQ(brush.GetHatchPattern(), nullptr);

    EXPECT_EQ(brush.SetColor(Cy_Colorref::FromValue(0xff00ff00u)).GetValue(), 0xff00ff00u);
    EXPECT_EQ(brush.SetStyle(CY_BS_GRADIENT), CY_BS_GRADIENT);
    EXPECT_EQ(brush.SetAntiAliasing(0), 1);

    Cy_Gradient gradient;
    Cy_HatchPattern hatch;
    brush.SetGradient(&gradient);
    brush.SetHatchPattern(&hatch);
    const Cy_Brush copy(brush);
    EXPECT_EQ(copy.GetGradient(), &gradient);
    EXPECT_EQ(copy.GetHatchPattern(), &hatch);
    EXPECT_EQ(copy.GetStyle(), CY_BS_GRADIENT);
    EXPECT_EQ(copy.GetAntiAliasing(), 0);
    EXPECT_EQ(Cy_Brush(Cy_Colorref::FromValue(0x40aabbccu)).GetColor().GetValue(), 0x40aabbccu);
}

TEST(Cy_HatchPatternTest, SettersAnswerThePreviousValue)
{
    Cy_HatchPattern hatch;
    EXPECT_EQ(hatch.GetColor().GetValue(), kBlack);
    EXPECT_EQ(hatch.SetColor(Cy_Colorref::FromValue(0xffffffffu)).GetValue(), kBlack);
    const _Cy_HatchStyle first = hatch.SetStyle(_Cy_HatchStyle(5));
    EXPECT_EQ(hatch.SetStyle(_Cy_HatchStyle(7)), _Cy_HatchStyle(5));
    EXPECT_EQ(first, CY_HS_FIRST);
    unsigned char bits[128] = {};
    EXPECT_EQ(hatch.SetCustomPattern(bits), nullptr);
    EXPECT_EQ(hatch.SetCustomPattern(nullptr), bits);
}

TEST(Cy_GradientTest, ConstructorsAndSetters)
{
    Cy_Gradient g;
    EXPECT_EQ(g.GetStartPoint(), Cy_Point(0, 0));
    EXPECT_EQ(g.GetStartColor().GetValue(), kBlack);
    EXPECT_EQ(g.GetEndColor().GetValue(), kBlack);
    EXPECT_EQ(g.GetType(), CY_GT_LINEAR);
    EXPECT_EQ(g.GetMode(), CY_GM_DEFAULT);

    Cy_Gradient h(Cy_Point(1, 2), Cy_Point(3, 4), Cy_Colorref::FromValue(0xff0000ffu),
                  Cy_Colorref::FromValue(0xffff0000u));
    EXPECT_EQ(h.SetStartPoint(Cy_Point(5, 6)), Cy_Point(1, 2));
    EXPECT_EQ(h.SetEndPoint(Cy_Point(7, 8)), Cy_Point(3, 4));
    EXPECT_EQ(h.SetStartColor(Cy_Colorref::FromValue(0)).GetValue(), 0xff0000ffu);
    EXPECT_EQ(h.SetEndColor(Cy_Colorref::FromValue(0)).GetValue(), 0xffff0000u);
    EXPECT_EQ(h.SetType(CY_GT_RADIAL), CY_GT_LINEAR);
    EXPECT_EQ(h.SetMode(_Cy_GradientMode(3)), CY_GM_DEFAULT);
    EXPECT_EQ(h.GetMode(), _Cy_GradientMode(3));
}

TEST(Cy_GradientTest, PegsStaySortedEqualPositionsInAddingOrder)
{
    const Cy_Colorref red = Cy_Colorref::FromValue(0xffff0000u);
    const Cy_Colorref green = Cy_Colorref::FromValue(0xff00ff00u);
    const Cy_Colorref blue = Cy_Colorref::FromValue(0xff0000ffu);
    Cy_Gradient g;
    EXPECT_EQ(g.AddPeg(0.3f, red), 0);
    EXPECT_EQ(g.AddPeg(0.7f, blue), 1);
    EXPECT_EQ(g.AddPeg(0.3f, green), 1);
    EXPECT_EQ(g.AddPeg(0.1f, blue), 0);
    ASSERT_EQ(g.GetPegCount(), 4);
    EXPECT_EQ(g.GetPeg(1)->color, red);
    EXPECT_EQ(g.GetPeg(2)->color, green);
    EXPECT_EQ(g.GetPeg(4), nullptr);
    EXPECT_EQ(g.GetPeg(-1), nullptr);

    EXPECT_EQ(g.DelPeg(0.5f), 0);
    EXPECT_EQ(g.GetPegCount(), 4);
    EXPECT_EQ(g.DelPeg(0.3f), 1);  // the first at 0.3, the red one
    EXPECT_EQ(g.GetPeg(1)->color, green);
    EXPECT_EQ(g.DeleteAllPeg(), 3);
    EXPECT_EQ(g.GetPegCount(), 0);
    EXPECT_EQ(g.DeleteAllPeg(), 0);
}

TEST(Cy_GradientTest, MidColor)
{
    struct Peg {
        float position;
        uint32_t color;
    };
    struct Case {
        const char* name;
        uint32_t start, end;
        std::vector<Peg> pegs;
        uint32_t expected;
    };
    const Case cases[] = {
        {"no pegs, truncated average", 0xff000000u, 0xffffffffu, {}, 0xff7f7f7fu},
        {"no pegs, every byte", 0x10204080u, 0x30406001u, {}, 0x20305040u},
        {"peg exactly at the middle", 0xff000000u, 0xffffffffu, {{0.5f, 0xff123456u}}, 0xff123456u},
        {"start stands in for the lower stop", 0xff000000u, 0xffffffffu, {{0.9f, 0xff909090u}}, 0xff505050u},
        {"between two pegs", 0, 0, {{0.25f, 0xff000000u}, {0.75f, 0xffc8c8c8u}}, 0xff646464u},
        {"lower peg to end colour", 0, 0xff0000ffu, {{0.0f, 0xff000000u}}, 0xff000080u},
        {"upper peg beyond 1", 0, 0, {{0.2f, 0xff000000u}, {1.5f, 0xff00ff00u}}, 0xff00ff00u},
        {"lower peg before 0", 0, 0xffffffffu, {{-0.5f, 0xff112233u}}, 0xff112233u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cy_Gradient g(Cy_Point(), Cy_Point(10, 0), Cy_Colorref::FromValue(c.start), Cy_Colorref::FromValue(c.end));
        for (const Peg& p : c.pegs)
            g.AddPeg(p.position, Cy_Colorref::FromValue(p.color));
        EXPECT_EQ(g.GetMidColor().GetValue(), c.expected);
    }
}
