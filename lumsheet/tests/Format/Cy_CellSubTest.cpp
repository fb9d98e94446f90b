// Sub-cells: inserting and deleting with and without shifting the others,
// the row and column searches and extents, and the tree and check writers
// that reach the dataset only through a bound holder.
#include "lumsheet/Format/Cy_Cell.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The grid as far as the writers see it: accepts every binding and notes
// each value written back.
class Cy_WriteBackGrid : public Cy_Component {
public:
    int SetBindPropInfo(Cy_BindExprProperty* holder, const Cy_XString&) override
    {
        holder->SetBindColIdx(0);
        return 1;
    }
    int SetBindPropValue(Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int column) override
    {
        writes.push_back(std::string(holder->GetBindColID().GetString()) + "=" + std::to_string(value.ToInt32()) +
                         "@" + std::to_string(row) + "," + std::to_string(column));
        return 1;
    }
    std::vector<std::string> writes;
};

Cy_Cell* NewCell(int row, int col, int rowSpan = 1, int colSpan = 1)
{
    auto* cell = new Cy_Cell();
    cell->SetPlace(row, col, rowSpan, colSpan);
    return cell;
}

// A cell whose sub-cells stand at the given rows, one column each.
Cy_ObjectPtrT<Cy_Cell> CellWithRows(std::initializer_list<int> rows)
{
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell());
    int col = 0;
    for (int row : rows)
        cell->SubAppend(NewCell(row, col++));
    return cell;
}

std::vector<int> Rows(const Cy_Cell& cell)
{
    std::vector<int> rows;
    for (int i = 0; i < cell.SubCount(); ++i)
        rows.push_back(cell.SubGet(i) ? cell.SubGet(i)->GetRow() : -100);
    return rows;
}

}  // namespace

TEST(CyCellSub, AppendMakesOwnedSubCellAndCountReadsBack)
{
    Cy_WriteBackGrid grid;
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell(&grid));
    Cy_Variant count(Cy_XString("untouched"));
    ASSERT_EQ(cell->GetProperty(Cy_XString("subcell"), count), 0);
    EXPECT_EQ(count.ToInt32(), 0);
    EXPECT_EQ(cell->SubCount(), 0);

    Cy_Cell* sub = cell->SubAppend(nullptr);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetOwner(), &grid);
    EXPECT_EQ(sub->GetParentObject(), cell.Get());
    ASSERT_EQ(cell->GetProperty(Cy_XString("subcell"), count), 0);
    EXPECT_EQ(count.ToInt32(), 1);
    // No grid that prepares it: the sub-cell as it is.
    Cy_ObjectPtrT<Cy_Cell> orphan = CellWithRows({0});
    EXPECT_EQ(orphan->GetDispSubCell(0, 3, 0), orphan->SubGet(0));
    EXPECT_EQ(orphan->GetEditSubCell(0, 3, 0), orphan->SubGet(0));
    EXPECT_EQ(orphan->GetEditSubCell(1, 3, 0), nullptr);
}

TEST(CyCellSub, InsertDeleteAndSearchTable)
{
    // Past the end appends.
    Cy_ObjectPtrT<Cy_Cell> two = CellWithRows({0, 0});
    Cy_Cell* c = NewCell(0, 2);
    EXPECT_EQ(two->SubInsert(5, c, 0), 2);
    EXPECT_EQ(two->SubGet(2), c);
    EXPECT_EQ(two->SubFind(c), 2);

    // Flag 1 opens rows for a rowspan-2 cell at row 1: rows 1 and up move
    // down 2 (the one beside it in row 1 too), row 0 stays.
    Cy_ObjectPtrT<Cy_Cell> shifted = CellWithRows({0, 1, 2});
    EXPECT_EQ(shifted->SubInsert(0, NewCell(1, 5, 2, 1), 1), 0);
    EXPECT_EQ(Rows(*shifted), (std::vector<int>{1, 0, 3, 4}));
    // Deleting it with the same flag closes them again.
    EXPECT_EQ(shifted->SubDelete(0, 1), 1);
    EXPECT_EQ(Rows(*shifted), (std::vector<int>{0, 1, 2}));

    Cy_ObjectPtrT<Cy_Cell> three = CellWithRows({0, 1, 2});
    EXPECT_EQ(three->SubDelete(3, 0), 0);
    EXPECT_EQ(three->SubDelete(-1, 1), 0);
    EXPECT_EQ(three->SubCount(), 3);
    Cy_ObjectPtrT<Cy_Cell> refused(NewCell(0, 0));
    EXPECT_EQ(three->SubSet(3, refused.Get()), 0);  // never grows
    EXPECT_EQ(three->SubCount(), 3);

    Cy_ObjectPtrT<Cy_Cell> search = CellWithRows({0, 0, 1, 2});
    EXPECT_EQ(search->SubIdxRow(1), 2);
    EXPECT_EQ(search->SubIdxRow(3), -1);
    EXPECT_EQ(search->SubIdxCol(3), 3);
    EXPECT_EQ(search->GetSubMaxColCount(), 4);
    EXPECT_EQ(Cy_ObjectPtrT<Cy_Cell>(new Cy_Cell())->SubIdxRow(0), -1);

    Cy_ObjectPtrT<Cy_Cell> spans(new Cy_Cell());
    spans->SubAppend(NewCell(1, 0, 2, 1));
    spans->SubAppend(NewCell(0, 0, 1, 1));
    EXPECT_EQ(spans->GetSubMaxRowCount(), 3);

    int untouched = 42;
    EXPECT_EQ(spans->SubMerge(0, 0, 1, 1, 0, 0, &untouched), 0);
    EXPECT_EQ(spans->SubSplit(0, 0, 1, 1, 0), 0);
    EXPECT_EQ(untouched, 42);
    EXPECT_EQ(Rows(*spans), (std::vector<int>{1, 0}));

    // An empty entry is skipped by the searches and removable.
    EXPECT_EQ(spans->SubSet(0, nullptr), 1);
    EXPECT_EQ(spans->SubIdxRow(0), 1);
    EXPECT_EQ(spans->GetSubMaxRowCount(), 1);
    EXPECT_EQ(spans->SubDelete(0, 1), 1);
    EXPECT_EQ(spans->SubClear(), 1);
    EXPECT_EQ(spans->SubCount(), 0);
    EXPECT_EQ(spans->GetSubCells(), nullptr);
    spans->SubAppend(nullptr);
    spans->SetDefault();
    EXPECT_EQ(spans->GetSubCells(), nullptr);
}

TEST(CyCellSub, WritersReachOnlyBoundColumns)
{
    Cy_WriteBackGrid grid;
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell(&grid));
    cell->AddStatusFlags(Cy_VisualObject::Created);
    ASSERT_EQ(cell->SetProperty(Cy_XString("treecheck"), Cy_Variant(Cy_XString("1"))), 0);
    EXPECT_EQ(cell->SetTreeCheck(0, 4, -1), 1);  // a literal: nothing written
    EXPECT_TRUE(grid.writes.empty());

    for (const char* prop : {"treecheck", "treestate", "treelevel", "text"})
        ASSERT_EQ(cell->SetProperty(Cy_XString(prop), Cy_Variant(Cy_XString((std::string("bind:") + prop + "Col").c_str()))),
                  0);
    EXPECT_EQ(cell->SetTreeCheck(1, 4, -1), 1);
    EXPECT_EQ(cell->SetTreeState(0, 5, 2), 1);
    EXPECT_EQ(cell->SetTreeLevel(3, 6, -1), 1);
    EXPECT_EQ(cell->SetCheck(1, 7, -1), 1);
    EXPECT_EQ(grid.writes, (std::vector<std::string>{"treecheckCol=1@4,-1", "treestateCol=0@5,2",
                                                     "treelevelCol=3@6,-1", "textCol=1@7,-1"}));

    Cy_ObjectPtrT<Cy_Cell> alone(new Cy_Cell());
    EXPECT_EQ(alone->SetCheck(1, 0, 0), 1);
}
