// Tables assembled from registrations: order by place whatever the order of
// registration, the exports' answers at and past the ends, and tables whose
// places are faulty publishing nothing.
#include "lumbase/object/Cy_ClassPublication.h"

#include "lumbase/object/Cy_InnerClassTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

Cy_ClassObjectBase* FakeClassObject()
{
    static int marker;
    return reinterpret_cast<Cy_ClassObjectBase*>(&marker);
}

struct Entry {
    int32_t place;
    const char* name;
    bool reserved;
};

// Publishes the entries, in the order given, into a fresh table.
struct Table {
    explicit Table(std::initializer_list<Entry> list)
    {
        for (const Entry& e : list)
            entries.push_back({e.place,
                               {e.name, e.reserved ? &CyNoClassObject : &FakeClassObject, e.place * 10, e.place + 100},
                               nullptr});
        for (Cy_PublishedRow& entry : entries)
            table.Publish(entry);
    }
    std::vector<Cy_PublishedRow> entries;
    Cy_ClassPublication table;
};

TEST(Cy_ClassPublication, RowsComeInPlaceOrderWhateverTheOrderOfRegistration)
{
    Table t({{2, "Third", false}, {0, "First", false}, {3, "Fourth", true}, {1, "Second", false}});
    const Cy_ClassPublication& table = t.table;
    EXPECT_EQ(table.Fault(), nullptr);
    ASSERT_EQ(table.GetCount(), 4);
    const char* const names[] = {"First", "Second", "Third", "Fourth"};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_STREQ(table.GetName(i), names[i]);
        EXPECT_EQ(table.GetStatus(i), i * 10);
        EXPECT_EQ(table.GetGroup(i), i + 100);
        EXPECT_EQ(table.IndexOf(names[i]), i);
    }
    EXPECT_EQ(table.Create(0), FakeClassObject());
    // A reserved place keeps its name and kind but has no class object.
    EXPECT_EQ(table.Create(3), nullptr);

    // Past either end: null names and objects, -1 status and group.
    for (int32_t index : {4, -1, 1 << 30}) {
        EXPECT_EQ(table.GetName(index), nullptr) << index;
        EXPECT_EQ(table.Create(index), nullptr) << index;
        EXPECT_EQ(table.GetStatus(index), -1) << index;
        EXPECT_EQ(table.GetGroup(index), -1) << index;
    }
    EXPECT_EQ(table.IndexOf("first"), -1);
    EXPECT_EQ(table.IndexOf(nullptr), -1);
}

TEST(Cy_ClassPublication, TheFirstRowOfARepeatedNameIsTheOneFound)
{
    Table t({{1, "Location", false}, {0, "Location", false}, {2, "", false}});
    EXPECT_EQ(t.table.IndexOf("Location"), 0);
    EXPECT_EQ(t.table.IndexOf(nullptr), 2);
}

TEST(Cy_ClassPublication, FaultyPlacesPublishNothing)
{
    const struct {
        std::initializer_list<Entry> entries;
        const char* fault;
    } rows[] = {
        {{{0, "A", false}, {2, "C", false}}, "a place of the table is not taken"},
        {{{0, "A", false}, {0, "B", false}}, "a place of the table is taken twice"},
        {{{0, "A", false}, {1, "B", false}, {1, "C", false}, {3, "D", false}}, "a place of the table is taken twice"},
        {{{-1, "A", false}, {0, "B", false}}, "a class is published at a negative place"},
    };
    for (const auto& row : rows) {
        Table t(row.entries);
        ASSERT_NE(t.table.Fault(), nullptr);
        EXPECT_STREQ(t.table.Fault(), row.fault);
        EXPECT_EQ(t.table.GetCount(), 0);
        EXPECT_EQ(t.table.GetName(0), nullptr);
        EXPECT_EQ(t.table.IndexOf("A"), -1);
    }

    Table empty({});
    EXPECT_EQ(empty.table.Fault(), nullptr);
    EXPECT_EQ(empty.table.GetCount(), 0);
}

}  // namespace
