// Template sizes in the 294 x 191 preview form: percentages and pixels
// centred, and the values the template may hold that must leave the
// default span (48 .. 246) alone.
#include "lumide/views/css/preview/PreviewExtent.h"

#include <gtest/gtest.h>

namespace PreviewExtentTest_ns {

using lumide::css::ApplyPreviewExtent;

TEST(PreviewExtent, CentresTheSizeOrKeepsTheDefault)
{
    const struct {
        const char* value;
        int total;
        bool applied;
        int start, end;
    } rows[] = {
        {"45%", 294, true, 81, 213},  {"30%", 191, true, 67, 124},  {"120", 294, true, 87, 207},
        {"100%", 294, true, 0, 294},  {"0%", 294, true, 147, 147},
        // One character, or negative: the default stays.
        {"7", 294, false, 48, 246},   {"-10%", 294, false, 48, 246}, {"-5", 294, false, 48, 246},
        {"", 294, false, 48, 246},
        // Sizes past any window stay sums that do not overflow.
        {"99999999999999999999%", 294, true, 147 - 0x3fffffff / 2, 147 - 0x3fffffff / 2 + 0x3fffffff},
    };
    for (const auto& row : rows) {
        int start = 48, end = 246;
        EXPECT_EQ(row.applied, ApplyPreviewExtent(CString(row.value), row.total, start, end)) << row.value;
        EXPECT_EQ(row.start, start) << row.value;
        EXPECT_EQ(row.end, end) << row.value;
    }
}

}  // namespace PreviewExtentTest_ns
