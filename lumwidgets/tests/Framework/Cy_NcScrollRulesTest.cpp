// The non-client scroll rules on plain numbers: the bar and corner layout
// for each scroll type against a content of known size, the wheel's
// positions and notices at and between the ends, and the gates and locks of
// touch drags and kinetic releases.
#include "lumwidgets/Framework/Cy_NcScrollRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// A content of a fixed size: a direction needs its bar when the content is
// larger than the client across it. Every question is logged.
struct Content {
    int32_t width;
    int32_t height;
    std::vector<std::string> asked;

    Cy_NcFitCheck Horizontal()
    {
        return [this](const Cy_Rect& c) {
            asked.push_back("H" + std::to_string(c.Width()) + "x" + std::to_string(c.Height()));
            return width > c.Width() ? 1 : 0;
        };
    }
    Cy_NcFitCheck Vertical()
    {
        return [this](const Cy_Rect& c) {
            asked.push_back("V" + std::to_string(c.Width()) + "x" + std::to_string(c.Height()));
            return height > c.Height() ? 1 : 0;
        };
    }
};

TEST(NcScrollRules, BarsAndCornerFollowTheScrollTypeAndTheContent)
{
    const Cy_Rect none;
    struct Case {
        const char* label;
        uint32_t flags;
        Cy_Rect client;
        int32_t contentWidth, contentHeight;
        Cy_Rect horizontal, vertical, corner;  // none: not shown
    };
    const Case cases[] = {
        // Only the height overflows; the vertical bar leaves 83 wide,
        // narrower than the content: the horizontal bar comes too.
        {"autoboth, tall and 100 wide", 3, {0, 0, 100, 100}, 100, 200, {0, 83, 83, 100}, {83, 0, 100, 83},
         {83, 83, 100, 100}},
        // The same with content that still fits the narrowed client.
        {"autoboth, tall and 80 wide", 3, {0, 0, 100, 100}, 80, 200, none, {83, 0, 100, 100}, none},
        {"autoboth, wide and 80 high", 3, {0, 0, 100, 100}, 300, 80, {0, 83, 100, 100}, none, none},
        // The horizontal bar leaves 83 high: now the height overflows too.
        {"autoboth, wide and 90 high", 3, {0, 0, 100, 100}, 300, 90, {0, 83, 83, 100}, {83, 0, 100, 83},
         {83, 83, 100, 100}},
        {"autoboth, fits", 3, {0, 0, 100, 100}, 100, 100, none, none, none},
        {"fixedboth, fits", 12, {10, 20, 110, 70}, 1, 1, {10, 53, 93, 70}, {93, 20, 110, 53}, {93, 53, 110, 70}},
        {"fixedvert", 4, {0, 0, 100, 100}, 1, 1, none, {83, 0, 100, 100}, none},
        // Narrower than the bar: no vertical bar even when it is fixed.
        {"fixedvert, 10 wide", 4, {0, 0, 10, 100}, 1, 1, none, none, none},
        {"autoboth, 12 high: the horizontal bar does not fit", 3, {0, 0, 100, 12}, 300, 300, none,
         {83, 0, 100, 12}, none},
        // alwaysvert: the fixed vertical bar narrows the client before the
        // horizontal need is asked.
        {"alwaysvert, 90 wide", 6, {0, 0, 100, 100}, 90, 1, {0, 83, 83, 100}, {83, 0, 100, 83},
         {83, 83, 100, 100}},
        {"alwayshorz, tall", 9, {0, 0, 100, 100}, 1, 90, {0, 83, 83, 100}, {83, 0, 100, 83}, {83, 83, 100, 100}},
    };
    for (const Case& c : cases) {
        Content content{c.contentWidth, c.contentHeight, {}};
        const Cy_NcBarLayout layout =
            CyLayoutNcBars(c.client, c.flags, 17, 17, content.Horizontal(), content.Vertical());
        EXPECT_EQ(layout.horizontalShown, !c.horizontal.IsEmpty()) << c.label;
        EXPECT_EQ(layout.verticalShown, !c.vertical.IsEmpty()) << c.label;
        EXPECT_EQ(layout.cornerShown, !c.corner.IsEmpty()) << c.label;
        if (layout.horizontalShown) {
            EXPECT_EQ(layout.horizontal, c.horizontal) << c.label;
        }
        if (layout.verticalShown) {
            EXPECT_EQ(layout.vertical, c.vertical) << c.label;
        }
        EXPECT_EQ(layout.corner, c.corner) << c.label;
    }
}

TEST(NcScrollRules, AutobothAsksTheHorizontalNeedAgainAfterTheVerticalBarNarrows)
{
    Content content{90, 200, {}};
    const Cy_NcBarLayout layout =
        CyLayoutNcBars(Cy_Rect(0, 0, 100, 100), 3, 17, 17, content.Horizontal(), content.Vertical());
    // Horizontal first (fits in 100), vertical (overflows), the horizontal
    // range refreshed for 83, asked once more for 83 (now overflows), then
    // the final answers for the client both bars leave.
    const std::vector<std::string> expected = {"H100x100", "V100x100", "H83x100", "H83x100", "H83x83", "V83x83"};
    EXPECT_EQ(content.asked, expected);
    EXPECT_TRUE(layout.horizontalShown);
    EXPECT_TRUE(layout.verticalShown);
    EXPECT_EQ(layout.horizontalEnabled, 1);
    EXPECT_EQ(layout.verticalEnabled, 1);
    EXPECT_EQ(layout.client, Cy_Rect(0, 0, 83, 83));
}

TEST(NcScrollRules, TheWheelMovesTheVerticalPositionAndTellsTheEnds)
{
    struct N {
        int32_t code;
        const char* type;
        int32_t pos;
    };
    struct Case {
        const char* label;
        Cy_NcScrollRange range;
        int32_t delta, lines;
        int handled;
        int32_t pos;
        std::vector<N> notices;
    };
    const Case cases[] = {
        {"up at min", {0, 100, 0, 5, 1}, 120, 3, 0, 0, {{33, "wheelfirstover", 0}}},
        {"down onto max", {0, 100, 90, 5, 1}, -120, 2, 1, 100,
         {{21, "wheeldown", 100}, {21, "wheeldown", 100}, {32, "wheellast", 100}}},
        {"down past max", {0, 100, 95, 5, 1}, -120, 3, 1, 100,
         {{21, "wheeldown", 100}, {21, "wheeldown", 100}, {32, "wheellast", 100}}},
        {"two notches up with the line-down step", {0, 100, 50, -1, 4}, 240, 3, 1, 26,
         {{22, "wheelup", 26}, {22, "wheelup", 26}}},
        {"up past min", {0, 100, 10, 5, 1}, 120, 3, 1, 0,
         {{22, "wheelup", 0}, {22, "wheelup", 0}, {31, "wheelfirst", 0}}},
        {"down at max", {0, 100, 100, 5, 1}, -120, 3, 0, 100, {{34, "wheellastover", 100}}},
        {"less than a notch at max", {0, 100, 100, 5, 1}, 119, 3, 0, 100, {{34, "wheellastover", 100}}},
        {"less than a notch inside", {0, 100, 50, 5, 1}, -119, 3, 0, 50, {}},
        {"an empty range upward", {0, 0, 0, 5, 1}, 120, 3, 0, 0,
         {{33, "wheelfirstover", 0}, {34, "wheellastover", 0}}},
        {"a step too large for 32 bits", {0, 100, 0, 0x7fffffff, 1}, -1200, 100, 1, 100,
         {{21, "wheeldown", 100}, {21, "wheeldown", 100}, {32, "wheellast", 100}}},
    };
    for (const Case& c : cases) {
        const Cy_NcWheelOutcome out = CyWheelScroll(c.range, c.delta, c.lines);
        EXPECT_EQ(out.handled, c.handled) << c.label;
        EXPECT_EQ(out.moved, c.handled == 1) << c.label;
        EXPECT_EQ(out.pos, c.pos) << c.label;
        ASSERT_EQ(out.notices.size(), c.notices.size()) << c.label;
        for (size_t i = 0; i < c.notices.size(); ++i) {
            EXPECT_EQ(out.notices[i].code, c.notices[i].code) << c.label << " #" << i;
            EXPECT_STREQ(out.notices[i].type, c.notices[i].type) << c.label << " #" << i;
            EXPECT_EQ(out.notices[i].pos, c.notices[i].pos) << c.label << " #" << i;
            // Only the move notices write the bar first.
            EXPECT_EQ(out.notices[i].writesBar, c.notices[i].code == 21 || c.notices[i].code == 22) << c.label;
        }
    }
}

TEST(NcScrollRules, DragsAndReleasesKeepToTheAllowedDirections)
{
    // The mode gate: "scroll" always, "default" only on a touch device.
    EXPECT_TRUE(CyNcScrollModeOn(2, false));
    EXPECT_TRUE(CyNcScrollModeOn(0, true));
    EXPECT_FALSE(CyNcScrollModeOn(0, false));
    EXPECT_FALSE(CyNcScrollModeOn(1, true));

    struct Case {
        int32_t type;
        bool horizontal, vertical;
    };
    const Case types[] = {{0, false, false}, {1, false, true}, {2, true, false}, {3, true, true}, {4, true, true}};
    for (const Case& c : types) {
        EXPECT_EQ(CyNcDragTypeAllows(c.type, true), c.horizontal) << c.type;
        EXPECT_EQ(CyNcDragTypeAllows(c.type, false), c.vertical) << c.type;
    }

    // "both" holds the direction the other one dominates; "all" and the
    // kinetic timer's own steps (255) hold nothing.
    EXPECT_TRUE(CyNcDragAxisLocked(3, 0x111, true));
    EXPECT_FALSE(CyNcDragAxisLocked(3, 0x111, false));
    EXPECT_TRUE(CyNcDragAxisLocked(3, 0x211, false));
    EXPECT_FALSE(CyNcDragAxisLocked(3, 0x211, true));
    EXPECT_FALSE(CyNcDragAxisLocked(4, 0x311, true));
    EXPECT_FALSE(CyNcDragAxisLocked(3, 255, true));
    EXPECT_FALSE(CyNcDragAxisLocked(3, 255, false));

    double vx = 4.5, vy = -3.0;
    CyNcMaskKineticVelocity(3, 0x211, vx, vy);
    EXPECT_EQ(vx, 4.5);
    EXPECT_EQ(vy, 0.0);
    vx = 4.5, vy = -3.0;
    CyNcMaskKineticVelocity(4, 0x211, vx, vy);
    EXPECT_EQ(vy, -3.0);
    vx = std::numeric_limits<double>::quiet_NaN(), vy = std::numeric_limits<double>::infinity();
    CyNcMaskKineticVelocity(4, 0x011, vx, vy);
    EXPECT_EQ(vx, 0.0);
    EXPECT_EQ(vy, 0.0);

    // A drag moves the position against the pointer, within the range.
    const Cy_NcScrollRange range{0, 100, 50, 1, 1};
    EXPECT_EQ(CyNcDragPosition(range, 20), 30);
    EXPECT_EQ(CyNcDragPosition(range, -20), 70);
    EXPECT_EQ(CyNcDragPosition(range, 80), 0);
    EXPECT_EQ(CyNcDragPosition(range, -0x7fffffff), 100);
    EXPECT_EQ(CyNcDragPosition({10, 5, 7, 1, 1}, 0), 5);
}

}  // namespace
