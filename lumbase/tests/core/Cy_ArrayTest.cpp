// Container templates: growth, element lifetimes across moves, and the
// hashing and bucket rules every library compiles in.
#include "lumbase/core/Cy_Array.h"

#include "lumbase/object/Cy_ArrayObjectBase.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the strings out in array order, so one comparison checks count, order and text together
// and a failure prints readable values.
std::vector<std::string> Texts(const Cy_ArrayT<Cy_XString>& array)
{
    std::vector<std::string> out;
    for (const Cy_XString& s : array)
        out.emplace_back(s.GetString());
    return out;
}

std::vector<int> Ints(const Cy_ArrayT<int32_t>& array)
{
    return std::vector<int>(array.begin(), array.end());
}

TEST(Cy_ArrayT, CapacityDoublesOrRoundsTheNeedUpToFour)
{
    Cy_ArrayT<int32_t> array;
    std::vector<int> seen;
    // Capacity is read after each add because growth shows at the step that outgrows the block:
    // the fifth item turns 4 into 8, the ninth turns 8 into 16.
    for (int i = 0; i < 9; ++i) {
        ASSERT_EQ(array.Add(i), i);
        seen.push_back(array.GetCapacity());
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 4, 4, 4, 8, 8, 8, 8, 16}));

    // A request within the held capacity keeps it (held 4, asked 3 stays 4). Otherwise the doubled
    // capacity is taken when it is enough: twice 4 is 8, which covers 6. When it falls short, the
    // request itself is rounded up to a multiple of four: 9 gives 12, and 17 against twice 8 gives
    // 20.
    struct Row {
        int held, asked, expected;
    } rows[] = {{4, 9, 12}, {4, 6, 8}, {4, 3, 4}, {0, 1, 4}, {8, 17, 20}};
    for (const Row& row : rows) {
        Cy_ArrayT<int32_t> a;
        ASSERT_EQ(a.SetCapacity(row.held), 1);
        ASSERT_EQ(a.GetCapacity(), row.held == 0 ? 0 : row.held);
        EXPECT_EQ(a.SetCapacity(row.asked), 1);
        EXPECT_EQ(a.GetCapacity(), row.expected) << row.held << " asked " << row.asked;
    }
}

TEST(Cy_ArrayT, GrowthNearTheLimitNeitherOverflowsNorShrinks)
{
    // Twice the capacity passes INT32_MAX: the result is clamped, never
    // wrapped negative (UBSan would flag a signed overflow here).
    EXPECT_EQ(lum::GrowCapacity(0x60000000, 0x60000001, 1), INT32_MAX);
    // Rounding INT32_MAX up to a multiple of four would give 0x80000000, which an int32 cannot
    // hold, so the rounding needs the same clamp as the doubling.
    EXPECT_EQ(lum::GrowCapacity(0, INT32_MAX, 1), INT32_MAX);
    // More elements than an int32 byte count can hold: refused.
    EXPECT_EQ(lum::GrowCapacity(0, 0x20000000, 8), -1);
    EXPECT_EQ(lum::GrowCapacity(4, -1, 4), -1);

    // The refusal reaches the caller as 0: 0x20000000 doubles of 8 bytes need 0x100000000 bytes.
    // The array must stay as it was, here still without a block.
    Cy_ArrayT<double> array;
    EXPECT_EQ(array.SetCapacity(0x20000000), 0);
    EXPECT_EQ(array.GetCapacity(), 0);
    EXPECT_EQ(array.SetSize(-1), 0);
}

TEST(Cy_ArrayT, SizeZeroFillsGrowsReleasesShrinksAndFreesAtZero)
{
    // The reference count of this string tells whether elements are released: correct texts alone
    // would not reveal an element dropped without giving up its share.
    Cy_XString shared("text");
    Cy_ArrayT<Cy_XString> array;
    ASSERT_EQ(array.SetSize(3), 1);
    EXPECT_EQ(Texts(array), (std::vector<std::string>{"", "", ""}));
    array.SetAt(2, shared);
    EXPECT_EQ(shared.GetRefCount(), 2);
    ASSERT_EQ(array.SetSize(2), 1);
    EXPECT_EQ(shared.GetRefCount(), 1) << "the dropped element gives its share back";
    ASSERT_EQ(array.SetSize(0), 1);
    EXPECT_EQ(array.GetCapacity(), 0);
    EXPECT_EQ(array.GetData(), nullptr);

    Cy_ArrayT<Cy_Variant> values;
    EXPECT_TRUE(values.SetSize(2));
    EXPECT_EQ(values.GetAt(1).GetTag(), CY_VT_EMPTY);
    // Reads outside the two elements answer one shared null variant. Addresses are compared
    // because a separate empty value would also pass a check by content.
    EXPECT_EQ(&values.GetAt(5), &Cy_Variant::_CyNullVariant);
    EXPECT_EQ(&values.GetAt(-1), &Cy_Variant::_CyNullVariant);
}

TEST(Cy_ArrayT, InsertAndRemoveMoveTheTail)
{
    Cy_ArrayT<Cy_XString> array;
    for (const char* s : {"a", "b", "c"})
        EXPECT_GE(array.Add(s), 0);
    EXPECT_EQ(array.InsertAt(1), 1);
    EXPECT_EQ(Texts(array), (std::vector<std::string>{"a", "", "b", "c"}));
    EXPECT_EQ(array.InsertAt(9, Cy_XString("z")), 4) << "past the end appends";
    EXPECT_EQ(array.InsertAt(-1, Cy_XString("q")), -1);

    // The rows run in order on one array, so each starts from what the one before left; the first
    // finds a, an empty text, b, c and z. The result is 1 when something was removed and 0
    // otherwise. Adding or reordering rows changes the lists expected after them.
    struct Row {
        int index, n, result;
        std::vector<std::string> left;
    } rows[] = {
        {1, 1, 1, {"a", "b", "c", "z"}},
        {3, 5, 1, {"a", "b", "c"}},  // n past the end removes to the end
        {3, 1, 0, {"a", "b", "c"}},  // index = count removes nothing
        {0, 0, 0, {"a", "b", "c"}},
        {-1, 2, 0, {"a", "b", "c"}},
        {0, 2, 1, {"c"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(array.RemoveAt(row.index, row.n), row.result) << row.index << "," << row.n;
        EXPECT_EQ(Texts(array), row.left) << row.index << "," << row.n;
    }
}

TEST(Cy_ArrayT, AddingOwnElementSurvivesTheMoveOfTheBlock)
{
    Cy_ArrayT<Cy_XString> array;
    for (const char* s : {"a", "b", "c", "d"})
        EXPECT_GE(array.Add(s), 0);
    // Four items fill the first block, so the next add has to move them. Without this precondition
    // the case would not be reached.
    ASSERT_EQ(array.GetCount(), array.GetCapacity());
    // GetAt hands out a reference into the block that Add is about to replace, so the new element
    // must be copied from it before the old storage goes.
    EXPECT_EQ(array.Add(array.GetAt(0)), 4);
    // Here the block has room, but the tail shifts by one: afterwards slot 4 holds the former
    // element 3, "d". The value must be taken before the shift, or "d" would be inserted instead
    // of "a".
    EXPECT_EQ(array.InsertAt(0, array.GetAt(4)), 0);
    EXPECT_EQ(Texts(array), (std::vector<std::string>{"a", "a", "b", "c", "d", "a"}));
}

TEST(Cy_ArrayT, CopyTakesARunOfTheOther)
{
    Cy_ArrayT<int32_t> source;
    for (int i = 0; i < 5; ++i)
        EXPECT_GE(source.Add(i * 10), 0);
    // An n of -1 means up to the end, and a larger n is cut: from index 2, asking for 9 of 5
    // elements copies 3. A start at or past the count copies nothing and still empties the target.
    struct Row {
        int index, n, result;
        std::vector<int> copied;
    } rows[] = {
        {0, -1, 5, {0, 10, 20, 30, 40}},
        {3, -1, 2, {30, 40}},
        {1, 2, 2, {10, 20}},
        {2, 9, 3, {20, 30, 40}},
        {5, -1, 0, {}},
        {7, 1, 0, {}},
    };
    for (const Row& row : rows) {
        Cy_ArrayT<int32_t> target;
        EXPECT_GE(target.Add(99), 0);
        EXPECT_EQ(target.Copy(source, row.index, row.n), row.result);
        EXPECT_EQ(Ints(target), row.copied) << row.index << "," << row.n;
    }

    Cy_ArrayT<Cy_XString> self;
    for (const char* s : {"a", "b", "c", "d"})
        EXPECT_GE(self.Add(s), 0);
    // Source and target are one array, so clearing the target first would destroy the elements
    // still to be copied.
    EXPECT_EQ(self.Copy(self, 1, 2), 2);
    EXPECT_EQ(Texts(self), (std::vector<std::string>{"b", "c"}));
}

// --- hashing --------------------------------------------------------------------

TEST(Cy_HashArrayT, NamesHashWithSignedDjb2)
{
    // Each character is added to 33 times the hash so far, starting from 5381: 5381 * 33 = 177573,
    // plus 97 gives 177670.
    EXPECT_EQ(CyHashName("a"), 5381u * 33 + 97);
    // Bytes above 0x7F count as negative: 0xE9 is 233 unsigned but -23 signed, which gives 177550
    // and not 177806. Plain char differs in sign between platforms, so the hash cannot rely on it.
    EXPECT_EQ(CyHashName("\xE9"), 5381u * 33 - 23);
    EXPECT_EQ(CyHashName(nullptr), 5381u);
    EXPECT_EQ(CyHashName(""), 5381u);
    EXPECT_EQ(CyHashNameNoCase("Ab"), CyHashName("ab"));
}

struct Entry {
    Cy_XString name;
    int32_t value;
};

using NamedTable = Cy_HashArrayT<Entry>;
using NoCaseTable = Cy_HashArrayT<Entry, Cy_NoCaseNameKeyT<Entry>>;

TEST(Cy_HashArrayT, NoCaseNamesShareTheirBucketAndFindEachOther)
{
    NoCaseTable table;
    const char* names[] = {"x0", "x1", "x2", "x3", "x4", "x5", "Width"};
    for (const char* name : names)
        ASSERT_GE(table.AddKey(name), 0);
    ASSERT_EQ(table.GetBucketCount(), 11);
    // Comparing without case is not enough: both spellings must also hash alike, or a lookup would
    // search the wrong bucket and miss the item.
    EXPECT_EQ(table.GetBucketOf("WIDTH"), table.GetBucketOf("width"));
    EXPECT_EQ(table.IndexOf("wIdTh"), 6);
    EXPECT_EQ(table.AddKey("WIDTH"), -1);
    EXPECT_EQ(table.FindOrAdd("width"), 6);

    NamedTable exact;
    EXPECT_GE(exact.AddKey("Width"), 0);
    EXPECT_EQ(exact.IndexOf("width"), -1);
    EXPECT_EQ(exact.IndexOf(""), -1);
    EXPECT_EQ(exact.AddKey(nullptr), 1);
    EXPECT_EQ(exact.IndexOf(""), 1) << "null and empty are one name";
}

TEST(Cy_HashArrayT, BucketsGrowWithItemsAndShrinkBelowAQuarter)
{
    NamedTable table;
    EXPECT_EQ(table.GetBucketCount(), 5);
    std::vector<int> buckets;
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(table.AddKey(std::to_string(i).c_str()), i);
        buckets.push_back(table.GetBucketCount());
    }
    EXPECT_EQ(buckets, (std::vector<int>{5, 5, 5, 5, 5, 5, 11}));

    buckets.clear();
    // Growing at seven items but shrinking below two leaves a wide gap, so adds and removals
    // around one size do not rebuild the buckets each time.
    while (table.GetCount() > 0) {
        table.RemoveAt(0);
        buckets.push_back(table.GetBucketCount());
    }
    // Counts 6, 5, 4, 3, 2 keep 11 buckets; 1 item is below 11 >> 2.
    EXPECT_EQ(buckets, (std::vector<int>{11, 11, 11, 11, 11, 5, 5}));
    EXPECT_EQ(table.AddKey("again"), 0);
}

TEST(Cy_HashArrayT, IndexesFollowItemsThroughRemovalInsertionAndRenaming)
{
    NamedTable table;
    // The value is the name's first letter, so a later lookup can prove that it reached the right
    // item and not merely a plausible index.
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        table.ElementAt(table.AddKey(name)).value = name[0];
    EXPECT_EQ(table.AddKey("c"), -1);
    EXPECT_EQ(table.GetCount(), 6);

    ASSERT_EQ(table.RemoveAt(1, 2), 1);
    EXPECT_EQ(table.IndexOf("d"), 1);
    EXPECT_EQ(table.IndexOf("f"), 3);
    EXPECT_EQ(table.IndexOf("b"), -1);
    EXPECT_EQ(table.Lookup("e")->value, 'e');

    EXPECT_EQ(table.InsertKey(1, "z"), 1);
    EXPECT_EQ(table.IndexOf("d"), 2);
    EXPECT_EQ(table.GetKeyAt(1), std::string("z"));

    // A new name means a new hash: the item must stop answering to the old one and be found under
    // the new one, while its position and value stay.
    EXPECT_EQ(table.RenameAt(2, "dd"), 1);
    EXPECT_EQ(table.IndexOf("d"), -1);
    EXPECT_EQ(table.IndexOf("dd"), 2);
    EXPECT_EQ(table.Lookup("dd")->value, 'd');
    // AddKey accepts an empty name, but RenameAt does not: it answers 0, as it does for an index
    // past the end.
    EXPECT_EQ(table.RenameAt(2, ""), 0);
    EXPECT_EQ(table.RenameAt(9, "x"), 0);

    EXPECT_EQ(table.Remove("a"), 1);
    EXPECT_EQ(table.Remove("a"), 0);
    EXPECT_EQ(table.GetKeyAt(0), std::string("z"));
    EXPECT_EQ(table.GetKeyAt(99), nullptr);
}

TEST(Cy_HashArrayT, AppendKeepsPresentNamesAndClearingRestartsAtFiveBuckets)
{
    // Append merges by name: b is new to mine and comes over with its value, while a is present
    // and keeps 1 rather than taking 3.
    NamedTable mine, theirs;
    mine.ElementAt(mine.AddKey("a")).value = 1;
    theirs.ElementAt(theirs.AddKey("b")).value = 2;
    theirs.ElementAt(theirs.AddKey("a")).value = 3;
    EXPECT_EQ(mine.Append(theirs), 2);
    EXPECT_EQ(mine.Lookup("a")->value, 1);
    EXPECT_EQ(mine.Lookup("b")->value, 2);

    NamedTable copy(theirs);
    EXPECT_EQ(copy.GetKeyAt(0), std::string("b"));
    EXPECT_EQ(copy.Lookup("a")->value, 3);

    // Twenty more names push the bucket count above 5; otherwise the check after RemoveAll could
    // pass without a reset.
    for (int i = 0; i < 20; ++i)
        EXPECT_GE(mine.AddKey(std::to_string(i).c_str()), 0);
    EXPECT_GT(mine.GetBucketCount(), 5);
    mine.RemoveAll();
    EXPECT_EQ(mine.GetBucketCount(), 5);
    EXPECT_EQ(mine.GetCount(), 0);
    EXPECT_EQ(mine.IndexOf("a"), -1);
    EXPECT_EQ(mine.AddKey("a"), 0);
}

// Removals leave empty slots behind (counted in a tree until the items
// close up again): every read by index or by name must still see the items
// in order. A plain vector of names is the model; each step of each row is
// checked in full, over a list long enough for the tree to have depth.
TEST(Cy_HashArrayT, IndexAndNameAgreeWithTheOrderThroughEveryRemovalPattern)
{
    // Positions come from the length before the step: the middle is half of it, RemoveByName takes
    // the item at half the middle, and RemoveTwo takes indexes 1 and 2, so it needs three items.
    // With 40 items the middle is 20 and RemoveByName takes index 10.
    enum Op { RemoveFirst, RemoveLast, RemoveMiddle, RemoveByName, Append, InsertMiddle, RenameMiddle, RemoveTwo };
    struct Row {
        const char* what;
        std::vector<Op> steps;
        // Rows that give no third value start with 40 items.
        int start = 40;
    };
    const std::vector<Row> rows = {
        {"from the front until empty", std::vector<Op>(40, RemoveFirst)},
        {"from the back until empty", std::vector<Op>(40, RemoveLast)},
        {"from the middle", std::vector<Op>(30, RemoveMiddle)},
        {"by name, appending between", {RemoveByName, Append, RemoveFirst, Append, RemoveByName, RemoveMiddle, Append,
                                        RemoveFirst, RemoveFirst, Append, RemoveLast, Append}},
        {"insert and rename over holes", {RemoveFirst, RemoveMiddle, InsertMiddle, RemoveFirst, RenameMiddle,
                                          RemoveMiddle, RemoveTwo, Append, RemoveMiddle, InsertMiddle}},
        {"holes at the end trimmed", {RemoveMiddle, RemoveLast, RemoveLast, RemoveLast, Append, RemoveFirst, RemoveLast}},
        // Small lists are searched without buckets; these grow past that
        // with holes in place, and shrink back.
        {"small, growing past the bucket limit over holes",
         {RemoveMiddle, RemoveByName, Append, Append, Append, Append, RenameMiddle, Append, RemoveFirst, Append}, 6},
        {"small, emptied and refilled", {RemoveTwo, RemoveFirst, RemoveLast, Append, Append, InsertMiddle, Append,
                                         RenameMiddle, RemoveMiddle, Append}, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        NamedTable table;
        std::vector<std::string> model;
        // The running number is not reset within a row, so a removed name is not made again and a
        // stale entry cannot pass for a new item.
        int made = 0;
        // ASSERT macros return from the function they stand in, so a failure here leaves the
        // lambda and not the test. They also need a void result.
        auto add = [&] {
            const std::string name = "n" + std::to_string(made++);
            ASSERT_EQ(table.AddKey(name.c_str()), int(model.size()));
            table.ElementAt(int(model.size())).value = made;
            model.push_back(name);
        };
        for (int i = 0; i < row.start; ++i)
            add();
        int step = 0;
        for (Op op : row.steps) {
            SCOPED_TRACE(step++);
            const int middle = int(model.size()) / 2;
            switch (op) {
            case RemoveFirst:
                ASSERT_EQ(table.RemoveAt(0), 1);
                model.erase(model.begin());
                break;
            case RemoveLast:
                ASSERT_EQ(table.RemoveAt(int(model.size()) - 1), 1);
                model.pop_back();
                break;
            case RemoveMiddle:
                ASSERT_EQ(table.RemoveAt(middle), 1);
                model.erase(model.begin() + middle);
                break;
            case RemoveByName:
                // The key text belongs to the model, so the table is called first and the model's
                // string is erased after it.
                ASSERT_EQ(table.Remove(model[size_t(middle) / 2].c_str()), 1);
                model.erase(model.begin() + middle / 2);
                break;
            case Append:
                add();
                break;
            case InsertMiddle: {
                const std::string name = "i" + std::to_string(made++);
                ASSERT_EQ(table.InsertKey(middle, name.c_str()), middle);
                table.ElementAt(middle).value = made;
                model.insert(model.begin() + middle, name);
                break;
            }
            case RenameMiddle:
                model[size_t(middle)] += "r";
                ASSERT_EQ(table.RenameAt(middle, model[size_t(middle)].c_str()), 1);
                break;
            case RemoveTwo:
                ASSERT_EQ(table.RemoveAt(1, 2), 1);
                model.erase(model.begin() + 1, model.begin() + 3);
                break;
            }
            // The full check runs three ways after each step: index to name, name to index, and
            // FindOrAdd, which must find the item rather than add a second one.
            ASSERT_EQ(table.GetCount(), int(model.size()));
            for (int i = 0; i < int(model.size()); ++i) {
                ASSERT_EQ(table.GetKeyAt(i), model[size_t(i)]) << i;
                ASSERT_EQ(table.IndexOf(model[size_t(i)].c_str()), i);
                ASSERT_EQ(table.FindOrAdd(model[size_t(i)].c_str()), i);
            }
            EXPECT_EQ(table.GetKeyAt(int(model.size())), nullptr);
        }
        // The copy holds the same names in the same order, without holes.
        NamedTable copy(table);
        for (int i = 0; i < int(model.size()); ++i)
            EXPECT_EQ(copy.GetKeyAt(i), model[size_t(i)]);
    }
}

// Callers keep pointers to items: an item stays where it is while others
// come and go, across every block and slot boundary; a removed item's place
// serves the next one added.
TEST(Cy_HashArrayT, ItemsKeepTheirPlaceWhileTheArrayGrows)
{
    NamedTable table;
    std::vector<const Entry*> places;
    for (int i = 0; i < 150; ++i) {
        // The key is a temporary string that dies at the end of the statement; the lookups below
        // work because the table keeps its own copy of the text.
        const int at = table.AddKey(("k" + std::to_string(i)).c_str());
        ASSERT_EQ(at, i);
        table.ElementAt(at).value = i;
        places.push_back(&table.ElementAt(at));
    }
    EXPECT_EQ(table.GetCapacity(), 256);
    for (int i = 0; i < 150; ++i) {
        ASSERT_EQ(table.Lookup(("k" + std::to_string(i)).c_str()), places[size_t(i)]);
        ASSERT_EQ(places[size_t(i)]->value, i);
    }
    ASSERT_EQ(table.Remove("k3"), 1);
    const int at = table.AddKey("again");
    // Order and storage are separate: "again" is last in order, at index 149, yet lies where k3
    // was. A pointer kept to a removed item therefore ends up naming another one.
    EXPECT_EQ(&table.ElementAt(at), places[3]);
    EXPECT_EQ(table.ElementAt(at).value, 0) << "a reused place starts cleared";
    EXPECT_EQ(table.GetKeyAt(at), std::string("again"));
}

TEST(Cy_HashArrayT, ASmallArrayTellsApartNamesOfOneHash)
{
    // "aB" and "b!" share one hash: 97 * 33 + 66 = 98 * 33 + 33.
    ASSERT_EQ(CyHashName("aB"), CyHashName("b!"));
    NamedTable table;
    EXPECT_EQ(table.GetCapacity(), 0);
    ASSERT_EQ(table.AddKey("aB"), 0);
    EXPECT_EQ(table.GetCapacity(), 4);
    // A search that compared hashes alone would answer 0 here, and the add after it would be
    // refused as a duplicate.
    EXPECT_EQ(table.IndexOf("b!"), -1);
    EXPECT_EQ(table.AddKey("b!"), 1);
    EXPECT_EQ(table.IndexOf("b!"), 1);
    EXPECT_EQ(table.IndexOf("aB"), 0);
    EXPECT_EQ(table.Remove("aB"), 1);
    EXPECT_EQ(table.IndexOf("aB"), -1);
    EXPECT_EQ(table.IndexOf("b!"), 0);
}


// Appending names known to be absent: from an empty array (the first block's
// slots and buckets), behind a few items, and behind an emptied slot (the
// counting tree and a freed node); the items answer as added ones would.
TEST(Cy_HashArrayT, AppendingAbsentNamesAnswersAsAddingThemOneByOne)
{
    // The state before the bulk append: `before` names old0, old1 and so on. With removeOne, old2
    // is taken out again, so six names leave five and one empty slot.
    struct Case {
        const char* label;
        int before;
        bool removeOne;
    };
    for (const Case& c : {Case{"empty", 0, false}, Case{"three items", 3, false}, Case{"an emptied slot", 6, true}}) {
        SCOPED_TRACE(c.label);
        NamedTable table;
        std::vector<std::string> names;
        for (int i = 0; i < c.before; ++i) {
            names.push_back("old" + std::to_string(i));
            table.ElementAt(table.AddKey(names.back().c_str())).value = -1;
        }
        if (c.removeOne) {
            ASSERT_EQ(table.Remove("old2"), 1);
            names.erase(names.begin() + 2);
        }
        std::vector<std::string> fresh;
        for (int k = 0; k < 200; ++k)
            fresh.push_back(std::to_string(k));
        // The first callback lends the name of the k-th item and the second fills that item; both
        // must agree on the name. The strings in fresh have to outlive the call.
        const int appended = table.AppendAbsentWith(
            200, [&fresh](int32_t k) { return fresh[size_t(k)].c_str(); },
            [&fresh](int32_t k, Entry& item) {
                item.name = fresh[size_t(k)].c_str();
                item.value = k;
            });
        ASSERT_EQ(appended, 200);
        names.insert(names.end(), fresh.begin(), fresh.end());
        ASSERT_EQ(table.GetCount(), int(names.size()));
        for (int i = 0; i < int(names.size()); ++i) {
            ASSERT_EQ(table.GetKeyAt(i), names[size_t(i)]);
            ASSERT_EQ(table.IndexOf(names[size_t(i)].c_str()), i);
        }
        EXPECT_EQ(table.Lookup("199")->value, 199);
        EXPECT_EQ(table.AddKey("7"), -1);
        EXPECT_EQ(table.Remove("0"), 1);
        // The model still has "0", which the table just lost. With three old items, "0" stood at 3
        // and "1" moves from 4 to 3, which is 203 - 200. The next add lands at 202, one less than
        // the model's size.
        EXPECT_EQ(table.IndexOf("1"), int(names.size()) - 200);
        EXPECT_EQ(table.AddKey("next"), int(names.size()) - 1);
    }
    NamedTable table;
    EXPECT_EQ(table.AppendAbsentWith(0, [](int32_t) { return "x"; }, [](int32_t, Entry&) {}), 0);
    EXPECT_EQ(table.GetCount(), 0);
}
// MayHold may answer yes for an absent name, never no for a present one:
// names added every way (added, found or added, inserted, renamed, appended
// as absent, copied) are each still answered after each change, and a name
// whose bit no present name shares is answered no until it comes.
TEST(Cy_HashArrayT, TheNameSummaryNeverDeniesAPresentName)
{
    const auto holds = [](const NamedTable& table, const char* name) {
        return table.MayHold(NamedTable::HashOf(name));
    };
    // Answers the first present name that is denied, or an empty text when there is none, so a
    // failing comparison prints the name.
    const auto checkAll = [&holds](const NamedTable& table) {
        for (int i = 0; i < table.GetCount(); ++i)
            if (!holds(table, table.GetKeyAt(i)))
                return std::string(table.GetKeyAt(i));
        return std::string();
    };
    NamedTable table;
    EXPECT_FALSE(holds(table, "a")) << "an empty array holds nothing";
    ASSERT_EQ(table.AddKey("a"), 0);
    // "a" and "b" differ in their low hash bits, so "b" is surely absent.
    EXPECT_TRUE(holds(table, "a"));
    EXPECT_FALSE(holds(table, "b"));
    ASSERT_EQ(table.FindOrAdd("b"), 1);
    EXPECT_TRUE(holds(table, "b"));
    ASSERT_EQ(table.InsertKey(0, "c"), 0);
    ASSERT_EQ(table.RenameAt(0, "d"), 1);
    EXPECT_TRUE(holds(table, "d")) << "a renamed item is answered under its new name";
    EXPECT_EQ(checkAll(table), "");

    // Removal leaves the bit: a maybe, which the search then answers.
    ASSERT_EQ(table.Remove("a"), 1);
    EXPECT_TRUE(holds(table, "a"));
    EXPECT_EQ(table.Lookup("a"), nullptr);

    // A few names appended as absent set their own bits; many set them all.
    std::vector<std::string> fresh;
    for (int k = 0; k < 75; ++k)
        fresh.push_back("n" + std::to_string(k));
    // Adds n names starting at fresh[from]; k counts from 0 within each call, so both callbacks
    // add the offset.
    const auto append = [&table, &fresh](int32_t from, int32_t n) {
        return table.AppendAbsentWith(
            n, [&fresh, from](int32_t k) { return fresh[size_t(from + k)].c_str(); },
            [&fresh, from](int32_t k, Entry& item) { item.name = fresh[size_t(from + k)].c_str(); });
    };
    ASSERT_EQ(append(0, 5), 5);
    EXPECT_EQ(checkAll(table), "");
    ASSERT_EQ(append(5, 70), 70);
    EXPECT_EQ(checkAll(table), "");
    // Every third name goes, 25 of 75. The names left may share bits with removed ones, so
    // clearing a bit on removal would deny them.
    for (int k = 0; k < 75; k += 3)
        ASSERT_EQ(table.Remove(fresh[size_t(k)].c_str()), 1);
    EXPECT_EQ(checkAll(table), "") << "removals leave the other names answered";

    const NamedTable copy(table);
    EXPECT_EQ(checkAll(copy), "");
    NamedTable assigned;
    ASSERT_EQ(assigned.AddKey("x"), 0);
    assigned = table;
    EXPECT_EQ(checkAll(assigned), "");

    table.RemoveAll();
    EXPECT_FALSE(holds(table, "b")) << "clearing forgets every name";
    ASSERT_EQ(table.AddKey("b"), 0);
    EXPECT_TRUE(holds(table, "b"));
}

TEST(Cy_ObjectPtrArrayT, HoldsAReferencePerElement)
{
    struct Counted : Cy_Object {
        const char* GetName() const override { return "n"; }
    };
    Cy_ObjectPtr object(new Counted);
    {
        // The inner scope ends the array while one entry is left, so its destructor has to give
        // back that last reference.
        Cy_ObjectPtrArrayT<Cy_Object> array;
        EXPECT_GE(array.Add(object), 0);
        EXPECT_GE(array.Add(object), 0);
        EXPECT_EQ(object->GetRefCount(), 3);
        EXPECT_EQ(array.IndexOfObject(object), 0);
        // The second argument is where the search starts: from 1 it passes over the first entry of
        // the same name.
        EXPECT_EQ(array.IndexOfName("n", 1), 1);
        array.RemoveAt(0);
        EXPECT_EQ(object->GetRefCount(), 2);
    }
    EXPECT_EQ(object->GetRefCount(), 1);
}

}  // namespace
