// One style value of a cell at a row: the own property by row parity, the
// style sheet, the band records, the selection branch, and the two forms
// of evaluating a bound property.
#include "../Core/GridFixture_p.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <string>

using grid_test::GridFrom;
using grid_test::Str;

namespace {

template <class V>

Cy_ObjectPtrT<V> Value(const char* text)
{
    Cy_ObjectPtrT<V> value(new V(nullptr));
    (void)value->Load(Cy_XString(text));
    return value;
}

std::string Saved(const Cy_Object* object)
{
    if (!object)
        return "<none>";
    Cy_XString text;
    object->ConvToString(text);
    return Str(text);
}

constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kYellow = 0xffffff00, kCyan = 0xff00ffff,
                   kMagenta = 0xffff00ff;

// Body cells 0-6, each showing one way a background is given, over a
// dataset of four rows whose column bg binds cell 7's background.
struct Fixture {
    Fixture()
    {
        grid = GridFrom(R"(<Grid><Formats><Format id="default">
        <Band id="body">
          <Cell col="0"/>
          <Cell col="1" background="#ff0000"/>
          <Cell col="2" background2="#ffff00"/>
          <Cell col="3"/>
          <Cell col="4" background="@gradation" gradation="linear 0,0 #ff0000 100,0 #0000ff"/>
          <Cell col="5" selectbackground="#ff00ff" selectline="2px solid #ff00ff" color2="#ff0000"/>
          <Cell col="6" displaytype="text" align="right" linetype="onlyhorz"/>
          <Cell col="7" background="bind:bg" linetype="bind:lt"/>
        </Band></Format></Formats></Grid>)");
        dataset = new Cy_NormalDataset;
        dataset->SetName("ds");
        EXPECT_GE(dataset->AddColumn(Cy_XString("bg"), CY_COLTYPE_STRING, 32, 0), 0);
        EXPECT_GE(dataset->AddColumn(Cy_XString("lt"), CY_COLTYPE_STRING, 32, 0), 0);
        for (const char* bg : {"#ff0000", "#00ff00", "", "#0000ff"}) {
            const int row = dataset->AppendRow(0);
            EXPECT_GE(dataset->SetColumn(row, 0, Cy_Variant(Cy_XString(bg))), 0);
            EXPECT_GE(dataset->SetColumn(row, 1, Cy_Variant(Cy_XString(row == 0 ? "nocross" : "exhorz"))), 0);
        }
        Cy_Variant bind;
        bind.SetObject(dataset.Get(), 0);
        EXPECT_EQ(grid->set_binddataset(bind), 0);
        EXPECT_EQ(Cell(3)->GetStyleObject()->SetStyleProperty("background:#00ffff"), 0);
        band.background.value = Value<Cy_BackGround>("#0000ff");
        band.background2.value = Value<Cy_BackGround>("#00ff00");
        band.color.value = Value<Cy_Color>("#0000ff");
        band.font.value = Value<Cy_Font>("antialias 10 DejaVu Sans");
        band.line.value = Value<Cy_Border>("1px solid #c8ced8");
        selection.line.value = Value<Cy_Border>("2px solid #d03060");
        selection.linetype.value = new Cy_Enum(nullptr, &g_Enum_GridLineType);
        (void)selection.linetype.value->Load(Cy_XString("nocross"));
    }

    Cy_Cell* Cell(int index) { return grid->GetBodyBand()->Get(index); }

    // Selects the whole of body row `row`.
    void SelectRow(int32_t row)
    {
        Cy_Grid::Area area;
        area.startRow = area.endRow = row;
        area.startCol = 0;
        area.endCol = 7;
        grid->m_realAreas = {area};
    }

    Cy_ObjectPtrT<Cy_Grid> grid;
    Cy_ObjectPtrT<Cy_NormalDataset> dataset;
    Cy_GridStyleInfo band, selection;
};

}  // namespace

TEST(CyGridCellStyleValues, BackgroundByParitySourceAndSelection)
{
    Fixture f;
    f.SelectRow(1);
    struct Case {
        const char* what;
        int cell;
        int32_t row;
        int considerSelection;
        bool useSelColor;
        bool records;
        uint32_t argb;
    } const cases[] = {
        {"band background on even rows", 0, 0, 0, true, true, kBlue},
        {"band background2 on odd rows", 0, 1, 0, true, true, kGreen},
        {"even row 2", 0, 2, 0, true, true, kBlue},
        {"odd row 3", 0, 3, 0, true, true, kGreen},
        {"the head counts as even", 0, -1, 0, true, true, kBlue},
        {"the summary counts as even", 0, -2, 0, true, true, kBlue},
        {"own background on an even row", 1, 0, 0, true, true, kRed},
        {"own background is not read on odd rows", 1, 1, 0, true, true, kGreen},
        {"own background2 on odd rows", 2, 1, 0, true, true, kYellow},
        {"own background2 is not read on even rows", 2, 0, 0, true, true, kBlue},
        {"the style sheet over the band", 3, 0, 0, true, true, kCyan},
        {"no band record: nothing", 0, 0, 0, true, false, 0},
        {"bound: the row's colour", 7, 0, 0, true, true, kRed},
        {"bound, odd row: background2 only", 7, 1, 0, true, true, kGreen},
        {"bound, empty on the row: the band's", 7, 2, 0, true, true, kBlue},
        {"selected", 5, 1, 1, true, true, kMagenta},
        {"selected but useselcolor 0: as unselected", 5, 1, 1, false, true, kGreen},
        {"selection not considered", 5, 1, 0, true, true, kGreen},
        {"unselected row", 5, 3, 1, true, true, kGreen},
    };
    for (const Case& c : cases) {
        f.grid->m_bUseSelColor = c.useSelColor ? 1 : 0;
        Cy_GridStyleInfo* band = c.records ? &f.band : nullptr;
        Cy_GridStyleInfo* selection = c.records ? &f.selection : nullptr;
        for (int realForm : {0, 1})
            EXPECT_EQ(f.grid->GetCellBkColor(f.Cell(c.cell), c.row, 0, c.considerSelection, realForm, band, selection)
                          .GetValue(),
                      c.argb)
                << c.what << ", realForm " << realForm;
    }
    EXPECT_EQ(f.grid->GetCellBkColor(nullptr, 0, 0, 0, 1, &f.band, &f.selection).GetValue(), 0u);

    // Where neither the cell nor the band sets background2, an odd row
    // looks as the even ones, as the grid paints it: the cell's own, else
    // the band's; color2 likewise.
    Cy_GridStyleInfo plain;
    plain.background.value = f.band.background.value;
    plain.color.value = f.band.color.value;
    for (int32_t row : {0, 1, 3}) {
        EXPECT_EQ(f.grid->GetCellBkColor(f.Cell(1), row, 0, 0, 1, &plain, nullptr).GetValue(), kRed) << row;
        EXPECT_EQ(f.grid->GetCellBkColor(f.Cell(0), row, 0, 0, 1, &plain, nullptr).GetValue(), kBlue) << row;
        EXPECT_EQ(f.grid->GetCellFgColor(f.Cell(0), row, 0, 0, 1, &plain, nullptr).GetValue(), kBlue) << row;
    }
    EXPECT_EQ(f.grid->GetCellBkColor(f.Cell(1), 1, 0, 0, 1, nullptr, nullptr).GetValue(), kRed);

    // "@gradation": the gradation's middle colour.
    const Cy_Colorref middle = Value<Cy_Gradations>("linear 0,0 #ff0000 100,0 #0000ff")->GetValueMiddleColor();
    EXPECT_NE(middle.GetValue(), kRed);
    EXPECT_NE(middle.GetValue(), kBlue);
    EXPECT_EQ(f.grid->GetCellBkColor(f.Cell(4), 0, 0, 0, 1, &f.band, &f.selection).GetValue(), middle.GetValue());
    EXPECT_EQ(f.grid->GetCellGradationColor(f.Cell(4), 0, 0, 0, 1, &f.band, &f.selection).GetValue(),
              middle.GetValue());
    EXPECT_EQ(f.grid->GetCellGradationColor(f.Cell(0), 0, 0, 0, 1, &f.band, &f.selection).GetValue(), 0u);
}

// The display form reads the bound value without touching the property's
// own value object; the real form reloads it for the row.
TEST(CyGridCellStyleValues, OnlyTheRealFormReloadsABoundProperty)
{
    Fixture f;
    Cy_Cell* cell = f.Cell(7);
    Cy_BindExprProperty* holder = cell->GetHolder(kBackground);
    const std::string before = Saved(holder->GetObject());
    EXPECT_EQ(f.grid->GetCellBkColor(cell, 0, 0, 0, 0, &f.band, nullptr).GetValue(), kRed);
    EXPECT_EQ(Saved(holder->GetObject()), before);
    EXPECT_EQ(f.grid->GetCellBkColor(cell, 0, 0, 0, 1, &f.band, nullptr).GetValue(), kRed);
    EXPECT_EQ(Saved(holder->GetObject()), Saved(Value<Cy_BackGround>("#ff0000").Get()));
    EXPECT_EQ(cell->GetEffectiveValue(kBackground),
              nullptr); // the effective values stay as they were

    // A bound line type: a keyword of the line types either way; the real
    // form answers the property's own object.
    for (int realForm : {0, 1}) {
        Cy_EnumPtr type = f.grid->GetCellLineType(cell, 0, 0, 0, realForm, &f.band, nullptr);
        ASSERT_TRUE(type) << realForm;
        EXPECT_EQ(type->GetCurValue(), 115) << realForm;
        EXPECT_EQ(type.Get() == cell->GetHolder(kLinetype)->GetObject(), realForm == 1) << realForm;
    }
}

TEST(CyGridCellStyleValues, TextColourFontAlignLines)
{
    Fixture f;
    f.SelectRow(1);
    Cy_Grid& g = *f.grid;
    // Text colour: color2 on odd rows, the band's color otherwise.
    EXPECT_EQ(g.GetCellFgColor(f.Cell(5), 3, 0, 0, 1, &f.band, nullptr).GetValue(), kRed);
    EXPECT_EQ(g.GetCellFgColor(f.Cell(5), 2, 0, 0, 1, &f.band, nullptr).GetValue(), kBlue);
    EXPECT_EQ(g.GetCellFgColor(f.Cell(5), 2, 0, 0, 1, nullptr, nullptr).GetValue(), 0u);

    // Fonts: the band's, else "dotum" 9.
    EXPECT_EQ(Str(g.GetCellFontInfo(f.Cell(0), 0, 0, 0, 1, &f.band, nullptr).faceName), "DejaVu Sans");
    for (Cy_Cell* cell : {f.Cell(0), static_cast<Cy_Cell*>(nullptr)}) {
        const Cy_VGFontInfo info = g.GetCellFontInfo(cell, 0, 0, 0, 1, nullptr, nullptr);
        EXPECT_EQ(Str(info.faceName), "dotum");
        EXPECT_EQ(info.size, 9);
    }

    // Alignment: right with the default's middle (text cells: 5) gives 9.
    EXPECT_EQ(g.GetCellAlign(f.Cell(6), 0, 0, 0, 1, nullptr, nullptr), 8 | 1);
    EXPECT_EQ(g.GetCellAlign(f.Cell(0), 0, 0, 0, 1, nullptr, nullptr), g.GetDefAlign(f.Cell(0), 0, 0));
    EXPECT_EQ(g.GetCellAlign(nullptr, 0, 0, 0, 1, nullptr, nullptr), -1);

    // Lines: a selected cell takes the band's selection line over its own
    // selectline; unselected, the band's line.
    EXPECT_EQ(g.GetCellLine(f.Cell(5), 1, 0, 1, 0, &f.band, &f.selection).Get(), f.selection.line.value.Get());
    EXPECT_EQ(g.GetCellLine(f.Cell(5), 3, 0, 1, 0, &f.band, &f.selection).Get(), f.band.line.value.Get());
    EXPECT_FALSE(g.GetCellLine(f.Cell(5), 3, 0, 1, 0, nullptr, nullptr));
    EXPECT_FALSE(g.GetCellLine(nullptr, 0, 0, 1, 0, &f.band, &f.selection));
    // Line types: the band's selection type, the own keyword, none.
    EXPECT_EQ(g.GetCellLineType(f.Cell(6), 1, 0, 1, 0, &f.band, &f.selection)->GetCurValue(), 115);
    EXPECT_EQ(g.GetCellLineType(f.Cell(6), 0, 0, 1, 0, &f.band, &f.selection)->GetCurValue(), 1);
    EXPECT_FALSE(g.GetCellLineType(f.Cell(0), 0, 0, 1, 0, &f.band, &f.selection));
}
