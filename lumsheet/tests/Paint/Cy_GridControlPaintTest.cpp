// Cells that show controls: the check box, combo, button and bar laid out
// in their content rectangles, what their content flags let them paint
// in a run of suppressed cells, the check box's hover and press states,
// and the click items of the text, image and control parts.
#include "GridScene.h"

#include <gtest/gtest.h>

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/List/Cy_Combo.h"

#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include <string>
#include <tuple>

namespace {

// The looks the cells hand their controls.
constexpr char kDisplayLook[] =
    R"(controlbackground="#eef4ff" controlborder="1px solid #5a78a0" controlcolor="#0b3d91")";
constexpr char kCheckLook[] = R"(controlbackground="#fffbe6" controlborder="1px solid #4a5568")";
constexpr char kButtonLook[] = R"(controlbackground="#d8dde3" controlborder="1px solid #707a86")";
constexpr char kBarLook[] = R"(controlbackground="#f0f0f0" barcolor="#3cb371" controlborder="1px solid #909090")";

class GridControlPaint : public grid_scene::GridScene {
protected:
    // A grid of one control column per display type over three rows.
    Cy_Grid* BuildControls(const std::string& extra = "")
    {
        Build(460, 110, std::string(R"(<Grid id="grid" left="10" top="10" width="440" height="90")") + extra +
                            R"(><Formats><Format id="default">
<Columns><Col size="30"/><Col size="90"/><Col size="90"/><Col size="80"/><Col size="80"/><Col size="60"/></Columns>
<Rows><Row band="head" size="20"/><Row band="body" size="22"/></Rows>
<Band id="head" cellbackground="#dde3ec" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans">
<Cell col="0"/><Cell col="1" text="edit"/><Cell col="2" text="display"/><Cell col="3" text="button"/><Cell col="4" text="bar"/><Cell col="5" text="text"/></Band>
<Band id="body" cellbackground="#ffffff" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c">
<Cell col="0" displaytype="checkbox" text="bind:chk" )" + kCheckLook + R"(/>
<Cell col="1" displaytype="combo" combodisplay="edit" text="bind:city" combodataset="cities" combocodecol="code" combodatacol="name" combodisplaynulltype="nulltext" combodisplaynulltext="Seoul"/>
<Cell col="2" displaytype="combo" combodisplay="display" text="bind:city" combodataset="cities" combocodecol="code" combodatacol="name" combodisplaynulltype="nulltext" combodisplaynulltext="Busan" )" +
                            kDisplayLook + R"(/>
<Cell col="3" displaytype="button" text="bind:label" suppress="1" )" + kButtonLook + R"(/>
<Cell col="4" displaytype="bar" text="bind:pct" )" + kBarLook + R"(/>
<Cell col="5" text="bind:label" align="center middle" suppress="1" suppressalign="middle,over"/></Band>
</Format></Formats></Grid>)");
        Cy_Grid* grid = Grid("grid");
        EXPECT_NE(grid, nullptr);
        // The combos' codes and names, a dataset of the form; the rows'
        // codes are not among them, so the combos show their null texts.
        Cy_ObjectPtrT<Cy_NormalDataset> cities(new Cy_NormalDataset);
        cities->SetName("cities");
        EXPECT_GE(cities->AddColumn(Cy_XString("code"), CY_COLTYPE_STRING, 8, 0), 0);
        EXPECT_GE(cities->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 32, 0), 0);
        for (const auto& [code, name] : {std::pair<const char*, const char*>{"s", "Seoul"}, {"b", "Busan"}}) {
            const int row = cities->AppendRow(0);
            EXPECT_GE(cities->SetColumn(row, 0, Cy_Variant(Cy_XString(code))), 0);
            EXPECT_GE(cities->SetColumn(row, 1, Cy_Variant(Cy_XString(name))), 0);
        }
        EXPECT_GE(form->AddChild("cities", cities.Get()), 0);
        m_datasets.push_back(cities);
        // The combo's drop button and edit part in a look of their own, as
        // a theme would give them.
        if (grid) {
            grid->PrepareCellControl(Cy_CellEdit::kEditCombo, nullptr);
            if (auto* combo = dynamic_cast<Cy_Combo*>(grid->m_cellEdit.GetControl(Cy_CellEdit::kEditCombo))) {
                for (const auto& [part, name, value] :
                     {std::tuple<Cy_Component*, const char*, const char*>{combo->GetDropButton(), "background",
                                                                          "#9aa5b1"},
                      {combo->GetDropButton(), "border", "1px solid #5a6470"},
                      {combo->GetEditPart(), "background", "#ffffff"}})
                    EXPECT_EQ(part->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
            }
        }
        if (grid)
            Bind(*grid,
                 {{"chk", CY_COLTYPE_STRING}, {"city", CY_COLTYPE_STRING}, {"label", CY_COLTYPE_STRING},
                  {"pct", CY_COLTYPE_INT}},
                 {{"1", "x", "Go", "150"}, {"0", "y", "Go", "-5"}, {"1", "x", "Run", "40"}});
        return grid;
    }

    // Decorated text, a text cell in "display" and an expand button.
    Cy_Grid* BuildTextCells()
    {
        Build(360, 90, R"(<Grid id="grid" left="10" top="10" width="340" height="70"><Formats><Format id="default">
<Columns><Col size="130"/><Col size="100"/><Col size="90"/></Columns>
<Rows><Row band="head" size="20"/><Row band="body" size="24"/></Rows>
<Band id="head" cellbackground="#dde3ec" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans">
<Cell col="0" text="decorated"/><Cell col="1" text="display"/><Cell col="2" text="expand"/></Band>
<Band id="body" cellbackground="#ffffff" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c">
<Cell col="0" displaytype="decoratetext" text="bind:deco"/>
<Cell col="1" text="bind:name" editdisplay="display" )" +
                           std::string(kDisplayLook) + R"(/>
<Cell col="2" text="bind:name" expandshow="show" expandsize="18" expandchar="+"/></Band>
</Format></Formats></Grid>)");
        Cy_Grid* grid = Grid("grid");
        EXPECT_NE(grid, nullptr);
        if (grid)
            Bind(*grid, {{"deco", CY_COLTYPE_STRING}, {"name", CY_COLTYPE_STRING}},
                 {{"<b v='true'>bold</b> and <fc v='#c53030'>red</fc>", "Anna"}, {"plain", "Bert"}});
        return grid;
    }

    static Cy_GridSuppInfo Supp(int32_t value, int32_t align, int32_t sameAbove = 0)
    {
        Cy_GridSuppInfo supp;
        supp.value = value;
        supp.align = align;
        supp.sameAbove = sameAbove;
        return supp;
    }
};

// The placements the painters and the hit tests share.
TEST_F(GridControlPaint, CheckBoxAndComboPartsLieWhereTheirRulesPutThem)
{
    // A 30 x 20 content rectangle (right and bottom edges inclusive) puts a
    // centred box of 12 at (9, 4).
    const Cy_Rect box = Cy_Grid::GetCheckBoxRect(Cy_Rect(0, 0, 30, 20), 12, 1 | 4);
    EXPECT_EQ(box.left, 9);
    EXPECT_EQ(box.top, 4);
    EXPECT_EQ(box.Width(), 13);
    const Cy_Rect corner = Cy_Grid::GetCheckBoxRect(Cy_Rect(0, 0, 30, 20), 12, 8 | 2);
    EXPECT_EQ(std::make_pair(corner.left, corner.top), std::make_pair(18, 8));

    Cy_GridComboInfo plain;
    Cy_Grid::ComboParts parts = Cy_Grid::GetComboParts(Cy_Rect(0, 0, 99, 19), plain);
    // Without "buttonsize" the drop button starts box height - 3 left of
    // the box's right edge and ends at it.
    EXPECT_EQ(parts.button.left, 99 - (19 - 3));
    EXPECT_EQ(parts.button.right, 100);
    EXPECT_EQ(parts.edit.right, parts.button.left);

    Cy_GridComboInfo framed;
    framed.boxBorder = Cy_BorderPtr(new Cy_Border());
    ASSERT_EQ(framed.boxBorder->Load(Cy_XString("2px solid #000000"), Cy_XString(" ")), 0);
    parts = Cy_Grid::GetComboParts(Cy_Rect(0, 0, 99, 19), framed);
    EXPECT_EQ(parts.button.right, 99 - 2 + 1);  // the inner edge of the right border
    EXPECT_EQ(parts.button.top, 2);
    EXPECT_EQ(parts.edit.left, 2);
    EXPECT_EQ(parts.edit.right, parts.button.left - 2);

    // A "buttonsize" of 0 with a right border leaves no button.
    framed.buttonSize = Cy_ScalarPtr(new Cy_Scalar());
    ASSERT_EQ(framed.buttonSize->Load(Cy_XString("0"), Cy_XString(" ")), 0);
    parts = Cy_Grid::GetComboParts(Cy_Rect(0, 0, 99, 19), framed);
    EXPECT_LE(parts.button.Width(), 0);
}

TEST_F(GridControlPaint, ContentFlagsFollowTheRun)
{
    Cy_Grid* grid = BuildControls();
    ASSERT_NE(grid, nullptr);
    Cy_RawCell* check = grid->GetBodyBand()->Get(0);
    const Cy_GridSuppInfo none = Supp(0, 33), shown = Supp(1, 33), hidden = Supp(1, 33, 1),
                          over = Supp(1, 65, 1), level2 = Supp(2, 33, 1);
    struct Case {
        const char* what;
        int32_t type;
        const Cy_GridSuppInfo& supp;
        int ctrlDisplay;
        int flags;
    } const cases[] = {
        {"text", 2, none, 0, 1},
        {"text in display", 2, none, 1, 3},
        {"text hidden in its run", 2, hidden, 0, 0},
        {"text over its run", 2, over, 1, 1},
        {"combo edit", 9, shown, 0, 1},
        {"combo display", 9, shown, 1, 3},
        {"combo hidden", 9, hidden, 1, 0},
        {"date over", 5, over, 1, 1},
        {"button shown", 11, shown, 0, 3},
        {"button hidden", 11, hidden, 0, 0},
        {"button over", 11, over, 0, 1},
        {"bar hidden", 12, hidden, 0, 0},
        {"image hidden", 10, hidden, 0, 0},
        {"image over", 10, over, 0, 1},
        {"tree", 13, hidden, 0, 3},
        // A check box of "suppress" 1 is never merged away; a deeper one is.
        {"check box shown", 7, shown, 0, 1},
        {"check box level 2 hidden", 7, level2, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid->GetCellContentFlags(check, c.type, c.supp, c.ctrlDisplay), c.flags) << c.what;
    ASSERT_EQ(check->GetValueObject(kSuppress)->Load(Cy_XString("2"), Cy_XString(" ")), 0);
    EXPECT_EQ(grid->GetCellContentFlags(check, 7, level2, 0), 0);
}

// With cells entered on a click or a key, the check box under the mouse
// reads the control's hover look, and pressed the pressed one.
TEST_F(GridControlPaint, CheckBoxUnderTheMouseTakesItsHoverAndPressedStates)
{
    Cy_Grid* grid = BuildControls(R"( autoenter="select")");
    ASSERT_NE(grid, nullptr);
    Cy_Cell* cell = grid->GetBodyBand()->Get(0);
    Cy_Rect content = grid->GetCheckContentRect(cell, 0, 0);
    content.right += 1;
    content.bottom += 1;
    const Cy_Rect box = Cy_Grid::GetCheckBoxRect(content, 12, 5);
    grid->m_nPseudoRow = 0;
    grid->m_nPseudoPivot = 0;
    grid->m_pPseudoCell = cell;
    struct Case {
        const char* what;
        Cy_Point mouse;
        uint16_t push;
        int32_t status;
    } const cases[] = {
        {"on the box", {box.left + 2, box.top + 2}, Cy_Grid::kMouseReleased, 17},
        {"its far corner", {box.right - 1, box.bottom - 1}, Cy_Grid::kMouseReleased, 17},
        {"beside it", {box.right + 1, box.top}, Cy_Grid::kMouseReleased, 1},
        {"pressed on it", {box.left + 2, box.top + 2}, 71, 15},
        {"pressed beside it", {box.right + 1, box.top}, 71, 1},
    };
    for (const Case& c : cases) {
        grid->m_ptMouse = c.mouse;
        grid->m_wMousePushStatus.Change(c.push);
        grid->m_drawCaches.checkStatus = 1;
        EXPECT_EQ(grid->GetCheckInfo(cell, 5, 17, 0, 0, 1).status, c.status) << c.what;
    }
    // Elsewhere, or with "autoenter" "none", the status DrawCell left stays.
    grid->m_ptMouse = Cy_Point(box.left + 2, box.top + 2);
    grid->m_wMousePushStatus.Change(Cy_Grid::kMouseReleased);
    grid->m_nPseudoRow = 1;
    EXPECT_EQ(grid->GetCheckInfo(cell, 5, 17, 0, 0, 1).status, 1);
    grid->m_nPseudoRow = 0;
    grid->m_nAutoEnter = 0;
    EXPECT_EQ(grid->GetCheckInfo(cell, 5, 17, 0, 0, 1).status, 1);
}

// Text is placed by its measured size; a centred text halves its spare
// width toward zero, also when it is wider than its area.
TEST_F(GridControlPaint, PlacedExtentsRoundTowardZero)
{
    struct Case {
        int areaWidth, width;
        int32_t align;
        int left;
    } const cases[] = {
        {11, 4, 4, 3}, {12, 4, 4, 4}, {4, 11, 4, -3}, {11, 4, 8, 7}, {11, 4, 0, 0},
    };
    for (const Case& c : cases) {
        const Cy_Rect placed = Cy_Grid::PlaceExtent(Cy_Rect(0, 0, c.areaWidth, 10), c.width, 3, c.align | 1);
        EXPECT_EQ(placed.left, c.left) << c.areaWidth << " " << c.width << " " << c.align;
        EXPECT_EQ(placed.top, 3);
    }
}

// What the window shows: the combo in "edit" only its text, in "display"
// its box, edit part and drop button; the button's label on the button;
// the second row's button repeats the first and paints nothing; the bar of
// 150 full, of -5 empty; the text column's repeated "Go" drawn once across
// its two rows ("middle,over"), each cell painting its part.
TEST_F(GridControlPaint, ControlCellsShowTheirControls)
{
    Cy_Grid* grid = BuildControls();
    ASSERT_NE(grid, nullptr);
    CompareWith("controls");
}

// The click item of each part, at points of the first body row.
TEST_F(GridControlPaint, ClickItemsNameThePartUnderTheMouse)
{
    Cy_Grid* grid = BuildControls();
    ASSERT_NE(grid, nullptr);
    (void)grid->ChangeCurrent(0, 0, 0);
    const auto rectOf = [&](int index, int32_t row) {
        Cy_Rect work;
        return grid->GetCellRect(work, grid->GetBodyBand()->Get(index), nullptr, grid->GetBodyBand(), row, 0, 0, 0);
    };
    struct Case {
        const char* what;
        int index;
        int32_t row;
        int dx, dy;  // from the cell's left top, or from its right bottom when negative
        const char* item;
    } const cases[] = {
        {"on a cell's line", 5, 0, -1, -1, "border"},
        {"a centred text", 5, 0, 30, 11, "text"},
        {"beside the text", 5, 0, 3, 11, "" },
        {"the check box", 0, 0, 15, 11, "control"},
        {"beside the check box", 0, 0, 2, 3, ""},
        {"an edit combo's text", 1, 0, 45, 11, "text"},
        {"beside it", 1, 0, 3, 11, "control"},
        {"a display combo's text", 2, 0, 38, 11, "text"},
        {"its edit part beside the text", 2, 0, 6, 11, "control"},
        {"its drop button", 2, 0, -6, -8, "control"},
        {"the button's label", 3, 0, 40, 11, "text"},
        {"the button beside it", 3, 0, 4, 11, "control"},
        {"a button hidden in its run", 3, 1, 40, 11, ""},
        {"the bar", 4, 0, -6, 11, "control"},
        {"the bar's text", 4, 0, 6, 11, "text"},
    };
    for (const Case& c : cases) {
        const Cy_Rect rect = rectOf(c.index, c.row);
        (void)grid->ChangeCurrent(c.index, c.row, 0);
        grid->m_clicked[0] = c.row;
        grid->m_clicked[1] = 0;
        grid->m_clicked[2] = c.index;
        grid->m_ptMouse = Cy_Point(c.dx >= 0 ? rect.left + c.dx : rect.right + c.dx,
                                   c.dy >= 0 ? rect.top + c.dy : rect.bottom + c.dy);
        EXPECT_EQ(grid_scene::Str(grid->GetClickItem()), c.item) << c.what;
    }
}

// Text cells: decorated text resolves its markup against the cell's font
// and colour, a text cell in "display" sits in the text control's box, and
// an expand button takes the right end of its cell.
TEST_F(GridControlPaint, TextCellsShowMarkupControlBoxesAndExpandButtons)
{
    ASSERT_NE(BuildTextCells(), nullptr);
    CompareWith("text-cells");
}

// The in-cell editor covers its cell: the cell paints its background and
// lines but neither its text nor its control box.
TEST_F(GridControlPaint, ACellUnderTheEditorPaintsNoContent)
{
    Cy_Grid* grid = BuildTextCells();
    ASSERT_NE(grid, nullptr);
    Cy_Cell* cell = grid->GetBodyBand()->Get(1);
    Cy_Rect work;
    Cy_Rect content = grid->GetCellRect(work, cell, nullptr, grid->GetBodyBand(), 0, 0, 0, 0);
    (void)grid->InsetSuppText(content, cell, 0, 0);
    const auto painted = [&] {
        const plat::WindowPixels shown = Presented();
        int count = 0;
        for (int y = content.top; y < content.bottom; ++y)
            for (int x = content.left; x < content.right; ++x)
                count += PixelOf(shown, x + 10, y + 10) != 0xffffff ? 1 : 0;
        return count;
    };
    EXPECT_GT(painted(), 0);
    Cy_CellEdit& editor = grid->m_cellEdit;
    editor.m_bEditing = 1;
    editor.m_pEditCell = grid->GetEditCell(cell, 0, 0, 1);
    editor.m_nRow = 0;
    editor.m_nPivot = 0;
    grid->Redraw(1);
    PaintAll();
    EXPECT_EQ(painted(), 0);
    // A read-only grid shows no editor over the cell: its content is back.
    (void)grid->SetProperty(Cy_XString("readonly"), Cy_Variant(Cy_XString("true")));
    grid->Redraw(1);
    PaintAll();
    EXPECT_GT(painted(), 0);
    editor.m_bEditing = 0;
    editor.m_pEditCell = nullptr;
}

// The look follows: the box under the mouse paints in the cell's
// mouseover look, pressed in its pushed look, with "autoenter" "select"
// and "key" alike.
TEST_F(GridControlPaint, CheckBoxesPaintTheirHoverAndPressedLooks)
{
    Cy_Grid* grid = BuildControls(R"( autoenter="select")");
    ASSERT_NE(grid, nullptr);
    Cy_Cell* cell = grid->GetBodyBand()->Get(0);
    ASSERT_EQ(cell->GetStyleObject()->SetStyleProperty(
                  "controlbackground:#fffbe6 :mouseover{controlbackground:#ffcc00} :pushed{controlbackground:#cc3300}"),
              0);
    (void)cell->ApplyCSSObject(nullptr);
    // The unchecked box of the second row, well inside its border.
    Cy_Rect content = grid->GetCheckContentRect(cell, 1, 0);
    content.right += 1;
    content.bottom += 1;
    const Cy_Rect box = Cy_Grid::GetCheckBoxRect(content, 12, 5);
    const int x = box.left + 3, y = box.top + 3;
    const auto paintWith = [&](int32_t pointerRow, uint16_t push) {
        grid->m_nPseudoRow = pointerRow;
        grid->m_nPseudoPivot = 0;
        grid->m_pPseudoCell = cell;
        grid->m_ptMouse = Cy_Point(x, y);
        grid->m_wMousePushStatus.Change(push);
        grid->Redraw(1);
        PaintAll();
        return Pixel(x + 10, y + 10);
    };
    for (int32_t autoenter : {1, 2}) {  // "select", "key"
        grid->m_nAutoEnter = autoenter;
        EXPECT_EQ(paintWith(Cy_Grid::kNoRow, Cy_Grid::kMouseReleased), 0xfffbe6u) << autoenter;
        EXPECT_EQ(paintWith(1, Cy_Grid::kMouseReleased), 0xffcc00u) << autoenter;
        EXPECT_EQ(paintWith(1, 71), 0xcc3300u) << autoenter;
    }
    grid->m_nAutoEnter = 1;
    EXPECT_EQ(paintWith(1, 71), 0xcc3300u);
    CompareWith("check-pressed");
    // Without "autoenter" the box keeps its plain look under the mouse.
    grid->m_nAutoEnter = 0;
    EXPECT_EQ(paintWith(1, Cy_Grid::kMouseReleased), 0xfffbe6u);
    grid->m_wMousePushStatus.Change(Cy_Grid::kMouseReleased);
}

std::string SavedText(const Cy_Object* value)
{
    Cy_XString text;
    if (value)
        (void)value->Save(text);
    return grid_scene::Str(text);
}

template <class V>
std::string SavedAs(const char* text)
{
    Cy_ObjectPtrT<V> value(new V());
    (void)value->Load(Cy_XString(text));
    return SavedText(value.Get());
}

// A form's rule gives the button cell its control looks under the control
// keys: "ctrlbackground" reaches the cell's control record, where the
// cell's own controlbackground is not found (it answers the button asking
// for "background"), and "ctrlcolor" paints the button's text.
TEST_F(GridControlPaint, StyleSheetControlKeysReachTheCellsControls)
{
    Cy_Grid* grid = BuildControls();
    ASSERT_NE(grid, nullptr);
    Cy_Cell* cell = grid->GetBodyBand()->Get(3);
    // The pixels near the rule's text colour in the button of row 2.
    Cy_Rect work;
    const Cy_Rect rect = grid->GetCellRect(work, cell, nullptr, grid->GetBodyBand(), 2, 0, 0, 0);
    const auto tinted = [&] {
        const plat::WindowPixels shown = Presented();
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                const uint32_t rgb = PixelOf(shown, x + 10, y + 10);
                count += (rgb >> 16) >= 0xc0 && ((rgb >> 8) & 0xff) <= 0x60 && (rgb & 0xff) >= 0xc0 ? 1 : 0;
            }
        return count;
    };
    EXPECT_EQ(tinted(), 0);

    ASSERT_EQ(form->GetFormCSSObject()->AddStyleSheet(".warn { ctrlbackground: #ff0000; ctrlcolor: #ff00ff; }"), 0);
    cell->SetCssClass("warn");
    (void)cell->ApplyCSSObject(nullptr);
    ASSERT_EQ(cell->GetCellStyle(), 0);
    const Cy_CellStyleRecords* records = cell->GetStyleRecords();
    ASSERT_NE(records, nullptr);
    // Control sources 1 and 15.
    const Cy_Object* background = records->control.sources[0].GetObject();
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->IsInstanceOf(Cy_BackGround::_TypeCode()));
    EXPECT_EQ(SavedText(background), SavedAs<Cy_BackGround>("#ff0000"));
    const Cy_Object* color = records->control.sources[14].GetObject();
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(SavedText(color), SavedAs<Cy_Color>("#ff00ff"));
    // The button asking for "background" is answered from the cell's own
    // attribute, the look it paints with.
    grid->PrepareCellControl(Cy_CellEdit::kEditButton, nullptr);
    const Cy_Object* button = grid->m_cellEdit.GetControl(Cy_CellEdit::kEditButton);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(grid->FindCellControl(button), Cy_Grid::kCtrlButton);
    Cy_Variant out;
    ASSERT_EQ(cell->OnRequestRefStyleValue(button, Cy_XString("background"), out, 1), 0);
    EXPECT_EQ(SavedText(out.ToObject()), SavedAs<Cy_BackGround>("#d8dde3"));

    grid->Redraw(4);
    PaintAll();
    EXPECT_GT(tinted(), 4);
}

}  // namespace


// A text wider than its control box starts at the box's left edge
// whatever the control's alignment, also when its first glyph gives the
// measure a negative answer ("r" in DejaVu Sans). The texts end in spaces,
// so a centred text would leave its letters outside the box: ink in the
// box's left part shows the text placed at the left. (The combo's code is
// not among its dataset's, so it shows its null text.)
TEST_F(GridControlPaint, WideControlTextsStartAtTheLeftWhateverTheirFirstGlyph)
{
    const std::string wide = "rW" + std::string(60, ' ');
    Build(260, 60, R"(<Grid id="grid" left="10" top="10" width="240" height="40"><Formats><Format id="default">
<Columns><Col size="120"/><Col size="120"/></Columns><Rows><Row band="body" size="24"/></Rows>
<Band id="body" cellbackground="#ffffff" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans" cellcolor="#000000">
<Cell col="0" text="bind:name" editdisplay="display" controlborder="1px solid #5a78a0" controlalign="center middle"/>
<Cell col="1" displaytype="combo" combodisplay="display" text="bind:code" combodataset="names" combocodecol="code" combodatacol="name" combodisplaynulltype="nulltext" combodisplaynulltext=")" +
                       wide + R"("/></Band>
</Format></Formats></Grid>)");
    Cy_Grid* grid = Grid("grid");
    ASSERT_NE(grid, nullptr);
    Cy_ObjectPtrT<Cy_NormalDataset> names(new Cy_NormalDataset);
    names->SetName("names");
    ASSERT_GE(names->AddColumn(Cy_XString("code"), CY_COLTYPE_STRING, 8, 0), 0);
    ASSERT_GE(names->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 80, 0), 0);
    ASSERT_GE(form->AddChild("names", names.Get()), 0);
    m_datasets.push_back(names);
    // The combo's edit part centres its text, as a theme would have it.
    grid->PrepareCellControl(Cy_CellEdit::kEditCombo, nullptr);
    auto* combo = dynamic_cast<Cy_Combo*>(grid->m_cellEdit.GetControl(Cy_CellEdit::kEditCombo));
    ASSERT_TRUE(combo && combo->GetEditPart());
    ASSERT_EQ(combo->GetEditPart()->SetProperty(Cy_XString("align"), Cy_Variant(Cy_XString("center middle"))), 0);
    (void)Bind(*grid, {{"name", CY_COLTYPE_STRING}, {"code", CY_COLTYPE_STRING}}, {{wide.c_str(), "x"}});
    // Dark pixels in the left 30 pixels of each cell's box.
    const auto ink = [&](int left) {
        int dark = 0;
        for (int y = 14; y < 30; ++y)
            for (int x = left + 3; x < left + 33; ++x)
                dark += (Pixel(x, y) & 0xff) < 0x60 ? 1 : 0;
        return dark;
    };
    EXPECT_GT(ink(10), 20) << "text control";
    EXPECT_GT(ink(130), 20) << "combo";
    CompareWith("wide-control-texts");
}
