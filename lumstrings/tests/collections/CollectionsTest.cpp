// The arrays, lists and maps: insertion and removal at and past the ends,
// indexes outside the array answered safely, walks by POSITION (with the
// current entry removed during a map walk), and maps that outgrow their
// table.
#include "lumstrings/collections/CArray.h"
#include "lumstrings/collections/CList.h"
#include "lumstrings/collections/CMap.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace collections_test {

// Checks the array, list and map classes by running short sequences of edits and comparing the
// whole content after them. This helper and Texts copy a container into a std::vector, so one
// comparison covers order, count and values. Each test builds its own containers and then carries
// them from step to step, so an expected value depends on the edits above it.
template <class Array>
std::vector<typename Array::BASE_TYPE> Items(const Array& array)
{
    std::vector<typename Array::BASE_TYPE> items;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        items.push_back(array[i]);
    return items;
}

// GetNext hands out the current entry and moves `at` on, which becomes null after the last one and
// ends the loop.
template <class List>
std::vector<std::string> Texts(const List& list)
{
    std::vector<std::string> texts;
    for (POSITION at = list.GetHeadPosition(); at;)
        texts.push_back(list.GetNext(at).ToUtf8());
    return texts;
}

}  // namespace collections_test

using collections_test::Items;
using collections_test::Texts;

// Every expectation builds on the array left by the lines before it, so adding or moving an edit
// changes the numbers further down.
TEST(CArrayMembers, InsertRemoveAndGrowPastTheEnd)
{
    CDWordArray array;
    EXPECT_EQ(array.Add(10), 0);
    EXPECT_EQ(array.Add(30), 1);
    array.InsertAt(1, 20);
    array.InsertAt(0, 5, 2);
    EXPECT_EQ(Items(array), (std::vector<DWORD>{5, 5, 10, 20, 30}));
    array.RemoveAt(0, 2);
    // The array is 10, 20, 30 here; a count of 99 from index 2 removes just the 30.
    array.RemoveAt(2, 99);
    EXPECT_EQ(Items(array), (std::vector<DWORD>{10, 20}));
    array.InsertAt(4, 7);  // past the end: the gap is filled with defaults
    EXPECT_EQ(Items(array), (std::vector<DWORD>{10, 20, 0, 0, 7}));
    // Index 6 is one past the next free slot of a five-element array, so the size becomes 7.
    array.SetAtGrow(6, 9);
    EXPECT_EQ(array.GetCount(), 7);
    EXPECT_EQ(array.GetUpperBound(), 6);
    array.SetSize(2);
    array.ElementAt(1) = 21;
    array[0] = 11;
    EXPECT_EQ(Items(array), (std::vector<DWORD>{11, 21}));
    EXPECT_EQ(array.GetData()[1], 21u);

    CDWordArray more;
    more.Add(1);
    // Append answers the index of the first element added, which is the old size.
    EXPECT_EQ(array.Append(more), 2);
    // Appending an array to itself must add just the three elements it had at the start, even
    // though the source grows during the call.
    EXPECT_EQ(array.Append(array), 3);
    EXPECT_EQ(Items(array), (std::vector<DWORD>{11, 21, 1, 11, 21, 1}));
    more.Copy(array);
    EXPECT_EQ(more.GetSize(), 6);
    array.InsertAt(1, &more);
    EXPECT_EQ(array.GetSize(), 12);
    array.InsertAt(0, array[0]);  // an element of the array itself
    EXPECT_EQ(array[0], 11u);
    array.RemoveAll();
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(array.GetData(), nullptr);
}

// Covers reads, writes and removals at a negative index and at or past the size: reads give an
// empty or null value, and the rest leave the array as it was.
TEST(CArrayMembers, IndexesOutsideTheArrayAreAnsweredSafely)
{
    CStringArray texts;
    texts.Add(u"one");
    texts.Add(CString(u"two"));
    EXPECT_TRUE(texts.GetAt(2).IsEmpty());
    EXPECT_TRUE(texts.GetAt(-1).IsEmpty());
    texts.SetAt(5, u"lost");
    texts.RemoveAt(-1);
    texts.RemoveAt(2);
    texts[7] = u"spare";  // writes the spare, not the array
    // The element written just above reads back empty, so a value stored outside the array must
    // not leak into a later access.
    EXPECT_TRUE(texts[7].IsEmpty());
    EXPECT_EQ(texts.GetSize(), 2);
    EXPECT_EQ(texts[1], u"two");
    texts.InsertAt(-1, u"never");
    EXPECT_EQ(texts.GetSize(), 2);

    CPtrArray pointers;
    int value = 0;
    pointers.Add(&value);
    EXPECT_EQ(pointers.GetAt(0), &value);
    EXPECT_EQ(pointers.GetAt(1), nullptr);
    // Arrays of pointers passed by reference, as the compressor's list is.
    CArray<CString*, CString*&> owned;
    CString name(u"in");
    CString* entry = &name;
    owned.Add(entry);
    // Two copies go in front, so index 2 below is the entry added first.
    owned.InsertAt(0, entry, 2);
    EXPECT_EQ(owned.GetSize(), 3);
    EXPECT_EQ(owned.GetAt(3), nullptr);
    EXPECT_EQ(*owned[2], u"in");
}

TEST(CListMembers, WalksInsertsAndRemovesByPosition)
{
    CStringList list;
    // The positions of b and d are kept and used after further insertions, so an insertion must
    // leave existing positions valid.
    POSITION b = list.AddTail(u"b");
    list.AddHead(u"a");
    POSITION d = list.AddTail(u"d");
    list.InsertBefore(d, u"c");
    list.InsertAfter(d, u"e");
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.Find(u"c"), list.FindIndex(2));
    // The search begins after the given position, so the only "b" is not found from its own place.
    EXPECT_EQ(list.Find(u"b", b), nullptr);
    EXPECT_EQ(list.FindIndex(5), nullptr);

    // `b` must not be used after this. The three removals leave c and d, and SetAt then changes c
    // to C.
    list.RemoveAt(b);
    EXPECT_EQ(list.RemoveHead(), u"a");
    EXPECT_EQ(list.RemoveTail(), u"e");
    list.SetAt(list.GetHeadPosition(), u"C");
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"C", "d"}));

    std::vector<std::string> backwards;
    for (POSITION at = list.GetTailPosition(); at;)
        backwards.push_back(list.GetPrev(at).ToUtf8());
    EXPECT_EQ(backwards, (std::vector<std::string>{"d", "C"}));

    CStringList other;
    other.AddTail(u"x");
    // The entries are copied and `other` keeps its own, which is why it can be added a second time
    // at the tail.
    list.AddHead(&other);
    list.AddTail(&other);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"x", "C", "d", "x"}));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    // Reading or removing from an empty list, or walking from a null position, gives an empty
    // string.
    EXPECT_TRUE(list.GetHead().IsEmpty());
    EXPECT_TRUE(list.RemoveTail().IsEmpty());
    POSITION end = nullptr;
    EXPECT_TRUE(list.GetNext(end).IsEmpty());

    CPtrList pointers;
    int value = 0;
    pointers.AddTail(&value);
    EXPECT_EQ(pointers.GetHead(), &value);
    EXPECT_NE(pointers.Find(&value), nullptr);
}

TEST(CMapMembers, LookupSetRemoveAndWalk)
{
    CMap<int, int, CString, const char16_t*> tips;
    tips.InitHashTable(17);
    EXPECT_EQ(tips.GetHashTableSize(), 17u);
    tips.SetAt(3, u"three");
    tips[4] = u"four";
    // Setting a key that exists replaces its value, so the count further down is 2 and not 3.
    tips.SetAt(3, u"THREE");
    CString found;
    EXPECT_TRUE(tips.Lookup(3, found));
    EXPECT_EQ(found, u"THREE");
    EXPECT_FALSE(tips.Lookup(5, found));
    // A failed lookup leaves the output argument untouched, so it still holds the earlier answer.
    EXPECT_EQ(found, u"THREE");
    EXPECT_EQ(tips.GetCount(), 2);
    EXPECT_TRUE(tips.RemoveKey(4));
    EXPECT_FALSE(tips.RemoveKey(4));
    ASSERT_NE(tips.PLookup(3), nullptr);
    EXPECT_EQ(tips.PLookup(3)->value, u"THREE");

    // A thousand keys outgrow the table; a walk meets each once, and the
    // entry just handed out may be removed.
    CMapStringToPtr names;
    std::map<std::string, void*> expected;
    // Only the addresses serve, as a thousand distinct pointer values; the ints are never read.
    static int slots[1000];
    for (int i = 0; i < 1000; ++i) {
        CString key;
        key.Format(u"name%d", i);
        names.SetAt(key, &slots[i]);
        expected[key.ToUtf8()] = &slots[i];
    }
    EXPECT_EQ(names.GetCount(), 1000);
    EXPECT_GT(names.GetHashTableSize(), 17u);
    std::map<std::string, void*> walked;
    for (POSITION at = names.GetStartPosition(); at;) {
        CString key;
        void* value = nullptr;
        names.GetNextAssoc(at, key, value);
        // emplace reports false for a key already present, so this fails if the walk meets an
        // entry twice. The comparison after the loop catches entries it missed.
        EXPECT_TRUE(walked.emplace(key.ToUtf8(), value).second);
        // GetNextAssoc has already moved `at` on, so removing the entry it just gave does not
        // break the walk. One name in ten ends in 7, which leaves 900 of 1000.
        if (key.Right(1) == u"7")
            names.RemoveKey(key);
    }
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(names.GetCount(), 900);
    void* value = nullptr;
    EXPECT_TRUE(names.Lookup(u"name999", value));
    EXPECT_EQ(value, &slots[999]);
    EXPECT_FALSE(names.Lookup(u"name997", value));

    names.RemoveAll();
    EXPECT_EQ(names.GetStartPosition(), nullptr);
    CMapStringToString strings;
    strings[u"k"] = u"v";
    CString stored;
    EXPECT_TRUE(strings.Lookup(u"k", stored));
    EXPECT_EQ(stored, u"v");
    CMapWordToPtr words;
    // Indexing with a key that is absent adds it, unlike Lookup.
    words[7] = &slots[0];
    EXPECT_EQ(words[7], &slots[0]);
    CMapPtrToPtr pointers;
    pointers.SetAt(&slots[1], &slots[2]);
    EXPECT_TRUE(pointers.Lookup(&slots[1], value));
    EXPECT_EQ(value, &slots[2]);
}
