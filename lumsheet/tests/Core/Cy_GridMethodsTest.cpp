// The grid's script methods of its core and of its format: argument forms,
// refusals with their codes, and what each changes or leaves alone.
#include "../Layout/GridLayoutFixture.h"
#include "GridFixture_p.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_GeometryObjects.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

using grid_test::GridFrom;
using grid_test::InfoLog;
using grid_test::Str;

namespace {

// Most methods return this for an index outside its list, such as column 5 of three.
// getBindCellIndex also returns it for an unknown band name, where getCellCount and
// getBandProperty return kUnknownBand.
constexpr int32_t kOutOfRange = 0x5000002;
constexpr int32_t kUnknownBand = 0x5000003;

// A row without a band attribute belongs to the body, so format row 0 is the head's (20), rows 1
// and 2 the body's (24 and 30) and row 3 the summary's (22). The expected heights follow from
// these: a record is 24 + 30 = 54, and with head and summary 20 + 54 + 22 = 96.
constexpr const char* kRows =
    "<Rows><Row size=\"20\" band=\"head\"/><Row size=\"24\"/><Row size=\"30\"/><Row size=\"22\" band=\"summ\"/></Rows>";
// The widths add up to 150 and put the left edges of the columns at 0, 40 and 90. Changing one
// changes the expected numbers of several tests.
constexpr const char* kCols = "<Columns><Column size=\"40\"/><Column size=\"50\"/><Column size=\"60\"/></Columns>";

// Head, body and summary of three cells each over two body rows, laid out
// for ten records.
Cy_ObjectPtrT<Cy_Grid> LaidOutGrid()
{
    // Body cell 0 is the one cell with sub-cells (s0 and s1) and a bind text. The sub-cell tests
    // need both kinds: cell 0 for answers, cell 1 for a refusal at sub-cell 0.
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(std::string(R"(<Grid><Formats><Format id="default">)") + kCols + kRows +
                                           R"(<Band id="head"><Cell text="A"/><Cell col="1"/><Cell col="2"/></Band>
        <Band id="body"><Cell text="bind:Column0"><Cell text="s0"/><Cell text="s1"/></Cell><Cell col="1"/>
        <Cell col="2"/></Band>
        <Band id="summary"><Cell/><Cell col="1"/><Cell col="2"/></Band>
        </Format></Formats></Grid>)");
    // The layout is built from the same row and column texts as the format, so format sizes and
    // real sizes start out equal.
    grid_layout_test::Build(*grid, {kRows, kCols, 10});
    return grid;
}

// Calls by script name, as a script would. The result is handed on uncleared: a method that writes
// no answer leaves the value of the call before in it, and some tests rely on that.
int32_t Call(Cy_Grid& g, const char* name, std::initializer_list<Cy_Variant> args, Cy_Variant& result)
{
    const std::vector<Cy_Variant> list(args);
    return g.CallMethod(Cy_XString(name), list.data(), static_cast<int>(list.size()), result);
}

Cy_Variant T(const char* text) { return Cy_Variant(Cy_XString(text)); }

}  // namespace

TEST(CyGridMethods, RealSizesInTheirArgumentForms)
{
    Cy_ObjectPtrT<Cy_Grid> grid = LaidOutGrid();
    Cy_Grid& g = *grid;
    Cy_Variant r;
    // The type of the last argument chooses the form. Two numbers to getRealColSize are pivot and
    // column, so (0, 2) reads column 2; a number and a boolean are column and flag, so (2, true)
    // reads column 2 as well. Both give 60.
    const struct {
        const char* name;
        std::vector<Cy_Variant> args;
        int32_t code;
        int32_t value;
    } cases[] = {
        {"getRealColSize", {Cy_Variant(-1)}, 0, 150},                    // all of pivot 0
        {"getRealColSize", {Cy_Variant(1)}, 0, 50},                      // a format column
        {"getRealColSize", {Cy_Variant(0), Cy_Variant(2)}, 0, 60},       // (pivot, column)
        {"getRealColSize", {Cy_Variant(2), Cy_Variant(true)}, 0, 60},    // (column, flag)
        {"getRealColSize", {Cy_Variant(-1), Cy_Variant(0)}, kOutOfRange, 0},
        {"getRealColSize", {}, CY_E_MORE_ARGUMENTS, 0},
        {"getRealRowSize", {Cy_Variant(3)}, 0, 54},                      // the record's two rows
        {"getRealRowSize", {Cy_Variant(3), Cy_Variant(false)}, 0, 96},   // plus head and summary
        {"getRealRowSize", {Cy_Variant(3), Cy_Variant(1)}, 0, 30},       // (record, sub-row)
        {"getRealRowSize", {Cy_Variant(3), Cy_Variant(0), Cy_Variant(false)}, 0, 20},  // format row 0 is the head's
        {"getRealRowSize", {Cy_Variant(3), Cy_Variant(3), Cy_Variant(false)}, 0, 22},  // format row 3 the summary's
        {"getRealRowSize", {Cy_Variant(-1)}, kOutOfRange, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.args.size()));
        // Cleared for each case, so that the answer of the case before, such as 150, can't pass
        // for the answer of a refused call.
        r = Cy_Variant();
        // The arguments are already in a vector, which can't be turned into the initializer list
        // that Call takes, so CallMethod is used directly.
        EXPECT_EQ(g.CallMethod(Cy_XString(c.name), c.args.data(), int(c.args.size()), r), c.code);
        EXPECT_EQ(r.ToInt32(), c.value);
    }
}

TEST(CyGridMethods, SettingRealSizesRefusesBadValuesAndRaisesTheEvent)
{
    Cy_ObjectPtrT<Cy_Grid> grid = LaidOutGrid();
    Cy_Grid& g = *grid;
    Cy_ObjectPtrT<InfoLog> cols(new InfoLog), rows(new InfoLog);
    cols->Listen(g, "oncolresized");
    rows->Listen(g, "onrowresized");
    Cy_Variant r;
    // Column 5 is past the last, 2, and the size is negative. The refusal shows twice, in the code
    // and as false in the result, and neither a stored size nor a listener may notice the call.
    EXPECT_EQ(Call(g, "setRealColSize", {Cy_Variant(0), Cy_Variant(5), Cy_Variant(-10)}, r), kOutOfRange);
    EXPECT_FALSE(r.ToBoolean());
    EXPECT_EQ(g.m_pBodyColSizes->GetSize(0, 2, false), 60);
    EXPECT_TRUE(cols->infos.empty());

    // Two arguments are column and size, without a pivot. The new width is then found at pivot 0.
    EXPECT_EQ(Call(g, "setRealColSize", {Cy_Variant(1), Cy_Variant(70)}, r), 0);
    EXPECT_TRUE(r.ToBoolean());
    EXPECT_EQ(g.m_pBodyColSizes->GetSize(0, 1, false), 70);
    ASSERT_EQ(cols->infos.size(), 1u);
    // The cast is unchecked and the first entry must exist, hence the assertion on the count
    // before it.
    auto* info = static_cast<Cy_GridSizeChangedEventInfo*>(cols->infos[0].Get());
    using Base = Cy_GridFormatChangedEventInfo;
    // The old and new values are numbered by the base class's own field list, so the base's
    // GetField is named explicitly; the format index below is a field of the derived class and
    // goes through its GetField.
    EXPECT_EQ(info->Base::GetField(Base::kOldvalue).ToInt32(), 50);
    EXPECT_EQ(info->Base::GetField(Base::kNewvalue).ToInt32(), 70);
    EXPECT_EQ(info->GetField(Cy_GridSizeChangedEventInfo::kFormatindex).ToInt32(), 1);

    // A row size set for one record only: the others keep theirs.
    EXPECT_EQ(Call(g, "setRealRowSize", {Cy_Variant(2), Cy_Variant(-1), Cy_Variant(12)}, r), 0);
    EXPECT_TRUE(r.ToBoolean());
    EXPECT_EQ(Call(g, "getRealRowSize", {Cy_Variant(2)}, r), 0);
    // Sub-row -1 means every sub-row of the record: both rows of record 2 become 12, and 12 + 12 =
    // 24 replaces the former 54. The two changed rows raise a single event.
    EXPECT_EQ(r.ToInt32(), 24);
    ASSERT_EQ(rows->infos.size(), 1u);
    // Of the negative sub-rows, -1 has a meaning but -2 is refused, and the event count stays
    // where it was.
    EXPECT_EQ(Call(g, "setRealRowSize", {Cy_Variant(2), Cy_Variant(-2), Cy_Variant(12)}, r), kOutOfRange);
    EXPECT_EQ(rows->infos.size(), 1u);
}

TEST(CyGridMethods, AutoFitAddsItsKindForOneLayoutOnly)
{
    Cy_ObjectPtrT<Cy_Grid> grid = LaidOutGrid();
    Cy_Grid& g = *grid;
    Cy_ObjectPtrT<InfoLog> cols(new InfoLog);
    cols->Listen(g, "oncolresized");
    // Set by hand to a value the calls must give back: a call that kept its own kind after the
    // layout would leave something other than 2 here.
    g.m_nAutoFitType = 2;
    Cy_Variant r;
    EXPECT_EQ(Call(g, "autoFitCol", {T("none")}, r), 0);
    EXPECT_EQ(g.m_nAutoFitType, 2);
    EXPECT_EQ(Call(g, "autoFitCol", {}, r), 0);
    EXPECT_EQ(g.m_nAutoFitType, 2);
    // The log isn't emptied between the calls, so this is the total for both.
    EXPECT_EQ(cols->infos.size(), 2u);
}

TEST(CyGridMethods, FormatListsAndThePositionMethods)
{
    Cy_ObjectPtrT<Cy_Grid> grid = LaidOutGrid();
    Cy_Grid& g = *grid;
    Cy_Variant r;
    EXPECT_EQ(Call(g, "getFormatColCount", {}, r), 0);
    EXPECT_EQ(r.ToInt32(), 3);
    // The count takes in the rows of all bands: one of the head, two of the body and one of the
    // summary.
    EXPECT_EQ(Call(g, "getFormatRowCount", {}, r), 0);
    EXPECT_EQ(r.ToInt32(), 4);
    EXPECT_EQ(Call(g, "getFormatColSize", {Cy_Variant(2)}, r), 0);
    EXPECT_EQ(r.ToInt32(), 60);
    EXPECT_EQ(Call(g, "getFormatRowSize", {Cy_Variant(9)}, r), kOutOfRange);
    EXPECT_EQ(Call(g, "getFormatRowSize", {}, r), CY_E_MORE_ARGUMENTS);
    // The property answers with the row's own word, "summ", although the band itself goes by the
    // id "summary".
    EXPECT_EQ(Call(g, "getFormatRowProperty", {Cy_Variant(3), T("band")}, r), 0);
    EXPECT_EQ(Str(r.ToString()), "summ");
    // The size is a value object: it answers as its text.
    EXPECT_EQ(Call(g, "getFormatColProperty", {Cy_Variant(1), T("size")}, r), 0);
    EXPECT_EQ(Str(r.ToString()), "50");
    // No cell has been made current in this test, and -1 is the answer for that, with code 0.
    EXPECT_EQ(Call(g, "getCellPos", {}, r), 0);
    EXPECT_EQ(r.ToInt32(), -1);
    EXPECT_EQ(Call(g, "getRealColFullSize", {T("body")}, r), 0);
    EXPECT_EQ(r.ToInt32(), 150);
    // A band this format doesn't have simply has no height: the answer is 0 without an error,
    // while getCellCount refuses the same name.
    EXPECT_EQ(Call(g, "getRealRowFullSize", {T("left")}, r), 0);
    EXPECT_EQ(r.ToInt32(), 0);
    EXPECT_EQ(Call(g, "getRealRowFullSize", {T("summary")}, r), 0);
    EXPECT_EQ(r.ToInt32(), 22);
}

TEST(CyGridMethods, CellRectanglesAnswerAnObjectEvenWhenRefused)
{
    Cy_ObjectPtrT<Cy_Grid> grid = LaidOutGrid();
    Cy_Grid& g = *grid;
    Cy_Variant r;
    EXPECT_EQ(Call(g, "getCellRect", {Cy_Variant(0), Cy_Variant(99)}, r), kOutOfRange);
    // A script may read the answer's members without looking at the code first, so a refused call
    // still hands out a rectangle object, an empty one.
    auto* rect = dynamic_cast<Cy_RectObject*>(r.ToObject());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->rect, Cy_Rect());
    // Body cell 0 has two sub-cells, so 5 is past the end.
    EXPECT_EQ(Call(g, "getSubCellRect", {Cy_Variant(0), Cy_Variant(0), Cy_Variant(5)}, r), kOutOfRange);
    ASSERT_NE(dynamic_cast<Cy_RectObject*>(r.ToObject()), nullptr);

    // The cell in view, then the same with a fourth argument: the pivot
    // counts only as the last argument.
    EXPECT_EQ(Call(g, "getCellRect", {Cy_Variant(0), Cy_Variant(1)}, r), 0);
    // Copied out of the object, because the next call puts another answer into r. Column 1 starts
    // after the 40 of column 0 and is 50 wide, hence 40 to 90.
    const Cy_Rect placed = dynamic_cast<Cy_RectObject*>(r.ToObject())->rect;
    EXPECT_EQ(placed.left, 40);
    EXPECT_EQ(placed.right, 90);
    EXPECT_EQ(Call(g, "getCellRect", {Cy_Variant(0), Cy_Variant(1), Cy_Variant(7), Cy_Variant(7)}, r), 0);
    EXPECT_EQ(dynamic_cast<Cy_RectObject*>(r.ToObject())->rect, placed);
}

TEST(CyGridMethods, CellAndBandPropertiesWithTheirCodes)
{
    Cy_ObjectPtrT<Cy_Grid> grid = LaidOutGrid();
    Cy_Grid& g = *grid;
    Cy_Variant r;
    // Band names are matched without regard to case: "Body" finds the band written as "body".
    EXPECT_EQ(Call(g, "getCellCount", {T("Body")}, r), 0);
    EXPECT_EQ(r.ToInt32(), 3);
    // "left" is a proper band name, but this format has no such band, and that is answered like an
    // unknown name.
    EXPECT_EQ(Call(g, "getCellCount", {T("left")}, r), kUnknownBand);
    EXPECT_EQ(Call(g, "getCellProperty", {T("head"), Cy_Variant(0), T("text")}, r), 0);
    EXPECT_EQ(Str(r.ToString()), "A");
    EXPECT_EQ(Call(g, "getCellProperty", {T("head"), Cy_Variant(5), T("text")}, r), kOutOfRange);

    // An unknown property answers false and resets nothing.
    g.m_wResetStatus.Change(0);
    // The code reports bad positions and bands; whether the value was taken is told by the result.
    // A property nobody knows is therefore code 0 with false.
    EXPECT_EQ(Call(g, "setCellProperty", {T("body"), Cy_Variant(1), T("nosuchproperty"), T("x")}, r), 0);
    EXPECT_FALSE(r.ToBoolean());
    EXPECT_EQ(g.m_wResetStatus.current, 0);
    EXPECT_EQ(Call(g, "setCellProperty", {T("body"), Cy_Variant(1), T("text"), T("x")}, r), 0);
    EXPECT_TRUE(r.ToBoolean());
    // A place over another cell is refused the same way: the cell stays.
    const int32_t taken = g.GetBodyBand()->Get(0)->GetCol();
    // Both columns are read before the call, so the check compares with where the cell really
    // stood: cell 0 is at column 0, cell 1 at column 1.
    const int32_t own = g.GetBodyBand()->Get(1)->GetCol();
    // Cleared again after the accepted text change, so that the check below sees the refused move
    // alone.
    g.m_wResetStatus.Change(0);
    EXPECT_EQ(Call(g, "setCellProperty", {T("body"), Cy_Variant(1), T("col"), Cy_Variant(taken)}, r), 0);
    EXPECT_FALSE(r.ToBoolean());
    EXPECT_EQ(g.GetBodyBand()->Get(1)->GetCol(), own);
    EXPECT_EQ(g.m_wResetStatus.current, 0);

    EXPECT_EQ(Call(g, "getSubCellCount", {T("body"), Cy_Variant(0)}, r), 0);
    EXPECT_EQ(r.ToInt32(), 2);
    EXPECT_EQ(Call(g, "setSubCellProperty", {T("body"), Cy_Variant(0), Cy_Variant(1), T("text"), T("t")}, r), 0);
    EXPECT_TRUE(r.ToBoolean());
    EXPECT_EQ(Call(g, "getSubCellProperty", {T("body"), Cy_Variant(0), Cy_Variant(1), T("text")}, r), 0);
    EXPECT_EQ(Str(r.ToString()), "t");
    // Body cell 1 has no sub-cells, so even index 0 is out of range.
    EXPECT_EQ(Call(g, "getSubCellProperty", {T("body"), Cy_Variant(1), Cy_Variant(0), T("text")}, r), kOutOfRange);

    // The cell's text names Column0, but the text alone isn't enough: without a dataset the search
    // finds nothing and answers -1 with code 0.
    EXPECT_EQ(Call(g, "getBindCellIndex", {T("body"), T("Column0")}, r), 0);
    EXPECT_EQ(r.ToInt32(), -1);  // no dataset bound the column
    EXPECT_EQ(Call(g, "getBindCellIndex", {T("bogus"), T("Column0")}, r), kOutOfRange);
    EXPECT_EQ(r.ToInt32(), -1);
    EXPECT_EQ(Call(g, "getBandProperty", {T("bogus"), T("cssclass")}, r), kUnknownBand);
    // The flag is raised by hand so that its loss can be seen: a new cssclass must make the grid
    // resolve the band styles again. Only this bit is tested, as others may be set.
    g.m_wStyleStatus.Change(Cy_Grid::kBandStyleResolved);
    EXPECT_EQ(Call(g, "setBandProperty", {T("head"), T("cssclass"), T("h")}, r), 0);
    EXPECT_TRUE(r.ToBoolean());
    EXPECT_EQ(g.m_wStyleStatus.current & Cy_Grid::kBandStyleResolved, 0);
}

TEST(CyGridMethods, FormatEntryPropertiesCheckTheValueFirst)
{
    Cy_ObjectPtrT<Cy_Grid> grid = LaidOutGrid();
    Cy_Grid& g = *grid;
    Cy_ObjectPtrT<InfoLog> log(new InfoLog);
    log->Listen(g, "onformatchanged");
    Cy_Variant r;
    // A text that is no number is turned down with false and code 0, and the column keeps its 40.
    EXPECT_EQ(Call(g, "setFormatColProperty", {Cy_Variant(0), T("size"), T("abc")}, r), 0);
    EXPECT_FALSE(r.ToBoolean());
    EXPECT_EQ(g.GetColSizeList()->Get(0)->GetSize(), 40);
    // Writing the size the column already has counts as no change: false again, and no event.
    EXPECT_EQ(Call(g, "setFormatColProperty", {Cy_Variant(0), T("size"), Cy_Variant(40)}, r), 0);
    EXPECT_FALSE(r.ToBoolean());
    EXPECT_TRUE(log->infos.empty());
    EXPECT_EQ(Call(g, "setFormatColProperty", {Cy_Variant(9), T("size"), Cy_Variant(40)}, r), kOutOfRange);

    // A size may come as text if it reads as a number; "45" is stored as 45.
    EXPECT_EQ(Call(g, "setFormatColProperty", {Cy_Variant(0), T("size"), T("45")}, r), 0);
    EXPECT_TRUE(r.ToBoolean());
    EXPECT_EQ(g.GetColSizeList()->Get(0)->GetSize(), 45);
    ASSERT_EQ(log->infos.size(), 1u);
    auto* info = static_cast<Cy_GridFormatChangedEventInfo*>(log->infos[0].Get());
    // The reason tells listeners what kind of entry changed: 22 for this column size, 25 for the
    // row's band text below.
    EXPECT_EQ(info->GetField(Cy_GridFormatChangedEventInfo::kReason).ToInt32(), 22);

    // A changed band text raises reason 25 even when the entry refuses it.
    EXPECT_EQ(Call(g, "setFormatRowProperty", {Cy_Variant(1), T("band"), T("nosuchband")}, r), 0);
    ASSERT_EQ(log->infos.size(), 2u);
    info = static_cast<Cy_GridFormatChangedEventInfo*>(log->infos[1].Get());
    EXPECT_EQ(info->GetField(Cy_GridFormatChangedEventInfo::kReason).ToInt32(), 25);
    EXPECT_EQ(info->GetField(Cy_GridFormatChangedEventInfo::kIndex).ToInt32(), 1);
    EXPECT_EQ(Str(info->GetField(Cy_GridFormatChangedEventInfo::kNewvalue).ToString()), "nosuchband");
    // A number isn't accepted as a band at all: unlike the unknown text before, it raises no
    // event.
    EXPECT_EQ(Call(g, "setFormatRowProperty", {Cy_Variant(1), T("band"), Cy_Variant(3)}, r), 0);
    EXPECT_FALSE(r.ToBoolean());
    EXPECT_EQ(log->infos.size(), 2u);
}

TEST(CyGridMethods, TreeQuestionsOutsideATreeGrid)
{
    Cy_ObjectPtrT<Cy_Grid> grid = LaidOutGrid();
    Cy_Grid& g = *grid;
    Cy_Variant r;
    for (const char* name : {"getTreeStatus", "getTreeRow", "isTreeExpandedRow", "isTreeCollapsedRow"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Call(g, name, {}, r), CY_E_MORE_ARGUMENTS);
        // Overwrites the answer of the method before, so that each one has to write its own.
        r = Cy_Variant(Cy_XString("unset"));
        EXPECT_EQ(Call(g, name, {Cy_Variant(1)}, r), 0);
        // The name's first letter picks the expected answer: the "get" methods say -1 for nothing
        // found, the "is" methods say false.
        EXPECT_EQ(r.ToInt32(), name[0] == 'g' ? -1 : 0);
    }
    // A tree cell without a bound dataset finds no path.
    g.m_pTreeCell = g.GetBodyBand()->Get(0);
    g.m_bTreeGrid = 1;
    // Here the argument is a path text instead of a row number.
    EXPECT_EQ(Call(g, "getTreeRow", {T("a.b.c")}, r), 0);
    EXPECT_EQ(r.ToInt32(), -1);
    EXPECT_EQ(Call(g, "isTreeCollapsedRow", {T("a.b.c")}, r), 0);
    EXPECT_FALSE(r.ToBoolean());
    // The tree state was put in by hand, so it is taken out again before the grid is released.
    g.m_pTreeCell = nullptr;
    g.m_bTreeGrid = 0;
}

TEST(CyGridMethods, HeadAndSummaryValuesReadTheBoundColumnAtTheCurrentRow)
{
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(R"(<Grid><Formats><Format id="default">
        <Band id="head"><Cell text="bind:n"/><Cell col="1" text="plain"/></Band>
        <Band id="body"><Cell text="bind:n"/><Cell col="1"/></Band>
        </Format></Formats></Grid>)");
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->SetName("ds");
    ASSERT_GE(dataset->AddColumn(Cy_XString("n"), CY_COLTYPE_INT, 4, 0), 0);
    // Row 0 holds 5 and row 1 holds 8; different values show which row was read.
    for (int value : {5, 8}) {
        const int row = dataset->AppendRow(0);
        ASSERT_GE(row, 0);
        ASSERT_GE(dataset->SetColumn(row, 0, Cy_Variant(value)), 0);
    }
    Cy_Variant bind;
    bind.SetObject(dataset.Get(), 0);
    ASSERT_EQ(grid->set_binddataset(bind), 0);
    Cy_Grid& g = *grid;
    // The current position is set directly, without the events and checks of a cursor move. Row 1
    // makes 8 the expected head value.
    g.m_current.m_nRow = 1;
    g.m_current.m_nPivot = 0;
    Cy_Variant r;
    EXPECT_EQ(Call(g, "getHeadValue", {Cy_Variant(0)}, r), 0);
    EXPECT_EQ(r.ToInt32(), 8);
    // A marker: for a cell that isn't bound the method succeeds but leaves the result alone, so
    // the text must survive. The summary call below relies on the same marker.
    r = Cy_Variant(Cy_XString("kept"));
    EXPECT_EQ(Call(g, "getHeadValue", {Cy_Variant(1)}, r), 0);  // not bound
    EXPECT_EQ(Str(r.ToString()), "kept");
    EXPECT_EQ(Call(g, "getSummValue", {Cy_Variant(0)}, r), 0);  // no summary band cells
    EXPECT_EQ(Str(r.ToString()), "kept");
    EXPECT_EQ(Call(g, "getHeadValue", {}, r), CY_E_MORE_ARGUMENTS);
}
