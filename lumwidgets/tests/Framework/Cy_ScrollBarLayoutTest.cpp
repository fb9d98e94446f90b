// The scroll bar's arithmetic: buttons and shaft along either axis,
// buttons that shrink when the bar is too short, the track bar's length
// and offset for a range, and the position a dragged track bar gives.
#include "lumwidgets/Framework/Cy_ScrollBarLayout.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace {

// Spells out the edges in the order left, top, right, bottom, so a failed check prints what the
// layout gave next to the row's name.
std::string Text(const Cy_Rect& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// Compares all four edges, not just the size. An empty rectangle must therefore also lie in the
// right place: the shaft with no room left is expected as (15,0,15,17), not as any rectangle of
// zero width.
bool Same(const Cy_Rect& a, const Cy_Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(ScrollBarLayout, ButtonsTakeTheEndsAndShrinkWhenTheyDoNotFit)
{
    // A `dec` or `inc` of -1 means unset, and the button is then as long as the bar is thick: 17
    // in the first two rows.
    struct Case {
        const char* what;
        Cy_Rect area;
        bool horizontal;
        int32_t dec, inc;
        Cy_Rect decButton, incButton, shaft;
    };
    // Where the buttons do not fit, the shortfall is split between them. Two of 20 in a length of
    // 29 are 11 over, so the first gives up 6 and keeps 14, the second gives up 5 and keeps 15,
    // and the shaft is empty at 14.
    const Case cases[] = {
        {"vertical, sizes unset: square buttons", Cy_Rect(0, 0, 17, 234), false, -1, -1, Cy_Rect(0, 0, 17, 17),
         Cy_Rect(0, 217, 17, 234), Cy_Rect(0, 17, 17, 217)},
        {"horizontal, sizes unset", Cy_Rect(2, 3, 102, 20), true, -1, -1, Cy_Rect(2, 3, 19, 20),
         Cy_Rect(85, 3, 102, 20), Cy_Rect(19, 3, 85, 20)},
        {"horizontal 30 wide, buttons 20: each 15, no shaft", Cy_Rect(0, 0, 30, 17), true, 20, 20,
         Cy_Rect(0, 0, 15, 17), Cy_Rect(15, 0, 30, 17), Cy_Rect(15, 0, 15, 17)},
        {"odd shortfall: the start button takes the odd pixel", Cy_Rect(0, 0, 17, 29), false, 20, 20,
         Cy_Rect(0, 0, 17, 14), Cy_Rect(0, 14, 17, 29), Cy_Rect(0, 14, 17, 14)},
        {"own sizes that fit", Cy_Rect(0, 0, 17, 100), false, 10, 25, Cy_Rect(0, 0, 17, 10), Cy_Rect(0, 75, 17, 100),
         Cy_Rect(0, 10, 17, 75)},
    };
    for (const Case& c : cases) {
        Cy_ScrollBarParts parts;
        // Stops the test on failure, since the rectangles compared below are only meaningful after
        // a layout that succeeded.
        ASSERT_TRUE(CyScrollLayoutButtons(c.area, c.horizontal, c.dec, c.inc, parts)) << c.what;
        EXPECT_TRUE(Same(parts.decButton, c.decButton)) << c.what << ": " << Text(parts.decButton);
        EXPECT_TRUE(Same(parts.incButton, c.incButton)) << c.what << ": " << Text(parts.incButton);
        EXPECT_TRUE(Same(parts.shaft, c.shaft)) << c.what << ": " << Text(parts.shaft);
    }
    // An empty area lays out nothing.
    Cy_ScrollBarParts untouched{Cy_Rect(1, 1, 2, 2), Cy_Rect(1, 1, 2, 2), Cy_Rect(1, 1, 2, 2)};
    // The area has no width. The call must return false and leave the caller's rectangles as they
    // were, which is why they start out with recognisable values.
    EXPECT_FALSE(CyScrollLayoutButtons(Cy_Rect(0, 0, 0, 50), false, -1, -1, untouched));
    EXPECT_TRUE(Same(untouched.shaft, Cy_Rect(1, 1, 2, 2)));
}

TEST(ScrollBarLayout, TheTrackBarFollowsRangeViewAndPosition)
{
    const Cy_Rect vertical(0, 17, 17, 217);    // 200 long, 17 thick
    const Cy_Rect horizontal(17, 0, 217, 17);
    struct Case {
        const char* what;
        Cy_Rect shaft;
        bool horizontal;
        // Filled in the order min, max, position, view.
        Cy_ScrollTrackRange range;
        // Filled in the order least size, out size, fixed size, with -1 for unset. A shaft no
        // longer than the out size gets no track bar.
        Cy_ScrollTrackSizes sizes;
        Cy_Rect track;
    };
    // The length is shaft * view / (max - min + view), and the offset is (shaft - length) *
    // (position - min) / (max - min), both cut to whole pixels. For the first row that is 200 * 10
    // / 110 = 18 and 182 * 50 / 100 = 91, so the bar starts at 17 + 91 = 108. In the last row max
    // - min does not fit in 32 bits, so the sums need a wider type; the length comes to 66, a
    // third of the shaft.
    const Case cases[] = {
        {"view 10 of 0..100: 18 long, 91 down at 50", vertical, false, {0, 100, 50, 10}, {}, Cy_Rect(0, 108, 17, 126)},
        {"at min it starts at the shaft", vertical, false, {0, 100, 0, 10}, {}, Cy_Rect(0, 17, 17, 35)},
        {"at max it ends at the shaft's end", vertical, false, {0, 100, 100, 10}, {}, Cy_Rect(0, 199, 17, 217)},
        {"view 1: raised to the least size 10", vertical, false, {0, 100, 50, 1}, {}, Cy_Rect(0, 112, 17, 122)},
        {"view unset counts as 1", vertical, false, {0, 100, 0, -1}, {}, Cy_Rect(0, 17, 17, 27)},
        {"a shaft no longer than the thickness has none", Cy_Rect(0, 17, 17, 34), false, {0, 100, 0, 10}, {},
         Cy_Rect()},
        {"an empty range has none", vertical, false, {5, 5, 5, 10}, {}, Cy_Rect()},
        {"a reversed range has none", vertical, false, {10, 5, 5, 10}, {}, Cy_Rect()},
        {"horizontal along x", horizontal, true, {0, 100, 50, 10}, {}, Cy_Rect(108, 0, 126, 17)},
        {"a fixed track size wins", vertical, false, {0, 100, 50, 10}, {-1, -1, 40}, Cy_Rect(0, 97, 17, 137)},
        {"own least size", vertical, false, {0, 100, 0, 1}, {30, -1, -1}, Cy_Rect(0, 17, 17, 47)},
        {"own out size", vertical, false, {0, 100, 0, 10}, {-1, 200, -1}, Cy_Rect()},
        {"a half-size view", vertical, false, {-50, 50, -50, 100}, {}, Cy_Rect(0, 17, 17, 117)},
        // A track bar longer than the shaft is pulled back to end with it.
        {"a fixed size past the shaft", Cy_Rect(0, 0, 17, 40), false, {0, 10, 10, 1}, {-1, -1, 60},
         Cy_Rect(0, -20, 17, 40)},
        {"a thin bar's least size is 6", Cy_Rect(0, 0, 5, 200), false, {0, 1000000, 0, 1}, {}, Cy_Rect(0, 0, 5, 6)},
        {"extreme ranges do not overflow", vertical, false, {INT_MIN, INT_MAX, INT_MAX, INT_MAX}, {},
         Cy_Rect(0, 151, 17, 217)},
    };
    for (const Case& c : cases) {
        const Cy_Rect track = CyScrollTrackRect(c.shaft, c.horizontal, c.range, c.sizes);
        EXPECT_TRUE(Same(track, c.track)) << c.what << ": " << Text(track);
    }
}

TEST(ScrollBarLayout, ADraggedTrackBarStaysInTheShaftAndGivesItsPosition)
{
    // The same vertical shaft as above, 200 long from 17 to 217.
    const Cy_Rect shaft(0, 17, 17, 217);
    EXPECT_TRUE(Same(CyScrollClampInto(Cy_Rect(0, 5, 17, 23), shaft), Cy_Rect(0, 17, 17, 35)));
    EXPECT_TRUE(Same(CyScrollClampInto(Cy_Rect(0, 210, 17, 228), shaft), Cy_Rect(0, 199, 17, 217)));
    // Across the bar the track is put back on the shaft's own edges, here from -4..13 to 0..17,
    // while its place along the shaft stays as dragged.
    EXPECT_TRUE(Same(CyScrollClampInto(Cy_Rect(-4, 100, 13, 118), shaft), Cy_Rect(0, 100, 17, 118)));
    // 182 pixels of room for 0..100.
    struct Case {
        int32_t start;
        int32_t value;
    };
    // The inverse of the offset sum: (start - 17) * 100 / 182, rounded down. A start of 110 gives
    // 9300 / 182 = 51, and 18 gives 100 / 182 = 0, so a drag of one pixel does not yet change the
    // value.
    for (const Case& c : {Case{17, 0}, Case{108, 50}, Case{199, 100}, Case{110, 51}, Case{18, 0}}) {
        EXPECT_EQ(CyScrollTrackValue(c.start, 18, shaft, false, 0, 100), c.value) << c.start;
    }
    // Along x with a min other than zero: 91 of 182 pixels is half of the range of 100, and min is
    // added back, giving 10 + 50.
    EXPECT_EQ(CyScrollTrackValue(108, 18, Cy_Rect(17, 0, 217, 17), true, 10, 110), 60);
    // No room: min.
    EXPECT_EQ(CyScrollTrackValue(17, 200, shaft, false, 3, 100), 3);
}

}  // namespace
