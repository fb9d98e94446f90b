// The load bracket: what StartLoad, ProgressLoad and EndLoad do to the
// position, the index and the events.
#include "Cy_DatasetTestUtil.h"

#include <gtest/gtest.h>

namespace {

// A dataset that delivers its load events on the calling thread, as a host
// that owns a window does on its own.
class DeliveringDataset : public Cy_NormalDataset {
public:
    // Running OnCallBack at once means the listener has seen the event by the time this returns.
    // The slots used are 1 for the event, 2 for its info and 3 for a flag.
    int32_t SendCallbackMessage(int count, Cy_Variant* values) override
    {
        if (count != 4)
            return -1;
        return OnCallBack(static_cast<Cy_EventObject*>(values[1].ToObject()),
                          static_cast<Cy_EventInfo*>(values[2].ToObject()), values[3].ToBoolean());
    }
};

// Load events are logged here, and the events attached through the base class's Attach are logged
// there, so a test can count the two apart.
class LoadListener : public lumtest::Listener {
public:
    // Holding the infos by smart pointer lets a test read them after the event is over.
    std::vector<Cy_ObjectPtrT<Cy_DSLoadEventInfo>> loads;
    int32_t OnLoad(const Cy_Object*, Cy_Object* info)
    {
        // The cast relies on AttachLoad binding this handler to the onload event alone.
        loads.emplace_back(static_cast<Cy_DSLoadEventInfo*>(info));
        return 1;
    }
    void AttachLoad(Cy_Dataset& ds)
    {
        ds.GetEventObject(CY_DSEVENT_ONLOAD, 1)->AddHandler(this, CyEventHandler(&LoadListener::OnLoad));
    }
};

}  // namespace

TEST(DatasetLoad, EndLoadReportsTheOutcomeHidesDeletedRowsAndSettlesOnTheFirstRow)
{
    auto ds = lumtest::MakeDataset<DeliveringDataset>({5, 6, 7});
    Cy_ObjectPtrT<LoadListener> listener(new LoadListener());
    listener->AttachLoad(*ds);
    listener->Attach(*ds, CY_DSEVENT_ONROWPOSCHANGED);

    ds->StartLoad();
    EXPECT_EQ(ds->GetLoadStatus(), 1);
    EXPECT_EQ(ds->GetRowPosition(), -1);
    // The type is set straight in the recordset, not through DeleteRow, so hiding the row is left
    // to the load: 5, 6, 7 ends as 5, 7.
    ds->GetRecordset().WritableRecordset()->SetRowType(1, CY_ROWTYPE_DELETE);
    ds->ProgressLoad(nullptr);
    // Progress during a load moves the position silently.
    EXPECT_EQ(ds->GetRowPosition(), 0);
    EXPECT_EQ(listener->Count(CY_DSEVENT_ONROWPOSCHANGED), 0);
    ASSERT_EQ(listener->loads.size(), 1u);
    EXPECT_EQ(listener->loads[0]->reason, 1);

    // A failed load still closes the bracket, hides the deleted row and sets the position; reason,
    // code and message reach the listener unchanged.
    ds->EndLoad(12, -1, Cy_XString("FAILED"));
    EXPECT_EQ(ds->GetLoadStatus(), 0);
    EXPECT_EQ(ds->GetRowCount(), 2);
    EXPECT_EQ(lumtest::IntAt(*ds, 1, 0), 7);
    EXPECT_EQ(ds->GetRowPosition(), 0);
    ASSERT_EQ(listener->loads.size(), 2u);
    EXPECT_EQ(listener->loads[1]->reason, 12);
    EXPECT_EQ(listener->loads[1]->errorcode, -1);
    EXPECT_STREQ(listener->loads[1]->errormsg.GetString(), "FAILED");
    const lumtest::EventRecord* moved = listener->Last(CY_DSEVENT_ONROWPOSCHANGED);
    ASSERT_NE(moved, nullptr);
    // The position was already 0 after ProgressLoad, yet the event reports a move from -1. EndLoad
    // therefore announces the first row even when the number stays the same.
    EXPECT_EQ(moved->oldrow, -1);
    EXPECT_EQ(moved->newrow, 0);

    // A second EndLoad without StartLoad does nothing.
    ds->EndLoad(0, 0, Cy_XString("SUCCESS"));
    EXPECT_EQ(listener->loads.size(), 2u);
}

TEST(DatasetLoad, EndLoadSortsByTheKeyAndAnEmptyLoadKeepsNoPosition)
{
    auto ds = lumtest::MakeDataset<DeliveringDataset>({3, 1, 2});
    ds->SetCurrentKeyStr(Cy_XString("S:a"));
    ds->StartLoad();
    // The test never calls SortOrGroup; EndLoad itself applies the key and turns 3, 1, 2 into 1,
    // 2, 3.
    ds->EndLoad(0, 0, Cy_XString("SUCCESS"));
    EXPECT_EQ(lumtest::IntAt(*ds, 0, 0), 1);
    EXPECT_EQ(lumtest::IntAt(*ds, 2, 0), 3);
    EXPECT_EQ(ds->GetRowPosition(), 0);

    auto empty = lumtest::MakeDataset<DeliveringDataset>({});
    empty->StartLoad();
    empty->EndLoad(0, -1, Cy_XString("FAILED"));
    // With no row 0 to settle on, the position stays at -1.
    EXPECT_EQ(empty->GetRowPosition(), -1);
}

// Progress reported outside a load moves onto the first row and hands both
// notifications to the thread that owns the form.
TEST(DatasetLoad, ProgressOutsideALoadSendsItsEventsThroughTheCallback)
{
    // This override records the event names and delivers nothing, which separates handing an event
    // over from firing it.
    class CountingDataset : public Cy_NormalDataset {
    public:
        std::vector<std::string> sent;
        int32_t SendCallbackMessage(int count, Cy_Variant* values) override
        {
            if (count == 4)
                sent.push_back(static_cast<Cy_EventObject*>(values[1].ToObject())->GetName());
            return -1;
        }
    };
    auto ds = lumtest::MakeDataset<CountingDataset>({5, 6});
    Cy_ObjectPtrT<lumtest::Listener> listener(new lumtest::Listener());
    listener->Attach(*ds, CY_DSEVENT_ONROWPOSCHANGED);
    listener->Attach(*ds, CY_DSEVENT_ONVALUECHANGED);
    ds->ProgressLoad(nullptr);
    EXPECT_EQ(ds->GetRowPosition(), 0);
    // The order matters: the position change is sent before the value change. Without StartLoad
    // the move is not silent, unlike in the first test.
    EXPECT_EQ(ds->sent, (std::vector<std::string>{"onrowposchanged", "onvaluechanged"}));
    EXPECT_TRUE(listener->events.empty());  // nothing fired on this thread
}

// StartLoad replaces the current key "S:a" with the default "S:-a", and EndLoad then sorts
// downwards. Row 0 therefore holds 3; under the old key it would hold 1.
TEST(DatasetLoad, UnderResetModeALoadStartsFromTheDefaultKey)
{
    auto ds = lumtest::MakeDataset({3, 1, 2});
    ds->SetDefaultKeyStr(Cy_XString("S:-a"));
    ds->GetKeyStringInfo()->SetApplyMode(CY_LOADMODE_RESET);
    ds->SetCurrentKeyStr(Cy_XString("S:a"));
    ds->StartLoad();
    EXPECT_STREQ(ds->GetCurrentKeyStr().GetString(), "S:-a");
    ds->EndLoad(0, 0, Cy_XString("SUCCESS"));
    EXPECT_EQ(lumtest::IntAt(*ds, 0, 0), 3);
}

TEST(DatasetLoad, FilterRowKeepsTheCurrentDataRow)
{
    auto ds = lumtest::MakeDataset({10, 11, 12, 13});
    ds->SetRowPosition(2, 0);
    // Row 2 holds 12. Once 10 is hidden the view is 11, 12, 13, so the position has to drop to 1
    // to stay on 12.
    EXPECT_EQ(ds->FilterRow(0, 1), 0);
    EXPECT_EQ(ds->GetRowCount(), 3);
    EXPECT_EQ(ds->GetRowPosition(), 1);
    EXPECT_EQ(lumtest::IntAt(*ds, ds->GetRowPosition(), 0), 12);
    // The last row, current: the position moves to the row before it.
    ds->SetRowPosition(2, 0);
    EXPECT_EQ(ds->FilterRow(2, 1), 0);
    EXPECT_EQ(ds->GetRowPosition(), 1);
    // Two rows are left, so 5 and -1 are both out of range and are refused with -1.
    EXPECT_EQ(ds->FilterRow(5, 1), -1);
    EXPECT_EQ(ds->FilterRow(-1, 1), -1);
}

TEST(DatasetName, UnnamedReadsUndefinedAndAnEmptyNameClearsIt)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    EXPECT_STREQ(ds->GetName(), "undefined");
    EXPECT_TRUE(ds->IsNameEmpty());
    ds->SetName(Cy_XString("orders"));
    EXPECT_STREQ(ds->GetName(), "orders");
    EXPECT_FALSE(ds->IsNameEmpty());
    ds->SetName(Cy_XString());
    EXPECT_STREQ(ds->GetName(), "undefined");
    // After a number is given, GetName reads "undefined" just as it does for a cleared name;
    // IsNameEmpty is what tells the two apart.
    ds->SetDatasetName(Cy_Variant(int32_t(7)));
    EXPECT_STREQ(ds->GetName(), "undefined");
    EXPECT_FALSE(ds->IsNameEmpty());
}
