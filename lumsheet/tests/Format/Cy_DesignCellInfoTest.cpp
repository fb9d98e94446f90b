// The design-time format piece: its five parts and the three merge checks.
#include "lumsheet/Format/Cy_DesignCellInfo.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

void Load(Cy_CellBand* band, const char* cells)
{
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->Load(Cy_XString((std::string("<Band id=\"x\">") + cells + "</Band>").c_str())), 0);
}

}  // namespace

TEST(CyDesignCellInfo, PartsAreMadeAndNamed)
{
    Cy_DesignCellInfo info;
    ASSERT_NE(info.GetHeadBand(), nullptr);
    EXPECT_STREQ(info.GetSummBand()->GetName(), "summary");
    EXPECT_EQ(info.GetColumns()->GetKind(), 2);
    EXPECT_EQ(info.GetRows()->GetKind(), 1);
    Load(info.GetBodyBand(), R"(<Cell/><Cell col="1"/>)");
    EXPECT_EQ(info.GetBodyBand()->Count(), 2);
    info.Clear();
    EXPECT_EQ(info.GetBodyBand()->Count(), 0);
}

TEST(CyDesignCellInfo, MergeChecksTable)
{
    Cy_DesignCellInfo info;
    // No fixed columns: nothing is refused.
    Load(info.GetHeadBand(), R"(<Cell col="0" colspan="2"/>)");
    for (int code : {-1, 0, -2, -99})
        EXPECT_EQ(info.IsInvalidMergeBand(code), 0) << code;

    ASSERT_EQ(info.GetColumns()->Load(
                  Cy_XString(R"(<Columns><Column size="40" band="left"/><Column size="40"/><Column size="40"/>)"
                             R"(<Column size="40"/><Column size="40"/></Columns>)")),
              0);
    ASSERT_EQ(info.GetColumns()->CountLeft(), 1);
    EXPECT_EQ(info.IsInvalidMergeBand(-1), 1);  // covers the left area's last column
    EXPECT_EQ(info.IsInvalidMergeBand(0), 0);   // the body has no merged cell
    EXPECT_EQ(info.IsInvalidMergeBand(-99), 1);
    EXPECT_EQ(info.IsInvalidMergeBand(5), 0);   // no such band

    Cy_DesignCellInfo spans;
    Load(spans.GetBodyBand(), R"(<Cell col="0" colspan="2"/><Cell col="2" colspan="3"/>)");
    EXPECT_EQ(spans.IsInvalidMergeIdx(3), 1);
    EXPECT_EQ(spans.IsInvalidMergeIdx(1), 1);
    EXPECT_EQ(spans.IsInvalidMergeIdx(5), 0);
    EXPECT_EQ(spans.IsInvalidMergeIdx(-1), 0);
    EXPECT_EQ(spans.IsInvalidMergeBand(2, 4), 0);  // exactly the block 2..4
    EXPECT_EQ(spans.IsInvalidMergeBand(1, 2), 1);  // cuts through both blocks
    EXPECT_EQ(spans.IsInvalidMergeBand(0, INT32_MAX), 0);
    EXPECT_EQ(spans.IsInvalidMergeBand(-1, 2), 0);
}
