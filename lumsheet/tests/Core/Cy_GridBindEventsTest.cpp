// The grid's eight dataset handlers as one table: the bit each adds to the
// dataset word (read back as the word's previous value once the grid has
// acted on it) and what each answers the dataset.
#include "GridFixture_p.h"

#include <gtest/gtest.h>

#include <functional>

TEST(CyGridBindEvents, EachHandlerAddsItsBitAndAnswers)
{
    using Handler = int32_t (Cy_Grid::*)(const Cy_Object*, Cy_Object*);
    struct Case {
        const char* name;
        Handler handler;
        uint16_t bits;
        int32_t result;
    } const cases[] = {
        {"onload", &Cy_Grid::OnLoad, 1, 0},
        {"onloadstart", &Cy_Grid::OnLoadStarted, 256, 0},
        {"cancolumnchange", &Cy_Grid::CanColumnChange, 272, 1},
        {"oncolumnchanged", &Cy_Grid::OnColumnChanged, 16, 0},
        {"canrowposchange", &Cy_Grid::CanRowPosChange, 288, 1},
        {"onrowposchanged", &Cy_Grid::OnRowPosChanged, 32, 0},
        {"onrowsetchanged", &Cy_Grid::OnRowsetChanged, 64, 0},
        {"onvaluechanged", &Cy_Grid::OnValueChanged, 128, 0},
    };
    for (const Case& c : cases) {
        Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
        EXPECT_EQ(std::invoke(c.handler, *grid, nullptr, nullptr), c.result) << c.name;
        EXPECT_EQ(grid->m_wDatasetStatus.previous, c.bits) << c.name;
        EXPECT_EQ(grid->m_wDatasetStatus.current, 0) << c.name;
    }
}
