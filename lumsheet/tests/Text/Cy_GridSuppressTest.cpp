// Suppression of repeated values: the text and line tests down the rows
// and across the pivots, the level rules, the run counts and the record the
// painter reads, over a grid bound to a dataset of ten rows:
//
//   row  0 1 2 3 4 5 6 7 8 9
//   a    x x x x y y z z z w
//   b    1 1 2 2 2 2 3 3 3 3
//   c    1 1 1 0 0 0 0 1 1 1      (a check box's value)
#include "../Core/GridFixture_p.h"

#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using grid_test::Str;

namespace {

constexpr int32_t kAllCompare = 1, kAllSkip = 2, kSameSkip = 3;
constexpr int32_t kFull = Cy_Grid::kSuppFullView, kScroll = Cy_Grid::kSuppScrollView;

class SuppGrid : public Cy_Grid {
public:
    int GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE) override
    {
        rect = Cy_Rect(0, 0, 200, height);
        return 0;
    }
    int height = 260;
};

struct Fixture {
    Cy_ObjectPtrT<SuppGrid> grid{new SuppGrid};
    Cy_ObjectPtrT<Cy_NormalDataset> dataset{new Cy_NormalDataset};

    // cells: the body band's Cell elements, over columns of 60 and rows of
    // 20 under a head row of 20; height: the client's.
    explicit Fixture(const std::string& cells, int height = 260)
    {
        grid->height = height;
        dataset->SetName("rows");
        for (const char* column : {"a", "b", "c"})
            EXPECT_GE(dataset->AddColumn(Cy_XString(column), CY_COLTYPE_STRING, 8, 0), 0);
        const char* a[] = {"x", "x", "x", "x", "y", "y", "z", "z", "z", "w"};
        const char* b[] = {"1", "1", "2", "2", "2", "2", "3", "3", "3", "3"};
        const char* c[] = {"1", "1", "1", "0", "0", "0", "0", "1", "1", "1"};
        for (int row = 0; row < 10; ++row) {
            EXPECT_GE(dataset->AppendRow(0), 0);
            EXPECT_GE(dataset->SetColumn(row, 0, Cy_Variant(Cy_XString(a[row]))), 0);
            EXPECT_GE(dataset->SetColumn(row, 1, Cy_Variant(Cy_XString(b[row]))), 0);
            EXPECT_GE(dataset->SetColumn(row, 2, Cy_Variant(Cy_XString(c[row]))), 0);
        }
        const std::string xml = R"(<Grid><Formats><Format id="default">
            <Columns><Column size="60"/><Column size="60"/><Column size="60"/></Columns>
            <Rows><Row size="20" band="head"/><Row size="20"/></Rows>
            <Band id="head"><Cell text="a"/><Cell col="1" text="b"/><Cell col="2" text="c"/></Band>
            <Band id="body">)" + cells + "</Band></Format></Formats></Grid>";
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
        EXPECT_NE(doc->LoadXML(xml.c_str(), static_cast<int>(xml.size())), 0);
        Cy_XmlNode root(doc->GetRootNode());
        EXPECT_EQ(grid->LoadContents(root), 0);
        Cy_Variant value;
        value.SetObject(dataset.Get(), 0);
        EXPECT_EQ(grid->set_binddataset(value), 0);
        grid->statusFlags = CY_COMPONENT_CREATED;
        EXPECT_EQ(grid->RequestStyledReset(Cy_Grid::kResetAll, 1), 0);
        EXPECT_EQ(grid->IsSuppress(), 1);
    }
    Cy_Cell* Cell(int index) const { return grid->GetBodyBand()->Get(index); }
    Cy_XString Text(int cell, int row, int pivot = 0) const
    {
        return grid->GetCellDispText(Cell(cell), row, pivot, 0, 0);
    }
    // The text test of every row, each row evaluated afresh as the row
    // painter does.
    std::vector<int> TextTests(int cell, int32_t view)
    {
        std::vector<int> out;
        for (int row = 0; row < 10; ++row) {
            grid->ResetSuppress();
            out.push_back(grid->GetVSuppText(Cell(cell), Cy_XString(), row, 0, 0, view));
        }
        return out;
    }
    std::vector<int> LineTests(int cell, int32_t view)
    {
        std::vector<int> out;
        for (int row = 0; row < 10; ++row) {
            grid->ResetSuppress();
            out.push_back(grid->GetVSuppLine(Cell(cell), Cy_XString(), row, 0, 0, view));
        }
        return out;
    }
    // The record the painter gets for the cell at row.
    Cy_GridSuppInfo Build(int cell, int row, int pivot = 0)
    {
        grid->ResetSuppressRow(row, 1);
        Cy_Rect content(0, 0, 60, 20);
        return grid->BuildSuppInfo(Cell(cell), Text(cell, row, pivot), content, row, pivot);
    }
};

using Rows = std::vector<int>;

}  // namespace

TEST(CyGridSuppress, TextAndLineDownTheRows)
{
    Fixture f(R"(<Cell text="bind:a" suppress="1"/><Cell col="1" text="bind:b"/>)");
    f.grid->m_nSuppressLevel = kAllSkip;
    // Row 0 never repeats; the last row never goes on.
    EXPECT_EQ(f.TextTests(0, kFull), (Rows{0, 1, 1, 1, 0, 1, 0, 1, 1, 0}));
    EXPECT_EQ(f.LineTests(0, kFull), (Rows{4, 4, 4, 0, 4, 0, 4, 4, 0, 0}));
    // A cell without suppress, an unknown level: never suppressed.
    EXPECT_EQ(f.TextTests(1, kFull), Rows(10, 0));
    f.grid->m_nSuppressLevel = 7;
    EXPECT_EQ(f.TextTests(0, kFull), Rows(10, 0));
    EXPECT_EQ(f.LineTests(0, kFull), Rows(10, 0));

    // The given text stands for the cell's own.
    f.grid->m_nSuppressLevel = kAllSkip;
    f.grid->ResetSuppress();
    EXPECT_EQ(f.grid->GetVSuppText(f.Cell(0), Cy_XString("y"), 4, 0, 1, kFull), 0);
    f.grid->ResetSuppress();
    EXPECT_EQ(f.grid->GetVSuppText(f.Cell(0), Cy_XString("x"), 4, 0, 1, kFull), 1);
    f.grid->ResetSuppress();
    EXPECT_EQ(f.grid->GetVSuppLine(f.Cell(0), Cy_XString("y"), 3, 0, 1, kFull), 4);
}

TEST(CyGridSuppress, ScrollViewCutsRunsAtTheVisibleRows)
{
    // Head 20 and rows 2 to 5 in a client of 100.
    Fixture f(R"(<Cell text="bind:a" suppress="1"/>)", 100);
    f.grid->m_nSuppressLevel = kAllSkip;
    (void)f.grid->MoveVScrollCell(2, 1);
    ASSERT_EQ(f.grid->m_scroll.m_nTopRow, 2);
    ASSERT_EQ(f.grid->m_scroll.m_nBottomRow, 5);
    // The first visible row shows its text; the last visible row draws its
    // line, though both runs go on out of view.
    EXPECT_EQ(f.TextTests(0, kScroll), (Rows{0, 0, 0, 1, 0, 1, 0, 1, 1, 0}));
    EXPECT_EQ(f.TextTests(0, kFull), (Rows{0, 1, 1, 1, 0, 1, 0, 1, 1, 0}));
    EXPECT_EQ(f.LineTests(0, kScroll), (Rows{4, 4, 4, 0, 4, 0, 0, 0, 0, 0}));

    // Counts stop at the view's edges in scrollview.
    const Cy_XString none;
    EXPECT_EQ(f.grid->GetVSuppIdx(f.Cell(0), none, 3, 0, 1, kScroll), 1);
    EXPECT_EQ(f.grid->GetVSuppIdx(f.Cell(0), none, 3, 0, 1, kFull), 3);
    EXPECT_EQ(f.grid->GetVSuppIdx(f.Cell(0), none, 4, 0, 0, kScroll), 1);
    EXPECT_EQ(f.grid->GetVSuppIdx(f.Cell(0), none, 5, 0, 0, kScroll), 0);
    EXPECT_EQ(f.grid->GetVSuppCnt(f.Cell(0), none, 2, 0, kScroll), 2);
    EXPECT_EQ(f.grid->GetVSuppCnt(f.Cell(0), none, 2, 0, kFull), 4);
}

TEST(CyGridSuppress, LevelRules)
{
    // a and b at one level, then b a level below a.
    struct Case {
        const char* name;
        int32_t levelA, levelB, rule;
        int cell;
        Rows want;
    };
    const Case cases[] = {
        {"allcompare, siblings: a only where b repeats too", 1, 1, kAllCompare, 0, {0, 1, 0, 1, 0, 1, 0, 1, 1, 0}},
        {"allcompare, siblings: b likewise", 1, 1, kAllCompare, 1, {0, 1, 0, 1, 0, 1, 0, 1, 1, 0}},
        {"sameskip, siblings: a alone", 1, 1, kSameSkip, 0, {0, 1, 1, 1, 0, 1, 0, 1, 1, 0}},
        {"sameskip, siblings: b alone", 1, 1, kSameSkip, 1, {0, 1, 0, 1, 1, 1, 0, 1, 1, 1}},
        {"sameskip: b where a repeats too", 1, 2, kSameSkip, 1, {0, 1, 0, 1, 0, 1, 0, 1, 1, 0}},
        {"sameskip: a ignores the higher b", 1, 2, kSameSkip, 0, {0, 1, 1, 1, 0, 1, 0, 1, 1, 0}},
        {"allcompare: b with the lower a", 1, 2, kAllCompare, 1, {0, 1, 0, 1, 0, 1, 0, 1, 1, 0}},
        {"allskip: b alone", 1, 2, kAllSkip, 1, {0, 1, 0, 1, 1, 1, 0, 1, 1, 1}},
        {"a horizontal a takes no part", -1, 1, kAllCompare, 1, {0, 1, 0, 1, 1, 1, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        Fixture f(R"(<Cell text="bind:a" suppress=")" + std::to_string(c.levelA) +
                  R"("/><Cell col="1" text="bind:b" suppress=")" + std::to_string(c.levelB) + R"("/>)");
        f.grid->m_nSuppressLevel = c.rule;
        EXPECT_EQ(f.TextTests(c.cell, kFull), c.want) << c.name;
    }

    // A cell given its suppress after the format was laid out is not
    // listed yet, and still counts for itself under "allcompare".
    {
        Fixture late(R"(<Cell text="bind:a" suppress="1"/><Cell col="1" text="bind:b"/>)");
        late.grid->m_nSuppressLevel = kAllCompare;
        late.Cell(1)->SetProperty(Cy_XString("suppress"), Cy_Variant(1));
        EXPECT_EQ(late.TextTests(1, kFull), (Rows{0, 1, 0, 1, 0, 1, 0, 1, 1, 0}));
    }

    // The marks a row's first cell leaves answer for the next cell without
    // formatting again, and a cached run answers for its rows.
    Fixture f(R"(<Cell text="bind:a" suppress="1"/><Cell col="1" text="bind:b" suppress="2"/>)");
    f.grid->m_nSuppressLevel = kSameSkip;
    f.grid->ResetSuppress();
    f.Cell(0)->suppressWords[0] = 2;  // a "differs" at row 1, against its texts
    EXPECT_EQ(f.grid->GetVSuppText(f.Cell(1), Cy_XString(), 1, 0, 0, kFull), 0);
    f.grid->ResetSuppress();
    f.Cell(0)->suppressWords[2] = 4;  // a's run: rows 4 and 5
    f.Cell(0)->suppressWords[3] = 2;
    EXPECT_EQ(f.grid->GetVSuppText(f.Cell(1), Cy_XString(), 5, 0, 0, kFull), 1);
    EXPECT_EQ(f.Cell(0)->suppressWords[0] & 3, 1);
    f.grid->ResetSuppress();
    f.Cell(0)->suppressWords[2] = 4;
    f.Cell(0)->suppressWords[3] = 2;
    EXPECT_EQ(f.grid->GetVSuppText(f.Cell(1), Cy_XString(), 4, 0, 0, kFull), 0);
}

TEST(CyGridSuppress, CheckBoxNeedsTwoLevels)
{
    for (const int level : {1, 2}) {
        Fixture f(R"(<Cell text="bind:c" displaytype="checkbox" suppress=")" + std::to_string(level) + R"("/>)");
        f.grid->m_nSuppressLevel = kAllSkip;
        const Cy_GridSuppInfo row1 = f.Build(0, 1);
        EXPECT_EQ(row1.sameAbove, level == 2 ? 1 : 0) << level;
        const Cy_GridSuppInfo row0 = f.Build(0, 0);
        EXPECT_EQ(row0.sameBelow, level == 2 ? 4 : 0) << level;
        EXPECT_EQ(Cy_Grid::IsSuppTextShown(row1), level == 1) << level;
        // Editing a level-1 box edits its own row only.
        f.grid->ResetSuppress();
        EXPECT_EQ(f.grid->GetVSuppCntForEdit(f.Cell(0), Cy_XString(), 1, 0, kFull), level == 2 ? 3 : 1) << level;
    }
}

TEST(CyGridSuppress, MiddleOfARun)
{
    Fixture f(R"(<Cell text="bind:a" suppress="1" suppressalign="middle"/>)");
    f.grid->m_nSuppressLevel = kAllSkip;
    // Runs x (rows 0-3), y (4-5), z (6-8), w (9).
    struct Case {
        int row;
        int index, length, middle;
        bool shown;
    };
    const Case cases[] = {
        {0, 0, 4, 1, false}, {1, 1, 4, 1, true},  {2, 2, 4, 1, false}, {3, 3, 4, 1, false}, {4, 0, 2, 0, true},
        {5, 1, 2, 0, false}, {6, 0, 3, 1, false}, {7, 1, 3, 1, true},  {9, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        const Cy_GridSuppInfo s = f.Build(0, c.row);
        EXPECT_EQ(s.align, 34) << c.row;
        EXPECT_EQ(s.vIndex, c.index) << c.row;
        EXPECT_EQ(s.vLength, c.length) << c.row;
        EXPECT_EQ(s.vMiddle, c.middle) << c.row;
        EXPECT_EQ(Cy_Grid::IsSuppTextShown(s), c.shown) << c.row;
        // The cell keeps the run for the records after this one.
        EXPECT_EQ(f.Cell(0)->suppressWords[2], c.row - c.index) << c.row;
        EXPECT_EQ(f.Cell(0)->suppressWords[3], c.length) << c.row;
    }
    // The run's text area spans its rows: x covers records 0 to 3, from
    // y 20 to 100 less the lines.
    const Cy_GridSuppInfo s = f.Build(0, 2);
    EXPECT_GE(s.runRect.top, 20);
    EXPECT_LE(s.runRect.top, 22);
    EXPECT_GE(s.runRect.bottom, 96);
    EXPECT_LE(s.runRect.bottom, 100);

    // The cache answers for the rows it covers without counting.
    f.Cell(0)->suppressWords[2] = 1;
    f.Cell(0)->suppressWords[3] = 6;
    f.grid->GetVSuppCache(f.Cell(0), Cy_XString(), 3, 0, Cy_Rect(0, 0, 60, 20), kFull);
    EXPECT_EQ(f.grid->m_suppInfo.vIndex, 2);
    EXPECT_EQ(f.grid->m_suppInfo.vLength, 6);
    EXPECT_EQ(f.grid->m_suppInfo.vMiddle, 2);
}

TEST(CyGridSuppress, RecordOfAPlainCell)
{
    Fixture f(R"(<Cell text="bind:a" suppress="1"/><Cell col="1" text="bind:b" suppressedit="true"/>)");
    f.grid->m_nSuppressLevel = kAllSkip;
    f.grid->m_suppInfo.vIndex = 7;
    const Cy_GridSuppInfo plain = f.Build(1, 1);
    EXPECT_EQ(plain.value, 0);
    EXPECT_EQ(plain.align, 33);
    EXPECT_EQ(plain.editAll, 1);
    EXPECT_EQ(plain.vIndex, -1);
    EXPECT_EQ(plain.vLength, -1);
    EXPECT_EQ(plain.hLength, -1);
    EXPECT_EQ(plain.sameAbove + plain.sameBelow + plain.samePrev + plain.sameNext, 0);
    EXPECT_TRUE(Cy_Grid::IsSuppTextShown(plain));

    // "first": the text in the run's first row, the line under its last.
    const Rows above = {0, 1, 1, 1, 0}, below = {4, 4, 4, 0, 4};
    for (int row = 0; row < 5; ++row) {
        const Cy_GridSuppInfo s = f.Build(0, row);
        EXPECT_EQ(s.value, 1);
        EXPECT_EQ(s.editAll, 0);
        EXPECT_EQ(s.sameAbove, above[row]) << row;
        EXPECT_EQ(s.sameBelow, below[row]) << row;
        EXPECT_EQ(s.vIndex, -1) << row;  // not counted for "first"
    }
}

TEST(CyGridSuppress, AcrossThePivots)
{
    // The same text in every pivot but the last two.
    Fixture f(R"(<Cell text="bind:a" suppress="-1" expr="pivotidx &gt;= 3 ? 'B' : 'A'"/>)");
    f.grid->m_nSuppressLevel = kAllSkip;
    f.grid->m_nPivotCount = 5;
    f.grid->m_scroll.m_nLeftPivot = 0;
    f.grid->m_scroll.m_nRightPivot = 4;
    ASSERT_EQ(Str(f.Text(0, 0, 2)), "A");
    ASSERT_EQ(Str(f.Text(0, 0, 3)), "B");
    const Cy_XString none;
    struct Case {
        int32_t view;
        Rows text, line;
    };
    // Pivot 0 never joins, so neither does pivot 1 with it; the last pivot
    // only in fullview.
    const Case cases[] = {{kFull, {0, 0, 1, 0, 1}, {0, 1, 0, 1, 0}}, {kScroll, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0}}};
    for (const Case& c : cases) {
        for (int pivot = 0; pivot < 5; ++pivot) {
            EXPECT_EQ(f.grid->GetHSuppText(f.Cell(0), none, 0, pivot, 0, c.view), c.text[pivot]) << pivot;
            EXPECT_EQ(f.grid->GetHSuppLine(f.Cell(0), none, 0, pivot, 0, c.view), c.line[pivot]) << pivot;
        }
    }
    EXPECT_EQ(f.grid->GetHSuppIdx(f.Cell(0), none, 0, 2, 1, kFull), 1);
    EXPECT_EQ(f.grid->GetHSuppIdx(f.Cell(0), none, 0, 1, 0, kFull), 1);
    EXPECT_EQ(f.grid->GetHSuppCnt(f.Cell(0), none, 0, 3, kFull), 2);
    EXPECT_EQ(f.grid->GetHSuppCnt(f.Cell(0), none, 0, 4, kScroll), 1);
    EXPECT_EQ(f.grid->GetHSuppCntForEdit(f.Cell(0), none, 0, 2, kFull), 2);
    // A vertical cell has no runs across for the editor.
    f.Cell(0)->SetProperty(Cy_XString("suppress"), Cy_Variant(1));
    EXPECT_EQ(f.grid->GetHSuppIdxForEdit(f.Cell(0), none, 0, 2, 1, kFull), 0);
    f.Cell(0)->SetProperty(Cy_XString("suppress"), Cy_Variant(-1));

    const Cy_GridSuppInfo s = f.Build(0, 0, 2);
    EXPECT_EQ(s.samePrev, 1);
    EXPECT_EQ(s.sameNext, 0);
    EXPECT_FALSE(Cy_Grid::IsSuppTextShown(s));
    const Cy_GridSuppInfo first = f.Build(0, 0, 1);
    EXPECT_EQ(first.samePrev, 0);
    EXPECT_EQ(first.sameNext, 1);
    EXPECT_TRUE(Cy_Grid::IsSuppTextShown(first));

    // The horizontal cache leaves the record as it was.
    f.grid->m_suppInfo.hIndex = 5;
    f.grid->m_suppInfo.runRect = Cy_Rect(1, 2, 3, 4);
    const Cy_GridSuppInfo before = f.grid->m_suppInfo;
    f.grid->GetHSuppCache(f.Cell(0), none, 0, 2, Cy_Rect(0, 0, 60, 20), kFull);
    const Cy_GridSuppInfo& after = f.grid->m_suppInfo;
    EXPECT_EQ(after.hIndex, before.hIndex);
    EXPECT_EQ(after.hLength, before.hLength);
    EXPECT_EQ(after.samePrev, before.samePrev);
    EXPECT_TRUE(after.runRect == before.runRect);
}

TEST(CyGridSuppress, EditCountsClearTheMarks)
{
    Fixture f(R"(<Cell text="bind:a" suppress="1"/>)");
    f.grid->m_nSuppressLevel = kAllSkip;
    const Cy_XString none;
    // Stale marks from another row do not leak into the edit counts.
    f.Cell(0)->suppressWords[0] = 2;
    EXPECT_EQ(f.grid->GetVSuppIdxForEdit(f.Cell(0), none, 2, 0, 1, kFull), 2);
    f.Cell(0)->suppressWords[0] = 8;
    EXPECT_EQ(f.grid->GetVSuppIdxForEdit(f.Cell(0), none, 2, 0, 0, kFull), 1);
    EXPECT_EQ(f.grid->GetVSuppCntForEdit(f.Cell(0), none, 7, 0, kFull), 3);
    EXPECT_EQ(f.grid->GetVSuppCntForEdit(f.Cell(0), none, 9, 0, kFull), 1);
}

// Scrolled to its end, a view whose rows after the first fill the body
// shows a run's text in the row after the first visible one.
TEST(CyGridSuppress, TextMovesDownAtTheViewsEnd)
{
    Fixture f(R"(<Cell text="bind:a" suppress="1"/>)");
    f.grid->m_nSuppressLevel = kAllSkip;
    Cy_Grid& g = *f.grid;
    // Rows 7 to 9 (60 pixels) fill a body of 60 with row 6 on top: row 7
    // repeats row 6 ("z") and takes the text.
    const auto endView = [&](int hiddenFlags) {
        g.m_scroll.m_nTopRow = 6;
        g.m_scroll.m_nTopSubRowPos = 6;
        g.m_scroll.m_nBottomRow = 9;
        g.m_viewRows.m_nMaxTopRow = 6;
        g.m_viewRows.m_nHiddenFlags = hiddenFlags;
        g.m_layout.m_rcBodyArea = Cy_Rect(0, 20, 180, 80);
    };
    endView(Cy_Grid::kVEnd);
    const Cy_GridSuppInfo moved = f.Build(0, 7);
    EXPECT_EQ(moved.overState, 1);
    EXPECT_EQ(moved.sameAbove, 0);
    EXPECT_TRUE(Cy_Grid::IsSuppTextShown(moved));
    EXPECT_EQ(f.Build(0, 8).sameAbove, 1);
    // Not at the end, or a body taller than those rows: the plain rule.
    endView(0);
    const Cy_GridSuppInfo plain = f.Build(0, 7);
    EXPECT_EQ(plain.overState, -1);
    EXPECT_EQ(plain.sameAbove, 1);
    endView(Cy_Grid::kVEnd);
    g.m_layout.m_rcBodyArea = Cy_Rect(0, 20, 180, 85);
    EXPECT_EQ(f.Build(0, 7).sameAbove, 1);
}

namespace {

// A dataset that counts the reads of its first column: each is one text
// formatted for a comparison.
class CountingDataset : public Cy_NormalDataset {
public:
    int GetRawColumn(int raw, int col, int pivot, Cy_Variant& out) const override
    {
        if (col == 0)
            ++reads;
        return Cy_NormalDataset::GetRawColumn(raw, col, pivot, out);
    }
    mutable int reads = 0;
};

// n rows of one value under a cell suppressed with "middle,over", 20-pixel
// rows under a head of 20 in a client of 420: 20 rows a page.
struct RunFixture {
    Cy_ObjectPtrT<SuppGrid> grid{new SuppGrid};
    Cy_ObjectPtrT<CountingDataset> dataset{new CountingDataset};

    explicit RunFixture(int rows)
    {
        grid->height = 420;
        dataset->SetName("rows");
        EXPECT_GE(dataset->AddColumn(Cy_XString("a"), CY_COLTYPE_STRING, 8, 0), 0);
        for (int row = 0; row < rows; ++row)
            EXPECT_GE(dataset->SetColumn(dataset->AppendRow(0), 0, Cy_Variant(Cy_XString("same"))), 0);
        const std::string xml = R"(<Grid><Formats><Format id="default">
            <Columns><Column size="60"/></Columns><Rows><Row size="20" band="head"/><Row size="20"/></Rows>
            <Band id="head"><Cell text="a"/></Band>
            <Band id="body"><Cell text="bind:a" suppress="1" suppressalign="middle,over"/></Band>
            </Format></Formats></Grid>)";
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
        EXPECT_NE(doc->LoadXML(xml.c_str(), static_cast<int>(xml.size())), 0);
        Cy_XmlNode root(doc->GetRootNode());
        EXPECT_EQ(grid->LoadContents(root), 0);
        Cy_Variant value;
        value.SetObject(dataset.Get(), 0);
        EXPECT_EQ(grid->set_binddataset(value), 0);
        grid->statusFlags = CY_COMPONENT_CREATED;
        EXPECT_EQ(grid->RequestStyledReset(Cy_Grid::kResetAll, 1), 0);
        grid->m_nSuppressLevel = kAllSkip;
    }
    // The reads one paint of the visible rows costs, as the paint asks:
    // the pass begun once, the marks cleared per row, then the cell's
    // record. Each record must give the whole run.
    int PaintReads(int32_t view, int32_t runLength)
    {
        grid->m_nSuppressView = view;
        grid->m_wPaintStatus.Change(Cy_Grid::kPainting);
        grid->BeginSuppressPass();
        dataset->reads = 0;
        Cy_Cell* cell = grid->GetBodyBand()->Get(0);
        for (int32_t row = grid->m_scroll.m_nTopRow; row <= grid->m_scroll.m_nBottomRow; ++row) {
            grid->ResetSuppressRow(row, 1);
            EXPECT_EQ(grid->BuildSuppInfo(cell, Cy_XString("same"), Cy_Rect(0, 0, 60, 20), row, 0).vLength,
                      runLength)
                << row;
        }
        grid->m_wPaintStatus.Change(Cy_Grid::kPainted);
        return dataset->reads;
    }
};

}  // namespace

TEST(CyGridSuppress, APageInsideALongRunCountsItOnce)
{
    RunFixture f(2000);
    (void)f.grid->MoveVScrollCell(1000, 1);
    const int32_t page = f.grid->m_scroll.m_nBottomRow - f.grid->m_scroll.m_nTopRow + 1;
    ASSERT_EQ(page, 20);
    // Runs cut at the page: a few reads a row, not a count a row, and the
    // repaint no more.
    EXPECT_LE(f.PaintReads(Cy_Grid::kSuppScrollView, page), 8 * page);
    EXPECT_LE(f.PaintReads(Cy_Grid::kSuppScrollView, page), 8 * page);
    // Runs over every row: the first paint counts the run once; the
    // repaint reads the page's rows and not the run's.
    EXPECT_LE(f.PaintReads(Cy_Grid::kSuppFullView, 2000), 2 * 2000 + 8 * page);
    EXPECT_LE(f.PaintReads(Cy_Grid::kSuppFullView, 2000), 8 * page);
    // Records asked outside a paint (a click) take the kept run too, each
    // starting without another row's marks.
    f.dataset->reads = 0;
    for (int32_t row = f.grid->m_scroll.m_nTopRow; row <= f.grid->m_scroll.m_nBottomRow; ++row)
        EXPECT_EQ(f.grid->BuildSuppInfo(f.grid->GetBodyBand()->Get(0), Cy_XString("same"), Cy_Rect(0, 0, 60, 20),
                                        row, 0)
                      .vLength,
                  2000);
    EXPECT_LE(f.dataset->reads, 8 * page);
    // Scrolled, runs cut at the view are counted again for the rows now
    // shown; runs over every row hold.
    (void)f.grid->MoveVScrollCell(1500, 1);
    EXPECT_LE(f.PaintReads(Cy_Grid::kSuppFullView, 2000), 8 * page);
    EXPECT_LE(f.PaintReads(Cy_Grid::kSuppScrollView, page), 8 * page);
    EXPECT_EQ(f.grid->GetBodyBand()->Get(0)->suppressWords[2], 1500);
}
