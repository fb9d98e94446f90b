// The tree's flat item table against a node map under churn: sets,
// overwrites and removals with keys that crowd into the same runs (the
// removal's backward shift is where such a table goes wrong), and the
// table's growth past many doublings.
#include "lumdesignkit/controls/tree/TiItemTable.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

namespace ti_item_table_test {

using CTiTreeCtrlParts::TiItemTable;

void ExpectSame(const TiItemTable& table, const std::unordered_map<uintptr_t, uintptr_t>& oracle, uintptr_t maxKey)
{
    ASSERT_EQ(table.Size(), oracle.size());
    for (uintptr_t key = 1; key <= maxKey; ++key) {
        auto it = oracle.find(key);
        ASSERT_EQ(table.Find(key), it == oracle.end() ? 0u : it->second) << "key " << key;
    }
    size_t seen = 0;
    table.ForEach([&](uintptr_t key, uintptr_t value) {
        ++seen;
        EXPECT_EQ(oracle.at(key), value);
    });
    EXPECT_EQ(seen, oracle.size());
}

TEST(TiItemTableChurn, AgreesWithANodeMapThroughSetsAndRemovals)
{
    // Few distinct keys against a small table: long runs that wrap the
    // array's end, so every removal shifts entries across the wrap.
    for (uintptr_t maxKey : {uintptr_t(40), uintptr_t(5000)}) {
        std::mt19937 random(7);
        std::uniform_int_distribution<uintptr_t> keys(1, maxKey);
        TiItemTable table;
        std::unordered_map<uintptr_t, uintptr_t> oracle;
        for (int step = 0; step < 20000; ++step) {
            uintptr_t key = keys(random);
            if (random() % 3 == 0) {
                table.Erase(key);
                oracle.erase(key);
            } else {
                table.Set(key, uintptr_t(step) + 1);
                oracle[key] = uintptr_t(step) + 1;
            }
            if (step % 4000 == 0)
                ExpectSame(table, oracle, maxKey);
        }
        ExpectSame(table, oracle, maxKey);
    }
}

TEST(TiItemTableChurn, KeyZeroIsNeverStoredAndClearEmpties)
{
    TiItemTable table;
    table.Set(0, 5);
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_FALSE(table.Contains(0));
    // Pointer-like keys (multiples of 16) grow the table many times over.
    for (uintptr_t i = 1; i <= 100000; ++i)
        table.Set(i * 16, i);
    EXPECT_EQ(table.Size(), 100000u);
    EXPECT_EQ(table.Find(16 * 77777), 77777u);
    table.Erase(16 * 77777);
    EXPECT_FALSE(table.Contains(16 * 77777));
    EXPECT_EQ(table.Find(16 * 77778), 77778u);
    table.Clear();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Find(16), 0u);
}

} // namespace ti_item_table_test
