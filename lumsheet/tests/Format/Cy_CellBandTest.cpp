// Cell bands: the cell list, extents and merged blocks, the suppress list,
// the Band element and the script members.
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_CellSizeList.h"
#include "lumsheet/Format/Cy_GridFormatXml.h"

#include "lumbase/core/Cy_ResultCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Place {
    int row, col, rowspan, colspan;
};

// Placed as band editing places a cell: a new cell starts at (0, 0), where
// the setters would refuse to move it through its neighbours.
Cy_Cell* AddCell(Cy_CellBand& band, Place p)
{
    Cy_Cell* cell = band.Append(nullptr);
    EXPECT_NE(cell, nullptr);
    cell->SetPlace(p.row, p.col, p.rowspan, p.colspan);
    return cell;
}

Place PlaceOf(const Cy_Cell& cell)
{
    return {cell.GetRow(), cell.GetCol(), cell.GetRowSpan(), cell.GetColSpan()};
}

Cy_ObjectPtrT<Cy_CellBand> BodyBand()
{
    Cy_ObjectPtrT<Cy_CellBand> band(new Cy_CellBand());
    band->Init(nullptr, "body", "Band", "Cell");
    return band;
}

std::string Saved(const Cy_CellBand& band)
{
    Cy_XString out("stale");
    EXPECT_EQ(band.Save(out), 0);
    return out.GetString();
}

}  // namespace

TEST(CyCellBand, NewBand)
{
    Cy_ObjectPtrT<Cy_CellBand> band(BodyBand());
    EXPECT_STREQ(band->GetTypeName(), "Cy_CellBand");
    EXPECT_EQ(band->Count(), 0);
    EXPECT_EQ(band->GetMaxRow(), 0);
    EXPECT_EQ(band->GetMaxCol(), 0);
    EXPECT_EQ(band->GetMaxRowSpan(), 1);
    EXPECT_EQ(band->GetMaxColSpan(), 1);
    EXPECT_EQ(band->ChkDefault(), 1);
    EXPECT_EQ(band->GetMinColIdx(), -1);
    EXPECT_EQ(band->GetColCount(), 0);
    EXPECT_EQ(band->MakeMaxRowCol(), 0);
    Cy_Variant count;
    EXPECT_EQ(band->method_getCellCount(nullptr, 0, count), 0);
    EXPECT_EQ(count.ToInt32(), 0);
    // A band without cells writes nothing, whatever its style.
    band->SetProperty(Cy_XString("border"), Cy_Variant(Cy_XString("1px solid red")));
    EXPECT_EQ(Saved(*band), "");
}

TEST(CyCellBand, ExtentsAndMergedBlocks)
{
    Cy_ObjectPtrT<Cy_CellBand> band(BodyBand());
    AddCell(*band, {0, 0, 1, 1});
    AddCell(*band, {0, 1, 1, 2});
    AddCell(*band, {1, 0, 1, 3});
    EXPECT_EQ(band->GetMaxCol(), 0);  // appending leaves the extents
    EXPECT_EQ(band->MakeMaxRowCol(), 6);
    EXPECT_EQ(band->GetMaxRow(), 2);
    EXPECT_EQ(band->GetMaxCol(), 3);
    EXPECT_EQ(band->GetMaxColSpan(), 3);
    EXPECT_EQ(band->IsMergeCol(2), 1);
    EXPECT_EQ(band->GetMergeColStart(2, 0, -1), 0);
    EXPECT_EQ(band->GetMergeColEnd(0, 0, -1), 2);
    EXPECT_EQ(band->GetMergeColStart(2, 0, 0), 1);
    EXPECT_EQ(band->GetMergeColEnd(0, 0, 0), 0);
    EXPECT_EQ(band->GetMergeColStart(0, 0, -1), 0);
    EXPECT_EQ(band->GetMergeColEnd(3, 0, -1), 3);
    EXPECT_EQ(band->GetMergeRowEnd(0, 0, -1), 0);  // no rowspan above 1
    EXPECT_EQ(band->IsInMergeCol(-1), 0);
    EXPECT_EQ(band->GetRowCount(), 2);
    EXPECT_EQ(band->GetColCount(), 3);
    EXPECT_EQ(band->GetLastCell(), band->Get(2));
    EXPECT_EQ(band->GetFirstCell(), band->Get(0));
}

TEST(CyCellBand, MergeChecksAgainstFixedColumnsAndRanges)
{
    Cy_ObjectPtrT<Cy_CellBand> band(BodyBand());
    AddCell(*band, {0, 0, 1, 1});
    AddCell(*band, {0, 1, 1, 2});  // columns 1 and 2
    AddCell(*band, {0, 3, 1, 1});
    band->MakeMaxRowCol();
    struct Case {
        const char* columns;
        int over;
    };
    const Case cases[] = {
        {"<Columns><C band=\"left\"/><C band=\"left\"/><C/><C/></Columns>", 1},  // last left is 1
        {"<Columns><C band=\"left\"/><C/><C/><C/></Columns>", 0},
        {"<Columns><C/><C/><C band=\"right\"/><C band=\"right\"/></Columns>", 1},  // first right is 2
        {"<Columns><C/><C/><C/><C band=\"right\"/></Columns>", 0},
        {"<Columns><C/><C/><C/><C/></Columns>", 0},
    };
    for (const Case& c : cases) {
        Cy_ObjectPtrT<Cy_CellSizeList> cols(new Cy_CellSizeList());
        cols->Init(Cy_CellSizeList::kCols, Cy_XString("Columns"), Cy_XString("Column"));
        ASSERT_EQ(cols->Load(Cy_XString(c.columns)), 0);
        EXPECT_EQ(band->IsMergeOverFixed(cols.Get()), c.over) << c.columns;
    }
    EXPECT_EQ(band->IsMergeOverFixed(nullptr), 0);
    EXPECT_EQ(band->IsMergeCrossCols(0, 1), 1);
    EXPECT_EQ(band->IsMergeCrossCols(1, 2), 0);
    EXPECT_EQ(band->IsMergeCrossCols(2, 2), 1);
    EXPECT_EQ(band->IsMergeCrossCols(-1, 2), 0);
}

TEST(CyCellBand, HugeSpansFromADocumentStayInRange)
{
    Cy_ObjectPtrT<Cy_CellBand> band(BodyBand());
    AddCell(*band, {0, INT32_MAX, 2, INT32_MAX});
    AddCell(*band, {-5, 0, 1, 2});
    EXPECT_EQ(band->MakeMaxRowCol(), INT32_MAX);
    EXPECT_EQ(band->GetMaxCol(), INT32_MAX);
    EXPECT_EQ(band->GetMergeColEnd(0, -5, -1), 1);
    EXPECT_EQ(band->GetMergeColStart(INT32_MAX - 1, 0, -1), INT32_MAX - 1);
    EXPECT_EQ(band->IsMergeCol(INT32_MAX), 1);
    EXPECT_EQ(band->GetMaxColIdx(), INT32_MAX);
    EXPECT_EQ(band->GetColCount(), INT32_MAX);
}

// Paint and hit-testing take one cell per place: a setter that would make
// two cells cover one place is refused and the cell keeps its place.
TEST(CyCellBand, PlacementSettersRefuseOverlaps)
{
    struct Case {
        const char* what;
        int cell;
        const char* name;
        int value;
        bool accepted;
        Place after;
    };
    // (0,0) 1x1, (0,1) 1x2, (1,0) 1x3, (2,2) 1x1
    const Case cases[] = {
        {"a column onto the neighbour", 1, "col", 0, false, {0, 1, 1, 2}},
        {"a colspan over the neighbour", 0, "colspan", 2, false, {0, 0, 1, 1}},
        {"a rowspan over the row below", 0, "rowspan", 2, false, {0, 0, 1, 1}},
        {"a row onto a merged cell", 3, "row", 1, false, {2, 2, 1, 1}},
        {"a row beside nothing", 3, "row", 3, true, {3, 2, 1, 1}},
        {"a column past the end", 1, "col", 3, true, {0, 3, 1, 2}},
        {"a span shrunk", 2, "colspan", 2, true, {1, 0, 1, 2}},
        {"a span into a free column", 3, "colspan", 2, true, {2, 2, 1, 2}},
        {"the same place again", 0, "col", 0, true, {0, 0, 1, 1}},
        {"far right, up to the format's limit", 1, "colspan", Cy_GridFormatLimits().columns - 1, true,
         {0, 1, 1, Cy_GridFormatLimits().columns - 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cy_ObjectPtrT<Cy_CellBand> band(BodyBand());
        for (Place p : {Place{0, 0, 1, 1}, Place{0, 1, 1, 2}, Place{1, 0, 1, 3}, Place{2, 2, 1, 1}})
            AddCell(*band, p);
        Cy_Cell* cell = band->Get(c.cell);
        EXPECT_EQ(cell->SetProperty(Cy_XString(c.name), Cy_Variant(c.value)), c.accepted ? 0 : CY_NOT_FOUND);
        const Place got = PlaceOf(*cell);
        EXPECT_EQ(got.row, c.after.row);
        EXPECT_EQ(got.col, c.after.col);
        EXPECT_EQ(got.rowspan, c.after.rowspan);
        EXPECT_EQ(got.colspan, c.after.colspan);
    }
}

TEST(CyCellBand, SubCellsAreCheckedAgainstTheirSiblings)
{
    Cy_ObjectPtrT<Cy_CellBand> band(BodyBand());
    Cy_Cell* cell = AddCell(*band, {0, 0, 1, 2});
    Cy_Cell* left = cell->SubAppend(nullptr);
    Cy_Cell* right = cell->SubAppend(nullptr);
    right->SetPlace(0, 1, 1, 1);
    right->AddStatusFlags(Cy_VisualObject::Created);
    left->AddStatusFlags(Cy_VisualObject::Created);
    EXPECT_EQ(left->SetProperty(Cy_XString("colspan"), Cy_Variant(2)), CY_NOT_FOUND);
    EXPECT_EQ(left->GetColSpan(), 1);
    EXPECT_EQ(right->SetProperty(Cy_XString("col"), Cy_Variant(0)), CY_NOT_FOUND);
    EXPECT_EQ(right->GetCol(), 1);
    // The band's other cells are no sub-cell's siblings.
    AddCell(*band, {1, 0, 1, 1});
    EXPECT_EQ(right->SetProperty(Cy_XString("row"), Cy_Variant(1)), 0);
}

// A document is read as written: a cell being read is not yet created.
TEST(CyCellBand, AReadBandKeepsWhatItsDocumentPlaces)
{
    Cy_ObjectPtrT<Cy_CellBand> band(BodyBand());
    ASSERT_EQ(band->Load(Cy_XString("<Band id=\"body\"><Cell colspan=\"2\"/><Cell col=\"1\"/></Band>")), 0);
    ASSERT_EQ(band->Count(), 2);
    EXPECT_EQ(band->Get(0)->GetColSpan(), 2);
    EXPECT_EQ(band->Get(1)->GetCol(), 1);
}

// A band read is in place order, row first, whatever order its document
// gives; cells at one place keep the document's order.
TEST(CyCellBand, AReadBandIsInPlaceOrder)
{
    const struct {
        const char* cells;
        const char* order;  // row.col[.text] of each cell after reading
    } cases[] = {
        {"<Cell/><Cell col=\"1\"/><Cell row=\"1\"/>", "0.0 0.1 1.0"},
        {"<Cell row=\"1\"/><Cell col=\"1\"/><Cell/>", "0.0 0.1 1.0"},
        {"<Cell col=\"2\"/><Cell row=\"1\" col=\"1\"/><Cell col=\"1\"/>", "0.1 0.2 1.1"},
        {"<Cell col=\"1\" text=\"a\"/><Cell text=\"b\"/><Cell col=\"1\" text=\"c\"/>", "0.0.b 0.1.a 0.1.c"},
        {"<Cell col=\"3\"/>", "0.3"},
    };
    for (const auto& c : cases) {
        Cy_ObjectPtrT<Cy_CellBand> band(BodyBand());
        const std::string text = std::string("<Band id=\"body\">") + c.cells + "</Band>";
        ASSERT_EQ(band->Load(Cy_XString(text.c_str())), 0);
        std::string order;
        for (int i = 0; i < band->Count(); ++i) {
            const Cy_Cell* cell = band->Get(i);
            ASSERT_NE(cell, nullptr);
            order += (i ? " " : "") + std::to_string(cell->GetRow()) + "." + std::to_string(cell->GetCol());
            const Cy_XString shown = cell->GetTextValue(kText);
            if (!shown.IsEmpty())
                order += std::string(".") + shown.GetString();
        }
        EXPECT_EQ(order, c.order) << c.cells;
    }
}

TEST(CyCellBand, ListOperations)
{
    Cy_ObjectPtrT<Cy_CellBand> band(BodyBand());
    for (int i = 0; i < 3; ++i)
        AddCell(*band, {0, i, 1, 1});
    Cy_ObjectPtrT<Cy_Cell> extra(new Cy_Cell());
    EXPECT_EQ(band->Insert(100, extra.Get()), 3);
    EXPECT_EQ(band->Insert(-1, extra.Get()), -1);
    EXPECT_EQ(band->Insert(0, nullptr), -1);
    EXPECT_EQ(band->Delete(3), 1);
    EXPECT_EQ(band->Delete(3), 0);

    Cy_ObjectPtrT<Cy_Cell> wide(new Cy_Cell());
    wide->SetProperty(Cy_XString("colspan"), Cy_Variant(5));
    EXPECT_EQ(band->Set(5, wide.Get()), 0);  // out of range: the list stays, the extents are made
    EXPECT_EQ(band->Count(), 3);
    EXPECT_EQ(wide->GetParentObject(), band.Get());
    EXPECT_EQ(band->GetMaxCol(), 3);
    EXPECT_EQ(band->Find(band->Get(1)), 1);
    EXPECT_EQ(band->Find(wide.Get()), -1);

    Cy_Variant result(Cy_XString("untouched"));
    EXPECT_EQ(band->method_getCell(nullptr, 0, result), CY_E_MORE_ARGUMENTS);
    EXPECT_EQ(result.ToString(), Cy_XString("untouched"));
    const Cy_Variant seven(7);
    EXPECT_EQ(band->method_getCell(&seven, 1, result), 0);
    EXPECT_EQ(result.GetObjectRaw(), nullptr);
    const Cy_Variant one(1);
    EXPECT_EQ(band->method_getCell(&one, 1, result), 0);
    EXPECT_EQ(result.GetObjectRaw(), band->Get(1));
}

TEST(CyCellBand, SuppressList)
{
    Cy_ObjectPtrT<Cy_CellBand> band(BodyBand());
    const int levels[] = {2, 0, 1, 2, 1};
    for (int i = 0; i < 5; ++i)
        AddCell(*band, {0, i, 1, 1})->SetProperty(Cy_XString("suppress"), Cy_Variant(levels[i]));
    ASSERT_EQ(band->MakeSuppressList(), 4);
    // By level, and by list order within a level.
    std::vector<int> order;
    for (int i = 0; i < band->GetSuppressCount(); ++i)
        order.push_back(band->Find(band->GetSuppressCell(i)));
    EXPECT_EQ(order, (std::vector<int>{2, 4, 0, 3}));
    EXPECT_EQ(band->GetSuppressCell(-1), nullptr);
    EXPECT_EQ(band->GetSuppressCell(4), nullptr);

    struct Run {
        int start, length;
        bool forwardKeeps, backwardKeeps;
    };
    const Run runs[] = {{2, 3, false, true}, {4, 2, true, true}, {6, 1, true, false}, {5, 1, true, true}};
    for (int forward : {1, 0}) {
        for (int i = 0; i < 4; ++i) {
            Cy_Cell* cell = band->GetSuppressCell(i);
            cell->suppressWords[0] = 1;
            cell->suppressWords[2] = runs[i].start;
            cell->suppressWords[3] = runs[i].length;
        }
        band->ResetSuppressRow(5, forward);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(band->GetSuppressCell(i)->suppressWords[0] == 1,
                      forward ? runs[i].forwardKeeps : runs[i].backwardKeeps)
                << "run " << i << " forward " << forward;
    }

    // A run far down a long grid keeps its place.
    Cy_Cell* cell = band->GetSuppressCell(0);
    cell->suppressWords[0] = 1;
    cell->suppressWords[2] = 70000;
    cell->suppressWords[3] = 3;
    band->ResetSuppressRow(70001, 1);
    EXPECT_EQ(cell->suppressWords[0], 1);
    band->ResetSuppressRow(70003, 1);
    EXPECT_EQ(cell->suppressWords[0], 0);

    const int32_t words[4] = {3, 4, 5, 6};
    std::copy(words, words + 4, cell->suppressWords);
    band->PetchSuppress(1);
    EXPECT_EQ(cell->suppressWords[2], 0);
    band->PetchSuppress(0);
    EXPECT_TRUE(std::equal(words, words + 4, cell->suppressWords));
}

TEST(CyCellBand, WritesItsElement)
{
    Cy_ObjectPtrT<Cy_CellBand> band(BodyBand());
    AddCell(*band, {0, 0, 1, 1});
    Cy_Cell* second = AddCell(*band, {1, 2, 2, 1});
    second->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("a b")));
    second->SetProperty(Cy_XString("cssclass"), Cy_Variant(Cy_XString("x y")));
    second->SubAppend(nullptr)->SetProperty(Cy_XString("col"), Cy_Variant(1));
    band->SetProperty(Cy_XString("tooltiptext"), Cy_Variant(Cy_XString("t<1>")));
    band->SetProperty(Cy_XString("cssclass"), Cy_Variant(Cy_XString("k\"q")));
    EXPECT_EQ(Saved(*band), "  <Band id=\"body\" cssclass=\"k&quot;q\" tooltiptext=\"t&lt;1&gt;\">\n"
                            "    <Cell/>\n"
                            "    <Cell row=\"1\" col=\"2\" rowspan=\"2\" cssclass=\"x y\" text=\"a&#32;b\">\n"
                            "      <Cell col=\"1\"/>\n"
                            "    </Cell>\n"
                            "  </Band>\n");
}

TEST(CyCellBand, ReadsItsElement)
{
    Cy_ObjectPtrT<Cy_CellBand> band(BodyBand());
    ASSERT_EQ(band->Load(Cy_XString("<Band id=\"other\" nosuch=\"1\" cellwordwrap=\"char\">"
                                    "<Cell row=\"1\" col=\"0\"/><Item row=\"0\" col=\"2\"/><Cell row=\"0\" col=\"1\"/>"
                                    "</Band>")),
              0);
    ASSERT_EQ(band->Count(), 3);
    const Place want[] = {{0, 1, 1, 1}, {0, 2, 1, 1}, {1, 0, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(band->Get(i)->GetRow(), want[i].row) << i;
        EXPECT_EQ(band->Get(i)->GetCol(), want[i].col) << i;
    }
    EXPECT_EQ(band->GetMaxRow(), 2);
    EXPECT_EQ(band->GetMaxCol(), 3);
    EXPECT_TRUE(band->HasStatus(Cy_VisualObject::Created));
    EXPECT_STREQ(band->GetName(), "body");  // the id is the band's, not the document's
    Cy_Variant wrap;
    band->GetProperty(Cy_XString("cellwordwrap"), wrap);
    EXPECT_EQ(wrap.ToString(), Cy_XString("char"));

    EXPECT_EQ(band->Load(Cy_XString("")), 0);
    EXPECT_EQ(band->Count(), 0);
    EXPECT_FALSE(band->HasStatus(Cy_VisualObject::Created));
    EXPECT_EQ(band->Load(Cy_XString("not <xml")), 0);
    EXPECT_EQ(band->Count(), 0);
    EXPECT_TRUE(band->HasStatus(Cy_VisualObject::Created));
}

TEST(CyCellBand, MemberTable)
{
    Cy_ObjectPtrT<Cy_CellBand> band(BodyBand());
    EXPECT_NE(band->FindObjPropInfo("Cell"), nullptr);
    EXPECT_EQ(band->FindObjPropInfo("cell"), nullptr);
    EXPECT_NE(band->FindObjPropInfo("accessibility"), nullptr);  // the visual object's
    ASSERT_EQ(band->GetObjPseudoMapCount(), 4);
    ASSERT_NE(band->FindObjPseudoInfo("mouseover"), nullptr);
    EXPECT_EQ(band->FindObjPseudoInfo("mouseover")->pseudoValue, 17);
    EXPECT_EQ(band->FindObjPseudoInfo("blinked"), nullptr);
    const _MAP_OBJMETHOD_INFO* getCell = band->FindObjMethodInfo("getCell");
    ASSERT_NE(getCell, nullptr);
    EXPECT_STREQ(getCell->info.helpText, "getCell(nIndex)");
    ASSERT_NE(band->FindObjMethodInfo("getCellCount"), nullptr);
    EXPECT_STREQ(band->FindObjMethodInfo("getCellCount")->info.helpText, "getCellCount()");
}
