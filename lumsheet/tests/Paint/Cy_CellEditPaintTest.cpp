// The in-cell editors as the window shows them: a text edit and a combo
// laid over their cells, each taking its look from the cell's control
// styles, compared with the reference image.
#include "GridScene.h"

#include "lumsheet/Edit/Cy_CellEdit.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/List/Cy_Combo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CellEditPaint : public grid_scene::GridScene {
protected:
    // The editor at (cell, row) of the body, as an edit start puts it.
    static int32_t Open(Cy_Grid& grid, int32_t cell, int32_t row)
    {
        Cy_CellEdit& editor = grid.m_cellEdit;
        editor.m_nCellIdx = cell;
        editor.m_nRow = row;
        editor.m_nPivot = 0;
        return editor.ShowEditor(nullptr);
    }
};

// The combo's items as an inline dataset, escaped for an attribute.
const char kNames[] =
    "&lt;Dataset id=&quot;names&quot;&gt;&lt;ColumnInfo&gt;&lt;Column id=&quot;code&quot; type=&quot;STRING&quot;"
    " size=&quot;10&quot;/&gt;&lt;Column id=&quot;data&quot; type=&quot;STRING&quot; size=&quot;40&quot;/&gt;"
    "&lt;/ColumnInfo&gt;&lt;Rows&gt;"
    "&lt;Row&gt;&lt;Col id=&quot;code&quot;&gt;Anna&lt;/Col&gt;&lt;Col id=&quot;data&quot;&gt;Anna Adler&lt;/Col&gt;&lt;/Row&gt;"
    "&lt;Row&gt;&lt;Col id=&quot;code&quot;&gt;Bert&lt;/Col&gt;&lt;Col id=&quot;data&quot;&gt;Bert Brandt&lt;/Col&gt;&lt;/Row&gt;"
    "&lt;/Rows&gt;&lt;/Dataset&gt;";

std::string GridOf(const char* id, int left, const char* editCell)
{
    return std::string("<Grid id=\"") + id + "\" left=\"" + std::to_string(left) +
           R"(" top="10" width="190" height="100"><Formats><Format id="default">
<Columns><Col size="40"/><Col size="130"/></Columns>
<Rows><Row band="head" size="22"/><Row band="body" size="24"/></Rows>
<Band id="head" cellbackground="#dde3ec" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c">
<Cell col="0" text="id"/><Cell col="1" text="name"/></Band>
<Band id="body" cellbackground="#f8faff" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c">
<Cell col="0" text="bind:id"/>)" + editCell + "</Band></Format></Formats></Grid>";
}

}  // namespace

// The edit sits inside the lines of the second row's name cell with the
// cell's control background, border and font; the combo's edit part and
// drop button fill the other grid's cell in the same way.
TEST_F(CellEditPaint, AnEditAndAComboOverTheirCells)
{
    const char* style = R"( controlbackground="#fff6d5" controlborder="1px solid #d08020")"
                        R"( controlfont="antialias 10 DejaVu Sans" controlcolor="#202020")";
    Build(420, 120, GridOf("edits", 10, (std::string(R"(<Cell col="1" text="bind:name" edittype="text")") + style +
                                         "/>")
                                            .c_str()) +
                        GridOf("combos", 220,
                               (std::string(R"(<Cell col="1" text="bind:name" edittype="combo")") + style +
                                R"( combocodecol="code" combodatacol="data" combodataset=")" + kNames + "\"/>")
                                   .c_str()));
    const std::vector<std::vector<const char*>> rows = {{"1", "Anna"}, {"2", "Bert"}, {"3", "Chloe"}};
    for (const char* id : {"edits", "combos"}) {
        Cy_Grid* grid = Grid(id);
        ASSERT_NE(grid, nullptr) << id;
        Bind(*grid, {{"id", CY_COLTYPE_INT}, {"name", CY_COLTYPE_STRING}}, rows);
        EXPECT_EQ(Open(*grid, 1, 1), 1) << id;
    }
    // The drop button in a colour of its own, as a theme would give.
    Cy_Combo* combo = Grid("combos")->m_cellEdit.m_pCombo.Get();
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->GetDropButton(), nullptr);
    EXPECT_EQ(combo->GetDropButton()->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#e0b070"))), 0);
    PaintAll();
    CompareWith("cell-editors");
}
