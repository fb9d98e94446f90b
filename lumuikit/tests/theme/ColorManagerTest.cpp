// The colour roles and conversions: the roles the IDE reads by number,
// replaced and put back; HLStoRGB at the corners of the colour solid; a
// paint-manager colour keeps a custom value over later metrics.
#include "lumuikit/theme/CXTPColorManager.h"

#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

namespace color_manager_test {

// Covers the kit's colour table, its colour arithmetic and the two-layered paint-manager colour,
// one test for each. The table is shared by the whole process: a colour set through one
// CXTPColorManager object is read back through another, through the class itself and through
// XTPColorManager(). The conversion and paint-manager tests work on local values and static
// functions, so they depend on no order.
TEST(ColorManagerKit, RolesAreTheFrameworksAndCanBeReplaced)
{
    CXTPColorManager colors;
    struct Row {
        int index;
        COLORREF expected;
    };
    const Row rows[] = {
        {COLOR_BTNFACE, RGB(240, 240, 240)},  {COLOR_BTNSHADOW, RGB(160, 160, 160)},
        {COLOR_GRAYTEXT, RGB(109, 109, 109)}, {COLOR_BTNTEXT, RGB(0, 0, 0)},
        {19, RGB(0, 0, 0)},                   {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(colors.GetColor(row.index), row.expected) << row.index;
        EXPECT_EQ(colors.GetColor(row.index), ::GetSysColor(row.index)) << "the framework's controls agree";
    }
    // An index just outside the table at either end reads as 0. That is also the value of black,
    // so the result alone does not tell a bad index from a black role.
    EXPECT_EQ(colors.GetColor(-1), 0u);
    EXPECT_EQ(colors.GetColor(CXTPColorManager::kColorCount), 0u);

    colors.SetColor(COLOR_BTNSHADOW, RGB(1, 2, 3));
    colors.SetColor(99, RGB(9, 9, 9));  // ignored
    EXPECT_EQ(colors.GetColor(COLOR_BTNSHADOW), RGB(1, 2, 3));
    EXPECT_EQ(CXTPColorManager::GetColor(COLOR_BTNSHADOW), RGB(1, 2, 3)) << "one table for the process";
    EXPECT_EQ(XTPColorManager()->GetColor(COLOR_BTNSHADOW), RGB(1, 2, 3));
    // This also cleans up: the table outlives the local object, and a replaced shadow colour would
    // show in later tests of the same process.
    colors.RefreshColors();
    EXPECT_EQ(colors.GetColor(COLOR_BTNSHADOW), RGB(160, 160, 160));
    EXPECT_EQ(XTPColorManager(), XTPColorManager());
}

TEST(ColorManagerKit, HueLuminanceSaturationConversions)
{
    struct Row {
        double hue, luminance, saturation;
        COLORREF expected;
    };
    // Hue runs from 0 to 1 around the circle, so a third is green. Half channels round up: hue 0
    // at luminance 0.25 and full saturation gives red 0.5 * 255 = 127.5, stored as 128.
    const Row rows[] = {
        {0.0, 0.5, 1.0, RGB(255, 0, 0)},       {1.0 / 3, 0.5, 1.0, RGB(0, 255, 0)},
        {2.0 / 3, 0.5, 1.0, RGB(0, 0, 255)},   {1.0 / 6, 0.5, 1.0, RGB(255, 255, 0)},
        {0.5, 1.0, 0.7, RGB(255, 255, 255)},   {0.5, 0.0, 0.7, RGB(0, 0, 0)},
        {0.3, 0.5, 0.0, RGB(128, 128, 128)},   {0.0, 0.25, 1.0, RGB(128, 0, 0)},
        {0.0, 0.75, 1.0, RGB(255, 128, 128)},  {-0.5, 2.0, 0.5, RGB(255, 255, 255)},  // clamped
    };
    for (const Row& row : rows)
        EXPECT_EQ(CXTPColorManager::HLStoRGB(row.hue, row.luminance, row.saturation), row.expected)
            << row.hue << " " << row.luminance << " " << row.saturation;

    // Back and forth through the IDE's palette.
    for (COLORREF clr : {RGB(255, 126, 0), RGB(35, 31, 32), RGB(88, 88, 91), RGB(251, 176, 63)}) {
        // The two functions order their arguments differently: RGBtoHSL hands back saturation
        // before luminance, HLStoRGB takes luminance first.
        double h = 0, s = 0, l = 0;
        CXTPColorManager::RGBtoHSL(clr, h, s, l);
        EXPECT_EQ(CXTPColorManager::HLStoRGB(h, l, s), clr);
    }
    EXPECT_EQ(CXTPColorManager::BlendColors(RGB(0, 0, 0), RGB(200, 100, 50), 50), RGB(100, 50, 25));
}

TEST(ColorManagerKit, PaintManagerColorKeepsACustomValue)
{
    CXTPPaintManagerColor colour;
    EXPECT_TRUE(colour.IsDefaultValue());
    colour = RGB(1, 2, 3);
    EXPECT_EQ(COLORREF(colour), RGB(1, 2, 3));
    // From here a plain assignment changes only the standard colour underneath. SetDefaultValue
    // then uncovers the latest one, (4, 5, 6), and not the (1, 2, 3) that was in force before.
    colour.SetCustomValue(RGB(9, 8, 7));
    colour = RGB(4, 5, 6);  // later metrics
    EXPECT_EQ(COLORREF(colour), RGB(9, 8, 7));
    EXPECT_EQ(colour.GetStandardColor(), RGB(4, 5, 6));
    colour.SetDefaultValue();
    EXPECT_EQ(COLORREF(colour), RGB(4, 5, 6));
}

}  // namespace color_manager_test
