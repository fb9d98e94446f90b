// The degree tables: reduction of any int angle into them, and every entry
// within the five decimals of the true value.
#include "lumengine/graphics/geometry/Cy_VGDegrees.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace lumrt;

TEST(Cy_VGDegrees, AnglesReduceIntoTheTables)
{
    EXPECT_EQ(CySinDeg(-90), -1.0);
    EXPECT_EQ(CySinDeg(450), 1.0);
    EXPECT_EQ(CyCosDeg(-60), 0.5);
    EXPECT_EQ(CyCosDeg(60), 0.5);
    EXPECT_EQ(CyCosDeg(360), 1.0);
    EXPECT_EQ(CySinDeg(-360), 0.0);
    // The extremes of int reduce without overflow.
    EXPECT_NEAR(CyCosDeg(INT_MIN), std::cos(double(INT_MIN % 360) * M_PI / 180), 1e-5);
    EXPECT_NEAR(CySinDeg(INT_MIN), std::sin(double(INT_MIN % 360) * M_PI / 180), 1e-5);
    EXPECT_NEAR(CySinDeg(INT_MAX), std::sin(double(INT_MAX % 360) * M_PI / 180), 1e-5);
}

TEST(Cy_VGDegrees, EveryEntryIsWithinFiveDecimals)
{
    for (int d = 0; d < 360; ++d) {
        EXPECT_NEAR(CyCosDeg(d), std::cos(d * M_PI / 180), 5e-6) << d;
        EXPECT_NEAR(CySinDeg(d), std::sin(d * M_PI / 180), 5e-6) << d;
    }
}
