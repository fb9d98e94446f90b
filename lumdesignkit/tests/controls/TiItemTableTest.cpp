// The tree's flat item table against a node map under churn: sets,
// overwrites and removals with keys that crowd into the same runs (the
// removal's backward shift is where such a table goes wrong), numbers and
// handle-like keys 80 bytes apart alike, and the table's growth past many
// doublings. The record pool: only its live
// records are its own, released slots come back, and a pointer into the
// middle of a record or next to the pool is no record.
#include "lumdesignkit/controls/tree/TiItemTable.h"
#include "lumdesignkit/controls/tree/TiRecordPool.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <unordered_map>

namespace ti_item_table_test {

using CTiTreeCtrlParts::TiItemTable;

template <typename Table>
void ExpectSame(const Table& table, const std::unordered_map<uintptr_t, uintptr_t>& oracle, uintptr_t maxKey,
                uintptr_t (*keyOf)(uintptr_t))
{
    ASSERT_EQ(table.Size(), oracle.size());
    for (uintptr_t n = 1; n <= maxKey; ++n) {
        auto it = oracle.find(keyOf(n));
        ASSERT_EQ(table.Find(keyOf(n)), it == oracle.end() ? 0u : it->second) << "key " << keyOf(n);
    }
    size_t seen = 0;
    table.ForEach([&](uintptr_t key, uintptr_t value) {
        ++seen;
        EXPECT_EQ(oracle.at(key), value);
    });
    EXPECT_EQ(seen, oracle.size());
}

template <typename Table>
void Churn(uintptr_t (*keyOf)(uintptr_t))
{
    // Few distinct keys against a small table: long runs that wrap the
    // array's end, so every removal shifts entries across the wrap.
    for (uintptr_t maxKey : {uintptr_t(40), uintptr_t(5000)}) {
        std::mt19937 random(7);
        std::uniform_int_distribution<uintptr_t> keys(1, maxKey);
        Table table;
        std::unordered_map<uintptr_t, uintptr_t> oracle;
        for (int step = 0; step < 20000; ++step) {
            const uintptr_t key = keyOf(keys(random));
            if (random() % 3 == 0) {
                table.Erase(key);
                oracle.erase(key);
            } else {
                table.Set(key, uintptr_t(step) + 1);
                oracle[key] = uintptr_t(step) + 1;
            }
            if (step % 4000 == 0)
                ExpectSame(table, oracle, maxKey, keyOf);
        }
        ExpectSame(table, oracle, maxKey, keyOf);
    }
}

TEST(TiItemTableChurn, AgreesWithANodeMapThroughSetsAndRemovals)
{
    Churn<TiItemTable>([](uintptr_t n) { return n; });
    // Records of a chunk, as the tree view carves its items.
    Churn<CTiTreeCtrlParts::TiHandleTable>([](uintptr_t n) { return uintptr_t(0x7f0000010000) + 80 * n; });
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

struct Record {
    int a = 7;
    double b = 0;
};

TEST(TiRecordPoolOwnership, LiveRecordsOnlyAndSlotsReused)
{
    CTiTreeCtrlParts::TiRecordPool<Record> pool;
    std::vector<Record*> records;
    for (int i = 0; i < 2500; ++i) {  // three chunks
        Record* record = pool.Allocate();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->a, 7);
        record->a = i;
        records.push_back(record);
    }
    EXPECT_EQ(pool.Size(), 2500u);
    for (Record* record : records)
        EXPECT_TRUE(pool.Owns(record));
    Record outside;
    EXPECT_FALSE(pool.Owns(&outside));
    EXPECT_FALSE(pool.Owns(nullptr));
    EXPECT_FALSE(pool.Owns(reinterpret_cast<Record*>(reinterpret_cast<char*>(records[10]) + 4)));

    pool.Release(records[1200]);
    EXPECT_FALSE(pool.Owns(records[1200]));
    pool.Release(records[1200]);  // twice: nothing
    EXPECT_EQ(pool.Size(), 2499u);
    Record* again = pool.Allocate();
    EXPECT_EQ(again, records[1200]);  // the freed slot, reset
    EXPECT_EQ(again->a, 7);

    std::set<Record*> seen;
    pool.ForEachLive([&](Record* record) { seen.insert(record); });
    EXPECT_EQ(seen.size(), 2500u);
    EXPECT_EQ(seen.count(again), 1u);
}

} // namespace ti_item_table_test
