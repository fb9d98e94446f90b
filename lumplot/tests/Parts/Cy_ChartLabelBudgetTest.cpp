// The x axis's category labels painted inside a budgeted run: each label
// costs the run a step and its expression's steps besides, so that labels
// that never end, or a dataset of many rows, spend the budget and the paint
// ends with it spent and still in force (the run's next step stops it).
#include "lumplot/Chart/Cy_Chart.h"

#include "../Chart/ChartScene.h"

#include "lumbase/ScriptLib/Cy_ScriptBudget.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ChartLabelBudgetPaint : public chart_scene::ChartScene {
protected:
    void TearDown() override
    {
        CyScriptSetStepBudget(0);
        chart_scene::ChartScene::TearDown();
    }

    // A bar chart over rows whose x axis shows the label, laid out and
    // painted without a budget, then again inside a run of the budget:
    // afterwards that budget is spent and the run's next step stops it.
    void ExpectTheBudgetSpent(const char* label, int count, int64_t budget)
    {
        Cy_ObjectPtrT<Cy_NormalDataset> rows(new Cy_NormalDataset);
        ASSERT_GE(rows->AddColumn(Cy_XString("c"), CY_COLTYPE_STRING, 16, 0), 0);
        ASSERT_GE(rows->AddColumn(Cy_XString("v"), CY_COLTYPE_INT, 4, 0), 0);
        for (int i = 0; i < count; ++i) {
            const int row = rows->AppendRow(CY_ROWTYPE_NORMAL);
            ASSERT_GE(rows->SetColumn(row, 0, Cy_Variant(Cy_XString(std::to_string(i).c_str()))), 0);
            ASSERT_GE(rows->SetColumn(row, 1, Cy_Variant(int32_t(i % 7))), 0);
        }
        Build(320, 200,
              std::string(R"(<Chart id="c" left="0" top="0" width="320" height="200"><Formats><Format id="Default">)") +
                  R"(<ChartBoard id="board"/><ChartAxis id="yaxis" labelfont="9 DejaVu Sans" labelcolor="#000000"/>)"
                  R"(<ChartAxis id="xaxis" labelfont="9 DejaVu Sans" labelcolor="#000000" label=")" +
                  label + R"("/><ChartSeriesSet id="seriesset"><ChartSeries id="s" type="bar" data="bind:v"/>)"
                          R"(</ChartSeriesSet></Format></Formats></Chart>)");
        Cy_Chart* chart = Chart("c");
        ASSERT_NE(chart, nullptr);
        Cy_Variant bound;
        bound.SetObject(rows.Get(), 0);
        ASSERT_EQ(chart->SetProperty(Cy_XString("binddataset"), bound), 0);
        PaintAll();

        CyScriptSetStepBudget(budget);
        ASSERT_EQ(chart->SetProperty(Cy_XString("autofit"), Cy_Variant(true)), 0);
        PaintAll();
        int64_t left = 0;
        ASSERT_TRUE(CyScriptStepsLeft(left)) << "the paint lifted the budget";
        EXPECT_LE(left, 0);
        Cy_ObjectPtrT<Cy_ScriptModule> next(new Cy_ScriptModule);
        next->SetScriptInfo(Cy_XString("next"), Cy_XString("1 + 1"), 0);
        ASSERT_EQ(next->ParseScript(nullptr), 0);
        Cy_Variant result;
        EXPECT_EQ(next->ExecuteScript(form.Get(), form.Get(), nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL),
                  CY_SCRIPT_STOP);
    }
};

}  // namespace

// Every label's expression loops for ever: the first spends the budget, the
// others stop at their first step.
TEST_F(ChartLabelBudgetPaint, EndlessLabelExpressionsSpendTheBudget)
{
    ExpectTheBudgetSpent("expr:while (true) {}", 12, 20000);
}

// Plain labels cost a step each: more rows than the budget has steps.
TEST_F(ChartLabelBudgetPaint, ALabelPerRowSpendsTheBudget) { ExpectTheBudgetSpent("bind:c", 1500, 1000); }
