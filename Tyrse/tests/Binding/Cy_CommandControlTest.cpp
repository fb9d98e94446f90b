// The command-control list (merging keys into an equal registration,
// taking them out by substring, the keys no control holds), the script
// properties of controls and callback arguments, and the dataset-grid
// bindings, which never reach a dataset or grid that has gone.
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdata/Cy_Dataset.h"
#include "Tyrse/Binding/Cy_BindDatasetGrid.h"
#include "Tyrse/Binding/Cy_CallBackArgObj.h"
#include "Tyrse/Binding/Cy_CommandControl.h"
#include "Tyrse/Layout/Cy_LayOut.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace tyrse_test {
namespace {

// A null string pointer is read as empty text, because building a std::string from null is
// undefined.
std::string Text(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

// Brackets each key of the split list, so a list of A and B shows as "[A][B]", while one unsplit
// key would show as "[A,B]". The tests compare this beside messageKeys because the control holds
// its keys twice, as text and as a list, and the two must agree. No list gives "".
std::string Keys(const Cy_CommandControl& control)
{
    std::string joined;
    const int count = control.keyList ? control.keyList->GetCount() : 0;
    for (int k = 0; k < count; ++k)
        joined += "[" + Text(control.keyList->GetAt(k)) + "]";
    return joined;
}

// Reads through the by-name lookup, as a script would, and not through the getter. A failed lookup
// is reported with the property's name, and the test goes on with whatever the variant then holds.
Cy_Variant Read(const Cy_Object& object, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(object.GetProperty(Cy_XString(name), value), 0) << name;
    return value;
}

// The framework builds a new fixture for each test, so each one starts with an empty list and no
// layouts. The fixture owns the form and the dataset, which keeps the raw pointers handed out by
// Values valid for the whole test.
class CommandControlTest : public ::testing::Test {
protected:
    // Only the keys and the row vary, so two calls with the same row describe equal registrations,
    // and adding both merges their keys into one control. The result is a copy, which a test may
    // change before it registers or compares it.
    Cy_CommandValues Values(const char* keys, int32_t row = -1) const
    {
        Cy_CommandValues values;
        values.messageType = Cy_XString("MKDT");
        values.form = form.Get();
        values.keys = Cy_XString(keys);
        values.dataset = dataset.Get();
        values.row = row;
        values.updateType = PUSH_UPDATE_APPEND;
        values.callback = Cy_XString("onData");
        return values;
    }
    void Add(const char* keys, int32_t row = -1) { list->AddCommandControl(Values(keys, row), layouts.Get()); }
    void Remove(const char* keys, int32_t row = -1) { list->RemoveCommandControl(Values(keys, row)); }
    // The output starts as "unchanged", so a call that succeeds without writing to it can't pass
    // for an empty answer.
    std::string NotInUse(const char* type, const char* keys) const
    {
        Cy_XString out("unchanged");
        EXPECT_EQ(list->KeysNotInUse(Cy_XString(type), Cy_XString(keys), out), 0);
        return Text(out);
    }
    // Dereferences without a check, so the index must already be known to exist. That is why tests
    // assert the count first where a wrong count could leave it out of range.
    const Cy_CommandControl& At(int index) const { return *list->GetControlAt(index); }

    Cy_ObjectPtrT<Cy_FormBase> form{new Cy_FormBase};
    Cy_ObjectPtrT<Cy_NormalDataset> dataset{new Cy_NormalDataset};
    Cy_CommandControlArrayObjectPtr list{new Cy_CommandControlArrayObject};
    // Null until a test loads a document into it, so the other tests register without any layout.
    Cy_LayOutArrayObjectPtr layouts;
};

TEST_F(CommandControlTest, KeysMergeIntoTheEqualControl)
{
    Add("A");
    Add("B");
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(Text(At(0).messageKeys), "A,B");
    EXPECT_EQ(Keys(At(0)), "[A][B]");
    // A is already held, so only C is appended, and the keys keep the order in which they first
    // arrived.
    Add("A,C");
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(Text(At(0).messageKeys), "A,B,C");
    EXPECT_EQ(Keys(At(0)), "[A][B][C]");
}

TEST_F(CommandControlTest, AKeyInsideAnotherCountsAsPresent)
{
    Add("AB");
    // The search is for a substring of the key text: B is found within "AB" and nothing is added.
    Add("B");
    EXPECT_EQ(Text(At(0).messageKeys), "AB");
    Add("C");
    EXPECT_EQ(Text(At(0).messageKeys), "AB,C");
    // The occurrence inside "AB" goes, and the text before it less one.
    Remove("B");
    // In "AB,C" the B is at index 1. The text before it is "A", which less its last character is
    // empty, so A is lost along with B and C alone remains.
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(Text(At(0).messageKeys), "C");
    EXPECT_EQ(Keys(At(0)), "[C]");
}

TEST_F(CommandControlTest, RemovalTakesKeysFromAnyPlace)
{
    // For a key that is not the first, the character dropped before it is normally the comma:
    // taking B from "A,B,C" cuts "A," to "A" and leaves "A,C". The table also covers keys given in
    // another order than held ("C,A") and a key that isn't held (X).
    const struct {
        const char* text;
        const char* remove;
        const char* left;
    } table[] = {
        {"A,B,C", "A", "B,C"}, {"A,B,C", "B", "A,C"}, {"A,B,C", "C", "A,B"},
        {"A,B,C", "C,A", "B"}, {"A,B,C", "X", "A,B,C"},
    };
    for (const auto& entry : table) {
        // Each row needs its own list. With the old one, Add would merge into the control left by
        // the row before, since the two registrations are equal but for their keys.
        list = new Cy_CommandControlArrayObject;
        Add(entry.text);
        Remove(entry.remove);
        ASSERT_EQ(list->GetCount(), 1) << entry.text << " - " << entry.remove;
        EXPECT_EQ(Text(At(0).messageKeys), entry.left) << entry.text << " - " << entry.remove;
    }
}

TEST_F(CommandControlTest, AControlGoesWithItsLastKeyOrWithNoKeysGiven)
{
    Add("A,B");
    Remove("A,B");
    EXPECT_EQ(list->GetCount(), 0);
    Add("A,B");
    // Empty keys stand for the whole registration, so the control goes although it still holds A
    // and B.
    Remove("");
    EXPECT_EQ(list->GetCount(), 0);
    // Values that match no control change nothing.
    Add("A");
    // The control was registered with row -1, so row 4 doesn't match it, even though the key does.
    Remove("A", 4);
    EXPECT_EQ(list->GetCount(), 1);
}

TEST_F(CommandControlTest, EveryValueButTheKeysTellsRegistrationsApart)
{
    Add("A");
    // The same key with another row makes a second control instead of merging.
    Add("A", 2);
    EXPECT_EQ(list->GetCount(), 2);

    // Changes one value in a copy that otherwise equals control 0, so the answer depends on that
    // value alone. True means the value tells registrations apart.
    const auto differs = [&](auto change) {
        Cy_CommandValues values = Values("A");
        change(values);
        return !At(0).Matches(values);
    };
    // Built just like the fixture's form, so only its identity can make the two differ.
    Cy_ObjectPtrT<Cy_FormBase> otherForm(new Cy_FormBase);
    // The message type and the callback are compared without regard to case, and the keys aren't
    // compared at all. Merging relies on that: registrations that differ only in keys must still
    // match.
    EXPECT_FALSE(differs([](Cy_CommandValues& v) { v.messageType = Cy_XString("mkdt"); }));
    EXPECT_FALSE(differs([](Cy_CommandValues& v) { v.callback = Cy_XString("ONDATA"); }));
    EXPECT_FALSE(differs([](Cy_CommandValues& v) { v.keys = Cy_XString("Z"); }));
    EXPECT_TRUE(differs([](Cy_CommandValues& v) { v.messageType = Cy_XString("QTDT"); }));
    EXPECT_TRUE(differs([](Cy_CommandValues& v) { v.callback = Cy_XString(); }));
    EXPECT_TRUE(differs([](Cy_CommandValues& v) { v.updateType = PUSH_UPDATE_UPDATE; }));
    EXPECT_TRUE(differs([&](Cy_CommandValues& v) { v.form = otherForm.Get(); }));
    EXPECT_TRUE(differs([](Cy_CommandValues& v) { v.dataset = nullptr; }));
    EXPECT_TRUE(differs([](Cy_CommandValues& v) { v.check = 1; }));
    EXPECT_TRUE(differs([](Cy_CommandValues& v) { v.activeFormCallback = 1; }));
}

TEST_F(CommandControlTest, KeysNotInUseAreThoseNoControlOfTheTypeHolds)
{
    Add("A,B");
    Remove("A");
    EXPECT_EQ(NotInUse("MKDT", "A"), "A");
    // B is still held and drops out of the answer, leaving only the key that no control needs any
    // more.
    EXPECT_EQ(NotInUse("MKDT", "A,B"), "A");
    EXPECT_EQ(NotInUse("mkdt", "B"), "");
    // Another control's text holds A, also inside a longer key.
    Add("XA", 3);
    EXPECT_EQ(NotInUse("MKDT", "A"), "");
    // No control has this type, so the keys come back whole and in the order given.
    EXPECT_EQ(NotInUse("QTDT", "A,B"), "A,B");
    EXPECT_EQ(NotInUse("QTDT", ""), "");
}

TEST_F(CommandControlTest, TheColumnMapFollowsTheLayoutAtRegistration)
{
    // The columns stand in the opposite order to the layout's fields, so a map that merely counted
    // up would fail. The fields code, none and price must map to 1, -1 and 0.
    dataset->AddColumn(Cy_XString("price"), 2, 4, 0);
    dataset->AddColumn(Cy_XString("code"), 1, 10, 0);
    const char* document =
        "<Root><message id=\"MKDT\"><f id=\"code\"/><f id=\"none\"/><f id=\"price\"/></message></Root>";
    ASSERT_EQ(LoadLayoutXml(document, std::strlen(document), layouts), 0);
    Add("A");
    const Cy_CommandControl& control = At(0);
    ASSERT_TRUE(control.columnMap);
    ASSERT_EQ(control.columnMap->GetCount(), 3);
    EXPECT_EQ(control.GetColumnOf(0), 1);
    EXPECT_EQ(control.GetColumnOf(1), -1);
    EXPECT_EQ(control.GetColumnOf(2), 0);
    // Index 3 lies past the three mapped fields and gives the same -1 as a field without a column,
    // so a caller needs no range check of its own.
    EXPECT_EQ(control.GetColumnOf(3), -1);

    // No layout for the type, or no dataset: no map.
    Cy_CommandValues other = Values("A");
    other.messageType = Cy_XString("QTDT");
    list->AddCommandControl(other, layouts.Get());
    Cy_CommandValues plain = Values("A");
    Cy_ObjectPtr notADataset(new Cy_Object);
    plain.dataset = notADataset.Get();
    list->AddCommandControl(plain, layouts.Get());
    // The type and the dataset each tell registrations apart, so nothing merged and all three
    // controls exist. This is asserted because At(1) and At(2) would otherwise dereference missing
    // entries.
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_FALSE(At(1).columnMap);
    EXPECT_FALSE(At(2).columnMap);
    EXPECT_EQ(At(2).GetColumnOf(0), -1);
}

TEST_F(CommandControlTest, PropertiesReadTheRegistration)
{
    Cy_CommandValues values = Values("A,B");
    values.updateType = PUSH_UPDATE_ALLUPDATE;
    values.check = 5;
    values.row = 7;
    // A null layout list is accepted: the control is registered all the same.
    list->AddCommandControl(values, nullptr);
    Cy_CommandControl& control = *list->GetControlAt(0);
    EXPECT_EQ(Text(Read(control, "messagetype").ToString()), "MKDT");
    EXPECT_EQ(Text(Read(control, "messagekey").ToString()), "A,B");
    EXPECT_EQ(Read(control, "objform").ToObject(), form.Get());
    // Declared as text, the dataset reads as the object itself.
    EXPECT_EQ(Read(control, "objdataset").ToObject(), dataset.Get());
    EXPECT_EQ(Text(Read(control, "type").ToString()), "allupdate");
    EXPECT_EQ(Text(Read(control, "callback").ToString()), "onData");
    EXPECT_EQ(Read(control, "row").ToInt32(), 7);
    // Registered as 5 but declared as a boolean property, so any nonzero check has to read as
    // true.
    const Cy_Variant check = Read(control, "check");
    EXPECT_TRUE(check.ToBoolean());
    EXPECT_FALSE(Read(control, "activeformcallback").ToBoolean());
    EXPECT_STREQ(control.GetTypeName(), "CommandControl");
    EXPECT_TRUE(list->IsInstanceOf(Cy_ObjectArrayObject::_TypeCode()));
    EXPECT_STREQ(list->GetTypeName(), "CommandControlArray");

    // The rows: read-only, with their declared type codes.
    const struct {
        const char* name;
        int32_t typeCode;
        // The help text isn't always built from the property's name: objform has "formobj
        // Property" and objdataset has "datasetid Property". Both are expected exactly so.
        const char* help;
    } rows[] = {
        {"messagetype", 1, "messagetype Property"}, {"messagekey", 1, "messagekey Property"},
        {"objform", 100, "formobj Property"},       {"objdataset", 1, "datasetid Property"},
        {"type", 1, "type Property"},               {"callback", 1, "callback Property"},
        {"row", 0, "row Property"},                 {"check", 2, "check Property"},
        {"activeformcallback", 2, "activeformcallback Property"},
    };
    for (const auto& row : rows) {
        const _MAP_OBJPROP_INFO* info = control.FindObjPropInfo(row.name);
        ASSERT_NE(info, nullptr) << row.name;
        EXPECT_EQ(info->info.typeCode, row.typeCode) << row.name;
        EXPECT_EQ(info->info.flags, 0x40u) << row.name;
        EXPECT_STREQ(info->info.helpText, row.help) << row.name;
        // A nonzero result means the write was refused, which goes with the read-only flag checked
        // above.
        EXPECT_NE(control.SetProperty(Cy_XString(row.name), Cy_Variant(int32_t(1))), 0) << row.name;
    }
}

TEST_F(CommandControlTest, TypeNamesEachUpdateTypeAndLeavesOthersUntouched)
{
    // The position in this table is the update type's code, so the order matters: code 0 must read
    // as "append" and code 7 as "makerow".
    const char* names[] = {"append", "update", "insert", "replace", "load", "used", "allupdate", "makerow"};
    Cy_ObjectPtrT<Cy_CommandControl> control(new Cy_CommandControl);
    for (int32_t code = 0; code < 8; ++code) {
        control->updateType = code;
        EXPECT_EQ(Text(Read(*control, "type").ToString()), names[code]);
    }
    control->updateType = 8;
    // The 42 serves as a marker. For code 8, one past the last name, the getter still reports
    // success but must leave the output alone, and an empty variant couldn't show that. This is
    // also why the getter is called directly and not through Read.
    Cy_Variant out(int32_t(42));
    EXPECT_EQ(control->get_type(out), 0);
    EXPECT_EQ(out.ToInt32(), 42);
}

TEST(CallBackArgTest, PropertiesAndChangedColumns)
{
    Cy_ObjectPtrT<Cy_CallBackArgObj> arg(new Cy_CallBackArgObj);
    EXPECT_EQ(Read(*arg, "row").ToInt32(), -1);
    EXPECT_EQ(Text(Read(*arg, "name").ToString()), "");
    EXPECT_EQ(Text(Read(*arg, "changecol").ToString()), "");
    // Asked before any column was added, the search must answer -1.
    EXPECT_EQ(arg->FindChangedColumn(Cy_XString("Price")), -1);
    arg->AddChangedColumn(Cy_XString("Price"));
    arg->AddChangedColumn(Cy_XString("Volume"));
    EXPECT_EQ(Text(Read(*arg, "changecol").ToString()), "Price,Volume");
    EXPECT_EQ(arg->FindChangedColumn(Cy_XString("volume")), 1);
    // Column names match whole though without case, unlike the message keys, which match as
    // substrings.
    EXPECT_EQ(arg->FindChangedColumn(Cy_XString("Vol")), -1);
    // The name may be written; the class keeps none.
    EXPECT_EQ(arg->SetProperty(Cy_XString("name"), Cy_Variant(Cy_XString("x"))), 0);
    EXPECT_EQ(Text(Read(*arg, "name").ToString()), "");
    EXPECT_NE(arg->SetProperty(Cy_XString("row"), Cy_Variant(int32_t(3))), 0);
    EXPECT_STREQ(arg->GetTypeName(), "CallBackArg");

    Cy_ObjectPtrT<Cy_CallBackArgObjArrayObject> args(new Cy_CallBackArgObjArrayObject);
    Cy_ObjectPtrT<Cy_CallBackArgObj> second(new Cy_CallBackArgObj);
    // Both arguments carry row 4, so the search below shows that the first one added wins.
    arg->row = 4;
    second->row = 4;
    ASSERT_GE(args->Add(Cy_ObjectPtr(arg.Get())), 0);
    ASSERT_GE(args->Add(Cy_ObjectPtr(second.Get())), 0);
    EXPECT_EQ(args->FindRow(4), arg.Get());
    EXPECT_EQ(args->FindRow(5), nullptr);
    EXPECT_EQ(args->GetArgAt(1), second.Get());
    EXPECT_EQ(args->GetArgAt(2), nullptr);
    EXPECT_STREQ(args->GetTypeName(), "CallBackArgObjArray");
}

TEST(BindDatasetGridTest, FindsTheFirstGridOfADataset)
{
    Cy_ObjectPtrT<Cy_NormalDataset> first(new Cy_NormalDataset);
    Cy_ObjectPtrT<Cy_NormalDataset> second(new Cy_NormalDataset);
    Cy_ObjectPtrT<Cy_Component> gridA(new Cy_Component);
    Cy_ObjectPtrT<Cy_Component> gridB(new Cy_Component);
    Cy_ObjectPtrT<Cy_BindDatasetGridArrayObject> bindings(new Cy_BindDatasetGridArrayObject);
    ASSERT_GE(bindings->Add(Cy_ObjectPtr(new Cy_BindDatasetGrid(first.Get(), gridA.Get()))), 0);
    // The first dataset gets two grids and gridB serves two datasets, so the lookup must go by
    // dataset and stop at the first match.
    ASSERT_GE(bindings->Add(Cy_ObjectPtr(new Cy_BindDatasetGrid(first.Get(), gridB.Get()))), 0);
    ASSERT_GE(bindings->Add(Cy_ObjectPtr(new Cy_BindDatasetGrid(second.Get(), gridB.Get()))), 0);
    EXPECT_EQ(bindings->FindGrid(first.Get()), gridA.Get());
    EXPECT_EQ(bindings->FindGrid(second.Get()), gridB.Get());
    EXPECT_EQ(bindings->FindGrid(nullptr), nullptr);
    EXPECT_STREQ(bindings->GetTypeName(), "BindDatasetGridArray");
    EXPECT_STREQ(bindings->GetBindingAt(0)->GetTypeName(), "BindDatasetGrid");
}

TEST(BindDatasetGridTest, AGoneGridOrDestroyedDatasetIsNeverReached)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    Cy_ObjectPtrT<Cy_Component> grid(new Cy_Component);
    // The binding must not own the grid. If it held a reference, the release below wouldn't delete
    // the component and the test would prove nothing.
    Cy_ObjectPtrT<Cy_BindDatasetGrid> binding(new Cy_BindDatasetGrid(dataset.Get(), grid.Get()));
    Cy_ObjectPtrT<Cy_BindDatasetGridArrayObject> bindings(new Cy_BindDatasetGridArrayObject);
    ASSERT_GE(bindings->Add(Cy_ObjectPtr(binding.Get())), 0);
    EXPECT_EQ(binding->GetGrid(), grid.Get());

    // The grid is deleted: the binding reads none (ASan would see a read
    // of the freed component).
    grid.Release();
    EXPECT_EQ(binding->GetGrid(), nullptr);
    EXPECT_EQ(bindings->FindGrid(dataset.Get()), nullptr);

    // The form destroys the dataset: the binding lets it go.
    Cy_ObjectPtrT<Cy_Component> other(new Cy_Component);
    // Replacing the list starts the second half afresh, but the first binding lives on through its
    // local pointer and still refers to the dataset.
    bindings = new Cy_BindDatasetGridArrayObject;
    ASSERT_GE(bindings->Add(Cy_ObjectPtr(new Cy_BindDatasetGrid(dataset.Get(), other.Get()))), 0);
    EXPECT_EQ(bindings->FindGrid(dataset.Get()), other.Get());
    // Read while both bindings still hold the dataset, so that the drop can be measured
    // afterwards.
    const int32_t held = dataset->GetRefCount();
    dataset->Destroy();
    EXPECT_EQ(bindings->FindGrid(dataset.Get()), nullptr);
    EXPECT_EQ(binding->GetDataset(), nullptr);
    // Two references go: one from the first binding, kept alive by its local pointer, and one from
    // the binding in the new list.
    EXPECT_EQ(dataset->GetRefCount(), held - 2);
}

}  // namespace
}  // namespace tyrse_test
