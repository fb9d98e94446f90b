// The script Array, Boolean and Error objects, driven through their member
// handlers as the interpreter calls them.
#include "lumbase/ScriptLib/Cy_JArrayObject.h"
#include "lumbase/ScriptLib/Cy_JBooleanObject.h"
#include "lumbase/ScriptLib/Cy_JErrorObject.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// An array of the given elements; "-" leaves a hole, "null" stores NULL.
Cy_ObjectPtrT<Cy_JArrayObject> Make(std::initializer_list<const char*> items)
{
    Cy_ObjectPtrT<Cy_JArrayObject> array(new Cy_JArrayObject);
    int i = 0;
    for (const char* item : items) {
        const std::string text(item);
        if (text == "null") {
            Cy_Variant value;
            value.SetNULL();
            array->AddVariable(Cy_XString::FromInteger(i), value);
        } else if (text != "-") {
            Cy_Variant value;
            const Cy_XString number(item);
            if (number.IsCompatibleToInteger())
                value = number.ToInt32();
            else
                value = number;
            array->AddVariable(Cy_XString::FromInteger(i), value);
        }
        ++i;
    }
    array->SetLength(i);
    return array;
}

// An array of the given numbers, each stored as a double.
Cy_ObjectPtrT<Cy_JArrayObject> MakeNumbers(std::initializer_list<double> items)
{
    Cy_ObjectPtrT<Cy_JArrayObject> array(new Cy_JArrayObject);
    int i = 0;
    for (const double item : items)
        array->AddVariable(Cy_XString::FromInteger(i++), Cy_Variant(item));
    return array;
}

std::string Joined(Cy_JArrayObject* array)
{
    const Cy_Variant comma(Cy_XString("|"));
    Cy_Variant out;
    array->method_join(&comma, 1, out);
    return out.ToString().GetString();
}

Cy_JArrayObject* ArrayOf(const Cy_Variant& value)
{
    Cy_Object* object = value.ToObject();
    return object && object->IsInstanceOf(Cy_JArrayObject::_TypeCode()) ? static_cast<Cy_JArrayObject*>(object)
                                                                        : nullptr;
}

// The own members as a host walks them: each enumerated name with the
// value GetProperty gives for it, "name=value" joined by spaces.
std::string HostWalk(const Cy_Object& object)
{
    std::string walk;
    Cy_XString name;
    for (int at = object.GetNextEnumerable(-1, name, 1); at >= 0; at = object.GetNextEnumerable(at, name, 1)) {
        Cy_Variant value;
        const int32_t got = object.GetProperty(name, value);
        walk += std::string(walk.empty() ? "" : " ") + name.GetString() + "=" +
                (got == 0 ? value.ToString().GetString() : "?");
    }
    return walk;
}

// The member at position i of the enumeration, found again by the name the
// enumeration gives it (copied to name when asked for).
const Cy_Variable* EnumeratedMember(const Cy_JArrayObject& array, int i, std::string* name = nullptr)
{
    Cy_XString text;
    int at = array.GetNextEnumerable(-1, text, 0);
    for (int k = 0; k < i && at >= 0; ++k)
        at = array.GetNextEnumerable(at, text, 0);
    if (name)
        *name = text.GetString();
    return at >= 0 ? array.FindMember(text.GetString()) : nullptr;
}

TEST(Cy_JArrayObject, KeepsTheLengthApartFromTheMembers)
{
    Cy_ObjectPtrT<Cy_JArrayObject> array(new Cy_JArrayObject);
    array->AddVariable(Cy_XString("5"), Cy_Variant(int32_t(1)));
    EXPECT_EQ(array->GetLength(), 6);
    EXPECT_EQ(array->GetMemberCount(), 1);
    EXPECT_EQ(array->SetLength(2), 0);
    EXPECT_EQ(array->GetLength(), 2);
    EXPECT_EQ(array->GetMemberCount(), 0);
    EXPECT_EQ(array->SetLength(4), 0);
    EXPECT_EQ(array->GetMemberCount(), 2);
    EXPECT_NE(array->FindMember("2"), nullptr);
    EXPECT_NE(array->FindMember("3"), nullptr);
    EXPECT_EQ(uint32_t(array->SetLength(-1)), 0x8500010Cu);
    EXPECT_EQ(array->GetLength(), 4);
    // Deleting keeps the length; an index too large for it leaves it alone.
    EXPECT_EQ(array->DelVariable(Cy_XString("3")), 0);
    EXPECT_EQ(array->GetLength(), 4);
    array->AddVariable(Cy_XString("3000000000"), Cy_Variant(int32_t(1)));
    EXPECT_EQ(array->GetLength(), 4);
    // A huge length is accepted without materialising every element.
    EXPECT_EQ(array->SetLength(2000000000), 0);
    EXPECT_EQ(array->GetLength(), 2000000000);
    EXPECT_LT(array->GetMemberCount(), 70000);
    EXPECT_EQ(array->SetLength(1), 0);
    EXPECT_EQ(array->GetMemberCount(), 1);  // the non-index member "3000000000" stays
}


// `new Array(n)` grows an array with no members: its elements come in index
// order, present and empty, found by name, and behave as any others; past
// the materialising limit the rest stay holes.
TEST(Cy_JArrayObject, GrowingAnEmptyArrayMakesItsElementsInOrder)
{
    Cy_ObjectPtrT<Cy_JArrayObject> array(new Cy_JArrayObject);
    EXPECT_EQ(array->SetLength(5), 0);
    ASSERT_EQ(array->GetMemberCount(), 5);
    for (int i = 0; i < 5; ++i) {
        std::string name;
        const Cy_Variable* member = EnumeratedMember(*array, i, &name);
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(name, std::to_string(i));
        EXPECT_EQ(member->value.GetTag(), CY_VT_EMPTY);
        EXPECT_EQ(array->FindMember(std::to_string(i).c_str()), member);
    }
    const Cy_Variant store[2] = {Cy_Variant(int32_t(2)), Cy_Variant(int32_t(7))};
    Cy_Variant out;
    EXPECT_EQ(array->method_set_item(store, 2, out), 0);
    EXPECT_EQ(array->FindMember("2")->value.ToInt32(), 7);
    EXPECT_EQ(array->DelVariable(Cy_XString("1")), 0);
    array->AddVariable(Cy_XString("name"), Cy_Variant(int32_t(1)));
    EXPECT_EQ(Joined(array.Get()), "||7||");
    std::string fifth;
    EXPECT_NE(EnumeratedMember(*array, 4, &fifth), nullptr);
    EXPECT_EQ(fifth, "name");
    EXPECT_EQ(array->GetLength(), 5);

    Cy_ObjectPtrT<Cy_JArrayObject> longer(new Cy_JArrayObject);
    EXPECT_EQ(longer->SetLength(70000), 0);
    EXPECT_EQ(longer->GetLength(), 70000);
    EXPECT_EQ(longer->GetMemberCount(), 65536);
    for (int i : {0, 9, 10, 11, 99, 100, 909, 1000, 12345, 65535}) {
        const Cy_Variable* member = longer->FindMember(std::to_string(i).c_str());
        ASSERT_NE(member, nullptr) << i;
        EXPECT_EQ(member, EnumeratedMember(*longer, i)) << i;
    }
    EXPECT_EQ(longer->FindMember("65536"), nullptr);
}
// A host reads an array through the members' face alone (enumeration,
// GetProperty, GetVariable by reference, DelVariable): it sees the same
// members in the same order however the array holds them, filled in order
// or made sparse by holes, far indexes and named members between elements.
TEST(Cy_JArrayObject, HostsWalkTheMembersInTheOrderTheyCame)
{
    struct Row {
        const char* what;
        void (*build)(Cy_JArrayObject&);
        const char* walk;
        int32_t length;
    };
    static const Row rows[] = {
        {"in order", [](Cy_JArrayObject& a) { for (int i = 0; i < 40; ++i) a.AddElement(i, Cy_Variant(int32_t(i))); },
         nullptr, 40},
        {"named after elements",
         [](Cy_JArrayObject& a) {
             a.AddElement(0, Cy_Variant(int32_t(5)));
             a.AddVariable(Cy_XString("x"), Cy_Variant(int32_t(1)));
             a.AddElement(1, Cy_Variant(int32_t(6)));
         },
         "0=5 x=1 1=6", 2},
        {"named between elements",
         [](Cy_JArrayObject& a) {
             a.AddElement(0, Cy_Variant(int32_t(5)));
             a.AddVariable(Cy_XString("x"), Cy_Variant(int32_t(1)));
             a.AddElement(1, Cy_Variant(int32_t(6)));
             a.AddVariable(Cy_XString("y"), Cy_Variant(int32_t(2)));
             a.AddElement(2, Cy_Variant(int32_t(7)));
         },
         "0=5 x=1 1=6 y=2 2=7", 3},
        {"hole filled",
         [](Cy_JArrayObject& a) {
             a.AddElement(2, Cy_Variant(int32_t(2)));
             a.AddElement(0, Cy_Variant(int32_t(0)));
         },
         "2=2 0=0", 3},
        {"deleted and made again",
         [](Cy_JArrayObject& a) {
             for (int i = 0; i < 3; ++i)
                 a.AddElement(i, Cy_Variant(int32_t(i)));
             a.DelVariable(Cy_XString("1"));
             a.AddElement(1, Cy_Variant(int32_t(9)));
         },
         "0=0 2=2 1=9", 3},
        {"last deleted and made again",
         [](Cy_JArrayObject& a) {
             for (int i = 0; i < 3; ++i)
                 a.AddElement(i, Cy_Variant(int32_t(i)));
             a.AddVariable(Cy_XString("x"), Cy_Variant(int32_t(1)));
             a.DelVariable(Cy_XString("2"));
             a.AddElement(2, Cy_Variant(int32_t(9)));
         },
         "0=0 1=1 x=1 2=9", 3},
        {"far index",
         [](Cy_JArrayObject& a) {
             a.AddElement(0, Cy_Variant(int32_t(0)));
             a.AddElement(100000, Cy_Variant(int32_t(1)));
         },
         "0=0 100000=1", 100001},
        {"index names that are no elements",
         [](Cy_JArrayObject& a) {
             a.AddElement(0, Cy_Variant(int32_t(0)));
             a.AddVariable(Cy_XString("01"), Cy_Variant(int32_t(1)));
             a.AddVariable(Cy_XString("-1"), Cy_Variant(int32_t(2)));
         },
         "0=0 01=1 -1=2", 2},
        {"hidden element",
         [](Cy_JArrayObject& a) {
             a.AddElement(0, Cy_Variant(int32_t(0)));
             a.AddVariable(Cy_XString("1"), Cy_Variant(int32_t(1)), 1);
             a.AddElement(2, Cy_Variant(int32_t(2)));
         },
         "0=0 2=2", 3},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_JArrayObject> array(new Cy_JArrayObject);
        row.build(*array);
        std::string expected;
        if (row.walk) {
            expected = row.walk;
        } else {
            for (int i = 0; i < row.length; ++i)
                expected += (i ? " " : "") + std::to_string(i) + "=" + std::to_string(i);
        }
        EXPECT_EQ(HostWalk(*array), expected) << row.what;
        EXPECT_EQ(array->GetLength(), row.length) << row.what;
        // A reference a host takes writes the element itself.
        Cy_Variant reference;
        ASSERT_EQ(array->GetVariable(Cy_XString("0"), reference, 1), 0) << row.what;
        reference.Deref() = int32_t(42);
        Cy_Variant read;
        const Cy_Variant zero(int32_t(0));
        array->method_get_item(&zero, 1, read);
        EXPECT_EQ(read.ToInt32(), 42) << row.what;
        Cy_Object::_InvokeFuncInfo info;
        EXPECT_EQ(array->GetObjectByName(Cy_XString("0"), nullptr, info, CY_OBJECT_RELATION(0)), 1) << row.what;
        EXPECT_EQ(array->DelVariable(Cy_XString("0")), 0) << row.what;
        EXPECT_EQ(array->DelVariable(Cy_XString("0")), -5) << row.what;
        EXPECT_EQ(array->FindMember("0"), nullptr) << row.what;
        EXPECT_EQ(array->GetLength(), row.length) << row.what;
    }
}

TEST(Cy_JArrayObject, TextForms)
{
    auto array = Make({"1", "null", "3"});
    Cy_XString text;
    array->ConvToString(text);
    EXPECT_STREQ(text.GetString(), "1,3");
    const Cy_Variant comma(Cy_XString(","));
    Cy_Variant out;
    array->method_join(&comma, 1, out);
    EXPECT_STREQ(out.ToString().GetString(), "1,,3");
    array->method_join(nullptr, 0, out);
    EXPECT_STREQ(out.ToString().GetString(), "");
    Make({"null", "2"})->ConvToString(text);
    EXPECT_STREQ(text.GetString(), ",2");

    // Sparse arrays give the same texts as dense ones, without walking every
    // index of a huge length.
    auto sparse = Make({"-", "a", "-", "-", "-", "-", "-", "-", "-", "b", "-", "-"});
    EXPECT_EQ(Joined(sparse.Get()), "|a||||||||b||");
    sparse->ConvToString(text);
    EXPECT_STREQ(text.GetString(), ",a,b");
    Cy_ObjectPtrT<Cy_JArrayObject> huge(new Cy_JArrayObject);
    huge->AddVariable(Cy_XString("7"), Cy_Variant(Cy_XString("x")));
    huge->SetLength(2147483647);
    const Cy_Variant nothing(Cy_XString(""));
    EXPECT_EQ(huge->method_join(&nothing, 1, out), 0);
    EXPECT_STREQ(out.ToString().GetString(), "x");
    EXPECT_EQ(uint32_t(huge->method_join(&comma, 1, out)), 0x85000002u);
}

TEST(Cy_JArrayObject, StackAndQueueMethods)
{
    auto array = Make({"1", "2", "3"});
    Cy_Variant out;
    array->method_pop(nullptr, 0, out);
    EXPECT_EQ(out.ToInt32(), 3);
    EXPECT_EQ(array->GetLength(), 2);
    Cy_ObjectPtrT<Cy_JArrayObject> empty(new Cy_JArrayObject);
    out = int32_t(9);
    empty->method_pop(nullptr, 0, out);
    EXPECT_TRUE(out.IsEmpty());

    const Cy_Variant items[] = {Cy_Variant(int32_t(7)), Cy_Variant(int32_t(8))};
    array->method_push(items, 2, out);
    EXPECT_EQ(out.ToInt32(), 4);
    EXPECT_EQ(Joined(array.Get()), "1|2|7|8");
    array->method_shift(nullptr, 0, out);
    EXPECT_EQ(out.ToInt32(), 1);
    EXPECT_EQ(Joined(array.Get()), "2|7|8");
    array->method_unshift(items, 2, out);
    EXPECT_EQ(out.ToInt32(), 5);
    EXPECT_EQ(Joined(array.Get()), "7|8|2|7|8");
    auto holes = Make({"1", "-", "3", "4"});
    holes->method_reverse(nullptr, 0, out);
    EXPECT_EQ(Joined(holes.Get()), "4|3||1");
    EXPECT_EQ(holes->FindMember("2"), nullptr);
}

// Elements set one by one (literals, match results) keep the length past
// the highest; a hole lengthens it with a present empty element. Popping
// gives a missing element as EMPTY. An own "length" member is the length
// that is read and raised.
TEST(Cy_JArrayObject, ElementsSetInOrderKeepTheLength)
{
    Cy_ObjectPtrT<Cy_JArrayObject> array(new Cy_JArrayObject);
    const Cy_Variant one(int32_t(1)), text(Cy_XString("x"));
    CyScriptArraySet(array.Get(), 0, &one);
    CyScriptArraySet(array.Get(), 1, nullptr);
    CyScriptArraySet(array.Get(), 3, &text);
    EXPECT_EQ(array->GetLength(), 4);
    EXPECT_EQ(array->GetMemberCount(), 3);
    ASSERT_NE(array->FindMember("1"), nullptr);
    EXPECT_EQ(array->FindMember("1")->value.GetTag(), CY_VT_EMPTY);
    EXPECT_EQ(array->FindMember("2"), nullptr);
    EXPECT_EQ(Joined(array.Get()), "1|||x");
    Cy_Variant out;
    const char* const popped[] = {"x", nullptr, nullptr, "1"};  // null: EMPTY
    for (int k = 0; k < 4; ++k) {
        out = int32_t(9);
        array->method_pop(nullptr, 0, out);
        if (popped[k])
            EXPECT_STREQ(out.ToString().GetString(), popped[k]) << k;
        else
            EXPECT_TRUE(out.IsEmpty()) << k;
        EXPECT_EQ(array->GetLength(), 3 - k);
    }
    EXPECT_EQ(array->GetMemberCount(), 0);

    Cy_ObjectPtrT<Cy_JArrayObject> named(new Cy_JArrayObject);
    named->AddVariable(Cy_XString("length"), Cy_Variant(int32_t(0)));
    CyScriptArraySet(named.Get(), 0, &one);
    EXPECT_EQ(named->FindMember("length")->value.ToInt32(), 1);
    EXPECT_EQ(named->GetLength(), 1);
}

// The element storage across its segments: below, at and past the end of
// the directory the storage holds itself (2040 slots), every slot keeps its
// address and value as the storage grows, SlotHolding finds each one, and
// after Clear the storage fills again from nothing.
TEST(Cy_ArrayElements, SlotsKeepTheirPlacesAcrossEverySegment)
{
    Cy_ArrayElements elements;
    constexpr int32_t kCount = 20000;
    std::vector<const Cy_Variable*> places;
    for (int round = 0; round < 2; ++round) {
        places.clear();
        for (int32_t i = 0; i < kCount; ++i) {
            ASSERT_TRUE(elements.Append(Cy_Variant(int32_t(i * 7 + round))));
            places.push_back(&elements.Slot(i));
        }
        ASSERT_EQ(elements.Count(), kCount);
        for (const int32_t i : {0, 7, 8, 2039, 2040, 2041, 4087, 4088, 16375, 16376, kCount - 1}) {
            EXPECT_EQ(&elements.Slot(i), places[size_t(i)]) << i;
            EXPECT_EQ(elements.Slot(i).value.GetInt32Raw(), i * 7 + round) << i;
            EXPECT_EQ(elements.SlotHolding(&elements.Slot(i).value), places[size_t(i)]) << i;
        }
        EXPECT_EQ(elements.Present(kCount), nullptr);
        EXPECT_EQ(elements.Present(-1), nullptr);
        elements.Clear();
        EXPECT_EQ(elements.Count(), 0);
    }
}

// The methods find an element in its own slot, past the indexes whose
// names the thread keeps too, and by its name where another member holds
// the slot; an element that cannot be deleted stays when it is popped.
TEST(Cy_JArrayObject, ElementsInTheirSlotsAndOutOfThemAnswerAlike)
{
    Cy_ObjectPtrT<Cy_JArrayObject> big(new Cy_JArrayObject);
    for (int32_t i = 0; i < 70000; ++i)
        ASSERT_EQ(big->AddElement(i, Cy_Variant(i)), CY_OK);
    Cy_Variant out;
    EXPECT_EQ(big->method_pop(nullptr, 0, out), CY_OK);
    EXPECT_EQ(out.ToInt32(), 69999);
    EXPECT_EQ(big->GetLength(), 69999);
    EXPECT_EQ(big->FindMember("69999"), nullptr);
    const Cy_Variant range[] = {Cy_Variant(int32_t(69995)), Cy_Variant(int32_t(69999))};
    EXPECT_EQ(big->method_slice(range, 2, out), CY_OK);
    ASSERT_NE(ArrayOf(out), nullptr);
    EXPECT_EQ(Joined(ArrayOf(out)), "69995|69996|69997|69998");

    Cy_ObjectPtrT<Cy_JArrayObject> shifted(new Cy_JArrayObject);
    shifted->AddVariable(Cy_XString("p"), Cy_Variant(int32_t(9)));
    for (int32_t i = 0; i < 3; ++i)
        shifted->AddElement(i, Cy_Variant(10 + i));
    EXPECT_EQ(shifted->method_reverse(nullptr, 0, out), CY_OK);
    EXPECT_EQ(Joined(shifted.Get()), "12|11|10");
    EXPECT_EQ(shifted->method_pop(nullptr, 0, out), CY_OK);
    EXPECT_EQ(out.ToInt32(), 10);
    EXPECT_EQ(Joined(shifted.Get()), "12|11");
    EXPECT_NE(shifted->FindMember("p"), nullptr);

    auto kept = Make({"1"});
    kept->AddVariable(Cy_XString("1"), Cy_Variant(int32_t(2)), 0x02);
    EXPECT_EQ(kept->method_pop(nullptr, 0, out), CY_OK);
    EXPECT_EQ(out.ToInt32(), 2);
    EXPECT_EQ(kept->GetLength(), 1);
    EXPECT_NE(kept->FindMember("1"), nullptr);
}

TEST(Cy_JArrayObject, SliceSpliceConcat)
{
    struct Row {
        std::initializer_list<const char*> items;
        std::initializer_list<int> args;
        bool splice;
        const char* result;
        const char* left;
    };
    const Row rows[] = {
        {{"1", "2", "3"}, {-2}, false, "2|3", "1|2|3"},
        {{"1", "2"}, {0, 5}, false, "1|2", "1|2"},
        {{"1", "2", "3", "4"}, {1, 2}, true, "2|3", "1|4"},
        {{"1", "2", "3"}, {1, 10}, true, "2|3", "1"},
        {{"1", "2", "3"}, {1, 0, 9}, true, "", "1|9|2|3"},
        {{"1", "2", "3"}, {0, 1, 8, 9}, true, "1", "8|9|2|3"},
        {{"1", "2", "3"}, {1, 1, 9}, true, "2", "1|9|3"},
    };
    for (const Row& row : rows) {
        auto array = Make(row.items);
        std::vector<Cy_Variant> args;
        for (int a : row.args)
            args.emplace_back(int32_t(a));
        Cy_Variant out;
        const int32_t code = row.splice ? array->method_splice(args.data(), int(args.size()), out)
                                        : array->method_slice(args.data(), int(args.size()), out);
        ASSERT_EQ(code, 0);
        ASSERT_NE(ArrayOf(out), nullptr);
        EXPECT_EQ(Joined(ArrayOf(out)), row.result);
        EXPECT_EQ(Joined(array.Get()), row.left);
    }
    Cy_Variant out;
    EXPECT_EQ(Make({"1"})->method_slice(nullptr, 0, out), -1);
    EXPECT_EQ(Make({"1"})->method_splice(nullptr, 1, out), -1);

    // A sparse argument still advances the numbering by its length.
    auto sparse = Make({"5", "-", "-"});
    Cy_Variant args[2];
    args[0].SetObject(sparse.Get(), 0);
    args[1] = int32_t(6);
    Make({"1", "2"})->method_concat(args, 2, out);
    ASSERT_NE(ArrayOf(out), nullptr);
    EXPECT_EQ(ArrayOf(out)->GetLength(), 6);
    EXPECT_EQ(Joined(ArrayOf(out)), "1|2|5|||6");
}

TEST(Cy_JArrayObject, Sorts)
{
    auto numbers = Make({"3", "1", "2"});
    Cy_Variant out;
    numbers->method_sort(nullptr, 0, out);
    EXPECT_EQ(Joined(numbers.Get()), "1|2|3");
    auto texts = Make({"10", "9", "1"});
    texts->method_sort(nullptr, 0, out);
    EXPECT_EQ(Joined(texts.Get()), "1|10|9");

    Cy_ObjectPtr owner(new Cy_Object);
    int calls = 0;
    Cy_ObjectPtrT<Cy_JFunctionObject> byValue(new Cy_JFunctionObject(
        owner.Get(), [&](Cy_Object*, Cy_Object*, const Cy_Variant* args, int argc, Cy_Variant& result) {
            ++calls;
            result = int32_t(argc == 2 ? args[0].ToInt32() - args[1].ToInt32() : 0);
            return 0;
        }));
    Cy_Variant compare;
    compare.SetObject(byValue.Get(), 0);
    texts->method_sort(&compare, 1, out);
    EXPECT_EQ(-1, texts->method_sort(&compare, 1, out)) << "no run-base object";
    texts->SetRunBaseObject(owner.Get());
    EXPECT_EQ(texts->method_sort(&compare, 1, out), 0);
    EXPECT_EQ(Joined(texts.Get()), "1|9|10");
    EXPECT_EQ(calls, 3);

    Cy_ObjectPtrT<Cy_JFunctionObject> failing(new Cy_JFunctionObject(
        owner.Get(), [](Cy_Object*, Cy_Object*, const Cy_Variant*, int, Cy_Variant&) { return int32_t(-7); }));
    compare.SetObject(failing.Get(), 0);
    EXPECT_EQ(texts->method_sort(&compare, 1, out), -1);
    Cy_ObjectPtrT<Cy_JFunctionObject> stopping(new Cy_JFunctionObject(
        owner.Get(), [](Cy_Object*, Cy_Object*, const Cy_Variant*, int, Cy_Variant&) { return CY_SCRIPT_STOP; }));
    compare.SetObject(stopping.Get(), 0);
    EXPECT_EQ(texts->method_sort(&compare, 1, out), CY_SCRIPT_STOP);
    const Cy_Variant notAFunction(int32_t(1));
    EXPECT_EQ(texts->method_sort(&notAFunction, 1, out), -1);
}

TEST(Cy_JArrayObject, JoinAndTextFormStopAtTheTextLimit)
{
    // An 8-byte limit: a text of exactly 8 bytes is built; join fails past
    // it, and the text form stops before the element that would cross it.
    const size_t old = CyScriptSetTextLimit(8);
    struct Row {
        std::initializer_list<const char*> items;
        const char* separator;
        int32_t joinCode;
        const char* joined;
        const char* text;
    };
    const Row rows[] = {
        {{"ab", "cd", "ef"}, ",", 0, "ab,cd,ef", "ab,cd,ef"},
        {{"ab", "cd", "efg"}, ",", CY_E_INTERNAL, nullptr, "ab,cd"},
        // The separators alone would pass the limit: refused before any work.
        {{"a", "b", "c"}, "xxxxx", CY_E_INTERNAL, nullptr, "a,b,c"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.joined ? row.joined : row.text);
        auto array = Make(row.items);
        const Cy_Variant separator{Cy_XString(row.separator)};
        Cy_Variant out;
        EXPECT_EQ(array->method_join(&separator, 1, out), row.joinCode);
        if (row.joined) {
            EXPECT_STREQ(out.ToString().GetString(), row.joined);
        }
        Cy_XString text;
        array->ConvToString(text);
        EXPECT_STREQ(text.GetString(), row.text);
    }
    EXPECT_EQ(CyScriptSetTextLimit(old), size_t(8));
}

TEST(Cy_JArrayObject, ElementLoopsSpendTheStepBudget)
{
    Cy_ObjectPtrT<Cy_JArrayObject> array(new Cy_JArrayObject);
    array->AddVariable(Cy_XString("0"), Cy_Variant(int32_t(1)));
    array->AddVariable(Cy_XString("1"), Cy_Variant(int32_t(2)));
    array->SetLength(2000000);
    Cy_Variant out;
    const Cy_Variant comma(Cy_XString(","));
    CyScriptSetStepBudget(1000);
    EXPECT_EQ(array->method_join(&comma, 1, out), CY_SCRIPT_STOP);
    EXPECT_EQ(array->method_reverse(nullptr, 0, out), CY_SCRIPT_STOP);
    CyScriptSetStepBudget(0);
    // A sort costs the elements it holds, not its length: the two values
    // come first, the missing ones stay one run behind them.
    Cy_ObjectPtrT<Cy_JArrayObject> sparse(new Cy_JArrayObject);
    sparse->AddVariable(Cy_XString("7"), Cy_Variant(int32_t(2)));
    sparse->AddVariable(Cy_XString("1999990"), Cy_Variant(int32_t(1)));
    sparse->SetLength(2000000);
    CyScriptSetStepBudget(1000);
    EXPECT_EQ(sparse->method_sort(nullptr, 0, out), 0);
    CyScriptSetStepBudget(0);
    EXPECT_EQ(sparse->GetLength(), 2000000);
    Cy_ObjectPtrT<Cy_JArrayObject> small(new Cy_JArrayObject);
    small->AddVariable(Cy_XString("7"), Cy_Variant(int32_t(2)));
    small->AddVariable(Cy_XString("30"), Cy_Variant(int32_t(1)));
    small->SetLength(40);
    EXPECT_EQ(small->method_sort(nullptr, 0, out), 0);
    EXPECT_EQ(Joined(small.Get()), "1|2" + std::string(38, '|'));
    EXPECT_EQ(Make({"1", "2"})->method_reverse(nullptr, 0, out), 0);
}

TEST(Cy_JErrorObject, PropertiesAndTextForms)
{
    Cy_ObjectPtrT<Cy_JErrorObject> error(new Cy_JErrorObject);
    EXPECT_EQ(error->SetProperty(Cy_XString("number"), Cy_Variant(Cy_XString("12"))), 0);
    EXPECT_EQ(error->GetNumber(), 12);
    EXPECT_EQ(error->SetProperty(Cy_XString("name"), Cy_Variant(int32_t(5))), 0);
    EXPECT_STREQ(error->GetErrorName().GetString(), "5");
    error->SetNumber(int32_t(0x85000101));
    Cy_Variant out;
    EXPECT_EQ(error->GetProperty(Cy_XString("number"), out), 0);
    EXPECT_EQ(out.ToInt32(), int32_t(0x85000101));
    EXPECT_LT(out.ToInt32(), 0);
    Cy_XString text;
    error->ConvToString(text);
    EXPECT_STREQ(text.GetString(), "[object Error]");
    EXPECT_EQ(error->CallMethod(Cy_XString("toString"), nullptr, 0, out), 0);
    EXPECT_STREQ(out.ToString().GetString(), "[object Error]");

    Cy_ObjectPtrT<Cy_JBooleanObject> no(new Cy_JBooleanObject(false));
    no->ConvToString(text);
    EXPECT_STREQ(text.GetString(), "false");
    no->ConvToNumber(out);
    EXPECT_EQ(out.GetTag(), CY_VT_INT32);
    EXPECT_EQ(out.ToInt32(), 0);
    EXPECT_EQ(no->CallMethod(Cy_XString("valueOf"), nullptr, 0, out), 0);
    EXPECT_EQ(out.GetTag(), CY_VT_BOOLEAN);
    EXPECT_EQ(out.ToBoolean(), 0);
    EXPECT_EQ(no->CallMethod(Cy_XString("toString"), nullptr, 0, out), 0);
    EXPECT_STREQ(out.ToString().GetString(), "false");
}

}  // namespace

// The comparator's answer is read as a number (a difference below 1 still
// orders the pair), equal elements keep their order, missing elements are
// compared as the empty value and stay together, a sort of n elements asks
// at most n log2 n comparisons, each charged to the step budget, and a
// stopped or failed sort leaves the array as it was.
TEST(Cy_JArrayObject, SortsByTheSignOfTheComparisonInAtMostNLogNCalls)
{
    Cy_ObjectPtr owner(new Cy_Object);
    int calls = 0;
    // Orders by whole quarters, so 2.5, 2.6 and 2.7 are equal; a missing
    // element comes after every number.
    Cy_ObjectPtrT<Cy_JFunctionObject> byNumber(new Cy_JFunctionObject(
        owner.Get(), [&](Cy_Object*, Cy_Object*, const Cy_Variant* args, int argc, Cy_Variant& result) {
            ++calls;
            const double a = argc == 2 && !args[0].IsEmpty() ? args[0].ToDouble(0, 1) : 1e9;
            const double b = argc == 2 && !args[1].IsEmpty() ? args[1].ToDouble(0, 1) : 1e9;
            result = std::floor(a * 4) / 4 - std::floor(b * 4) / 4;
            return 0;
        }));
    Cy_Variant compare;
    compare.SetObject(byNumber.Get(), 0);

    auto fractions = MakeNumbers({0.5, 0.25, 0.75, 0.25});
    fractions->SetRunBaseObject(owner.Get());
    Cy_Variant out;
    ASSERT_EQ(fractions->method_sort(&compare, 1, out), 0);
    EXPECT_EQ(Joined(fractions.Get()), "0.25|0.25|0.5|0.75");

    // Stability: the equal ones keep their order.
    auto equal = MakeNumbers({3, 2.5, 1, 2.6, 2.7});
    equal->SetRunBaseObject(owner.Get());
    ASSERT_EQ(equal->method_sort(&compare, 1, out), 0);
    EXPECT_EQ(Joined(equal.Get()), "1|2.5|2.6|2.7|3");

    // Missing elements sort as the empty value, here after every number.
    auto holes = Make({"3", "1"});
    holes->SetRunBaseObject(owner.Get());
    holes->SetLength(5);
    holes->AddVariable(Cy_XString("3"), Cy_Variant(int32_t(2)));
    ASSERT_EQ(holes->method_sort(&compare, 1, out), 0);
    EXPECT_EQ(Joined(holes.Get()), "1|2|3||");

    auto big = Make({});
    for (int i = 0; i < 1024; ++i)
        big->AddVariable(Cy_XString(std::to_string(i).c_str()), Cy_Variant(int32_t((i * 389) % 1024)));
    big->SetRunBaseObject(owner.Get());
    calls = 0;
    ASSERT_EQ(big->method_sort(&compare, 1, out), 0);
    EXPECT_LE(calls, 1024 * 10);
    Cy_Variant first, last;
    ASSERT_EQ(big->GetVariable(Cy_XString("0"), first, 0), 0);
    ASSERT_EQ(big->GetVariable(Cy_XString("1023"), last, 0), 0);
    EXPECT_EQ(first.ToInt32(), 0);
    EXPECT_EQ(last.ToInt32(), 1023);

    // A budget that runs out part way stops the sort with nothing moved.
    auto stopped = Make({"3", "1", "2"});
    stopped->SetRunBaseObject(owner.Get());
    CyScriptSetStepBudget(4);
    EXPECT_EQ(stopped->method_sort(&compare, 1, out), CY_SCRIPT_STOP);
    CyScriptSetStepBudget(0);
    EXPECT_EQ(Joined(stopped.Get()), "3|1|2");
}

