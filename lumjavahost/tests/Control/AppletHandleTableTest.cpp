// The ids Java holds instead of pointers: stale and wrong-kind ids answer
// nothing, use counts keep an id alive, revoking a target ends all its ids.
#include "lumjavahost/Control/Cy_AppletHandleTable.h"

#include <gtest/gtest.h>

namespace {

TEST(AppletHandleTable, IdsAnswerOnlyForTheirKindWhileLive)
{
    Cy_AppletHandleTable table;
    int component = 0;
    int control = 0;
    const uint32_t window = table.AddTarget(Cy_AppletHandleKind::Window, &component);
    const uint32_t stub = table.AddTarget(Cy_AppletHandleKind::Control, &control);
    const uint32_t value = table.AddValue(Cy_Variant(int32_t(5)));
    ASSERT_NE(window, 0u);
    EXPECT_NE(window, stub);
    EXPECT_NE(stub, value);

    struct Row {
        uint32_t id;
        Cy_AppletHandleKind kind;
        void* target;
    };
    const Row rows[] = {
        {window, Cy_AppletHandleKind::Window, &component}, {window, Cy_AppletHandleKind::Control, nullptr},
        {window, Cy_AppletHandleKind::Value, nullptr},     {stub, Cy_AppletHandleKind::Control, &control},
        {stub, Cy_AppletHandleKind::Window, nullptr},      {value, Cy_AppletHandleKind::Window, nullptr},
        {0, Cy_AppletHandleKind::Window, nullptr},         {value + 1000, Cy_AppletHandleKind::Window, nullptr},
    };
    for (const Row& row : rows)
        EXPECT_EQ(table.Target(row.id, row.kind), row.target) << row.id << " " << int(row.kind);

    Cy_Variant read;
    ASSERT_TRUE(table.Value(value, read));
    EXPECT_EQ(read.ToInt32(0, 0), 5);
    EXPECT_FALSE(table.Value(window, read));
    EXPECT_EQ(read.GetTag(), 0);
    EXPECT_EQ(table.AddTarget(Cy_AppletHandleKind::Window, nullptr), 0u);
    EXPECT_EQ(table.AddTarget(Cy_AppletHandleKind::Value, &component), 0u);
}

TEST(AppletHandleTable, CountsAndRevocation)
{
    Cy_AppletHandleTable table;
    int component = 0;
    const uint32_t first = table.AddTarget(Cy_AppletHandleKind::Window, &component);
    const uint32_t second = table.AddTarget(Cy_AppletHandleKind::Window, &component);
    const uint32_t value = table.AddValue(Cy_Variant(Cy_XString("text")));
    EXPECT_TRUE(table.Retain(value));
    EXPECT_TRUE(table.Release(value));
    EXPECT_EQ(table.KindOf(value), int(Cy_AppletHandleKind::Value));
    EXPECT_TRUE(table.Release(value));
    EXPECT_EQ(table.KindOf(value), 0);
    // Released ids stay dead: a later id is a new number.
    EXPECT_FALSE(table.Release(value));
    EXPECT_FALSE(table.Retain(value));
    const uint32_t later = table.AddValue(Cy_Variant());
    EXPECT_GT(later, value);

    EXPECT_EQ(table.FindTarget(Cy_AppletHandleKind::Window, &component), first);
    EXPECT_EQ(table.FindTarget(Cy_AppletHandleKind::Control, &component), 0u);
    EXPECT_TRUE(table.Retain(first));
    table.Revoke(&component);
    EXPECT_EQ(table.FindTarget(Cy_AppletHandleKind::Window, &component), 0u);
    EXPECT_EQ(table.Target(first, Cy_AppletHandleKind::Window), nullptr);
    EXPECT_EQ(table.Target(second, Cy_AppletHandleKind::Window), nullptr);
    EXPECT_FALSE(table.Release(first));
    EXPECT_EQ(table.GetCount(), 1);
}

}  // namespace
