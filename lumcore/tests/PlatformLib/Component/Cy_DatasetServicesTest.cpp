// What bindings and bind items rely on of the dataset, checked against the
// dataset itself: column lookup, cell reads before and after a change, a
// refused change, row types, the event objects made on request for native
// handlers with the column-change info they receive, and the expression
// context a component positions before an expression runs.
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetEventInfo.h"
#include "lumdata/Cy_ExprDataset.h"
#include "lumdata/Cy_Recordset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Columns a (INT) and b (STRING), one stored row per value of a, b = "r<i>".
Cy_ObjectPtrT<Cy_NormalDataset> MakeDataset(std::initializer_list<int> values)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->AddColumn(Cy_XString("a"), CY_COLTYPE_INT, 4, 0);
    ds->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 10, 0);
    ds->SetLoadStatus(1);
    int i = 0;
    for (int value : values) {
        const int row = ds->AppendRow(CY_ROWTYPE_NORMAL);
        ds->SetColumn(row, 0, Cy_Variant(int32_t(value)));
        Cy_XString text;
        text.Format("r%d", i++);
        ds->SetColumn(row, 1, Cy_Variant(text));
    }
    ds->SetLoadStatus(0);
    return ds;
}

// A native handler of a component or bind item: keeps the column-change
// info it was given and answers `answer`.
class Watcher : public Cy_Object {
public:
    int32_t OnColumnChange(const Cy_Object*, Cy_Object* info)
    {
        if (info && info->IsInstanceOf(Cy_DSColChangeEventInfo::_TypeCode())) {
            const auto* change = static_cast<Cy_DSColChangeEventInfo*>(info);
            row = change->row;
            col = change->col;
            columnId = change->columnid.GetString();
            newValue = change->newvalue.ToString().GetString();
        }
        ++calls;
        return answer;
    }
    int32_t answer = 1;
    int calls = 0;
    int row = -9;
    int col = -9;
    std::string columnId;
    std::string newValue;
};

std::string Cell(const Cy_Dataset& ds, int row, int col, bool original = false)
{
    Cy_Variant value;
    if (original)
        ds.GetOrgColumn(row, col, value, -1);
    else
        ds.GetColumn(row, col, value, -1);
    return value.ToString().GetString();
}

}  // namespace

TEST(Cy_DatasetServices, ColumnsAreFoundByIdAndTyped)
{
    auto ds = MakeDataset({1});
    EXPECT_EQ(ds->GetColIndex("a"), 0);
    EXPECT_EQ(ds->GetColIndex("b"), 1);
    EXPECT_EQ(ds->GetColIndex("missing"), -1);
    EXPECT_EQ(ds->GetColType(1), 1);  // STRING
    EXPECT_EQ(ds->GetColType(0), CY_COLTYPE_INT);
}

TEST(Cy_DatasetServices, ACellKeepsItsValueBeforeTheRowChangedAndTheRowIsUpdated)
{
    auto ds = MakeDataset({10, 20});
    EXPECT_EQ(ds->GetRowType(1), CY_ROWTYPE_NORMAL);
    EXPECT_EQ(ds->SetColumn(1, 1, Cy_Variant(Cy_XString("new")), -1), 0);
    EXPECT_EQ(Cell(*ds, 1, 1), "new");
    EXPECT_EQ(Cell(*ds, 1, 1, true), "r1");
    const int raw = ds->GetRawIndex(1, -1);
    EXPECT_EQ(raw, 1);
    EXPECT_EQ(ds->GetRawRowType(raw), 4);
    EXPECT_EQ(ds->GetRowType(1), 4);
    EXPECT_EQ(ds->GetRowType(0), CY_ROWTYPE_NORMAL);

    // Reads that find no cell answer 0: the write that asked stops there.
    Cy_Variant value;
    EXPECT_EQ(ds->GetOrgColumn(5, 0, value, -1), 0);
    EXPECT_EQ(ds->GetOrgColumn(0, -1, value, -1), 0);
    EXPECT_EQ(ds->GetRawIndex(5, -1), -1);
}

TEST(Cy_DatasetServices, EventObjectsAreMadeOnRequestAndNamedAfterTheirEvents)
{
    auto ds = MakeDataset({1});
    const std::pair<int, const char*> events[] = {
        {CY_DSEVENT_ONLOAD, "onload"},
        {CY_DSEVENT_CANCOLUMNCHANGE, "cancolumnchange"},
        {CY_DSEVENT_ONCOLUMNCHANGED, "oncolumnchanged"},
        {CY_DSEVENT_CANROWPOSCHANGE, "canrowposchange"},
        {CY_DSEVENT_ONROWPOSCHANGED, "onrowposchanged"},
        {CY_DSEVENT_ONROWSETCHANGED, "onrowsetchanged"},
        {CY_DSEVENT_ONVALUECHANGED, "onvaluechanged"},
    };
    for (const auto& [slot, name] : events) {
        EXPECT_EQ(ds->GetEventObject(slot, 0), nullptr) << name;
        Cy_EventObject* event = ds->GetEventObject(slot, 1);
        ASSERT_NE(event, nullptr) << name;
        EXPECT_STREQ(event->GetName(), name);
        EXPECT_EQ(ds->GetEventObject(slot, 1), event) << name;
    }
}

TEST(Cy_DatasetServices, NativeHandlersSeeTheChangeAndMayRefuseIt)
{
    auto ds = MakeDataset({10, 20});
    Cy_ObjectPtrT<Watcher> veto(new Watcher);
    Cy_ObjectPtrT<Watcher> after(new Watcher);
    ds->GetEventObject(CY_DSEVENT_CANCOLUMNCHANGE, 1)->AddHandler(veto.Get(), CyEventHandler(&Watcher::OnColumnChange));
    ds->GetEventObject(CY_DSEVENT_ONCOLUMNCHANGED, 1)
        ->AddHandler(after.Get(), CyEventHandler(&Watcher::OnColumnChange));

    EXPECT_EQ(ds->SetColumn(1, 1, Cy_Variant(Cy_XString("kept")), -1), 0);
    EXPECT_EQ(after->calls, 1);
    EXPECT_EQ(after->row, 1);
    EXPECT_EQ(after->col, 1);
    EXPECT_EQ(after->columnId, "b");
    EXPECT_EQ(after->newValue, "kept");

    veto->answer = 0;
    EXPECT_EQ(ds->SetColumn(0, 0, Cy_Variant(int32_t(99)), -1), -3);
    EXPECT_EQ(Cell(*ds, 0, 0), "10");
    EXPECT_EQ(after->calls, 1);

    ds->GetEventObject(CY_DSEVENT_CANCOLUMNCHANGE, 0)->RemoveHandler(veto.Get());
    ds->GetEventObject(CY_DSEVENT_ONCOLUMNCHANGED, 0)->RemoveHandler(after.Get());
}

TEST(Cy_DatasetServices, AnExpressionSeesTheRowAndColumnItIsPositionedOn)
{
    auto ds = MakeDataset({10, 20, 30});
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    const char text[] = "a * 10 + pivotidx";
    module->SetScriptInfo(Cy_XString(), text, int(sizeof text - 1), 0, 0);
    ASSERT_EQ(module->ParseScript(nullptr), 0);

    Cy_ObjectPtrT<Cy_ExprDataset> context(new Cy_ExprDataset(ds.Get(), 0, 0, -1, nullptr, 1));
    const int positions[][3] = {{2, 2, 1}, {1, 1, 0}};
    for (const auto& [currow, rowidx, column] : positions) {
        context->SetCurRow(currow);
        context->SetRowIdx(rowidx);
        context->SetPivotIdx(column);
        Cy_Variant result;
        EXPECT_EQ(module->ExecuteScript(context.Get(), context.Get(), nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL), 0);
        EXPECT_EQ(result.ToInt32(), (rowidx + 1) * 100 + column) << rowidx;
    }
}
