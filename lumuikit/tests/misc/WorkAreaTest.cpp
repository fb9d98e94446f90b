// Work areas on two monitors, bringing a rectangle back on screen, and the
// fitting every drop-down does before it shows.
#include "lumuikit/misc/WorkArea.h"

#include "platform/window/Headless.h"
#include "platform/window/Monitor.h"

#include <gtest/gtest.h>

namespace work_area_test {

class WorkAreaKit : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        // The primary 1920x1080 with a 40-pixel panel at its bottom, and a
        // second 1280x1024 monitor to its right.
        plat::MonitorDesc primary{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true};
        plat::MonitorDesc second{{1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}, false};
        plat::headless::SetMonitors({second, primary});
    }
    void TearDown() override { plat::headless::Reset(); }
};

TEST_F(WorkAreaKit, WorkAreasFollowTheNearestMonitor)
{
    EXPECT_EQ(lumuikit::GetWorkArea(POINT{10, 10}), CRect(0, 0, 1920, 1040));
    EXPECT_EQ(lumuikit::GetWorkArea(POINT{2000, 10}), CRect(1920, 0, 3200, 1024));
    EXPECT_EQ(lumuikit::GetWorkArea(POINT{-500, 500}), CRect(0, 0, 1920, 1040)) << "nearest, off screen";
    // The monitor holding most of a rectangle.
    EXPECT_EQ(lumuikit::GetWorkArea(RECT{1800, 0, 2200, 100}), CRect(1920, 0, 3200, 1024));
    EXPECT_EQ(lumuikit::GetPrimaryWorkArea(), CRect(0, 0, 1920, 1040));
}

TEST_F(WorkAreaKit, ARectangleOffEveryMonitorComesBackOntoThePrimaryWorkArea)
{
    struct Row {
        RECT given;
        CRect expected;
    };
    const Row rows[] = {
        {{100, 100, 500, 400}, CRect(100, 100, 500, 400)},                // on screen: kept
        {{-3000, -2000, -2600, -1700}, CRect(0, 0, 400, 300)},            // far up-left
        {{5000, 200, 5400, 500}, CRect(1520, 200, 1920, 500)},             // far right
        {{100, 3000, 300, 3100}, CRect(100, 940, 300, 1040)},              // far below
        {{-9000, 0, -5000, 3000}, CRect(0, 0, 1920, 1040)},               // larger than the area
    };
    for (const Row& row : rows)
        EXPECT_EQ(lumuikit::BringOntoScreen(row.given), row.expected) << row.given.left << "," << row.given.top;
}

TEST_F(WorkAreaKit, DropDownsOpenAboveTheirRowNearTheBottomAndStayInside)
{
    struct Row {
        CRect popup;
        int flip;
        CRect expected;
    };
    const Row rows[] = {
        // Fits: unchanged.
        {CRect(100, 200, 300, 400), 21, CRect(100, 200, 300, 400)},
        // Passes the bottom with its top in the lower half: above the row.
        {CRect(100, 900, 300, 1100), 21, CRect(100, 679, 300, 879)},
        // Passes the bottom but starts in the upper half: stays.
        {CRect(100, 500, 300, 1100), 21, CRect(100, 500, 300, 1100)},
        // Past the right edge of the second monitor: moved left to end there.
        {CRect(3100, 100, 3300, 200), 0, CRect(3000, 100, 3200, 200)},
        // Past the left edge.
        {CRect(-50, 100, 150, 200), 0, CRect(0, 100, 200, 200)},
    };
    for (const Row& row : rows) {
        CRect rc = row.popup;
        lumuikit::FitPopupToWorkArea(rc, row.flip);
        EXPECT_EQ(rc, row.expected) << row.popup.left << "," << row.popup.top;
    }
}

}  // namespace work_area_test
