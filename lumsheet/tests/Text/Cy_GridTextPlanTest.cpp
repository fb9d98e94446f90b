// The plans a paint keeps for the display texts of its cells: one plan
// serves every row of the paint with the row's own value, cells that write
// into the shared display cell and cells that do not take turns without
// seeing each other's values, and each thing a plan rests on, changed,
// shows at the next text: a property set during the paint, a new paint, a
// binding to another dataset.
#include "../Core/GridFixture_p.h"
#include "../Paint/GridScene.h"

#include "lumdata/Cy_Dataset.h"

#include "lumcore/PlatformLib/Style/Cy_Align.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using grid_test::GridFrom;
using grid_test::Str;

namespace {

// A grid over three rows of n (a number) and s (a text), its texts asked
// as a paint asks them.
struct PlanGrid {
    Cy_ObjectPtrT<Cy_Grid> grid;

    explicit PlanGrid(const std::string& cells)
    {
        grid = GridFrom("<Grid><Formats><Format id=\"default\"><Band id=\"body\">" + cells +
                        "</Band></Format></Formats></Grid>");
        Bind(CY_COLTYPE_INT);
    }
    ~PlanGrid() { EndPaint(); }

    // Binds a new dataset whose n column has the given type.
    void Bind(int nType)
    {
        Cy_ObjectPtrT<Cy_NormalDataset> rows(new Cy_NormalDataset);
        rows->SetName("ds");
        EXPECT_GE(rows->AddColumn(Cy_XString("n"), nType, 8, 0), 0);
        EXPECT_GE(rows->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 32, 0), 0);
        const struct {
            int n;
            const char* s;
        } values[] = {{1234, "abc"}, {5, "de"}, {-98765, "f"}};
        for (const auto& v : values) {
            const int row = rows->AppendRow(0);
            EXPECT_GE(rows->SetColumn(row, 0, Cy_Variant(int32_t(v.n))), 0);
            EXPECT_GE(rows->SetColumn(row, 1, Cy_Variant(Cy_XString(v.s))), 0);
        }
        Cy_Variant bind;
        bind.SetObject(rows.Get(), 0);
        EXPECT_EQ(grid->set_binddataset(bind), 0);
        dataset = rows;
    }
    void BeginPaint()
    {
        grid->BeginTextPlans();
        grid->m_wPaintStatus.Change(Cy_Grid::kPainting);
    }
    void EndPaint() { grid->m_wPaintStatus.Change(Cy_Grid::kPainted); }
    std::string Text(int cell, int row)
    {
        return Str(grid->GetCellDispText(grid->GetBodyBand()->Get(cell), row, 0, 0, 1));
    }
    void Set(int cell, const char* name, const char* value)
    {
        ASSERT_EQ(grid->GetBodyBand()->Get(cell)->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0)
            << name;
    }

    Cy_ObjectPtrT<Cy_NormalDataset> dataset;
};

// Cells of every kind of plan: laid out by the column's type, by their own
// display type, through a number or string mask (each writes into the
// display cell), with a locale of their own, and with a bound mask (no
// plan at all).
constexpr char kMixedCells[] = R"(<Cell col="0" text="bind:n"/><Cell col="1" text="bind:s"/>)"
                               R"(<Cell col="2" text="bind:n" mask="#,##0.00"/>)"
                               R"(<Cell col="3" text="bind:n" displaytype="currency"/>)"
                               R"(<Cell col="4" text="bind:s" mask="@@-@"/>)"
                               R"(<Cell col="5" text="bind:n" locale="de_DE"/>)"
                               R"(<Cell col="6" text="bind:n" displaytype="text"/>)"
                               R"(<Cell col="7" text="bind:n" mask="bind:s"/>)";
constexpr int kMixedCount = 8;

}  // namespace

// Asked cell by cell along each row, and again column by column, as the
// row painter and the suppression counts ask them: a paint shows what the
// same texts show outside any paint, where nothing is kept.
TEST(CyGridTextPlan, PaintTextsEqualTheTextsWorkedOutAfresh)
{
    PlanGrid g(kMixedCells);
    std::vector<std::string> fresh;
    for (int row = 0; row < 3; ++row)
        for (int cell = 0; cell < kMixedCount; ++cell)
            fresh.push_back(g.Text(cell, row));
    // The layouts differ from each other, so a text laid out with another
    // cell's values shows.
    EXPECT_EQ(fresh[0], "1,234");
    EXPECT_EQ(fresh[2], "1,234.00");
    EXPECT_EQ(fresh[kMixedCount + 2], "5.00");
    EXPECT_EQ(fresh[5], "1.234");
    EXPECT_EQ(fresh[6], "1234");

    g.BeginPaint();
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> painted;
        for (int row = 0; row < 3; ++row)
            for (int cell = 0; cell < kMixedCount; ++cell)
                painted.push_back(g.Text(cell, row));
        EXPECT_EQ(painted, fresh) << "along the rows, pass " << pass;
    }
    std::vector<std::string> byColumn(fresh.size());
    for (int cell = 0; cell < kMixedCount; ++cell)
        for (int row = 0; row < 3; ++row)
            byColumn[row * kMixedCount + cell] = g.Text(cell, row);
    EXPECT_EQ(byColumn, fresh);
}

// A property set in the middle of a paint (a script run by an expression,
// say) shows at the next text of that paint: the plans rest on the grid's
// count of look changes.
TEST(CyGridTextPlan, APropertySetDuringAPaintShowsAtOnce)
{
    PlanGrid g(R"(<Cell col="0" text="bind:n"/><Cell col="1" text="bind:s"/>)");
    g.BeginPaint();
    EXPECT_EQ(g.Text(0, 0), "1,234");
    EXPECT_EQ(g.Text(1, 0), "abc");
    g.Set(0, "displaytype", "text");
    EXPECT_EQ(g.Text(0, 1), "5");
    EXPECT_EQ(g.Text(0, 0), "1234");
    g.Set(0, "mask", "#,##0.0");
    g.Set(0, "displaytype", "number");
    EXPECT_EQ(g.Text(0, 0), "1,234.0");
    // A string mask: the paint's text is the one worked out with no plan.
    g.Set(1, "mask", "@-@@");
    const std::string masked = g.Text(1, 0);
    g.EndPaint();
    EXPECT_EQ(masked, g.Text(1, 0));
    EXPECT_NE(masked, "abc");
}

// A mask value loaded in place between two paints notes nothing: the next
// paint works its plans out afresh and shows it. So does the grid's locale,
// set without a note, even within the paint.
TEST(CyGridTextPlan, ANewPaintStartsAfresh)
{
    PlanGrid g(R"(<Cell col="0" text="bind:n"/>)");
    g.BeginPaint();
    EXPECT_EQ(g.Text(0, 0), "1,234");
    g.EndPaint();
    auto* mask = dynamic_cast<Cy_PropertyValue_Interface*>(g.grid->GetBodyBand()->Get(0)->GetValueObject(kMask));
    ASSERT_NE(mask, nullptr);
    ASSERT_GE(mask->Load(Cy_XString("#,##0.00")), 0);
    g.BeginPaint();
    EXPECT_EQ(g.Text(0, 0), "1,234.00");
    ASSERT_GE(mask->Load(Cy_XString("")), 0);
    g.EndPaint();
    g.BeginPaint();
    EXPECT_EQ(g.Text(0, 0), "1,234");
    ASSERT_EQ(g.grid->set_locale(Cy_Variant(Cy_XString("de_DE"))), 0);
    EXPECT_EQ(g.Text(0, 0), "1.234");
    const std::string negative = g.Text(0, 2);
    g.EndPaint();
    EXPECT_EQ(negative, g.Text(0, 2));
}

// Binding a dataset whose column has another type changes the default
// display type within the same paint.
TEST(CyGridTextPlan, ABindingToAnotherDatasetShowsAtOnce)
{
    PlanGrid g(R"(<Cell col="0" text="bind:n"/>)");
    g.BeginPaint();
    EXPECT_EQ(g.Text(0, 0), "1,234");
    g.Bind(CY_COLTYPE_STRING);
    EXPECT_EQ(g.Text(0, 0), "1234");
    EXPECT_EQ(g.Text(0, 2), "-98765");
}

// Outside a paint the refresh before an edit still loads the row's value
// into the cell's text value; a paint leaves it.
TEST(CyGridTextPlan, TheRefreshOutsideAPaintLoadsTheTextValue)
{
    PlanGrid g(R"(<Cell col="0" text="bind:s"/>)");
    Cy_Cell* cell = g.grid->GetBodyBand()->Get(0);
    ASSERT_EQ(g.grid->GetEditCell(cell, 1, 0, 0), cell);
    EXPECT_EQ(Str(cell->GetTextValue(kText)), "de");
    EXPECT_EQ(Str(cell->CurrentValue().ToString()), "de");
    g.BeginPaint();
    ASSERT_EQ(g.grid->GetEditCell(cell, 2, 0, 0), cell);
    EXPECT_EQ(Str(cell->CurrentValue().ToString()), "f");
    g.EndPaint();
    ASSERT_EQ(g.grid->GetEditCell(cell, 0, 0, 1), cell);
    EXPECT_EQ(Str(cell->GetTextValue(kText)), "abc");
}

namespace {

class GridTextRecordPaint : public grid_scene::GridScene {
public:
    void Repaint(Cy_Grid& grid)
    {
        grid.Redraw(0);
        PaintAll();
    }
};

}  // namespace

// The text record's fields are kept through a paint for a cell whose look
// the paint holds; an alignment value loaded in place between two paints
// (which notes no change) shows at the next paint, pixel for pixel as a
// paint after a noted change, which works every look out afresh.
TEST_F(GridTextRecordPaint, AValueLoadedInPlaceShowsAtTheNextPaint)
{
    Build(240, 100, R"(<Grid id="grid" left="10" top="10" width="220" height="80"><Formats><Format id="default">
<Columns><Col size="200"/></Columns><Rows><Row band="body" size="20"/></Rows>
<Band id="body" cellfont="antialias 10 DejaVu Sans"><Cell col="0" text="bind:name" align="left"/></Band>
</Format></Formats></Grid>)");
    Cy_Grid* g = Grid("grid");
    ASSERT_NE(g, nullptr);
    (void)Bind(*g, {{"name", CY_COLTYPE_STRING}}, {{"one"}, {"two"}, {"three"}});
    Repaint(*g);
    const std::vector<uint8_t> left = Presented().bgra;

    Cy_Variant value;
    ASSERT_EQ(g->GetBodyBand()->Get(0)->get_align(value), 0);
    auto* align = dynamic_cast<Cy_Align*>(value.ToObject());
    ASSERT_NE(align, nullptr);
    ASSERT_GE(align->Load(Cy_XString("right")), 0);
    Repaint(*g);
    const std::vector<uint8_t> kept = Presented().bgra;
    EXPECT_NE(kept, left) << "the alignment shows nothing";

    g->NoteLookChange();
    Repaint(*g);
    EXPECT_EQ(kept, Presented().bgra);
    CompareWith("text-plan-align");
}

// The suppression settings the painters' record starts from are kept with
// the plan; one set during the paint shows in the next record.
TEST(CyGridTextPlan, SuppressionSettingsFollowAChangeDuringAPaint)
{
    PlanGrid g(R"(<Cell col="0" text="bind:s" suppressalign="middle"/>)");
    Cy_Cell* cell = g.grid->GetBodyBand()->Get(0);
    const Cy_Rect content(0, 0, 40, 20);
    g.BeginPaint();
    const auto record = [&](int row) {
        const Cy_XString text = g.grid->GetCellDispText(cell, row, 0, 0, 1);
        const Cy_GridSuppInfo& s = g.grid->BuildSuppInfo(cell, text, content, row, 0);
        return std::vector<int32_t>{s.value, s.align, s.editAll};
    };
    const std::vector<int32_t> before = record(0);
    EXPECT_EQ(record(1), before);
    g.Set(0, "suppressalign", "bottom");
    g.Set(0, "suppressedit", "true");
    const std::vector<int32_t> after = record(1);
    g.EndPaint();
    EXPECT_EQ(after, record(1));
    EXPECT_NE(after, before);
}
