// The Form Design pages: the minimums of the numbers, the ruler's
// dependants kept when it is switched off, the hidden border kept, the
// layout tab styles, and the project's position units read and written.
#include "lumide/options/pages/model/OptDesignPages.h"
#include "tests/options/pages/PagesScene.h"

#include <gtest/gtest.h>

namespace design_pages_test {

using namespace lumide::optpages;
using pages_scene::PagesTest;

using DesignPagesTest = PagesTest;

// One typed text goes into four number fields at once, and SaveOptions turns it into numbers. Undo
// depth, width and height have a minimum of 1 and the grid size a minimum of 2, so the "1" row
// passes unchanged for the first three and is raised to 2 for the grid.
TEST_F(DesignPagesTest, NumbersAreRaisedToTheirMinimums)
{
    struct Row {
        const char* typed;
        int undo, width, grid;
    };
    // Empty text must end at the same minimums as "0", and "9" shows that a number above them is
    // kept as typed.
    const Row rows[] = {{"0", 1, 1, 2}, {"", 1, 1, 2}, {"1", 1, 1, 2}, {"9", 9, 9, 9}};
    for (const Row& row : rows) {
        OptDesignPage page(m_site);
        page.Load();
        page.undoMax = page.defaultWidth = page.defaultHeight = page.gridSize = row.typed;
        page.SaveOptions();
        const COptDesignGeneral& design = m_site.items.designGeneral;
        EXPECT_EQ(row.undo, design.undomax) << row.typed;
        EXPECT_EQ(row.width, design.defaultwidth) << row.typed;
        EXPECT_EQ(row.width, design.defaultheight) << row.typed;
        EXPECT_EQ(row.grid, design.gridsize) << row.typed;
    }
}

TEST_F(DesignPagesTest, SwitchesDisableButKeepTheirDependants)
{
    OptDesignPage page(m_site);
    page.Load();
    EXPECT_EQ("1024", page.undoMax);
    EXPECT_TRUE(page.rulerDependantsEnabled);
    // The clicks may change the enabled flags but not the values behind them, so guideLines and
    // mousePos stay true here and are stored as 1 beside a ruler of 0.
    page.ClickRuler(false);
    page.ClickDots(false);
    EXPECT_FALSE(page.rulerDependantsEnabled);
    EXPECT_FALSE(page.gridSizeEnabled);
    EXPECT_TRUE(page.guideLines);
    EXPECT_TRUE(page.mousePos);
    page.SaveOptions();
    const COptDesignGeneral& design = m_site.items.designGeneral;
    EXPECT_EQ(0, design.ruler);
    EXPECT_EQ(1, design.guidelines);
    EXPECT_EQ(1, design.mousepos);
    EXPECT_EQ(0, design.dots);
}

TEST_F(DesignPagesTest, LayoutStylesAndTheHiddenBorder)
{
    for (int border : {0, 1})
        for (int style : {0, 1, 2, 3}) {
            // Both options are set before Load, because the page takes its tab style from them
            // there.
            m_site.items.layoutManager.layoutstyle = style;
            m_site.items.layoutManager.border = border;
            OptLayoutPage page(m_site);
            page.Load();
            EXPECT_EQ(style, page.tabStyle);
            // 3 - style pairs 0 with 3 and 1 with 2, so the new style differs from the loaded one
            // in each pass and a save that wrote nothing would fail.
            page.tabStyle = 3 - style;
            page.SaveOptions();
            EXPECT_EQ(3 - style, m_site.items.layoutManager.layoutstyle);
            // The border has to survive the save at 0 as well as at 1, which a fixed value written
            // by the page could not pass.
            EXPECT_EQ(border, m_site.items.layoutManager.border);
        }
}

TEST_F(DesignPagesTest, PasteChecksRoundTrip)
{
    OptPasteSpecialPage page(m_site);
    page.Load();
    for (bool check : page.checks)
        EXPECT_TRUE(check);
    // The checks start on, so this pattern turns off the first, third and fifth. Alternating
    // values also reveal two neighbouring options stored in swapped places.
    page.checks = {false, true, false, true, false, true};
    page.SaveOptions();
    const COptPasteSpecial& paste = m_site.items.pasteSpecial;
    EXPECT_EQ((std::vector<int>{0, 1, 0, 1, 0, 1}),
              (std::vector<int>{paste.pasteoptionnormal, paste.pasteoptionstyle, paste.pasteoptionuser,
                                paste.pasteoptionevent, paste.pasteoptionbinditem, paste.pasteoptioninitvalue}));
}

TEST_F(DesignPagesTest, PositionUnitsWithoutOptionsShowTheDefaultsAndAreWrittenWhole)
{
    OpenProject();
    OptPositionUnitPage page(m_site);
    page.Load();
    using P = OptPositionUnitPage;
    // The units stand in the order left, top, width, height, right, bottom. Horizontal ones
    // default to percent and vertical ones to pixels.
    EXPECT_EQ((std::array<int, 6>{P::kPercent, P::kPixels, P::kPercent, P::kPixels, P::kPercent, P::kPixels}),
              page.units);
    // Nothing was changed on the page, yet the save returns 1 and writes the six attributes out.
    EXPECT_EQ(1, page.SaveOptions());
    EXPECT_NE(std::string::npos,
              EnvironmentText().find("<Options left=\"%\" top=\"px\" width=\"%\" height=\"px\" right=\"%\" "
                                     "bottom=\"px\"/>"))
        << EnvironmentText();
}

TEST_F(DesignPagesTest, UnitTextsOtherThanPercentReadAsPixels)
{
    // Left and width default to percent, so "PX" and "pt" really switch them to pixels, while "%"
    // switches top from its pixel default to percent.
    OpenProject("<Options left=\"PX\" top=\"%\" width=\"pt\" height=\"\" right=\"%\"/>");
    OptPositionUnitPage page(m_site);
    page.Load();
    using P = OptPositionUnitPage;
    // An empty or missing text keeps the flag (top, height and bottom px).
    EXPECT_EQ((std::array<int, 6>{P::kPixels, P::kPercent, P::kPixels, P::kPixels, P::kPercent, P::kPixels}),
              page.units);
}

}  // namespace design_pages_test
