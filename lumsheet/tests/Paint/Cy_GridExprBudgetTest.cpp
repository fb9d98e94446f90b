// A grid whose cell expressions never end, painted inside a budgeted run:
// every evaluation is charged to that run's budget, the paint ends once it
// is spent, and the run goes on under the spent budget (its next step
// stops it) rather than unbudgeted.
#include "GridScene.h"

#include "lumbase/ScriptLib/Cy_ScriptBudget.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GridExprBudget : public grid_scene::GridScene {
protected:
    void TearDown() override
    {
        CyScriptSetStepBudget(0);
        grid_scene::GridScene::TearDown();
    }
};

// The same endless loop as a cell's text, its background and its tooltip:
// each is an expression evaluated for every row painted.
constexpr char kEndless[] = "expr:while (true) {}";

}  // namespace

TEST_F(GridExprBudget, EndlessCellExpressionsSpendThePaintingRunsBudget)
{
    const std::string endless = kEndless;
    Build(240, 140, R"(<Grid id="grid" left="10" top="10" width="220" height="120"><Formats><Format id="default">
<Columns><Col size="60"/><Col size="60"/></Columns>
<Rows><Row band="head" size="20"/><Row band="body" size="20"/></Rows>
<Band id="head"><Cell col="0" text="a"/><Cell col="1" text="b"/></Band>
<Band id="body"><Cell col="0" text="bind:a"/><Cell col="1" text=")" +
                        endless + R"(" background=")" + endless + R"(" tooltiptext=")" + endless + R"("/></Band>
</Format></Formats></Grid>)");
    Cy_Grid* grid = Grid("grid");
    ASSERT_NE(grid, nullptr);
    // Painted without a budget: each evaluation is stopped by its own bound.
    Bind(*grid, {{"a", CY_COLTYPE_STRING}}, {{"x"}, {"y"}, {"z"}});

    constexpr int64_t kBudget = 20000;
    CyScriptSetStepBudget(kBudget);
    PaintAll();
    // Spent by the first evaluation; the others stop at their first step
    // (one each), so the paint took no more than the budget and a few.
    int64_t left = 0;
    ASSERT_TRUE(CyScriptStepsLeft(left)) << "the paint lifted the budget";
    EXPECT_LE(left, 0);
    EXPECT_GT(left, -100);
    // The run that painted stops at its next step.
    Cy_ObjectPtrT<Cy_ScriptModule> next(new Cy_ScriptModule);
    next->SetScriptInfo(Cy_XString("next"), Cy_XString("1 + 1"), 0);
    ASSERT_EQ(next->ParseScript(nullptr), 0);
    Cy_Variant result;
    EXPECT_EQ(next->ExecuteScript(form.Get(), form.Get(), nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL),
              CY_SCRIPT_STOP);
}
