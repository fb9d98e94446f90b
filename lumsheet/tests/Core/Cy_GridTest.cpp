// The grid as a component: what a new grid owns and how it starts.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumcore/PlatformLib/Style/Cy_Enum.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string BandId(const Cy_CellBand* band)
{
    Cy_Variant id;
    EXPECT_EQ(band->get_id(id), 0);
    return id.ToString().GetString();
}

}  // namespace

TEST(CyGrid, NewGridStartValues)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    ASSERT_NE(grid->GetHeadBand(), nullptr);
    EXPECT_EQ(BandId(grid->GetHeadBand()), "head");
    EXPECT_EQ(BandId(grid->GetBodyBand()), "body");
    EXPECT_EQ(BandId(grid->GetSummBand()), "summary");
    EXPECT_EQ(BandId(grid->GetBandTemplate()), "Band");
    for (const Cy_CellBand* band : {grid->GetHeadBand(), grid->GetBodyBand(), grid->GetSummBand()})
        EXPECT_EQ(band->Count(), 0);
    EXPECT_EQ(grid->GetColSizeList()->Count(), 0);
    EXPECT_EQ(grid->GetRowSizeList()->Count(), 0);

    EXPECT_EQ(grid->m_nSelectType, 1);
    EXPECT_EQ(grid->m_nSelectBandType, 160);
    EXPECT_EQ(grid->m_nWheelScrollRow, 3);
    EXPECT_EQ(grid->m_nSuppressLevel, 3);
    EXPECT_EQ(std::string(grid->m_strTreePathDelimiter.GetString()), ".");
    EXPECT_EQ(grid->GetDragScrollType(), 4);
    EXPECT_EQ(grid->m_nLocale, -1);
    EXPECT_EQ(std::string(grid->GetScrollTypeValue()->GetCurName().GetString()), "autoboth");
    EXPECT_EQ(std::string(grid->m_pScrollPixel->GetCurName().GetString()), "none");
    EXPECT_EQ(std::string(grid->m_pTreeUseButton->GetCurName().GetString()), "use");

    // The change words in their order, and the current position unset.
    const Cy_GridStatus* words[] = {&grid->m_wMousePushStatus, &grid->m_wMouseOverStatus,
                                    &grid->m_wMouseDragStatus, &grid->m_wPaintStatus, &grid->m_wResetStatus};
    const uint16_t starts[] = {70, 81, 0, 201, 0};
    for (size_t i = 0; i < std::size(words); ++i)
        EXPECT_EQ(words[i]->current, starts[i]) << i;
    EXPECT_EQ(grid->m_current.m_nRow, -9);
    EXPECT_EQ(grid->m_current.m_nCell, -1);
    EXPECT_EQ(grid->m_current.m_nPivot, -9);
    EXPECT_EQ(grid->m_nTreeCellIndex, -1);
    EXPECT_EQ(grid->IsReadonly(), 0);
}
