// Bindings of component properties to dataset columns and expressions: the
// bind and expression texts, the registration on the dataset's events, the
// reads and writes for a given row, the value-change report and the
// detaching when the dataset or the component goes away.
#include "lumcore/PlatformLib/Component/Cy_BindEvent.h"
#include "lumcore/PlatformLib/Component/Cy_BindInfo.h"
#include "lumcore/PlatformLib/Component/Cy_ExprInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "tests/doubles/Cy_TestBindEdit.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_ExprDataset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using DatasetPtr = Cy_ObjectPtrT<Cy_NormalDataset>;
using EditPtr = Cy_ObjectPtrT<Cy_TestBindEdit>;

// The list HandlersOf walks, and what the expected count of 7 rests on. An event the component
// starts or stops listening to has to be added or removed here as well, or the counts below miss
// it.
const int kDatasetSlots[] = {CY_DSEVENT_ONLOAD,          CY_DSEVENT_CANCOLUMNCHANGE, CY_DSEVENT_ONCOLUMNCHANGED,
                             CY_DSEVENT_CANROWPOSCHANGE, CY_DSEVENT_ONROWPOSCHANGED, CY_DSEVENT_ONROWSETCHANGED,
                             CY_DSEVENT_ONVALUECHANGED};

// SetNULL makes the value an explicit NULL, which the tests keep apart from the empty string
// Text("") gives.
Cy_Variant Null()
{
    Cy_Variant value;
    value.SetNULL();
    return value;
}

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

// Columns num (INT) and name (STRING). Rows, stored untracked as normal
// rows: (1, "one"), (2, NULL), (3, "three").
DatasetPtr MakeDataset()
{
    // The columns have to exist before the rows: AppendRow below is given GetRawColCount(), which
    // would not cover a column added later.
    DatasetPtr ds(new Cy_NormalDataset);
    ds->AddColumn(Cy_XString("num"), CY_COLTYPE_INT, 4, 0);
    ds->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 20, 0);
    ds->SetLoadStatus(1);
    const Cy_Variant names[] = {Text("one"), Null(), Text("three")};
    for (int i = 0; i < 3; ++i) {
        // The row goes straight into the recordset with its type named, so it starts as normal.
        // The case "normal row read with NULL" depends on that.
        const int raw = ds->GetRecordset().WritableRecordset()->AppendRow(ds->GetRawColCount(), CY_ROWTYPE_NORMAL);
        // num is the row index plus one, so row 2 holds 3. A read that mixed up the row index and
        // the cell would show.
        ds->SetColumn(raw, 0, Cy_Variant(int32_t(i + 1)));
        ds->SetColumn(raw, 1, names[i]);
    }
    // Loading ends before the dataset is handed out, since the tests need their later writes
    // tracked: changing num in row 1 has to turn that row into an updated one.
    ds->SetLoadStatus(0);
    return ds;
}

// How many handlers of object the dataset's seven events hold.
int HandlersOf(Cy_Dataset& ds, const Cy_Object* object)
{
    // An event object that does not exist counts as no handlers. A component registered twice on
    // an event is counted twice, so a double registration shows as more than 7.
    int count = 0;
    for (int slot : kDatasetSlots)
        if (const Cy_EventObject* event = ds.GetEventObject(slot, 0))
            for (int i = 0; i < event->GetHandlerCount(); ++i)
                count += event->GetHandler(i)->object == object ? 1 : 0;
    return count;
}

// The dataset is declared before the edit, so the edit's reference is released first, while the
// dataset is still held.
struct Bound {
    DatasetPtr ds = MakeDataset();
    EditPtr edit{new Cy_TestBindEdit};

    // Binding through the record also registers the edit on the dataset's events, so a test that
    // uses this fixture starts with the handlers in place.
    Bound() { EXPECT_EQ(edit->bindInfo.SetBindInfo(edit.Get(), Cy_BindInfo::kDataset, ds.Get()), 1); }
};

// The prefix is matched in any case and blanks around the text and the name are dropped. What
// stands before the first "=" is the key, and a second "=" ends the column: "bind:k=num=x" gives
// key "k" and column "num". A column that is empty or unknown gets index -1, yet the registration
// still answers 1.
TEST(BindInfo, BindTextsNameTheColumnAndTheKey)
{
    struct Case {
        const char* text;
        const char* key;
        const char* column;
        int columnIndex;
    };
    const Case cases[] = {
        {"bind:name", "", "name", 1},
        {"BIND(name)", "", "name", 1},
        {"  Bind:num  ", "", "num", 0},
        {"bind( name )", "", "name", 1},
        {"name", "", "name", 1},
        {"k=name", "k", "name", 1},
        {"bind:k=num=x", "k", "num", 0},
        {"bind:nothere", "", "nothere", -1},
        {"bind:", "", "", -1},
        {"BIND(", "", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh record for each text, so the new holder gets slot 0 every time.
        Bound b;
        Cy_BindExprProperty holder;
        EXPECT_EQ(b.edit->bindInfo.SetBindPropInfo(&holder, Cy_XString(c.text)), 1);
        // The holder's index is its slot in the record's item array, not the dataset column: for
        // "bind:name" the slot is 0 while the column index is 1.
        EXPECT_EQ(holder.GetBindColIdx(), 0);
        // No null check is needed for a holder without an item either: the lookup then gives the
        // address of a shared empty item, as the next test shows.
        const Cy_BindItem* item = b.edit->bindInfo.GetBindPropInfo(&holder);
        EXPECT_STREQ(item->key.GetString(), c.key);
        EXPECT_STREQ(item->column.GetString(), c.column);
        EXPECT_EQ(item->columnIndex, c.columnIndex);
    }
}

TEST(BindInfo, HoldersKeepTheirItemsAcrossRegistrations)
{
    Bound b;
    Cy_BindExprProperty first, second, never;
    EXPECT_EQ(b.edit->bindInfo.SetBindPropInfo(&first, Cy_XString("bind:num")), 1);
    EXPECT_EQ(b.edit->bindInfo.SetBindPropInfo(&second, Cy_XString("bind:name")), 1);
    EXPECT_EQ(second.GetBindColIdx(), 1);
    // A new text replaces the holder's own item.
    EXPECT_EQ(b.edit->bindInfo.SetBindPropInfo(&first, Cy_XString("bind:name")), 1);
    // Had the new text been given a new slot, the index would be 2 and the count 3.
    EXPECT_EQ(first.GetBindColIdx(), 0);
    EXPECT_EQ(b.edit->bindInfo.GetItemCount(), 2);
    // After the items were dropped, a holder beyond the array grows it; the
    // slots before stay empty and read nothing.
    b.edit->bindInfo.InitBindPropInfo();
    EXPECT_EQ(b.edit->bindInfo.SetBindPropInfo(&second, Cy_XString("bind:name")), 1);
    // The count is the length of the array, empty slots included: second came back to slot 1,
    // which makes slot 0 exist without an item.
    EXPECT_EQ(b.edit->bindInfo.GetItemCount(), 2);
    Cy_Variant out = Text("untouched");
    // first still carries index 0, which now points at an empty slot. The answer 1 says that the
    // record is bound, not that a value was delivered, so a caller has to preset out.
    EXPECT_EQ(b.edit->bindInfo.GetBindPropValue(&first, out, 0, -1), 1);
    EXPECT_STREQ(out.ToString().GetString(), "untouched");
    // The addresses are compared, since a holder that never registered gets the shared null item
    // itself and no copy of it.
    EXPECT_EQ(b.edit->bindInfo.GetBindPropInfo(&never), &Cy_BindItem::_CyNullBindItem);
    EXPECT_EQ(b.edit->bindInfo.SetBindPropInfo(nullptr, Cy_XString("bind:num")), 0);
}

TEST(BindInfo, ReadsTheCellOfTheAskedRow)
{
    Bound b;
    // The dataset's own position stays at row 0, so the 3 read from row 2 shows that the row
    // argument picks the cell.
    b.ds->SetRowPosition(0, 0);
    b.edit->SetValueText("bind:num");
    EXPECT_EQ(b.edit->ReadValue(2).ToInt32(), 3);
    EXPECT_EQ(b.edit->ReadValue(0).ToInt32(), 1);
    // Nothing is cached: a changed cell reads changed.
    b.ds->SetColumn(2, 0, Cy_Variant(int32_t(30)));
    EXPECT_EQ(b.edit->ReadValue(2).ToInt32(), 30);

    // A column the dataset lacks answers 1 and reads nothing.
    b.edit->SetValueText("bind:missing");
    Cy_Variant out = Text("kept");
    EXPECT_EQ(b.edit->GetBindPropValue(&b.edit->value, out, 0, -1), 1);
    EXPECT_STREQ(out.ToString().GetString(), "kept");
}

TEST(BindInfo, AKindTwoBindingAnswersBoundAndReadsNothing)
{
    EditPtr edit(new Cy_TestBindEdit);
    // The answer is 0 because no dataset was attached, but the record does count as bound from
    // here on. The answers of 1 below depend on that.
    EXPECT_EQ(edit->bindInfo.SetBindInfo(edit.Get(), Cy_BindInfo::kNoDataset, Cy_XString("ds")), 0);
    edit->SetValueText("bind:num");
    // A text can be registered without a dataset; the holder gets its slot all the same.
    EXPECT_EQ(edit->value.GetBindColIdx(), 0);
    Cy_Variant out = Text("kept");
    EXPECT_EQ(edit->GetBindPropValue(&edit->value, out, 0, -1), 1);
    EXPECT_EQ(edit->SetBindPropValue(&edit->value, Text("x"), 0, -1), 1);
    EXPECT_STREQ(out.ToString().GetString(), "kept");
    // Unbound, nothing answers.
    edit->bindInfo.InitBindInfo();
    // The holder and its text are unchanged; the record's kind alone turns the answer from 1 to 0.
    EXPECT_EQ(edit->GetBindPropValue(&edit->value, out, 0, -1), 0);
    EXPECT_EQ(edit->SetBindPropValue(&edit->value, Text("x"), 0, -1), 0);
}

// Writing an empty text is treated specially when the row is an updated one and the cell was NULL
// when read: the cell stays NULL. In the other cases the empty string is stored. So row 1 keeps
// its NULL after num was set to 99, but takes the empty string when it is still a normal row.
TEST(BindInfo, EmptyingATextKeepsTheNullAnUpdatedRowWasReadWith)
{
    struct Case {
        const char* what;
        int row;
        bool touchFirst;  // change another cell first: the row becomes updated
        int insertedRow;  // a new row instead
        bool expectNull;
    };
    const Case cases[] = {
        {"updated row read with NULL", 1, true, 0, true},
        {"normal row read with NULL", 1, false, 0, false},
        {"inserted row", -1, false, 1, false},
        {"updated row read with a text", 0, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bound b;
        // The -1 of the inserted case is a placeholder, replaced by the index AppendRow returns.
        int row = c.row;
        if (c.insertedRow)
            row = b.ds->AppendRow(CY_ROWTYPE_INSERT);
        if (c.touchFirst) {
            // Writing num turns the normal row into an updated one without touching the name cell
            // under test. If this write failed, the case would test a normal row instead, so the
            // test stops here.
            ASSERT_EQ(b.ds->SetColumn(row, 0, Cy_Variant(int32_t(99))), 0);
        }
        b.edit->SetValueText("bind:name");
        EXPECT_EQ(b.edit->SetBindPropValue(&b.edit->value, Text(""), row, -1), 1);
        Cy_Variant cell;
        b.ds->GetColumn(row, 1, cell);
        // The cell keeps the empty value it was read with.
        EXPECT_EQ(cell.IsEmptyOrNull(), c.expectNull);
        // IsEmptyOrNull is expected to be false for a stored empty string, so the tag check
        // confirms that a string, and not some other value, is in the cell.
        EXPECT_EQ(cell.GetTag() == CY_VT_STRING, !c.expectNull);
    }
}

TEST(BindInfo, WritesGoToTheRowAndARefusalAnswersZero)
{
    Bound b;
    b.edit->SetValueText("bind:name");
    // This write enters through the holder and names the component; the writes below enter through
    // the component and name the holder.
    EXPECT_EQ(b.edit->value.SetBindValue(b.edit.Get(), Text("new"), 2, -1), 1);
    Cy_Variant cell;
    b.ds->GetColumn(2, 1, cell);
    EXPECT_STREQ(cell.ToString().GetString(), "new");

    // With this switch at 0 the test edit refuses the column change, and the cell has to keep the
    // "new" written before.
    b.edit->allowColumnChange = 0;
    EXPECT_EQ(b.edit->SetBindPropValue(&b.edit->value, Text("refused"), 2, -1), 0);
    b.ds->GetColumn(2, 1, cell);
    EXPECT_STREQ(cell.ToString().GetString(), "new");
    // A row that is not there has no value before: 0, nothing written.
    b.edit->allowColumnChange = 1;
    // The switch is back at 1 first, so the 0 here comes from the missing row and not from a
    // refusal.
    EXPECT_EQ(b.edit->SetBindPropValue(&b.edit->value, Text("x"), 7, -1), 0);
    // A column the dataset lacks: 1 without effect.
    b.edit->SetValueText("bind:missing");
    // A missing column is answered differently from a missing row: 1 here, 0 above, though neither
    // writes anything.
    EXPECT_EQ(b.edit->SetBindPropValue(&b.edit->value, Text("x"), 0, -1), 1);
}

TEST(BindInfo, TheComponentListensToTheSevenEventsBeforeScripts)
{
    Bound b;
    // The registration came from the fixture's SetBindInfo; nothing here calls SetBindDataset yet.
    EXPECT_EQ(HandlersOf(*b.ds, b.edit.Get()), 7);
    for (int slot : kDatasetSlots)
        EXPECT_EQ(b.ds->GetEventObject(slot, 0)->GetHandler(0)->object, b.edit.Get());
    // Binding creates no event object for an event outside the list.
    EXPECT_EQ(b.ds->GetEventObject(CY_DSEVENT_ONLOADSTART, 0), nullptr);

    // The component's own overrides run.
    b.ds->SetRowPosition(0, 0);
    // Moving the row logs events too, so the log is emptied to let the column write start at entry
    // 0.
    b.edit->events.clear();
    b.ds->SetColumn(0, 1, Text("changed"));
    // The next two lines index the log, so the test has to stop if it is shorter. Further entries
    // may follow, which is why the length is not compared exactly.
    ASSERT_GE(b.edit->events.size(), 2u);
    EXPECT_EQ(b.edit->events[0], "cancolumnchange");
    EXPECT_EQ(b.edit->events[1], "oncolumnchanged");
    // Registering twice keeps one handler per event.
    EXPECT_EQ(b.edit->SetBindDataset(b.ds.Get()), 0);
    // A second registration would have raised the count to 14.
    EXPECT_EQ(HandlersOf(*b.ds, b.edit.Get()), 7);
    EXPECT_EQ(b.edit->SetBindDataset(nullptr), -1);
    EXPECT_EQ(b.edit->DelBindDataset(nullptr), -1);
}

TEST(BindInfo, RebindingTakesTheComponentOffTheFirstDataset)
{
    Bound b;
    DatasetPtr second = MakeDataset();
    EXPECT_EQ(b.edit->bindInfo.SetBindInfo(b.edit.Get(), Cy_BindInfo::kDataset, second.Get()), 1);
    // The old dataset must not keep handlers for a component that has moved on, or its events
    // would still reach the edit.
    EXPECT_EQ(HandlersOf(*b.ds, b.edit.Get()), 0);
    EXPECT_EQ(HandlersOf(*second, b.edit.Get()), 7);
    EXPECT_EQ(b.edit->bindInfo.GetItemCount(), 0);

    // Clearing does more than forget the dataset: it also takes the handlers off, and the kind
    // goes back to unbound.
    b.edit->bindInfo.ClearBindInfo();
    EXPECT_EQ(HandlersOf(*second, b.edit.Get()), 0);
    EXPECT_EQ(b.edit->bindInfo.GetBindKind(), Cy_BindInfo::kUnbound);
}

// Re-binding drops the items while the holders keep their indexes; a holder
// that registers for the first time after that must not take a slot an
// earlier holder comes back to.
TEST(BindInfo, EveryHolderKeepsItsOwnColumnAcrossRebinds)
{
    Bound b;
    Cy_BindExprProperty num, name;
    EXPECT_EQ(b.edit->bindInfo.SetBindPropInfo(&num, Cy_XString("bind:num")), 1);
    EXPECT_EQ(b.edit->bindInfo.SetBindPropInfo(&name, Cy_XString("bind:name")), 1);
    // Made at full size at once, so the holders do not move in memory while the record is handed
    // their addresses.
    std::vector<Cy_BindExprProperty> late(3);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Binding the same dataset again is enough to drop the items, so each round starts with an
        // empty array and holders that still carry their old slots.
        EXPECT_EQ(b.edit->bindInfo.SetBindInfo(b.edit.Get(), Cy_BindInfo::kDataset, b.ds.Get()), 1);
        // The newcomer first, then the earlier holders in reverse order.
        const auto text = [](int i) { return Cy_XString(i % 2 ? "bind:num" : "bind:name"); };
        // The critical step: the array is empty, so a slot taken from its length would be 0, which
        // num comes back to later in the round. In round 0 num and name hold slots 0 and 1, so
        // late[0] has to get another one.
        EXPECT_EQ(b.edit->bindInfo.SetBindPropInfo(&late[round], text(round)), 1);
        for (int i = round - 1; i >= 0; --i)
            EXPECT_EQ(b.edit->bindInfo.SetBindPropInfo(&late[i], text(i)), 1);
        EXPECT_EQ(b.edit->bindInfo.SetBindPropInfo(&name, Cy_XString("bind:name")), 1);
        EXPECT_EQ(b.edit->bindInfo.SetBindPropInfo(&num, Cy_XString("bind:num")), 1);

        Cy_Variant out;
        EXPECT_EQ(b.edit->bindInfo.GetBindPropValue(&num, out, 2, -1), 1);
        EXPECT_EQ(out.ToInt32(), 3);
        EXPECT_EQ(b.edit->bindInfo.GetBindPropValue(&name, out, 2, -1), 1);
        EXPECT_STREQ(out.ToString().GetString(), "three");
        for (int i = 0; i <= round; ++i) {
            EXPECT_EQ(b.edit->bindInfo.GetBindPropValue(&late[i], out, 0, -1), 1);
            // Even holders are bound to name and odd ones to num, so row 0 reads "one" or "1". A
            // holder that lost its slot to a neighbour of the other kind would read the wrong one.
            EXPECT_STREQ(out.ToString().GetString(), i % 2 ? "1" : "one") << "late " << i;
        }
        std::vector<int> slots{num.GetBindColIdx(), name.GetBindColIdx()};
        for (int i = 0; i <= round; ++i)
            slots.push_back(late[i].GetBindColIdx());
        // Sorting brings equal slots next to each other, so adjacent_find catches any shared pair,
        // including two holders with the same column, which the reads above cannot tell apart.
        std::sort(slots.begin(), slots.end());
        EXPECT_EQ(std::adjacent_find(slots.begin(), slots.end()), slots.end()) << "two holders share a slot";
    }
}

// A form that is its own base, as a loaded form is.
class TestForm : public Cy_FormBase {
public:
    // A component finds a dataset by name through its base form, so the form has to report itself
    // as one for the lookup to have a place to start.
    int IsValidBase() const override { return 1; }
};

TEST(BindInfo, ADatasetNameIsLookedUpThroughTheBaseForm)
{
    Cy_ObjectPtrT<TestForm> form(new TestForm);
    Cy_ObjectPtrT<TestForm> inherited(new TestForm);
    DatasetPtr ds = MakeDataset();
    (void)inherited->GetObjectList().SetAt("ds", ds.Get());
    // The dataset is listed in the inherited form alone, so finding "ds" from the edit means going
    // from the parent form on to its super object.
    form->SetSuperObject(inherited.Get());
    EditPtr edit(new Cy_TestBindEdit);
    edit->SetParentObject(form.Get());

    EXPECT_EQ(edit->bindInfo.SetBindInfo(edit.Get(), Cy_BindInfo::kDataset, Cy_XString("ds")), 1);
    EXPECT_EQ(edit->bindInfo.GetDataset(), ds.Get());
    EXPECT_STREQ(edit->bindInfo.GetDatasetName().GetString(), "ds");
    EXPECT_EQ(HandlersOf(*ds, edit.Get()), 7);
    // The bound edit follows the dataset's row.
    edit->SetValueText("bind:name");
    // The log is emptied after the text is set, because the exact list of events is compared
    // below.
    edit->events.clear();
    ASSERT_EQ(ds->SetRowPosition(2, 0), 2);
    EXPECT_EQ(edit->events, (std::vector<std::string>{"onrowposchanged", "onvaluechanged"}));
    EXPECT_STREQ(edit->ReadValue(ds->GetRowPosition()).ToString().GetString(), "three");

    // An unknown name binds nothing: the answer is 0, the component is off
    // the first dataset, and reads answer 1 leaving the value as it was.
    EXPECT_EQ(edit->bindInfo.SetBindInfo(edit.Get(), Cy_BindInfo::kDataset, Cy_XString("other")), 0);
    // The kind stays kDataset although nothing was found. That is why the reads below answer 1, as
    // for a bound record, and not 0.
    EXPECT_EQ(edit->bindInfo.GetBindKind(), Cy_BindInfo::kDataset);
    EXPECT_EQ(edit->bindInfo.GetDataset(), nullptr);
    EXPECT_EQ(HandlersOf(*ds, edit.Get()), 0);
    edit->SetValueText("bind:name");
    Cy_Variant out = Text("kept");
    EXPECT_EQ(edit->GetBindPropValue(&edit->value, out, 0, -1), 1);
    EXPECT_STREQ(out.ToString().GetString(), "kept");

    // An object of the name that is no dataset is passed over, and a
    // component without a base form finds nothing.
    Cy_ObjectPtr notData(new Cy_Component);
    (void)form->GetObjectList().SetAt("ds", notData.Get());
    // The form's own list now has a "ds" that is a plain component. The search must not stop
    // there, but go on to the dataset in the inherited form.
    EXPECT_EQ(edit->bindInfo.SetBindInfo(edit.Get(), Cy_BindInfo::kDataset, Cy_XString("ds")), 1);
    EXPECT_EQ(edit->bindInfo.GetDataset(), ds.Get());
    EditPtr loose(new Cy_TestBindEdit);
    // This edit has no parent, so there is no form to search, although a dataset of that name
    // exists.
    EXPECT_EQ(loose->bindInfo.SetBindInfo(loose.Get(), Cy_BindInfo::kDataset, Cy_XString("ds")), 0);

    // Only a component owns a record.
    Cy_BindInfo record;
    // The owner passed here is the dataset itself. It is refused before anything is registered, as
    // the handler count of 0 shows.
    EXPECT_EQ(record.SetBindInfo(ds.Get(), Cy_BindInfo::kDataset, ds.Get()), 0);
    EXPECT_EQ(HandlersOf(*ds, ds.Get()), 0);
    // The links are undone while the test still holds all the objects. The local references go in
    // reverse order, form last, so it would otherwise be released after the forms and the edit it
    // is linked with.
    edit->bindInfo.ClearBindInfo();
    edit->SetParentObject(nullptr);
    form->SetSuperObject(nullptr);
}

TEST(BindInfo, ADestroyedComponentLeavesNoHandlerBehind)
{
    // Held outside the inner block, so the dataset outlives both edits and its handler lists can
    // be looked at afterwards.
    DatasetPtr ds = MakeDataset();
    {
        EditPtr viaRecord(new Cy_TestBindEdit);
        EXPECT_EQ(viaRecord->bindInfo.SetBindInfo(viaRecord.Get(), Cy_BindInfo::kDataset, ds.Get()), 1);
        EditPtr direct(new Cy_TestBindEdit);
        // Registered on the events without a bind record, so the clean-up cannot rely on the
        // record knowing the dataset.
        direct->SetBindDataset(ds.Get());
        EXPECT_EQ(HandlersOf(*ds, direct.Get()), 7);
        // Destroyed without the form's help: script destroy, then release.
        direct->OnDestroy();
        // OnDestroy takes the handlers off at once, while direct is still referenced. viaRecord
        // gets no such call and has to be taken off when its reference goes at the end of the
        // block.
        EXPECT_EQ(HandlersOf(*ds, direct.Get()), 0);
    }
    for (int slot : kDatasetSlots)
        EXPECT_EQ(ds->GetEventObject(slot, 0)->GetHandlerCount(), 0);
    // Events still fire safely.
    ds->SetRowPosition(1, 0);
    EXPECT_EQ(ds->SetColumn(1, 1, Text("after")), 0);
}

TEST(BindInfo, ADestroyedDatasetIsLetGo)
{
    Bound b;
    b.edit->SetValueText("bind:num");
    // Taken while the binding is in place, to show below that the record gives its own reference
    // back.
    const int32_t held = b.ds->GetRefCount();
    b.ds->Destroy();
    Cy_Variant out = Text("kept");
    // Destroy leaves the object in memory because the fixture still holds it, so the record has to
    // notice the destroyed state itself. The read then answers like one without a dataset.
    EXPECT_EQ(b.edit->GetBindPropValue(&b.edit->value, out, 0, -1), 1);
    EXPECT_STREQ(out.ToString().GetString(), "kept");
    EXPECT_EQ(b.edit->SetBindPropValue(&b.edit->value, Text("x"), 0, -1), 1);
    EXPECT_EQ(b.edit->bindInfo.GetDataset(), nullptr);
    EXPECT_LT(b.ds->GetRefCount(), held);
    // Binding a destroyed dataset binds nothing.
    EXPECT_EQ(b.edit->bindInfo.SetBindInfo(b.edit.Get(), Cy_BindInfo::kDataset, b.ds.Get()), 0);
}

// --- expressions --------------------------------------------------------------------

struct ExprBound {
    // The order of these members matters: rows is built from ds and edit, so both have to be
    // initialised before it.
    DatasetPtr ds = MakeDataset();
    EditPtr edit{new Cy_TestBindEdit};
    Cy_ObjectPtrT<Cy_ExprDataset> rows{new Cy_ExprDataset(ds.Get(), -1, -1, -1, edit.Get(), 1)};

    ExprBound()
    {
        EXPECT_EQ(edit->exprInfo.SetExprInfo(edit.Get(), Cy_ExprInfo::kExprDataset, rows.Get(), edit.Get()), 1);
    }
};

TEST(ExprInfo, AnExpressionSeesTheAskedRow)
{
    ExprBound b;
    // The position stays at row 0 while the cases ask for rows 0 to 2. "currow" asked for row 1
    // gives 1, so it follows the asked row and not the dataset's position.
    b.ds->SetRowPosition(0, 0);
    struct Case {
        const char* text;
        int row;
        int column;
        int expected;
    };
    // num is the row index plus one, so "num * 10" for row 2 is 3 * 10 = 30 and "num + 1" for row
    // 1 is 2 + 1 = 3. pivotidx gives back the column argument, 5.
    const Case cases[] = {
        {"expr:num * 10", 2, -1, 30},
        {"EXPR( num + 1 )", 1, -1, 3},
        {"expr:rowidx", 2, -1, 2},
        {"expr:currow", 1, -1, 1},
        {"EXPR(pivotidx)", 0, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        b.edit->SetValueText(c.text);
        // The same holder takes a new text each time and keeps slot 0.
        EXPECT_EQ(b.edit->value.GetExprColIdx(), 0);
        Cy_Variant out;
        EXPECT_EQ(b.edit->GetExprPropValue(&b.edit->value, out, c.row, c.column), 1);
        EXPECT_EQ(out.ToInt32(), c.expected);
    }
    // The item stores the bare expression: the prefix and the closing bracket of the last case are
    // gone.
    EXPECT_STREQ(b.edit->GetExprPropInfo(&b.edit->value)->text.GetString(), "pivotidx");
    // Without a prefix the whole text is the expression.
    Cy_BindExprProperty bare;
    EXPECT_EQ(b.edit->exprInfo.SetExprPropInfo(&bare, Cy_XString(" num - 1 ")), 1);
    Cy_Variant out;
    EXPECT_EQ(b.edit->exprInfo.GetExprPropValue(&bare, out, 2, -1), 1);
    // Row 2 holds 3, so 3 - 1 = 2; the blanks around the text do no harm.
    EXPECT_EQ(out.ToInt32(), 2);
    EXPECT_EQ(b.edit->exprInfo.GetItemCount(), 2);
}

// The expression record follows the same slot rule: a newcomer after
// SetExprInfo neither takes nor recompiles an earlier holder's item.
TEST(ExprInfo, EveryHolderKeepsItsOwnExpressionAcrossRebinds)
{
    ExprBound b;
    Cy_BindExprProperty tens, ones, newcomer;
    EXPECT_EQ(b.edit->exprInfo.SetExprPropInfo(&tens, Cy_XString("expr:num * 10")), 1);
    EXPECT_EQ(b.edit->exprInfo.SetExprPropInfo(&ones, Cy_XString("expr:num")), 1);
    EXPECT_EQ(b.edit->exprInfo.SetExprInfo(b.edit.Get(), Cy_ExprInfo::kExprDataset, b.rows.Get(), b.edit.Get()), 1);
    // The newcomer registers before the earlier holders return, the order in which it could take
    // slot 0 from tens.
    EXPECT_EQ(b.edit->exprInfo.SetExprPropInfo(&newcomer, Cy_XString("expr:num + 100")), 1);
    EXPECT_EQ(b.edit->exprInfo.SetExprPropInfo(&tens, Cy_XString("expr:num * 10")), 1);
    EXPECT_EQ(b.edit->exprInfo.SetExprPropInfo(&ones, Cy_XString("expr:num")), 1);
    // All three are read for row 2, where num is 3: 30, 3 and 103. The results differ, so a
    // swapped item cannot go unnoticed.
    const struct {
        Cy_BindExprProperty* holder;
        int expected;
    } reads[] = {{&tens, 30}, {&ones, 3}, {&newcomer, 103}};
    for (const auto& r : reads) {
        Cy_Variant out;
        EXPECT_EQ(b.edit->exprInfo.GetExprPropValue(r.holder, out, 2, -1), 1);
        EXPECT_EQ(out.ToInt32(), r.expected);
    }
}

TEST(ExprInfo, FailingExpressionsReadAsNoValue)
{
    ExprBound b;
    // An open bracket, a missing operand and an endless loop. The first two cannot be parsed; the
    // loop has to be stopped from outside for the read to return at all.
    const char* texts[] = {"expr:(", "EXPR(num +)", "expr:while (true) {}"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        b.edit->SetValueText(text);
        Cy_Variant out = Text("kept");
        // A failed expression answers 0, unlike a bound read without a dataset, which answers 1.
        // In both cases out keeps its value.
        EXPECT_EQ(b.edit->GetExprPropValue(&b.edit->value, out, 0, -1), 0);
        EXPECT_STREQ(out.ToString().GetString(), "kept");
    }
    // The budget ends with the run: later runs are not cut short.
    b.edit->SetValueText("expr:num");
    Cy_Variant out;
    EXPECT_EQ(b.edit->GetExprPropValue(&b.edit->value, out, 0, -1), 1);
}

TEST(ExprInfo, KindsWithoutRowsAndWritesBack)
{
    EditPtr edit(new Cy_TestBindEdit);
    // This kind needs an expression dataset, so null is refused; kNoDataset below takes the same
    // null and answers 1.
    EXPECT_EQ(edit->exprInfo.SetExprInfo(edit.Get(), Cy_ExprInfo::kExprDataset, nullptr, edit.Get()), 0);
    EXPECT_EQ(edit->exprInfo.SetExprInfo(edit.Get(), Cy_ExprInfo::kNoDataset, nullptr, edit.Get()), 1);
    edit->SetValueText("expr:1 + 1");
    Cy_Variant out = Text("kept");
    EXPECT_EQ(edit->GetExprPropValue(&edit->value, out, 0, -1), 1);
    // "1 + 1" needs no row, but without an expression dataset it is not evaluated: out is not 2.
    EXPECT_STREQ(out.ToString().GetString(), "kept");
    EXPECT_EQ(edit->SetExprPropValue(&edit->value, Text("x"), 0, -1), 1);
    edit->exprInfo.ClearExprInfo();
    EXPECT_EQ(edit->GetExprPropValue(&edit->value, out, 0, -1), 0);
    // After clearing, the write answers 0 where it answered 1 before, the same split between bound
    // and unbound as in the bind record.
    EXPECT_EQ(edit->SetExprPropValue(&edit->value, Text("x"), 0, -1), 0);
    EXPECT_EQ(edit->GetExprPropInfo(&edit->value), &Cy_ExprItem::_CyNullExprItem);
}

TEST(ExprInfo, ADestroyedDatasetIsLetGo)
{
    ExprBound b;
    b.edit->SetValueText("expr:num");
    // The source dataset is destroyed, not rows, which is still a live object and refers to it.
    // The record has to see through rows to let go.
    b.ds->Destroy();
    Cy_Variant out = Text("kept");
    EXPECT_EQ(b.edit->GetExprPropValue(&b.edit->value, out, 0, -1), 0);
    EXPECT_EQ(b.edit->exprInfo.GetExprDataset(), nullptr);
    // The one reference left is the fixture's, so the record has released its own.
    EXPECT_EQ(b.rows->GetRefCount(), 1);
}

// --- the value-change report ------------------------------------------------------

class ChangeSink : public Cy_Object {
public:
    // Stands in for the receiver of a change report. value is passed in and out: the text is noted
    // before it is overwritten, and the caller gets the new one back. The return value is set by
    // the test through answer.
    int32_t OnChange(Cy_Object* component, const char* name, Cy_Variant& value)
    {
        seen = component;
        property = name;
        received = value.ToString().GetString();
        value = Text("normalised");
        return answer;
    }
    Cy_Object* seen = nullptr;
    std::string property;
    std::string received;
    int32_t answer = 0;
};

TEST(ChangePropertyValue, ReportsThroughTheBindEvent)
{
    EditPtr edit(new Cy_TestBindEdit);
    Cy_Variant value = Text("typed");
    // Without a bind event there is nobody to ask, and the change counts as accepted. An event
    // without handlers, below, answers -1 instead.
    EXPECT_EQ(edit->ChangePropertyValue(Cy_XString("value"), value), 0);  // no bind event

    Cy_ObjectPtrT<Cy_BindEvent> event(new Cy_BindEvent);
    edit->SetBindEvent(event.Get());
    EXPECT_EQ(edit->GetBindEvent(), event.Get());
    EXPECT_EQ(edit->ChangePropertyValue(Cy_XString("value"), value), -1);  // no handler

    Cy_ObjectPtrT<ChangeSink> sink(new ChangeSink);
    EXPECT_EQ(event->AddHandler(sink.Get(), CyBindHandler(&ChangeSink::OnChange)), 0);
    // Adding the same pair again also answers 0, but it is kept once: a single removal below
    // leaves the count at 0.
    EXPECT_EQ(event->AddHandler(sink.Get(), CyBindHandler(&ChangeSink::OnChange)), 0);
    EXPECT_EQ(edit->ChangePropertyValue(Cy_XString("value"), value), 0);
    EXPECT_EQ(sink->seen, edit.Get());
    EXPECT_EQ(sink->property, "value");
    EXPECT_EQ(sink->received, "typed");
    // The handler's replacement reached the caller's variable, so a caller has to go on with value
    // as it is after the call.
    EXPECT_STREQ(value.ToString().GetString(), "normalised");

    sink->answer = -1;
    // The handler's answer comes back unchanged, which lets it reject a change.
    EXPECT_EQ(edit->ChangePropertyValue(Cy_XString("value"), value), -1);
    EXPECT_EQ(event->RemoveHandler(sink.Get(), CyBindHandler(&ChangeSink::OnChange)), 1);
    EXPECT_EQ(event->GetHandlerCount(), 0);
    EXPECT_STREQ(event->GetTypeName(), "BindEvent");
}

}  // namespace
