// The grid's properties: keyword fallbacks and refusals, the "true" and
// "false" forms, the read-only objects, and what a change asks for.
#include "GridFixture_p.h"

#include "Core/Cy_GridAccessors_p.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using grid_test::Str;

TEST(CyGridProperties, SettingAndReadingBack)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    Cy_Grid& g = *grid;
    using G = Cy_Grid;
    const auto text = [](const char* t) { return Cy_Variant(Cy_XString(t)); };
    const auto read = [](int32_t (Cy_Grid::*get)(Cy_Variant&) const, const Cy_Grid& on) {
        Cy_Variant out;
        (on.*get)(out);
        return Str(out.ToString());
    };
    struct Case {
        const char* set;
        std::function<int32_t()> apply;
        int32_t result;
        std::function<std::string()> got;
        std::string want;
    };
    const Case cases[] = {
        {"selecttype bogus", [&] { return g.set_selecttype(text("bogus")); }, 0,
         [&] { return read(&G::GetKeyword<&G::m_nSelectType, g_Enum_GridSelectType, 1, G::kStored>, g); }, "row"},
        {"suppresslevel bogus",
         [&] { return g.SetKeyword<&G::m_nSuppressLevel, g_Enum_GridSuppLevel, 3, G::kRedraw1>(text("bogus")); }, 0,
         [&] { return read(&G::GetKeyword<&G::m_nSuppressLevel, g_Enum_GridSuppLevel, 3, G::kRedraw1>, g); },
         "sameskip"},
        {"mergeview empty",
         [&] { return g.SetKeyword<&G::m_nMergeView, g_Enum_GridMergeView, 2, G::kRedraw1>(text("")); }, 0,
         [&] { return std::to_string(g.m_nMergeView); }, "2"},
        {"autoenter TRUE", [&] { return g.set_autoenter(text("TRUE")); }, 0,
         [&] { return std::to_string(g.m_nAutoEnter); }, "1"},
        {"autoenter key", [&] { return g.set_autoenter(text("key")); }, 0,
         [&] { return std::to_string(g.m_nAutoEnter); }, "2"},
        {"autoupdatetype true", [&] { return g.set_autoupdatetype(text("true")); }, 0,
         [&] { return std::to_string(g.m_nAutoUpdateType); }, "255"},
        {"scrollbars bogus", [&] { return g.set_scrollbars(text("bogus")); }, 0x05000003,
         [&] { return read(&G::get_scrollbars, g); }, "autoboth"},
        {"scrollbars none", [&] { return g.set_scrollbars(text("none")); }, 0,
         [&] { return read(&G::get_scrollbars, g); }, "none"},
        {"treeusebutton false", [&] { return g.set_treeusebutton(text("false")); }, 0,
         [&] { return read(&G::GetKeywordObject<&G::m_pTreeUseButton, G::kRedraw1>, g); }, "no"},
        {"treeusebutton bogus", [&] { return g.set_treeusebutton(text("bogus")); }, 0x05000003,
         [&] { return read(&G::GetKeywordObject<&G::m_pTreeUseButton, G::kRedraw1>, g); }, "no"},
        {"scrollpixel bogus", [&] { return g.set_scrollpixel(text("bogus")); }, 0,
         [&] { return read(&G::GetKeywordObject<&G::m_pScrollPixel, G::kStored>, g); }, "none"},
        {"dragscrolltype bogus", [&] { return g.set_dragscrolltype(text("bogus")); }, 0,
         [&] { return read(&G::get_dragscrolltype, g); }, "all"},
        {"locale ko_KR", [&] { return g.set_locale(text("ko_KR")); }, 0, [&] { return read(&G::get_locale, g); },
         "ko_KR"},
        {"locale bogus", [&] { return g.set_locale(text("xx_XX")); }, 0,
         [&] { return std::to_string(g.m_nLocale); }, "-1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.apply(), c.result) << c.set;
        EXPECT_EQ(c.got(), c.want) << c.set;
    }
}

TEST(CyGridProperties, ReadOnlyOnceAndObjects)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    EXPECT_EQ(grid->set_readonly(Cy_Variant(true)), 0);
    EXPECT_EQ(grid->readonlyStatus, 132);
    EXPECT_EQ(grid->previousReadonlyStatus, 131);
    EXPECT_EQ(grid->set_readonly(Cy_Variant(true)), 0);
    // The second set changed nothing: the word's previous value stays.
    EXPECT_EQ(grid->previousReadonlyStatus, 131);

    Cy_Variant summ, summary, head;
    EXPECT_EQ(grid->get_summ(summ), 0);
    EXPECT_EQ(grid->get_head(head), 0);
    EXPECT_NE(summ.ToObject(), nullptr);
    EXPECT_EQ(summ.ToObject(), grid->GetSummBand());
    EXPECT_NE(head.ToObject(), summ.ToObject());

    // Before the first layout a layout property is only stored.
    const auto setScrollFit = &Cy_Grid::SetBool<&Cy_Grid::m_nScrollFit, Cy_Grid::kLayout5>;
    EXPECT_EQ((grid.Get()->*setScrollFit)(Cy_Variant(false)), 0);
    EXPECT_EQ(grid->m_nScrollFit, 0);
    EXPECT_EQ(grid->m_wResetStatus.current, 0);
    grid->statusFlags = CY_COMPONENT_CREATED | CY_COMPONENT_LAIDOUT;
    EXPECT_EQ((grid.Get()->*setScrollFit)(Cy_Variant(true)), 0);
    // The layout phase ran and asked for the scroll phase, which ran too.
    EXPECT_EQ(grid->m_wResetStatus.current, 0x202);
}

TEST(CyGridProperties, StyleValuesAreMadeOnFirstUse)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    grid->m_wStyleStatus.Change(3);
    EXPECT_EQ(grid->set_linetype(Cy_Variant(Cy_XString("onlyhorz"))), 0);
    EXPECT_EQ(grid->m_wStyleStatus.current, 0);
    Cy_Variant value;
    EXPECT_EQ(grid->get_linetype(value), 0);
    ASSERT_NE(value.ToObject(), nullptr);
    EXPECT_EQ(static_cast<Cy_Enum*>(value.ToObject())->GetCurValue(), 1);
    Cy_Variant none;
    none.SetNULL();
    EXPECT_EQ(grid->set_linetype(none), 0);
    EXPECT_EQ(grid->m_styleLineType.IsNotNull(), false);
}
