// Showing the editor: which control a cell's edit type gets, where it is
// placed, how it is set up from the cell, and that the cell's control
// styles reach the control while it is shown.
#include "CellEditScene_p.h"

#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/List/Cy_Combo.h"

#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"

#include "lumdata/Cy_ColInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cell_edit_test::Str;

// A combo's two items as an inline dataset, escaped for an attribute.
const char kItems[] =
    "&lt;Dataset id=&quot;items&quot;&gt;&lt;ColumnInfo&gt;&lt;Column id=&quot;code&quot; type=&quot;STRING&quot;"
    " size=&quot;10&quot;/&gt;&lt;Column id=&quot;data&quot; type=&quot;STRING&quot; size=&quot;40&quot;/&gt;"
    "&lt;/ColumnInfo&gt;&lt;Rows&gt;"
    "&lt;Row&gt;&lt;Col id=&quot;code&quot;&gt;alpha&lt;/Col&gt;&lt;Col id=&quot;data&quot;&gt;Alpha&lt;/Col&gt;&lt;/Row&gt;"
    "&lt;Row&gt;&lt;Col id=&quot;code&quot;&gt;beta&lt;/Col&gt;&lt;Col id=&quot;data&quot;&gt;Beta&lt;/Col&gt;&lt;/Row&gt;"
    "&lt;/Rows&gt;&lt;/Dataset&gt;";

class CellEditShow : public cell_edit_test::CellEditScene {
protected:
    // One column a kind: text, "normal" on a date-time and on a blob
    // column, none, tree, check box, an "integer" mask, a combo, and a
    // text cell one pixel wide.
    Cy_Grid* BuildKinds()
    {
        Cy_Grid* grid = BuildGrid(
            R"(<Col size="60"/><Col size="60"/><Col size="60"/><Col size="60"/><Col size="60"/>)"
            R"(<Col size="60"/><Col size="60"/><Col size="60"/><Col size="1"/>)",
            R"(<Cell col="0" text="bind:s" edittype="text"/><Cell col="1" text="bind:d" edittype="normal"/>)"
            R"(<Cell col="2" text="bind:b" edittype="normal"/><Cell col="3" text="bind:s" edittype="none"/>)"
            R"(<Cell col="4" text="bind:s" edittype="tree" displaytype="tree"/>)"
            R"(<Cell col="5" text="bind:n" edittype="checkbox" displaytype="checkbox"/>)"
            R"(<Cell col="6" text="bind:n" edittype="mask" editfilter="integer" mask="9999" maskchar="#"/>)"
            R"(<Cell col="7" text="bind:s" edittype="combo" combocodecol="code" combodatacol="data" combodataset=")" +
                std::string(kItems) + R"("/><Cell col="8" text="bind:s" edittype="text"/>)",
            560);
        if (grid)
            Bind(*grid, {{"s", CY_COLTYPE_STRING}, {"d", CY_COLTYPE_DATETIME}, {"b", CY_COLTYPE_BLOB},
                         {"n", CY_COLTYPE_INT}},
                 {{"alpha", "", "", "12"}, {"beta", "", "", "34"}});
        return grid;
    }
};

}  // namespace

// The edit type decides the control: "normal" follows the column (a date
// column opens the calendar, a blob nothing); none, tree and check box show
// nothing but keep their type and cell for the key handlers.
TEST_F(CellEditShow, TheEditTypeDecidesTheControl)
{
    Cy_Grid* grid = BuildKinds();
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    struct Case {
        int32_t cell;
        int32_t shown;
        int32_t type;
    } const cases[] = {
        {0, 1, 1}, {1, 1, 3}, {2, 0, 0}, {3, 0, 0}, {4, 0, 8}, {5, 0, 10}, {6, 1, 4}, {7, 1, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Open(*grid, c.cell, 0), c.shown) << c.cell;
        EXPECT_EQ(editor.IsEditing(), c.shown) << c.cell;
        EXPECT_EQ(editor.m_nEditType, c.type) << c.cell;
        EXPECT_EQ(editor.m_pEditCell, grid->GetBodyBand()->Get(c.cell)) << c.cell;
        EXPECT_EQ(editor.GetEditingCell(), c.shown ? grid->GetBodyBand()->Get(c.cell) : nullptr) << c.cell;
        int32_t kind = -1;
        Cy_Component* control = editor.GetEditControl(kind);
        EXPECT_EQ(kind, c.shown ? c.type : 0) << c.cell;
        if (c.shown) {
            ASSERT_NE(control, nullptr) << c.cell;
            EXPECT_TRUE(control->IsVisible()) << c.cell;
        }
        // Only the shown control is visible.
        for (int32_t other : {1, 2, 3, 4, 6, 7, 9, 11})
            if (Cy_Component* made = editor.GetControl(other); made && made != control)
                EXPECT_FALSE(made->IsVisible()) << c.cell << " shows kind " << other;
    }
}

// The control lies inside the cell's lines; one that would be two pixels
// or less goes out of sight and still takes the focus.
TEST_F(CellEditShow, PlacementAndTheTooSmallCell)
{
    Cy_Grid* grid = BuildKinds();
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    ASSERT_EQ(Open(*grid, 0, 1), 1);
    Cy_Edit* edit = editor.m_pEdit.Get();
    ASSERT_NE(edit, nullptr);
    const Cy_Rect first = edit->GetRect();
    EXPECT_EQ(first, Cy_Rect(1, 42, 59, 63));
    EXPECT_TRUE(edit->IsFocused());
    EXPECT_EQ(Str(edit->GetText()), "beta");

    ASSERT_EQ(Open(*grid, 8, 0), 1);
    EXPECT_EQ(editor.m_pEdit.Get(), edit) << "the second cell reuses the control";
    EXPECT_EQ(edit->GetRect(), Cy_Rect(-100, -100, -101, -101));
    EXPECT_TRUE(edit->IsVisible());
    EXPECT_TRUE(edit->IsFocused());
}

// An "integer" filter makes the mask a number mask with blank places,
// whatever the cell's "maskchar".
TEST_F(CellEditShow, AnIntegerFilterMakesANumberMask)
{
    Cy_Grid* grid = BuildKinds();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(Open(*grid, 6, 0), 1);
    Cy_MaskEdit* mask = grid->m_cellEdit.m_pMaskEdit.Get();
    ASSERT_NE(mask, nullptr);
    Cy_Variant type, maskchar;
    ASSERT_EQ(mask->get_type(type), 0);
    ASSERT_EQ(mask->get_maskchar(maskchar), 0);
    EXPECT_EQ(Str(type.ToString()), "number");
    EXPECT_EQ(Str(maskchar.ToString()), " ");
    EXPECT_EQ(grid->m_cellEdit.m_nEditFilter, 4112);
}

// The calendar shows the cell's date format and edits it without the
// first weekday part.
TEST_F(CellEditShow, ADateFormatEditsWithoutItsWeekday)
{
    Cy_Grid* grid =
        BuildGrid(R"(<Col size="120"/>)", R"(<Cell col="0" text="bind:d" edittype="date" mask="yyyy-MM-dd ddd"/>)");
    ASSERT_NE(grid, nullptr);
    Bind(*grid, {{"d", CY_COLTYPE_DATE}}, {{"20240105"}});
    ASSERT_EQ(Open(*grid, 0, 0), 1);
    Cy_Calendar* calendar = grid->m_cellEdit.m_pCalendar.Get();
    ASSERT_NE(calendar, nullptr);
    Cy_Variant display, edit;
    ASSERT_EQ(calendar->get_dateformat(display), 0);
    ASSERT_EQ(calendar->get_editformat(edit), 0);
    EXPECT_EQ(Str(display.ToString()), "yyyy-MM-dd ddd");
    EXPECT_EQ(Str(edit.ToString()), "yyyy-MM-dd ");
}

// The cell's "controlbackground" and "controlborder" are what the shown
// edit paints (an edit fills its box only with a border); once the
// edit ends, the edit's styles are its own again.
TEST_F(CellEditShow, TheCellsControlStylesReachTheShownEdit)
{
    Cy_Grid* grid = BuildGrid(R"(<Col size="100"/>)",
                              R"(<Cell col="0" text="bind:s" edittype="text" controlbackground="#ff0000")"
                              R"( controlborder="1px solid #0000ff"/>)");
    ASSERT_NE(grid, nullptr);
    Bind(*grid, {{"s", CY_COLTYPE_STRING}}, {{""}});
    ASSERT_EQ(Open(*grid, 0, 0), 1);
    PaintAll();
    // Inside the edit, away from its border and text: the grid's client
    // starts at (10, 10), the edit at (1, 20) in it.
    EXPECT_EQ(Pixel(10 + 80, 10 + 30), 0xff0000u);
    EXPECT_EQ(Pixel(10 + 80, 10 + 20), 0x0000ffu) << "the edit's top border";
    Cy_Edit* edit = grid->m_cellEdit.m_pEdit.Get();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->background.GetRefObject(), grid->GetBodyBand()->Get(0));
    int32_t committed = 0;
    EXPECT_EQ(grid->m_cellEdit.EndEdit(committed, 1), 0);
    EXPECT_EQ(committed, 1);
    EXPECT_EQ(edit->background.GetRefObject(), nullptr);
    EXPECT_FALSE(edit->IsVisible());
    EXPECT_EQ(grid->m_cellEdit.m_nRow, Cy_Grid::kNoRow);
    EXPECT_EQ(grid->m_cellEdit.m_nPivot, Cy_Grid::kNoPivot);
    EXPECT_EQ(grid->m_cellEdit.m_nCellIdx, -1);
}

// The shown edit types in the font and colour of the text it covers: the
// band's, the cell's own over the band's, and the cell's control font and
// colour over both.
TEST_F(CellEditShow, TheShownEditTakesTheCellsFontAndColour)
{
    Cy_Grid* grid = BuildGrid(R"(<Col size="80"/><Col size="80"/><Col size="80"/>)",
                              R"(<Cell col="0" text="bind:s" edittype="text"/>)"
                              R"(<Cell col="1" text="bind:s" edittype="text" font="12 DejaVu Serif" color="#00ff00"/>)"
                              R"(<Cell col="2" text="bind:s" edittype="text" font="12 DejaVu Serif" color="#00ff00")"
                              R"( controlfont="9 DejaVu Sans Mono" controlcolor="#0000ff"/>)",
                              420, R"( cellfont="antialias 14 DejaVu Sans" cellcolor="#ff0000")");
    ASSERT_NE(grid, nullptr);
    Bind(*grid, {{"s", CY_COLTYPE_STRING}}, {{"x"}});
    struct Case {
        int32_t cell;
        const char* face;
        int32_t size;
        uint32_t colour;
    } const cases[] = {
        {0, "DejaVu Sans", 14, 0xffff0000u},
        {1, "DejaVu Serif", 12, 0xff00ff00u},
        {2, "DejaVu Sans Mono", 9, 0xff0000ffu}};
    for (const Case& c : cases) {
        ASSERT_EQ(Open(*grid, c.cell, 0), 1) << c.cell;
        Cy_Edit* edit = grid->m_cellEdit.m_pEdit.Get();
        ASSERT_NE(edit, nullptr);
        const auto* font = dynamic_cast<Cy_Font*>(edit->GetStyleValue(edit->font, Cy_XString("font"), nullptr).Deref().ToObject());
        ASSERT_NE(font, nullptr) << c.cell;
        EXPECT_EQ(Str(font->GetFontInfo().faceName), c.face) << c.cell;
        EXPECT_EQ(font->GetFontInfo().size, c.size) << c.cell;
        const auto* colour = dynamic_cast<Cy_Color*>(edit->GetStyleValue(edit->color, Cy_XString("color"), nullptr).Deref().ToObject());
        ASSERT_NE(colour, nullptr) << c.cell;
        EXPECT_EQ(colour->GetColorref().GetValue(), c.colour) << c.cell;
    }
}

// After a resize the control follows its cell, placed as it was shown; a
// cell shrunk to a pixel puts it out of sight. Without an edit nothing
// moves.
TEST_F(CellEditShow, MoveEditorFollowsTheCell)
{
    Cy_Grid* grid = BuildKinds();
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    EXPECT_EQ(editor.MoveEditor(), 0);
    ASSERT_EQ(Open(*grid, 0, 1), 1);
    Cy_Edit* edit = editor.m_pEdit.Get();
    ASSERT_NE(edit, nullptr);
    struct Case {
        int32_t width;
        Cy_Rect place;
    } const cases[] = {
        {30, Cy_Rect(1, 42, 29, 63)}, {1, Cy_Rect(-100, -100, -101, -101)}, {60, Cy_Rect(1, 42, 59, 63)}};
    for (const Case& c : cases) {
        const Cy_Variant args[2] = {Cy_Variant(0), Cy_Variant(c.width)};
        Cy_Variant result;
        ASSERT_EQ(grid->CallMethod(Cy_XString("setRealColSize"), args, 2, result), 0);
        ASSERT_TRUE(result.ToBoolean()) << c.width;
        EXPECT_EQ(editor.MoveEditor(), 1);
        EXPECT_EQ(edit->GetRect(), c.place) << c.width;
    }
}

// A combo cell has a list to open and a closed one answers so; a text cell
// has none. Readying the IME makes the text cell's edit without showing it.
TEST_F(CellEditShow, DropDownAndTheImeBeforeAnEdit)
{
    Cy_Grid* grid = BuildKinds();
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    Cy_Cell* combo = grid->GetBodyBand()->Get(7);
    Cy_Cell* text = grid->GetBodyBand()->Get(0);
    ASSERT_EQ(Open(*grid, 7, 0), 1);
    EXPECT_EQ(editor.IsDroppedDown(combo), 0);
    EXPECT_EQ(editor.DropDown(combo), 1);
    EXPECT_EQ(editor.DropDown(text), 0);
    EXPECT_EQ(editor.IsDroppedDown(text), 0);
    EXPECT_EQ(editor.m_nEditType, 6) << "asking about a cell changes no edit";
    int32_t committed = 0;
    EXPECT_EQ(editor.EndEdit(committed, 1), 0);

    EXPECT_EQ(editor.PrepareIme(text), 0) << "no position yet";
    editor.m_nRow = 0;
    editor.m_nCellIdx = 0;
    editor.m_nPivot = 0;
    EXPECT_EQ(editor.PrepareIme(nullptr), 1);
    ASSERT_NE(editor.m_pEdit, nullptr);
    EXPECT_FALSE(editor.m_pEdit->IsVisible());
    EXPECT_FALSE(editor.IsEditing());
    EXPECT_EQ(editor.PrepareIme(grid->GetBodyBand()->Get(5)), 0) << "a check box takes no typing";
    EXPECT_EQ(editor.m_nEditType, 10);
}
