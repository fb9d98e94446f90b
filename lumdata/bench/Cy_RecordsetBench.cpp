// The record store on 100,000 rows of ten values: building it, reading
// every cell,
// tracked writes (each first write of a row saves its originals), copying a
// whole store (one reference per row) and the first write after a copy
// (one record copied), committing and rolling back changes, and the binary
// row form.
#include "lumdata/Cy_Recordset.h"

#include <benchmark/benchmark.h>

namespace {

// Times the record store with one Google Benchmark case per operation, each working on a store
// that MakeStore fills the same way. Cases that change their store build a fresh one per iteration
// with the timer paused, while the read, copy and save cases share one const store built before
// the loop. Teardown is kept out of the timing where a case calls Release between PauseTiming and
// ResumeTiming.
constexpr int kRows = 100000;
constexpr int kColumns = 10;

// Integer cells hold r * kColumns + c, so the largest is 99,999 * 10 + 8 = 999,998, well within
// int32_t.
Cy_Recordset MakeStore()
{
    Cy_Recordset store;
    Cy_RecordsetObject* rows = store.Create();
    for (int r = 0; r < kRows; ++r) {
        const int row = rows->AppendRow(kColumns, CY_ROWTYPE_NORMAL);
        Cy_RecordObject* record = rows->GetRecord(row);
        for (int c = 0; c < kColumns; ++c) {
            // Picks columns 2, 5 and 8, giving each row three text values and seven integers.
            if (c % 3 == 2)
                benchmark::DoNotOptimize(record->SetColumnValue(c, Cy_Variant(Cy_XString("text value"))));
            else
                benchmark::DoNotOptimize(record->SetColumnValue(c, Cy_Variant(int32_t(r * kColumns + c))));
        }
    }
    return store;
}

// The baseline: two allocations per record (object and values), as a
// tracked first write makes for the originals.
void BuildStore(benchmark::State& state)
{
    for (auto _ : state) {
        Cy_Recordset store = MakeStore();
        benchmark::DoNotOptimize(store.GetRowCount());
        state.PauseTiming();
        store.Release();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kRows));
}
BENCHMARK(BuildStore)->Unit(benchmark::kMillisecond);

void ReadEveryCell(benchmark::State& state)
{
    const Cy_Recordset store = MakeStore();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                sum += store.GetColumn(r, c).GetTag();
        // The sum uses every cell's tag, so the compiler cannot drop the reads.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kRows) * kColumns);
}
BENCHMARK(ReadEveryCell)->Unit(benchmark::kMillisecond);

void TrackedWriteOneColumn(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Cy_Recordset store = MakeStore();
        state.ResumeTiming();
        Cy_RecordsetObject* rows = store.WritableRecordset();
        // Column 1 starts as r * 10 + 1, which is at least 1, and -r is at most 0, so every write
        // really changes the value.
        for (int r = 0; r < kRows; ++r)
            rows->UpdateColumnValue(r, 1, Cy_Variant(int32_t(-r)));
        benchmark::DoNotOptimize(rows->GetUpdateCount());
        state.PauseTiming();  // the teardown is not the write's cost
        store.Release();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kRows));
}
BENCHMARK(TrackedWriteOneColumn)->Unit(benchmark::kMillisecond);

void CopyStoreThenWriteOneRow(benchmark::State& state)
{
    const Cy_Recordset source = MakeStore();
    for (auto _ : state) {
        // The copy is destroyed at the end of each pass with the timer running, so dropping it is
        // part of the measured cost.
        Cy_Recordset copy = source;
        Cy_RecordObject* record = copy.WritableRecord(kRows / 2);
        benchmark::DoNotOptimize(record->SetColumnValue(0, Cy_Variant(int32_t(1))));
        benchmark::DoNotOptimize(copy.GetRowCount());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kRows));
}
BENCHMARK(CopyStoreThenWriteOneRow)->Unit(benchmark::kMillisecond);

void ApplyAndReset(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Cy_Recordset store = MakeStore();
        Cy_RecordsetObject* rows = store.WritableRecordset();
        // Updates the 50,000 even indexes; the loop below makes 25,000 delete calls, at 1, 5, 9
        // and so on.
        for (int r = 0; r < kRows; r += 2)
            rows->UpdateColumnValue(r, 0, Cy_Variant(int32_t(0)));
        for (int r = 1; r < kRows; r += 4)
            rows->DeleteRow(r, 1);
        // Taken before Reset, so that both stores start from the same pending changes.
        Cy_Recordset other = store;
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.Reset());
        benchmark::DoNotOptimize(other.ApplyChange());
        state.PauseTiming();
        store.Release();
        other.Release();
        state.ResumeTiming();
    }
    // Doubled because each pass handles two stores, one rolled back and one committed.
    state.SetItemsProcessed(state.iterations() * int64_t(kRows) * 2);
}
BENCHMARK(ApplyAndReset)->Unit(benchmark::kMillisecond);

void SaveAndLoadRows(benchmark::State& state)
{
    const Cy_Recordset store = MakeStore();
    for (auto _ : state) {
        Cy_Buffer out;
        for (int r = 0; r < kRows; ++r)
            store.GetRecord(r)->Save(out, -1);
        // One record takes every row in turn, so the loop does not allocate a new record object
        // per row.
        Cy_RecordPtr record(new Cy_RecordObject);
        int at = 0;
        while (at < out.GetLength()) {
            const int used = record->Load(out.GetData() + at, out.GetLength() - at);
            // A result of 0 or less would leave the position where it is or move it back, so the
            // loop must stop here to be sure of ending.
            if (used <= 0)
                break;
            at += used;
        }
        benchmark::DoNotOptimize(at);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kRows));
}
BENCHMARK(SaveAndLoadRows)->Unit(benchmark::kMillisecond);

}  // namespace
