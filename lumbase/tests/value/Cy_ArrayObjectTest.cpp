// Array objects: the script members of the object and value arrays, their
// text forms and teardown, type identity, handles, and the string-list,
// index-list and name=value utilities.
#include "lumbase/value/Cy_ArrayObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An element with a name, an optional text and a record of its teardown.
class Thing : public Cy_Object {
public:
    // The name is copied into m_name, but the text is kept as the caller's pointer. It must
    // outlive the element, which holds for the string literals the tests pass.
    explicit Thing(const char* name, const char* text = nullptr) : m_name(name), m_text(text) {}
    // An empty name is reported as null, so an element made with "" counts as having no name at
    // all.
    const char* GetName() const override { return m_name.IsEmpty() ? nullptr : m_name.GetString(); }
    // Answers 0 and leaves out untouched when no text was given. An array's text then shows such
    // an element as "[object Thing]", which the joining test relies on.
    int ConvToString(Cy_XString& out) const override
    {
        if (!m_text)
            return 0;
        out = m_text;
        return 1;
    }
    // Tests its own kind first and then asks the base class, so the element also answers to the
    // names of its base chain.
    int IsInstanceOf(const char* name) const override
    {
        return cy_strcmp(name, "Thing") == 0 ? 1 : Cy_Object::IsInstanceOf(name);
    }
    const char* GetTypeName() const override { return "Thing"; }
    // Keeps just the latest call: a null parent sets the flag, and a later real parent would clear
    // it again. Nothing is passed on to the base class.
    void SetParentObject(const Cy_Object* parent) override { detached = parent == nullptr; }

    // A count rather than a flag, so that a second teardown of the same element would show up as
    // 2.
    int destroyed = 0;
    bool detached = false;

protected:
    void OnDestroy() override { ++destroyed; }

private:
    Cy_XString m_name;
    const char* m_text;
};

Cy_Variant ObjectValue(Cy_Object* object)
{
    Cy_Variant value;
    value.SetObject(object, 0);
    return value;
}

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

// Copies by length and not up to a terminator, so tokens with embedded zero bytes would compare in
// full.
std::vector<std::string> Texts(const Cy_ArrayT<Cy_XString>& array)
{
    std::vector<std::string> out;
    for (const Cy_XString& s : array)
        out.emplace_back(s.GetString(), s.GetLength());
    return out;
}

// Runs a method row of the array's map by name, as the script engine would.
int32_t CallRow(Cy_Object* array, const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
{
    const _MAP_OBJMETHOD_INFO* row = array->FindObjMethodInfo(method);
    EXPECT_NE(row, nullptr) << method;
    // EXPECT_NE records the failure but lets the function go on, so a missing row has to be turned
    // away here before it is dereferenced.
    if (!row)
        return 0x7FFFFFFF;
    // The arguments are this function's own copy, so a handler that writes into them cannot alter
    // a caller's table row. The row holds a pointer to member, hence the call through the array
    // itself.
    return (array->*row->info.handler.byValue)(args.data(), static_cast<int>(args.size()), result);
}

// [btn "a", null, btn "b", other "c", 3 named "btn" "d"]
class ObjectArrayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each call installs a new array, and the handle lets go of the one before. The set_item
        // test uses this to start every row from the same five elements.
        array = new Cy_ObjectArrayObject;
        things.clear();
        // The cast gives the null entry the type Thing*. Without it the braced list would mix
        // types and the loop would not compile.
        for (Thing* t : {new Thing("btn", "a"), static_cast<Thing*>(nullptr), new Thing("btn", "b"),
                         new Thing("other", "c"), new Thing("btn", "d")}) {
            // Nulls are recorded too, so things[i] and the array's index i name the same element.
            // These pointers own nothing: they are good only while the array or another holder
            // keeps the element.
            things.push_back(t);
            EXPECT_GE(array->Add(Cy_ObjectPtr(t)), 0);
        }
    }

    // Runs get_item and returns the object in the answer, or null. The answer stays in the member
    // result, so a test can look at its tag afterwards and can go on using an array that get_item
    // built, until the next call replaces it.
    Cy_Object* Get(std::vector<Cy_Variant> args, int32_t* code = nullptr)
    {
        // Starting from an empty value lets the tests tell a NULL answer from a result that was
        // never given a value.
        result = Cy_Variant();
        const int32_t answer = CallRow(array, "get_item", std::move(args), result);
        if (code)
            *code = answer;
        return result.ToObject();
    }

    Cy_ObjectPtrT<Cy_ObjectArrayObject> array;
    std::vector<Thing*> things;
    Cy_Variant result;
};

TEST_F(ObjectArrayTest, GetItemReadsIndexesAndCollectsNames)
{
    // No element is named "3", so the text is read as an index. The number 2.7 is cut to 2, not
    // rounded to 3.
    EXPECT_EQ(Get({Text("3")}), things[3]);
    EXPECT_EQ(Get({Cy_Variant(2.7)}), things[2]);
    EXPECT_EQ(Get({Cy_Variant(int32_t(1))}), nullptr);
    EXPECT_EQ(result.GetTag(), CY_VT_NULL) << "a null element reads NULL";
    Get({Cy_Variant(int32_t(9))});
    EXPECT_EQ(result.GetTag(), CY_VT_NULL);
    Get({Cy_Variant(-1.0)});
    EXPECT_EQ(result.GetTag(), CY_VT_NULL);

    EXPECT_EQ(Get({Text("other")}), things[3]);
    // A name that matches nothing leaves EMPTY, while an index outside the array, such as 9 or -1
    // above, gives NULL.
    Get({Text("none")});
    EXPECT_EQ(result.GetTag(), CY_VT_EMPTY);
    Get({Cy_Variant()});
    EXPECT_EQ(result.GetTag(), CY_VT_EMPTY);

    // One match is returned as the element itself, but several come back in an array of their own.
    // "btn" stands at indexes 0, 2 and 4, so entry 2 of that array is things[4].
    auto* all = dynamic_cast<Cy_ObjectArrayObject*>(Get({Text("btn")}));
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->GetCount(), 3);
    EXPECT_EQ(all->GetObjectAt(2), things[4]);

    // With an occurrence: the (n + 1)-th of a name; numbers only with 0.
    EXPECT_EQ(Get({Text("btn"), Cy_Variant(int32_t(1))}), things[2]);
    // Occurrences count from 0. With three elements named "btn" the last valid one is 2, and 3
    // asks for a fourth.
    Get({Text("btn"), Cy_Variant(int32_t(3))});
    EXPECT_EQ(result.GetTag(), CY_VT_NULL);
    EXPECT_EQ(Get({Cy_Variant(int32_t(3)), Cy_Variant(int32_t(0))}), things[3]);
    Get({Cy_Variant(int32_t(3)), Cy_Variant(int32_t(1))});
    EXPECT_EQ(result.GetTag(), CY_VT_NULL);
    // The text "3" with an occurrence still reads as index 3 and the 5 has no effect, whereas the
    // number 3 with occurrence 1 just above gives NULL.
    EXPECT_EQ(Get({Text("3"), Cy_Variant(int32_t(5))}), things[3]);

    int32_t code = 0;
    // A negative occurrence is refused with an error code of its own. A call without arguments
    // answers -1 instead.
    Get({Text("btn"), Cy_Variant(int32_t(-1))}, &code);
    EXPECT_EQ(code, CY_E_NEGATIVE_ARRAY_LENGTH);
    Get({}, &code);
    EXPECT_EQ(code, -1);
}

TEST_F(ObjectArrayTest, SetItemReplacesByIndexOrByUniqueName)
{
    // This handle keeps the new element alive across all rows, although every SetUp drops the
    // array that may have held it.
    Cy_ObjectPtr fresh(new Thing("new"));
    const Cy_Variant value = ObjectValue(fresh);
    // One call of set_item and its outcome. The arguments are name or index, an optional
    // occurrence, and the value last. In the first row "btn" with occurrence 1 means the second
    // element of that name, which is index 2.
    struct Row {
        std::vector<Cy_Variant> args;
        int32_t code;
        int replaced;  // index now holding fresh, or -1
    } rows[] = {
        {{Text("btn"), Cy_Variant(int32_t(1)), value}, CY_OK, 2},
        {{Text("btn"), Cy_Variant(int32_t(-1)), value}, CY_E_NEGATIVE_ARRAY_LENGTH, -1},
        {{Text("btn"), value}, CY_E_INVALID_ASSIGNMENT, -1},  // several elements of that name
        {{Text("other"), value}, CY_OK, 3},
        {{Text("nobody"), value}, CY_E_INVALID_ASSIGNMENT, -1},
        {{Cy_Variant(int32_t(1)), value}, CY_OK, 1},
        {{Cy_Variant(int32_t(5)), value}, -1, -1},
        {{Cy_Variant(int32_t(0)), Cy_Variant(int32_t(7))}, -1, -1},  // no object
        {{Cy_Variant(int32_t(0)), Cy_Variant(int32_t(1)), value}, CY_E_INVALID_ASSIGNMENT, -1},
        {{Cy_Variant(), value}, CY_E_INVALID_ASSIGNMENT, -1},
        {{value}, -1, -1},
    };
    for (size_t r = 0; r < std::size(rows); ++r) {
        SetUp();
        EXPECT_EQ(CallRow(array, "set_item", rows[r].args, result), rows[r].code) << "row " << r;
        // The comparison works both ways: fresh must stand at the expected index and at no other.
        // With replaced at -1 no index may hold it, so a refused call must have changed nothing.
        for (int i = 0; i < array->GetCount(); ++i)
            EXPECT_EQ(array->GetObjectAt(i) == fresh.Get(), i == rows[r].replaced) << "row " << r << " index " << i;
    }
}

TEST_F(ObjectArrayTest, AddInsertDeleteClearAndDescendant)
{
    // A plain object instead of a Thing, so that the descendant call further down has elements to
    // leave out.
    Cy_ObjectPtr extra(new Cy_Object);
    EXPECT_EQ(CallRow(array, "add", {ObjectValue(extra)}, result), CY_OK);
    EXPECT_EQ(result.GetInt32Raw(), 5);
    EXPECT_EQ(extra->GetRefCount(), 2) << "the holder and the array";
    EXPECT_EQ(CallRow(array, "add", {Cy_Variant(int32_t(1))}, result), -1);

    result = Cy_Variant();
    EXPECT_EQ(CallRow(array, "insert", {Cy_Variant(int32_t(1)), ObjectValue(extra)}, result), CY_OK);
    EXPECT_EQ(result.GetInt32Raw(), 1);
    // The array holds seven elements here, five from SetUp plus one added and one inserted.
    // Position 99 is therefore brought down to 7 and the count becomes 8.
    EXPECT_EQ(CallRow(array, "insert", {Cy_Variant(int32_t(99)), ObjectValue(extra)}, result), CY_OK);
    EXPECT_EQ(result.GetInt32Raw(), 7) << "past the end appends";
    EXPECT_EQ(array->GetCount(), 8);

    result = Cy_Variant();
    // With eight elements the last index is 7, so 8 is the first position out of range.
    EXPECT_EQ(CallRow(array, "delete", {Cy_Variant(int32_t(8))}, result), CY_OK);
    EXPECT_EQ(result.GetTag(), CY_VT_EMPTY) << "out of range: result untouched";
    // Five elements are asked for from index 6, but just 6 and 7 exist. The count is cut to two,
    // and 8 - 2 leaves 6.
    EXPECT_EQ(CallRow(array, "delete", {Cy_Variant(int32_t(6)), Cy_Variant(int32_t(5))}, result), CY_OK);
    EXPECT_EQ(result.GetTag(), CY_VT_BOOLEAN);
    EXPECT_EQ(array->GetCount(), 6);

    // The six elements left are a, extra, null, b, c and d. Four of them are Things.
    EXPECT_EQ(CallRow(array, "descendant", {Text("Thing")}, result), CY_OK);
    auto* things = dynamic_cast<Cy_ObjectArrayObject*>(result.ToObject());
    ASSERT_NE(things, nullptr);
    EXPECT_EQ(things->GetCount(), 4) << "nulls and plain objects left out";
    EXPECT_EQ(CallRow(array, "descendant", {Text("")}, result), CY_OK);
    EXPECT_EQ(dynamic_cast<Cy_ObjectArrayObject*>(result.ToObject())->GetCount(), 0);
    EXPECT_EQ(CallRow(array, "descendant", {}, result), CY_E_MORE_ARGUMENTS);

    EXPECT_EQ(CallRow(array, "clear", {}, result), CY_OK);
    EXPECT_EQ(array->GetCount(), 0);

    // The length is read through the property map as a script would read it. The row has a getter
    // but no setter, so a script cannot assign it. One element is added after the clear, hence 1.
    Cy_Variant length;
    const _MAP_OBJPROP_INFO* row = array->FindObjPropInfo("length");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(CyHasSetter(&row->info));
    EXPECT_GE(array->Add(extra), 0);
    (array.Get()->*row->info.getter.byValue)(length);
    EXPECT_EQ(length.GetInt32Raw(), 1);
}

TEST_F(ObjectArrayTest, TextJoinsElementsAndSkipsNulls)
{
    Cy_XString text;
    EXPECT_EQ(array->ConvToString(text), 1);
    EXPECT_EQ(std::string(text), "a,b,c,d");

    // The results fit a comma written after each non-null element that is not at the last index.
    // In {"a", null} the "a" is followed by a position and gives "a,", while in {null, "a"} it
    // comes last and gets none.
    struct Row {
        std::vector<const char*> texts;  // null: a null element; "": no text of its own
        const char* expected;
    } rows[] = {
        {{"a", nullptr}, "a,"},
        {{nullptr, "a"}, "a"},
        {{"a", nullptr, "b"}, "a,b"},
        {{""}, "[object Thing]"},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_ObjectArrayObject> list(new Cy_ObjectArrayObject);
        // Three cases are packed in here: a null entry adds a null element, "" adds a Thing
        // without a text, and other entries add a Thing with that text.
        for (const char* t : row.texts)
            EXPECT_GE(list->Add(Cy_ObjectPtr(t ? new Thing("x", *t ? t : nullptr) : nullptr)), 0);
        // The string still holds the text of the row before, so the comparison also shows that the
        // conversion replaces its output and does not append to it.
        list->ConvToString(text);
        EXPECT_EQ(std::string(text), row.expected);
    }
}

TEST_F(ObjectArrayTest, EnumerationNamesPositionsAndOnDestroyTearsElementsDown)
{
    // Starts out non-empty, so a name that was never written would be noticed.
    Cy_XString name("x");
    std::vector<std::string> names;
    // The walk starts from -1, and each answer is the next position to pass in until a negative
    // one ends it. The null at index 1 is visited but given an empty name. The call that ends the
    // walk empties the name as well, since it last held "4".
    for (int i = array->GetNextEnumerable(-1, name, 0); i >= 0; i = array->GetNextEnumerable(i, name, 0))
        names.emplace_back(name.GetString());
    EXPECT_EQ(names, (std::vector<std::string>{"0", "", "2", "3", "4"}));
    EXPECT_TRUE(name.IsEmpty());

    // Without this extra reference the element could be gone once the array lets go of it, and its
    // counters could not be read.
    Cy_ObjectPtr keep(things[0]);
    // A second handle on the same array object, not a copy, which is why the fixture's array is
    // empty after the teardown.
    Cy_ObjectArray handle(array.Get());
    handle.OnDestroy();
    EXPECT_EQ(array->GetCount(), 0);
    EXPECT_EQ(things[0]->destroyed, 1);
    EXPECT_TRUE(things[0]->detached);
    // The array has given up its reference, so keep is the sole holder left.
    EXPECT_EQ(keep->GetRefCount(), 1);
}

TEST(Cy_ObjectHashArrayObject, ScriptMembersKeyByNameOrPosition)
{
    Cy_ObjectPtrT<Cy_ObjectHashArrayObject> map(new Cy_ObjectHashArrayObject);
    Cy_ObjectPtr a(new Thing("a", "A")), b(new Thing("b", "B"));
    Cy_Variant result;
    // The name "3" is given to the item at position 0, so reading it as an index would fail. The
    // lookups below use this to tell names from positions.
    EXPECT_EQ(CallRow(map, "add", {Text("3"), ObjectValue(a)}, result), CY_OK);
    EXPECT_EQ(result.GetInt32Raw(), 0);
    EXPECT_EQ(CallRow(map, "add", {Text("k"), ObjectValue(b)}, result), CY_OK);
    EXPECT_EQ(result.GetInt32Raw(), 1);
    EXPECT_EQ(CallRow(map, "add", {Text("k"), Text("no object")}, result), -1);

    EXPECT_EQ(CallRow(map, "get_item", {Text("3")}, result), CY_OK);
    EXPECT_EQ(result.ToObject(), a.Get()) << "a text key is a name, even when it is a number";
    CallRow(map, "get_item", {Cy_Variant(int32_t(1))}, result);
    EXPECT_EQ(result.ToObject(), b.Get());
    CallRow(map, "get_item", {Text("zz")}, result);
    EXPECT_EQ(result.GetTag(), CY_VT_EMPTY);

    // Replaces the object under an existing name. Both items now hold a, which is why the joined
    // text below is "A,A".
    EXPECT_EQ(CallRow(map, "set_item", {Text("k"), ObjectValue(a)}, result), CY_OK);
    EXPECT_EQ(map->LookupObject("k"), a.Get());
    EXPECT_EQ(CallRow(map, "set_item", {Text("new"), ObjectValue(a)}, result), -1) << "never adds";
    EXPECT_EQ(CallRow(map, "set_item", {Cy_Variant(), ObjectValue(a)}, result), CY_E_INVALID_ASSIGNMENT);

    Cy_XString name;
    // Asking for what follows position 0 gives 1, and the name handed out is the item's key, not
    // its position as in the plain object array.
    EXPECT_EQ(map->GetNextEnumerable(0, name, 0), 1);
    EXPECT_EQ(std::string(name), "k");
    Cy_XString text;
    map->ConvToString(text);
    EXPECT_EQ(std::string(text), "A,A");

    result = Cy_Variant();
    // Removing the first item moves "k" from position 1 to 0, and the lookup by name has to
    // follow.
    EXPECT_EQ(CallRow(map, "delete", {Text("3")}, result), CY_OK);
    EXPECT_EQ(result.GetTag(), CY_VT_BOOLEAN);
    EXPECT_EQ(map->IndexOf("k"), 0);
    EXPECT_EQ(map->GetTypeName(), std::string("ArrayBase"));
    EXPECT_EQ(map->IsInstanceOf(Cy_ArrayObject::_TypeCode()), 1);

    // Storing under another name at a position renames the item.
    EXPECT_EQ(map->SetAt(0, "renamed", b), 1);
    // The rename must reach the name lookup too: the old name finds nothing and the new one finds
    // the stored object.
    EXPECT_EQ(map->IndexOf("k"), -1);
    EXPECT_EQ(map->LookupObject("renamed"), b.Get());
}

TEST(Cy_VariantArrayObject, ScriptMembersCopyValues)
{
    Cy_VariantArray handle;
    ASSERT_NE(handle.Create(), nullptr);
    Cy_Object* array = handle.Get();
    Cy_Variant result;
    Cy_Variant variable(int32_t(5)), reference;
    // The reference points at the local variable, which has to outlive it.
    reference.SetReference(&variable);

    EXPECT_EQ(CallRow(array, "add", {reference}, result), CY_OK);
    EXPECT_EQ(result.GetInt32Raw(), 0);
    EXPECT_EQ(handle.GetAt(0).GetTag(), CY_VT_INT32) << "a copy of the value, not of the reference";
    // The insertion at 0 pushes the 5 to index 1, so the array is now "s", 5. A negative position
    // is refused, not moved to the start.
    EXPECT_EQ(CallRow(array, "insert", {Cy_Variant(int32_t(0)), Text("s")}, result), CY_OK);
    EXPECT_EQ(CallRow(array, "insert", {Cy_Variant(int32_t(-3)), Text("s")}, result), -1);

    result = Cy_Variant();
    EXPECT_EQ(CallRow(array, "get_item", {Cy_Variant()}, result), CY_OK);
    EXPECT_EQ(result.GetTag(), CY_VT_EMPTY);
    CallRow(array, "get_item", {Text("1")}, result);
    EXPECT_EQ(result.GetInt32Raw(), 5);
    CallRow(array, "get_item", {Cy_Variant(int32_t(2))}, result);
    EXPECT_EQ(result.GetTag(), CY_VT_EMPTY) << "past the end: the null value";

    EXPECT_EQ(CallRow(array, "set_item", {Cy_Variant(int32_t(1)), Cy_Variant(2.5)}, result), CY_OK);
    EXPECT_EQ(handle.GetAt(1).GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(CallRow(array, "set_item", {Cy_Variant(), Cy_Variant(2.5)}, result), CY_E_INVALID_ASSIGNMENT);
    // An index past the end still answers CY_OK, but nothing is stored and the array does not
    // grow. Callers cannot rely on the code to learn whether the value went in.
    EXPECT_EQ(CallRow(array, "set_item", {Cy_Variant(int32_t(7)), Cy_Variant(2.5)}, result), CY_OK);
    EXPECT_EQ(handle.GetSize(), 2);

    EXPECT_EQ(CallRow(array, "delete", {Cy_Variant(int32_t(5))}, result), CY_OK);
    EXPECT_EQ(result.ToBoolean(), 0);
    // Nine items are asked for and two exist, so the count is cut to what is there and the array
    // ends up empty.
    EXPECT_EQ(CallRow(array, "delete", {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(9))}, result), CY_OK);
    EXPECT_EQ(result.ToBoolean(), 1);
    EXPECT_EQ(handle.GetSize(), 0);
}

// A variable list keeps its first items inside itself: copies and
// assignments must hold items of their own on both sides of that storage's
// limit, and a cleared list fills its storage again.
TEST(Cy_VariableArrayObject, CopiesHoldTheirOwnItemsOnBothSidesOfTheInnerStorage)
{
    // A failed ASSERT leaves just this lambda and not the test, and it compiles here because the
    // lambda returns nothing. Item i is named "v" plus i and holds base + i, so the base tells
    // which fill a value came from.
    auto fill = [](Cy_VariableArrayObject& list, int n, int base) {
        for (int i = 0; i < n; ++i)
            ASSERT_GE(list.Add(("v" + std::to_string(i)).c_str(), Cy_Variant(int32_t(base + i))), 0);
    };
    auto expect = [](const Cy_VariableArrayObject& list, int n, int base) {
        ASSERT_EQ(list.GetCount(), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(list.GetKeyAt(i), "v" + std::to_string(i));
            EXPECT_EQ(list.GetValue(("v" + std::to_string(i)).c_str()).GetInt32Raw(), base + i);
        }
    };
    for (const int n : {1, 4, 5, 12}) {
        SCOPED_TRACE(n);
        Cy_ObjectPtrT<Cy_VariableArrayObject> first(new Cy_VariableArrayObject);
        fill(*first, n, 100);
        Cy_ObjectPtrT<Cy_VariableArrayObject> copy(new Cy_VariableArrayObject(*first));
        Cy_ObjectPtrT<Cy_VariableArrayObject> assigned(new Cy_VariableArrayObject);
        // The target already holds v0 to v2 with the values 0 to 2. The assignment must replace
        // them and not add to them: for n = 1 exactly one item may remain.
        fill(*assigned, 3, 0);
        *assigned = *first;

        // Changes the values, an existing name and the set of names in the source. Had the copies
        // shared any item with it, they would now show -1, miss v0 or contain "extra".
        for (int i = 0; i < n; ++i)
            first->ElementAt(i).value = Cy_Variant(int32_t(-1));
        ASSERT_EQ(first->Remove("v0"), 1);
        ASSERT_GE(first->Add("extra", Cy_Variant(int32_t(7))), 0);
        expect(*copy, n, 100);
        expect(*assigned, n, 100);

        // The names must be gone from the lookup as well as from the list, or the refill below
        // would meet stale entries.
        assigned->RemoveAll();
        EXPECT_EQ(assigned->Lookup("v1"), nullptr);
        fill(*assigned, 6, 200);
        expect(*assigned, 6, 200);
        copy->RemoveAll();
        fill(*copy, 2, 300);
        expect(*copy, 2, 300);
        // Clearing and refilling the other two lists must not have reached the source either.
        EXPECT_EQ(first->GetValue("extra").GetInt32Raw(), 7);
    }
}

// Names added by their kept hash and shared text: the first takes the list's
// own first block at once, later ones are searched for first (two of them
// share one hash), past the first block and again after the list is cleared,
// the second time by the adder for blocks that hold their names alone.
TEST(Cy_VariableArrayObject, NamesAddedByHashAreFoundAgainInTheirOrder)
{
    // Text values, whose data lies in a shared block.
    Cy_Variant names[6];
    const char* texts[] = {"aB", "b!", "c", "d", "e", "f"};
    for (int i = 0; i < 6; ++i)
        names[i] = Cy_XString(texts[i]);
    // Guards the premise of the test. If the hash function changes, this stops the test, and a new
    // colliding pair has to be chosen; otherwise the shared-hash case would go untested unnoticed.
    ASSERT_EQ(CyHashName("aB"), CyHashName("b!"));
    Cy_ObjectPtrT<Cy_VariableArrayObject> list(new Cy_VariableArrayObject);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The hash is computed by the caller and passed along with the text, so the two must
        // belong together. The first round uses the general adder and the second the one for name
        // blocks.
        auto add = [&list, round](const char* data) {
            const uint32_t hash = Cy_VariableArrayObject::HashOf(data);
            return round == 0 ? list->FindOrAddSharedDataHashed(data, hash) : list->FindOrAddNameBlockHashed(data, hash);
        };
        std::vector<Cy_Variable*> made;
        for (const Cy_Variant& name : names) {
            const char* data = name.GetBlockRaw();
            Cy_Variable* added = add(data);
            ASSERT_NE(added, nullptr);
            // Both sides are character pointers, so this compares addresses and not contents.
            EXPECT_EQ(added->name.GetString(), data);  // the text is shared
            // The value is the item's index, taken before the item is pushed: the first name gets
            // 0 and the sixth gets 5.
            added->value = Cy_Variant(int32_t(made.size()));
            made.push_back(added);
            // After every addition all names so far are asked for again. Each must return the very
            // same item, so items may not move when the list grows, and the two names with one
            // hash must stay apart.
            for (size_t i = 0; i < made.size(); ++i) {
                EXPECT_EQ(add(names[i].GetBlockRaw()), made[i]);
            }
        }
        ASSERT_EQ(list->GetCount(), 6);
        for (int i = 0; i < 6; ++i) {
            EXPECT_STREQ(list->GetKeyAt(i), texts[i]);
            EXPECT_EQ(list->GetPtrAt(i), made[i]);
            EXPECT_EQ(list->GetValue(texts[i]).GetInt32Raw(), i);
        }
        list->RemoveAll();
    }
}

TEST(Cy_VariantArrayObject, DescendantSelectsByKindName)
{
    Cy_VariantArray values;
    Cy_ObjectPtr thing(new Thing("t"));
    // The values added below are of eight sorts, one of them a reference to the boolean, which
    // therefore has to live as long as the array is searched.
    Cy_Variant nullValue, boolean, object = ObjectValue(thing), reference;
    nullValue.SetNULL();
    boolean.SetBoolean(1);
    reference.SetReference(&boolean);
    for (const Cy_Variant& v : {Cy_Variant(), nullValue, boolean, Cy_Variant(int32_t(1)), Cy_Variant(1.5), Text("s"),
                                object, reference})
        EXPECT_GE(values.Add(v), 0);

    // Kind names can overlap. "empty" and "null" each count both the empty and the NULL value,
    // "boolean" also counts the reference to one, "number" counts 1 and 1.5, and 1.5 answers to
    // "double" and "float" alike. Case matters: "Number" finds nothing.
    struct Row {
        const char* kind;
        int count;
    } rows[] = {{"empty", 2}, {"null", 2},   {"boolean", 2}, {"number", 2}, {"int", 1},    {"double", 1},
                {"float", 1}, {"string", 1}, {"object", 1},  {"Thing", 1},  {"Number", 0}, {"", 0}};
    for (const Row& row : rows) {
        Cy_Variant result;
        ASSERT_EQ(CallRow(values.Get(), "descendant", {Text(row.kind)}, result), CY_OK);
        // The answer is an array even when nothing matched, so a script can use its length without
        // testing for null.
        EXPECT_EQ(result.GetTag(), CY_VT_ARRAY) << row.kind;
        auto* found = dynamic_cast<Cy_VariantArrayObject*>(result.ToObject());
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetCount(), row.count) << row.kind;
    }
}

TEST(Cy_ArrayObjects, TypeNamesAndTheirChains)
{
    Cy_ObjectPtrT<Cy_VariableArrayObject> variables(new Cy_VariableArrayObject);
    // The class answers to its own name and to those further up its chain, but not to a sibling
    // such as "ObjectArray".
    struct Row {
        const char* name;
        int answer;
    } rows[] = {{"VariableArray", 1}, {"ArrayBase", 1}, {"Object", 1}, {"ObjectArray", 0}};
    for (const Row& row : rows)
        EXPECT_EQ(variables->IsInstanceOf(row.name), row.answer) << row.name;

    // The objects are created without an owner in the table. The loop must reach every entry,
    // because it is there that each gets a handle that releases it.
    struct Named {
        Cy_ArrayObject* array;
        const char* type;
    } named[] = {
        {new Cy_ObjectArrayObject, "ObjectArray"},     {new Cy_XStrArrayObject, "XStrArray"},
        {new Cy_XStrHashArrayObject, "XStrHashArray"}, {new Cy_IntArrayObject, "IntArray"},
        {new Cy_PVOIDArrayObject, "PVOIDArray"},       {new Cy_VariantArrayObject, "VariantArray"},
        {new Cy_NamedStrArrayObject, "NamedStrArray"}, {new Cy_NamedItemArrayObject, "NamedItemArray"},
        {new Cy_PriorRefItemArrayObject, "PriorRefItemArray"},
        {new Cy_NoCaseNamedRefItemArrayObject, "NoCaseNamedRefItemArray"},
        {new Cy_NoCaseNamedRefItemHashArrayObject, "NoCaseNamedRefItemHashArray"},
        {new Cy_ClassObjectBaseArrayObject, "ClassObjectBaseArray"},
    };
    for (const Named& n : named) {
        Cy_ArrayObjectPtr hold(n.array);
        EXPECT_EQ(hold->GetTypeName(), std::string(n.type));
        EXPECT_EQ(hold->IsInstanceOf("ArrayBase"), 1) << n.type;
        EXPECT_EQ(hold->IsArrayObject(), 1);
    }

    // Two classes per name, so one code for both.
    EXPECT_EQ(Cy_NamedRefItemArrayObject::_TypeCode(), Cy_NamedFloatRefItemArrayObject::_TypeCode());
    EXPECT_EQ(Cy_NamedRefItemHashArrayObject::_TypeCode(), Cy_NamedFloatRefItemHashArrayObject::_TypeCode());
    // The plain and the hashed form share no code, although they hold the same kind of item.
    EXPECT_NE(Cy_NamedRefItemArrayObject::_TypeCode(), Cy_NamedRefItemHashArrayObject::_TypeCode());
}

TEST(Cy_ArrayHandles, CreateOnFirstUseAndShareOnCopy)
{
    Cy_VariableArray variables;
    // The handle has no array object yet. Reading, searching and deleting through it must answer
    // with 0 or null and not fail.
    EXPECT_EQ(variables.GetSize(), 0);
    EXPECT_EQ(variables.GetAt(0), nullptr);
    EXPECT_EQ(variables.Lookup("a"), nullptr);
    EXPECT_EQ(variables.Delete("a"), 0);

    // Set answers the item's index: "a" is new at 0, "b" at 1, and the second "a" overwrites at 0.
    // Add, in contrast, refuses a name already present with -1 and leaves its value at 3.
    EXPECT_EQ(variables.Set("a", Cy_Variant(int32_t(1))), 0);
    EXPECT_EQ(variables.Set("b", Cy_Variant(int32_t(2))), 1);
    EXPECT_EQ(variables.Set("a", Cy_Variant(int32_t(3))), 0);
    EXPECT_EQ(variables.Add("a", Cy_Variant(int32_t(4))), -1);
    EXPECT_EQ(variables->GetRefCount(), 1);

    Cy_VariableArray shared = variables;
    EXPECT_EQ(shared.Get(), variables.Get());
    EXPECT_EQ(shared.GetValue("a").GetInt32Raw(), 3);
    // The insertion goes through one handle and is seen through the other. The order is now z, a,
    // b, which puts "b" at index 2.
    EXPECT_EQ(shared.InsertAt(0, "z", Cy_Variant(int32_t(9))), 0);
    EXPECT_STREQ(variables.GetAt(0)->name.GetString(), "z");
    EXPECT_EQ(variables.IndexOf("b"), 2);
    EXPECT_EQ(variables.Delete("a"), 1);
    EXPECT_EQ(variables.GetSize(), 2);
    // Compares addresses: a missing name yields the one shared null value, not a fresh copy of it.
    EXPECT_EQ(&variables.GetValue("a"), &Cy_Variant::_CyNullVariant);

    Cy_PVOIDArray pointers;
    int word = 0;
    EXPECT_EQ(pointers.GetAt(0), nullptr);
    EXPECT_EQ(pointers.Add(&word), 0);
    EXPECT_EQ(pointers.GetAt(0), &word);
    EXPECT_EQ(pointers.GetAt(1), Cy_TraitT<void*>::_CyNullPVOID);

    Cy_VariantArray a, b;
    EXPECT_GE(a.Add(Cy_Variant(int32_t(1))), 0);
    // Copy gives b an array object of its own, unlike the copied handle above, which shared one.
    EXPECT_EQ(b.Copy(a), 1);
    EXPECT_NE(a.Get(), b.Get());
    EXPECT_EQ(&b.GetAt(3), &Cy_Variant::_CyNullVariant);

    Cy_NamedItemArrayObject* items = new Cy_NamedItemArrayObject;
    Cy_ArrayObjectPtr hold(items);
    EXPECT_EQ(&items->GetAt(0), &Cy_NamedItem::_CyNullNamedItem);
    Cy_ObjectPtrT<Cy_NoCaseNamedRefItemArrayObject> noCase(new Cy_NoCaseNamedRefItemArrayObject);
    EXPECT_TRUE(noCase->SetSize(2));
    // The name is written straight into the item and not through an adding call, and the search
    // must still find it, whatever the case of the letters.
    noCase->ElementAt(1).name = "Left";
    EXPECT_EQ(noCase->IndexOf("LEFT"), 1);
}

// --- string lists ---------------------------------------------------------------------

TEST(Cy_XStrArrayBase, ParseSplitsAtSeparatorsQuotesAndBrackets)
{
    struct Row {
        const char* text;
        const char* separators;
        // These follow the parameter order of Parse. With noLead at 0 each token after the first
        // keeps the separator before it, so "a,b" would give "a" and ",b". Collapse skips empty
        // tokens, strip drops the quotes, and brackets keeps "x(a,b)" in one piece. A separator at
        // the very end opens no further token. With "\n" as separator, a preceding "\r" goes too,
        // but stays when collapse is on.
        int escape, collapse, quotes, strip, noLead, brackets;
        std::vector<std::string> tokens;
    } rows[] = {
        {"a,b,,c", ",", 0, 0, 0, 0, 1, 0, {"a", "b", "", "c"}},
        {"a,b,,c", ",", 0, 1, 0, 0, 1, 0, {"a", "b", "c"}},
        {"a,b,,c", ",", 0, 0, 0, 0, 0, 0, {"a", ",b", ",", ",c"}},
        {",a,", ",", 0, 0, 0, 0, 1, 0, {"", "a"}},
        {"x(a,b),y", ",", 0, 0, 0, 0, 1, 1, {"x(a,b)", "y"}},
        {"x(a,b),y", ",", 0, 0, 0, 0, 1, 0, {"x(a", "b)", "y"}},
        {"a \"b c\" 'd e'", " ", 0, 1, 1, 1, 1, 0, {"a", "b c", "d e"}},
        {"a \"b c\"", " ", 0, 1, 1, 0, 1, 0, {"a", "\"b c\""}},
        {"\"x\\ty\\\"z\" w", " ", '\\', 1, 1, 1, 1, 0, {"x\ty\"z", "w"}},
        {"\"x\\ty\"", " ", '\\', 1, 1, 0, 1, 0, {"\"x\\\ty\""}},
        {"a\\,b", ",", '\\', 0, 0, 0, 1, 0, {"a", "b"}},
        {"l1\r\nl2", "\n", 0, 0, 0, 0, 1, 0, {"l1", "l2"}},
        {"l1\r\nl2", "\n", 0, 1, 0, 0, 1, 0, {"l1\r", "l2"}},
        {"abc", ",", 0, 0, 0, 0, 1, 0, {"abc"}},
        {"\"open", ",", 0, 0, 1, 1, 1, 0, {"open"}},
    };
    Cy_XStrArrayBase list;
    for (const Row& row : rows) {
        // The length -1 reads up to the terminator. One list serves all rows, so each call must
        // also drop the tokens of the one before.
        const int count = list.Parse(row.text, -1, row.separators, row.escape, row.collapse, row.quotes, row.strip,
                                     row.noLead, row.brackets);
        EXPECT_EQ(Texts(list), row.tokens) << row.text;
        EXPECT_EQ(count, static_cast<int>(row.tokens.size())) << row.text;
    }
    EXPECT_EQ(list.Parse("", -1, ",", 0, 0, 0, 0, 1, 0), 0);
    EXPECT_EQ(list.Parse(nullptr, -1, ",", 0, 0, 0, 0, 1, 0), 0);
    EXPECT_EQ(list.Parse("a,b", 1, ",", 0, 0, 0, 0, 1, 0), 1) << "only the given length is read";
}

TEST(Cy_XStrArrayBase, SplitAndMatchWithPatterns)
{
    struct Row {
        const char* text;
        const char* pattern;
        // A maximum of 0 sets no limit. For Split it counts cuts, so 1 turns "a1b22c" into "a" and
        // "b22c", two strings; for Match it counts the strings found. Text before the start offset
        // does not appear in the result.
        int flags, start, maximum;
        bool split;
        int count;
        std::vector<std::string> strings;
    } rows[] = {
        {"a1b22c", "[0-9]+", 0, 0, 0, true, 3, {"a", "b", "c"}},
        {"a1b22c", "[0-9]+", 0, 0, 1, true, 2, {"a", "b22c"}},
        {"a1b22c", "[0-9]+", 0, 0, 0, false, 2, {"1", "22"}},
        {"a1b22c", "[0-9]+", 0, 0, 1, false, 1, {"1"}},
        {"a1b22c", "[0-9]+", 0, 2, 0, true, 2, {"b", "c"}},
        {"aXbxc", "x", CY_REGEX_CASELESS, 0, 0, true, 3, {"a", "b", "c"}},
        // Start offsets outside the text are clamped; one inside a character
        // moves on to the next character.
        {"a1b", "[0-9]", 0, -5, 0, true, 2, {"a", "b"}},
        {"a1b", "[0-9]", 0, 99, 0, true, 1, {""}},
        {"\xC3\xA9-x", "-", 0, 1, 0, true, 2, {"", "x"}},
        {"abc", "x*", 0, 0, 0, false, 0, {}},  // empty matches never count
        // An encoded surrogate half (refused by PCRE's own check) and a cut
        // sequence at the end: both are scanned without reading past the text.
        {"a\xED\xA0\x80-b", "-", 0, 0, 0, true, 2, {"a\xED\xA0\x80", "b"}},
        {"a-b\xE2\x82", "-", 0, 0, 0, true, 1, {"a-b\xE2\x82"}},
    };
    Cy_XStrArrayBase list;
    for (const Row& row : rows) {
        const int count = row.split ? list.Split(row.text, -1, row.pattern, row.flags, row.start, row.maximum)
                                    : list.Match(row.text, -1, row.pattern, row.flags, row.start, row.maximum);
        EXPECT_EQ(count, row.count) << row.text << " " << row.pattern;
        EXPECT_EQ(Texts(list), row.strings) << row.text << " " << row.pattern;
    }

    // A pattern that fails to compile leaves the old contents alone, while an empty text clears
    // the list and answers 0. Both return 0, so the code alone does not tell whether the list was
    // emptied.
    list.RemoveAll();
    EXPECT_GE(list.Add("kept"), 0);
    EXPECT_EQ(list.Split("a(b", -1, "(", 0, 0, 0), 0) << "a pattern that does not compile";
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(list.Match("", -1, "a", 0, 0, 0), 0);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(Cy_XStrArrayBase, MergeAllAndRemoveDupList)
{
    Cy_XStrArrayBase list;
    for (const char* s : {"x", "y", "x", "z", "y"})
        EXPECT_GE(list.Add(s), 0);
    EXPECT_EQ(list.ReverseFind("y"), 4);
    // The search begins at index 2 and so passes over the "y" at 1.
    EXPECT_EQ(list.Find("y", 2), 4);
    // The answer is the number of strings left, 3 of 5, not the number removed. The first of each
    // set of equals stays, in the old order.
    EXPECT_EQ(list.RemoveDupList(), 3);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"x", "y", "z"}));

    Cy_XStrArrayBase pair;
    EXPECT_GE(pair.Add("a"), 0);
    EXPECT_GE(pair.Add("b"), 0);
    // The separator follows every string, the last one included, and a non-zero first argument
    // walks the list backwards.
    EXPECT_EQ(std::string(pair.MergeAll(0, ",")), "a,b,");
    EXPECT_EQ(std::string(pair.MergeAll(1, "; ")), "b; a; ");
    EXPECT_EQ(std::string(pair.MergeAll(0, nullptr)), "ab");

    Cy_XStrArray handle;
    EXPECT_EQ(handle.Parse("p q", -1, " ", 0, 1, 1, 1, 1, 0), 2);
    EXPECT_EQ(std::string(handle.GetAt(1)), "q");
    EXPECT_EQ(&handle.GetAt(2), &Cy_XString::_CyNullString);

    Cy_XStrHashArrayBase names;
    EXPECT_EQ(names.Add("node"), 0);
    EXPECT_EQ(names.Add("attr"), 1);
    // Adding a name already in the hashed list stores nothing and answers the index it has.
    EXPECT_EQ(names.Add("node"), 0);
    EXPECT_EQ(names.GetCount(), 2);
}

// --- index lists ----------------------------------------------------------------------

TEST(Cy_IntArrayBase, BulkOperationsKeepIndexesInStep)
{
    enum Op { InsertChange, DeleteChange, DeleteAll, Change, RemoveDeleted, Check };
    struct Row {
        std::vector<int> before;
        Op op;
        // What a and b mean depends on op. InsertChange puts a in place and raises values from
        // there on by b: {1, 6, 9} with 5 and 1 becomes {1, 5, 7, 10}, and the answer is the new
        // index 1. DeleteChange with 2 and 2 removes 2 and 3 and lowers 5 to 3. For DeleteAll b is
        // the end of the range, not a count, so 5 survives. Change adds b to values of at least a
        // and answers how many it touched.
        int a, b, answer;
        std::vector<int> after;
    } rows[] = {
        {{1, 3}, InsertChange, 5, 1, 2, {1, 3, 5}},
        {{1, 6, 9}, InsertChange, 5, 1, 1, {1, 5, 7, 10}},
        {{1, 6}, InsertChange, -2, 1, -1, {1, 6}},
        {{0, 2, 3, 5}, DeleteChange, 2, 2, 3, {0, 3}},
        {{0, 2, 3, 5}, DeleteAll, 2, 4, 2, {0, 5}},
        {{0, 2, 3, 5}, Change, 0, 10, 4, {10, 12, 13, 15}},
        {{0, 2, 3, 5}, Change, 3, -1, 2, {0, 2, 2, 4}},
        {{INT32_MAX, 1}, Change, 0, 1, 2, {INT32_MIN, 2}},  // wraps, no overflow
        {{2, -1, 4, -1}, RemoveDeleted, 0, 0, 2, {2, 4}},
        {{2, 4}, Check, 4, 0, 1, {2, 4}},
        {{2, 4}, Check, 5, 0, 0, {2, 4}},
    };
    for (size_t r = 0; r < std::size(rows); ++r) {
        const Row& row = rows[r];
        Cy_IntArrayBase list;
        for (int v : row.before)
            EXPECT_GE(list.Add(v), 0);
        int answer = 0;
        switch (row.op) {
        case InsertChange: answer = list.InsertAndChangeAllValues(row.a, row.b); break;
        case DeleteChange: answer = list.DeleteAndChangeAllValues(row.a, row.b); break;
        case DeleteAll: answer = list.DeleteAllValues(row.a, row.b); break;
        case Change: answer = list.ChangeAllValues(row.a, row.b); break;
        case RemoveDeleted: answer = list.RemoveDeletedValues(); break;
        case Check: answer = list.CheckAllValues(row.a); break;
        }
        EXPECT_EQ(answer, row.answer) << "row " << r;
        EXPECT_EQ(std::vector<int>(list.begin(), list.end()), row.after) << "row " << r;
    }
    Cy_IntArrayBase list;
    // Reset fills the list with its own indexes, 0 up to the size less one.
    EXPECT_TRUE(list.Reset(4));
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{0, 1, 2, 3}));
}

// --- name=value lists -------------------------------------------------------------------

TEST(Cy_NamedStrArrayBase, ParseStrDecodesValues)
{
    Cy_NamedStrArrayBase list;
    const char* text = "a=1 b=\"x\\ty\" c";
    EXPECT_EQ(list.ParseStr(text, -1), 3);
    EXPECT_EQ(std::string(list.GetValue("a")), "1");
    EXPECT_EQ(std::string(list.GetValue("b")), "x\ty");
    // GetValue gives an empty string for an unknown name too, so Lookup is needed to show that "c"
    // has an entry without a value.
    ASSERT_NE(list.Lookup("c"), nullptr);
    EXPECT_TRUE(list.GetValue("c").IsEmpty());

    struct Row {
        const char* text;
        // What ParseStr returns, which counts pairs read and not names: "k = 'a b' k=2" gives 2.
        // An invalid escape turns it into 0, even when earlier pairs were stored.
        int count;
        const char* name;
        // A std::string with a length, since "\000z" decodes to a zero byte and a "z". In the
        // second row \x41 is hexadecimal and \101 octal for the same "A", an unknown escape like
        // \q yields the letter itself, and entity names are matched in either case.
        std::string value;
    } rows[] = {
        {"k = 'a b' k=2", 2, "k", "a b"},  // a repeated name keeps its first value
        {"k=\"\\x41\\101\\q\\\\\\'\"", 1, "k", "AAq\\'"},
        {"k=&LT;&amp;&quot;&apos;&gt;&x", 1, "k", "<&\"'>&x"},
        {"k=\"a&amp;b\"", 1, "k", "a&b"},
        {"k=\"\\000z\"", 1, "k", std::string("\0z", 2)},
        {"k=\"unterminated", 1, "k", "unterminated"},
        {"\"quoted\" k=v '=' =x", 1, "k", "v"},  // quotes where a name belongs are passed over
        {"a=1 k=\"\\x4\" z=2", 0, "a", "1"},     // an invalid escape ends the parse
        {"a=1 k=\"\\08\"", 0, "a", "1"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(list.ParseStr(row.text, -1), row.count) << row.text;
        const Cy_XString& value = list.GetValue(row.name);
        EXPECT_EQ(std::string(value.GetString(), value.GetLength()), row.value) << row.text;
    }
    EXPECT_EQ(list.ParseStr("a=1 k=\"\\x4\"", -1), 0);
    EXPECT_EQ(list.GetCount(), 1) << "entries before the invalid escape stay";

    std::string longValue(2000, 'v');
    EXPECT_EQ(list.ParseStr(("k=\"" + longValue + "\"").c_str(), -1), 1);
    EXPECT_EQ(std::string(list.GetValue("k")), longValue);
    EXPECT_EQ(list.ParseStr("", -1), 0);
    EXPECT_EQ(list.ParseStr(nullptr, -1), 0);
}

TEST(Cy_NamedStrArrayBase, GetNamedValueFindsTheFirstMatchingEntry)
{
    const char* text = "a=1 b=\"x\\ty\" c bb=2 Bc=3";
    struct Row {
        // The first byte of a name must agree exactly and the rest may differ in case. So "bB"
        // finds bb=2 and "BC" finds Bc=3, while "BB" fails: its first byte rules out "bb", and its
        // second rules out "Bc".
        const char* name;
        int found;
        const char* value;
    } rows[] = {
        {"b", 1, "x\ty"}, {"B", 0, ""},  // the first byte must match exactly
        {"c", 1, ""},     {"BB", 0, ""}, {"bB", 1, "2"}, {"Bc", 1, "3"}, {"BC", 1, "3"},
        {"x", 0, ""},     {"", 0, ""},
    };
    for (const Row& row : rows) {
        // Begins with old content to show that the output is emptied when the name is not found,
        // not left as it was.
        Cy_XString value("stale");
        EXPECT_EQ(CyGetNamedValue(text, row.name, value), row.found) << row.name;
        EXPECT_EQ(std::string(value), row.value) << row.name;
    }
    Cy_XString value("stale");
    // An invalid escape in the wanted value counts as not found and leaves the output empty, with
    // no half-decoded text.
    EXPECT_EQ(CyGetNamedValue("k=\"\\xZZ\"", "k", value), 0);
    EXPECT_TRUE(value.IsEmpty());
    // The escaped quote does not end the skipped value, so the k=1 inside it is no entry, and the
    // scan goes on to k=2.
    EXPECT_EQ(CyGetNamedValue("skip=\"a\\\" k=1\" k=2", "k", value), 1) << "skipped values honour backslashes";
    EXPECT_EQ(std::string(value), "2");
    // The length 3 covers just "k=1", so the value has to end at the given length, with no
    // terminator there.
    EXPECT_EQ(CyGetNamedValue("k=1 k=2", "k", value, 3), 1);
    EXPECT_EQ(std::string(value), "1");
}

}  // namespace
