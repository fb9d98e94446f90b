// Cell styles: the bindable style accessors, the resolved records and when
// they are rebuilt, the layout reset an autosizing grid is asked for, and
// what the cell answers the grid's cell controls.
#include "lumsheet/Core/Cy_Grid.h"
#include "lumsheet/Format/Cy_Cell.h"
#include "lumsheet/Format/Cy_CellBand.h"

#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A result variant with the lookup's probe tag: byte 0 of a variant is its
// tag, and a tag without the block and object bits holds nothing.
Cy_Variant Probe()
{
    Cy_Variant probe;
    const uint8_t tag = 0x42;
    std::memcpy(static_cast<void*>(&probe), &tag, 1);
    return probe;
}

std::string Saved(const Cy_Variant& value)
{
    Cy_Object* object = value.ToObject();
    if (!object)
        return value.IsEmpty() ? "<empty>" : value.ToString().GetString();
    Cy_XString text;
    object->ConvToString(text);
    return text.GetString() ? text.GetString() : "";
}

std::string Saved(const Cy_Object* object)
{
    Cy_Variant value;
    value.SetObject(const_cast<Cy_Object*>(object), 0);
    return object ? Saved(value) : "<none>";
}

// The grid, noting the layout resets it is asked for.
class Cy_ResetGrid : public Cy_Grid {
public:
    int32_t RequestReset1(int depth) override
    {
        resets.push_back(depth);
        return 0;
    }
    std::vector<int> resets;
};

// A cell noting how often the style lookup reads its own color.
class Cy_CountingCell : public Cy_Cell {
public:
    int32_t get_color(Cy_Variant& out) override
    {
        ++colorReads;
        return Cy_Cell::get_color(out);
    }
    int colorReads = 0;
};

// A component noting its redraws.
class Cy_RedrawOwner : public Cy_Component {
public:
    void Redraw(int kind) override { redraws.push_back(kind); }
    std::vector<int> redraws;
};

int32_t Set(Cy_Cell& cell, const char* name, const char* text)
{
    return cell.SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text)));
}

}  // namespace

TEST(CyCellStyle, AccessorsKeepBindTextsAndMakeValuesOnDemand)
{
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell());
    Cy_Variant probe = Probe();
    ASSERT_EQ(cell->GetProperty(Cy_XString("align"), probe), 0);
    EXPECT_EQ(probe.ToObject(), nullptr);
    EXPECT_TRUE(cell->GetHolder(kAlign)->IsNull());  // a probe makes nothing

    ASSERT_EQ(Set(*cell, "align", "bind:Column0"), 0);
    Cy_Variant out;
    ASSERT_EQ(cell->GetProperty(Cy_XString("align"), out), 0);
    EXPECT_EQ(Saved(out), "bind:Column0");
    EXPECT_EQ(out.ToObject(), nullptr);

    ASSERT_EQ(Set(*cell, "align", "center"), 0);
    ASSERT_EQ(cell->GetProperty(Cy_XString("align"), out), 0);
    ASSERT_NE(out.ToObject(), nullptr);
    EXPECT_TRUE(out.ToObject()->IsInstanceOf(Cy_Align::_TypeCode()));
    EXPECT_EQ(static_cast<Cy_Align*>(out.ToObject())->GetValue(0, 0) & 0xC, 4);

    Cy_Variant null;
    (void)null.SetNULL();
    ASSERT_EQ(cell->SetProperty(Cy_XString("align"), null), 0);
    EXPECT_TRUE(cell->GetHolder(kAlign)->IsNull());
    EXPECT_EQ(cell->GetHolder(kAlign)->isSetted(), 0);
    ASSERT_EQ(cell->GetProperty(Cy_XString("align"), out), 0);
    ASSERT_NE(out.ToObject(), nullptr);  // a fresh, empty value
    EXPECT_EQ(CyIsStyleValueSet(out.ToObject()), false);
}

TEST(CyCellStyle, RecordsAreRebuiltOnlyAfterAChange)
{
    Cy_ObjectPtrT<Cy_CountingCell> cell(new Cy_CountingCell());
    ASSERT_EQ(cell->GetStyleObject()->SetStyleProperty("selectcolor:red"), 0);
    ASSERT_EQ(Set(*cell, "color", "green"), 0);
    ASSERT_EQ(cell->GetCellStyle(), 0);
    ASSERT_NE(cell->GetStyleRecords(), nullptr);
    EXPECT_TRUE(cell->GetStyleState() & Cy_Cell::kStyleResolved);
    EXPECT_EQ(cell->colorReads, 1);
    Cy_ObjectPtrT<Cy_Color> red(new Cy_Color()), green(new Cy_Color());
    (void)red->Load(Cy_XString("red"));
    (void)green->Load(Cy_XString("green"));
    const Cy_CellStyleRecords& records = *cell->GetStyleRecords();
    EXPECT_EQ(Saved(records.normal.color.source.GetObject()), Saved(green.Get()));
    EXPECT_EQ(Saved(records.selection.color.source.GetObject()), Saved(red.Get()));
    // The cell's own control attribute is not found under the control's
    // style name: the control record stays empty.
    ASSERT_EQ(Set(*cell, "controlbackground", "yellow"), 0);
    ASSERT_EQ(cell->GetCellStyle(), 0);
    EXPECT_EQ(cell->colorReads, 2);
    for (const Cy_BindExprProperty& source : records.control.sources)
        EXPECT_EQ(source.GetObject(), nullptr);

    // Nothing changed: the second call looks nothing up.
    ASSERT_EQ(cell->GetCellStyle(), 0);
    EXPECT_EQ(cell->colorReads, 2);
    ASSERT_EQ(Set(*cell, "color", "blue"), 0);
    EXPECT_FALSE(cell->GetStyleState() & Cy_Cell::kStyleResolved);
    ASSERT_EQ(cell->GetCellStyle(), 0);
    EXPECT_EQ(cell->colorReads, 3);
    // A pseudo-state change makes them stale too.
    (void)cell->ApplyPseudoClass(17);
    (void)cell->onchange_pseudo(nullptr);
    EXPECT_FALSE(cell->GetStyleState() & Cy_Cell::kStyleResolved);
}

// The cell's style text is its inline style: a format read with
// style="color:red;" draws the cell red, its own attribute still comes
// first, the text is written back as it was set, and a new text (or NULL)
// replaces what the old one set, for a created cell too, and nothing else.
TEST(CyCellStyle, TheStyleTextIsTheInlineStyle)
{
    Cy_ObjectPtrT<Cy_Color> red(new Cy_Color()), green(new Cy_Color()), blue(new Cy_Color());
    (void)red->Load(Cy_XString("red"));
    (void)green->Load(Cy_XString("green"));
    (void)blue->Load(Cy_XString("blue"));
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell());
    ASSERT_EQ(cell->Load(Cy_XString("<Cell col=\"1\" style=\"color:red;selectcolor:green;\"/>")), 0);
    ASSERT_EQ(cell->GetCellStyle(), 0);
    const Cy_CellStyleRecords& records = *cell->GetStyleRecords();
    EXPECT_EQ(Saved(records.normal.color.source.GetObject()), Saved(red.Get()));
    EXPECT_EQ(Saved(records.selection.color.source.GetObject()), Saved(green.Get()));
    Cy_XString saved;
    ASSERT_EQ(cell->Save(saved, Cy_XString("Cell"), 0), 0);
    EXPECT_STREQ(saved.GetString(), "    <Cell col=\"1\" style=\"color:red;selectcolor:green;\"/>\n");

    ASSERT_EQ(Set(*cell, "color", "blue"), 0);
    ASSERT_EQ(cell->GetCellStyle(), 0);
    EXPECT_EQ(Saved(records.normal.color.source.GetObject()), Saved(blue.Get()));
    ASSERT_EQ(cell->Save(saved, Cy_XString("Cell"), 0), 0);
    EXPECT_STREQ(saved.GetString(), "    <Cell col=\"1\" style=\"color:red;selectcolor:green;\" color=\"blue\"/>\n");

    Cy_ObjectPtrT<Cy_Cell> created(new Cy_Cell());
    created->AddStatusFlags(Cy_VisualObject::Created);
    ASSERT_EQ(Set(*created, "align", "center"), 0);
    ASSERT_EQ(Set(*created, "style", "color:green"), 0);
    ASSERT_EQ(created->GetCellStyle(), 0);
    EXPECT_EQ(Saved(created->GetStyleRecords()->normal.color.source.GetObject()), Saved(green.Get()));
    ASSERT_EQ(Set(*created, "style", "color:red"), 0);
    EXPECT_FALSE(created->GetStyleState() & Cy_Cell::kStyleResolved);
    ASSERT_EQ(created->GetCellStyle(), 0);
    EXPECT_EQ(Saved(created->GetStyleRecords()->normal.color.source.GetObject()), Saved(red.Get()));
    Cy_Variant null;
    (void)null.SetNULL();
    ASSERT_EQ(created->SetProperty(Cy_XString("style"), null), 0);
    ASSERT_EQ(created->GetCellStyle(), 0);
    EXPECT_EQ(created->GetStyleRecords()->normal.color.source.GetObject(), nullptr);
    // The attribute set by name stays through every new style text.
    ASSERT_EQ(created->Save(saved, Cy_XString("Cell"), 0), 0);
    EXPECT_STREQ(saved.GetString(), "    <Cell align=\"center\"/>\n");
}

// The class text read from a format names the classes style-sheet rules
// match, a band's style text is its inline style, and both are written
// back as they were read.
TEST(CyCellStyle, TheClassAndStyleTextsReachTheStyleSystem)
{
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell());
    ASSERT_EQ(cell->Load(Cy_XString("<Cell col=\"1\" cssclass=\"warn,total\"/>")), 0);
    EXPECT_TRUE(cell->HasCssClass("warn"));
    EXPECT_TRUE(cell->HasCssClass("total"));
    EXPECT_FALSE(cell->HasCssClass("warn,total"));
    Cy_XString saved;
    ASSERT_EQ(cell->Save(saved, Cy_XString("Cell"), 0), 0);
    EXPECT_STREQ(saved.GetString(), "    <Cell col=\"1\" cssclass=\"warn,total\"/>\n");
    ASSERT_EQ(Set(*cell, "cssclass", "note"), 0);
    EXPECT_TRUE(cell->HasCssClass("note"));
    EXPECT_FALSE(cell->HasCssClass("warn"));

    Cy_ObjectPtrT<Cy_CellBand> band(new Cy_CellBand());
    ASSERT_EQ(band->SetProperty(Cy_XString("cssclass"), Cy_Variant(Cy_XString("head"))), 0);
    EXPECT_TRUE(band->HasCssClass("head"));
    Cy_Variant text;
    ASSERT_EQ(band->GetProperty(Cy_XString("cssclass"), text), 0);
    EXPECT_STREQ(text.ToString().GetString(), "head");

    // The band's style text is its inline style as well.
    ASSERT_EQ(band->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString("cellcolor:red;"))), 0);
    const Cy_Variant color =
        band->GetStyleValue(*band->GetHolder(Cy_CellBand::kCellcolor), Cy_XString("cellcolor"), nullptr);
    Cy_ObjectPtrT<Cy_Color> red(new Cy_Color());
    (void)red->Load(Cy_XString("red"));
    ASSERT_NE(color.ToObject(), nullptr);
    EXPECT_EQ(Saved(color.ToObject()), Saved(red.Get()));
    ASSERT_EQ(band->GetProperty(Cy_XString("style"), text), 0);
    EXPECT_STREQ(text.ToString().GetString(), "cellcolor:red;");
}

TEST(CyCellStyle, FontAndLineSpaceAskAnAutosizingGridForALayoutReset)
{
    Cy_ObjectPtrT<Cy_ResetGrid> grid(new Cy_ResetGrid());
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell(grid.Get()));
    ASSERT_EQ(grid->SetProperty(Cy_XString("autosizingtype"), Cy_Variant(Cy_XString("row"))), 0);
    ASSERT_EQ(Set(*cell, "font", "bold 10 Arial"), 0);
    ASSERT_EQ(Set(*cell, "linespace", "2"), 0);
    ASSERT_EQ(Set(*cell, "color", "red"), 0);
    EXPECT_EQ(grid->resets, (std::vector<int>{8, 8}));

    ASSERT_EQ(grid->SetProperty(Cy_XString("autosizingtype"), Cy_Variant(Cy_XString("none"))), 0);
    ASSERT_EQ(Set(*cell, "font", "12 Arial"), 0);
    EXPECT_EQ(grid->resets.size(), 2u);
}

TEST(CyCellStyle, TreeLineSizeRedrawsTheGridCreatedOrNot)
{
    Cy_ObjectPtrT<Cy_RedrawOwner> owner(new Cy_RedrawOwner());
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell(owner.Get()));
    ASSERT_EQ(Set(*cell, "treelinesize", "bind:Size"), 0);
    EXPECT_EQ(owner->redraws, (std::vector<int>{4}));
    EXPECT_EQ(cell->GetHolder(kTreelinesize)->isSetted(), 0);  // never a bind text
    // A bindable one redraws only once the cell is created.
    ASSERT_EQ(Set(*cell, "color", "red"), 0);
    EXPECT_EQ(owner->redraws.size(), 1u);
    cell->AddStatusFlags(Cy_VisualObject::Created);
    ASSERT_EQ(Set(*cell, "color", "blue"), 0);
    EXPECT_EQ(owner->redraws, (std::vector<int>{4, 4}));
}

TEST(CyCellStyle, CellControlsAreAnsweredByTheirOwnNames)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid());
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell(grid.Get()));
    // Stand-ins for the editor's controls: only their identity counts.
    Cy_ObjectPtrT<Cy_Cell> button(new Cy_Cell()), edit(new Cy_Cell()), check(new Cy_Cell());
    grid->SetCellControl(Cy_Grid::kCtrlButton, button.Get());
    grid->SetCellControl(Cy_Grid::kCtrlEdit, edit.Get());
    grid->SetCellControl(Cy_Grid::kCtrlCheckBox, check.Get());
    ASSERT_EQ(Set(*cell, "align", "right"), 0);
    ASSERT_EQ(Set(*cell, "controlbackground", "red"), 0);
    Cy_ObjectPtrT<Cy_BackGround> red(new Cy_BackGround());
    (void)red->Load(Cy_XString("red"));

    Cy_Variant out;
    ASSERT_EQ(cell->OnRequestRefStyleValue(button.Get(), Cy_XString("align"), out, 1), 0);
    const int32_t def = grid->GetDefAlign(cell.Get(), 0, 0);
    Cy_ObjectPtrT<Cy_Align> expected(new Cy_Align());
    expected->Init(def & 0xC, def & 0x3);
    EXPECT_EQ(Saved(out), Saved(expected.Get()));

    // What a caller left in the result is not taken for a found value.
    ASSERT_EQ(cell->OnRequestRefStyleValue(edit.Get(), Cy_XString("align"), out, 1), 0);
    EXPECT_EQ(Saved(out), "right");

    Cy_Variant untouched(Cy_XString("untouched"));
    ASSERT_EQ(cell->OnRequestRefStyleValue(check.Get(), Cy_XString("background"), untouched, 1), 0);
    EXPECT_EQ(Saved(untouched), "untouched");
    ASSERT_EQ(cell->OnRequestRefStyleValue(check.Get(), Cy_XString("buttonbackground"), out, 1), 0);
    EXPECT_EQ(Saved(out), Saved(red.Get()));
    ASSERT_EQ(cell->OnRequestRefStyleValue(button.Get(), Cy_XString("background"), out, 1), 0);
    EXPECT_EQ(Saved(out), Saved(red.Get()));

    // An effective value for the row comes before the cell's own.
    Cy_ObjectPtrT<Cy_BackGround> blue(new Cy_BackGround());
    (void)blue->Load(Cy_XString("blue"));
    cell->SetEffectiveValue(kControlbackground, blue.Get());
    ASSERT_EQ(cell->OnRequestRefStyleValue(button.Get(), Cy_XString("background"), out, 1), 0);
    EXPECT_EQ(Saved(out), Saved(blue.Get()));

    Cy_ObjectPtrT<Cy_Cell> loose(new Cy_Cell());
    Cy_Variant kept(Cy_XString("kept"));
    EXPECT_EQ(loose->OnRequestRefStyleValue(button.Get(), Cy_XString("align"), kept, 1), -1);
    EXPECT_EQ(Saved(kept), "kept");
}
