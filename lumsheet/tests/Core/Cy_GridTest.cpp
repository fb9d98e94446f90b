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

TEST(CyGrid, StatusAndPseudoMapsHoldFiveRows)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    EXPECT_EQ(grid->GetObjStatusMapCount(), 5);
    EXPECT_EQ(grid->GetObjPseudoMapCount(), 5);
    const _MAP_OBJSTATUS_INFO* status = grid->FindObjStatusInfo("mousemove");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->statusGroup, 88007);
    EXPECT_EQ(status->statusValue, 16);
    const _MAP_OBJPSEUDO_INFO* pseudo = grid->FindObjPseudoInfo("readonly");
    ASSERT_NE(pseudo, nullptr);
    EXPECT_EQ(pseudo->pseudoValue, 20);
    EXPECT_EQ(grid->FindObjPseudoInfo("selected"), nullptr);
}

TEST(CyGrid, LosingTheFocusReleasesTheMouseAndTheDrag)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    grid->m_wMousePushStatus.Change(Cy_Grid::kMousePushed);
    grid->m_wMouseDragStatus.Change(17);
    grid->focusStatus = CY_STATUS_UNFOCUSED;
    EXPECT_EQ(grid->onchange_focus(nullptr), 0);
    EXPECT_EQ(grid->m_wMousePushStatus.current, 70);
    EXPECT_EQ(grid->m_wMousePushStatus.previous, 71);
    EXPECT_EQ(grid->m_wMouseDragStatus.current, 0);

    // Without a button pushed, too.
    Cy_ObjectPtrT<Cy_Grid> idle(new Cy_Grid);
    idle->focusStatus = CY_STATUS_UNFOCUSED;
    EXPECT_EQ(idle->onchange_focus(nullptr), 0);
    EXPECT_EQ(idle->m_wMousePushStatus.current, 70);
    EXPECT_EQ(idle->m_wMouseDragStatus.current, 0);

    // Gaining it makes an unset current cell and column the first.
    idle->focusStatus = CY_STATUS_FOCUSED;
    EXPECT_EQ(idle->onchange_focus(nullptr), 0);
    EXPECT_EQ(idle->m_current.m_nCell, 0);
    EXPECT_EQ(idle->m_current.m_nCol, 0);
}

TEST(CyGrid, MouseOverPseudoStateLeavesTheBandRecords)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    grid->SetCurPseudo(17);
    EXPECT_EQ(grid->onchange_pseudo(nullptr), 0);
    EXPECT_EQ(grid->m_styleBody.pseudo, 0);
    grid->SetCurPseudo(12);
    EXPECT_EQ(grid->onchange_pseudo(nullptr), 0);
    EXPECT_EQ(grid->m_styleBody.pseudo, 12);
    EXPECT_EQ(grid->m_styleHeadSel.pseudo, 12);
}

TEST(CyGrid, ResetRequestsWaitForCreation)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    EXPECT_EQ(grid->RequestReset4(1), 0);
    EXPECT_EQ(grid->m_wResetStatus.current, 0);
    grid->m_wStyleStatus.Change(3);
    grid->statusFlags = CY_COMPONENT_CREATED;
    EXPECT_EQ(grid->RequestReset4(1), 0);
    // Format, layout and scroll phases done.
    EXPECT_EQ(grid->m_wResetStatus.current, 0x20A);
    EXPECT_EQ(grid->m_wStyleStatus.current, 1);
    grid->m_current.m_nRow = 5;
    EXPECT_EQ(grid->RequestStyledReset(4096, 1), 0);
    EXPECT_EQ(grid->m_wResetStatus.current, 0x20A);
    EXPECT_EQ(grid->m_current.m_nRow, -9);
}

TEST(CyGrid, SuppressedTextShowsAsTheAlignmentSays)
{
    struct Case {
        const char* what;
        Cy_GridSuppInfo info;
        bool shown;
    };
    const Case cases[] = {
        {"no suppression", {.value = 0, .align = 1, .sameAbove = 1}, true},
        {"first, same above", {.value = 1, .align = 1, .sameAbove = 1}, false},
        {"first, same before", {.value = 1, .align = 1, .samePrev = 1}, false},
        {"first, alone", {.value = 1, .align = 1, .sameBelow = 1}, true},
        {"last, same below", {.value = 1, .align = 4, .sameBelow = 1}, false},
        {"middle of the run", {.value = 1, .align = 2, .vIndex = 2, .hIndex = 0, .vMiddle = 2, .hMiddle = 1}, true},
        {"off the middle", {.value = 1, .align = 2, .vIndex = 1, .hIndex = 0, .vMiddle = 2, .hMiddle = 3}, false},
        {"other alignment", {.value = 1, .align = 0, .sameAbove = 1}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cy_Grid::IsSuppTextShown(c.info), c.shown) << c.what;
}
